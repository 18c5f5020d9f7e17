/*
 * A bubble is a scene node whose pictures are separate nodes: its sprite sits in one layer, its
 * item or spine under an item node in another, so the transform setters repeat a change on them
 * and on the attachment holder. initBase fills the fields and needs a running game scene; setItem
 * or setItemSpine then adds the richer picture. While the bubble is visible, visit decides whether
 * it is on screen and has onBubbleEnter and onBubbleExit attach or detach that picture. The
 * neighbour walk and the chain tests answer for matching. The pictures and the holder are kept by
 * a retain of their own, and removeFromParentCustom gives them back and ends the bubble's valid
 * state.
 */
#include "core/board/MBubble.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "components/Bubbles/Attach/MAttach.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/LogOnce.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"
#include "spine/QCoreSpine.h"

namespace {
// None while no game scene runs; callers test for it before they touch a layer.
MGameLayer* gameLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getMGameLayer() : nullptr;
}

const engine::Color3B kSleepTint(130, 130, 130);

// Moves node under parent at z (kept alive across the move) and places it.
void moveUnder(engine::Node* node, engine::Node* parent, int z, const engine::Vec2& position) {
    if (!node || !parent) return;
    // Leaving the old parent may drop the last reference, so one is held until the new parent has
    // the node. Cleanup is off so that running actions survive the move.
    node->retain();
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
    node->setPosition(position);
    node->release();
}
}  // namespace

MBubble::MBubble() = default;

// Gives up only this bubble's reference; the holder is not taken from its parent or emptied here.
// The pointer is cleared, so a second call does nothing.
void MBubble::releaseHolder() {
    if (MBubbleAttach* holder = _attachHolder) {
        holder->release();
        _attachHolder = nullptr;
    }
}

// The pictures hang in the scene's layers and not under this node, so they would stay on screen if
// they were not taken out here.
MBubble::~MBubble() {
    dropPictures();
    releaseHolder();
    engine::safeRelease(_timerNode);
}

// The index need not be a cell: copy and the factory pass -2 for a bubble that is not on the grid.
// None when memory, init or initBase fails.
MBubble* MBubble::create(int index, int colour) {
    auto* bubble = new (std::nothrow) MBubble();
    if (!bubble) return nullptr;
    // The plain class keeps the base onTurnEnd: it has no turn-end rules from the start.
    bubble->_noTurnEndRules = true;
    if (!engine::finishCreate(bubble, bubble->init() && bubble->initBase(index, BubbleMode_Sprite, BubType_Normal,
                                                                         colour, nullptr)))
        return nullptr;
    // Set after initBase so that the override also reaches the sprite just made.
    bubble->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bubble->setIgnoreAnchorPointForPosition(false);
    return bubble;
}

// ---- set-up --------------------------------------------------------------------------

std::string MBubble::spriteNameFor(const char* spriteName) const {
    // A name given by the caller wins over the one derived from the colour.
    if (spriteName) return spriteName;
    return CoreFunc::getNormalBubSpriteName(_colour);
}

// The four fields are written before the scene is looked up, so they hold the new values even when
// this returns false. Without a game layer the set-up fails in every mode, also in those that make
// no sprite.
bool MBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    _colour = colour;
    _mode = mode;
    _index = index;
    _type = type;
    MGameLayer* layer = gameLayer();
    if (!layer) return false;
    // Item and spine modes get no sprite here. A sprite that already exists is kept, so a second
    // call changes the fields but not the picture.
    if ((mode == BubbleMode_Sprite || mode == BubbleMode_SpriteItem) && !_bubbleSprite) {
        const std::string name = spriteNameFor(spriteName);
        _bubbleSprite = engine::Sprite::createWithSpriteFrameName(name);
        // An unknown frame name gives an empty sprite instead of none, so the lines below can use
        // the pointer.
        if (!_bubbleSprite) _bubbleSprite = engine::Sprite::create();
        // The bubble's own reference keeps the sprite alive when it leaves its layer, and also
        // when there is no layer to add it to.
        _bubbleSprite->retain();
        if (engine::Node* spriteLayer = layer->getBubbleLayer()) spriteLayer->addChild(_bubbleSprite);
        _bubbleSprite->setPosition(getPosition());
    }
    _exploded = false;
    _valid = true;
    return true;
}

// Made on first use and then kept until the destructor; as a child of the bubble it moves and is
// cleaned up with it.
engine::Node* MBubble::getTimerNode() {
    if (!_timerNode) {
        _timerNode = engine::Node::create();
        _timerNode->retain();
        addChild(_timerNode);
    }
    return _timerNode;
}

void MBubble::setIndex(int index) {
    // Only -1 is reported, and it is stored all the same; other negative values such as -2 pass
    // silently.
    if (index == -1) {
        // Said once per kind: a board that lifts its bubbles out of their cells
        // (the rotating mouse's ring) does so every turn.
        const BubbleKindRecord* kind = BubbleKindRegistry::find(_type);
        const std::string name = kind ? kind->name : "kind " + std::to_string(_type);
        engine::logOnce(
            "index invalid " + name,
            "index invalid: grid index -1 for a %s bubble (kind %d, colour %d) at index %d; stored, "
            "said once per kind",
            name.c_str(), static_cast<int>(getBubType()), getBubColor(), getIndex());
    }
    _index = index;
}

