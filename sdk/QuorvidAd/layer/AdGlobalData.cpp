#include "QuorvidAd/layer/AdGlobalData.h"

#include <memory>

#include "SingletonRegistry.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Clock.h"

namespace ad {

namespace {
std::unique_ptr<AdGlobalData>& instanceSlot() {
    static std::unique_ptr<AdGlobalData> instance;
    return instance;
}
}  // namespace

AdGlobalData* AdGlobalData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdGlobalData>();
        REGISTER_SINGLETON_RESET(AdGlobalData);
    }
    return slot.get();
}

void AdGlobalData::resetForTest() {
    instanceSlot().reset();
}

void AdGlobalData::updateLastInstersitialAdShowTime() {
    _lastInterstitialShowMs = engine::Clock::getInstance().unixTimeMillis();
}

void AdGlobalData::onGameLaunch() {
    _launchSec = engine::clampedCast<int32_t>(engine::Clock::getInstance().unixTimeSeconds());
}

}  // namespace ad
