/*
 * Runs the arrow bubble from set-up through its turns to its firing. explode pops the arrow and
 * hands over to explodeLogic, which lists the cells of the line, gives each a start time and
 * passes each usable bubble to arrowCauseExplode. At the end of a turn playAnimLogic picks the new
 * direction at once and schedules handleAnim to show it. Both halves share _direction, which
 * selects the line, the skeleton's animation names and the angle of the firing effect.
 */
#include "components/Bubbles/MArrowBubble.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "Sound.h"
#include "StepSchedule.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"

namespace {
// The skeleton's "root" turn when firing, by direction.
constexpr float kFireRotation[4] = {0.f, 300.f, 240.f, 180.f};
}  // namespace

MArrowBubble* MArrowBubble::create() {
    auto* b = new (std::nothrow) MArrowBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// Mode and kind are fixed here whatever the caller passes. Animation names are the direction plus
// one, so the looping "1" is direction 0 until initWithDirection picks another.
bool MArrowBubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    if (!MBubble::initBase(index, BubbleMode_Spine, BubType_Arrow, colour, spriteName)) return false;
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_arrow", 1.f)) {
        setItemSpine(spine);
        spine->play("1", true);
    }
    ElementStatistics::getInstance()->alterGetArrowNum(1);
    return true;
}

void MArrowBubble::initWithDirection(int direction) {
    // The mask keeps the direction within 0 to 3, the range of kFireRotation (5 becomes 1). Both
    // fields start equal, so handleAnim has no turn to play yet.
    _direction = _previousDirection = direction & 3;
    if (QCoreSpine* spine = getItemSpine()) spine->play(std::to_string(_direction + 1), true);
}

// ---- struck and popped ----------------------------------------------------------------------

float MArrowBubble::onStriked(MBubble*) {
    // The strike itself does not fire the arrow; onAfterExplodeStrike does that afterwards.
    withdrawFromMatch();
    return 0.f;
}

float MArrowBubble::onAfterExplodeStrike(BubID) {
    // explode returns early for a bubble marked as exploded, so the mark must be cleared before
    // the call or the arrow would not fire.
    setExplode(false);
    setIsValid(true);
    return explode(0.f);
}

float MArrowBubble::explode(float delay) {
    if (isUsable()) ElementStatistics::getInstance()->alterUseArrowNum(1);
    // Lines of several arrows can cross, so an arrow may be hit again while it waits or after it
    // popped; this test keeps it from firing twice.
    if (isWaitExplode() != 0 || isExplode()) return 0.f;
    MBubble::explode(delay);
    explodeLogic(delay);
    return 0.f;
}

// Cells come out nearest first, because explodeLogic takes each cell's delay from its place in the
// list. The arrow's own cell is left out, and out is emptied before the walk.
void MArrowBubble::lineCells(int direction, int column, int row, std::vector<engine::Vec2>& out) {
    out.clear();
    out.reserve(16);
    const auto at = [](int x, int y) { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)); };
    switch (direction) {
        case 0:
            for (int x = column - 1; x >= 0; --x) out.push_back(at(x, row));
            break;
        case 3: {
            const int last = (row & 1) ? 11 : 10;
            for (int x = column + 1; x <= last; ++x) out.push_back(at(x, row));
            break;
        }
        default: {
            // Up to the left (1) or to the right (2), while the cell is below the screen's top.
            int x = column, y = row;
            for (;;) {
                // Rows are staggered, so the column changes on every second step only, and the
                // parity must be read before y goes down. From column 5, row 4, direction 1 visits
                // (5,3), (4,2), (4,1), (3,0) and direction 2 visits (6,3), (6,2), (7,1), (7,0), as
                // long as the cells are on screen.
                const bool odd = (y & 1) != 0;
                x += direction == 1 ? (odd ? -1 : 0) : (odd ? 0 : 1);
                --y;
                if (y < 0 || x < 0 || x > 10 || !MBubble::isIphone6ScreenIn(at(x, y))) break;
                out.push_back(at(x, y));
            }
        }
    }
}

