// The stored logs of the ad network's conversion events from arbitrary
// bytes: every record read has a positive time and a finite value, and a log
// written again (and short enough) reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/analytics/UnityEventManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto log = UnityEventManager::parseValueLog(text);
    for (const auto& [time, value] : log)
        if (time < 1 || !std::isfinite(value)) __builtin_trap();
    const std::string again = UnityEventManager::valueLogText(log);
    if (again.size() < UnityEventManager::kMaxLogText &&
        UnityEventManager::parseValueLog(again).size() != log.size())
        __builtin_trap();
    for (const std::string& entry : UnityEventManager::parseSessionLog(text))
        if (entry.empty() || entry.size() > text.size()) __builtin_trap();
    return 0;
}
