/*
 * Gives the air bubble its item picture, its pop effects and its own way of leaving the board. A
 * struck bubble takes the usual explode with a 0.1 s delay. One whose cell a shot takes goes
 * through explodeDeprecatedAirBubble instead, which plays the effect at once and ends in
 * amx_disappear, where the node fades and is then removed from its parent.
 */
#include "components/Bubbles/MAirBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr float kFade = 0.26666668f;
}

MAirBubble* MAirBubble::create(int index) {
    auto* b = new (std::nothrow) MAirBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Item, BubType_Air, 0));
}

// The kind is fixed to BubType_Air whatever type is passed, and the sprite name is ignored. A
// missing item file does not change the result.
bool MAirBubble::initBase(int index, BubbleMode mode, BubType, int colour, const char*) {
    const bool ok = MBubble::initBase(index, mode, BubType_Air, colour);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_131")) {
        item->playAnimInRange("normal");
        setItem(item);
    }
    return ok;
}

void MAirBubble::playEnterAnim() {
    if (_item) _item->playAnimInRange("normal");
}

float MAirBubble::onStriked(MBubble*) {
    explode(0.1f);
    return 0.1f;
}

void MAirBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_131", "0", getPosition(), false);
}

void MAirBubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_131", "0", getScreenPosition(),
                                                            false);
}

float MAirBubble::amx_disappear(float delay) {
    // The removal runs after the delay and the fade, when the bubble may already be gone, so the
    // callback holds it weakly.
    engine::WeakRef<MAirBubble> self(this);
    auto remove = engine::CallFunc::create([self]() {
        if (MAirBubble* b = self.get()) b->removeFromParent();
    });
    auto fade = [] { return engine::EaseOut::create(engine::FadeTo::create(kFade, 0), 3.f); };
    if (_mode != BubbleMode_Item && _mode != BubbleMode_Spine) {
        if (_bubbleSprite)
            _bubbleSprite->runAction(engine::Sequence::create(
                {engine::DelayTime::create(delay), fade(), engine::Hide::create(), remove}));
        return delay;
    }
    if (_bubbleSprite) _bubbleSprite->setVisible(false);
    // With no picture to fade, the timer node runs the same sequence, so the bubble is still
    // removed. For a delay of 0.2 the fade ends near 0.47 and the removal comes near 0.57.
    engine::Node* picture = _item || _itemSpine ? getAnimNode() : nullptr;
    engine::Node* runner = picture ? picture : getTimerNode();
    runner->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), fade(), engine::Hide::create(),
                                  engine::DelayTime::create(0.1f), remove}));
    // The answer is when the fade starts, not when it ends.
    return delay;
}

void MAirBubble::explodeDeprecatedAirBubble() {
    if (_exploded) return;
    explodeEffectDelay(0.f);
    _exploded = true;
    // Old actions are stopped before the new fade starts, so the stop cannot cancel it; the bubble
    // is made visible because a hidden one would fade unseen.
    stopAllActions();
    setVisible(true);
    amx_disappear(0.f);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createAir(const BubbleLoadArgs& args) {
    return MAirBubble::create(args.index);
}
}  // namespace

REGISTER_BUBBLE_KIND(Air, {BubType_Air, "Air",
                           BubbleKindTrait_SeenThroughByAim | BubbleKindTrait_YieldsCellToShot, &createAir})