float MArrowBubble::explodeLogic(float start) {
    // Once the game is won the arrow still pops but hits nothing; a negative index has no cell to
    // start from.
    if (GameModelController::getInstance()->isGameWin()) return start;
    const int index = getIndex();
    if (index < 0) return start;
    std::vector<engine::Vec2> cells;
    // The index counts cells row by row, 11 to a row: 47 is column 3, row 4.
    lineCells(_direction, index % 11, index / 11, cells);
    MBubbleMng* board = MBubbleMng::getInstance();
    std::vector<MBubble*> heads;
    float end = start;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The walk looks at cells without knowing what the grid holds, so each is checked before
        // the board is asked for its bubble.
        MBubble* b = MMap::isValidGrid(cells[i]) ? board->getBubbleWithGrid(cells[i], false) : nullptr;
        if (!b || !b->isUsable()) continue;
        // The delay follows the cell's place, empty cells included: with start 0.1 the third cell
        // is hit at 0.1 + 0.28 = 0.38. From the twelfth cell on the last delay is reused, which
        // keeps the index inside the table.
        end = std::max(end, arrowCauseExplode(b, start + animTimeList[std::min<size_t>(i, 11)], heads));
    }
    return end;
}

// The tests run from the most special case to the plainest: a big bubble's head, the target's own
// answer to an effect, its resistance, its attachments, and last an ordinary pop. A hit that is
// stopped answers 0, which cannot lower the caller's maximum.
float MArrowBubble::arrowCauseExplode(MBubble* target, float t, std::vector<MBubble*>& heads) {
    const auto hit = [&heads](MBubble* b) { return std::find(heads.begin(), heads.end(), b) != heads.end(); };
    if (hit(target)) return 0.f;
    float end = 0.f;
    // A covered cell passes the hit to its big bubble once; a head cell left empty pops like a bubble.
    if (MBubble* head = target->getStrikeHead()) {
        if (hit(head)) return 0.f;
        // Recorded before the hit, so that further cells of the same big bubble on this line do
        // not hit it again.
        heads.push_back(head);
        head->onEffectHit(t, end);
        return end;
    }
    if (target->onEffectHit(t, end)) return end;
    if (target->getStrikeResistance() != StrikeResistance_None) return 0.f;
    AttachBlast blast;
    blast.delay = t;
    blast.shield = BlastCover::Breaks;
    blast.ice = BlastCover::Breaks;
    blast.switchOff = BlastCover::Holds;
    // Anything but Passes means an attachment met the blast, so the bubble under it is not popped
    // by this hit.
    if (target->blastAttachments(blast) != BlastCover::Passes) return 0.f;
    return target->explode(t);
}

void MArrowBubble::explodeEffect() {
    QCoreSpine* spine = getItemSpine();
    engine::Node* holder = AnimationController::getInstance()->getAnimationBubbleNode();
    if (!spine || !holder) return;
    // The skeleton moves from the bubble to the effect node so that the firing can outlast the
    // bubble. The extra reference keeps it alive between the two parents and is given back once
    // the new parent holds it.
    spine->retain();
    removeItemSpine();
    spine->setPosition(getPosition());
    holder->addChild(spine);
    spine->release();
    // One "fire" animation serves the four directions; turning the root bone points it along the
    // line.
    if (auto* root = spine->findBone("root")) root->rotation += kFireRotation[_direction];
    if (isScreenIn()) Sound::shared()->playSoundEffect("se_arrow_2.mp3", false, 10);
    spine->play("fire", false);
    engine::WeakRef<QCoreSpine> held(spine);
    // The skeleton is held weakly, since it may have left the effect node before the animation's
    // time is up.
    StepSchedule::after(holder, spine->getAnimDuration("fire"), [held]() {
        if (QCoreSpine* s = held.get()) s->removeFromParent();
    });
}

float MArrowBubble::drop(float delay) {
    GameModelController::getInstance()->setBubArrowDropped(true);
    return MBubble::drop(delay);
}