engine::Vec2 MBubble::gridLocation() const {
    // A negative index has no cell, so the answer is (-1, -1) and index2Grid is not asked.
    if (_index < 0) return engine::Vec2(-1.f, -1.f);
    return MMap::index2Grid(_index);
}

// ---- mirrored transforms ---------------------------------------------------------------

template <class F>
void MBubble::mirror(F&& apply) {
    // The sprite and the item node are siblings in other layers, so they inherit nothing from this
    // node and must be told. An item or spine under the item node follows it as a child.
    if (_bubbleSprite) apply(static_cast<engine::Node*>(_bubbleSprite));
    if (_itemNode) apply(_itemNode);
}

// The pattern of the setters below: the node first, then its pictures, then the attachments.
// Calling engine::Node's version directly would leave the pictures behind.
void MBubble::setPosition(const engine::Vec2& position) {
    engine::Node::setPosition(position);
    mirror([&](engine::Node* n) { n->setPosition(position); });
    if (_attachHolder) _attachHolder->setAttachPosition(position.x, position.y);
}

void MBubble::setScaleX(float sx) {
    engine::Node::setScaleX(sx);
    mirror([&](engine::Node* n) { n->setScaleX(sx); });
    if (_attachHolder) _attachHolder->setAttachScaleX(sx);
}

void MBubble::setScaleY(float sy) {
    engine::Node::setScaleY(sy);
    mirror([&](engine::Node* n) { n->setScaleY(sy); });
    if (_attachHolder) _attachHolder->setAttachScaleY(sy);
}

void MBubble::setScale(float scale) {
    engine::Node::setScale(scale);
    mirror([&](engine::Node* n) { n->setScale(scale); });
    if (_attachHolder) _attachHolder->setAttachScale(scale);
}

void MBubble::setScale(float sx, float sy) {
    engine::Node::setScale(sx, sy);
    mirror([&](engine::Node* n) { n->setScale(sx, sy); });
    if (_attachHolder) _attachHolder->setAttachScale(sx, sy);
}

void MBubble::setRotation(float degrees) {
    engine::Node::setRotation(degrees);
    mirror([&](engine::Node* n) { n->setRotation(degrees); });
    if (_attachHolder) _attachHolder->setAttachRotation(degrees);
}

void MBubble::setRotationSkewX(float degrees) {
    engine::Node::setRotationSkewX(degrees);
    mirror([&](engine::Node* n) { n->setRotationSkewX(degrees); });
    if (_attachHolder) _attachHolder->setAttachRotationSkewX(degrees);
}

void MBubble::setRotationSkewY(float degrees) {
    engine::Node::setRotationSkewY(degrees);
    mirror([&](engine::Node* n) { n->setRotationSkewY(degrees); });
    if (_attachHolder) _attachHolder->setAttachRotationSkewY(degrees);
}

void MBubble::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    mirror([&](engine::Node* n) { n->setVisible(visible); });
    if (_attachHolder) _attachHolder->setAttachVisible(visible);
}

void MBubble::setOpacity(uint8_t opacity) {
    engine::Node::setOpacity(opacity);
    mirror([&](engine::Node* n) { n->setOpacity(opacity); });
    if (_attachHolder) _attachHolder->setAttachOpacity(opacity);
}

void MBubble::setAnchorPoint(const engine::Vec2& anchor) {
    engine::Node::setAnchorPoint(anchor);
    mirror([&](engine::Node* n) { n->setAnchorPoint(anchor); });
    // An anchor is not inherited from a parent, so the item needs it set on itself as well as on
    // the item node.
    if (_item) _item->setAnchorPoint(anchor);
    if (_attachHolder) _attachHolder->setAttachAnchorPoint(anchor);
}

void MBubble::setColor(const engine::Color3B& color) {
    engine::Node::setColor(color);
    if (_bubbleSprite) _bubbleSprite->setColor(color);
    // The item is coloured directly when there is one; the item node takes the colour only when it
    // holds something else, such as a spine.
    if (_item)
        _item->setColor(color);
    else if (_itemNode)
        _itemNode->setColor(color);
    if (_attachHolder) _attachHolder->setAttachColor(color);
}

// ---- kind and colour --------------------------------------------------------------------

void MBubble::setBubType(BubType type) {
    _type = type;
    if (hasKindTrait(BubbleKindTrait_PlainBall) && _bubbleSprite)
        _bubbleSprite->setSpriteFrame(CoreFunc::getNormalBubSpriteName(_colour));
}

// The colour is stored before the hook runs, so an override reads the new colour from the bubble
// and learns the old one only from its argument.
void MBubble::setBubColor(int colour) {
    const int old = _colour;
    _colour = colour;
    onBubColorSetted(old, colour);
}

