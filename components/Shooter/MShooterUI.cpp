/*
 * Keeps a row of bubble holders whose index in _items is also their slot, front first, so code
 * that reorders the vector must also move the nodes. Slot positions are read once while the node
 * is set up. Colours enter through the record's draw, and pushing, filling and renewing all end in
 * a new bubble placed under a holder. Taking the front bubble or switching slides the remaining
 * holders to their new slots. The parent is expected to be the shooter layer, which is locked
 * while the queue closes up and which receives the button's clicks.
 */
#include "components/Shooter/MShooterUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CoreFunc.h"
#include "Sound.h"
#include "ccb/QCoreLayer.h"
#include "common/support/CustomEvents.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubble.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
// createLock adds a counter to this name, so each pop holds a key of its own.
constexpr const char* kPopLock = "lock_popBubble";
}  // namespace

MShooterUI* MShooterUI::create() {
    auto* queue = new MShooterUI();
    return engine::finishCreate(queue, queue->init());
}

// Returns the reference pushBubble took on each holder still queued; popBubble and clearBubbles
// return it for those they take out.
MShooterUI::~MShooterUI() {
    for (engine::Node* item : _items) item->release();
}

float MShooterUI::getBubbleScale(int slot) {
    switch (slot) {
        case 1:
            return 0.88f;
        case 2:
            return 0.85f;
        default:
            return 1.f;
    }
}

// Fails without the UI file, the switch button or one of the slots. The ring's content, the centre
// and the label are optional, so their users check for null.
bool MShooterUI::init() {
    if (!engine::Node::init()) return false;
    QCoreLayer* ui = QCoreLayer::Layer("shooter_ui");
    if (!ui) {
        engine::log("shooter queue: the UI file shooter_ui could not be read");
        return false;
    }
    addChild(ui);
    _ui = ui;
    engine::Node* ring = engine::Node::create();
    if (QCoreLayer* change = QCoreLayer::Layer("shooter_change")) ring->addChild(change);
    // The fade in ringFadeOn runs on this plain node; without cascading, its child would not fade
    // with it.
    ring->setCascadeOpacityEnabled(true);
    addChild(ring);
    _ring = ring;

    _center = ui->getCcbVarByName<engine::Node>("center");
    QCoreLayer* block = ui->getCcbVarByName<QCoreLayer>("qc_lbl");
    _labelBlock = block;
    if (block) _stepLabel = block->getCcbVarByName<engine::Label>("lbStepSum");
    if (!ui->getCcbVarByName<engine::Control>("btn_switch")) {
        engine::log("shooter queue: shooter_ui has no switch button");
        return false;
    }
    ui->bindControlSelector(this, "btn_switch",
                            static_cast<engine::Control::Handler>(&MShooterUI::onBtnChangeClicked));
    // All three slots must exist even while the capacity is 2, because setShootCapacity can raise
    // it later without reading the file again.
    for (int i = 0; i < kMaxItems; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "shoot_pos_%d", i);
        engine::Node* slot = ui->getCcbVarByName<engine::Node>(name);
        if (!slot) {
            engine::log("shooter queue: shooter_ui has no slot %s", name);
            return false;
        }
        if (i == 0) _slotNode0 = slot;
        // The holders are children of this node, not of the UI file, so each slot's origin is
        // converted into this node's space.
        _slots.push_back(convertToNodeSpace(slot->convertToWorldSpace(engine::Vec2())));
    }
    if (block) block->playAnim("normal");
    return true;
}

void MShooterUI::onEnter() {
    engine::Node::onEnter();
    // A second enter without an exit between them must not register a second listener.
    if (_popStepListener) return;
    // The listener holds the label weakly, so an event arriving after the label is gone changes
    // nothing.
    engine::WeakRef<engine::Label> label = _stepLabel;
    _popStepListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        CustomEvents::kPopBubbleStepNum, [label](engine::EventCustom* event) {
            const auto* left = static_cast<const int*>(event->getUserData());
            engine::Label* text = label.get();
            if (!left || !text) return;
            char number[16];
            std::snprintf(number, sizeof(number), "%d", *left);
            text->setString(number);
        });
}

