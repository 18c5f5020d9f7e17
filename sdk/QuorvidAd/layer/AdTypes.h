#pragma once
// The network and kind of an ad unit, and the predicates that sort types into kinds.
#include <cstdint>
#include <string>

namespace ad {

enum AdType : int32_t {
    AdType_Interstitial_Admob = 100,
    AdType_Interstitial_Facebook = 101,
    AdType_Interstitial_Chartboost = 102,
    AdType_Interstitial_Applovin = 103,
    AdType_Interstitial_Vungle = 104,
    AdType_Interstitial_Unity = 105,
    AdType_Interstitial_IronSource = 107,
    AdType_Interstitial_Facebook_Bid = 109,
    AdType_Interstitial_Criteo_Bid = 110,
    AdType_Native_Quorvid = 206,
    AdType_Video_Admob = 300,
    AdType_Video_Facebook = 301,
    AdType_Video_Vungle = 304,
    AdType_Video_Unity = 305,
    AdType_Video_Applovin = 306,
    AdType_Video_IronSource = 307,
    AdType_Video_Tapjoy = 308,
    AdType_Video_Facebook_Bid = 309,
    AdType_Banner_Admob = 400,
    AdType_Banner_Facebook = 401,
    AdType_Banner_Criteo_Bid = 402,
    AdType_Banner_Facebook_Bid = 403,
    AdType_Banner_Smaato = 405,
    AdType_Banner_Applovin = 406,
    AdType_Interstitial_AdmobOpen = 500,
    AdType_Unknown = 999,
};

enum AdShowType : int32_t {
    AdShowType_Banner = 0,
    AdShowType_Interstitial = 1,
    AdShowType_Video = 2,
    AdShowType_Unknown = 999,
};

bool isAdTypeVideoAd(AdType type);
bool isAdTypeIntersitialAd(AdType type);
bool isAdTypeBannerAd(AdType type);
bool isAdTypeFacebookAd(AdType type);
bool isAdTypeAdmobAd(AdType type);
// The kind a type shows as; wider than the predicates above (402 is a banner, 309 a video).
AdShowType getAdShowTypeByAdType(AdType type);
// The type's display name ("AdType_Banner_Admob"); empty for a type without one (500, unknown values).
std::string adTypeDisplayName(AdType type);

}  // namespace ad
