#include "components/HomeUI/MLevelVideoModule.h"

#include "QuorvidAd/MAdUtils.h"
#include "SingletonRegistry.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {
// The offer needs a failure past this level index and a level number past the next.
constexpr int kLastLevelIndexWithoutOffer = 18;
constexpr int kLastLevelNumberWithoutOffer = 19;
}  // namespace

MLevelVideoModule* MLevelVideoModule::getInstance() {
    if (!SingletonSlot<MLevelVideoModule>::exists()) REGISTER_SINGLETON_RESET(MLevelVideoModule);
    return SingletonSlot<MLevelVideoModule>::get();
}

void MLevelVideoModule::resetForTest() {
    SingletonSlot<MLevelVideoModule>::reset();
}

void MLevelVideoModule::setFailedTimes(int times) {
    if (GameModelController::getInstance()->getGameLevel() > kLastLevelIndexWithoutOffer)
        _failedTimes = times;
}

bool MLevelVideoModule::isCanShow(int levelNumber) const {
    return _showTimes > 0 && _failedTimes > 0 && levelNumber > kLastLevelNumberWithoutOffer &&
           MAdUtils::hasVideo(AdVideo_LevelStartReward);
}

namespace {

// A level given up counts one failure more toward the offer.
void onLevelGivenUp(LevelEnd&) {
    MLevelVideoModule* video = MLevelVideoModule::getInstance();
    video->setFailedTimes(video->getFailedTimes() + 1);
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::GaveUp, "MLevelVideoModule::setFailedTimes", &onLevelGivenUp}});

}  // namespace
