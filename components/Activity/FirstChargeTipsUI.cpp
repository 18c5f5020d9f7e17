#include "components/Activity/FirstChargeTipsUI.h"

#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/QCoreBtnScale.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Shop/ShopModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"

FirstChargeTipsUI* FirstChargeTipsUI::popup(const std::function<void()>& onClose) {
    auto* screen = dynamic_cast<FirstChargeTipsUI*>(
        readScreenWith(kFileName, {{"FirstChargeTipsUI", FirstChargeTipsUILoader::create()}}));
    if (!screen) {
        engine::log("FirstChargeTipsUI: %s could not be read", kFileName);
        return nullptr;
    }
    screen->_onClose = onClose;
    screen->open();
    return screen;
}

void FirstChargeTipsUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    if (auto* buy = getCcbVarByName<QCoreBtnScale>("btn_purchase"))
        buy->setClickCallBack([this](engine::Ref*, engine::Control::EventType) { onBuy(); });
    ModalScreen::fitPanel(this, "control");
}

zuvream::ControlHandler FirstChargeTipsUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                         const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&FirstChargeTipsUI::onCloseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void FirstChargeTipsUI::open() {
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in1");
    MHomeLayer::animateOut(kOutKey);
}

void FirstChargeTipsUI::close() {
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    engine::WeakRef<FirstChargeTipsUI> self(this);
    playAnim("out", [self] {
        MHomeLayer::animateIn(kOutKey);
        if (FirstChargeTipsUI* popup = self.get()) popup->removeFromParent();
    });
}

void FirstChargeTipsUI::onBuy() {
    if (auto* buy = getCcbVarByName<QCoreBtnScale>("btn_purchase")) buy->resetButton();
    if (!_press.take(ShopItemId_FirstCoins)) return;
    close();
    GTUserCustomIntDicMgr::getInstance()->alterPurchaseStartOnShopTips(1);
    ShopModule::getInstance()->purchase(ShopItemId_FirstCoins, ShopModule::kPurchasePlacement);
}
