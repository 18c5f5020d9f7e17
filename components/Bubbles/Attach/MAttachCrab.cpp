/*
 * Walks a crab from bubble to bubble at the end of a turn, icing the bubble it stands on before it
 * leaves. crapWalk checks the view, schedules the spit and hands the time on to rotateAnim, which
 * picks and reserves the next cell, then schedules the turn and the move; arrive finally hangs the
 * crab on the new bubble. The choice is made at once, while the animations run later as steps on
 * the node. All crabs share one list of reserved bubbles, so two of them do not head for the same
 * one. _walking blocks a second walk until the current one ends.
 */
#include "components/Bubbles/Attach/MAttachCrab.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/AttachSteps.h"
#include "components/Bubbles/Attach/CrabRotate.h"
#include "components/Bubbles/Attach/MAttachFrozen.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"
#include "extesions/GravityAction.h"

namespace {
// Stands for "no cell": neighbour, nextPos and findPos answer it, and bubbleAt turns it into null.
const engine::Vec2 kNoCell(-1.f, -1.f);
constexpr float kTurnSeconds = 0.3f;
constexpr float kMoveSeconds = 0.5f;
// Seconds from the start of "fashe" until the ice appears.
constexpr float kIceAfterFashe = 0.46666667f;

// The board's six directions in its order, as crab directions.
constexpr MAttachCrab::Direction kBoardOrder[6] = {MAttachCrab::TopLeft,    MAttachCrab::TopRight,
                                                   MAttachCrab::Left,       MAttachCrab::Right,
                                                   MAttachCrab::BottomLeft, MAttachCrab::BottomRight};

std::vector<engine::WeakRef<MBubble>>& crabTargets() {
    // Never destroyed: crabs may go after the program's statics.
    static auto* targets = new std::vector<engine::WeakRef<MBubble>>();
    return *targets;
}

// Drops expired entries along with b, so calling it with null still tidies the list.
void forgetTarget(const MBubble* b) {
    auto& targets = crabTargets();
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [b](const engine::WeakRef<MBubble>& t) { return !t.get() || t.get() == b; }),
                  targets.end());
}

// Count must be at least 1, since the draw divides by it. Whatever the recorder answers is clamped
// to a valid index: with 3 choices, 5 becomes 2.
int drawChoice(size_t count) {
    const int n = static_cast<int>(count);
    const int pick =
        ScreenRecordController::getInstance()->draw(RecordDraw_ArrowRandom, [n] { return rand() % n; });
    return std::clamp(pick, 0, n - 1);
}

MBubble* bubbleAt(const engine::Vec2& cell) {
    if (cell == kNoCell) return nullptr;
    return MBubbleMng::getInstance()->getBubbleWithGrid(cell, false);
}

// The crab sets off walking.
void startGo(QCoreSpine* spine) {
    if (!spine) return;
    spine->clearTracks();
    spine->play("go", true);
    Sound::shared()->playSoundEffect("sg_bubbleAttach9_zou.mp3", false, 10);
}
}  // namespace