void MBubble::onBubColorSetted(int, int newColour) {
    // A colour value can stand for several colours at once. Only a single colour has a plain ball
    // picture to show; with any other count the sprite keeps its frame.
    if (hasKindTrait(BubbleKindTrait_PlainBall) && _bubbleSprite && BubbleCore::getColorCount(newColour) == 1)
        _bubbleSprite->setSpriteFrame(CoreFunc::getNormalBubSpriteName(newColour));
}

// The colour is unchanged; the frame name is asked for again because it may now be a different one
// for the same colour.
void MBubble::refreshColorBlindness() {
    if (hasKindTrait(BubbleKindTrait_PlainBall) && _bubbleSprite)
        _bubbleSprite->setSpriteFrame(CoreFunc::getNormalBubSpriteName(_colour));
}

bool MBubble::containsSameColor(int a, int b) {
    return BubbleCore::isHaveSameColor(a, b);
}

void MBubble::setTempExplodeTime(float t) {
    // Keeps the earliest time offered: with 0.3 held, 0.5 is ignored and 0.2 replaces it.
    if (t < _tempExplodeTime) _tempExplodeTime = t;
}

// ---- attachments ---------------------------------------------------------------------------

void MBubble::replaceAttach(MBubbleAttach* holder) {
    // The same holder again is a no-op. For another one, the new holder is retained before the old
    // is released, in case the old one is what keeps it alive. Passing none just removes the
    // present holder.
    if (holder == _attachHolder) return;
    if (holder) holder->retain();
    if (_attachHolder) {
        _attachHolder->removeFromParent();
        _attachHolder->release();
    }
    _attachHolder = holder;
    if (holder) {
        AttachHandOvers::note();
        // A node can have one parent, so a holder coming from elsewhere is detached before it is
        // added here.
        if (holder->getParent()) holder->removeFromParent();
        addChild(holder);
    }
}

// Makes the holder on first demand, so a bubble without attachments carries none. May still be
// none when creation fails.
MBubbleAttach* MBubble::attachHolder() {
    if (!_attachHolder) {
        _attachHolder = MBubbleAttach::create(this);
        if (!_attachHolder) return nullptr;
        _attachHolder->retain();
        addChild(_attachHolder);
    }
    return _attachHolder;
}

bool MBubble::holderHas(AttachType type) const {
    // The holder is used without a test, here and in the other holder... methods and
    // deleteFromHolder, so the caller must first know that there is one.
    return _attachHolder->isAttach(type);
}

bool MBubble::holderHasTrait(unsigned traits) const {
    return _attachHolder->hasTrait(traits);
}

void MBubble::deleteAttachWith(AttachTrait trait, float delay) {
    if (_attachHolder) _attachHolder->deleteAttachWith(trait, delay);
}

void MBubble::carryAttach(AttachCarry step) {
    if (_attachHolder) _attachHolder->carry(step);
}

void MBubble::holderPop(AttachPop step) {
    _attachHolder->pop(step);
}

void MBubble::holderDrop(AttachDrop how, float delay) {
    _attachHolder->drop(how, delay);
}

bool MBubble::holderStrike(float delay) {
    return _attachHolder->strike(delay);
}

float MBubble::holderChainPopDelay() const {
    return _attachHolder->chainPopDelay();
}

bool MBubble::holderChainPop(const AttachChainPop& pop) {
    return _attachHolder->chainPop(pop);
}

bool MBubble::holderTakesChainPop() const {
    return _attachHolder->takesChainPop();
}

BlastCover MBubble::holderBlast(const AttachBlast& blast) {
    return _attachHolder->blast(blast);
}

BlastCover MBubble::holderBlastAnswer(const AttachBlast& blast) const {
    return _attachHolder->blastAnswer(blast);
}

void MBubble::setAttach(AttachType type, int parameter) {
    MBubbleAttach* holder = attachHolder();
    if (!holder) return;
    holder->setAttach(type, parameter);
    // Runs after the attachment is in place, so changeToFrozen finds the bubble already carrying
    // it.
    if (MAttachRegistry::traitsOf(type) & AttachTrait_Freezes) changeToFrozen();
}

void MBubble::setAttach(AttachType type, MAttach* attach) {
    // Clearing an attachment on a bubble that has no holder would otherwise make an empty holder.
    // With a holder, none is passed on to it. Unlike the overload above, this one does not call
    // changeToFrozen.
    if (!attach && !_attachHolder) return;
    if (MBubbleAttach* holder = attachHolder()) holder->setAttach(type, attach);
}

void MBubble::deleteFromHolder(AttachType type, float delay) {
    _attachHolder->deleteAttach(type, delay);
}

MAttach* MBubble::getAttach(AttachType type) {
    return _attachHolder ? _attachHolder->getAttach(type) : nullptr;
}

void MBubble::setPromptVisible(bool visible) {
    // Hiding the hint also makes a holder when there is none yet.
    MBubbleAttach* holder = attachHolder();
    if (!holder) return;
    holder->showHint(visible, _index);
}

bool MBubble::isSwitchOn() {
    // The trait test must stay first: the right side uses the holder without checking it.
    return hasAttachTrait(AttachTrait_Toggles) && !_attachHolder->holdsBubbleOff();
}

