/*
 * Takes a flower from bud to bloom to withering and keeps cirrus attachments on the bubbles around
 * it. enterAnim opens the bud through showFlower, whose spine event hands out the first cirrus;
 * after that the turn-end pass calls updateAround to renew it, or to pop a flower left alone.
 * _bloomed gates these steps and is not taken back once set. When the flower disappears, it strips
 * the cirrus around it and leaves its skeleton behind to play the dying animation.
 */
#include "components/Bubbles/MHang7Bubble.h"

#include <cstring>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "spine/QCoreSpine.h"

namespace {
constexpr float kDyingTime = 0.26666666666666666f;
}

MHang7Bubble* MHang7Bubble::create() {
    auto* b = new (std::nothrow) MHang7Bubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

std::string MHang7Bubble::anim(const char* prefix) const {
    // Colour index 3 turns "bloom_" into "bloom_3".
    return prefix + std::to_string(BubbleCore::getInstance()->getColorIndex(getBubColor()));
}

bool MHang7Bubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    const bool ok = MBubble::initBase(index, BubbleMode_Spine, BubType_Hang7, colour, spriteName);
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_flower", 1.f)) {
        setItemSpineTop(spine, 1);
        spine->setSkin("ball_0");
        // The name depends on the bubble's colour, so the base set-up has to run first.
        spine->play(anim("bud_"), false, 0);
    }
    return ok;
}

bool MHang7Bubble::keepsCirrus() {
    for (MBubble* n : getRelatedMBubbles(true, true))
        if (n->isUsable()) return true;
    return false;
}

void MHang7Bubble::enterAnim() {
    // A bud that is iced over or off the screen stays shut; onMovedDown asks again, and a thaw
    // opens it through wakeupfromFrozen.
    if (!_bloomed && !isAttach(AttachType_Frozen) && isScreenIn()) showFlower();
}

void MHang7Bubble::showFlower() {
    QCoreSpine* spine = getItemSpine();
    if (!spine || _bloomed) return;
    // Set before the animation starts, so that a second call during the bloom does nothing.
    _bloomed = true;
    if (isViewScreenIn()) Sound::shared()->playSoundEffect("sg_flower_born.mp3", false, 500);
    spine->play(anim("bloom_"), false, 0);
    spine->playQueued(anim("normal1_"), true, 0);
    engine::WeakRef<MHang7Bubble> self(this);
    // The callback does not look at which event fired and may run more than once; initAround
    // allows for that by passing over neighbours that already have cirrus.
    spine->setEventCallBack([self](engine::spine::TrackEntry*, const char*, const engine::spine::Event*) {
        MHang7Bubble* flower = self.get();
        // A flower popped in mid-bloom hands out nothing.
        if (!flower || !flower->isUsable()) return;
        flower->initAround();
        flower->updateAround(0.f);
    });
}

int MHang7Bubble::usableNeighbours(MBubble* out[6], int directions[6]) const {
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 cell = gridLocation();
    int count = 0;
    for (int i = 0; i < MMapDirection::Count; ++i) {
        MBubble* n = board->getBubbleWithGrid(MMap::gridWithDirection(cell, MMapDirection::at(i)), false);
        if (!n || !n->isUsable()) continue;
        // Entries are packed and the two arrays run in step: with usable bubbles only in
        // directions 1 and 4, count is 2 and directions starts 1, 4.
        out[count] = n;
        directions[count] = i;
        ++count;
    }
    return count;
}

float MHang7Bubble::updateAround(float start) {
    if (!_bloomed) return start;
    MBubble* around[6];
    int directions[6];
    const int count = usableNeighbours(around, directions);
    engine::WeakRef<MHang7Bubble> self(this);
    // The neighbours are looked up afresh when the delay is over, because those counted above may
    // have popped or moved by then.
    CoreFunc::delayNodeFunction([self]() {
        MHang7Bubble* flower = self.get();
        if (!flower) return;
        MBubble* now[6];
        int dirs[6];
        const int n = flower->usableNeighbours(now, dirs);
        for (int i = 0; i < n; ++i) now[i]->setAttach(AttachType_Cirrus, dirs[i]);
    }, this, start);
    if (count > 0) return start;
    // No usable neighbour now: with start 1.0 the flower explodes with delay 1.15. The board's
    // drop step waits for the end of that pop, as bubbles may lose their hold with the flower.
    const float end = explode(start + 0.15f);
    MBubbleMng::getInstance()->dropBubbles_step(end);
    return end;
}

