#include "QuorvidAd/AdUtilsBanner.h"

#include "QuorvidAd/layer/AdTimeCountUtils.h"

namespace ad {

void AdUtilsBanner::init(const json11::Json& section, int refreshInterval) {
    _refreshInterval = refreshInterval;
    _section.read(section, AdShowType_Banner);
}

void AdUtilsBanner::onCloseBiddingBanner() {
    startGetBiddingPrice(AdTimeCountUtils::getInstance()->getLastLevelTime());
}

void AdUtilsBanner::startGetBiddingPrice(int seconds) {
    if (_priceQuery) _priceQuery(seconds);
}

}  // namespace ad