// ---- the turn ---------------------------------------------------------------------------------------

float MArrowBubble::playAnimLogic(float start) {
    const bool changed = isChangeState();
    // A frozen, changed or sleeping arrow keeps its direction and answers start unchanged, so it
    // adds no time to the turn.
    if (isAttach(AttachType_Frozen) || changed || _asleep) return start;
    _previousDirection = _direction;
    int others[3], n = 0;
    for (int d = 0; d < 4; ++d)
        if (d != _direction) others[n++] = d;
    const int f = ScreenRecordController::getInstance()->draw(RecordDraw_Direction, [] { return rand() % 3; });
    // The remainder is folded into 0 to 2 even for a negative draw (-1 becomes 2). With direction
    // 1 the choices are 0, 2 and 3, so a draw of 2 gives 3. The new direction counts from now on,
    // even for a pop that comes before the turn is shown.
    _direction = others[((f % 3) + 3) % 3];
    engine::WeakRef<MArrowBubble> self(this);
    StepSchedule::after(getTimerNode(), start, [self]() {
        if (MArrowBubble* a = self.get()) a->handleAnim();
    });
    return start + 0.5f;
}

float MArrowBubble::handleAnim() {
    if (_previousDirection == _direction) return 0.5f;
    if (QCoreSpine* spine = getItemSpine()) {
        // A turn from direction 1 to 3 plays "2_4" once and then loops "4".
        spine->play(std::to_string(_previousDirection + 1) + "_" + std::to_string(_direction + 1), false);
        spine->playQueued(std::to_string(_direction + 1), true);
    }
    if (isScreenIn()) Sound::shared()->playSoundEffect("se_arrow_1.mp3", false, 10);
    return 0.5f;
}

// Changed is answered only when the state flips. Sleep stops the turning in playAnimLogic;
// explodeLogic does not look at it.
SleepCheck MArrowBubble::checkSleep(float) {
    const bool below = isIphone6ScreenIn();
    if (below && _asleep) {
        _asleep = false;
        return SleepCheck::Changed;
    }
    if (!below && !_asleep) {
        _asleep = true;
        return SleepCheck::Changed;
    }
    return SleepCheck::Checked;
}

void MArrowBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Spit) return;
    pass.take(playAnimLogic(pass.start));
}

// ---- registration ----------------------------------------------------------------------

namespace {
// The arrow rows give directions 2, 3 and 1; a colourless random row draws one of four.
MBubble* createArrow(const BubbleLoadArgs& args) {
    // The plain Arrow kind and a random row with a colour of its own both end up with direction 0.
    int direction = args.kind == BubType_ArrowD2   ? 2
                    : args.kind == BubType_ArrowD3 ? 3
                    : args.kind == BubType_ArrowD1 ? 1
                                                   : 0;
    const int colour = args.colourOrPool();
    if (args.kind == BubType_ArrowRandom && !args.rowColour) direction = args.drawDirection(4);
    auto* arrow = args.setUp(MArrowBubble::create(), BubbleMode_Spine, BubType_Arrow, colour);
    // The direction comes after the set-up because it plays on the skeleton that initBase adds.
    if (arrow) arrow->initWithDirection(direction);
    return arrow;
}
}  // namespace

REGISTER_BUBBLE_KIND(ArrowD2, {BubType_ArrowD2, "ArrowD2", BubbleKindTrait_None, &createArrow})
REGISTER_BUBBLE_KIND(ArrowD3, {BubType_ArrowD3, "ArrowD3", BubbleKindTrait_None, &createArrow})
REGISTER_BUBBLE_KIND(ArrowD1, {BubType_ArrowD1, "ArrowD1", BubbleKindTrait_None, &createArrow})
REGISTER_BUBBLE_KIND(ArrowRandom, {BubType_ArrowRandom, "ArrowRandom", BubbleKindTrait_None, &createArrow})
REGISTER_BUBBLE_KIND(Arrow, {BubType_Arrow, "Arrow", BubbleKindTrait_None})
