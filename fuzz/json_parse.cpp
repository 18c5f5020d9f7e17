// Parses arbitrary bytes as JSON; what parses must write and read back to the
// same value in both layouts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "json11/json11.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string err;
    const json11::Json value = json11::Json::parse(text, err);
    if (!err.empty()) {
        if (!value.is_null()) std::abort();
        return 0;
    }
    for (const std::string& written : {value.dump(), value.dumpCompact()}) {
        const json11::Json again = json11::Json::parse(written, err);
        if (!err.empty() || again != value) std::abort();
    }
    return 0;
}
