/*
 * Pops plain bubbles and others of its own kind with stars that all leave at one fixed time. A
 * strike notes the shot's colour and starts the pop; forceExplode makes sure a colour is
 * remembered, sends the stars, and then runs the base pop at that same time.
 */
#include "components/Bubbles/MStarBubble2.h"

#include <new>

#include "Sound.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr float kStarsLeave = 1.5f;
}

MStarBubble2* MStarBubble2::create() {
    auto* b = new (std::nothrow) MStarBubble2();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MStarBubble2::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    const bool ok = MBubble::initBase(index, BubbleMode_Item, BubType_Star, colour);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_106")) {
        setItem(item);
        item->playAnim("normal");
    }
    _remembered = 0;
    return ok;
}

void MStarBubble2::playEnterAnim() {
    if (_item) _item->playAnim("normal");
}

float MStarBubble2::onStriked(MBubble* shot) {
    // 0 stands for no colour yet, so without a shot forceExplode draws one.
    if (shot) _remembered = shot->getBubColor();
    explode(0.f);
    return 0.f;
}

float MStarBubble2::forceExplode(float) {
    if (_remembered == 0) {
        _remembered = ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [] {
            MBubLoader* loader = GameCenterController::getInstance()->getBubbleLoader();
            return loader ? loader->getRandomColorInScreen() : 0;
        });
    }
    explodeSampleColorBubbles(kStarsLeave, _remembered);
    return MBubble::forceExplode(kStarsLeave);
}

float MStarBubble2::explodeSampleColorBubbles(float delay, int) {
    Sound::shared()->playSoundEffect("xingxingqiu.mp3");
    // Targets are collected before any of them pops, since popping may change the map being
    // walked.
    BubbleArray targets;
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) {
        MBubble* b = entry.second;
        if (!b || b == this || !b->isValid() || b->isSleep()) continue;
        if (b->getBubType() == BubType_Normal || b->getBubType() == getBubType()) targets.pushBack(b);
    }
    for (MBubble* b : targets) {
        // Each target pops at the time its own star's animation answers, so the pops needn't
        // coincide.
        const float e =
            AnimationController::getInstance()->playScreenAnimationStarBubble(b->getScreenPosition(), delay);
        b->explode(e);
    }
    return delay;
}

void MStarBubble2::cache() {
    Sound::shared()->preload("_jian.mp3");
    Sound::shared()->preload("xingxingqiu.mp3");
}
