// The SDK's packed text from arbitrary bytes: unpacking stays in bounds and
// within its output limit, and what unpacks packs and unpacks back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/Tool/QuorvidTool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuorvidTool* tool = QuorvidTool::getInstance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string unpacked = tool->decompress(text);
    if (unpacked.size() > QuorvidTool::kMaxUnpackedBytes) __builtin_trap();
    if (!unpacked.empty() && tool->decompress(tool->compress(unpacked)) != unpacked) __builtin_trap();
    return 0;
}
