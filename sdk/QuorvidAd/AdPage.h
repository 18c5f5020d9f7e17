#pragma once
// One named placement of the interstitial or video section: the pools and
// bidders it draws on and its show conditions. Preloading starts every pool
// and asks every bidder for a price; when all have settled an auction tells
// the bidders that won or lost; a show takes the ready candidate of the
// highest price (pool units by their eCPM, bidders by their bid; on equal
// prices pool units first). Pools and bidders stand in the order the page's
// "pools" list names them. Made and held by its manager; engine thread only.
#include <functional>
#include <string>
#include <vector>

#include "QuorvidAd/AdBiddable.h"
#include "QuorvidAd/AdPool.h"
#include "QuorvidAd/layer/AdCheckChain.h"
#include "QuorvidAd/layer/AdListeners.h"
#include "engine/base/RefVector.h"

namespace ad {

class AdPage : public engine::Ref {
public:
    // Autoreleased and empty.
    static AdPage* create();
    ~AdPage() override;

    // The bidders are held, then the three-argument init.
    AdPage* init(std::string name, AdCheckChain* chain, const engine::RefVector<AdPool>& pools,
                 const engine::RefVector<AdBidder>& bidders);
    // Name, pools and chain replaced (each held); the pools' item keys appended to the page's.
    AdPage* init(std::string name, AdCheckChain* chain, const engine::RefVector<AdPool>& pools);

    // Nothing while the conditions fail; otherwise every pool's preloader
    // starts (onLoaded after each ad that loads) and every bidder is asked
    // for its price, each settling running the auction.
    void preload(const std::function<void()>& onLoaded);
    bool isReady();
    // The listener hears the show's events; a refused or empty show is reported
    // to it before this returns (show failed; for a video, a cancelled reward or a close).
    void showInterstitial(AdIntersitialShowListener* listener);
    void showVideo(AdVideoShowListener* listener);

    const std::string& getName() const { return _name; }
    const engine::RefVector<AdPool>& getPools() const { return _pools; }
    const engine::RefVector<AdBidder>& getBidders() const { return _bidders; }
    const std::vector<std::string>& getPoolItemKeys() const { return _poolItemKeys; }
    AdCheckChain* getCheckChain() const { return _checkChain; }

    // The candidates, highest price first (stable: pool units, in pool and
    // item order, before bidders on equal prices).
    std::vector<AdBiddable> _sortBiddableByPrice() const;
    // The first candidate whose unit is ready; adapter none when there is none.
    AdBiddable _getMaxPriceBiddable() const;
    // No pool's preloader runs and no bidder loads its ad.
    bool _isAuctionPrepareReady() const;
    void _doAuction();

private:
    AdPage() = default;

    std::string _name;
    AdCheckChain* _checkChain = nullptr;
    engine::RefVector<AdPool> _pools;
    std::vector<std::string> _poolItemKeys;
    engine::RefVector<AdBidder> _bidders;
};

}  // namespace ad
