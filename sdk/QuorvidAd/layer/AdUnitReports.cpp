/*
 * Keeps one shared AdUnitReports; a reset assigns an empty one in place, so references from get()
 * stay valid.
 */
#include "QuorvidAd/layer/AdUnitReports.h"

#include "SingletonRegistry.h"

namespace ad {

namespace {
AdUnitReports& slot() {
    static AdUnitReports reports;
    return reports;
}
}  // namespace

REGISTER_STATIC_STATE_RESET(AdUnitReports);

AdUnitReports& AdUnitReports::get() {
    return slot();
}

void AdUnitReports::resetForTest() {
    slot() = AdUnitReports();
}

}  // namespace ad
