#include "sdk/adsource/ReferrerParser.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace adsource {

namespace {

std::string& deepLinkHost() {
    static std::string host = "zu.lnk";
    return host;
}

bool startsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Refuses a text too long to be a referrer; the reason goes to the log.
bool acceptable(const std::string& text, const char* what) {
    if (text.size() <= kMaxReferrerBytes) return true;
    engine::log("AdSource: %s of %zu bytes refused (over %zu)", what, text.size(), kMaxReferrerBytes);
    return false;
}

}  // namespace

std::string deepLinkPrefix() { return "zuvgame://" + deepLinkHost(); }
void setDeepLinkHost(const std::string& host) { deepLinkHost() = host; }

std::string readUrlParam(std::string text, std::string key) {
    if (!acceptable(text, "referrer")) return std::string();
    const std::string needle = key + "=";
    if (text.size() < needle.size()) return std::string();
    const size_t at = text.find(needle);
    if (at == std::string::npos) return std::string();
    const size_t from = at + needle.size();
    const size_t end = text.find('&', from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string parseGoogleReferrerBoradcast(std::string referrer) {
    if (referrer.empty() || !acceptable(referrer, "install referrer")) return std::string();
    std::string source = readUrlParam(referrer, "utm_source");
    if (!source.empty()) return source;
    if (startsWith(referrer, deepLinkPrefix())) return "facebook";
    if (contains(referrer, "mat_click_id")) return "mat_click_id";
    if (contains(referrer, "adsplayload=CAE")) return "adsplayload";
    if (contains(referrer, "campaigntype=a&network=")) return "campaigntype=a";
    if (contains(referrer, "pcampaignid=inline|youtubeads")) return "youtubeads";
    if (startsWith(referrer, "gclid")) return "gclid";
    return std::string();
}

std::string parseGoogleReferrerApi(std::string referrer) { return parseGoogleReferrerBoradcast(std::move(referrer)); }

void parseFacebookApiReferrer(std::string referrer, std::string& pid, std::string& video, std::string& country,
                              float& price) {
    if (!acceptable(referrer, "deep link") || !startsWith(referrer, deepLinkPrefix())) return;
    pid = readUrlParam(referrer, "pid");
    video = readUrlParam(referrer, "video");
    country = readUrlParam(referrer, "country");
    const std::string priceText = readUrlParam(referrer, "price");
    price = 0.f;
    if (priceText.empty()) return;
    const double value = std::atof(priceText.c_str());
    // A value no float holds would be undefined to narrow: read as no price.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        engine::log("AdSource: deep-link price \"%.32s\" out of range, taken as 0", priceText.c_str());
        return;
    }
    price = static_cast<float>(value);
}

}  // namespace adsource
