/*
 * Picks the pool key that stands in for a winning bidder by comparing its price with the eCPM the
 * reports give each pool key.
 */
#include "QuorvidAd/AdBiddable.h"

#include <cmath>
#include <limits>

#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdUnitReports.h"

namespace ad {

namespace {
AdType adTypeByAdKey(const std::string& key) {
    const AdUnitReports& reports = AdUnitReports::get();
    // The reports' own lookup comes first; without it the adapter the key names gives the type.
    if (reports.adTypeByAdKey) return reports.adTypeByAdKey(key);
    const AdAdapter* adapter = AdAdapterFactory::getInstance()->getAdapter(key);
    return adapter ? adapter->getAdType() : AdType_Unknown;
}
}  // namespace

std::string valuationKeyFor(const AdBidder& winner, const std::vector<std::string>& poolItemKeys) {
    std::string key = winner.adapter ? winner.adapter->getAdKey() : std::string();
    float best = std::numeric_limits<float>::max();
    const AdUnitReports& reports = AdUnitReports::get();
    for (const std::string& itemKey : poolItemKeys) {
        if (adTypeByAdKey(itemKey) == AdType_Native_Quorvid) continue;
        // A bid of 2.4 against eCPMs of 1.0, 2.0 and 3.0 is 1.4, 0.4 and 0.6 away, so the 2.0 key
        // is taken.
        const float distance = std::fabs(reports.getEcpmForAdKey(itemKey) - winner.price);
        if (distance < best) {
            best = distance;
            key = itemKey;
        }
    }
    return key;
}

}  // namespace ad
