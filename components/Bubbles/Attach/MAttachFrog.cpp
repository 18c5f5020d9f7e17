/*
 * Plays a frog's turn from choice to landing. At turn end the usable frog bubbles are collected,
 * then jumpFrogs lets them act one after another over a shared list of born or chosen bubbles, so
 * later frogs avoid earlier picks. A frog first tries to spit a bubble into a free cell nearby,
 * otherwise it picks an existing one. The choice is made at once, but the leap comes later in
 * delayFunc, which looks at the board again and hands the attachment over before the picture
 * flies. _jumping marks a turn in progress; _leaving stops a leap once the frog falls.
 */
#include "components/Bubbles/Attach/MAttachFrog.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MMapData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"
#include "extesions/GravityAction.h"

namespace {
const engine::Vec2 kNoCell(-1.f, -1.f);

// A short list of cells kept in place: the frog's candidates and its picks,
// each with the bubble stored in it when the list was made (monitored ones too),
// read while nothing on the board changes.
struct CellList {
    // Room for the six neighbours and the twelve cells two steps away, the longest list
    // candidateCells can make; push drops anything beyond it.
    static constexpr size_t kRoom = MMapDirection::Count + 12;
    engine::Vec2 cells[kRoom];
    MBubble* bubbles[kRoom];
    size_t count = 0;

    void push(const engine::Vec2& cell, MBubble* bubble) {
        if (count == kRoom) return;
        cells[count] = cell;
        bubbles[count++] = bubble;
    }
    const engine::Vec2* begin() const { return cells; }
    const engine::Vec2* end() const { return cells + count; }
    bool empty() const { return count == 0; }
};

// The frog's candidates on the board: the six neighbours in the board's order,
// then the twelve cells two steps away.
CellList candidateCells(const engine::Vec2& cell) {
    MBubbleMng* board = MBubbleMng::getInstance();
    CellList cells;
    const auto onBoard = [&cells, board](const engine::Vec2& c) {
        // The lookup includes monitored bubbles, so spitCell sees their cells as taken, while
        // leapCell filters them out itself.
        if (MMap::isValidGrid(c)) cells.push(c, board->getBubbleWithGrid(c, true));
    };
    for (int i = 0; i < MMapDirection::Count; ++i)
        onBoard(MMap::gridWithDirection(cell, MMapDirection::at(i)));
    for (const engine::Vec2& far : MMap::getDirection2Cells(cell)) onBoard(far);
    return cells;
}

// One of count, uniformly, through the recorder.
int drawChoice(size_t count) {
    const int n = static_cast<int>(count);
    const int pick = ScreenRecordController::getInstance()->draw(RecordDraw_ArrowRandom, [n] {
        // The divisor is 2 to the 31st, so the quotient stays below 1 for a 31-bit rand. With n 3
        // and rand 1500000000 it is about 0.698, which gives 2.09 and so pick 2.
        return static_cast<int>(static_cast<double>(n) * (static_cast<double>(rand()) / 2147483648.0));
    });
    // The value comes back through the recorder, so it is forced into the list's range before it
    // is used as an index.
    return std::clamp(pick, 0, n - 1);
}

// Null outside ghost mode, and also in ghost mode while the scene or its game layer does not
// exist.
GhostNode* ghostOfLevel() {
    if (MMapData::getInstance()->getLevelMode() != LevelGameMode_Ghost) return nullptr;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getGhostNode() : nullptr;
}

// Where a frog with those candidates may spit a bubble, drawn; (-1, -1) for none.
engine::Vec2 spitCell(const CellList& candidates) {
    MBubbleMng* board = MBubbleMng::getInstance();
    GhostNode* ghost = ghostOfLevel();
    // Kept apart from the ghost pointer: the height limit below holds in ghost mode even when no
    // ghost node is found.
    const bool ghostMode = MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost;
    const int maxY = board->getMaxYofBubbleMap();
    CellList found;
    for (size_t i = 0; i < candidates.count; ++i) {
        const engine::Vec2& cell = candidates.cells[i];
        // The cheap tests first (a full board leaves few cells free).
        if (candidates.bubbles[i]) continue;
        if (ghostMode && MMap::grid2ScreenLocation(cell).y < 620.f) continue;
        // Both the ghost's cell and the one it is heading for are barred, so a new bubble does not
        // appear in its way.
        if (ghost && (cell == ghost->getGhostPos() || cell == ghost->getGhostDesPos())) continue;
        if (!MBubble::isViewScreenInByGrid(cell, maxY)) continue;
        // The new bubble must touch another one; spitBubble checks once more for a drop when it is
        // revealed.
        if (!board->hasAroundBubble(cell, false)) continue;
        found.push(cell, nullptr);
    }
    // Must come before the draw: with a count of 0 the clamp in drawChoice would get the bounds 0
    // and -1.
    if (found.empty()) return kNoCell;
    return found.cells[static_cast<size_t>(drawChoice(found.count))];
}

// A bubble among the candidates a frog may leap onto, drawn and marked born; (-1, -1) for none.
engine::Vec2 leapCell(const CellList& candidates, std::vector<MBubble*>& bornThisTurn) {
    MBubbleMng* board = MBubbleMng::getInstance();
    const int maxY = board->getMaxYofBubbleMap();
    CellList found;
    for (size_t i = 0; i < candidates.count; ++i) {
        const engine::Vec2& cell = candidates.cells[i];
        if (!MBubble::isViewScreenInByGrid(cell, maxY)) continue;
        // A monitored bubble is not one to leap onto.
        MBubble* b = candidates.bubbles[i];
        if (b && b->isMonitor()) b = nullptr;
        if (MAttachFrog::isCanJump(b, bornThisTurn)) found.push(cell, b);
    }
    if (found.empty()) return kNoCell;
    const size_t pick = static_cast<size_t>(drawChoice(found.count));
    // Entering the pick here keeps a later frog of the same turn from choosing the same bubble,
    // since isCanJump rejects listed ones.
    bornThisTurn.push_back(found.bubbles[pick]);
    return found.cells[pick];
}
}  // namespace

