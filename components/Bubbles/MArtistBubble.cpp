/*
 * Paints an artist bubble, and what surrounds it, in the colour of the bubble that struck.
 * onAfterExplodeStrike lets the first strike in and starts onAfterExplodeStrike2, which spreads to
 * neighbouring artists by delayed calls to itself and replaces painted cells through
 * callBackDelay. The exploded mark, _painted and _delayStrike together keep one artist from being
 * painted twice as the spread runs back and forth.
 */
#include "components/Bubbles/MArtistBubble.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "components/Bubbles/KindItemLook.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_138", "normal", true};
}  // namespace

namespace {
constexpr const char* kEffect = "ef_ball_3k_138";
constexpr float kReplaceDelay = 0.33333334f;

void paintSound() {
    // Played once: a looping paint sound would never stop.
    Sound::shared()->playSoundEffect("_huajiaqiu.mp3");
}
}  // namespace

MArtistBubble* MArtistBubble::create() {
    auto* b = new (std::nothrow) MArtistBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// Both flags are cleared first, so a bubble set up again can be painted again. Mode, kind and
// sprite name are fixed here whatever is passed.
bool MArtistBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    _delayStrike = false;
    _painted = false;
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Artist, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

void MArtistBubble::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

void MArtistBubble::cache() {
    AnimationController::getInstance()->cacheAnimation(kEffect);
    Sound::shared()->preload("_huajiaqiu.mp3");
}

void MArtistBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation(kEffect, "dead", getPosition(), false);
}

void MArtistBubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation(kEffect, "dead", getScreenPosition(), false);
}

float MArtistBubble::onAfterExplodeStrike(BubID by) {
    // A colourless strike has no colour to paint with.
    if (_delayStrike || _painted || BubbleCore::getColorCount(by.color) == 0) return 0.f;
    _painted = true;
    AnimationController::getInstance()->playBubbleAnimation(kEffect, "open", getPosition(), false);
    if (CreateBubbleItem* item = getItem()) item->setVisible(false);
    onAfterExplodeStrike2(by);
    return 0.1f;
}

void MArtistBubble::onAfterExplodeStrike2(BubID by) {
    if (isExplode()) return;
    // Set before the neighbours are visited: a neighbouring artist will schedule this one in
    // return, and the test above then ends that call.
    setExplode(true);
    AnimationController* effects = AnimationController::getInstance();
    for (MBubble* n : getRelatedMBubbles(true, true)) {
        if (auto* artist = dynamic_cast<MArtistBubble*>(n)) {
            if (artist->_delayStrike) continue;
            // Marked at once, so that two painted neighbours do not both schedule it. Each link
            // adds 0.1 s: the third artist in a row starts 0.2 s after the first and gives up its
            // cell at about 0.53 s.
            artist->_delayStrike = true;
            engine::WeakRef<MArtistBubble> held(artist);
            CoreFunc::delayNodeFunction(
                [held, by] {
                    if (MArtistBubble* a = held.get()) a->onAfterExplodeStrike2(by);
                },
                artist, 0.1f);
        } else if (n->getBubType() == BubType_Normal && n->getBubType() != by.type) {
            // Reached only when the striking bubble is not a normal one; a normal striker leaves
            // the plain neighbours as they are. The weak reference covers a neighbour that goes
            // away during the wait.
            engine::WeakRef<MBubble> held(n);
            CoreFunc::delayNodeFunction(
                [held, by] {
                    if (MBubble* b = held.get()) callBackDelay(b, by);
                },
                n, kReplaceDelay);
            effects->playScreenAnimation(kEffect, "open", n->getScreenPosition(), false);
            paintSound();
        }
    }
    effects->playScreenAnimation(kEffect, "open", getScreenPosition(), false);
    paintSound();
    engine::WeakRef<MBubble> self(this);
    // The artist's own cell is replaced after the same wait as the neighbours', so they change
    // colour together.
    CoreFunc::delayNodeFunction(
        [self, by] {
            if (MBubble* b = self.get()) callBackDelay(b, by);
        },
        this, kReplaceDelay);
}

void MArtistBubble::callBackDelay(MBubble* target, BubID by) {
    // The new bubble takes the target's index and only the colour of by. If it cannot be made, the
    // target stays in its cell.
    MBubble* painted = MBubble::create(target->getIndex(), by.color);
    if (!painted) return;
    MBubbleMng::getInstance()->putBubbleInGrid(painted, target->gridLocation(), true);
    // Made transparent first, so that the fade-in does not start from a fully visible bubble.
    painted->setOpacity(0);
    painted->runAction(engine::FadeIn::create(0.6333333f));
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createArtist(const BubbleLoadArgs& args) {
    return args.setUp(MArtistBubble::create(), BubbleMode_Item, BubType_Artist, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Artist, {BubType_Artist, "Artist", BubbleKindTrait_StopsPollution, &createArtist})
