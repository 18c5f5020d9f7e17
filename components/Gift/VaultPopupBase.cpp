/*
 * Wires up what the vault popups share and turns the shop's purchase event into a virtual call on
 * the popup. Loading binds the buy button and the switch; entering the scene adds the purchase
 * listener and leaving removes it, so a derived class that overrides onEnter or onExit must call
 * these versions too. The switch's look is taken from the vault module's state, with no copy kept
 * here.
 */
#include "components/Gift/VaultPopupBase.h"

#include "ccb/ModalScreen.h"
#include "ccb/QCoreBtnScale.h"
#include "components/Gift/VaultModule.h"
#include "components/Shop/ShopModule.h"
#include "engine/base/Director.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
constexpr int kPurchaseListenerPriority = 1;
}  // namespace

void VaultPopupBase::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "controlNode");
    if (auto* buy = getCcbVarByName<QCoreBtnScale>("btn_purchase"))
        buy->setClickCallBack([this](engine::Ref*, engine::Control::EventType) { onPurchaseClick(); });
    // The switch is a nested layer with its own button, so the binding goes through the panel and
    // names this popup as the receiver.
    if (QCoreLayer* panel = switchPanel())
        panel->bindControlSelector(this, "btn_action",
                                   static_cast<engine::Control::Handler>(&VaultPopupBase::onDonotPopClick));
}

void VaultPopupBase::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreLayer::setAnimManager(managers);
    if (QCoreLayer* panel = switchPanel()) {
        // The managers go in before showSwitchState, which plays one of the panel's timelines.
        panel->setAnimManager(managers);
        showSwitchState();
    }
}

void VaultPopupBase::onEnter() {
    QCoreLayer::onEnter();
    // A second listener would make one purchase call onOpenVaultPurchased twice.
    if (_purchaseListener) return;
    // The listener's lambda holds the popup weakly: it does not keep the popup alive, and it gets
    // null once the popup is gone.
    engine::WeakRef<VaultPopupBase> self(this);
    _purchaseListener = engine::EventListenerCustom::create(
        ShopModule::kPurchaseSuccessEvent, [self](engine::EventCustom* event) {
            const int* row = event ? static_cast<const int*>(event->getUserData()) : nullptr;
            VaultPopupBase* popup = self.get();
            if (!popup || !row || *row != VaultModule::kOpenVaultRow) return;
            popup->retain();  // the reaction may take the popup off the scene
            popup->onOpenVaultPurchased();
            popup->release();
        });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        _purchaseListener, kPurchaseListenerPriority);
}

void VaultPopupBase::onExit() {
    if (_purchaseListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_purchaseListener);
    // Cleared so that a later onEnter registers again instead of stopping at its guard.
    _purchaseListener = nullptr;
    QCoreLayer::onExit();
}

QCoreLayer* VaultPopupBase::switchPanel() const {
    return getCcbVarByName<QCoreLayer>("donot_pop");
}

void VaultPopupBase::showSwitchState() {
    QCoreLayer* panel = switchPanel();
    if (!panel) return;
    const VaultModule* vault = VaultModule::getInstance();
    // With no opening yet the panel plays "1"; from the first opening on the flag decides, "2_1"
    // when set and "2" when clear.
    if (vault->getOpenVaultTimes() < 1)
        panel->playAnim(kSwitchNeverOpened);
    else
        panel->playAnim(vault->donotFullTips() ? kSwitchDoNotShowFull : kSwitchShowFull);
}

void VaultPopupBase::onDonotPopClick(engine::Ref*, engine::Control::EventType) {
    QCoreLayer* panel = switchPanel();
    VaultModule* vault = VaultModule::getInstance();
    if (vault->getOpenVaultTimes() < 1) {
        if (panel) panel->playAnim(kSwitchNeverOpenedTapped);
        return;
    }
    // The flag is stored first and showSwitchState reads it back, so the look follows the vault's
    // value.
    vault->setDonotfulltips(!vault->donotFullTips());
    showSwitchState();
}

void VaultPopupBase::onPurchaseClick() {
    // Reset before the press check, so a press refused below also gets its button reset.
    if (auto* buy = getCcbVarByName<QCoreBtnScale>("btn_purchase")) buy->resetButton();
    // Only the order starts here. Its success comes back through the purchase event, which the
    // listener added in onEnter passes to onOpenVaultPurchased.
    if (!_press.take(VaultModule::kOpenVaultRow)) return;
    ShopModule::getInstance()->purchaseOpenVault();
}
