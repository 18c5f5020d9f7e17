#pragma once
// One candidate of a page's decision: a ready pool unit priced by its eCPM,
// or a bidder priced by its bid. Built anew for each decision; holds nothing,
// so it lives no longer than the decision that made it.
#include <algorithm>
#include <string>
#include <vector>

#include "QuorvidAd/layer/AdAdapter.h"
#include "QuorvidAd/layer/AdBidder.h"

namespace ad {

struct AdBiddable {
    float price = 0.f;
    AdAdapter* adapter = nullptr;  // none: no candidate
    bool fromBidder = false;
    AdBidder* bidder = nullptr;  // the bidder of a bidder candidate
};

// A bidder whose price counts in a decision.
inline bool hasBidPrice(const AdBidder& bidder) {
    return bidder.bidState == AdBidState_PriceReady || bidder.bidState == AdBidState_Loaded;
}

// Highest price first; candidates of equal price keep their order.
inline std::vector<AdBiddable> sortedByPrice(std::vector<AdBiddable> candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const AdBiddable& a, const AdBiddable& b) { return a.price > b.price; });
    return candidates;
}

// The first candidate whose unit is ready; none when no unit is.
inline AdBiddable firstReady(const std::vector<AdBiddable>& candidates) {
    for (const AdBiddable& candidate : candidates)
        if (candidate.adapter && candidate.adapter->isReady()) return candidate;
    return AdBiddable();
}

// The key the winning bidder is valued by: the pool key whose eCPM lies
// nearest its price (the first on a tie), house units left out; the
// bidder's own ad id when there is none.
std::string valuationKeyFor(const AdBidder& winner, const std::vector<std::string>& poolItemKeys);

}  // namespace ad