bool MBubble::isSwitchValid() {
    // A bubble without a holder has nothing to switch it off and counts as valid.
    return !_attachHolder || !_attachHolder->holdsBubbleOff();
}

bool MBubble::isAttachValid() {
    // A freezing attachment makes the answer false whatever the switch says.
    if (hasAttachTrait(AttachTrait_Freezes)) return false;
    return isSwitchValid();
}

bool MBubble::isAttachChained(MBubble* b, int colour) {
    if (!b) return false;
    // Frozen comes before switch and colour: a frozen red bubble is reached by a blue chain. A
    // bubble that is switched off is not chained even in its own colour; the rest are decided by
    // their kind's isChained.
    if (b->hasAttachTrait(AttachTrait_Freezes)) return true;
    return b->isSwitchValid() ? b->isChained(colour) : false;
}

bool MBubble::isRoundExplodeBubble(MBubble* b) {
    if (!b) return false;
    if (b->hasAttachTrait(AttachTrait_Freezes)) return true;
    return BubbleKindRegistry::has(b->getBubType(), BubbleKindTrait_PopsWithNeighbour);
}

bool MBubble::joinsChainOf(MBubble* n, int colour) {
    // These rule a bubble out before its colour is looked at: kinds outside the match walk,
    // sleeping ones and those already waiting to explode.
    if (!n || n->hasKindTrait(BubbleKindTrait_OutOfMatchWalk) || n->isSleep() || n->isWaitExplode() != 0)
        return false;
    return isAttachChained(n, colour);
}

bool MBubble::passesChainOn(MBubble* b) {
    // Says whether a chain that reached b goes on to b's neighbours. An ordinary bubble passes it
    // on; a frozen one, or one that pops with its neighbour, is an end point unless its kind has
    // LinksChain.
    return !isRoundExplodeBubble(b) || BubbleKindRegistry::has(b->getBubType(), BubbleKindTrait_LinksChain);
}

void MBubble::turnEnd(TurnEndPass& pass) {
    // The bubble's own rules run before those of its attachments. The holder is read afterwards,
    // so one that was replaced or removed by onTurnEnd is respected.
    onTurnEnd(pass);
    if (_attachHolder) _attachHolder->onTurnEnd(pass);
}

bool MBubble::holderTakesPartIn(TurnEndPhase phase) const {
    return _attachHolder->takesPartIn(phase);
}

unsigned MBubble::holderPhases() const {
    return _attachHolder->phases();
}

bool MBubble::isThrowTarget() {
    // A plain awake bubble on screen, not switched on.
    return !_asleep && hasKindTrait(BubbleKindTrait_ThrowTarget) && isIphone6ScreenIn() && !isSwitchOn();
}

void MBubble::takePaint(int colour) {
    if (BubbleKindRegistry::has(_type, BubbleKindTrait_TakesPaint)) setBubColor(colour);
}

bool MBubble::isChained(int colour) {
    return BubbleCore::isHaveSameColor(_colour, colour);
}

bool MBubble::isChangeState() {
    // Reading clears the flag: after one change the first call gives true and the next gives
    // false, so a second reader would miss it.
    const bool changed = _stateChanged;
    _stateChanged = false;
    return changed;
}

void MBubble::brokeFrozen(float delay) {
    // The flag is raised before the wake-up, so code that wakeupfromFrozen runs can already see
    // the change.
    _stateChanged = true;
    wakeupfromFrozen(delay);
}

// ---- pictures ------------------------------------------------------------------------------

void MBubble::setItem(CreateBubbleItem* item, int) {
    // Setting the same item again skips the reference counting but still attaches and centres it.
    // The new item is retained before the old is released. The second parameter is not used.
    if (item != _item) {
        if (item) item->retain();
        engine::safeRelease(_item);
        _item = item;
    }
    if (item && _itemNode) {
        if (item->getParent() != _itemNode) {
            if (item->getParent()) item->removeFromParent();
            _itemNode->addChild(item);
        }
        // The item is centred in the node's content size; a node made by setItem below has size 0
        // by 0, so the item sits at its origin.
        const engine::Size size = _itemNode->getContentSize();
        item->setPosition(size.width / 2, size.height / 2);
    }
}

void MBubble::setItem(CreateBubbleItem* item) {
    // In this mode setSleepState can have hidden the sprite, so it is shown again when an item is
    // set.
    if (_mode == BubbleMode_SpriteItem && _bubbleSprite) _bubbleSprite->setVisible(true);
    if (!_itemNode) {
        MGameLayer* layer = gameLayer();
        engine::Node* itemLayer = layer ? layer->getItemLayer() : nullptr;
        // Without an item layer the call ends here and the item is not kept.
        if (!itemLayer) return;
        _itemNode = engine::Node::create();
        // Retained because the node leaves its layer at times, for instance in toOtherLayer and
        // changeItemLayer.
        _itemNode->retain();
        _itemNode->setCascadeOpacityEnabled(true);
        itemLayer->addChild(_itemNode);
        _itemNode->setPosition(getPosition());
    }
    setItem(item, 199);
}

