// MBubbleMng: shot resolution, the drop of unanchored bubbles, the turn-end
// pass of the special kinds, board movement and the level-wide refreshes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <type_traits>

#include "CoreFunc.h"
#include "RandUnit.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/Bubbles/MBuddyBubble.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Statistics/ElementStatistics.h"
#include "components/Statistics/InvalidStepStatistics.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {
constexpr int kScrollActionTag = 0x5c011;
// A timed drop's random part: up to 0.1 s, recorded in 62 steps (one digit).
constexpr float kDropSpread = 0.1f;
// A step is int(spread * 62), and the delay is rebuilt from the step and not from the raw number,
// so the recorded digit is enough to repeat it: a spread of 0.5 gives step 31 and 0.05 s.
constexpr float kDropSpreadSteps = 62.f;

// May be null; the callers here test it before use.
MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

// The end of a drop pass: the bats fly off at their delays, and the pass
// counts as a drop when any bubble fell. Answers the latest end.
float finishDrop(const BubbleArray& bats, int fell, float latest) {
    // The callers have already taken these bubbles off the board and stored each one's delay in
    // its next-id delay time, which is read back here.
    for (MBubble* b : bats) {
        b->drop_attachBat(b->getNextIdDelayTime());
        latest = std::max(latest, b->getNextIdDelayTime());
    }
    if (fell > 0)
        GameModelController::getInstance()->gainDrop();
    else
        GameModelController::getInstance()->missDrop();
    return latest;
}
}  // namespace

// Rebuilds the text on each call into one member vector, so a returned reference shows new content
// after the next call. A timed step with start 1.23456 reads name(1.235); an untimed one is just
// its name.
const std::vector<std::string>& MBubbleMng::getPassLog() const {
    _passLogText.clear();
    for (const PassStep& step : _passLog) {
        if (!step.timed) {
            _passLogText.emplace_back(step.name);
            continue;
        }
        char text[96];
        std::snprintf(text, sizeof text, "%s(%.4g)", step.name, step.start);
        _passLogText.emplace_back(text);
    }
    return _passLogText;
}

// A snapshot of the board in grid order or its reverse. Callers loop over it because dropping or
// deleting a bubble changes the map they would otherwise be iterating.
BubbleArray MBubbleMng::walk(bool bottomUp) const {
    BubbleArray out(_bubbleMap.size());
    const auto add = [&out](MBubble* b) { out.pushBack(b); };
    if (bottomUp)
        _bubbleMap.forEachObjectBackward(add);
    else
        _bubbleMap.forEachObject(add);
    return out;
}

// ---- reservation and resolution -----------------------------------------------------------------

MBubble* MBubbleMng::preAddBubbleWithGrid(MBubble* shot, const engine::Vec2& grid) {
    // Reserves the landing cell: the shot enters the map at once but stays hidden and invalid
    // until bubbleCollisionAction turns both flags back on. It is also kept in _preBubble, where
    // the validate methods pick it up.
    if (!shot) return nullptr;
    const int index = MMap::grid2Index(grid);
    // Only the branch that removes a bat-carried bubble loops again, to look at what the cell
    // holds afterwards. The bound of 8 ends the loop even if the cell never becomes free.
    for (int guard = 0; guard < 8; ++guard) {
        MBubble* held = getBubbleWithGrid(grid, true);
        if (held && held->isMonitor()) {
            // Held across the event and the removal, either of which could drop the last
            // reference.
            held->retain();
            held->getEventDispatcher()->dispatchCustomEvent(std::to_string(index));
            held->removeFromParent();
            held->release();
            break;
        }
        if (held && held->hasAttachTrait(AttachTrait_CarriesOff)) {
            held->retain();
            deleteBubbleWithGrid(grid);
            held->drop_attachBat(0.f);
            addBubbleNum(held);
            held->release();
            continue;
        }
        break;
    }
    // Taking the shot off its old parent may release its last reference, so it is held until the
    // layer and the map have it.
    shot->retain();
    shot->setPosition(MMap::grid2Location(grid));
    shot->setIsValid(false);
    shot->setVisible(false);
    engine::Node* layer = _bubbleLayer.get();
    if (layer && shot->getParent() != layer) {
        if (shot->getParent()) shot->removeFromParent();
        layer->addChild(shot);
    }
    shot->setIndex(index);
    addBubbleNum(shot);
    // Off the board the index is negative: the shot is then still placed and remembered but not
    // stored in the map.
    if (index >= 0) _bubbleMap.insert(index, shot);
    _preBubble = shot;
    shot->release();
    return shot;
}

// Resolves a shot in a normal turn: strike and match, drops, the turn-end pass, then the ghost's
// walk or the game-over check, each starting at the time the one before answered. The shooter's
// colours are renewed last, when the board has settled. Without a reserved shot the later steps
// still run, from time 0.
float MBubbleMng::validateBubble() {
    // Every delayed step of the shot shares one action.
    StepBatch batch;
    float t = 0.f;
    MBubble* shot = _preBubble.get();
    if (shot) {
        // The shot can pop and leave the board while it resolves, yet it is still used below; the
        // matching release is at the end.
        shot->retain();
        t = resolveShot(shot, 1.f / 30.f, true);
    }
    const float e = dropThenTurnEnd(t);
    float r = e;
    if (MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost) {
        MNorGameScene* scene = gameScene();
        GhostNode* ghost = scene && scene->getMGameLayer() ? scene->getMGameLayer()->getGhostNode() : nullptr;
        if (ghost) r = ghost->ghostWalk(e);
    } else {
        r = GameCenterController::getInstance()->checkGameOver(e);
    }
    renewShootBubbles();
    if (shot) {
        // Cleared only now, because the combo step of the turn-end pass still reads _preBubble.
        _preBubble = nullptr;
        shot->release();
    }
    return r;
}