bool MHang7Bubble::initAround() {
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 cell = gridLocation();
    for (int i = 0; i < MMapDirection::Count; ++i) {
        MBubble* n = board->getBubbleWithGrid(MMap::gridWithDirection(cell, MMapDirection::at(i)), false);
        // Valid is enough here, where updateAround asks for usable. Cirrus already there is left
        // alone, so it keeps its direction.
        if (n && n->isValid() && !n->isAttach(AttachType_Cirrus)) n->setAttach(AttachType_Cirrus, i);
    }
    return true;
}

float MHang7Bubble::onAfterExplodeStrike(BubID) {
    if (QCoreSpine* spine = getItemSpine()) {
        spine->play(anim("touch_"), false, 0);
        spine->playQueued(anim("normal1_"), true, 0);
    }
    return 0.f;
}

void MHang7Bubble::changeToFrozen() {
    QCoreSpine* spine = getItemSpine();
    // A bud shows no frozen look of its own.
    if (!_bloomed || !spine) return;
    spine->resetVar();
    spine->play(anim("frozen_"), false, 0);
}

void MHang7Bubble::wakeupfromFrozen(float delay) {
    engine::WeakRef<MHang7Bubble> self(this);
    CoreFunc::delayFunction([self]() {
        MHang7Bubble* flower = self.get();
        if (!flower) return;
        // A bud that was iced over opens now, without asking whether it is on the screen.
        if (!flower->_bloomed) {
            flower->showFlower();
            return;
        }
        QCoreSpine* spine = flower->getItemSpine();
        if (!spine) return;
        const char* running = spine->getRunningAnimName(0);
        // Goes back to the idle loop only from the frozen look or from none, so that another
        // animation begun meanwhile is not cut short. The null test must come first, as strstr may
        // not be given null.
        if (!running || std::strstr(running, "frozen")) spine->play(flower->anim("normal1_"), true, 0);
    }, this, delay);
}

void MHang7Bubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::Hang7) pass.take(updateAround(pass.start));
}

float MHang7Bubble::amx_disappear(float delay) {
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 cell = gridLocation();
    for (int i = 0; i < MMapDirection::Count; ++i) {
        MBubble* n = board->getBubbleWithGrid(MMap::gridWithDirection(cell, MMapDirection::at(i)), false);
        // Cirrus is not traced to its giver, so a neighbouring flower's goes too; that flower's
        // next updateAround puts it back on usable bubbles.
        if (n && n->isAttach(AttachType_Cirrus)) n->deleteAttach(AttachType_Cirrus, delay);
    }
    return amx_disappear_drop(delay);
}

float MHang7Bubble::amx_disappear_drop(float delay) {
    engine::WeakRef<MHang7Bubble> self(this);
    StepSchedule::after(getTimerNode(), delay, [self]() {
        MHang7Bubble* flower = self.get();
        if (!flower) return;
        // The weak reference does not keep the flower alive, and removeFromParent below may drop
        // its last owner.
        flower->retain();
        // Taken while the flower is still in the scene, since its screen position depends on its
        // parents.
        const engine::Vec2 at = MBubbleMng::getInstance()->worldPointToBubblePoint(flower->getScreenPosition());
        QCoreSpine* spine = flower->getItemSpine();
        engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
        if (spine && holder) {
            // Keeps the skeleton alive between leaving the flower and joining the animation node,
            // where it plays on after the flower has gone.
            spine->retain();
            flower->removeItemSpine();
            if (spine->getParent()) spine->removeFromParent();
            spine->setPosition(at);
            holder->addChild(spine);
            spine->setToSetupPose();
            spine->playSpineAnim(flower->anim("dead_"), nullptr, true);
            spine->release();
        }
        flower->removeFromParent();
        AnimationController::getInstance()->playScreenAnimation("ef_ball_80", "open", at, false);
        flower->release();
    });
    // Answered at once, before the step has run: a delay of 0.5 gives about 0.767.
    return delay + kDyingTime;
}

void MHang7Bubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_80", "open", getScreenPosition(), false);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createHang7(const BubbleLoadArgs& args) {
    // The colour matters here, unlike for a colourless kind: it picks the animation names.
    return args.setUp(MHang7Bubble::create(), BubbleMode_Spine, BubType_Hang7, args.colourOrPool());
}
}  // namespace

REGISTER_BUBBLE_KIND(Hang7, {BubType_Hang7, "Hang7",
                             BubbleKindTrait_HangsFromSky | BubbleKindTrait_NoCrabWalk, &createHang7})
