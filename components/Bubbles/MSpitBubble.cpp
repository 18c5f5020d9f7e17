/*
 * Runs one spit per turn end: onTurnEnd calls spitBubble, which checks the spitter's state, walks
 * the row, and only then changes the board. Cells and map entries change at once, while the
 * visible movement follows on timers through afterDelay. _pendingSpits links the two, since it
 * counts the bubbles still to arrive and refuses a new spit until callBack has brought it to zero.
 * Timers and actions hold the spitter by weak reference, because it may be gone when they fire.
 */
#include "components/Bubbles/MSpitBubble.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventDispatcher.h"
#include "extesions/AnimationController.h"
#include "spine/QCoreSpine.h"

namespace {
constexpr float kPushWait = 1.f / 6.f;
constexpr float kPushMove = 0.26666668f;
// Equals kPushWait plus kPushMove (0.1667 + 0.2667 = 0.4333), so the new bubble appears just as
// the pushed ones come to rest. Change the three together.
constexpr float kNewShows = 0.43333334f;

bool startsWith(const char* name, const char* prefix) {
    // A null name answers false, which covers a skeleton with no animation running. Searching
    // backwards from position 0 can match only at the very start.
    return name && std::string(name).rfind(prefix, 0) == 0;
}

// The ghost's cell in a ghost level; none otherwise.
bool ghostCell(engine::Vec2& cell) {
    // The cell is written only when the answer is true, so callers must test the answer before
    // they read it.
    if (MMapData::getInstance()->getLevelMode() != LevelGameMode_Ghost) return false;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    GhostNode* ghost = scene && scene->getMGameLayer() ? scene->getMGameLayer()->getGhostNode() : nullptr;
    if (!ghost) return false;
    cell = ghost->getGhostPos();
    return true;
}

// Takes a watched placeholder off its cell and tells its watcher.
void freePlaceholder(MBubble* b, const engine::Vec2& cell) {
    // The extra hold keeps the bubble alive after its parent lets go, as its dispatcher is still
    // needed for the event. The event's name is the cell's index as plain decimal text, which a
    // listener has to match exactly.
    b->retain();
    b->removeFromParent();
    b->getEventDispatcher()->dispatchCustomEvent(std::to_string(MMap::grid2Index(cell)));
    b->release();
}
}  // namespace

MSpitBubble* MSpitBubble::create() {
    auto* b = new (std::nothrow) MSpitBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MSpitBubble::initBase(int index, BubbleMode, BubType type, int colour, const char*) {
    // Any type other than BubType_SpitD1 becomes BubType_Spit, and the mode passed in is ignored.
    const BubType kind = type == BubType_SpitD1 ? BubType_SpitD1 : BubType_Spit;
    const bool ok = MBubble::initBase(index, BubbleMode_Spine, kind, colour, nullptr);
    // A skeleton that can't be made doesn't change the result, so the methods below test
    // getItemSpine for null before they use it.
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_ball_1300", 1.f)) {
        setItemSpine(spine);
        spine->setSkin(std::to_string(BubbleCore::getInstance()->getColorIndex(colour)));
    }
    return ok;
}

bool MSpitBubble::initWithAttach() {
    playSpitNormalAnim();
    if (QCoreSpine* spine = getItemSpine()) {
        const float scale = isAttach(AttachType_Switch) ? 0.95f : 1.f;
        // A negative x scale mirrors the skeleton for a spitter facing right: with a switch
        // attached, direction 1 gives x -0.95 and y 0.95. The direction must therefore be set
        // before this runs.
        spine->setScaleX(_direction == 1 ? -scale : scale);
        spine->setScaleY(scale);
    }
    // From here spitBubble refuses at its first test until wakeupfromFrozen sets the flag again.
    if (isAttach(AttachType_Frozen)) _canAct = false;
    return true;
}

void MSpitBubble::onAfterSetAttach(AttachType type) {
    if (type != AttachType_Frozen || !isAttach(AttachType_Frozen)) return;
    QCoreSpine* spine = getItemSpine();
    if (!spine) return;
    // Only an idle look is swapped for the frozen one straight away. A spit clip runs to its end,
    // and playSpitNormalAnim then picks the frozen look itself.
    const char* running = spine->getRunningAnimName(0);
    if (startsWith(running, "normal_") || startsWith(running, "reverse_"))
        spine->play(_direction == 1 ? "frozen_r" : "frozen_l", false, 0);
}

