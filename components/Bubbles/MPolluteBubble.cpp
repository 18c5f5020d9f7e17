#include "components/Bubbles/MPolluteBubble.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "ccb/QCoreLayer.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
void playPollutedSound() {
    // Both pop effects go through this check, so a group popping together need not stack the same
    // sound.
    if (CoreFunc::isIntervalTimeFinished("_feijian.mp3", 500))
        Sound::shared()->playSoundEffect("_feijian.mp3", false, 10);
}
}  // namespace

MPolluteBubble* MPolluteBubble::create() {
    auto* b = new (std::nothrow) MPolluteBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

MPolluteBubble* MPolluteBubble::createAt(int index) {
    MPolluteBubble* b = create();
    return b && b->initBase(index, BubbleMode_Item, BubType_Pollute, 0) ? b : nullptr;
}

bool MPolluteBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    const bool ok = MBubble::initBase(index, BubbleMode_Item, BubType_Pollute, colour);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_137")) {
        setItem(item);
        item->playAnim("normal");
    }
    return ok;
}

void MPolluteBubble::setBubFadeInfo(int colour, float delay) {
    // The colour and delay must be stored before playEnterAnim, which reads them. With colour 0
    // that call simply makes the bubble visible again.
    setVisible(false);
    _fadeColor = colour;
    _fadeDelay = delay;
    playEnterAnim();
}

void MPolluteBubble::playEnterAnim() {
    // A call during the transformation is dropped, so it can neither show the bubble early nor
    // start a second timer.
    if (_fading) return;
    if (_fadeColor == 0) {
        setVisible(true);
        if (_item) _item->playAnim("normal");
        return;
    }
    // The shot's plain picture and the transformation stand in its place, then
    // the pollute bubble shows.
    engine::Node* parent = getParent();
    MBubble* shown = parent ? MBubble::create(-2, _fadeColor) : nullptr;
    if (shown) {
        shown->setPosition(getPosition());
        parent->addChild(shown);
    }
    // The delay and the transformation add up: 0.2 s and an "open" of 0.5 s show the bubble after
    // 0.7 s.
    float wait = _fadeDelay;
    if (QCoreLayer* change = parent ? QCoreLayer::Layer("ef_ball_3k_137") : nullptr) {
        change->setPosition(getPosition());
        parent->addChild(change);
        change->playAnim("open");
        wait += change->getAnimTime("open");
    }
    _fading = true;
    engine::WeakRef<MBubble> standIn(shown);
    engine::WeakRef<MPolluteBubble> self(this);
    CoreFunc::delayNodeFunction(
        [standIn, self]() {
            if (MBubble* b = standIn.get()) b->removeFromParent();
            if (MPolluteBubble* p = self.get()) {
                // Both resets must come before the call: with _fading still set it would return at
                // once, and with the colour left over it would start the transformation again.
                p->_fading = false;
                p->_fadeColor = 0;
                p->playEnterAnim();
            }
        },
        getTimerNode(), wait);
}

void MPolluteBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_137", "exp", getPosition(), false);
    playPollutedSound();
}

void MPolluteBubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_137", "dead", getScreenPosition(),
                                                            false);
    playPollutedSound();
}

void MPolluteBubble::cache() {
    AnimationController::getInstance()->cacheAnimation("ef_ball_137");
    Sound::shared()->preload("_feijian.mp3");
}

float MPolluteBubble::polluteShot(MBubble& shot, float elapsed) {
    // A shot that is no longer valid, is waiting to pop or is already a pollute bubble is left
    // alone.
    if (!shot.isValid() || shot.isWaitExplode() != 0 || shot.getBubType() == BubType_Pollute) return 0.f;
    shot.setIsValid(false);
    MPolluteBubble* pollution = createAt(shot.getIndex());
    if (!pollution) return 0.f;
    // Comes before the fade, because playEnterAnim hangs its pictures on the bubble's parent and
    // skips them without one.
    MBubbleMng::getInstance()->putBubbleInGrid(pollution, MMap::location2Grid(shot.getPosition()), true);
    // A shot of several colours becomes one at once.
    if (BubbleCore::getColorCount(shot.getBubColor()) != 1) return 0.f;
    pollution->setBubFadeInfo(shot.getBubColor(), elapsed);
    // Answers 1 only when a transformation was started; an instant change answers 0, just as a
    // refused shot does.
    return 1.f;
}

// ---- registration ----------------------------------------------------------------------

namespace {
// Template 182's row names the plaster's code; the level's bubble is a pollute bubble.
MBubble* createFromPlasterRow(const BubbleLoadArgs& args) {
    // Only the index is taken from the row. createAt sets the type itself, so the kind registered
    // as Plaster yields a bubble of type BubType_Pollute.
    return MPolluteBubble::createAt(args.index);
}
}  // namespace

REGISTER_BUBBLE_KIND(Plaster, {BubType_Plaster, "Plaster", BubbleKindTrait_None, &createFromPlasterRow})
REGISTER_BUBBLE_KIND(Pollute, {BubType_Pollute, "Pollute", BubbleKindTrait_None})
