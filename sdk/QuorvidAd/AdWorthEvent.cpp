#include "QuorvidAd/AdWorthEvent.h"

#include "SingletonRegistry.h"

namespace ad {

std::set<int> AdWorthEvent::_checkTimeKeyIsExist;
std::set<int> AdWorthEvent::_checkWorthKeyIsExist;
std::set<int> AdWorthEvent::_FacebookEvents;
std::set<int> AdWorthEvent::_FirebaseEvents;

void AdWorthEvent::resetForTest() {
    _checkTimeKeyIsExist.clear();
    _checkWorthKeyIsExist.clear();
    _FacebookEvents.clear();
    _FirebaseEvents.clear();
}

}  // namespace ad

using ad::AdWorthEvent;
REGISTER_STATIC_STATE_RESET(AdWorthEvent);
