/*
 * Keeps a bubble with two colour bits in _colour and turns it plain when one of them is popped.
 * explodeByColor() does this in two stages: type, colour and score change at once, while the
 * halves stay on screen until swapToSprite() runs from a delayed callback. Once _type is no longer
 * BubType_TwoColor, onChainPop(), explodeEffect() and refreshColorBlindness() pass to the base
 * versions. A dart takes another way and pops the whole bubble. Colour draws go through the screen
 * recorder, since they change the board.
 */
#include "components/Bubbles/MTwoColorBubble.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Sprite.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
// format takes the colour's index and then the ending: index 3 with "bi_ball_%d%s" gives
// "bi_ball_3.png", or "bi_ball_3_cbn.png" in colour-blind mode.
std::string halfPicture(const char* format, int colourBit) {
    const int index = BubbleCore::getInstance()->getColorIndex(static_cast<BubColor>(colourBit));
    char name[64];
    std::snprintf(name, sizeof name, format, index,
                  MPlayerData::getInstance()->isColorBlindnessMode() ? "_cbn.png" : ".png");
    return name;
}

void showFrame(engine::Sprite* sprite, const std::string& frame) {
    if (sprite) sprite->setSpriteFrame(frame);
}
}  // namespace

MTwoColorBubble* MTwoColorBubble::create(int index, int colours) {
    if (BubbleCore::getColorCount(colours) != 2) return nullptr;
    auto* b = new (std::nothrow) MTwoColorBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Item, BubType_TwoColor, colours));
}

bool MTwoColorBubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    if (!MBubble::initBase(index, BubbleMode_Spine, BubType_TwoColor, colour, spriteName)) return false;
    // The item has to be set before setColor(), which paints the halves on it; if it fails to
    // load, setColor() falls back to the base's drawing.
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_1380Item")) setItem(item);
    setColor(colour);
    return true;
}

void MTwoColorBubble::setColor(int colours) {
    _colour = colours;
    if (!_item) {
        // Calls the base by name: the virtual call would come back to setColor() through the
        // override below and never end while the type is two-coloured.
        MBubble::refreshColorBlindness();
        return;
    }
    std::vector<BubColor> bits;
    BubbleCore::getColors(colours, bits);
    if (bits.size() != 2) return;
    showFrame(_item->getCcbVarByName<engine::Sprite>("sp_left"), halfPicture("bi_ball_%d%s", bits[0]));
    showFrame(_item->getCcbVarByName<engine::Sprite>("sp_right"), halfPicture("bi_ball_212_%d%s", bits[1]));
}

void MTwoColorBubble::refreshColorBlindness() {
    if (_type == BubType_TwoColor)
        setColor(_colour);
    else
        MBubble::refreshColorBlindness();
}

float MTwoColorBubble::explodeByColor(int colour, float delay) {
    GameModelController* model = GameModelController::getInstance();
    model->addEliminateNumStatistics(0.5f);
    std::vector<BubColor> bits;
    BubbleCore::getColors(_colour, bits);
    if (bits.size() != 2) return delay;
    // Only a match with the lower bit removes the lower half: with halves 1 and 4, colour 1
    // removes 1 and keeps 4, while 4, or a foreign colour such as 2, removes 4 and keeps 1.
    const int removed = colour == static_cast<int>(bits[0]) ? bits[0] : bits[1];
    const int kept = removed == static_cast<int>(bits[0]) ? bits[1] : bits[0];
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    if (!layer) return 0.f;
    // The plain picture of the kept colour waits, hidden, under the halves.
    if (!_bubbleSprite) {
        _bubbleSprite = engine::Sprite::createWithSpriteFrameName(CoreFunc::getNormalBubSpriteName(kept));
        // An empty sprite stands in for a missing frame, so the calls below have an object to work
        // on. The retain gives the bubble its own hold on it, apart from the layer's.
        if (!_bubbleSprite) _bubbleSprite = engine::Sprite::create();
        _bubbleSprite->retain();
        if (engine::Node* bubbles = layer->getBubbleLayer()) bubbles->addChild(_bubbleSprite);
    } else {
        _bubbleSprite->setSpriteFrame(CoreFunc::getNormalBubSpriteName(kept));
    }
    _bubbleSprite->setPosition(getPosition());
    _bubbleSprite->setVisible(false);
    _mode = BubbleMode_Sprite;
    // The callbacks run later, when the bubble may already be gone; the weak reference then gives
    // null and they do nothing.
    engine::WeakRef<MBubble> self(this);
    const auto swap = [self] {
        if (auto* b = static_cast<MTwoColorBubble*>(self.get())) b->swapToSprite();
    };
    const int removedIndex = BubbleCore::getInstance()->getColorIndex(static_cast<BubColor>(removed));
    if (CreateBubbleItem* effect = CreateBubbleItem::loadFromCCBI("ef_ball_1380")) {
        addChild(effect);
        effect->callFuncCallBack = [swap](engine::Node*, int) { swap(); };
        effect->playAnim(std::to_string(removedIndex), nullptr, true, delay, false);
    } else {
        CoreFunc::delayNodeFunction(swap, getTimerNode(), delay);
    }
    // The rules see a plain bubble from here on, before the picture changes. The removed colour
    // was read earlier because _colour now loses it.
    _colour = kept;
    _type = BubType_Normal;
    const int score = BubbleCore::getInstance()->getExplodeScore(ExplodeScoreType_Pop);
    model->addScore(score);
    // The score is already counted; only its number waits for the half pop's end, at 0.5 + 2/15,
    // about 0.63 seconds, for a delay of 0.5.
    CoreFunc::delayNodeFunction(
        [self, score, removed] {
            if (MBubble* b = self.get()) b->addScoreEffect(b->getScreenPosition(), score, removed, 0.f);
        },
        getTimerNode(), delay + kHalfPopSeconds);
    return delay + kHalfPopSeconds;
}