void MBubble::removeItem() {
    if (!_item) return;
    // Only the item goes; the item node stays in its layer, ready for the next setItem.
    _item->removeFromParent();
    engine::safeRelease(_item);
}

void MBubble::setItemSpine(QCoreSpine* spine) {
    // The first spine stays: a second one is ignored until removeItemSpine has run.
    if (_itemSpine || !spine) return;
    spine->retain();
    _itemSpine = spine;
    if (!_itemNode) {
        MGameLayer* layer = gameLayer();
        // The mode picks the layer only when the item node is made. If a node exists already, the
        // spine goes under it wherever that node is.
        engine::Node* spineLayer = layer ? (_mode == BubbleMode_SpineTop ? layer->getSpineLayer2() : layer->getSpineLayer())
                                         : nullptr;
        // The spine is already held at this point, so it stays with the bubble without being
        // shown.
        if (!spineLayer) return;
        _itemNode = engine::Node::create();
        _itemNode->retain();
        _itemNode->setCascadeOpacityEnabled(true);
        spineLayer->addChild(_itemNode);
        _itemNode->setPosition(getPosition());
    }
    _itemNode->addChild(spine);
}

// Works like setItemSpine but makes the item node in the bomb effect layer. The z value counts
// only when the node is made here.
void MBubble::setItemSpineTop(QCoreSpine* spine, int z) {
    if (_itemSpine || !spine) return;
    spine->retain();
    _itemSpine = spine;
    if (!_itemNode) {
        MGameLayer* layer = gameLayer();
        engine::Node* top = layer ? layer->getBombEffectLayer() : nullptr;
        if (!top) return;
        _itemNode = engine::Node::create();
        _itemNode->retain();
        _itemNode->setCascadeOpacityEnabled(true);
        top->addChild(_itemNode, z);
        _itemNode->setPosition(getPosition());
    }
    _itemNode->addChild(spine);
}

void MBubble::removeItemSpine() {
    if (!_itemSpine) return;
    _itemSpine->removeFromParent();
    engine::safeRelease(_itemSpine);
}

// The one node that animations play on. A bubble in BubbleMode_SpriteItem has two pictures and
// gets none; an item or spine mode also gives none before its picture is set.
engine::Node* MBubble::getAnimNode() {
    switch (_mode) {
        case BubbleMode_Sprite: return _bubbleSprite;
        case BubbleMode_Item: return _item;
        case BubbleMode_Spine:
        case BubbleMode_SpineTop: return _itemSpine;
        default: return nullptr;
    }
}

void MBubble::setBubbleSprite(const char* frameName) {
    if (_bubbleSprite && frameName) _bubbleSprite->setSpriteFrame(frameName);
}

void MBubble::changeItemLayer() {
    // Only takes the item node out of its layer; it is not placed in another. The bubble's
    // reference keeps it alive, and its actions are not cleaned up.
    if (_itemNode && _itemNode->getParent()) _itemNode->removeFromParentAndCleanup(false);
}

void MBubble::change2Gray() {
    switch (_mode) {
        case BubbleMode_Sprite: CoreFunc::addColorGray(_bubbleSprite); break;
        case BubbleMode_Item: CoreFunc::addAllColorGray(_item); break;
        case BubbleMode_SpriteItem:
            CoreFunc::addColorGray(_bubbleSprite);
            CoreFunc::addAllColorGray(_item);
            break;
        default: CoreFunc::addAllColorGray(_itemSpine); break;
    }
}

void MBubble::explodeDelayFinished() {
    // Only a sprite bubble is restored: the sprite is shown again and everything that was added on
    // top of it is removed.
    if (_mode != BubbleMode_Sprite || !_bubbleSprite) return;
    _bubbleSprite->setVisible(true);
    _bubbleSprite->removeAllChildren();
}

void MBubble::cache() {
    if (!hasKindTrait(BubbleKindTrait_PlainBall)) return;
    AnimationController::getInstance()->cacheAnimation(CoreFunc::getNormalBubExpCcbName(_colour));
}

MBubble* MBubble::copy() {
    // Only the colour is carried over. The copy is a plain bubble with index -2, without
    // attachments, item or state.
    return create(-2, _colour);
}

// ---- sleep display ----------------------------------------------------------------------------

void MBubble::setNormalSleep(bool grey) {
    // Changes the tint alone; _asleep and the item node stay as they are, unlike in setSleepState.
    if (!_bubbleSprite) return;
    const engine::Color3B colour = grey ? kSleepTint : engine::Color3B::WHITE;
    // The shown colour always follows the set one: setting it again would change nothing.
    if (_bubbleSprite->getColor() == colour) return;
    _bubbleSprite->setColor(colour);
}

void MBubble::setSleepState(bool asleep) {
    _asleep = asleep;
    if (_bubbleSprite) _bubbleSprite->setColor(asleep ? kSleepTint : engine::Color3B::WHITE);
    if (_itemNode) _itemNode->setVisible(!asleep);
    // The sprite takes the item's place: asleep, the item node is hidden and the grey sprite
    // shown; awake, the reverse.
    if (_mode == BubbleMode_SpriteItem && _bubbleSprite) _bubbleSprite->setVisible(asleep);
}