MAttachFrog* MAttachFrog::create() {
    auto* attach = new (std::nothrow) MAttachFrog();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachFrog::init(int value) {
    _picture = engine::Node::create();
    addChild(_picture);
    _spine = makeSpine("spine_117Item", false);
    if (_spine) {
        _picture->addChild(_spine);
        _spine->playRandom("normal_");
    }
    addToLayer(nullptr, value, false);
    return true;
}

bool MAttachFrog::checkSleep() {
    MBubble* bubble = getMaster();
    if (!bubble) return false;
    const bool inView = MBubble::isViewScreenInByGrid(bubble->gridLocation());
    // Equal means the state already fits: a bubble in view with an awake frog gives true on both
    // sides, and nothing is replayed.
    if (inView == !_asleep) return false;
    _asleep = !inView;
    if (!_spine) return true;
    if (!_asleep) {
        _spine->clearTracks();
        QCoreSpine* spine = _spine;
        _spine->playSpineAnim("wakeup", [spine] { spine->playRandom("normal_"); });
    } else {
        _spine->setToSetupPose();
        _spine->clearTracks();
        _spine->play("insleep", false);
        _spine->playQueued("sleep", true);
    }
    return true;
}

float MAttachFrog::jumpToNextPos(MBubble* bubble, float start, std::vector<MBubble*>& bornThisTurn) {
    if (_jumping) return 0.f;
    // checkSleep answers true when the state has just changed, so a frog that wakes now spends
    // this turn waking and leaps on the next one at the earliest.
    if (!checkSleep() && !_asleep) {
        // Set before jumpLogic, which clears it again when there is nowhere to go. Setting it
        // afterwards would leave the frog marked as jumping for good.
        _jumping = true;
        jumpLogic(bubble, start, bornThisTurn);
    }
    return start;
}

bool MAttachFrog::jumpLogic(MBubble* bubble, float start, std::vector<MBubble*>& bornThisTurn) {
    // A spit that fails leaves the board as it was: the leap looks at the same cells.
    const CellList candidates = candidateCells(bubble->gridLocation());
    // Candidates are gathered once and serve both searches; a free cell has priority over an
    // existing bubble.
    const engine::Vec2 free = spitCell(candidates);
    if (free != kNoCell && spitBubble(free, start, bornThisTurn)) {
        readyToLeap(bubble, free, start);
        return true;
    }
    const engine::Vec2 onto = leapCell(candidates, bornThisTurn);
    if (onto == kNoCell) {
        _jumping = false;
        return false;
    }
    readyToLeap(bubble, onto, start);
    return true;
}

bool MAttachFrog::spitBubble(const engine::Vec2& cell, float start, std::vector<MBubble*>& bornThisTurn) {
    MBubLoader* loader = MBubLoader::levelLoader();
    // Without a level loader the draw yields 0, which counts as no colour, and the frog falls back
    // to leaping onto an existing bubble.
    const int colour = ScreenRecordController::getInstance()->draw(
        RecordDraw_NormalColor, [loader] { return loader ? loader->getRandomColorInScreen() : 0; });
    // A colourless bubble would never match.
    if (colour <= 0) return false;
    MBubbleMng* board = MBubbleMng::getInstance();
    MBubble* born = MBubble::create(MMap::grid2Index(cell), colour);
    if (!born) return false;
    // The bubble takes its cell at once, though it stays hidden and invalid until start. Frogs
    // acting later in this turn therefore find the cell occupied.
    board->putBubbleInGrid(born, cell, false);
    born->setVisible(false);
    born->setIsValid(false);
    // Listed so that no other frog leaps onto it this turn.
    bornThisTurn.push_back(born);
    // The bubble can disappear before the reveal, so the delayed code holds it weakly.
    engine::WeakRef<MBubble> weak(born);
    const auto reveal = [weak] {
        MBubble* b = weak.get();
        if (!b || b->isExplode()) return;
        b->setVisible(true);
        b->setIsValid(true);
        // The board may have changed during the wait; a bubble that has lost its hold by now drops
        // at once.
        if (MBubbleMng::getInstance()->checkIsDrop(b)) b->drop(0.f);
    };
    CreateBubbleItem* effect = born->getParent() ? CreateBubbleItem::loadFromCCBI("ef_ball_frog") : nullptr;
    if (effect) {
        effect->setPosition(born->getPosition());
        born->getParent()->addChild(effect, -1);
        const int index = BubbleCore::getInstance()->getColorIndex(static_cast<BubColor>(colour));
        // The animation is named after the colour's index, not the colour itself. It starts at
        // start and carries the reveal; without the effect the bubble's timer node does the same
        // job.
        effect->playAnim(std::to_string(index), reveal, true, start);
    } else {
        CoreFunc::delayNodeFunction(reveal, born->getTimerNode(), start);
    }
    Sound::shared()->playSoundEffect("sg_qingwa_3.mp3", false, 100);
    return true;
}

void MAttachFrog::readyToLeap(MBubble* from, const engine::Vec2& cell, float start) {
    // Stays 0 without a skeleton, so the leap then begins right at start. With start 1 and a
    // jump_ready of 0.5 seconds it begins at 1.5.
    float ready = 0.f;
    if (_spine) {
        _spine->setToSetupPose();
        ready = _spine->getAnimDuration("jump_ready");
        _spine->playSpineAnim("jump_ready", nullptr, false, false, start);
    }
    // The bubble may be gone when the preparation ends. Clearing _jumping in that case lets the
    // frog act in a later turn.
    engine::WeakRef<MBubble> weak(from);
    CoreFunc::delayNodeFunction(
        [this, weak, cell] {
            if (MBubble* b = weak.get())
                delayFunc(b, cell);
            else
                _jumping = false;
        },
        this, start + ready);
}

// Makes a real draw through the recorder, so calling it is not a mere query; the turn itself uses
// the list already gathered in jumpLogic.
engine::Vec2 MAttachFrog::getNextPos(MBubble* bubble) {
    return spitCell(candidateCells(bubble->gridLocation()));
}

bool MAttachFrog::isCanJump(MBubble* b, const std::vector<MBubble*>& bornThisTurn) {
    if (!b || !b->isUsable() || b->isAttach(AttachType_Frog)) return false;
    if (std::find(bornThisTurn.begin(), bornThisTurn.end(), b) != bornThisTurn.end()) return false;
    return !b->hasKindTrait(BubbleKindTrait_NoFrogJump);
}

engine::Vec2 MAttachFrog::getNextBubble(MBubble* bubble, std::vector<MBubble*>& bornThisTurn) {
    return leapCell(candidateCells(bubble->gridLocation()), bornThisTurn);
}

void MAttachFrog::delayFunc(MBubble* from, const engine::Vec2& cell) {
    // Time has passed since the choice, so the frog must still sit on this very bubble and must
    // not be leaving.
    if (!from->isAttach(AttachType_Frog) || from->getAttach(AttachType_Frog) != this || _leaving) return;
    // The cell is looked up again instead of keeping the chosen bubble, which may have gone. If
    // nothing is there the frog stays where it is and is free for another turn.
    MBubble* to = MBubbleMng::getInstance()->getBubbleWithGrid(cell, false);
    if (!to) {
        _jumping = false;
        return;
    }
    // Between leaving one bubble and joining the next nothing else need own the frog; this
    // reference keeps it alive until the release at the end.
    retain();
    from->setAttach(AttachType_Frog, static_cast<MAttach*>(nullptr));
    stopAllActions();
    to->setAttach(AttachType_Frog, this);
    if (_spine) {
        _spine->setToSetupPose();
        _spine->play("jump_start", false);
    }
    Sound::shared()->playSoundEffect("sg_qingwa_1.mp3", false, 100);
    engine::Node* effects = AnimationController::getInstance()->getAnimationBubbleNode();
    engine::WeakRef<MBubble> target(to);
    // Ends the leap: the picture returns from the effect node to the frog, the bubble is put back
    // on its cell's exact place, and _jumping is cleared so the next turn can start. It also
    // serves as the whole landing when no flight is possible.
    const auto land = [this, target, cell] {
        if (_picture && _picture->getParent() != this) CoreFunc::toOtherLayer(_picture, this, 0);
        if (_picture) _picture->setPosition(engine::Vec2::ZERO);
        if (MBubble* b = target.get()) b->setPosition(MMap::grid2Location(cell));
        if (_spine) {
            _spine->clearTracks();
            QCoreSpine* spine = _spine;
            _spine->playSpineAnim("jump_down", [spine] { spine->playRandom("normal_"); });
        }
        _jumping = false;
    };
    if (effects && _picture && getParent()) {
        // Measured before the change of parent and converted back afterwards, so the picture does
        // not jump on screen when it moves to the effect node.
        const engine::Vec2 world = CoreFunc::getWorldPosition(_picture);
        CoreFunc::toOtherLayer(_picture, effects, 0);
        _picture->setPosition(effects->convertToNodeSpace(world));
        // The cell's location is in the frog's parent's coordinates, so it passes through world
        // space into the effect node's. The flight ends 15 units above the cell's centre, and land
        // then resets the picture.
        const engine::Vec2 goal =
            getParent()->convertToWorldSpace(MMap::grid2Location(cell) + engine::Vec2(0.f, 15.f));
        _picture->runAction(engine::Sequence::create(
            engine::JumpTo::create(0.4f, effects->convertToNodeSpace(goal), 100.f, 1),
            engine::CallFunc::create(land)));
    } else {
        land();
    }
    release();
}

float MAttachFrog::explode(float delay) {
    deleteFromParent(delay);
    return delay;
}

void MAttachFrog::deleteFromParent(float delay) {
    // A second call must not start another fall; the flag also makes a pending delayFunc give up.
    if (_leaving) return;
    _leaving = true;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    // With no scene to fall through, the frog goes at once and the delay is not waited for.
    if (!scene) {
        removeFromParent();
        return;
    }
    // In mid-leap the picture hangs in the effect node. Its flight is stopped, so land does not
    // run, and it is brought back to fall together with the frog.
    if (_picture && _picture->getParent() != this) {
        _picture->stopAllActions();
        CoreFunc::toOtherLayer(_picture, this, 0);
        _picture->setPosition(engine::Vec2::ZERO);
    }
    // Moved to the scene so that the fall does not depend on the bubble's node, and high in the
    // order so that it is drawn in front.
    CoreFunc::toOtherLayer(this, scene, 100000);
    // Has to precede the runAction below, which it would otherwise cancel along with the old
    // actions.
    stopAllActions();
    QCoreSpine* spine = _spine;
    const float ready = spine ? spine->getAnimDuration("dead_ready") : 0.f;
    auto fall = engine::CallFunc::create([this, spine] {
        if (spine) {
            spine->clearTracks();
            spine->playSpineAnim("dead_ready", [spine] {
                spine->play("dead_drop", true);
                Sound::shared()->playSoundEffect("sg_qingwa_4.mp3", false, 100);
            });
        }
    });
    // With a delay of 0.5 and a dead_ready of 0.4 seconds the fall begins at 0.9. getPosition is
    // read here, after the move to the scene, so the fall starts from the frog's place there.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), fall, engine::DelayTime::create(ready),
        GravityAction::create(getPosition(), 0.f, -100.f, 500.f, 1200.f, 1.f, nullptr),
        engine::RemoveSelf::create()));
}