void MTwoColorBubble::swapToSprite() {
    if (_bubbleSprite) {
        _bubbleSprite->setVisible(true);
        _bubbleSprite->setScale(isAttach(AttachType_Switch) ? 0.85f : 1.f);
    }
    if (_itemNode) {
        engine::Vec2 centre;
        if (_bubbleSprite) centre = engine::Vec2(_bubbleSprite->getContentSize().width / 2.f,
                                                 _bubbleSprite->getContentSize().height / 2.f);
        // Collected first, because moving a child changes the list being walked. The item is left
        // out, since it goes away with the halves.
        std::vector<engine::Node*> others;
        for (engine::Node* child : _itemNode->getChildren())
            if (child != _item) others.push_back(child);
        for (engine::Node* child : others) {
            if (!_bubbleSprite) break;
            // Holds the child while it has no parent, as leaving the old one may drop its last
            // reference. Removing it without cleanup keeps its running actions.
            child->retain();
            child->removeFromParentAndCleanup(false);
            _bubbleSprite->addChild(child);
            child->setPosition(centre);
            child->release();
        }
        removeItem();
        _itemNode->removeFromParent();
        engine::safeRelease(_itemNode);
    } else {
        removeItem();
    }
    if (isAttach(AttachType_Prompt)) setPromptVisible(false);
    deleteAttach(AttachType_Custom, 0.f);
}

// A whole pop counts for both halves: with a pop score of 10, a score of 10 goes on to the base as
// 20.
void MTwoColorBubble::explodeScore(int score, float delay) {
    if (_type == BubType_TwoColor) {
        const int extra = BubbleCore::getInstance()->getExplodeScore(ExplodeScoreType_Pop);
        GameModelController::getInstance()->addScore(extra);
        score += extra;
    }
    MBubble::explodeScore(score, delay);
}

void MTwoColorBubble::explodeEffect() {
    if (_type != BubType_TwoColor) {
        MBubble::explodeEffect();
        return;
    }
    playExplodeSound();
    AnimationController::getInstance()->playScreenAnimation("ef_ball_1380_1", "8", getScreenPosition(), false);
}

// Stays on the item, unlike the half pop: the left sprite takes the whole plain picture and the
// right one is hidden.
void MTwoColorBubble::switchToNormalBub(int colour) {
    _type = BubType_Normal;
    _colour = colour;
    if (!_item) return;
    showFrame(_item->getCcbVarByName<engine::Sprite>("sp_left"), CoreFunc::getNormalBubSpriteName(colour));
    if (auto* right = _item->getCcbVarByName<engine::Sprite>("sp_right")) right->setVisible(false);
}

bool MTwoColorBubble::takeDartHit(float delay) {
    std::vector<BubColor> colours;
    BubbleCore::getColors(getBubColor(), colours);
    dropScore(colours.empty() ? 0 : colours.front(), delay);
    explode(delay);
    return true;
}

float MTwoColorBubble::onChainPop(ChainPop& pop) {
    // Once plain, it pops like one.
    if (_type != BubType_TwoColor) return MBubble::onChainPop(pop);
    return explodeByColor(pop.colour, pop.running);
}

int MTwoColorBubble::chainColour() {
    if (_type != BubType_TwoColor) return _colour;
    std::vector<BubColor> bits;
    BubbleCore::getColors(_colour, bits);
    if (bits.empty()) return _colour;
    // Which half leads changes the board: the draw passes the record. A recorded
    // value that is not one of the halves takes the lower one.
    const int drawn = ScreenRecordController::getInstance()->draw(
        RecordDraw_NormalColor, [&bits] { return static_cast<int>(bits[static_cast<size_t>(rand() % 2) % bits.size()]); });
    return std::find(bits.begin(), bits.end(), drawn) != bits.end() ? drawn : static_cast<int>(bits.front());
}

// ---- registration ----------------------------------------------------------------------

namespace {
// A colourless row draws two of the level's colours, through the recorder. A draw
// of fewer than two colours makes a plain bubble of what it gave, or nothing.
MBubble* createTwoColor(const BubbleLoadArgs& args) {
    int colour = args.rowColour;
    if (!colour)
        colour = ScreenRecordController::getInstance()->draw(
            RecordDraw_NormalColor, [] { return MMapData::getInstance()->getLevelRandomColor(2); });
    // The checks hold for a row's own colour too: one bit gives a plain bubble, and three or more
    // reach create(), which refuses them.
    if (colour <= 0) return nullptr;
    if (BubbleCore::getColorCount(colour) == 1) return MBubble::create(args.index, colour);
    return MTwoColorBubble::create(args.index, colour);
}
}  // namespace

REGISTER_BUBBLE_KIND(TwoColor,
                     {BubType_TwoColor, "TwoColor",
                      BubbleKindTrait_NoBuddyTarget | BubbleKindTrait_HalfInColourCount, &createTwoColor})
