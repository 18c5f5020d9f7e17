/*
 * In its own phase of the turn end, an awake bubble of this kind adds a plain bubble to the board.
 * createNewBubble checks the height, asks findFreeCells for candidates, draws one cell and a
 * colour, and hands the new bubble to addBubbleInGrid. The new bubble takes its cell from the
 * start, hidden, while a copy of it flies there; the real one is shown and made valid when the
 * copy lands.
 */
#include "components/Bubbles/MBubbleCreator.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "Sound.h"
#include "TQSceneMng.h"
#include "components/Bubbles/KindItemLook.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MMapData.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_117", "normal"};
}  // namespace

MBubbleCreator* MBubbleCreator::create() {
    auto* b = new (std::nothrow) MBubbleCreator();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBubbleCreator::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Creator, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

void MBubbleCreator::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

void MBubbleCreator::cache() {
    Sound::shared()->preload("sound_ball_117.mp3");
}

void MBubbleCreator::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_117", "open", getPosition(), false);
}

void MBubbleCreator::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_117", "open", getScreenPosition(),
                                                            false);
}

void MBubbleCreator::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::BubbleCreator && !isSleep()) createNewBubble();
}

std::vector<engine::Vec2> MBubbleCreator::findFreeCells() const {
    MBubbleMng* board = MBubbleMng::getInstance();
    // Neighbouring bubbles differ by at most one step in their distance from the creator, so a
    // neighbour of the current ring can only belong to the previous ring, this one or the next.
    // Those three lists are enough to keep a bubble from being visited twice.
    std::vector<const MBubble*> previous, ring{this}, next;
    std::vector<engine::Vec2> free;
    const auto contains = [](const std::vector<const MBubble*>& list, const MBubble* b) {
        return std::find(list.begin(), list.end(), b) != list.end();
    };
    // Each ring holds the awake bubbles one step further out; a ring that adds
    // no bubble ends the search, so an enclosed creator sends nothing.
    while (!ring.empty()) {
        for (const MBubble* b : ring) {
            const engine::Vec2 from = b->gridLocation();
            for (int i = 0; i < MMapDirection::Count; ++i) {
                const engine::Vec2 cell = MMap::gridWithDirection(from, MMapDirection::at(i));
                if (cell.y < 0.f || !MMap::isValidGrid(cell)) continue;
                MBubble* there = board->getBubbleWithGrid(cell, true);
                if (!there) {
                    // A cell beside two ring bubbles is added twice: if the list is A, A, B, cell
                    // A holds two of the three entries createNewBubble draws from.
                    free.push_back(cell);
                } else if (!there->isSleep() && !contains(previous, there) && !contains(ring, there) &&
                           !contains(next, there)) {
                    // Sleeping bubbles are neither free nor passed through, so they block the
                    // search behind them.
                    next.push_back(there);
                }
            }
        }
        // Tested only after the whole ring, so that the candidates beside all its bubbles are in
        // the list.
        if (!free.empty()) break;
        // The lists move on one step: ring becomes previous, next becomes ring, and the old
        // previous is emptied for reuse.
        previous.swap(ring);
        ring.swap(next);
        next.clear();
    }
    return free;
}

float MBubbleCreator::createNewBubble() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    // Without a scene the height counts as 1136, which puts the limit at 908.8.
    const float top = 0.8f * (scene ? scene->getAfterSmartScaleContentSize().height : 1136.f);
    if (getScreenPosition().y > top) return top;
    // The shooting animation plays even when no free cell is found afterwards.
    if (CreateBubbleItem* item = getItem()) item->playAnim("shoot");
    const std::vector<engine::Vec2> free = findFreeCells();
    if (free.empty()) return 0.f;
    const engine::Vec2 cell = free[static_cast<size_t>(
        LevelRandom::getInstance()->below(LevelRandomUse_CreatorCell, static_cast<int>(free.size())))];
    // The colour goes through the play record, so that a replay gets the recorded colour and not a
    // new one.
    const int colour = ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [] {
        return static_cast<int>(MMapData::getInstance()->randShootBubColor());
    });
    if (MBubble* bubble = MBubble::create(MMap::grid2Index(cell), colour)) addBubbleInGrid(bubble, cell);
    return 0.f;
}

void MBubbleCreator::addBubbleInGrid(MBubble* bubble, const engine::Vec2& cell) {
    MBubbleMng* board = MBubbleMng::getInstance();
    // Holds the bubble for the length of this method; both ways out below release it once.
    bubble->retain();
    const engine::Vec2 target = MMap::grid2Location(cell);
    // A new bubble of the board: counted with the others.
    board->putBubbleInGrid(bubble, cell, false);
    bubble->setVisible(false);
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* gameLayer = scene ? scene->getMGameLayer() : nullptr;
    engine::Node* battle = gameLayer ? gameLayer->getBattleLayer() : nullptr;
    MBubble* flier = battle ? bubble->copy() : nullptr;
    engine::WeakRef<MBubble> placed(bubble);
    // Runs at the end of the flight, or at once when there is no copy to fly. The weak reference
    // covers a bubble destroyed during the flight.
    const auto land = [placed] {
        if (MBubble* b = placed.get()) {
            b->setVisible(true);
            b->setIsValid(true);
        }
    };
    if (!flier) {
        land();
        bubble->release();
        return;
    }
    engine::Node* bubbleLayer = board->getBubbleLayer();
    // Start and end are converted to the battle layer's space, because the copy flies there and
    // not in the bubble layer.
    const engine::Vec2 from =
        battle->convertToNodeSpace(getParent() ? getParent()->convertToWorldSpace(getPosition())
                                               : getPosition()) +
        engine::Vec2(0.f, 6.f);
    const engine::Vec2 to =
        battle->convertToNodeSpace(bubbleLayer ? bubbleLayer->convertToWorldSpace(target) : target);
    battle->addChild(flier);
    flier->setPosition(from);
    flier->setScale(0.f);
    // The move of 0.5 s and the scaling of 0.3 s start together after the wait, so the landing
    // comes at about 1.07 s. land stands before the removal so that the real bubble is visible
    // when the copy goes.
    flier->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.56666666f),
         engine::Spawn::create(engine::EaseExponentialIn::create(engine::MoveTo::create(0.5f, to)),
                               engine::ScaleTo::create(0.3f, 1.f)),
         engine::CallFunc::create(land), engine::RemoveSelf::create(true)}));
    bubble->release();
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createCreator(const BubbleLoadArgs& args) {
    return args.setUp(MBubbleCreator::create(), BubbleMode_Item, BubType_Creator, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Creator, {BubType_Creator, "Creator", BubbleKindTrait_None, &createCreator})
