/*
 * Reads the purchase popup from its UI file, shows it with its "in" animation and passes an
 * accepted press to ShopModule. The callback is stored before show and runs through close, whether
 * the player buys or dismisses.
 */
#include "components/Activity/MaxLifePurchaseTipsUI.h"

#include "TQSceneMng.h"
#include "components/Shop/ShopModule.h"

MaxLifePurchaseTipsUI* MaxLifePurchaseTipsUI::popup(const std::function<void()>& onClose) {
    auto* tips = dynamic_cast<MaxLifePurchaseTipsUI*>(
        readScreenWith(kFileName, {{"MaxLifePurchaseTipsUI", MaxLifePurchaseTipsUILoader::create()}}));
    if (!tips) {
        engine::log("MaxLifePurchaseTipsUI: %s could not be read", kFileName);
        return nullptr;
    }
    tips->setCloseCallback(onClose);
    tips->show();
    return tips;
}

void MaxLifePurchaseTipsUI::show() {
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in");
}

zuvream::ControlHandler MaxLifePurchaseTipsUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                             const std::string& name) {
    // onCloseClick is protected in the base, so C++ lets its address be taken here only through
    // this class's own name.
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&MaxLifePurchaseTipsUI::onCloseClick);
    if (target == this && name == "onClickPurchase")
        return static_cast<zuvream::ControlHandler>(&MaxLifePurchaseTipsUI::onClickPurchase);
    return MaxLifeTipsBase::onResolveZUVCCControlSelector(target, name);
}

void MaxLifePurchaseTipsUI::onClickPurchase(engine::Ref*, engine::Control::EventType) {
    // A press that _press refuses ends here, with no purchase and the popup still open.
    if (!_press.take(ShopItemId_Rainbow)) return;
    ShopModule::getInstance()->purchaseMax6Life();
    close();
}
