/*
 * Sorts ad type codes by explicit lists rather than numeric ranges. The predicates, the show kind
 * and the name table are independent of one another, so a new type answers false,
 * AdShowType_Unknown and an empty name until it is added to each list it belongs in.
 */
#include "QuorvidAd/layer/AdTypes.h"

#include <algorithm>
#include <initializer_list>

namespace ad {

namespace {
// Compares raw integers, so a code without an enumerator is handled too and simply matches
// nothing.
bool isOneOf(AdType type, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), static_cast<int32_t>(type)) != values.end();
}

struct NamedType {
    AdType type;
    const char* name;
};
// Searched by type, so the order of rows is free. AdType_Unknown has a row and therefore returns a
// name, unlike a code with no row.
constexpr NamedType kNames[] = {
    {AdType_Interstitial_Admob, "AdType_Interstitial_Admob"},
    {AdType_Interstitial_Facebook, "AdType_Interstitial_Facebook"},
    {AdType_Interstitial_Chartboost, "AdType_Interstitial_Chartboost"},
    {AdType_Interstitial_Applovin, "AdType_Interstitial_Applovin"},
    {AdType_Interstitial_Vungle, "AdType_Interstitial_Vungle"},
    {AdType_Interstitial_Unity, "AdType_Interstitial_Unity"},
    {AdType_Interstitial_IronSource, "AdType_Interstitial_IronSource"},
    {AdType_Interstitial_Facebook_Bid, "AdType_Interstitial_Facebook_Bid"},
    {AdType_Interstitial_Criteo_Bid, "AdType_Interstitial_Criteo_Bid"},
    {AdType_Native_Quorvid, "AdType_Native_Quorvid"},
    {AdType_Video_Admob, "AdType_Video_Admob"},
    {AdType_Video_Facebook, "AdType_Video_Facebook"},
    {AdType_Video_Vungle, "AdType_Video_Vungle"},
    {AdType_Video_Unity, "AdType_Video_Unity"},
    {AdType_Video_Applovin, "AdType_Video_Applovin"},
    {AdType_Video_IronSource, "AdType_Video_IronSource"},
    {AdType_Video_Tapjoy, "AdType_Video_Tapjoy"},
    {AdType_Video_Facebook_Bid, "AdType_Video_Facebook_Bid"},
    {AdType_Banner_Admob, "AdType_Banner_Admob"},
    {AdType_Banner_Facebook, "AdType_Banner_Facebook"},
    {AdType_Banner_Criteo_Bid, "AdType_Banner_Criteo_Bid"},
    {AdType_Banner_Facebook_Bid, "AdType_Banner_Facebook_Bid"},
    {AdType_Banner_Smaato, "AdType_Banner_Smaato"},
    {AdType_Banner_Applovin, "AdType_Banner_Applovin"},
    {AdType_Unknown, "AdType_Unknown"},
};
}  // namespace

// 309 is not listed: a Facebook bid video answers false here, yet getAdShowTypeByAdType gives
// AdShowType_Video for it.
bool isAdTypeVideoAd(AdType type) {
    return isOneOf(type, {300, 301, 304, 305, 306, 307, 308});
}

// The native type 206 counts as an interstitial, while 105, 109, 110 and 500 answer false here
// although they show as one.
bool isAdTypeIntersitialAd(AdType type) {
    return isOneOf(type, {100, 101, 102, 103, 104, 107, 206});
}

// Of the two bid banners, 403 is listed and 402 is not.
bool isAdTypeBannerAd(AdType type) {
    return isOneOf(type, {400, 401, 403, 405, 406});
}

// Covers the interstitial and video types, each with its bid variant; the banners 401 and 403
// answer false.
bool isAdTypeFacebookAd(AdType type) {
    return isOneOf(type, {101, 109, 301, 309});
}

// Spans all three show kinds: 100 and 500 show as interstitials, 300 as a video and 400 as a
// banner.
bool isAdTypeAdmobAd(AdType type) {
    return isOneOf(type, {100, 300, 400, 500});
}

// The three lists share no code, so the order of the tests does not matter; keep it so when adding
// one. A code in none of them, such as 302 or 999, gives AdShowType_Unknown.
AdShowType getAdShowTypeByAdType(AdType type) {
    if (isOneOf(type, {100, 101, 102, 103, 104, 105, 107, 109, 110, 206, 500}))
        return AdShowType_Interstitial;
    if (isOneOf(type, {300, 301, 304, 305, 306, 307, 308, 309})) return AdShowType_Video;
    if (isOneOf(type, {400, 401, 402, 403, 405, 406})) return AdShowType_Banner;
    return AdShowType_Unknown;
}

std::string adTypeDisplayName(AdType type) {
    for (const NamedType& entry : kNames)
        if (entry.type == type) return entry.name;
    return std::string();
}

}  // namespace ad
