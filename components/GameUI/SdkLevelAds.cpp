// The SDK's ads readied at a level's entry. The SDK knows nothing of the game,
// so its level-start receivers are registered here, beside the level screens.
#include "QuorvidAd/MAdUtils.h"
#include "core/kvGameCenterController/LevelStartTable.h"

namespace {

// The level-finish interstitial, asked for when the level ends.
void preloadInterstitial(LevelStart&) {
    MAdUtils::preloadInterstitial(AdInterstitial_LevelFinish);
}

// The video of the extra-bubbles offer in play.
void preloadVideo(LevelStart&) {
    MAdUtils::preloadVideo(AdVideo_LevelInAddBalls);
}

const bool kLevelStart = LevelStartTable::add({
    {LevelStartEvent::Entered, "MAdUtils::preloadInterstitial", &preloadInterstitial},
    {LevelStartEvent::Built, "MAdUtils::preloadVideo", &preloadVideo},
});

}  // namespace