// Shared by both validate methods. It strikes the neighbours, matches the shot unless a neighbour
// already exploded it, runs the after-strike step and answers the time all that ends, including
// any wait the shot asks for.
float MBubbleMng::resolveShot(MBubble* shot, float validateDelay, bool keepsWaitAfterMatch) {
    // Fetched before the strikes, so the landing bounce at the end uses the array as it was when
    // the shot arrived.
    BubbleArray bounce = shot->getShootAnimArray();
    GameModelController* model = GameModelController::getInstance();
    // Both counts start at zero for each shot; updateShootBubbleCombeLogic later reads them to
    // tell whether this shot achieved anything.
    model->setEliminateNumStatistics(0.f);
    model->setDropNumStatistics(0.f);
    float t = bubbleCollisionAction(shot);
    if (!shot->isExplode()) {
        const float v = shot->validate(validateDelay, false);
        if (keepsWaitAfterMatch) shot->setWaitExplodeSec(validateDelay);
        t = std::max(t, v);
    }
    // The after-strike step is the shot's when it did not pop in its own match.
    if (shot->isExplode() || shot->isPoppedInMatch()) {
        // Bubbles that were struck are told their after-strike step will not come, so each strike
        // noted in _struckByShot is answered one way or the other.
        for (MBubble* n : _struckByShot) n->onStrikeSkipped();
    } else {
        t = std::max(t, shot->afterExplodeStrike());
    }
    // Emptied here so that the next shot does not notify bubbles struck by this one.
    _struckByShot.clear();
    if (shot->playsLandingBounce()) shot->shootAnim(bounce);
    return t + shot->checkWaitState(t);
}

// The ghost-mode counterpart of validateBubble. The shot matches without delay, one drop pass runs
// before the bottom-line check, and the turn-end pass then starts with a drop pass of its own,
// which also catches what the check left hanging.
float MBubbleMng::validateBubbleGhost() {
    StepBatch batch;
    MBubble* shot = _preBubble.get();
    // Held while it resolves, as the shot of validateBubble is.
    if (shot) shot->retain();
    const float t = shot ? resolveShot(shot, 0.f, false) : 0.f;
    const float d = dropBubbles_step(t);
    if (shot && !shot->isExplode()) {
        // Turns the bottom line into a grid row. Rows grow downwards, so a shot with a larger row
        // lies below the line: it falls at once and the ghost-line event is sent.
        const engine::Vec2 line =
            MMap::screenLocation2Grid(engine::Vec2(50.f, getBottomLine() - CoreFunc::getLayout()));
        if (shot->gridLocation().y > line.y) {
            shot->drop(0.f);
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kGhostLine);
        }
    }
    const float e = shootEndBubblesLogic(d);
    MPlayerData* player = MPlayerData::getInstance();
    // Once five lost shots have been counted, the count starts again from zero.
    if (player->getLostShootTime() >= 5) player->setLostShootTime(0);
    _preBubble = nullptr;
    if (shot) shot->release();
    MNorGameScene* scene = gameScene();
    GhostNode* ghost = scene && scene->getMGameLayer() ? scene->getMGameLayer()->getGhostNode() : nullptr;
    return ghost ? ghost->ghostWalk(e) : e;
}

// Goes over the neighbours twice. The first pass hits attachments and lets certain kinds explode
// the shot or make it wait; the second gives each awake neighbour its strike. The answer is the
// time the strikes take together.
float MBubbleMng::bubbleCollisionAction(MBubble* shot) {
    engine::Node* parent = shot->getParent();
    GameCenterController::getInstance()->setStrikedPos(parent ? parent->convertToWorldSpace(shot->getPosition())
                                                               : shot->getPosition());
    // Undoes the hiding done by preAddBubbleWithGrid.
    shot->setIsValid(true);
    shot->setVisible(true);
    clearSelected();
    const BubbleArray neighbours = shot->getRelatedMBubbles(true, true);
    for (MBubble* n : neighbours) {
        // A hit attachment resets the shot's combo state.
        if (n->strikeAttachments(0.f)) shot->setShootComboState(0);
        if (n->isSleep()) continue;
        if (MBubble::isToShooterWaitExplodeBubble(n->getBubType())) {
            if (n->isAttachValid()) shot->setIsWaitExplode(1);
        } else if (MBubble::isToShooterExplodeBubble(n->getBubType())) {
            shot->explode(0.1f);
        }
    }
    float s = 0.f, result = 0.f;
    for (MBubble* n : neighbours) {
        // Checked again and not carried over, since the first pass may have changed a neighbour's
        // sleep or attachments.
        if (n->isSleep() || !n->isAttachValid()) continue;
        // Strikes play one after another: answers of 0.2 and 0.3 s give 0.5 s, not 0.3.
        s += n->onStriked(shot);
        result = std::max(result, s);
        _struckByShot.pushBack(n);
    }
    shot->setSelected(true);
    return result;
}

// ---- anchors and drops -------------------------------------------------------------------------------

float MBubbleMng::dropBubbles_step(float start) {
    // Marks first, then drops whatever stayed unmarked. The selected flag carries the result from
    // one call to the other, so nothing may change it in between.
    markAnchored(true, nullptr, nullptr);
    return dropUnmarked(start, nullptr);
}

// Needs fresh marks from markAnchored, because an old mark would keep a loose bubble hanging. The
// answer is never earlier than start, and fell, if given, reports whether the pass took any
// bubble.
float MBubbleMng::dropUnmarked(float start, bool* fell) {
    GameModelController::getInstance()->resetCurDropNum();
    _dropCount = 0;
    const float end = std::max(dropFuncAcceRandom(start), start);
    if (fell) *fell = _dropCount != 0;
    return end;
}

