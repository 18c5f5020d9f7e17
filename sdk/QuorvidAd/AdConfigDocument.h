#pragma once
// The ad configuration: the "ad" object of the server configuration, which
// names the ad networks to start, the layer-wide settings and the banner,
// interstitial and video sections (pools, their load strategies, bidders and
// pages). check() decides whether a document can be used at all; the readers
// below take what a usable one says, a value of the wrong type reading as 0,
// an empty text or an empty object or array.
#include <cstdint>
#include <string>
#include <vector>

#include "json11/json11.h"

namespace ad {

struct AdPlatformEntry {
    int32_t platform = 0;  // "p", handed to the Java side unchanged
    std::string appId;     // "aid"
    bool hasExtra = false;
    std::string extra;
};

struct AdGlobalSettings {
    int32_t showGap = 5;
    int32_t bannerInterval = 50;  // at least kMinBannerInterval once read
    bool hasRequestTimeOut = false;
    int32_t requestTimeOut = 45;
};

class AdConfigDocument {
public:
    static constexpr int32_t kMinBannerInterval = 30;
    static constexpr const char* kSections[] = {"banners", "interstitials", "videos"};

    // False, with the reason, for a document the layer cannot run on: not an
    // object, or without a key every document must have ("platform_ids",
    // "global" with "showGap" and "bci", and each section with "pools",
    // "pools_load_strategy" and "pages").
    static bool check(const json11::Json& ad, std::string* reason);

    static std::vector<AdPlatformEntry> readPlatforms(const json11::Json& ad);
    static AdGlobalSettings readGlobal(const json11::Json& ad);

    // A number member truncated toward zero and clamped; 0 when absent or not a number.
    static int32_t intMember(const json11::Json& object, const std::string& key);
};

}  // namespace ad