void MShooterUI::onExit() {
    if (_popStepListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_popStepListener);
        // Cleared so that the next onEnter registers again.
        _popStepListener = nullptr;
    }
    engine::Node::onExit();
}

engine::Vec2 MShooterUI::getSlotPosition(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_slots.size()) ? _slots[slot] : engine::Vec2();
}

engine::Node* MShooterUI::getItemAt(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_items.size()) ? _items[slot] : nullptr;
}

MBubble* MShooterUI::getBubbleAt(int slot) const {
    engine::Node* item = getItemAt(slot);
    return item ? dynamic_cast<MBubble*>(item->getChildByTag(kBubbleTag)) : nullptr;
}

// The count before the push is the new bubble's slot: with two queued and capacity 3 it goes to
// slot 2 and grows to 0.85; with capacity 2 it is refused.
bool MShooterUI::pushBubble(int colour) {
    const int count = getShootBubCnt();
    if (count >= kMaxItems || count >= _capacity) return false;
    MBubble* bubble = MBubble::create(-1, colour);
    if (!bubble) return false;
    engine::Node* item = engine::Node::create();
    bubble->setTag(kBubbleTag);
    item->addChild(bubble);
    bubble->setPosition(engine::Vec2());
    addChild(item);
    // The queue's own reference, which keeps the holder valid in _items independently of its
    // parent.
    item->retain();
    _items.push_back(item);
    item->setPosition(getSlotPosition(count));
    item->setScale(0.f);
    item->runAction(engine::ScaleTo::create(0.1f, getBubbleScale(count)));
    return true;
}

int MShooterUI::drawShooterColour() {
    // Every bubble the shooter takes in passes the record as its colour index.
    BubbleCore* core = BubbleCore::getInstance();
    return core->getColor(ScreenRecordController::getInstance()->draw(RecordDraw_PushBubble, [core] {
        return core->getColorIndex(static_cast<BubColor>(MMapData::getInstance()->randShootBubColor()));
    }));
}

// The colour is drawn before the steps are checked, so a refused push still makes a draw. Changing
// this order would change which draw later bubbles get. With two steps left and two bubbles
// queued, nothing is added.
bool MShooterUI::pushBubbleAuto() {
    const int colour = drawShooterColour();
    if (colour <= 0) return false;
    if (getShootBubCnt() >= GameModelController::getInstance()->getStepNum()) return false;
    return pushBubble(colour);
}

void MShooterUI::fillShootBubble() {
    // Counted once, before the loop, because each push raises the count. With capacity 3 and one
    // bubble, missing is 2; recounting on each pass would stop after one push.
    const int missing = _capacity - getShootBubCnt();
    for (int i = 0; i < missing; ++i) pushBubbleAuto();
}

// Answers 0 when the front holder has no bubble, as distinct from -1 for an empty queue.
int MShooterUI::popBubble() {
    if (_items.empty()) return -1;
    engine::Node* front = _items.front();
    _items.erase(_items.begin());
    MBubble* bubble = dynamic_cast<MBubble*>(front->getChildByTag(kBubbleTag));
    // Read before the holder is removed and released, since that may destroy the bubble.
    const int colour = bubble ? bubble->getBubColor() : 0;
    front->removeFromParent();
    front->release();
    // With nothing left to slide there would be no callback to free a lock, so none is taken.
    if (_items.empty()) return colour;

    auto* shooter = dynamic_cast<MShooterLayer*>(getParent());
    const std::string key = shooter ? shooter->createLock(kPopLock) : std::string();
    engine::WeakRef<MShooterLayer> shooterRef(shooter);
    for (size_t i = 0; i < _items.size(); ++i) {
        // The front is already erased, so the index is the new slot: the bubble from slot 1 jumps
        // to slot 0 and grows from 0.88 to 1.
        const int slot = static_cast<int>(i);
        engine::Node* item = _items[i];
        item->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(0.3f, getBubbleScale(slot)),
                                    engine::JumpTo::create(0.3f, getSlotPosition(slot), 32.f, 1)}),
             engine::CallFunc::create([shooterRef, key] {
                 // Every sliding holder carries the same key and the same 0.3 s, so the first to
                 // finish frees the lock and later calls find it gone.
                 if (MShooterLayer* layer = shooterRef.get()) layer->deleteLock(key);
             })}));
    }
    return colour;
}