void MBubble::setBubbleOpacity(float opacity) {
    if (!_bubbleSprite) return;
    _bubbleSprite->setCascadeOpacityEnabled(true);
    // Clamped before the cast, since a float outside 0 to 255 cannot be converted to a byte
    // reliably. Adding 0.5 rounds: 0.5 gives 128 and 1.0 gives 255.
    const float clamped = opacity < 0.f ? 0.f : (opacity > 1.f ? 1.f : opacity);
    _bubbleSprite->setOpacity(static_cast<uint8_t>(clamped * 255.f + 0.5f));
}

// ---- culling ------------------------------------------------------------------------------------

bool MBubble::intersectsTest(const engine::Rect& rect) {
    engine::Rect box = getBoundingBox();
    // The bounding box is in the parent's space, so its origin is moved to world space to match
    // rect. Only the origin is converted; the size is then fixed at 60 by 60, whatever the content
    // size.
    if (engine::Node* parent = getParent()) box.origin = parent->convertToWorldSpace(box.origin);
    box.size = engine::Size(60.f, 60.f);
    return box.intersectsRect(rect);
}

void MBubble::visit(const engine::AffineTransform& parentTransform, bool parentVisible) {
    // A hidden bubble skips enter and exit as well, so _entered keeps its last value until it is
    // shown again.
    if (!isVisible()) return;
    const engine::Director* director = engine::Director::getInstance();
    // The test runs at most once per frame; further visits in the same frame use the stored
    // answer.
    if (_screenTestFrame != director->getTotalFrames()) {
        _screenTestFrame = director->getTotalFrames();
        // As intersectsTest, with the parent's world transform this pass has
        // already made in place of a walk up the tree; a bubble at rest on a
        // board at rest keeps its answer (its inputs compared bit for bit).
        const engine::AffineTransform& t = getNodeToParentTransform();
        const engine::Size window = director->getWinSize();
        // Eight bytes for the stamp, six floats for the transform and two for each of the two
        // sizes make 48. Padding would hold undefined bytes and could make equal inputs look
        // different.
        static_assert(sizeof(ScreenTestInputs) == 8 + 10 * sizeof(float), "compared as bytes: no padding");
        // The parent's world is known by its stamp (0: a transform no node
        // holds, tested afresh each time).
        const unsigned long long parentStamp = handedStamp(parentTransform);
        // Compared where they stand (a copy made first would be read back at once).
        if (!_screenTested || parentStamp == 0 || parentStamp != _screenTestInputs.parent ||
            !engine::sameBits(t, _screenTestInputs.own) ||
            !engine::sameBits(_contentSize, _screenTestInputs.size) ||
            !engine::sameBits(window, _screenTestInputs.window)) {
            const ScreenTestInputs inputs{parentStamp, t, _contentSize, window};
            _screenTestInputs = inputs;
            _screenTested = true;
            // With rotation or a negative scale, any of the four corners can be the lowest or
            // leftmost. The smallest x and y together give the origin of the bounding box in the
            // parent's space, which the parent's transform then takes to the world.
            const float w = _contentSize.width, h = _contentSize.height;
            const engine::Vec2 p1 = t.apply(engine::Vec2(0.f, 0.f)), p2 = t.apply(engine::Vec2(w, 0.f));
            const engine::Vec2 p3 = t.apply(engine::Vec2(0.f, h)), p4 = t.apply(engine::Vec2(w, h));
            auto least = [](float a, float b) { return b < a ? b : a; };
            const engine::Vec2 origin = parentTransform.apply(engine::Vec2(
                least(least(p1.x, p2.x), least(p3.x, p4.x)), least(least(p1.y, p2.y), least(p3.y, p4.y))));
            const engine::Size& win = inputs.window;
            // The 30 point margin lets a bubble enter shortly before it is seen. The box is 60
            // wide, so at x = -89 its right edge is at -29 and it still counts; at x = -91 the
            // edge is at -31 and it does not.
            _onScreen = engine::Rect(origin.x, origin.y, 60.f, 60.f)
                            .intersectsRect(engine::Rect(-30.f, -30.f, win.width + 60.f, win.height + 60.f));
        }
    }
    // Enter comes before the draw pass so that an item put back here is drawn in the same frame.
    // Off screen, the bubble's children are not visited either.
    if (_onScreen) {
        onBubbleEnter();
        engine::Node::visit(parentTransform, parentVisible);
    } else if (_entered) {
        onBubbleExit();
    }
}

void MBubble::onBubbleEnter() {
    // Runs once per stay on screen; visit calls it every time.
    if (_entered) return;
    _entered = true;
    if (_item) {
        // Puts back what onBubbleExit took out. An item goes before a spine, and a bubble with
        // neither returns without an animation, as does one whose spine is still attached.
        if (_itemNode && !_item->getParent()) _itemNode->addChild(_item);
    } else if (_itemSpine && !_itemSpine->getParent()) {
        if (_itemNode) _itemNode->addChild(_itemSpine);
    } else {
        return;
    }
    playEnterAnim();
}

