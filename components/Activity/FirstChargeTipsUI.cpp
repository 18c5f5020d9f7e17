/*
 * Offers the first-purchase popup and chooses, for the promotion list, which popup opens.
 * promotionShow() finds the player's place in a chain of catalogue ids and opens either this popup
 * or the bundle tips for a later id. The close button and an accepted buy press both end in
 * close(), which runs the caller's callback before the "out" animation.
 */
#include "components/Activity/FirstChargeTipsUI.h"

#include <iterator>

#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/PromotionPopups.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/QCoreBtnScale.h"
#include "components/Activity/Lt_BestOfferBtn.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Shop/ShopBundleTipsUI.h"
#include "components/Shop/ShopModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/base/UserDefault.h"

FirstChargeTipsUI* FirstChargeTipsUI::popup(const std::function<void()>& onClose) {
    // The cast gives null when the file is not read and also when its root is of another class.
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
    // The callback is moved out and cleared before it runs, so a second close(), even one made
    // from inside it, cannot run it again.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    // The popup may be gone when "out" ends; the home page is brought back in either way.
    engine::WeakRef<FirstChargeTipsUI> self(this);
    playAnim("out", [self] {
        MHomeLayer::animateIn(kOutKey);
        if (FirstChargeTipsUI* popup = self.get()) popup->removeFromParent();
    });
}

void FirstChargeTipsUI::onBuy() {
    if (auto* buy = getCcbVarByName<QCoreBtnScale>("btn_purchase")) buy->resetButton();
    // A refused press ends here: the popup stays open and no purchase starts.
    if (!_press.take(ShopItemId_FirstCoins)) return;
    close();
    GTUserCustomIntDicMgr::getInstance()->alterPurchaseStartOnShopTips(1);
    ShopModule::getInstance()->purchase(ShopItemId_FirstCoins, ShopModule::kPurchasePlacement);
}

namespace {

// The catalogue ids the first-purchase popup walks, in order.
constexpr int kFirstChargeChain[] = {21, 1, 2, 3, 4, 12};

bool promotionReady() {
    return engine::UserDefault::getInstance()->getBoolForKey(IAPAdsMgr::kFirstChargeKey, false);
}

// The best offer takes the place while it is ready.
bool promotionWillShow() {
    return !Lt_BestOfferBtn::isReady();
}

// The row after the last one bought, the first row's own popup before any.
void promotionShow(const PromotionPopup::Closed& closed) {
    int offer = kFirstChargeChain[0];
    constexpr int count = static_cast<int>(std::size(kFirstChargeChain));
    // Searching from the end lets the furthest bought row decide, whatever gaps lie before it.
    // With 1 and 3 bought the match is at index 3 and the offer is 4; with 12 bought there is no
    // next row, so 12 is offered again.
    for (int i = count - 1; i >= 0; --i) {
        if (ShopModule::getInstance()->getPurchaseCnt(kFirstChargeChain[i]) > 0) {
            offer = kFirstChargeChain[i + 1 < count ? i + 1 : i];
            break;
        }
    }
    const bool opened = offer == kFirstChargeChain[0] ? FirstChargeTipsUI::popup(closed) != nullptr
                                                      : ShopBundleTipsUI::popup(offer, closed) != nullptr;
    // When nothing opened there is no popup to report its closing, so it is reported here.
    if (!opened) closed();
}

const bool kPromotion =
    PromotionPopups::add({IAPAdsPopup_FirstCharge, "FirstChargeTipsUI", PromotionPacing::Always,
                          &promotionReady, &promotionShow, &promotionWillShow});

}  // namespace
