#include "QuorvidAd/AdUtilsBanner.h"

#include "QuorvidAd/layer/AdTimeCountUtils.h"

namespace ad {

void AdUtilsBanner::onCloseBiddingBanner() {
    startGetBiddingPrice(AdTimeCountUtils::getInstance()->getLastLevelTime());
}

void AdUtilsBanner::startGetBiddingPrice(int seconds) {
    if (_priceQuery) _priceQuery(seconds);
}

}  // namespace ad