namespace {
void jumpFrogs(TurnEndPass& pass) {
    // pass.targets: the bubbles frogs made or chose in this turn, one a frog.
    pass.targets.reserve(pass.targets.size() + pass.kept.size());
    for (MBubble* b : pass.kept) {
        // Tested again because the bubble was kept during the walk and may have changed by the
        // time this runs.
        if (!b->isUsable() || !b->isAttach(AttachType_Frog)) continue;
        if (auto* frog = dynamic_cast<MAttachFrog*>(b->getAttach(AttachType_Frog)))
            pass.take(frog->jumpToNextPos(b, pass.start, pass.targets));
    }
}
}  // namespace

void MAttachFrog::onTurnEnd(MBubble& bubble, TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::CreateBubble || !bubble.isUsable()) return;
    pass.kept.push_back(&bubble);
    // The leaps wait for the end of the walk because a spit puts a bubble on the board at once,
    // which would change the board while it is being walked.
    pass.finishWith(&jumpFrogs);
}

SleepCheck MAttachFrog::checkSleep(MBubble& bubble, float time, SleepCheck kindAnswer) {
    // The bubble's kind has already settled its sleep, so the frog's state is left alone and adds
    // no answer.
    if (kindAnswer != SleepCheck::None) return SleepCheck::None;
    return checkSleep() ? SleepCheck::Changed : SleepCheck::Checked;
}

bool MAttachFrog::onBoardReady(MBubble& bubble) {
    // Frogs start awake, so this first check puts those outside the view to sleep before any turn
    // is played.
    checkSleep();
    return true;
}

REGISTER_ATTACH(Frog, {AttachType_Frog, "Frog", &createAttachOf<MAttachFrog>})
REGISTER_ATTACH_LOAD_CODE(Frog, {LoadType_Frog, AttachType_Frog})
