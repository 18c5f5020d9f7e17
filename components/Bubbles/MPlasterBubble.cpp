/*
 * Counts a bubble down at turn ends and, when the count runs out, spreads it to one cell below.
 * onTurnEnd lowers _num through setNum, which also updates the two labels and the _dead flag; on
 * the last step it picks a side and only notes the target cell in pass.values. placeSpreads turns
 * the noted cells into plasters after the walk, so the board does not change under it and a new
 * plaster is not counted down at once. A target with the PlasterLosesLevel trait is dealt with on
 * the spot and ends the level.
 */
#include "components/Bubbles/MPlasterBubble.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "Sound.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr int kStartCount = 5;

void showCount(CreateBubbleItem* item, const char* label, int count) {
    auto* sprite = item ? item->getCcbVarByName<engine::Sprite>(label) : nullptr;
    if (!sprite) return;
    // The fixed text takes 21 characters and two 32-bit ints at most 11 each, so 43 and the
    // terminator fit.
    char name[48];
    std::snprintf(name, sizeof name, "bi_bubbles_ball_%d_%d.png", static_cast<int>(BubType_Plaster), count);
    // A count without a loaded frame leaves the label's picture as it was.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) sprite->setSpriteFrame(name);
}

// The spreading of the phase's dead plasters, once its walk has ended: each
// noted cell (grid index) takes a new plaster.
void placeSpreads(TurnEndPass& pass) {
    MBubbleMng* board = MBubbleMng::getInstance();
    for (int index : pass.values)
        if (MPlasterBubble* grown = MPlasterBubble::createAt(index))
            board->putBubbleInGrid(grown, MMap::index2Grid(index), true);
    // Emptied so that the same pass cannot place these cells twice.
    pass.values.clear();
}
}  // namespace

MPlasterBubble* MPlasterBubble::create() {
    auto* b = new (std::nothrow) MPlasterBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

MPlasterBubble* MPlasterBubble::createAt(int index) {
    MPlasterBubble* b = create();
    return b && b->initBase(index, BubbleMode_Item, BubType_Plaster, 0) ? b : nullptr;
}

bool MPlasterBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    const bool ok = MBubble::initBase(index, BubbleMode_Item, BubType_Plaster, colour);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_107")) {
        item->playAnim("normal");
        setItem(item);
    }
    // setNum can raise this flag but does not lower it, so it is cleared first.
    _dead = false;
    setNum(kStartCount);
    return ok;
}

void MPlasterBubble::setNum(int num) {
    if (_item) {
        // Uses _num before it is overwritten below: going from 5 to 4 puts 5 on label1 and 4 on
        // label2.
        showCount(_item, "label1", _num);
        showCount(_item, "label2", num);
    }
    _num = num;
    if (num < 1 || num > kStartCount) {
        // Set even without an item, because the turn-end rules go by this flag and not by the
        // animation.
        _dead = true;
        if (_item) _item->playAnim("dead");
    } else if (_item) {
        _item->playAnim("walk");
    }
}

void MPlasterBubble::playEnterAnim() {
    if (_item) _item->playAnim("normal");
    // Passing the current count shows it on both labels and moves on from "normal" to "walk", or
    // to "dead" for a plaster at 0.
    setNum(_num);
}

void MPlasterBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_107", "107", getPosition(), false);
}

void MPlasterBubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("NormalEffect107", "107", getScreenPosition(),
                                                            false);
}

void MPlasterBubble::cache() {
    Sound::shared()->preload("Jingshi.mp3");
}

void MPlasterBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::PlasterNum || _asleep || _dead) return;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    const float top = scene ? scene->getAfterSmartScaleContentSize().height : 1136.f;
    // A plaster above the top edge keeps its count; one exactly on the edge still counts. Without
    // a scene, 1136 serves as the height.
    if (getScreenPosition().y > top) return;
    const int before = _num;
    setNum(before - 1);
    // Only the step from 1 to 0 spreads; going from 5 to 4, for example, ends here.
    if (before != 1) return;

    // Dead now: spreads below to the left (0) or the right (1).
    pass.finishWith(&placeSpreads);
    const int side =
        ScreenRecordController::getInstance()->draw(RecordDraw_PlasterSide, [] { return std::rand() & 1; });
    const engine::Vec2 target = MMap::gridWithDirection(
        gridLocation(), side ? MMapDirection::BottomRight : MMapDirection::BottomLeft);
    MBubbleMng* board = MBubbleMng::getInstance();
    MBubble* at = board->getBubbleWithGrid(target, true);
    // The side is not drawn again: an empty cell or another plaster there uses up the one spread.
    if (!at || dynamic_cast<MPlasterBubble*>(at)) return;
    const int index = MMap::grid2Index(target);
    if (BubbleKindRegistry::has(at->getBubType(), BubbleKindTrait_PlasterLosesLevel)) {
        GameModel* model = GameModelController::getInstance()->getGameModel();
        if (model && model->isUsedPower(ItemProp_Power2)) return;
        if (MPlasterBubble* fatal = createAt(index)) {
            // Placed at once instead of noted, since the list is thrown away below. Marked dead,
            // it neither counts down nor threatens a buddy.
            board->putBubbleInGrid(fatal, target, true);
            fatal->setDead(true);
        }
        if (model) {
            model->setIsOver(true);
            model->setDeadType(MDeadType_Plaster);
        }
        GameCenterController::getInstance()->gameFailed();
        // The level is over: nothing else spreads.
        pass.values.clear();
        pass.stop = true;
        return;
    }
    // Two neighbouring plasters can choose the same cell, the left one going right and the right
    // one going left. Noting it once keeps placeSpreads from filling it twice.
    for (int noted : pass.values)
        if (noted == index) return;
    pass.values.push_back(index);
}

// ---- registration ----------------------------------------------------------------------

// No template row makes a plaster (the plaster code's row is the pollute bubble's, see MPolluteBubble).
