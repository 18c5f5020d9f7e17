/*
 * Supplies the gift crown count, timelines and grade to the progress logic of GiftProgressLayer.
 */
#include "components/Gift/GiftCrownLayer.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "core/gamedata/MPlayerData.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GiftCrownLayerLoader>("GiftCrownLayer");
}  // namespace

GiftCrownLayer::GiftCrownLayer()
    : GiftProgressLayer({"gift_3", "fly3", "born_3", GiftBoxGrade_3, 35, "components/Gift/GiftCrownLayer"}) {}

void GiftCrownLayer::setContent() {
    updateProgress(false, false);
    playOnQc(traits().restingTimeline);
}

int GiftCrownLayer::getCount() const { return MPlayerData::getInstance()->getGiftCrownNum(); }

int GiftCrownLayer::spend(int) {
    // Crowns beyond the threshold are not carried over: 23 crowns leave 0, unlike the stars.
    // undoOpening therefore needs the whole earlier count.
    MPlayerData::getInstance()->setGiftCrownNum(0);
    return 0;
}

void GiftCrownLayer::undoOpening(int count, int) {
    MPlayerData::getInstance()->setGiftCrownNum(count);
}