MAttachCrab* MAttachCrab::create() {
    auto* attach = new (std::nothrow) MAttachCrab();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

MAttachCrab::~MAttachCrab() {
    // Frees the reservation, or the bubble would stay barred to the other crabs.
    setTarget(nullptr);
}

CrabDirection MAttachCrab::axisOfLoadCode(int code) {
    switch (code) {
        case LoadType_Crab2:
            return CrabDirection_TopRight;
        case LoadType_Crab3:
            return CrabDirection_TopLeft;
        default:
            return CrabDirection_Horizontal;
    }
}

// Can be called again: the skeleton is made only once, and a later call just changes the axis and
// the facing. The axis is used as an index, here and in handleDirection, so it must be 0, 1 or 2.
bool MAttachCrab::initCrab(CrabDirection axis) {
    _axis = axis;
    if (!_spine) {
        _spine = makeSpine("spine_attach_6", false);
        if (_spine) addChild(_spine);
    }
    if (_spine) _spine->playRandom("normal_");
    static constexpr Direction kFacing[3] = {Left, TopRight, TopLeft};
    _direction = kFacing[axis];
    setRotation(rotateCrab(_direction));
    return true;
}

bool MAttachCrab::init(int value) {
    // A crab already given its axis through initCrab keeps it; only one without a skeleton falls
    // back to horizontal.
    if (!_spine) initCrab(CrabDirection_Horizontal);
    // No skeleton is passed because initCrab has already added it as a child.
    addToLayer(nullptr, value, false);
    return true;
}

// ---- rules ---------------------------------------------------------------------------------------

engine::Vec2 MAttachCrab::neighbour(const engine::Vec2& cell, Direction d) {
    // Indexed by Direction, so the order here must match the enum's values, not the board's order
    // in kBoardOrder.
    static const engine::Vec2 kOffsets[6] = {MMapDirection::Left,     MMapDirection::Right,
                                             MMapDirection::TopRight, MMapDirection::BottomLeft,
                                             MMapDirection::TopLeft,  MMapDirection::BottomRight};
    const engine::Vec2 next = MMap::gridWithDirection(cell, kOffsets[d]);
    return MMap::isValidGrid(next) ? next : kNoCell;
}

bool MAttachCrab::isWalkable(MBubble* b) {
    if (!b || !b->isUsable() || b->isAttach(AttachType_Crab) || b->isAttach(AttachType_Hang)) return false;
    if (b->hasKindTrait(BubbleKindTrait_NoCrabWalk)) return false;
    // A bubble another crab is heading for counts as occupied already, before that crab gets
    // there.
    return !isCrabSelect(b);
}

bool MAttachCrab::isCanFrozen(MBubble* b) {
    return isWalkable(b) && !b->isAttach(AttachType_Frozen);
}

// From the horizontal axis a crab may go sideways or down, but not up. From a diagonal axis it may
// go either way along it or to one side, so it gets from one diagonal to the other only by way of
// a horizontal step.
bool MAttachCrab::isCanWalk(Direction now, Direction d) {
    switch (convert2Crab(now)) {
        case CrabDirection_Horizontal:
            return d == Left || d == Right || d == BottomLeft || d == BottomRight;
        case CrabDirection_TopRight:
            return d == Right || d == TopRight || d == BottomLeft;
        default:
            return d == Left || d == TopLeft || d == BottomRight;
    }
}

// Both directions of an axis share one angle, so reversing from TopRight to BottomLeft needs no
// turn.
float MAttachCrab::rotateCrab(Direction d) {
    switch (convert2Crab(d)) {
        case CrabDirection_Horizontal:
            return 0.f;
        case CrabDirection_TopRight:
            return -60.f;
        default:
            return 60.f;
    }
}

// Offset from the bubble's centre to the crab, at right angles to its axis and _radius long. With
// a radius of 40, the TopRight axis gives about (-34.6, 20), which is (0, 40) turned by the same
// 60 degrees as rotateCrab.
engine::Vec2 MAttachCrab::getPos(Direction d) const {
    switch (convert2Crab(d)) {
        case CrabDirection_Horizontal:
            return engine::Vec2(0.f, _radius);
        case CrabDirection_TopRight:
            return engine::Vec2(-0.8660254f * _radius, 0.5f * _radius);
        default:
            return engine::Vec2(0.8660254f * _radius, 0.5f * _radius);
    }
}

CrabDirection MAttachCrab::convert2Crab(Direction d) {
    // Relies on the enum listing opposite directions in pairs, in the order of the axes: values 2
    // and 3 both give axis 1.
    return static_cast<CrabDirection>(static_cast<int>(d) / 2);
}

size_t MAttachCrab::getSelectedCount() {
    return crabTargets().size();
}

bool MAttachCrab::isCrabSelect(const MBubble* b) {
    if (!b) return false;
    for (const auto& t : crabTargets())
        if (t.get() == b) return true;
    return false;
}

void MAttachCrab::setTarget(MBubble* b) {
    // Also drops the entries of targets gone since (a cleared board's), which
    // would otherwise pile up across levels and lengthen every isCrabSelect.
    forgetTarget(static_cast<MBubble*>(_target.get()));
    _target = b;
    if (b) crabTargets().emplace_back(b);
}

// ---- the turn ------------------------------------------------------------------------------------

void MAttachCrab::handleDirection() {
    MBubble* bubble = getMaster();
    if (!bubble) return;
    static constexpr Direction kPairs[3][2] = {{Left, Right}, {TopRight, BottomLeft}, {TopLeft, BottomRight}};
    int counts[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        engine::Vec2 cell = bubble->gridLocation();
        for (;;) {
            cell = neighbour(cell, kPairs[_axis][side]);
            MBubble* b = bubbleAt(cell);
            if (!b) break;
            if (isCanFrozen(b)) ++counts[side];
        }
    }
    _direction = kPairs[_axis][counts[1] >= counts[0] ? 1 : 0];
}

// Answers true when the crab must sit this turn out. That includes the turn in which it comes back
// into view: it only wakes then, and walks from the next check on.
bool MAttachCrab::checkSleep() {
    MBubble* bubble = getMaster();
    if (!bubble) return true;
    const bool inView = MBubble::isViewScreenInByGrid(bubble->gridLocation());
    if (inView) {
        if (!_asleep) return false;
        _asleep = false;
        if (_spine) {
            _spine->clearTracks();
            QCoreSpine* spine = _spine;
            _spine->playSpineAnim("sleepout", [spine] { spine->playRandom("normal_"); });
        }
        return true;
    }
    if (_asleep) return true;
    _asleep = true;
    if (_spine) {
        _spine->clearTracks();
        _spine->play("sleepin", false);
        _spine->playQueued("sleep", true);
    }
    return true;
}

// Takes the time at which the crab may begin and answers the time at which it is done. From 1.0,
// with a "fashe" of 0.8, a turn of 0.3 and a move of 0.5, the answer is 2.6. A bubble already iced
// skips the spit and its time.
float MAttachCrab::crapWalk(float start) {
    if (checkSleep() || _walking) return start;
    _walking = true;
    float t = start;
    MBubble* bubble = getMaster();
    if (bubble && bubble->isUsable() && !bubble->isAttach(AttachType_Frozen)) {
        QCoreSpine* spine = _spine;
        if (AttachSteps* steps = AttachSteps::create()) {
            steps->wait(t)
                ->call([spine] {
                    if (!spine) return;
                    spine->clearTracks();
                    spine->playSpineAnim("fashe", [spine] { spine->playRandom("normal_"); });
                })
                ->wait(kIceAfterFashe)
                ->call([this] {
                    Sound::shared()->playSoundEffect("sg_bubbleAttach9_cui.mp3", false, 10);
                    spitAnim();
                });
            runAction(steps);
        }
        // The crab's skeleton keeps its data: its length is read until it is known.
        if (spine && _fasheSeconds <= 0.f) _fasheSeconds = spine->getAnimDuration("fashe");
        t += spine ? _fasheSeconds : 0.f;
    }
    return rotateAnim(t);
}

void MAttachCrab::spitAnim() {
    MBubble* bubble = getMaster();
    if (bubble && bubble->isUsable()) {
        bubble->setAttach(AttachType_Frozen, bubble->getIndex());
        if (auto* ice = dynamic_cast<MAttachFrozen*>(bubble->getAttach(AttachType_Frozen))) ice->playIn();
    }
    engine::Node* parent = getParent();
    CreateBubbleItem* effect = parent ? CreateBubbleItem::loadFromCCBI("ef_bubbleAttach9_1") : nullptr;
    if (!effect) return;
    engine::Vec2 mouth = CoreFunc::getWorldPosition(this);
    if (_spine) {
        if (engine::spine::Bone* bone = _spine->findBone("zui"))
            mouth = _spine->convertToWorldSpace(bone->getWorldPosition());
    }
    effect->setPosition(parent->convertToNodeSpace(mouth));
    parent->addChild(effect);
    effect->playAnim("0", nullptr, true);
    static constexpr float kTurns[3] = {-180.f, 120.f, -120.f};
    // _direction still holds the old facing here, as the new one is set only when the move starts.
    effect->setRotation(kTurns[convert2Crab(_direction)]);
}

engine::Vec2 MAttachCrab::nextPos() const {
    MBubble* bubble = getMaster();
    if (!bubble) return kNoCell;
    const engine::Vec2 ahead = neighbour(bubble->gridLocation(), _direction);
    return isCanFrozen(bubbleAt(ahead)) ? ahead : kNoCell;
}

// Looks first for neighbours that can still be iced, then for those merely walkable, which may be
// iced already. In the second search going straight on wins outright; otherwise one is drawn.
// newDirection is written only when a cell is found.
engine::Vec2 MAttachCrab::findPos(Direction& newDirection) const {
    MBubble* bubble = getMaster();
    if (!bubble) return kNoCell;
    const engine::Vec2 cell = bubble->gridLocation();
    std::vector<std::pair<engine::Vec2, Direction>> found;
    // The fixed order decides which cell a drawn index means, so the same draw on the same board
    // gives the same cell.
    for (Direction d : kBoardOrder) {
        const engine::Vec2 next = neighbour(cell, d);
        if (isCanWalk(_direction, d) && isCanFrozen(bubbleAt(next))) found.emplace_back(next, d);
    }
    if (found.empty()) {
        for (Direction d : kBoardOrder) {
            const engine::Vec2 next = neighbour(cell, d);
            if (!isCanWalk(_direction, d) || !isWalkable(bubbleAt(next))) continue;
            if (d == _direction) {
                newDirection = d;
                return next;
            }
            found.emplace_back(next, d);
        }
    }
    if (found.empty()) return kNoCell;
    const auto& pick = found[static_cast<size_t>(drawChoice(found.size()))];
    newDirection = pick.second;
    return pick.first;
}

float MAttachCrab::rotateAnim(float t) {
    Direction next = _direction;
    engine::Vec2 target = nextPos();
    // Going straight on to a bubble that can be iced is preferred; only if that fails are other
    // directions tried.
    if (target == kNoCell) target = findPos(next);
    if (target == kNoCell) {
        // Each early exit clears the flag, otherwise the crab could not walk in a later turn.
        _walking = false;
        return t;
    }
    MBubble* bubble = getMaster();
    if (!TQSceneMng::getInstance()->getGameScene() || !bubble || !bubble->isUsable()) {
        _walking = false;
        return t;
    }
    AttachSteps* steps = AttachSteps::create();
    if (!steps) {
        _walking = false;
        return t;
    }
    steps->wait(t);
    // The skeleton is made once, with the crab: the steps read it from the crab,
    // which keeps the call-backs small enough to be stored without the heap.
    if (getRotation() != rotateCrab(next)) {
        steps->run(CrabRotate::create(kTurnSeconds, rotateCrab(next), _radius))->call([this] {
            startGo(_spine);
        });
        t += kTurnSeconds;
    }
    // Reserved now, not when the move starts, so crabs choosing after this one see the bubble as
    // taken.
    setTarget(bubbleAt(target));
    steps
        ->call([this, next] {
            // Set together as the move begins: until then followBubble must keep the crab at its
            // old side of the old bubble, and from then on it must leave the position to the move.
            _direction = next;
            _moving = true;
            const char* running = _spine ? _spine->getRunningAnimName(0) : nullptr;
            // After a turn "go" is running already and is not restarted.
            if (!running || std::strcmp(running, "go") != 0) startGo(_spine);
        })
        ->run(engine::MoveTo::create(kMoveSeconds, MMap::grid2Location(target) + getPos(next)))
        ->call([this, target] { arrive(target); });
    runAction(steps);
    return t + kMoveSeconds;
}

void MAttachCrab::arrive(const engine::Vec2& cell) {
    // Detaching from the old bubble may drop the last reference, so the crab holds itself until
    // the end of this method.
    retain();
    if (MBubble* from = getMaster()) from->setAttach(AttachType_Crab, static_cast<MAttach*>(nullptr));
    setTarget(nullptr);
    // Looked up again, since the bubble may have gone during the walk; the crab then falls.
    MBubble* to = bubbleAt(cell);
    _walking = false;
    _moving = false;
    if (!to) {
        dead(0.f);
    } else {
        to->setAttach(AttachType_Crab, this);
        if (_spine) _spine->playRandom("normal_");
        // _moving is already false here, so followBubble can place the crab again.
        to->setPosition(to->getPosition());
    }
    release();
}

void MAttachCrab::followBubble(const engine::Vec2& position) {
    if (!_moving) setPosition(position + getPos(_direction));
}

float MAttachCrab::explode(float delay) {
    dead(delay);
    return delay;
}

void MAttachCrab::dead(float delay) {
    setTarget(nullptr);
    // Cuts off a walk under way, so that its last step can't hang a dying crab on another bubble.
    stopAllActions();
    _moving = true;  // no longer follows a bubble
    QCoreSpine* spine = _spine;
    CoreFunc::delayNodeFunction(
        [this, spine] {
            engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
            if (!holder) {
                removeFromParent();
                return;
            }
            // Moved out of its old parent first, so the fall runs in the animation layer, and
            // getPosition below is read after the move.
            CoreFunc::toOtherLayer(this, holder, 0);
            if (spine) {
                spine->play("dead", false);
                Sound::shared()->playSoundEffect("sg_bubbleAttach9_dead.mp3", false, 10);
            }
            runAction(engine::Sequence::create(
                GravityAction::create(getPosition(), 0.f, -100.f, 500.f, 1200.f, 1.f, nullptr),
                engine::RemoveSelf::create()));
        },
        this, delay);
}

void MAttachCrab::onTurnEnd(MBubble& bubble, TurnEndPass& pass) {
    // Acts in the crab phase alone, and hands the end of the walk to the pass.
    if (pass.phase == TurnEndPhase::Crab) pass.take(crapWalk(pass.start));
}

SleepCheck MAttachCrab::checkSleep(MBubble& bubble, float time, SleepCheck kindAnswer) {
    return SleepCheck::Checked;
}

bool MAttachCrab::onBoardReady(MBubble& bubble) {
    // The count looks at neighbouring cells, so it needs the bubbles in place.
    handleDirection();
    return true;
}

namespace {
// Each crab code gives its axis.
void prepareCrab(MAttach& attach, LoadType code) {
    // The cast holds because this is registered only for codes that make a crab.
    static_cast<MAttachCrab&>(attach).initCrab(MAttachCrab::axisOfLoadCode(code));
}
}  // namespace

// The three load codes make the same class and differ only in the axis that prepareCrab sets.
REGISTER_ATTACH(Crab, {AttachType_Crab, "Crab", &createAttachOf<MAttachCrab>})
REGISTER_ATTACH_LOAD_CODE(Crab, {LoadType_Crab, AttachType_Crab, &prepareCrab})
REGISTER_ATTACH_LOAD_CODE(Crab2, {LoadType_Crab2, AttachType_Crab, &prepareCrab})
REGISTER_ATTACH_LOAD_CODE(Crab3, {LoadType_Crab3, AttachType_Crab, &prepareCrab})
