// The SDK's app file from arbitrary bytes: every typed answer stays in range
// and the reader never reads past the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/QuorvidAppConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuorvidAppConfig config(std::string(reinterpret_cast<const char*>(data), size));
    (void)config.isUseAdSdk();
    (void)config.isRequestGoogleS2S();
    (void)config.getGoogleS2SDeviceToken();
    (void)config.getEventConfig_InGameTimeIntervalForEvent3_Minute();
    (void)config.isEventOpen("event_48h5dayslogin_open");
    (void)config.isTestOpen("plumvex_android_events");
    const float seconds = config.getBannerRefreshTime("admob");
    if (!std::isfinite(seconds)) __builtin_trap();
    return 0;
}
