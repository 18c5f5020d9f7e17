#pragma once
// The ad layer's banner manager: whether the banner is wanted on screen, and
// the banner page's price queries after a bidding banner closed or showed.
#include <functional>

namespace ad {

class AdUtilsBanner {
public:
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
    bool _visible = false;
    std::function<void(int)> _priceQuery;
};

}  // namespace ad
