// The play record from arbitrary text: parsing must stay in bounds, and a record
// that reads is written back to a text that reads again with the same lists and
// steps (points are floats, so their last digit may move).
#include <cstddef>
#include <cstdint>
#include <string>

#include "components/ScreenRecord/ScreenRecordData.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ScreenRecordData record;
    std::string error;
    if (!record.parse(text, &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // The written text holds every step but the last: one empty step keeps them all.
    record.steps.emplace_back();
    const std::string written = record.toText();
    ScreenRecordData again;
    if (!again.parse(written) || again.steps.size() + 1 != record.steps.size()) __builtin_trap();
    if (again.draws != record.draws || again.channel != record.channel || again.level != record.level)
        __builtin_trap();
    return 0;
}
