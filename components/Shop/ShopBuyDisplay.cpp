/*
 * Shows what a bought catalogue row contains, one item after another. display() clears the state
 * of the last showing, fills the slots and plays "in", then "in_N" for N items; keyframe callbacks
 * of that timeline bring the slots in through showNextItem(). The button leads to close(), which
 * flies the coins, plays the "out" timeline for the slots that have entered and announces the
 * row's id. One kept instance serves all showings, so state must be reset in display().
 */
#include "components/Shop/ShopBuyDisplay.h"

#include <string>

#include "SingletonRegistry.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopModule.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Control.h"

namespace {

constexpr int kPromptZOrder = 10002;

ShopBuyDisplay*& sharedSlot() {
    static ShopBuyDisplay* display = nullptr;
    return display;
}

std::string itemNode(int n) {
    return "item" + std::to_string(n);
}

}  // namespace

ShopBuyDisplay* ShopBuyDisplay::getInstance() {
    ShopBuyDisplay*& slot = sharedSlot();
    if (!slot) {
        slot = dynamic_cast<ShopBuyDisplay*>(
            readScreenWith(kFileName, {{"ShopBuyDisplay", ShopBuyDisplayLoader::create()}}));
        if (!slot) {
            engine::log("ShopBuyDisplay: %s could not be read; what a purchase brought is not shown",
                        kFileName);
            return nullptr;
        }
        // Its own reference keeps the display alive while it is off the scene.
        slot->retain();
        slot->setContent();
        REGISTER_SINGLETON_RESET(ShopBuyDisplay);
    }
    return slot;
}

void ShopBuyDisplay::resetForTest() {
    ShopBuyDisplay*& slot = sharedSlot();
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

void ShopBuyDisplay::setContent() {
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "control");
    callFuncCallBack = [this](engine::Node*, int) { showNextItem(); };
}

void ShopBuyDisplay::display(int catalogueId) {
    _catalogueId = catalogueId;
    _shownCount = 0;
    _coins = 0;
    _itemCount = 0;
    // The last showing ended with onButtonClick() disabling this button.
    if (auto* ok = getCcbVarByName<engine::Control>("okBtn")) ok->setEnabled(true);
    if (engine::Node* control = getCcbVarByName<engine::Node>("control")) control->setLocalZOrder(1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (!getParent()) scene->addChild(this, kPromptZOrder);

    if (const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(catalogueId)) {
        for (const auto& [item, count] : row->items) {
            if (item == ItemProp_Gold) {
                _coins = count;
                continue;
            }
            if (item == kHiddenItem) continue;
            // The count rises before the name is built, so slots start at "item1". A row of 500
            // gold, the hidden item and two boosters fills item1 and item2, and the count of 2
            // picks "in_2" below.
            auto* slot = getCcbVarByName<QCoreLayer>(itemNode(++_itemCount));
            if (!slot) continue;
            if (auto* icon = slot->getCcbVarByName<QCoreLayer>("icon"))
                icon->playAnim("item_" + std::to_string(item));
            if (auto* label = slot->getCcbVarByName<engine::Label>("lbl_cnt"))
                label->setString(std::to_string(count));
        }
    }
    const std::string entry = "in_" + std::to_string(_itemCount);
    // The display can be gone by the time "in" ends, so the callback holds only a weak reference.
    engine::WeakRef<ShopBuyDisplay> self(this);
    playAnim("in", [self, entry] {
        if (ShopBuyDisplay* display = self.get()) display->playAnim(entry);
    });
}

void ShopBuyDisplay::showNextItem() {
    ++_shownCount;
    if (auto* slot = getCcbVarByName<QCoreLayer>(itemNode(_shownCount))) slot->playAnim("in");
}

void ShopBuyDisplay::onButtonClick(engine::Ref* sender, engine::Control::EventType) {
    if (auto* button = dynamic_cast<engine::Control*>(sender)) {
        if (!button->isEnabled()) return;
        // Disabled before closing, so a second press cannot start the coin flight again.
        button->setEnabled(false);
    }
    close();
}

void ShopBuyDisplay::close() {
    AddGoldUI::show(_coins, AddGoldUI::windowCentre(), nullptr);
    // Goes by the slots that have entered, not those filled: a press after two of four plays
    // "out_2".
    playAnim("out_" + std::to_string(_shownCount), nullptr, true);
    // Listeners get a pointer to this local, so they must copy the id during the dispatch.
    int id = _catalogueId;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kClosedEvent, &id);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ShopBuyDisplayLoader>("ShopBuyDisplay");
}  // namespace
