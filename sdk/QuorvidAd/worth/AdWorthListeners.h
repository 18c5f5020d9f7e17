#pragma once
// What the worth totals tell of each ad shown beyond themselves: the
// conversion-event bookkeeping sets its receivers here from its own start (an
// unset one is skipped). Engine thread only.
#include <functional>

namespace ad {

struct AdWorthListeners {
    // The worth of the ad just shown (its eCPM), after the totals took it.
    std::function<void(float worth)> addUserOldTotalAdWorthNum;
    // One more ad shown, after the show counts took it.
    std::function<void()> countAdshowNumForEvent;

    static AdWorthListeners& get();
    static void resetForTest();
};

}  // namespace ad
