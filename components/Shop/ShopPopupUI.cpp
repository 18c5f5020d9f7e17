/*
 * Keeps one shop window alive and moves its card list between two sizes. Reading the screen file
 * runs onNodeLoaded, which measures both list areas from anchor nodes and builds the list, so a
 * complete screen has its cards before open is called. The size switch hands the list its new mode
 * and size, and the list's refresh then rebuilds the cards from them.
 */
#include "components/Shop/ShopPopupUI.h"

#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "components/Shop/GoldButton.h"
#include "components/Shop/ShopUI.h"
#include "engine/2d/Label.h"
#include "engine/ui/Control.h"

namespace {

// Returned by reference so that getInstance fills the same slot that resetForTest releases.
ShopPopupUI*& sharedSlot() {
    static ShopPopupUI* window = nullptr;
    return window;
}

void setEnabled(QCoreLayer* screen, const char* name, bool enabled) {
    if (auto* button = screen->getCcbVarByName<engine::Control>(name)) button->setEnabled(enabled);
}

}  // namespace

ShopPopupUI* ShopPopupUI::getInstance() {
    ShopPopupUI*& slot = sharedSlot();
    if (!slot) {
        slot = dynamic_cast<ShopPopupUI*>(
            readScreenWith(kFileName, {{"ShopPopupUI", ShopPopupUILoader::create()}}));
        // A failed read leaves the slot null, so the next call tries again.
        if (!slot) {
            engine::log("ShopPopupUI: %s could not be read; the shop cannot open", kFileName);
            return nullptr;
        }
        // The slot's own reference keeps the window alive after close has taken it off its parent.
        slot->retain();
        REGISTER_SINGLETON_RESET(ShopPopupUI);
    }
    return slot;
}

void ShopPopupUI::resetForTest() {
    ShopPopupUI*& slot = sharedSlot();
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

void ShopPopupUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    _goldButton = getCcbVarByName<GoldButton>("gold_button");
    engine::Node* parent = getCcbVarByName<engine::Node>("shop_parent");
    _listParent = parent;
    engine::Node* compact = getCcbVarByName<engine::Node>("scroll_anchor_leftbottom");
    engine::Node* full = getCcbVarByName<engine::Node>("scroll_anchor_leftbottom_full");
    engine::Node* top = getCcbVarByName<engine::Node>("scroll_anchor_righttop");
    // Without these nodes _list stays empty: the window can still open and close, and the size
    // switch returns early.
    if (!parent || !compact || !full || !top) {
        engine::log("ShopPopupUI: %s lacks the list parent or an anchor; the window shows no list",
                    kFileName);
        return;
    }
    _compactOrigin = compact->getPosition();
    _fullOrigin = full->getPosition();
    const engine::Vec2 corner = top->getPosition();
    // Both sizes run from a lower left anchor to the shared upper right one: an origin of (20,
    // 300) and a corner of (620, 900) give 600 by 600.
    _compactSize = engine::Size(corner.x - _compactOrigin.x, corner.y - _compactOrigin.y);
    _fullSize = engine::Size(corner.x - _fullOrigin.x, corner.y - _fullOrigin.y);
    parent->setPosition(_compactOrigin);
    ShopUI* list = ShopUI::create(_compactSize);
    if (!list) return;
    parent->addChild(list);
    list->setPosition(0.f, 0.f);
    _list = list;
    // create works out the card codes but builds no scroll view; this call does.
    list->refresh();
}

zuvream::ControlHandler ShopPopupUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&ShopPopupUI::onCloseClick);
    if (target == this && name == "onClickMoreOrLess")
        return static_cast<zuvream::ControlHandler>(&ShopPopupUI::onClickMoreOrLess);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ShopPopupUI::open(std::function<void()> onClose) {
    _opened = true;
    _onClose = std::move(onClose);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    // onCloseClick disables the button against a second press, and the same window is shown again
    // later.
    setEnabled(this, "btnClose", true);
    playAnim("in");
    if (GoldButton* button = _goldButton.get()) button->refreshForce();
}

void ShopPopupUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    setEnabled(this, "btnClose", false);
    Sound::shared()->playSoundEffect("sg_shop_1.mp3");
    close();
}

// The callback is moved out and the member cleared before it runs, so a nested close finds nothing
// to run twice. The extra reference keeps the object valid until the last line, whatever the
// callback releases.
void ShopPopupUI::close() {
    _opened = false;
    retain();
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    removeFromParent();
    release();
}

void ShopPopupUI::onClickMoreOrLess(engine::Ref*, engine::Control::EventType) {
    ShopUI* list = _list.get();
    engine::Node* parent = _listParent.get();
    if (!list || !parent) return;
    const bool compact = !list->isCompact();
    // The two setters just store their values, so they must come before refresh, which builds the
    // view from them.
    list->setShowLessOrMore(compact);
    list->setScrollViewSize(compact ? _compactSize : _fullSize);
    list->refresh();
    parent->setPosition(compact ? _compactOrigin : _fullOrigin);
    if (auto* label = getCcbVarByName<engine::Label>("btn_show_lb"))
        label->setString(compact ? "Show more" : "Show less");
    if (engine::Node* more = getCcbVarByName<engine::Node>("btn_show")) more->setVisible(compact);
}