namespace {
// Whether the drop pass takes b as it stands (unanchored, not waiting, live).
bool fallsUnanchored(const MBubble* b) {
    // Selected means the anchor walk reached the bubble. Cover cells and bubbles waiting to
    // explode stay as well.
    if (b->isSelected() || b->hasKindTrait(BubbleKindTrait_CoverCell) || b->isWaitExplode() != 0) return false;
    // A monitored bubble may fall without being valid, as long as it is not exploding.
    return (b->isMonitor() && !b->isExplode()) || b->isValid();
}
}  // namespace

// Works from the bottom up with two clocks. Bats, buddies and monitored bubbles are timed by row
// (c plus a random part); the others fall one after another, 0.015 s apart (k). Answers the latest
// end, or 0 when nothing falls, which dropUnmarked raises to start.
float MBubbleMng::dropFuncAcceRandom(float start) {
    float row = -1.f, d = 0.f, c = 0.01f, k = 0.f, result = 0.f;
    int count = 0;
    BubbleArray batList, monitored;
    // Mostly nothing falls: then the pass would take no bubble, and no copy of the board is needed.
    const bool any = _bubbleMap.anyObject([](const MBubble* b) { return fallsUnanchored(b); });
    for (MBubble* b : any ? walk(true) : BubbleArray()) {
        if (!b || !fallsUnanchored(b)) continue;
        const float r = b->gridLocation().y;
        if (r != row) {
            row = r;
            d += 0.005f;
            // Each new row adds a shrinking gap: c is 0.105 for the first row, then 0.195, then
            // 0.28. Once d reaches 0.1 the gap stays at 0.03.
            c += d < 0.1f ? 0.1f - d : 0.03f;
        }
        // Drawn for every candidate; only the timed ones use it, through the record.
        const float spread = randUnit();
        const bool bat = b->hasAttachTrait(AttachTrait_CarriesOff) || b->hasKindTrait(BubbleKindTrait_CountsAsBuddy);
        const bool timed = bat || b->isMonitor();
        // Only timed bubbles draw from the record, so its entries match them one to one in walking
        // order. Changing that order or the timed test would pair recorded digits with other
        // bubbles.
        const int step = timed ? ScreenRecordController::getInstance()->draw(
                                     RecordDraw_DropSpread, [spread] { return int(spread * kDropSpreadSteps); })
                               : 0;
        const float delay = start + c + kDropSpread * float(step) / kDropSpreadSteps;
        if (bat) {
            // The delay is parked on the bubble because the bubble leaves the map now but flies or
            // falls only after the walk.
            b->setNextIdDelayTime(delay);
            deleteBubbleOf(b);
            addSumOfBubbles(b);
            batList.pushBack(b);
        } else if (b->isMonitor()) {
            b->setNextIdDelayTime(delay);
            deleteBubbleOf(b);
            monitored.pushBack(b);
            addSumOfBubbles(b);
        } else {
            k += 0.015f;
            result = std::max(result, b->drop(start + k));
        }
        ++count;
    }
    // Monitored bubbles fall only after the walk is over, each at the delay stored above.
    for (MBubble* b : monitored) result = std::max(result, b->drop(b->getNextIdDelayTime()));
    // Handed to dropUnmarked through the member, since the return value is already the end time.
    _dropCount = count;
    return finishDrop(batList, count, result);
}

// A top-down drop that honours pop times set beforehand, such as those from
// updateAroundBubbleTime. The start time is only the lower bound of the answer and is not added to
// the delays.
float MBubbleMng::dropBubbles(float start) {
    markAnchored(false, nullptr, nullptr);
    GameModelController::getInstance()->resetCurDropNum();
    float d = 0.005f;
    int count = 0;
    BubbleArray batList;
    for (MBubble* b : walk(false)) {
        if (!b || !b->isValid() || b->isSelected() || b->hasKindTrait(BubbleKindTrait_CoverCell)) continue;
        float delay = b->getExplodeDelayTime();
        if (delay == 0.f) {
            // Bubbles without a pop time get short, shrinking delays: 0.045 s, then 0.043, then
            // 0.041.
            delay = 0.05f - d;
            d = d <= 0.048f ? d + 0.002f : 0.048f;
        }
        if (b->hasAttachTrait(AttachTrait_CarriesOff)) {
            b->setNextIdDelayTime(delay);
            deleteBubbleOf(b);
            addSumOfBubbles(b);
            batList.pushBack(b);
        } else {
            start = std::max(start, b->drop(delay));
        }
        ++count;
    }
    return finishDrop(batList, count, start);
}

// Drops the whole board without an anchor check. The answer is start itself and not the end of the
// falls.
float MBubbleMng::dropAllBubbles(float start, bool) {
    clearSelected();
    GameModelController::getInstance()->resetCurDropNum();
    // Gathered first, so that the drops below do not disturb the loop over the map.
    BubbleArray usable;
    for (const auto& entry : _bubbleMap)
        if (entry.second && entry.second->isUsable()) usable.pushBack(entry.second);
    bool any = false;
    for (MBubble* b : usable) {
        // Tested at the bubble's own turn, because an earlier drop may have changed it since it
        // was gathered.
        if (!b->isValid() || b->isExplode()) continue;
        b->drop(start);
        any = true;
    }
    if (any) Sound::shared()->playSoundEffect("sg_bubbledropall.mp3");
    return start;
}

// True when no anchor reaches b, and false for null. Not a pure question: it rewrites the selected
// marks, and a true answer also resets the current drop count.
bool MBubbleMng::checkIsDrop(MBubble* b) {
    if (!b) return false;
    bool reached = false;
    markAnchored(true, b, &reached);
    if (reached) return false;
    GameModelController::getInstance()->resetCurDropNum();
    return true;
}

// Only marks. Afterwards the unselected bubbles are the ones without an anchor, for the caller to
// read.
void MBubbleMng::getdropBubbles() {
    markAnchored(true, nullptr, nullptr);
}