void MShooterUI::_switchEffect(engine::Node* item, int slot) {
    const engine::Vec2 start = item->getPosition();
    const engine::Vec2 target = getSlotPosition(slot);
    engine::Vec2 direction = target - start;
    const float length = direction.length();
    // A move of no length keeps a zero direction instead of dividing by zero.
    if (length > 0.f) direction = direction * (1.f / length);
    // The move's direction turned by -90 degrees.
    const engine::Vec2 side(direction.y, -direction.x);
    engine::BezierConfig arc;
    arc.controlPoint_1 = start;
    // The curve bends 60 points to one side of the straight way. A move to the right has side (0,
    // -1) and bends downwards, a move to the left bends upwards, so two bubbles changing places
    // pass around each other.
    arc.controlPoint_2 = (start + target) * 0.5f + side * 60.f;
    arc.endPosition = target;
    item->runAction(engine::Spawn::create(
        {engine::BezierTo::create(0.2f, arc), engine::ScaleTo::create(0.2f, getBubbleScale(slot))}));
}

float MShooterUI::switchBubble() {
    for (size_t i = 0; i < _items.size(); ++i) {
        engine::Node* item = _items[i];
        // Ends any running move and snaps the holder to its slot, because _switchEffect starts
        // from the current position; a quick second switch would otherwise start halfway.
        item->stopAllActions();
        item->setPosition(getSlotPosition(static_cast<int>(i)));
        item->setScale(getBubbleScale(static_cast<int>(i)));
    }
    // The effects use the old indices, so they run before the vector is reordered. With fewer than
    // two bubbles nothing moves, yet the sound plays and the same length is answered.
    if (_items.size() == 2) {
        _switchEffect(_items[0], 1);
        _switchEffect(_items[1], 0);
        std::swap(_items[0], _items[1]);
    } else if (_items.size() == 3) {
        // The front goes to the back: A, B, C becomes B, C, A, so three switches restore the
        // order.
        _switchEffect(_items[1], 0);
        _switchEffect(_items[2], 1);
        _switchEffect(_items[0], 2);
        std::rotate(_items.begin(), _items.begin() + 1, _items.end());
    }
    Sound::shared()->playSoundEffect("_ba_swap.mp3");
    // Must match the duration used in _switchEffect.
    return 0.2f;
}

void MShooterUI::replaceBubble(int colour, int slot) {
    engine::Node* item = getItemAt(slot);
    if (!item) return;
    // Made before the old bubble is removed, so a failed creation leaves the slot as it was. The
    // holder stays, and with it its scale and running actions.
    MBubble* bubble = MBubble::create(-1, colour);
    if (!bubble) return;
    if (engine::Node* old = item->getChildByTag(kBubbleTag)) old->removeFromParent();
    bubble->setTag(kBubbleTag);
    item->addChild(bubble);
    bubble->setPosition(engine::Vec2());
}

void MShooterUI::renewBubble(int mask) {
    for (int slot = 0; slot < getShootBubCnt(); ++slot) {
        // Colours are tested as bits: with mask 5, a bubble of colour 1 stays and one of colour 2
        // is redrawn. A holder without a bubble reads 0 and is also given a colour.
        if (getShootBubbleColor(slot) & mask) continue;
        // A used-up record answers no colour: the slot keeps its bubble.
        const int colour = drawShooterColour();
        if (colour > 0) replaceBubble(colour, slot);
    }
}