void MSpitBubble::wakeupfromFrozen(float delay) {
    engine::WeakRef<MSpitBubble> self(this);
    // The look is chosen when the delay ends, from the attachments present at that moment.
    StepSchedule::after(getTimerNode(), delay, [self]() {
        if (MSpitBubble* spit = self.get()) {
            spit->_canAct = true;
            spit->playSpitNormalAnim();
        }
    });
}

void MSpitBubble::playSpitNormalAnim() {
    QCoreSpine* spine = getItemSpine();
    if (!spine) return;
    const bool right = _direction == 1;
    // The order of the tests is the priority: a spitter with both a bat and ice shows the bat
    // loop, and the plain looks come only when none of the three is attached.
    if (isAttach(AttachType_Bat)) {
        spine->play(right ? "bat_R" : "bat_L", true, 0);
    } else if (isAttach(AttachType_Switch)) {
        spine->playRandom(right ? "switch_r_" : "switch_l_");
    } else if (isAttach(AttachType_Frozen)) {
        spine->play(right ? "frozen_r" : "frozen_l", false, 0);
    } else {
        spine->playRandom(right ? "reverse_" : "normal_");
    }
}

void MSpitBubble::explodeEffect() {
    MBubble::explodeEffect();
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    // The dying look is a second skeleton under the animation node, so it doesn't depend on this
    // bubble's node staying on the board. Its place is converted from screen to holder coordinates
    // because the two have different parents.
    if (QCoreSpine* dead = holder ? QCoreSpine::createSpineBubble("spine_ball_1300", 1.f) : nullptr) {
        dead->setSkin(std::to_string(BubbleCore::getInstance()->getColorIndex(getBubColor())));
        dead->setPosition(holder->convertToNodeSpace(getScreenPosition()));
        holder->addChild(dead);
        dead->playSpineAnim("dead", nullptr, true);
    }
    if (QCoreSpine* spine = getItemSpine()) spine->setToSetupPose();
}

// ---- sleep -------------------------------------------------------------------------------

bool MSpitBubble::isSpitOutofRange() const {
    // A spitter in view counts as in range even while _sleeping is still set, which happens until
    // the next checkSleep.
    return isViewScreenIn() ? false : _sleeping;
}

SleepCheck MSpitBubble::checkSleep(float) {
    QCoreSpine* spine = getItemSpine();
    const bool right = _direction == 1;
    if (isViewScreenIn()) {
        if (!_sleeping) return SleepCheck::Checked;
        // Facing right there is a waking clip, with the idle look timed to follow it; facing left
        // goes straight to the idle look.
        if (right && spine) {
            spine->resetVar();
            spine->play("sleeptowake_2", false, 0);
            engine::WeakRef<MSpitBubble> self(this);
            StepSchedule::after(getTimerNode(), spine->getAnimDuration("sleeptowake_2"), [self]() {
                // The spitter may have fallen asleep again during the clip; without the _sleeping
                // test the idle look would replace the sleeping one.
                if (MSpitBubble* spit = self.get(); spit && !spit->_sleeping) spit->playSpitNormalAnim();
            });
        } else {
            playSpitNormalAnim();
        }
        _sleeping = false;
        return SleepCheck::Changed;
    }
    if (_sleeping) return SleepCheck::Checked;
    if (spine) {
        spine->setToSetupPose();
        const bool bat = isAttach(AttachType_Bat);
        spine->play(right ? (bat ? "sleep_bat_2" : "sleep2") : (bat ? "sleep_bat_1" : "sleep1"), true, 0);
    }
    _sleeping = true;
    return SleepCheck::Changed;
}

// ---- the spit ------------------------------------------------------------------------------

bool MSpitBubble::isCanSpit(BubType kind) {
    // The frozen test asks about this spitter, not about the bubble whose kind is passed in.
    return !BubbleKindRegistry::has(kind, BubbleKindTrait_StaysPut) && !isAttach(AttachType_Frozen);
}

// Even rows have columns 0 to 9 and odd rows 0 to 10. For side 1, column 10 is therefore outside
// in row 4 but inside in row 5. The right edge is tested for side 1 only, as a spit to the left
// can't reach it.
bool MSpitBubble::isOutOfRange(int side, const engine::Vec2& cell) {
    const int column = static_cast<int>(cell.x);
    if (column < 0) return true;
    if (side != 1) return false;
    const bool even = static_cast<int>(cell.y) % 2 == 0;
    return column >= (even ? 10 : 11);
}

std::string MSpitBubble::spitAnimName() {
    const bool bat = isAttach(AttachType_Bat);
    if (_direction == 1) return bat ? "bian_bat_2" : "bian_2";
    return bat ? "bian_bat_1" : "bian_1";
}

