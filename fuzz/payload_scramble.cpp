// The payload scramble from arbitrary bytes: unscrambling stays in bounds
// and within its output limit, and what comes out scrambles back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/Tool/QuorvidTool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string plain = QuorvidTool::unscramble(text);
    if (plain.size() > QuorvidTool::kMaxUnpackedBytes) __builtin_trap();
    const std::string head = plain.substr(0, plain.find('\0'));
    if (QuorvidTool::unscramble(QuorvidTool::scramble(head, [] { return 'x'; })) != head) __builtin_trap();
    return 0;
}