void MBubble::onBubbleExit() {
    if (!_entered) return;
    _entered = false;
    // Detached without cleanup, so the picture's actions are kept. The bubble's own reference
    // keeps it alive until it enters again.
    if (_item)
        _item->removeFromParentAndCleanup(false);
    else if (_itemSpine)
        _itemSpine->removeFromParentAndCleanup(false);
}

// ---- screen tests ------------------------------------------------------------------------------

bool MBubble::isViewScreenIn() const {
    // Compares rows with the largest row of the board: if that is 20, row 10 is in view (10 < 11)
    // and row 9 is not (11).
    return static_cast<float>(MBubbleMng::getInstance()->getMaxYofBubbleMap()) - gridLocation().y < 11.f;
}

bool MBubble::isViewScreenInByGrid(const engine::Vec2& grid) {
    return isViewScreenInByGrid(grid, MBubbleMng::getInstance()->getMaxYofBubbleMap());
}

// ---- layers ------------------------------------------------------------------------------------------

void MBubble::toOtherLayer(engine::Node* layer, int z) {
    if (!layer) return;
    _inBubbleLayer = false;
    engine::Node* picture = nullptr;
    // Picks the picture whose place on screen counts. An item mode without an item gives none, and
    // the bubble's own position is used instead.
    if (_mode == BubbleMode_Sprite)
        picture = _bubbleSprite;
    else if (_mode == BubbleMode_Item || _mode == BubbleMode_SpriteItem)
        picture = _item ? _itemNode : nullptr;
    else
        picture = _itemNode;
    // Read before anything moves: once a node has a new parent, its world position is a different
    // one.
    const engine::Vec2 world = picture ? CoreFunc::getWorldPosition(picture) : CoreFunc::getWorldPosition(this);
    const engine::Vec2 local = layer->convertToNodeSpace(world);
    // The attachments first: the new position is copied onto them in their new layer.
    if (_attachHolder) _attachHolder->toOtherLayer(layer, z);
    moveUnder(this, layer, z, local);
    // After the attachments and the bubble have moved, this copies the position onto the pictures
    // and the holder. The pictures are moved last and get the same position again in their new
    // layer.
    setPosition(local);
    if (_bubbleSprite) moveUnder(_bubbleSprite, layer, z, local);
    if (_itemNode) moveUnder(_itemNode, layer, z, local);
}

void MBubble::backToLayer(int z) {
    _inBubbleLayer = true;
    // The flag and the attachments go back even when there is no game layer; the nodes below move
    // only when both layers exist.
    if (_attachHolder) _attachHolder->backToLayer(z);
    MGameLayer* layer = gameLayer();
    if (layer) {
        engine::Node* battle = layer->getBattleLayer();
        engine::Node* spriteLayer = layer->getBubbleLayer();
        if (battle && spriteLayer) {
            // One position in the sprite layer's space is used for all three nodes, so they line
            // up only where the battle and item layers share that space.
            const engine::Vec2 local = spriteLayer->convertToNodeSpace(CoreFunc::getWorldPosition(this));
            moveUnder(this, battle, z, local);
            if (_bubbleSprite) moveUnder(_bubbleSprite, spriteLayer, z, local);
            if (_itemNode) moveUnder(_itemNode, layer->getItemLayer(), z, local);
            // Set last, so the attachments, already back in their layer, get the new position too.
            setPosition(local);
        }
    }
}

void MBubble::toScreenLayer() {
    MGameLayer* layer = gameLayer();
    if (layer) toOtherLayer(layer->getDropLayer(), 0);
}

engine::Vec2 MBubble::getScreenPosition() const {
    // In the bubble layer the board's scroll is added: (100, 200) with the layer at (0, -50) gives
    // (100, 150). In another layer the own position is returned unchanged.
    if (!_inBubbleLayer) return getPosition();
    return getPosition() + MBubbleMng::getInstance()->getBubbleLayerPosition();
}

// ---- removal -----------------------------------------------------------------------------------------

void MBubble::dropPictures() {
    // The sprite and the item node are taken out of their layers before the references go, since a
    // layer would keep showing them. An item or spine on screen leaves with the item node above
    // it.
    if (_bubbleSprite) {
        _bubbleSprite->removeFromParent();
        engine::safeRelease(_bubbleSprite);
    }
    if (_itemNode) {
        _itemNode->removeFromParent();
        engine::safeRelease(_itemNode);
    }
    engine::safeRelease(_item);
    engine::safeRelease(_itemSpine);
}

void MBubble::removeFromParentCustom(bool keepAttachments) {
    // Leaving the parent may drop the last outside reference while members are still in use. The
    // release at the end can destroy the bubble, so nothing may touch it after that.
    retain();
    dropPictures();
    if (_attachHolder) {
        // With keepAttachments the attachments are not deleted; the bubble gives up its reference
        // to the holder either way.
        if (!keepAttachments) _attachHolder->deleteAllAttach(0.f);
        releaseHolder();
    }
    _valid = false;
    // The base version is named on purpose: the override calls this method, so a plain call would
    // recurse without end.
    engine::Node::removeFromParent();
    release();
}

void MBubble::removeFromParent() {
    removeFromParentCustom(false);
}

