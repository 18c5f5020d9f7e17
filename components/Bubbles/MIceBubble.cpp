/*
 * Turns a hit on the ice into either a thaw in its cell or an ordinary pop. onChainPop and
 * roundExplode store the kind and colour of the hit as the next id and then call explode, which
 * reads that id to choose. On a thaw the data of this object changes at once while showThawed
 * changes the picture later, so board and screen differ for the length of the delay. Once thawed,
 * isIce() is false and the chain, explode and effect overrides hand over to MBubble.
 */
#include "components/Bubbles/MIceBubble.h"

#include <new>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Sprite.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
const char* const kIceSound = "_SFX_Ice.mp3";
const char* const kIceEffect = "ef_ball_3k_103";

void playIceSound() {
    Sound::shared()->playSoundEffect(kIceSound, false, 250);
}
}  // namespace

MIceBubble* MIceBubble::create() {
    auto* b = new (std::nothrow) MIceBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MIceBubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    const bool ok = MBubble::initBase(index, BubbleMode_Item, BubType_Ice, colour, spriteName);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_103")) {
        item->playAnim("normal");
        setItem(item);
    }
    return ok;
}

void MIceBubble::playEnterAnim() {
    if (CreateBubbleItem* item = getItem()) item->playAnim("normal");
}

bool MIceBubble::isChained(int colour) {
    return isIce() || MBubble::isChained(colour);
}

float MIceBubble::onChainPop(ChainPop& pop) {
    if (!isIce()) return MBubble::onChainPop(pop);
    setNextId(pop.kind, pop.colour);
    explode(pop.running);
    return pop.running;
}

// A thawed bubble ignores this call, whereas onChainPop passes it on to the base.
void MIceBubble::roundExplode(float delay, BubID by) {
    if (!isIce()) return;
    setNextId(by.type, by.color);
    explode(delay);
}

float MIceBubble::explode(float delay) {
    // A second hit on a bubble already exploding neither counts nor thaws it again.
    if (isExplode()) return delay;
    const BubID next = getNextId();
    if (next.type != BubType_Normal) return MBubble::explode(delay);
    GameModelController* model = GameModelController::getInstance();
    // Counted before the next test, so a plain hit that ends in a pop on a won game adds this
    // share too.
    model->addEliminateNumStatistics(0.7692308f);
    if (model->isGameWin() || !isIce()) return MBubble::explode(delay);

    // The model thaws now; the picture after the ring's delay.
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(CoreFunc::getNormalBubSpriteName(next.color));
    // An empty sprite stands in for a missing frame, because the lines below use the pointer
    // unchecked.
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setVisible(false);
    sprite->setPosition(getPosition());
    if (layer && layer->getBubbleLayer()) layer->getBubbleLayer()->addChild(sprite);
    // The member holds one reference of its own: the old sprite's is given up and the new sprite
    // is retained, which keeps it alive even when there was no layer to add it to.
    if (_bubbleSprite) _bubbleSprite->removeFromParent();
    engine::safeRelease(_bubbleSprite);
    _bubbleSprite = sprite;
    _bubbleSprite->retain();
    _mode = BubbleMode_Sprite;
    setBubColor(next.color);
    // From here isIce() is false. Kind and colour must both be set before the bubble is handed to
    // addSumOfBubbles.
    setBubType(BubType_Normal);
    MBubbleMng::getInstance()->addSumOfBubbles(this);
    setNextId(static_cast<BubType>(0), 0);
    // With delay 0.3 the caller gets 0.3 back from a bubble that is already plain, and the hidden
    // sprite appears about 0.3 seconds later.
    StepSchedule::after(getTimerNode(), delay, [this]() { showThawed(); });
    return delay;
}

void MIceBubble::showThawed() {
    engine::Sprite* sprite = _bubbleSprite;
    if (!sprite) return;
    if (_itemNode) {
        // The children are gathered first, since removing them while walking getChildren() would
        // change the container under the loop. The item is left out because it is not carried
        // over.
        std::vector<engine::Node*> others;
        for (engine::Node* child : _itemNode->getChildren())
            if (child != _item) others.push_back(child);
        const engine::Size size = sprite->getContentSize();
        for (engine::Node* child : others) {
            // Held across the move, as the old parent's reference may be the last one.
            child->retain();
            child->removeFromParent();
            // The position is now in the sprite's own space, where half the size is the centre:
            // (30, 30) for a 60 by 60 sprite.
            child->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
            sprite->addChild(child);
            child->release();
        }
        removeItem();
        _itemNode->removeFromParent();
        engine::safeRelease(_itemNode);
    }
    sprite->setVisible(true);
    setPromptVisible(false);
    if (isAttach(AttachType_Custom)) deleteAttach(AttachType_Custom, 0.f);
    playIceSound();
    if (CreateBubbleItem* effect = CreateBubbleItem::loadFromCCBI(kIceEffect)) {
        addChild(effect);
        effect->playAnim("open", nullptr, true);
    }
}

void MIceBubble::explodeEffect() {
    if (!isIce()) return MBubble::explodeEffect();
    playIceSound();
    AnimationController::getInstance()->playBubbleAnimation(kIceEffect, "open", getPosition(), false);
}

void MIceBubble::dropExplodeEffect() {
    if (!isIce()) return MBubble::dropExplodeEffect();
    playIceSound();
    AnimationController::getInstance()->playScreenAnimation(kIceEffect, "open", getScreenPosition(), false);
}

void MIceBubble::cache() {
    Sound::shared()->preload(kIceSound);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createIce(const BubbleLoadArgs& args) {
    return args.setUp(MIceBubble::create(), BubbleMode_Item, BubType_Ice, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Ice, {BubType_Ice, "Ice",
                           BubbleKindTrait_PopsWithNeighbour | BubbleKindTrait_OutOfColourSearch, &createIce})
