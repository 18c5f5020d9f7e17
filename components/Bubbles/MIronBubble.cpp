/*
 * Gives the iron its looping item and its two ways out: a pop plays at the bubble's position, a
 * fall at its screen position. Both share one throttled sound.
 */
#include "components/Bubbles/MIronBubble.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
const char* const kStoneSound = "_zshitou.mp3";

// Many irons leaving in one frame sound once per 40 ms.
void playStoneSound() {
    // The sound's name is the key, so pops and falls share one window. If ten irons leave
    // together, the first call plays and the other nine stay silent until 40 ms have passed.
    if (CoreFunc::isIntervalTimeFinished(kStoneSound, 40)) Sound::shared()->playSoundEffect(kStoneSound);
}
}  // namespace

MIronBubble* MIronBubble::create() {
    auto* b = new (std::nothrow) MIronBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MIronBubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    // The base result is kept and returned at the end, so a missing item does not turn into a
    // failed init.
    const bool ok = MBubble::initBase(index, BubbleMode_Item, BubType_Iron, colour, spriteName);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_102Item")) {
        item->playAnimInRange("normal");
        setItem(item);
    }
    return ok;
}

void MIronBubble::playEnterAnim() {
    // The item is absent when its file did not load in initBase, hence the test.
    if (CreateBubbleItem* item = getItem()) item->playAnimInRange("normal");
}

void MIronBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_102", "open", getPosition(), false);
    playStoneSound();
}

void MIronBubble::dropExplodeEffect() {
    playStoneSound();
    AnimationController::getInstance()->playScreenAnimation("ef_ball_102_1", "open", getScreenPosition(), false);
}

void MIronBubble::cache() {
    AnimationController::getInstance()->cacheAnimation("ef_ball_102");
    Sound::shared()->preload(kStoneSound);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createIron(const BubbleLoadArgs& args) {
    return args.setUp(MIronBubble::create(), BubbleMode_Item, BubType_Iron, 0);
}
}  // namespace

// The meteor's target search does not look at these traits: it passes over iron because
// getStrikeResistance answers something other than StrikeResistance_None.
REGISTER_BUBBLE_KIND(Iron, {BubType_Iron, "Iron", BubbleKindTrait_StandsBlast | BubbleKindTrait_NoRocketTarget, &createIron})
