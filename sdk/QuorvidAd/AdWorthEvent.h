#pragma once
// Which ad-value events have already been checked or sent this run, by event
// number. Empty when the library is loaded; the ad-value events fill them.
#include <set>

namespace ad {

class AdWorthEvent {
public:
    static std::set<int> _checkTimeKeyIsExist;
    static std::set<int> _checkWorthKeyIsExist;
    static std::set<int> _FacebookEvents;
    static std::set<int> _FirebaseEvents;

    // The four sets empty again (tests, relaunch).
    static void resetForTest();
};

}  // namespace ad