// Gives staggered pop times to the bubbles that would lose their anchor once those with a pop time
// are gone. Two flood fills mark what stays, first from the top row and then from the sky bubbles;
// what remains unmarked gets the times.
void MBubbleMng::updateAroundBubbleTime(float t) {
    clearSelected();
    std::vector<MBubble*> work;
    const auto mark = [&work](MBubble* b) {
        b->setSelected(true);
        work.push_back(b);
    };
    // Anchoring passes only through bubbles that have no pop time yet.
    const auto spreadFrom = [&](size_t from) {
        // The vector is both queue and result and grows during the loop, so it is read by index;
        // iterators would break when it reallocates.
        for (size_t i = from; i < work.size(); ++i)
            for (MBubble* n : work[i]->getRelatedMBubbles(true, true))
                if (!n->isSelected() && !n->isExplode() && n->isWaitExplode() == 0 && n->getExplodeDelayTime() == 0.f)
                    mark(n);
    };
    for (int c = 0; c < static_cast<int>(MMap::MapSize.x); ++c)
        if (MBubble* b = getBubbleWithGrid(engine::Vec2(static_cast<float>(c), 0.f), true)) mark(b);
    spreadFrom(0);
    // The second fill starts at the sky bubbles added after this point, as the earlier entries
    // have already been spread.
    const size_t skyStart = work.size();
    for (MBubble* b : walk(false))
        if (b && !b->isSelected() && b->isSkyBubble()) mark(b);
    spreadFrom(skyStart);
    float a = 0.005f;
    for (MBubble* b : walk(false)) {
        if (!b || b->isSelected() || !b->isValid() || b->hasKindTrait(BubbleKindTrait_CoverCell)) continue;
        // A pop time set earlier is kept and does not advance the clock.
        if (b->getExplodeDelayTime() != 0.f) continue;
        // Times add up with shrinking gaps: from t = 1 the first three bubbles get 1.045, 1.088
        // and 1.129.
        t += 0.05f - a;
        b->setExplodeDelayTime(t);
        a = a > 0.048f ? 0.048f : a + 0.002f;
    }
}

// ---- the turn-end pass ---------------------------------------------------------------------------------

namespace {
constexpr TurnEndWalkRule kTopDown{TurnEndWalk::TopDown, false, TurnEndStop::None};
constexpr TurnEndWalkRule kTopDownUsable{TurnEndWalk::TopDown, true, TurnEndStop::None};
constexpr TurnEndWalkRule kBottomUp{TurnEndWalk::BottomUp, false, TurnEndStop::None};
constexpr TurnEndWalkRule kBottomUpUsable{TurnEndWalk::BottomUp, true, TurnEndStop::None};
// The default rule stands for no walk and ends a row's list of walks in runTurnEndRow.
constexpr TurnEndWalkRule kNoWalk{};

// A row that calls one board method. Its walks stay empty, because runTurnEndRow returns straight
// after the step.
TurnEndRow boardStep(TurnEndPhase phase, const char* name, TurnEndFrom from, bool timed,
                     float (*step)(MBubbleMng&, float)) {
    TurnEndRow row{phase, name, from, timed, {kNoWalk, kNoWalk}};
    row.step = step;
    return row;
}

// A row that calls turnEnd on the bubbles taking part in the phase, in one walk or two. Both walks
// share a single pass and so one result.
TurnEndRow hookWalk(TurnEndPhase phase, const char* name, TurnEndFrom from, TurnEndWalkRule first,
                    TurnEndWalkRule second = kNoWalk) {
    return TurnEndRow{phase, name, from, true, {first, second}};
}

// Row order is running order. Each row starts at one of three times: Shot (after the drop pass),
// Mouse or Spit. The latter two stay 0 until the row that sets them has run, so a row that starts
// from Mouse or Spit must come after that row.
std::vector<TurnEndRow> makeTurnEndTable() {
    using P = TurnEndPhase;
    using F = TurnEndFrom;
    std::vector<TurnEndRow> rows;
    // Grid order; the plasters count down and note where they spread.
    TurnEndRow plaster = hookWalk(P::PlasterNum, "updatePlasterBubbleNum", F::Shot, kTopDown);
    plaster.timed = false;
    // Its answer does not lengthen the turn.
    plaster.counts = false;
    rows.push_back(plaster);
    TurnEndRow buddies =
        boardStep(P::BuddyState, "updateBuddyBubbleState", F::Shot, false, [](MBubbleMng& b, float t) {
            b.updateBuddyBubbleState();
            return t;
        });
    buddies.counts = false;
    rows.push_back(buddies);
    TurnEndRow mouse = boardStep(P::RotMouse, "updateRotMouseBubbleLogic", F::Shot, true,
                                 [](MBubbleMng& b, float t) { return b.updateRotMouseBubbleLogic(t); });
    // Most later rows start from this row's answer, so they wait until the turned rings have
    // settled.
    mouse.sets = F::Mouse;
    rows.push_back(mouse);
    rows.push_back(boardStep(P::ShootCombo, "updateShootBubbleCombeLogic", F::Shot, true,
                             [](MBubbleMng& b, float t) { return b.updateShootBubbleCombeLogic(t); }));
    // The poisons and crosses bottom-up, then the second poisons top-down.
    rows.push_back(
        hookWalk(P::TimePoison, "updateTimePoisonBubbleLogic", F::Mouse, kBottomUpUsable, kTopDown));
    rows.push_back(hookWalk(P::Taichi, "updateTaichiBubbleLogic", F::Mouse, kBottomUpUsable));
    // Walking up from the bottom, the first usable bubble off screen ends the walk, whether or not
    // it takes part in the phase.
    rows.push_back(hookWalk(P::Hang7, "updateHang7BubbleLogic", F::Mouse,
                            {TurnEndWalk::BottomUp, true, TurnEndStop::OffScreen}));
    rows.push_back(hookWalk(P::Bog, "updateBogBubbleLogic", F::Mouse,
                            {TurnEndWalk::BottomUp, true, TurnEndStop::OffView}));
    TurnEndRow bog2 = hookWalk(P::Bog2, "updateBogBubble2Logic", F::Mouse, kBottomUp);
    // The result starts at 0 and not at the row's start time. If no bubble answers, the row gives
    // 0 and leaves the end of the turn as it was.
    bog2.fromZero = true;
    rows.push_back(bog2);
    TurnEndRow spit = hookWalk(P::Spit, "updateSpitBubbleLogic", F::Mouse, kTopDownUsable);
    spit.sets = F::Spit;
    rows.push_back(spit);
    // Starts from the spit row's answer, so switches follow after the spitting is done.
    rows.push_back(hookWalk(P::Switch, "updateSwitchLogic", F::Spit, kTopDownUsable));
    TurnEndRow frogs = hookWalk(P::CreateBubble, "updateCreateBubbleLogic", F::Mouse, kTopDown);
    frogs.fromZero = true;
    rows.push_back(frogs);
    rows.push_back(hookWalk(P::BubbleCreator, "updateBubbleCreatorLogic", F::Mouse, kTopDown));
    TurnEndRow crabs = hookWalk(P::Crab, "updateCrabLogic", F::Mouse, kBottomUpUsable);
    crabs.fromZero = true;
    // Lifts the 0 of an idle walk back to the row's start time.
    crabs.atLeastStart = true;
    rows.push_back(crabs);
    TurnEndRow steps = hookWalk(P::OneStepSwitch, "updateOneStepSwitchLogic", F::Mouse, kBottomUp);
    steps.fromZero = true;
    rows.push_back(steps);
    TurnEndRow colours = hookWalk(P::RandColor, "updateRandColorLogic", F::Mouse, kBottomUp);
    colours.fromZero = true;
    rows.push_back(colours);
    TurnEndRow warning = boardStep(P::NoBuddyWarning, "updateNoBodyWarningBubbles", F::Mouse, false,
                                   [](MBubbleMng& b, float t) {
                                       b.updateNoBodyWarningBubbles();
                                       return t;
                                   });
    // Asked anew on each pass, since the table is built once and outlives a level.
    warning.when = [] { return MMapData::getInstance()->getLevelMode() == LevelGameMode_NoBuddy; };
    warning.counts = false;
    warning.logged = false;
    rows.push_back(warning);
    TurnEndRow cirrus = boardStep(P::Cirrus, "updateCirrusLogic", F::Mouse, true, [](MBubbleMng& b, float t) {
        b.updateCirrusLogic(t);
        return t;
    });
    cirrus.counts = false;
    rows.push_back(cirrus);
    return rows;
}
}  // namespace

