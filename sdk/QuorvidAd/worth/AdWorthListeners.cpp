/*
 * Holds the one shared set of receivers, built on first use; a reset empties it in place.
 */
#include "QuorvidAd/worth/AdWorthListeners.h"

#include "SingletonRegistry.h"

namespace ad {

REGISTER_STATIC_STATE_RESET(AdWorthListeners);

AdWorthListeners& AdWorthListeners::get() {
    static AdWorthListeners listeners;
    return listeners;
}

void AdWorthListeners::resetForTest() {
    get() = AdWorthListeners();
}

}  // namespace ad
