/*
 * Shows the vault's count and fill bar as they stand when the popup opens; nothing here listens
 * for later changes. popup loads the screen, and open stores the closed callback, adds the popup
 * to the prompt layer and fills in the numbers. The continue button reaches onClickContinue
 * through the selector resolver, and a flag there lets it call close once.
 */
#include "components/Gift/VaultTipsUI.h"

#include <utility>

#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/VaultModule.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"

VaultTipsUI* VaultTipsUI::popup(const std::function<void()>& onClosed) {
    auto* screen = dynamic_cast<VaultTipsUI*>(QCoreLayer::Layer(kFileName));
    if (!screen) {
        engine::log("vault tips: %s did not read as the tips popup", kFileName);
        return nullptr;
    }
    screen->open(onClosed);
    return screen;
}

void VaultTipsUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "controlNode");
}

void VaultTipsUI::open(const std::function<void()>& onClosed) {
    _onClosed = onClosed;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
}

void VaultTipsUI::refreshUI() {
    const VaultModule* vault = VaultModule::getInstance();
    const int coins = vault->getCollectionGoldCoins();
    if (auto* label = getCcbVarByName<engine::Label>("lbl_gold_count"))
        label->setString(std::to_string(coins));
    // The bar takes a percentage: 350 of 500 coins gives 70.
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress_gold"))
        bar->setPercentage(static_cast<float>(coins) / static_cast<float>(vault->getCapacity()) * 100.f);
}

void VaultTipsUI::onClickContinue(engine::Ref*, engine::Control::EventType) {
    if (_closing) return;
    // Set before close runs, so a press that arrives during the callback or the "out" animation is
    // ignored.
    _closing = true;
    close();
}

void VaultTipsUI::close() {
    // The member is emptied before the call, so a callback that leads back into close finds
    // nothing to run a second time.
    std::function<void()> onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    if (onClosed) onClosed();
    playAnim("out", nullptr, true);
}

zuvream::ControlHandler VaultTipsUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    // The name has to match the selector in the UI file; other names and other targets go to the
    // base.
    if (target == this && name == "onClickContinue")
        return static_cast<zuvream::ControlHandler>(&VaultTipsUI::onClickContinue);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<VaultTipsUILoader>("VaultTipsUI");
}  // namespace