const std::vector<TurnEndRow>& MBubbleMng::turnEndTable() {
    // Built on first use and shared by all later passes; the rows must therefore hold no state of
    // a single turn.
    static const std::vector<TurnEndRow> table = makeTurnEndTable();
    return table;
}

float MBubbleMng::shootEndBubblesLogic(float start) {
    return turnEndPass(start, false);
}

// Drops, then runs the turn-end pass, which begins with another drop pass. After a fall the
// anchors are walked again for that second pass; otherwise the marks are reused.
float MBubbleMng::dropThenTurnEnd(float start) {
    markAnchored(true, nullptr, nullptr);
    bool fell = false;
    const float d = dropUnmarked(start, &fell);
    // When nothing fell, nothing changed since the walk, which would mark the same bubbles again.
    return turnEndPass(d, !fell);
}

// Runs the table from top to bottom. The from array keeps the start times the rows share: the drop
// pass fills Shot, and a row with a sets value overwrites its own slot. The answer is the latest
// end among the rows that count.
float MBubbleMng::turnEndPass(float start, bool anchorsMarked) {
    _passLog.clear();
    float from[3] = {};
    from[static_cast<int>(TurnEndFrom::Shot)] =
        anchorsMarked ? dropUnmarked(start, nullptr) : dropBubbles_step(start);
    float end = from[static_cast<int>(TurnEndFrom::Shot)];
    // Shared by all rows, so that the list of held bubbles and their phase masks is rebuilt only
    // after a change.
    TurnEndWalks walks;
    for (const TurnEndRow& row : turnEndTable()) {
        if (row.when && !row.when()) continue;
        const float answer = runTurnEndRow(row, from[static_cast<int>(row.from)], &walks);
        if (row.sets != TurnEndFrom::None) from[static_cast<int>(row.sets)] = answer;
        if (row.counts) end = std::max(end, answer);
    }
    return end;
}

// Runs one phase alone, outside a full pass: the given start replaces the row's usual start time,
// the row's when condition is not asked, and no held list is shared. A phase without a row answers
// start.
float MBubbleMng::runTurnEndPhase(TurnEndPhase phase, float start) {
    for (const TurnEndRow& row : turnEndTable())
        if (row.phase == phase) return runTurnEndRow(row, start);
    return start;
}

bool MBubbleMng::someoneTakesPart(TurnEndPhase phase, TurnEndWalks* walks) const {
    // Without a shared record each bubble is asked directly, until one says yes.
    if (!walks) return _bubbleMap.anyObject([phase](MBubble* b) { return b->takesPartIn(phase); });
    // What was worked out still covers every bubble that takes part while no
    // bubble joined and no attachments changed.
    const TurnEndWalks::Writes now = TurnEndWalks::Writes::now();
    if (!walks->known || !walks->takersSeen.sameTakers(now)) {
        unsigned phases = 0;
        _bubbleMap.forEachObject([&phases](MBubble* b) { phases |= b->turnEndPhases(); });
        walks->phases = phases;
        walks->takersSeen = now;
        walks->known = true;
    }
    // The phase number is used as a bit position: with phases 0b0110, phase 1 takes part and phase
    // 0 does not. Phase numbers must stay below the bit width of unsigned.
    return (walks->phases >> static_cast<unsigned>(phase)) & 1u;
}

