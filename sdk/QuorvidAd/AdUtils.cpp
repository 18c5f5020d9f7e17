#include "QuorvidAd/AdUtils.h"

#include "QuorvidAd/layer/AdGlobalData.h"
#include "SingletonRegistry.h"

namespace ad {

// The showing flag is static: registered at load, before any instance.
REGISTER_STATIC_STATE_RESET(AdUtils);

namespace {
std::unique_ptr<AdUtils>& instanceSlot() {
    static std::unique_ptr<AdUtils> instance;
    return instance;
}
}  // namespace

AdUtils* AdUtils::shared() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdUtils>();
        REGISTER_SINGLETON_RESET(AdUtils);
    }
    return slot.get();
}

void AdUtils::resetForTest() {
    instanceSlot().reset();
    s_adShowing = false;
    s_appOpenAdsShowing = false;
}

void AdUtils::init() {
    AdGlobalData::getInstance()->onGameLaunch();
}

void AdUtils::onResume() {
    if (!_customOnResume) return;
    std::string page = _onResumePage;
    _customOnResume(page);
}

}  // namespace ad
