/*
 * Replaces a popped bubble with two new ones thrown up from below. forceExplode takes the bubble
 * off the board, starts a timer for addRandomTwoBubbles and lets amx_disappear hide and remove the
 * picture. Each throw picks a column, finds its cell with getDestPos, creates a bubble and gives
 * it to addBubbleInGrid, which places it hidden while a copy flies. The timer runs on the popped
 * bubble itself, so the throw must come before that node is removed.
 */
#include "components/Bubbles/MBubble_AddBubble2.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "Sound.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

MBubble_AddBubble2* MBubble_AddBubble2::create() {
    auto* b = new (std::nothrow) MBubble_AddBubble2();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBubble_AddBubble2::initBase(int index, BubbleMode, BubType type, int colour, const char*) {
    if (!MBubble::initBase(index, BubbleMode_Item, type, colour)) return false;
    // An item that fails to load still leads to true; amx_disappear covers that case.
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_1270")) {
        char look[16];
        std::snprintf(look, sizeof look, "ball_%d", BubbleCore::getInstance()->getColorIndex(colour));
        item->playAnim(look);
        setItem(item);
    }
    return true;
}

void MBubble_AddBubble2::cache() {
    Sound::shared()->preload("Current.mp3");
}

void MBubble_AddBubble2::explodeEffect() {
    MBubble::explodeEffect();
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_1270", "open", getPosition(), false);
}

float MBubble_AddBubble2::forceExplode(float delay) {
    setExplode(true);
    MBubbleMng::getInstance()->deleteBubbleOf(this);
    setVisible(true);
    if (!GameModelController::getInstance()->isGameWin()) {
        engine::WeakRef<MBubble_AddBubble2> self(this);
        // With delay 0.5 the throw comes at 0.7 and the removal in amx_disappear at about 0.77.
        // The 0.2 here must stay below the 0.267 there, or the node would go before its throw.
        runAction(engine::Sequence::create(engine::DelayTime::create(delay + 0.2f),
                                           engine::CallFunc::create([self] {
                                               if (MBubble_AddBubble2* b = self.get())
                                                   b->addRandomTwoBubbles();
                                           })));
    }
    return amx_disappear(delay);
}

float MBubble_AddBubble2::amx_disappear(float delay) {
    if (engine::Sprite* sprite = getBubbleSprite()) sprite->setVisible(false);
    // Without its item the same steps run on the timer node, so the pop's two
    // bubbles still come before the node goes.
    engine::Node* picture = getAnimNode() ? getAnimNode() : getTimerNode();
    engine::WeakRef<MBubble_AddBubble2> self(this);
    picture->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), engine::Hide::create(),
                                  engine::DelayTime::create(0.26666668f), engine::CallFunc::create([self] {
                                      if (MBubble_AddBubble2* b = self.get()) b->removeFromParent();
                                  })}));
    return delay;
}

void MBubble_AddBubble2::addRandomTwoBubbles() {
    // Tested again because the level may have been won since forceExplode set the timer.
    if (GameModelController::getInstance()->isGameWin()) return;
    // Where rand() runs up to 2147483647 the column is 0 to 9: a draw of 1073741824 gives 0.5 * 10
    // = 5. Both throws may take the same column; the second then goes below the first, which is
    // already on the board.
    for (int i = 0; i < 2; ++i)
        createBubbleAndShoot(static_cast<int>(static_cast<double>(std::rand()) / 2147483648.0 * 10.0));
}

void MBubble_AddBubble2::createBubbleAndShoot(int column) {
    const engine::Vec2 cell = getDestPos(column);
    const int colour = ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [] {
        return static_cast<int>(MMapData::getInstance()->randShootBubColor());
    });
    if (MBubble* bubble = MBubble::create(MMap::grid2Index(cell), colour)) addBubbleInGrid(bubble, cell);
}

engine::Vec2 MBubble_AddBubble2::getDestPos(int column) {
    const auto& map = MBubbleMng::getInstance()->getBubbleMap();
    // Walks from the highest index down, so the first match in the column is its lowest bubble. If
    // that one is in row 7 of column 3, the answer is (3, 8).
    for (auto it = map.rbegin(); it != map.rend(); ++it) {
        if (!it->second) continue;
        const engine::Vec2 at = MMap::index2Grid(it->first);
        if (static_cast<int>(at.x) == column) return engine::Vec2(at.x, at.y + 1.f);
    }
    return engine::Vec2(static_cast<float>(column), 4.f);
}

void MBubble_AddBubble2::addBubbleInGrid(MBubble* bubble, const engine::Vec2& cell) {
    MBubbleMng* board = MBubbleMng::getInstance();
    // Keeps the bubble alive until the release on either way out.
    bubble->retain();
    board->putBubbleInGrid(bubble, cell, false);
    bubble->setVisible(false);
    engine::Node* layer = board->getBubbleLayer();
    MBubble* flier = layer ? bubble->copy() : nullptr;
    engine::WeakRef<MBubble> placed(bubble);
    const auto land = [placed] {
        if (MBubble* b = placed.get()) {
            b->setVisible(true);
            b->setIsValid(true);
            b->bounceBouble();
        }
    };
    if (!flier) {
        land();
        bubble->release();
        return;
    }
    const engine::Vec2 target = MMap::grid2Location(cell);
    const float bottom = layer->convertToNodeSpace(engine::Vec2(0.f, 0.f)).y;
    const float height = engine::Director::getInstance()->getWinSize().height;
    // A full screen height takes half a second, so the speed stays about the same for any
    // distance: 568 of 1136 takes 0.25 s.
    const float seconds = std::trunc(std::fabs(bottom - target.y)) / height * 0.5f;
    layer->addChild(flier);
    // Starts straight below the target, so the flight is vertical. The copy sits in the bubble
    // layer, so target needs no conversion.
    flier->setPosition(engine::Vec2(target.x, bottom));
    flier->runAction(
        engine::Sequence::create({engine::MoveTo::create(seconds, target), engine::CallFunc::create(land),
                                  engine::RemoveSelf::create(true)}));
    bubble->release();
}