// Brings the held list up to date with the least work: nothing if neither map nor masks changed,
// new masks only if the map is unchanged, and a full rebuild otherwise.
void MBubbleMng::holdForWalk(TurnEndWalks& walks) const {
    const TurnEndWalks::Writes now = TurnEndWalks::Writes::now();
    const bool rebuild = !walks.holding || walks.heldWrites != now.bubbleMaps;
    if (!rebuild && walks.masksSeen.samePhases(now)) return;
    if (rebuild) walks.letGo();
    // Written in place into room for every key, taken once.
    const size_t room = rebuild ? _bubbleMap.size() : walks.held.size();
    if (walks.masks.size() < room) walks.masks.resize(room);
    if (walks.candidates.size() < room) walks.candidates.resize(room);
    std::vector<MBubble*>& held = walks.held;
    unsigned* masks = walks.masks.data();
    unsigned* candidates = walks.candidates.data();
    unsigned phases = 0;
    size_t count = 0, candidateCount = 0;
    const auto note = [&](MBubble* b) {
        const unsigned mask = b->turnEndPhases();
        masks[count] = mask;
        // Written each time but kept only when the count moves on, which avoids a branch. Masks 0,
        // 4, 0, 1 leave candidates 1 and 3. The count never passes the number of bubbles, so the
        // write stays within the room reserved.
        candidates[candidateCount] = static_cast<unsigned>(count);
        candidateCount += mask != 0;
        ++count;
        phases |= mask;
    };
    if (rebuild) {
        held.reserve(room);
        _bubbleMap.forEachObject([&](MBubble* b) {
            // Retained so that a hook which takes a bubble off the board cannot free it while the
            // walk still points at it.
            b->retain();
            held.push_back(b);
            note(b);
        });
        walks.heldWrites = now.bubbleMaps;
        walks.holding = true;
    } else {
        for (MBubble* b : held) note(b);
    }
    walks.candidateCount = candidateCount;
    walks.masksSeen = now;
    // The union falls out of the same loop, so someoneTakesPart can answer from it without
    // scanning the board again.
    walks.phases = phases;
    walks.takersSeen = now;
    walks.known = true;
}

namespace {
// Unsure means the hook just run may have changed the masks, so the shortcut list can no longer be
// trusted.
enum class Visit { Next, Stop, Unsure };
}  // namespace

// Visits the held bubbles in the rule's order. It starts on the short candidate list while the
// masks are valid and, once a hook disturbs them, goes on from the same position through the full
// list. The held list is fixed for the walk, so a bubble added by a hook is not visited in it.
void MBubbleMng::walkHeld(const TurnEndRow& row, const TurnEndWalkRule& rule, TurnEndWalks& held,
                          TurnEndPass& pass, TurnEndWalks* shared) const {
    const size_t n = held.held.size();
    const bool bottomUp = rule.order == TurnEndWalk::BottomUp;
    // Whether the walk ends at the held bubble at i; Unsure (asked only while the
    // masks are read): the masks may no longer cover every bubble that takes part.
    const auto visit = [&](size_t i, auto readingMasks) {
        MBubble* b = held.held[i];
        if (!b || (rule.usableOnly && !b->isUsable())) return Visit::Next;
        // The edge tests come before the phase test, so a bubble that takes no part can still end
        // the walk.
        if (rule.stop == TurnEndStop::OffScreen && !b->isScreenIn()) return Visit::Stop;
        if (rule.stop == TurnEndStop::OffView && !b->isViewScreenIn()) return Visit::Stop;
        if (!b->takesPartIn(row.phase)) return Visit::Next;
        // A mask with all bits set is what a bubble shows before it has worked out its rules. If
        // turnEnd narrows it, the shared union is out of date and is marked for a new count.
        const bool mayLearn = b->turnEndPhases() == ~0u;
        b->turnEnd(pass);
        // A bubble that has just found it has no rules leaves the phases.
        if (shared && mayLearn && b->turnEndPhases() != ~0u) shared->known = false;
        if (pass.stop) return Visit::Stop;
        if (!readingMasks) return Visit::Next;
        return held.masksSeen.samePhases(TurnEndWalks::Writes::now()) ? Visit::Next : Visit::Unsure;
    };
    // k counts the positions taken in walking order.
    size_t k = 0;
    // While the masks stand, a bubble whose mask lacks the phase would be passed
    // by; a walk that stops at the screen's edge reads every one, as does one
    // where every bubble may take part.
    if (rule.stop == TurnEndStop::None && held.candidateCount < n) {
        const unsigned bit = 1u << static_cast<unsigned>(row.phase);
        const size_t m = held.candidateCount;
        for (size_t j = 0; j < m; ++j) {
            // Candidates are stored in grid order, so a bottom-up walk reads them from the back.
            const size_t i = held.candidates[bottomUp ? m - 1 - j : j];
            if (!(held.masks[i] & bit)) continue;
            const Visit v = visit(i, std::true_type());
            if (v == Visit::Stop) return;
            if (v == Visit::Unsure) {
                // Converts the index into a walking position and steps past it: with n = 10 going
                // up, index 7 is position 2, so k becomes 3 and the full walk goes on at index 6.
                k = (bottomUp ? n - 1 - i : i) + 1;
                break;
            }
        }
        // Still 0 means the candidates ran out with the masks intact, so the walk is complete.
        if (k == 0) return;
    }
    for (; k < n; ++k)
        if (visit(bottomUp ? n - 1 - k : k, std::false_type()) == Visit::Stop) return;
}

