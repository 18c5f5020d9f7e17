/*
 * Keeps the mirror's picture in step with the broadcast colour. The listener lives from onEnter to
 * onExit and passes each event through onBroadcast to changeColor, which stores the colour at once
 * and changes the frames after the delay. _lastShowId is therefore what the mirror should show,
 * and the frames follow it; initBase and playEnterAnim paint straight from it, without the change
 * animation.
 */
#include "components/Bubbles/MMirrorBubble.h"

#include <cstdio>
#include <new>
#include <string>

#include "CoreFunc.h"
#include "Sound.h"
#include "common/support/CustomEvents.h"
#include "components/Bubbles/MRocketBuddy.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
const char* const kItem = "ball_211Item";

void setFrame(CreateBubbleItem* item, const char* node, const std::string& frame) {
    if (auto* sprite = item->getCcbVarByName<engine::Sprite>(node)) sprite->setSpriteFrame(frame);
}

std::string ballFrame(int colour) {
    // Zero and below, so also the -1 for no colour, take the blank ball; diamondFrame makes the
    // same cut and uses index 4.
    return colour > 0 ? CoreFunc::getNormalBubSpriteName(colour) : std::string("bi_ball_xxx.png");
}

std::string diamondFrame(int colour) {
    const int index = colour > 0 ? BubbleCore::getInstance()->getColorIndex(colour) : 4;
    char name[32];
    std::snprintf(name, sizeof name, "bi_1_211_%d.png", index);
    return name;
}
}  // namespace

MMirrorBubble* MMirrorBubble::create() {
    auto* b = new (std::nothrow) MMirrorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MMirrorBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    const bool ok = MBubble::initBase(index, BubbleMode_Spine, BubType_Mirror, colour);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI(kItem)) setItem(item);
    // Equal arguments put one colour on every part, which is the picture at rest.
    changeFrame(_lastShowId, _lastShowId);
    handleAnim();
    return ok;
}

void MMirrorBubble::changeFrame(int n, int c) {
    if (!_item) return;
    // The parts numbered 0 carry the colour being left and the others the new one, so "change" has
    // both at hand.
    setFrame(_item, "ball0", ballFrame(c));
    setFrame(_item, "diamond0", diamondFrame(c));
    setFrame(_item, "ball1", ballFrame(n));
    setFrame(_item, "ball2", ballFrame(n));
    setFrame(_item, "diamond1", diamondFrame(n));
}

void MMirrorBubble::handleAnim() {
    if (_item) _item->playAnim("normal");
}

void MMirrorBubble::playEnterAnim() {
    changeFrame(_lastShowId, _lastShowId);
    handleAnim();
}

void MMirrorBubble::changeColor(int colour, float delay) {
    // A mirror out of use or targeted by a rocket keeps its colour, but one with a bat attached
    // changes even then.
    if ((!isUsable() || MRocketBuddy::isTargeted(this)) && !isAttach(AttachType_Bat)) return;
    // Off the window the pictures follow when it comes back (playEnterAnim).
    if (!isEntered()) {
        _lastShowId = colour;
        return;
    }
    // The old colour is saved before it is overwritten, since the callback needs both: going from
    // 2 to 8 it calls changeFrame(8, 2).
    const int old = _lastShowId;
    _lastShowId = colour;
    engine::WeakRef<MMirrorBubble> self(this);
    CoreFunc::delayNodeFunction(
        [self, colour, old]() {
            MMirrorBubble* m = self.get();
            if (!m) return;
            m->changeFrame(colour, old);
            // "normal" resumes only when "change" has ended. Both callbacks hold the mirror
            // weakly, as it may be gone by either time.
            if (m->_item)
                m->_item->playAnim("change", [self]() {
                    if (MMirrorBubble* mm = self.get()) mm->handleAnim();
                });
        },
        getTimerNode(), delay);
}

void MMirrorBubble::onBroadcast(int colour) {
    // A frozen mirror only clears its picture.
    if (isAttach(AttachType_Frozen)) {
        // A mirror already blank is left alone, so repeated broadcasts do not restart its
        // animation. An unfrozen mirror has no such test and plays "change" even for the colour it
        // shows.
        if (_lastShowId != -1) changeColor(-1, 0.f);
        return;
    }
    changeColor(colour, 0.f);
}

void MMirrorBubble::explodeEffect() {
    playExplodeSound();
    Sound::shared()->playSoundEffect("sg_ef_airexplo.mp3", false, 10);
    // The sequence is named after the colour value: 4 plays "4", and -1 plays "xxx".
    const std::string sequence = _lastShowId < 0 ? "xxx" : std::to_string(_lastShowId);
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_211", sequence, getPosition(), false);
}

void MMirrorBubble::cache() {
    CreateBubbleItem::loadFromCCBI(kItem);
}

void MMirrorBubble::onEnter() {
    MBubble::onEnter();
    // Entering again while a listener is held must not add a second one, or each broadcast would
    // be handled twice.
    if (_listener) return;
    engine::WeakRef<MMirrorBubble> self(this);
    _listener = getEventDispatcher()->addCustomEventListener(
        CustomEvents::kMirrorChange, [self](engine::EventCustom* e) {
            MMirrorBubble* m = self.get();
            const auto* data = static_cast<const int*>(e->getUserData());
            // An event without data counts as -1, no colour.
            if (m) m->onBroadcast(data ? *data : -1);
        });
}

void MMirrorBubble::onExit() {
    if (_listener) getEventDispatcher()->removeEventListener(_listener);
    // Cleared because the dispatcher owns the listener and the pointer is of no use after removal;
    // the null also lets the next onEnter register again.
    _listener = nullptr;
    MBubble::onExit();
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createMirror(const BubbleLoadArgs& args) {
    return args.setUp(MMirrorBubble::create(), BubbleMode_Spine, BubType_Mirror, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Mirror, {BubType_Mirror, "Mirror", BubbleKindTrait_None, &createMirror})
