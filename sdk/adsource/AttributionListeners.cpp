#include "sdk/adsource/AttributionListeners.h"

#include "SingletonRegistry.h"

namespace adsource {

REGISTER_STATIC_STATE_RESET(AttributionListeners);

AttributionListeners& AttributionListeners::get() {
    static AttributionListeners listeners;
    return listeners;
}

void AttributionListeners::resetForTest() {
    get() = AttributionListeners();
}

}  // namespace adsource
