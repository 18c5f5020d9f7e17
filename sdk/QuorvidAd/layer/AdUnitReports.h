#pragma once
// Where the ad units report and what they ask of the ad-value services: the
// ad-value log, the eCPM service, the click analytics and the ad statistics
// each set their entries when they start. An entry not set does nothing, and
// a question not set answers empty or 0 (so a Smaato banner neither loads
// nor counts as ready until the eCPM service answers). Engine thread only.
#include <functional>
#include <string>

#include "QuorvidAd/layer/AdTypes.h"
#include "json11/json11.h"

namespace ad {

struct AdUnitReports {
    static AdUnitReports& get();
    static void resetForTest();

    // Ad-value log.
    std::function<void(const std::string& adKey)> onAdLoadSuccessed;
    std::function<void(const std::string& adKey, bool flag, const std::string& error)> onAdLoadFailed;
    std::function<void(const std::string& adKey)> onAdShow;
    std::function<void(const std::string& adKey)> onAdClicked;
    // eCPM service: the player's country, a key's eCPM, and the valuing of an ad shown.
    std::function<std::string()> country;
    std::function<float(const std::string& adKey)> ecpmForAdKey;
    std::function<void(const std::string& adapterKey, AdType type, const std::string& name)>
        hasDisplayPlacement;
    // Analytics.
    std::function<void(const std::string& adKey)> analyticsAdClicked;
    std::function<void(int levelStartInGame, int elapsed)> onFacebookBannerBid;
    // Ad statistics.
    std::function<void()> sendAdVipUser;

    // What the pages and managers report of a placement (page name): it
    // wanted to show (kind 2 interstitial, 3 video), it showed (house: the
    // unit is a house ad) and it was clicked; and the position shown.
    std::function<void(const std::string& page)> shouldDisplayPlacement;
    std::function<void()> adShouldShowInterstitial;
    std::function<void(int kind, const std::string& page, int value)> analyticsAdShouldShow;
    std::function<void(const std::string& page)> adPositionShow;
    std::function<void(const std::string& page, bool house, const std::string& adapterKey)>
        displayedPlacement;
    std::function<void(const std::string& page)> clickPlacement;
    // The banner: it wanted to show (ad value), it showed (analytics, ad id
    // "banner"), and the banner that was up until now, with its eCPM and how
    // long (in-game seconds, from last to now).
    std::function<void()> adShouldShowBanner;
    std::function<void(const std::string& adId)> analyticsAdShown;
    std::function<void(const std::string& adId, float ecpm, int seconds, int last, int now)>
        bannerShowOrRefresh;
    // The ad statistics' type of an ad key (999 when unknown), and their
    // reading of the whole "ad" object after the managers read it.
    std::function<AdType(const std::string& adKey)> adTypeByAdKey;
    std::function<void(const json11::Json& ad)> initAdStatistics;

    std::string getCountry() const { return country ? country() : std::string(); }
    float getEcpmForAdKey(const std::string& adKey) const { return ecpmForAdKey ? ecpmForAdKey(adKey) : 0.f; }
};

}  // namespace ad