// Logs the row, then either calls its board step or makes up to two walks over the bubbles. The
// result collects in pass across both walks.
float MBubbleMng::runTurnEndRow(const TurnEndRow& row, float start, TurnEndWalks* walks) {
    if (row.logged) _passLog.push_back({row.name, start, row.timed});
    if (row.step) {
        // A board step runs with no bubble held by the pass, as it may take some off the board.
        if (walks) walks->letGo();
        return row.step(*this, start);
    }
    TurnEndPass pass;
    pass.phase = row.phase;
    pass.start = start;
    pass.result = row.fromZero ? 0.f : start;
    for (int round = 0; round < 2 && row.walks[round].order != TurnEndWalk::None; ++round) {
        const TurnEndWalkRule& rule = row.walks[round];
        pass.round = round;
        // Cleared per round, so that a stop in the first walk does not cancel the second.
        pass.stop = false;
        // A walk no bubble takes part in would do nothing (and changes nothing).
        if (!someoneTakesPart(row.phase, walks)) continue;
        // Held for the walk and its finishing steps.
        TurnEndWalks alone;
        TurnEndWalks& held = walks ? *walks : alone;
        holdForWalk(held);
        walkHeld(row, rule, held, pass, walks);
        // Finishers run after the walk, while the bubbles are still held and pass still has its
        // kept and target lists; these are cleared afterwards so that a second round starts empty.
        for (size_t i = 0; i < pass.finishers.size(); ++i) pass.finishers[i](pass);
        pass.finishers.clear();
        pass.kept.clear();
        pass.targets.clear();
        // Kept for the next walk only while every held bubble is still stored.
        if (BubbleMap::writes() != held.heldWrites) held.letGo();
    }
    return row.atLeastStart ? std::max(start, pass.result) : pass.result;
}

// Tells each awake buddy whether it is in danger and switches the scene's alert effect to match.
// One threatened buddy is enough to open it.
void MBubbleMng::updateBuddyBubbleState() {
    clearSelected();
    bool danger = false;
    GameModel* model = GameModelController::getInstance()->getGameModel();
    const bool protectedByPower = model && model->isUsedPower(ItemProp_Power2);
    // The buddies in grid order, held while they are told.
    BubbleArray buddies;
    _bubbleMap.forEachObject([&buddies](MBubble* b) {
        if (b->asBuddy()) buddies.pushBack(b);
    });
    for (MBubble* b : buddies) {
        MBuddyBubble* buddy = b->asBuddy();
        if (buddy->isSelected() || buddy->isSleep()) continue;
        bool alerted = false;
        for (MBubble* n : buddy->getRelatedMBubbles(true, true)) {
            // Once the power has been used, no neighbour counts as a threat and the buddies are
            // told they are safe.
            if (!n->threatensBuddy() || protectedByPower) continue;
            // Only a threat in a row above the buddy counts; one beside or below it is ignored.
            if (n->gridLocation().y >= buddy->gridLocation().y) continue;
            buddy->alert();
            alerted = true;
            danger = true;
        }
        if (!alerted) buddy->safety();
    }
    if (MNorGameScene* scene = gameScene()) {
        if (danger)
            scene->openAlertEffect();
        else
            scene->closeAlertEffect();
    }
}

// Turning the rings can cut bubbles off, so a drop pass follows at the time the moves end. Its own
// end is not part of the answer: later rows start when the rings have settled, without waiting for
// those falls.
float MBubbleMng::updateRotMouseBubbleLogic(float t) {
    const float R = startupChain(t);
    dropBubbles_step(R);
    return R;
}

// Feeds the combo display with this shot's drops and pops. A shot that achieved nothing is also
// passed to the careless-shot statistics and counted as a missed combo.
float MBubbleMng::updateShootBubbleCombeLogic(float t) {
    GameModelController* model = GameModelController::getInstance();
    const float drops = model->getDropNumStatistics();
    const float pops = model->getEliminateNumStatistics();
    MNorGameScene* scene = gameScene();
    MComboLayer* combo = scene ? scene->getComboLayer() : nullptr;
    const float t2 = combo ? combo->comboLogic(static_cast<int>(std::floor(drops)), static_cast<int>(std::floor(pops)), t)
                           : t;
    InvalidStepStatistics::getInstance()->onStatistics(drops, pops);
    if (drops + pops > 0.f) return t2;
    // Still set here, because the validate methods clear _preBubble only after the turn-end pass.
    if (MBubble* shot = _preBubble.get()) {
        ElementStatistics* careless = ElementStatistics::getInstance();
        careless->iceBubbleStatistics(shot);
        careless->stoneBubbleStatistics(shot);
        careless->hang7Statistics(shot);
        careless->caneStatistics(shot);
        careless->bogSwitchStatistics(shot);
        careless->attachSwitchStatistics(shot);
    }
    model->missCombo();
    return t2;
}

// Looks at the board when the delay runs out and not when it is called, so it sees what the turn
// has left.
void MBubbleMng::updateCirrusLogic(float t) {
    CoreFunc::delaySchedule(
        [](float) {
            MBubbleMng* board = MBubbleMng::getInstance();
            BubbleArray collected;
            for (MBubble* b : board->walk(true)) {
                if (!b || !b->isUsable()) continue;
                // Going up from the bottom, the first usable bubble out of view ends the search.
                if (!b->isViewScreenIn()) break;
                if (!b->hasAttachTrait(AttachTrait_ClearsOnScreen) || b->keepsCirrus()) continue;
                collected.pushBack(b);
            }
            // Removed after the search, so that taking an attachment off cannot affect the walk.
            for (MBubble* b : collected) b->deleteAttachWith(AttachTrait_ClearsOnScreen, 0.f);
        },
        this, t);
}

