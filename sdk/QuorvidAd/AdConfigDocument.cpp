/*
 * Validates the server's ad object and copies parts of it into plain structs. Below the top level
 * check() looks only at which keys are present, so the readers still meet values of the wrong
 * type; these come out as 0 or empty instead of failing. No state is kept between calls.
 */
#include "QuorvidAd/AdConfigDocument.h"

#include <algorithm>

namespace ad {

namespace {
// Tells a key that is present, even with a null value, from an absent one, which operator[]
// cannot.
bool has(const json11::Json& object, const char* key) {
    return object.object_items().count(key) != 0;
}

bool refuse(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}
}  // namespace

int32_t AdConfigDocument::intMember(const json11::Json& object, const std::string& key) {
    const json11::Json& value = object[key];
    return value.is_number() ? value.int_value() : 0;
}

bool AdConfigDocument::check(const json11::Json& ad, std::string* reason) {
    if (!ad.is_object()) return refuse(reason, "the \"ad\" member is missing or not an object");
    for (const char* key : {"platform_ids", "global"})
        if (!has(ad, key)) return refuse(reason, std::string("no \"") + key + "\"");
    // A "global" that is not an object has no members, so it is refused for lacking "showGap".
    const json11::Json& global = ad["global"];
    for (const char* key : {"showGap", "bci"})
        if (!has(global, key)) return refuse(reason, std::string("\"global\" has no \"") + key + "\"");
    for (const char* section : kSections) {
        if (!has(ad, section)) return refuse(reason, std::string("no \"") + section + "\" section");
        for (const char* key : {"pools", "pools_load_strategy", "pages"})
            if (!has(ad[section], key))
                return refuse(reason, std::string("section \"") + section + "\" has no \"" + key + "\"");
    }
    return true;
}

std::vector<AdPlatformEntry> AdConfigDocument::readPlatforms(const json11::Json& ad) {
    std::vector<AdPlatformEntry> entries;
    for (const json11::Json& item : ad["platform_ids"].array_items()) {
        AdPlatformEntry entry;
        entry.platform = intMember(item, "p");
        entry.appId = item["aid"].string_value();
        entry.hasExtra = has(item, "extra");
        entry.extra = item["extra"].string_value();
        entries.push_back(std::move(entry));
    }
    return entries;
}

AdGlobalSettings AdConfigDocument::readGlobal(const json11::Json& ad) {
    const json11::Json& global = ad["global"];
    AdGlobalSettings settings;
    settings.showGap = intMember(global, "showGap");
    // A "bci" of 10 becomes 30, 45 stays 45, and the text "45" reads as 0 and so becomes 30 too.
    settings.bannerInterval = std::max(intMember(global, "bci"), kMinBannerInterval);
    // Without the key the default of 45 stands; a key with a null value counts as given and sets
    // 0.
    settings.hasRequestTimeOut = has(global, "request_time_out");
    if (settings.hasRequestTimeOut) settings.requestTimeOut = intMember(global, "request_time_out");
    return settings;
}

}  // namespace ad
