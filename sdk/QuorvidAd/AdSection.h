#pragma once
// What an ad section of the configuration makes, shared by the managers that
// read one: its pools with their items and preloaders, the adapters of every
// load-strategy node, its bidders, and every pool item ordered by weight.
// References that do not resolve (a strategy for no pool, a pool item that no
// strategy defines) are logged and left out. Owned by its manager.
#include <string>
#include <vector>

#include "QuorvidAd/AdPage.h"
#include "QuorvidAd/AdPool.h"
#include "QuorvidAd/layer/AdBidder.h"
#include "QuorvidAd/layer/AdTypes.h"
#include "engine/base/RefVector.h"
#include "json11/json11.h"

namespace ad {

class AdSection {
public:
    // Forgets what an earlier read made, then reads "pools",
    // "pools_load_strategy" and "bidders" of the section; kind types the
    // adapters and bidders it creates.
    void read(const json11::Json& section, AdShowType kind);

    // A page's "pools" names: each names a pool, a bidder by platform, both or
    // neither. passOverHouse leaves out the name "quorvid". Duplicates are kept once.
    void tablesForPage(const json11::Json& names, bool passOverHouse, engine::RefVector<AdPool>& pools,
                       engine::RefVector<AdBidder>& bidders) const;

    // The section's "pages", by name ascending, each with its pools, bidders
    // and the show conditions of its kind (video or interstitial).
    engine::RefVector<AdPage> readPages(const json11::Json& section, bool passOverHouse) const;
    // The page of that name, or null.
    static AdPage* findPage(const engine::RefVector<AdPage>& pages, const std::string& name);

    AdPool* findPool(const std::string& name) const;
    AdBidder* findBidder(const std::string& platform) const;
    const engine::RefVector<AdPool>& getPools() const { return _pools; }
    // Every pool item, highest weight first, equal weights in reading order.
    const engine::RefVector<AdPoolItem>& getItemsByWeight() const { return _itemsByWeight; }

private:
    AdShowType _kind = AdShowType_Video;
    engine::RefVector<AdPool> _pools;  // key order
    std::vector<std::string> _bidderPlatforms;
    engine::RefVector<AdBidder> _bidders;  // beside their platforms
    engine::RefVector<AdPoolItem> _itemsByWeight;
};

}  // namespace ad
