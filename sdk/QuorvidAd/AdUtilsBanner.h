#pragma once
// The ad layer's banner manager: whether the banner is wanted on screen, and
// the banner page's price queries after a bidding banner closed or showed.
#include <functional>

#include "QuorvidAd/AdSection.h"
#include "json11/json11.h"

namespace ad {

class AdUtilsBanner {
public:
    // Keeps the refresh interval (seconds) and makes the section's units and
    // bidders, banner-typed; the banner pages are not built.
    void init(const json11::Json& section, int refreshInterval);
    int getRefreshInterval() const { return _refreshInterval; }

    void visibleShow() { _visible = true; }
    void visibleHide() { _visible = false; }
    bool isVisible() const { return _visible; }

    // A banner closed: a new price query with the last level's length.
    void onCloseBiddingBanner();
    // Forwards to the banner page's price query (seconds: the last level's length).
    void startGetBiddingPrice(int seconds);
    // The banner page's price query; none until a banner page exists.
    void setPriceQuery(const std::function<void(int seconds)>& query) { _priceQuery = query; }

private:
    AdSection _section;
    int _refreshInterval = 50;
    bool _visible = false;
    std::function<void(int)> _priceQuery;
};

}  // namespace ad
