// The user info report's reply from arbitrary bytes: only a JSON object whose
// "status" is the number 1 acknowledges the device texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/gtuser2/UserBehaviorData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (UserBehaviorData::replyAcknowledges(text) && text.find('1') == std::string::npos) __builtin_trap();
    return 0;
}
