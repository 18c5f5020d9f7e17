// Install-referrer texts and deep links from arbitrary bytes: every reading
// stays inside the text and a price always fits a float.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/adsource/ReferrerParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string channel = adsource::parseGoogleReferrerBoradcast(text);
    if (channel.size() > text.size() + 16) __builtin_trap();
    (void)adsource::parseGoogleReferrerApi(text);
    (void)adsource::readUrlParam(text, "utm_source");
    std::string pid, video, country;
    float price = 0.f;
    adsource::parseFacebookApiReferrer(text, pid, video, country, price);
    adsource::parseFacebookApiReferrer(adsource::deepLinkPrefix() + text, pid, video, country, price);
    if (!std::isfinite(price)) __builtin_trap();
    return 0;
}
