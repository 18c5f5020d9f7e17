/*
 * Shows a gift popup for one catalogue row. popup() reads the screen file for that row and keeps
 * the row and callback, then open() attaches the screen and animates the home layer out under a
 * key. The purchase button starts the purchase and leaves the popup open; a purchase-success event
 * or the close button leads to close(). That runs the callback at once, and when the out animation
 * ends it brings the home layer back under the same key and removes the popup.
 */
#include "components/Shop/ShopBundleTipsUI.h"

#include <cstdio>

#include "CoreFunc.h"
#include "LoadTimeDefaults.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Shop/ShopModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
constexpr const char* kOutKey = "ShopBundleTipsUI";
// Slot to item id: bomb, flash, rock, rainbow, the three level powers, and
// item 10 (seconds) only when the row grants some.
constexpr ItemProp kSlotItems[] = {2, 1, 3, 4, 7, 8, 6, 10};
// Must stay the last entry of kSlotItems: setShopInfo() leaves it out by looping over 7 slots
// instead of 8.
constexpr ItemProp kDurationItem = 10;

// fileOf() and slotTimelineOf() both decide by this, so the screen and its slot timeline belong to
// the same design.
bool secondDesign(int row) { return ShopBundleTipsUIDefaults::secondGiftDesignKinds().count(row) > 0; }

void setText(QCoreLayer* screen, const std::string& name, const std::string& text) {
    if (auto* label = screen->getCcbVarByName<engine::Label>(name)) label->setString(text);
}
}  // namespace

std::string ShopBundleTipsUI::fileOf(int row) { return secondDesign(row) ? "ac_gift_2" : "ac_gift_1"; }

std::string ShopBundleTipsUI::slotTimelineOf(int row) { return secondDesign(row) ? "gift2" : "gift1"; }

// 7200 gives "2h" and 5400 gives "1.5h". Part hours are rounded to one decimal, so 3601 gives
// "1.0h".
std::string ShopBundleTipsUI::hoursText(int seconds) {
    char text[32];
    if (seconds % 3600 == 0)
        std::snprintf(text, sizeof text, "%dh", seconds / 3600);
    else
        std::snprintf(text, sizeof text, "%.1fh", static_cast<double>(seconds) / 3600.0);
    return text;
}

ShopBundleTipsUI* ShopBundleTipsUI::popup(int row, const std::function<void()>& onClose) {
    // The loader is passed so that the file's root can be a ShopBundleTipsUI. A root of another
    // class fails the cast and is treated like an unreadable file; onClose is not run then.
    auto* screen = dynamic_cast<ShopBundleTipsUI*>(
        readScreenWith(fileOf(row), {{"ShopBundleTipsUI", ShopBundleTipsUILoader::create()}}));
    if (!screen) {
        engine::log("ShopBundleTipsUI: %s could not be read for row %d", fileOf(row).c_str(), row);
        return nullptr;
    }
    screen->_onClose = onClose;
    screen->_row = row;
    screen->open();
    return screen;
}

void ShopBundleTipsUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
}

zuvream::ControlHandler ShopBundleTipsUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                        const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&ShopBundleTipsUI::onCloseClick);
    if (target == this && name == "onPurchaseClick")
        return static_cast<zuvream::ControlHandler>(&ShopBundleTipsUI::onPurchaseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ShopBundleTipsUI::open() {
    ModalScreen::fitPanel(this, "control");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
    playAnim("in");
    MHomeLayer::animateOut(kOutKey);
}

// For an unknown row the title and price keep the text of the screen file, while the counts show
// x0.
void ShopBundleTipsUI::setShopInfo(int row) {
    const ShopItemInfo* info = ShopModule::getInstance()->getItemInfo(row);
    char text[32];
    if (info) {
        setText(this, "lbl_title", info->name);
        std::snprintf(text, sizeof text, "$ %.2f", static_cast<double>(info->price));
        setText(this, "lbl_price", text);
    }
    const int duration = info ? info->countOf(kDurationItem) : 0;
    const int slots = duration > 0 ? 8 : 7;
    const std::string timeline = slotTimelineOf(row);
    for (int s = 0; s < slots; ++s) {
        const ItemProp item = kSlotItems[s];
        const int n = info ? info->countOf(item) : 0;
        const std::string index = std::to_string(s);
        auto* slot = getCcbVarByName<QCoreLayer>("item_" + index);
        if (slot) {
            slot->playAnim(timeline);
            // Icon timelines go by item id, not by slot: slot 0 holds item 2 and plays "item_2".
            if (auto* icon = slot->getCcbVarByName<QCoreLayer>("icon_protal")) icon->playAnim("item_" + std::to_string(item));
        }
        // Reached only with a duration above 0; otherwise the last slot keeps the visibility its
        // file gave it.
        if (item == kDurationItem) {
            if (slot) slot->setVisible(true);
            if (auto* label = getCcbVarByName<engine::Label>("lbl_cnt_" + index)) {
                label->setVisible(true);
                label->setString(hoursText(n));
            }
            continue;
        }
        std::snprintf(text, sizeof text, "x%d", n);
        setText(this, "lbl_cnt_" + index, text);
    }
    std::snprintf(text, sizeof text, "x%d", info ? info->countOf(ItemProp_Gold) : 0);
    setText(this, "lbl_gold_coins", text);
}

void ShopBundleTipsUI::onPurchaseClick(engine::Ref*, engine::Control::EventType) {
    if (!_press.take(_row)) return;
    GTUserCustomIntDicMgr::getInstance()->alterPurchaseStartOnShopTips(1);
    ShopModule::getInstance()->purchase(_row, 0);
}

void ShopBundleTipsUI::onCloseClick(engine::Ref*, engine::Control::EventType) { close(); }

void ShopBundleTipsUI::close() {
    // Taken out first, so a second close(), such as a click after the success event, does not run
    // it again.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    engine::WeakRef<ShopBundleTipsUI> self(this);
    playAnim("out", [self] {
        // Outside the check below, so bringing the home layer back does not depend on the popup
        // still existing.
        MHomeLayer::animateIn(kOutKey);
        if (ShopBundleTipsUI* popup = self.get()) popup->removeFromParent();
    });
}

void ShopBundleTipsUI::onEnter() {
    QCoreLayer::onEnter();
    engine::WeakRef<ShopBundleTipsUI> self(this);
    // The event's row is not compared: a success for any row closes this popup.
    _purchaseListener = engine::EventListenerCustom::create(ShopModule::kPurchaseSuccessEvent, [self](engine::EventCustom*) {
        if (ShopBundleTipsUI* popup = self.get()) popup->close();
    });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_purchaseListener,
                                                                                                  this);
}

void ShopBundleTipsUI::onExit() {
    // Only this popup's own listener: the others of the event stay.
    if (_purchaseListener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_purchaseListener);
    _purchaseListener = nullptr;
    QCoreLayer::onExit();
}
