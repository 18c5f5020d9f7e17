// Configuration tables from arbitrary text: parsing and every lookup of what was read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ConfigData.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    ConfigData table("fuzz_input_table.cfg");
    table.loadText(std::string_view(reinterpret_cast<const char*>(data), size));

    std::vector<std::string> names;
    table.getColoumnNameList(names);
    // Adds a usual key column, where a repeat only repeats the lookups, and a name meant to miss.
    names.push_back("id");
    names.push_back("not_a_column");
    size_t total = 0;
    for (const int32_t id : table.getIds()) {
        for (const std::string& name : names) {
            total += table.getStr(id, name).size();
            // Only the low bit is added, so a negative value such as -3 adds 1 and not a huge
            // size_t.
            total += static_cast<size_t>(table.getInt(id, name) & 1);
            total += table.getFloat(id, name) > 0.f;
        }
        quiet.clear();
    }
    // Returning a result that depends on total keeps the lookups from being optimized away.
    return total == 0xFFFFFFFF;
}
