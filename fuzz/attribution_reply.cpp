// The makers' attribution gateway replies from arbitrary bytes: a reply is
// read as valid or refused, and its data texts stay within the reply.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/adsource/AdSourceUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> entries;
    if (adsource::AdSourceUtils::readGatewayReply(text, &entries)) {
        size_t total = 0;
        for (const std::string& entry : entries) total += entry.size();
        if (total > text.size()) __builtin_trap();
    }
    (void)adsource::AdSourceUtils::readGatewayReply(text, nullptr);
    return 0;
}