// ---- neighbours ----------------------------------------------------------------------------------------

template <class Visit>
void MBubble::visitRelatedMBubbles(bool anyColour, bool excludeMonitored, Visit&& visit) {
    // Goes round the cell in the fixed order of MMapDirection and hands each neighbour that passes
    // to visit. The results of the methods below keep that order.
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 cell = gridLocation();
    for (int i = 0; i < MMapDirection::Count; ++i) {
        MBubble* b = board->getHeadBubbleWithGrid(MMap::gridWithDirection(cell, MMapDirection::at(i)));
        if (!b || b->isSelected()) continue;
        // A bubble that is no longer valid still counts while it is monitored, unless the caller
        // excludes those.
        if (!(b->isValid() || (!excludeMonitored && b->isMonitor()))) continue;
        // Compared with this bubble's colour; a frozen neighbour passes in any colour.
        if (!anyColour && !isAttachChained(b, _colour)) continue;
        // A false answer from visit ends the walk early, as hasRelatedMBubble uses it.
        if (!visit(b)) return;
    }
}

BubbleArray MBubble::getRelatedMBubbles(bool anyColour, bool excludeMonitored) {
    BubbleArray out(6);
    visitRelatedMBubbles(anyColour, excludeMonitored, [&out](MBubble* b) {
        // One bubble can be the head of several cells, so it could turn up more than once.
        if (!out.contains(b)) out.pushBack(b);
        return true;
    });
    return out;
}

void MBubble::updateAroundBubbleTime(float t) {
    visitRelatedMBubbles(true, true, [t](MBubble* b) {
        // Raises a delay but does not lower it: with t = 0.4, a neighbour at 0.2 becomes 0.4 and
        // one at 0.6 stays.
        if (b->getExplodeDelayTime() < t) b->setExplodeDelayTime(t);
        return true;
    });
}

bool MBubble::hasRelatedMBubble(bool anyColour, bool excludeMonitored) {
    bool any = false;
    visitRelatedMBubbles(anyColour, excludeMonitored, [&any](MBubble*) {
        any = true;
        // One neighbour is enough, so the walk stops at the first.
        return false;
    });
    return any;
}

bool MBubble::isHungSkyBubble() {
    // A web holds only with a neighbour.
    return hasRelatedMBubble(true, true);
}

BubbleArray MBubble::getRelatedMBubblesStrike(bool anyColour, bool excludeMonitored) {
    BubbleArray out(6);
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 cell = gridLocation();
    for (int i = 0; i < MMapDirection::Count; ++i) {
        MBubble* b = board->getHeadBubbleWithGrid(MMap::gridWithDirection(cell, MMapDirection::at(i)));
        if (!b) continue;
        const bool qualifies = !b->isSelected() && (b->isValid() || (!excludeMonitored && b->isMonitor()));
        if (!qualifies) {
            // The difference from getRelatedMBubbles: a neighbour that fails the usual test is
            // still taken when it was struck and is exploding, and its colour is not asked.
            if (b->isStriked() && b->isExplode() && !out.contains(b)) out.pushBack(b);
            continue;
        }
        if (!anyColour && !isAttachChained(b, _colour)) continue;
        if (!out.contains(b)) out.pushBack(b);
    }
    return out;
}

// ---- the factory ---------------------------------------------------------------------------------------------

namespace {
// Returns a reference to the one pointer, so getInstance can fill it and resetForTest can release
// it.
MBubbleFactory*& factorySlot() {
    static MBubbleFactory* instance = nullptr;
    return instance;
}
}  // namespace

MBubbleFactory* MBubbleFactory::getInstance() {
    MBubbleFactory*& slot = factorySlot();
    if (!slot) {
        slot = new MBubbleFactory();
        // Registered each time an instance is made, so a factory made after a reset is registered
        // again.
        REGISTER_SINGLETON_RESET(MBubbleFactory);
    }
    return slot;
}

void MBubbleFactory::resetForTest() {
    engine::safeRelease(factorySlot());
}

MBubble* MBubbleFactory::create(BubColor colour) {
    // The index -2 marks a bubble without a cell; the caller sets the real one with setIndex.
    return MBubble::create(-2, colour);
}

// ---- registration -------------------------------------------------------------------------------

namespace {
MBubble* createNormal(const BubbleLoadArgs& args) {
    // A template row with colour 0 gets its colour from the level's pool, another row keeps its
    // own.
    return MBubble::create(args.index, args.colourOrPool());
}
}  // namespace

// Ties the kind code to its name, its traits and its creator. PlainBall is the trait that lets
// setBubType, onBubColorSetted, refreshColorBlindness and cache work with the plain ball's
// picture, and TakesPaint is the one takePaint asks for.
REGISTER_BUBBLE_KIND(Normal, {BubType_Normal, "Normal",
                              BubbleKindTrait_TakesPaint | BubbleKindTrait_CountsAsPlain |
                                  BubbleKindTrait_NoBuddyTarget | BubbleKindTrait_FallsUpright |
                                  BubbleKindTrait_PlainBall | BubbleKindTrait_ThrowTarget,
                              &createNormal})
