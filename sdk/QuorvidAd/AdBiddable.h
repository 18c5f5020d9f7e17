#pragma once
// One candidate of a page's decision: a ready pool unit priced by its eCPM,
// or a bidder priced by its bid. Built anew for each decision; holds nothing,
// so it lives no longer than the decision that made it.
#include "QuorvidAd/layer/AdAdapter.h"
#include "QuorvidAd/layer/AdBidder.h"

namespace ad {

struct AdBiddable {
    float price = 0.f;
    AdAdapter* adapter = nullptr;  // none: no candidate
    bool fromBidder = false;
    AdBidder* bidder = nullptr;  // the bidder of a bidder candidate
};

}  // namespace ad
