/*
 * Draws the home button from the vault module's state and turns its taps into a popup. refreshUI
 * does all the drawing; it runs on entry and again for each count-changed event while the listener
 * is held. A tap passes from the click callback set at load through onClick to open, which chooses
 * the popup by the same full test that refreshUI uses for the timeline.
 */
#include "components/Gift/VaultShortcutUI.h"

#include <string>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/OfferWidgets.h"
#include "components/Gift/VaultGoldCoinsCollectionFullUI.h"
#include "components/Gift/VaultModule.h"
#include "components/Gift/VaultTipsUI.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/Director.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

bool VaultShortcutUI::isShow() {
    return VaultModule::getInstance()->isUnlock();
}

void VaultShortcutUI::refreshUI() {
    const VaultModule* vault = VaultModule::getInstance();
    const int coins = vault->getCollectionGoldCoins();
    if (auto* label = getCcbVarByName<engine::Label>("lbl_goldcoins"))
        label->setString(std::to_string(coins));
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("valut_progress"))
        bar->setPercentage(static_cast<float>(coins) / static_cast<float>(vault->getCapacity()) * 100.f);
    // A locked vault gets its number and bar but no timeline. Once unlocked, 499 coins still play
    // "1" and 500 play "2".
    if (vault->isUnlock()) playAnim(vault->isReadyForOpen() ? kFullTimeline : kFillingTimeline);
}

void VaultShortcutUI::open() {
    OfferWidgets::playPressBounce(this);
    // Both popups get a closed callback that does nothing: the button needs no redraw on closing,
    // since the count event already brings one.
    if (!VaultModule::getInstance()->isReadyForOpen())
        VaultTipsUI::popup([] {});
    else
        VaultGoldCoinsCollectionFullUI::popup(VaultGoldCoinsCollectionFullUI::StartupStatus_FromShortcut,
                                              [] {});
}

void VaultShortcutUI::onClick(engine::Ref*, engine::Control::EventType) {
    resetButton();
    open();
}

void VaultShortcutUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setClickCallBack(
        [this](engine::Ref* sender, engine::Control::EventType event) { onClick(sender, event); });
    setResetAuto(true);
}

void VaultShortcutUI::onEnter() {
    QCoreBtnScale::onEnter();
    // Changes made while the button was off the scene reached no listener of its own, so entry
    // redraws from the current count.
    refreshUI();
    // Keeps a repeated entry from adding a second listener, of which onExit could remove only one.
    if (_countListener) return;
    engine::WeakRef<VaultShortcutUI> self(this);
    _countListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        VaultModule::kGoldcoinsChangedEvent, [self](engine::EventCustom*) {
            if (VaultShortcutUI* button = self.get()) button->refreshUI();
        });
}

void VaultShortcutUI::onExit() {
    if (_countListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_countListener);
    // Without the null, the guard in onEnter would skip registration on the next entry and the
    // count would stop following the vault.
    _countListener = nullptr;
    QCoreBtnScale::onExit();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<VaultShortcutUILoader>("VaultShortcutUI");
}  // namespace
