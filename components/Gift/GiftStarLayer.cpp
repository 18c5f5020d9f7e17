/*
 * Supplies the gift star count to GiftProgressLayer and keeps the stored flag that makes the first
 * collection cheaper. takeThreshold clears the flag as a box opens, and undoOpening sets it again
 * if the box fails.
 */
#include "components/Gift/GiftStarLayer.h"

#include <algorithm>

#include "ccb/ScreenLoaderRegistry.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GiftStarLayerLoader>("GiftStarLayer");
}  // namespace

GiftStarLayer::GiftStarLayer()
    : GiftProgressLayer({"gift_1", "fly1", "born_1", GiftBoxGrade_0, 36, "components/Gift/GiftStarLayer"}) {
    _firstCol = engine::UserDefault::getInstance()->getBoolForKey(kFirstColKey, true);
}

void GiftStarLayer::setContent() {
    playOnQc(traits().restingTimeline);
    updateProgress(false, false);
}

int GiftStarLayer::getCount() const { return MPlayerData::getInstance()->getGiftStarNum(); }

int GiftStarLayer::takeThreshold() {
    // The flag falls here, so getThreshold answers 20 from now on and the caller must keep the 10
    // returned.
    if (!_firstCol) return kThreshold;
    _firstCol = false;
    engine::UserDefault::getInstance()->setBoolForKey(kFirstColKey, false);
    return kFirstThreshold;
}

int GiftStarLayer::spend(int threshold) {
    MPlayerData* profile = MPlayerData::getInstance();
    // Surplus stars carry over: 23 less 20 leaves 3.
    const int left = std::max(0, profile->getGiftStarNum() - threshold);
    profile->setGiftStarNum(left);
    return left;
}

void GiftStarLayer::undoOpening(int count, int threshold) {
    MPlayerData::getInstance()->setGiftStarNum(count);
    // A threshold of 10 shows that this opening cleared the flag; after a later one it must stay
    // cleared.
    if (threshold != kFirstThreshold) return;
    _firstCol = true;
    engine::UserDefault::getInstance()->setBoolForKey(kFirstColKey, true);
}
