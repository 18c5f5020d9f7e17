// The replies of a server-to-server conversion from arbitrary bytes: the time
// reply in both forms and the attribution reply give a bounded outcome whose
// price is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/analytics/AdMobNetWork.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string ip;
    int time = 0;
    for (int form : {0, 1}) (void)AdMobNetWork::readTimeReply(text, form, ip, time);
    for (bool answered : {true, false}) {
        const AdMobResponseEvent outcome = AdMobNetWork::conversionOutcome(answered, text);
        if (!std::isfinite(outcome.GetPrice())) __builtin_trap();
        if (outcome.GetErrorMsg().size() > AdMobNetWork::kMaxBodyInError + 32) __builtin_trap();
    }
    return 0;
}
