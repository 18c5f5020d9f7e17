#pragma once
// The ad layer's banner manager: it reads the "banners" section into pools,
// preloaders, bidders and pages, keeps the page named "banner", runs the
// repeating refresh timer that starts the page's preload passes, and at a
// level start lets a ready bidding banner take the normal banner's place
// (the timer paused) until a later level start or the banner's close brings
// the normal one back. Owned by the ad manager for the whole run; engine
// thread only.
#include <functional>
#include <vector>

#include "QuorvidAd/AdBannerPage.h"
#include "QuorvidAd/AdSection.h"
#include "QuorvidAd/layer/AdListeners.h"
#include "json11/json11.h"

namespace ad {

class AdUtilsBanner : public AdBannerShowListener {
public:
    static constexpr const char* kRefreshTimerKey = "adutils_banner_auto_check_refresh";
    // A bidding banner stays at least this many in-game seconds.
    static constexpr int kBiddingBannerLeastSec = 30;

    AdUtilsBanner();
    ~AdUtilsBanner() override;
    AdUtilsBanner(const AdUtilsBanner&) = delete;
    AdUtilsBanner& operator=(const AdUtilsBanner&) = delete;

    // Reads the section in place of what an earlier read made (interval in
    // seconds), then preloads and asks every bidder for a price.
    void init(const json11::Json& banners, int interval);
    // The page's preload pass, and the refresh timer restarted at the banner interval.
    void preload();
    // The refresh timer restarted, counting from now.
    void resetScheduleAutoRefresh(float seconds);
    // The visible flag is kept with or without a page.
    void visibleShow();
    void visibleHide();
    bool isVisible() const { return _visible; }
    void startGetBiddingPrice(int levelSeconds);
    bool getBiddingIsReady() const;
    // At every level start.
    void onLevelStartDoFacebookBanner();
    void showBiddingBanner();
    // The Java side closed a banner, or a level started without a ready winner.
    void onCloseBiddingBanner();
    // Every pool item, highest weight first; each retained once more for the caller, who releases them.
    std::vector<AdPoolItem*> getAllPoolMap() const;
    bool getIsBannerVisible() const { return _page && _page->getisBannerVisible(); }
    int getBannerRefreshTime() const { return _bannerInterval; }
    int getRefreshInterval() const { return _bannerInterval; }
    AdBannerPage* getPage() const { return _page; }
    AdCheckChain* getCheckChain() const { return _checkChain; }
    bool isRefreshScheduled() const;

    // Hears every price query, with or without a page (the seconds asked with).
    void setPriceQuery(const std::function<void(int seconds)>& query) { _priceQuery = query; }

private:
    void _scheduleAutoRefresh(float seconds);
    void onRefreshTick();
    bool timersPaused() const;
    bool checkPasses() const;

    AdSection _section;
    AdCheckChain* _checkChain = nullptr;
    AdBannerPage* _page = nullptr;
    bool _visible = true;
    int _bannerInterval = 50;
    std::function<void(int)> _priceQuery;
};

}  // namespace ad