float MSpitBubble::getSpitTime(float start) {
    QCoreSpine* spine = getItemSpine();
    // Without a skeleton the answer is start itself, the same value spitBubble gives for no spit.
    return start + (spine ? spine->getAnimDuration(spitAnimName()) : 0.f);
}

float MSpitBubble::spitBubble(int side, float start) {
    // Every refusal answers start unchanged, and onTurnEnd reads an answer no later than start as
    // no spit.
    if (!_canAct) return start;
    clearSpitList();
    // checkSleep comes first so that the sleep state is brought up to date even while bubbles are
    // still moving. A change in either direction costs the turn: a spitter that has just woken
    // spits at the next pass at the earliest.
    if (checkSleep(start) == SleepCheck::Changed || _pendingSpits > 0 || _sleeping) return start;

    engine::Vec2 ghost;
    const bool hasGhost = ghostCell(ghost);
    const auto blocked = [&](const engine::Vec2& c) { return (hasGhost && c == ghost) || isOutOfRange(side, c); };
    const engine::Vec2 own = gridLocation();
    const int s = side == 1 ? 1 : -1;
    _spitStep = s;
    if (isOutOfRange(side, own)) return start;
    // Counts cells outwards from the spitter: from column 4, k = 2 is column 6 to the right and
    // column 2 to the left.
    const auto cellAt = [&](int k) { return engine::Vec2(own.x + static_cast<float>(s * k), own.y); };
    const engine::Vec2 first = cellAt(1);
    if (blocked(first)) return start;

    MBubbleMng* board = MBubbleMng::getInstance();
    BubbleArray pushed;
    // Walks the row from the first cell to its free cell; false when the spit cannot be made.
    const auto walk = [&]() {
        // Needs no upper bound, since blocked stops it at the row's edge. With the spitter in
        // column 3 spitting right, bubbles in 4 and 5 and nothing in 6, it collects those two and
        // answers true at k = 3.
        for (int k = 1;; ++k) {
            const engine::Vec2 c = cellAt(k);
            if (k > 1 && blocked(c)) return false;
            MBubble* b = board->getBubbleWithGrid(c, true);
            if (!b) return true;
            // A usable placeholder counts as a free cell. It is taken off only on the way to
            // answering true, so a refused walk leaves the board as it was.
            if (b->isMonitorUsable()) {
                freePlaceholder(b, c);
                return true;
            }
            // A bubble on its way out (popping or waiting to) holds the row.
            if (!b->isUsable()) return false;
            if (!isCanSpit(b->getBubType())) return false;
            // Another spitter can be pushed only when it is directly beside this one; farther out
            // it stops the spit.
            if (k > 1 && isSpitBubble(b->getBubType())) return false;
            pushed.pushBack(b);
        }
    };
    if (!walk()) return start;

    // One arrival for each pushed bubble and one for the new one: two pushed bubbles give 3.
    _pendingSpits = static_cast<int>(pushed.size()) + 1;
    if (QCoreSpine* spine = getItemSpine()) spine->setToSetupPose();
    playBatAnim(start);
    playSwitchAnim(start);
    playSpitAnim(start);

    // Entry i stood at cell i + 1 and gets the index of cell i + 2. Only the index and the map
    // change here; the picture stays where it is until afterDelay moves it.
    for (size_t i = 0; i < pushed.size(); ++i) {
        MBubble* b = pushed[i];
        const int index = MMap::grid2Index(cellAt(static_cast<int>(i) + 2));
        b->setIndex(index);
        board->getBubbleMap().insert(index, b);
    }
    _spitList = pushed;

    MBubLoader* loader = GameCenterController::getInstance()->getBubbleLoader();
    const int colour = ScreenRecordController::getInstance()->draw(
        RecordDraw_SpitBubble, [loader] { return loader ? loader->getRandomColorInScreen() : 0; });
    if (MBubble* fresh = MBubble::create(MMap::grid2Index(first), colour)) {
        board->putBubbleInGrid(fresh, first, false);
        // Being hidden is also what tells the new bubble from the pushed ones in afterDelay, so it
        // must stay hidden until then.
        fresh->setVisible(false);
        _spitList.pushBack(fresh);
    }
    // The step moves the bubbles of this spit, whatever later spits do to the list.
    engine::WeakRef<MSpitBubble> self(this);
    StepSchedule::after(getTimerNode(), start, [self, s, moving = _spitList]() {
        if (MSpitBubble* spit = self.get()) spit->afterDelay(s, moving);
    });
    // The end time comes from the spitting clip's length, not from the bubbles' movement.
    return getSpitTime(start);
}