int MShooterUI::getShootBubbleColor(int slot) const {
    MBubble* bubble = getBubbleAt(slot);
    return bubble ? bubble->getBubColor() : 0;
}

// Joins the queued colours bit by bit: 1 and 4 give 5, an empty queue gives 0.
int MShooterUI::getShootBubColor() const {
    int colours = 0;
    for (int slot = 0; slot < getShootBubCnt(); ++slot) colours |= getShootBubbleColor(slot);
    return colours;
}

// Measured at the slot's node, not at the front holder, so the answer holds while the queue is
// empty or a bubble is still moving.
engine::Vec2 MShooterUI::getShootBubbleWorldPos() const {
    engine::Node* slot = _slotNode0.get();
    return slot ? CoreFunc::getWorldPosition(slot) : convertToWorldSpace(engine::Vec2());
}

engine::Vec2 MShooterUI::getShooterUICenterWorlsPos() const {
    engine::Node* center = _center.get();
    return center ? CoreFunc::getWorldPosition(center) : convertToWorldSpace(engine::Vec2());
}

void MShooterUI::shootBubbleHide() {
    // The holders stay queued at scale 0; shootBubbleShow brings back each slot's own scale.
    for (engine::Node* item : _items) item->runAction(engine::ScaleTo::create(0.15f, 0.f));
}

void MShooterUI::shootBubbleShow() {
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->runAction(engine::ScaleTo::create(0.15f, getBubbleScale(static_cast<int>(i))));
    }
}

void MShooterUI::refreshShootLabelNum() {
    const int steps = std::max(GameModelController::getInstance()->getStepNum(), 0);
    if (engine::Label* label = _stepLabel.get()) {
        char number[16];
        std::snprintf(number, sizeof(number), "%d", steps);
        label->setString(number);
    }
    // Steps are at least 0 and _shownSteps starts at -1, so the first call gets past this check.
    // Later calls with an unchanged number do not restart the animation.
    if (steps == _shownSteps) return;
    _shownSteps = steps;
    if (QCoreLayer* block = _labelBlock.get()) block->playAnim(steps <= 5 ? "10qiu" : "normal");
}

void MShooterUI::refreshColorBindness() {
    for (int slot = 0; slot < getShootBubCnt(); ++slot) {
        if (MBubble* bubble = getBubbleAt(slot)) bubble->refreshColorBlindness();
    }
}

void MShooterUI::ringFadeOn() {
    engine::Node* ring = _ring.get();
    if (!ring) return;
    ring->runAction(engine::Sequence::create(
        {engine::FadeOut::create(1.f), engine::DelayTime::create(2.f), engine::FadeIn::create(1.f)}));
}

engine::Vec2 MShooterUI::getSwitchButtonWorldPos() const {
    QCoreLayer* ui = _ui.get();
    engine::Node* button = ui ? ui->getCcbVarByName<engine::Node>("btn_switch") : nullptr;
    if (!button) return getShootBubbleWorldPos();
    const engine::Size size = button->getContentSize();
    // Half the content size is the button's middle in its own space, whatever its anchor.
    return button->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

void MShooterUI::onBtnChangeClicked(engine::Ref*, engine::Control::EventType) {
    auto* shooter = dynamic_cast<MShooterLayer*>(getParent());
    if (!shooter) return;
    // Goes through the layer instead of calling switchBubble here, so the layer takes part in each
    // click.
    shooter->swithBubble();
    shooter->swithBubbleStatistics();
}

void MShooterUI::clearBubbles() {
    for (engine::Node* item : _items) {
        item->removeFromParent();
        item->release();
    }
    // The pointers may be dangling after the releases, so the vector is emptied at once. Unlike
    // popBubble, this slides nothing and takes no lock.
    _items.clear();
}
