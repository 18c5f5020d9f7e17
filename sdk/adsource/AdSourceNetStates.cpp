/*
 * Tracks for each request kind whether one is under way: a caller asks isNetNeedSend, reports
 * sending, then reports the outcome, which opens the kind again.
 */
#include "sdk/adsource/AdSourceNetStates.h"

#include "SingletonRegistry.h"

namespace adsource {

namespace {
std::unique_ptr<AdSourceNetStates>& instanceSlot() {
    static std::unique_ptr<AdSourceNetStates> instance;
    return instance;
}
}  // namespace

AdSourceNetStates* AdSourceNetStates::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdSourceNetStates>();
        REGISTER_SINGLETON_RESET(AdSourceNetStates);
    }
    return slot.get();
}

void AdSourceNetStates::resetForTest() {
    instanceSlot().reset();
}

void AdSourceNetStates::_init() {
    // Covers kinds 0 to 5, so the enum must stay without gaps between these two ends.
    for (int kind = ADSOURCE_NET_GOOGLE_API; kind <= ADSOURCE_NET_GOOGLE_S2S; ++kind)
        _states[static_cast<ADSOURCE_NET_TYPE>(kind)] = ADSOURCE_NET_IDLE;
}

bool AdSourceNetStates::isNetNeedSend(ADSOURCE_NET_TYPE kind) const {
    // Done and failed both allow a new send; stopping after a success is left to the stored
    // finished flags.
    return getState(kind) != ADSOURCE_NET_SENDING;
}

ADSOURCE_NET_STATE AdSourceNetStates::getState(ADSOURCE_NET_TYPE kind) const {
    auto it = _states.find(kind);
    return it == _states.end() ? ADSOURCE_NET_IDLE : it->second;
}

}  // namespace adsource