void MSpitBubble::playBatAnim(float delay) {
    playAttachSpitAnim(delay, AttachTrait_CarriesOff);
}

void MSpitBubble::playSwitchAnim(float delay) {
    playAttachSpitAnim(delay, AttachTrait_Toggles);
}

void MSpitBubble::playAttachSpitAnim(float delay, unsigned traits) {
    // The trait is tested now, but the holder is looked up when the timer fires, as the attachment
    // may have gone in between.
    if (!hasAttachTrait(traits)) return;
    engine::WeakRef<MSpitBubble> self(this);
    StepSchedule::after(getTimerNode(), delay, [self, traits]() {
        MSpitBubble* spit = self.get();
        if (MBubbleAttach* holder = spit ? spit->getMBubbleAttach() : nullptr)
            holder->spit(spit->_direction == 1, traits);
    });
}

void MSpitBubble::playSpitAnim(float delay) {
    engine::WeakRef<MSpitBubble> self(this);
    StepSchedule::after(getTimerNode(), delay, [self]() {
        MSpitBubble* spit = self.get();
        QCoreSpine* spine = spit ? spit->getItemSpine() : nullptr;
        if (!spine) return;
        spine->play(spit->spitAnimName(), false, 0);
        const float length = spine->getAnimDuration(spit->spitAnimName());
        // Started inside the first timer, so the idle look returns at delay plus the clip's
        // length.
        StepSchedule::after(spit->getTimerNode(), length, [self]() {
            if (MSpitBubble* again = self.get()) again->playSpitNormalAnim();
        });
    });
}

void MSpitBubble::afterDelay(int step, const BubbleArray& moving) {
    engine::WeakRef<MSpitBubble> self(this);
    const auto arrived = [self]() {
        if (MSpitBubble* spit = self.get()) spit->callBack();
    };
    for (MBubble* b : moving) {
        // Visible bubbles are the pushed ones and slide one tile: step -1 with a tile 70 wide
        // moves x by -70. The hidden one already stands in its cell and only has to be shown.
        if (b->isVisible()) {
            b->runAction(engine::Sequence::create(
                {engine::DelayTime::create(kPushWait),
                 engine::MoveBy::create(kPushMove, engine::Vec2(MMap::TileSize.width * static_cast<float>(step), 0.f)),
                 engine::CallFunc::create(arrived)}));
        } else {
            b->runAction(engine::Sequence::create({engine::DelayTime::create(kNewShows), engine::Show::create(),
                                                   engine::CallFunc::create(arrived),
                                                   engine::CallFunc::create([self]() {
                                                       if (MSpitBubble* spit = self.get()) spit->postNotication();
                                                   })}));
        }
    }
    // Empties the member list only; moving is the timer's own copy.
    clearSpitList();
}

void MSpitBubble::callBack() {
    // The test keeps the count from going below zero.
    if (_pendingSpits > 0) --_pendingSpits;
}

// One sound for every spitter that spat.
namespace {
void playSpitSound(TurnEndPass& pass) {
    Sound::shared()->playSoundEffectForDelay(pass.start, "sg_1300.mp3", 0);
}
}  // namespace

void MSpitBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Spit) return;
    const float e = spitBubble(getBubType() == BubType_Spit ? 0 : 1, pass.start);
    // A refused spit leaves the pass untouched, with neither time taken nor sound asked for.
    if (e <= pass.start) return;
    pass.take(e);
    pass.finishWith(&playSpitSound);
}

// ---- registration ----------------------------------------------------------------------

namespace {
// Kind 125 faces right; a coloured 216 faces left; a colourless 216 draws the
// way it faces (it spits to the left all the same).
MBubble* createSpit(const BubbleLoadArgs& args) {
    const bool right = args.kind == BubType_SpitD1;
    int direction = right ? 1 : 0;
    int colour = 0;
    if (right || args.rowColour) {
        colour = args.colourOrPool();
    } else {
        colour = args.recorded(0);
        direction = args.drawDirection(2);
    }
    auto* spit = args.setUp(MSpitBubble::create(), BubbleMode_Spine, args.kind, colour);
    // The factory sets the direction last, and passes a null bubble on to the loader as it is.
    if (spit) spit->initWithDirection(direction);
    return spit;
}
}  // namespace

REGISTER_BUBBLE_KIND(Spit, {BubType_Spit, "Spit", BubbleKindTrait_None, &createSpit})
REGISTER_BUBBLE_KIND(SpitD1, {BubType_SpitD1, "SpitD1", BubbleKindTrait_None, &createSpit})
