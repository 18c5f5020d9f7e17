#pragma once
// The banner placement: its pools and bidders under one check chain. A
// preload pass starts every pool's preloader and, 0.1 seconds after the last
// one finishes, shows the ready banner of the highest price (pool units by
// their eCPM, Criteo bidders by their bid; on equal prices pool units first)
// and runs the Facebook bidding auction, whose winner may take the normal
// banner's place for a level. Pools and bidders stand in the order the
// page's "pools" list names them. Made by the banner manager, which keeps the
// page named "banner"; engine thread only.
#include <string>
#include <vector>

#include "QuorvidAd/AdBiddable.h"
#include "QuorvidAd/AdPool.h"
#include "QuorvidAd/layer/AdCheckChain.h"
#include "engine/base/RefVector.h"

namespace ad {

class AdBannerPage : public engine::Ref {
public:
    static constexpr float kPoolFinishedDelaySec = 0.1f;

    // Autoreleased and empty.
    static AdBannerPage* create();
    ~AdBannerPage() override;

    // Holds the bidders, then the three-argument init.
    AdBannerPage* init(std::string name, AdCheckChain* chain, const engine::RefVector<AdPool>& pools,
                       const engine::RefVector<AdBidder>& bidders);
    // Holds the pools and the chain; the banner shown, the set-aside banner
    // and the winner are forgotten.
    AdBannerPage* init(std::string name, AdCheckChain* chain, const engine::RefVector<AdPool>& pools);

    // Nothing while hidden or while the conditions fail.
    void preload();
    // Every preloader starts; its end runs the bidding auction only.
    void preloadOnly();
    // Shows the best ready banner; returns the banner on screen (unchanged when none is ready).
    AdAdapter* showBanner();
    void startGetBiddingPrice(int levelSeconds);
    void onBidPriceGetOver(int levelSeconds);
    // A winner not shown yet whose banner has loaded.
    bool getHaveWinningBidder() const;
    void showBiddingBanner();
    void onCloseBiddingBanner();
    void visibleShow();
    void visibleHide();
    bool getisBannerVisible() const { return _visible; }
    AdBidder* getWinningbidder() const { return _winningBidder; }

    const std::string& getName() const { return _name; }
    AdAdapter* getCurrentAdapter() const { return _currentAdapter; }
    AdAdapter* getSetAsideAdapter() const { return _setAsideAdapter; }
    const std::vector<std::string>& getPoolItemKeys() const { return _poolItemKeys; }

    // Ready pool units and priced non-Facebook bidders, highest price first.
    std::vector<AdBiddable> _sortBiddableByPriceOnlyPool() const;
    // Priced Facebook bidders, highest price first.
    std::vector<AdBiddable> _sortBiddableByPriceOnlyBid() const;
    // The priced bidders of the Facebook banner bid type, or of every other type.
    void appendBidders(bool facebookBid, std::vector<AdBiddable>* candidates) const;
    AdBiddable _getMaxPriceBiddable() const;
    bool _isAuctionPrepareReady() const;
    AdBidder* _doAuctionFacebook(int levelSeconds);

private:
    AdBannerPage() = default;
    void _onOnePoolPreloadFinished(const std::string& poolName);
    void setBannerRefreshLog();
    // Hides the banner on screen when another is chosen and shows chosen with
    // listener, the steps added to description; false when chosen is no banner.
    bool replaceShown(AdAdapter* chosen, AdBannerShowListener* listener, std::string* description);
    bool checkPasses() const;
    void setCurrent(AdAdapter* adapter);
    void setSetAside(AdAdapter* adapter);
    void firstShown();

    std::string _name;
    AdCheckChain* _checkChain = nullptr;
    engine::RefVector<AdPool> _pools;
    std::vector<std::string> _poolItemKeys;
    // Held: the adapter factory keeps them too, but a new configuration may drop them.
    AdAdapter* _currentAdapter = nullptr;
    AdAdapter* _setAsideAdapter = nullptr;
    AdBidder* _winningBidder = nullptr;
    engine::RefVector<AdBidder> _bidders;
    int32_t _lastRefreshLogTime = 0;
    bool _firstShow = true;
    bool _visible = true;
    bool _winnerReady = false;
};

}  // namespace ad