// Asks each usable bubble and, if it has one, its attachment holder; the stronger of the two
// answers counts, so the order of the SleepCheck values matters.
float MBubbleMng::checkSleep(float t) {
    float result = t;
    for (MBubble* b : walk(false)) {
        if (!b || !b->isUsable()) continue;
        const SleepCheck kind = b->checkSleep(t);
        SleepCheck answer = kind;
        if (MBubbleAttach* holder = b->getMBubbleAttach())
            answer = std::max(answer, holder->checkSleep(t, kind));
        if (answer == SleepCheck::None) continue;
        // A change wakes the board for a second.
        const float n = answer == SleepCheck::Changed ? 1.f : 0.f;
        // The second is measured from zero and not added to t: t = 0.4 with a change answers 1,
        // while t = 1.5 stays 1.5.
        if (t < n && result <= n) result = n;
    }
    return result;
}

float MBubbleMng::updateMirrorBubbleLogic(int value, float t) {
    CoreFunc::delaySchedule(
        [value](float) {
            // A copy local to the call; listeners get its address and must read it during the
            // dispatch.
            int data = value;
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                CustomEvents::kMirrorChange, &data);
        },
        this, t);
    return t;
}

// ---- board movement ---------------------------------------------------------------------------------------

float MBubbleMng::scrollDuration(float distance) {
    static const float kDurations[10] = {0.2f,        0.23333333f, 0.26666668f, 0.31666666f, 0.36666667f,
                                         0.43333334f, 0.5f,        0.58333331f, 0.66666669f, 0.76666665f};
    // One table step per 50 units: 120 gives n = 2 and 0.233 s. Anything under 50 uses the first
    // entry and 500 or more the last.
    const int n = static_cast<int>(std::fabs(distance) / 50.f);
    if (n < 1) return kDurations[0];
    if (n >= 10) return kDurations[9];
    return kDurations[n - 1];
}

// Scrolls the bubble layer so that the lowest row meets the bottom line, and answers when the
// scroll ends. Without a layer, or when it is already within 1 unit, only the short lead time is
// added.
float MBubbleMng::moveToRightPlace(float start) {
    const float s = start + 0.13333334f;
    engine::Node* layer = _bubbleLayer.get();
    if (!layer) return s;
    updateMinMaxLineOfBubbles();
    const float current = layer->getPositionY();
    float target = _bottomLine - _minLine;
    // The layer never goes below _minHeight, however few rows are left.
    if (_minHeight > target) target = _minHeight;
    if (std::fabs(target - current) < 1.f) return s;
    // Stays false until moveToRightPlaceDone runs at the end of the scroll. A replaced scroll
    // never makes that call; its successor does.
    _moveFinished = false;
    const float duration = scrollDuration(current - target);
    // A new scroll replaces the running one. The level flow's camera moves run
    // on the same layer and must reach their end (the opening waits for it).
    layer->stopAllActionsByTag(kScrollActionTag);
    engine::Action* scroll = engine::Sequence::create(
        engine::DelayTime::create(s), engine::EaseSineOut::create(engine::MoveTo::create(duration, engine::Vec2(0.f, target))),
        engine::CallFunc::create([]() { MBubbleMng::getInstance()->moveToRightPlaceDone(); }));
    scroll->setTag(kScrollActionTag);
    layer->runAction(scroll);
    return s + duration;
}

void MBubbleMng::moveToRightPlaceDone() {
    _moveFinished = true;
    if (MMapData::getInstance()->getLevelMode() != LevelGameMode_Ghost) playFlowersEnter();
}

float MBubbleMng::aftermoveDown(float start) {
    playFlowersEnter();
    return start;
}

// Reaches the valid bubbles only, and loops over the map itself, not over a snapshot.
void MBubbleMng::playFlowersEnter() {
    for (const auto& entry : _bubbleMap)
        if (entry.second && entry.second->isValid()) entry.second->onMovedDown();
}

// ---- level-wide refreshes ------------------------------------------------------------------------------------

float MBubbleMng::changeAllGrey() {
    // Greys the visible bubbles row by row from the bottom and answers the delay of the last step,
    // not the end of its colour change.
    clearSelected();
    GameModelController::getInstance()->resetCurDropNum();
    int previousRow = -1;
    float delay = 0.f, step = 0.f;
    for (auto it = _bubbleMap.rbegin(); it != _bubbleMap.rend(); ++it) {
        const int row = static_cast<int>(MMap::index2Grid(it->first).y);
        MBubble* b = it->second;
        if (b && b->isValid() && !b->isExplode() && b->isViewSizeIn()) {
            if (row != previousRow && previousRow != -1) {
                // The gaps between rows shrink by 0.01: rows start at 0, 0.15, 0.29 and 0.42. The
                // floor of 0.1 below catches the sum if it ever sinks under it.
                delay += 0.15f - step;
                step += 0.01f;
                if (delay < 0.1f) delay = 0.1f;
            }
            engine::WeakRef<MBubble> ref(b);
            // The bubble may be gone before its row's turn comes, hence the weak reference.
            CoreFunc::delayFunction([ref]() {
                if (MBubble* bubble = ref.get()) bubble->change2Gray();
            }, b, delay);
        }
        previousRow = row;
    }
    return delay;
}

void MBubbleMng::renewShootBubbles() {
    MNorGameScene* scene = gameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    MShooterUI* queue = shooter ? shooter->getShooterUI() : nullptr;
    if (!queue) return;
    const int onBoard = getValidColorInBubbleMap();
    // Colours are bits. With 0b0110 on the board, a queue of 0b0001 holds a colour the board lacks
    // and is renewed, while 0b0010 is left alone.
    if ((queue->getShootBubColor() & ~onBoard) != 0) queue->renewBubble(onBoard);
}

void MBubbleMng::refreshColorBindnessStatus(bool) {
    MNorGameScene* scene = gameScene();
    // Without a scene the board's bubbles are not refreshed either.
    if (!scene) return;
    for (const auto& entry : getInstance()->_bubbleMap)
        if (entry.second) entry.second->refreshColorBlindness();
    if (MShooterLayer* shooter = scene->getShootLayer()) shooter->refreshColorBlindness();
}
