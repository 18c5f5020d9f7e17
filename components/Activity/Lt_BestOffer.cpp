/*
 * Shows the limited offer as a popup that is read once, kept and opened again and again. open()
 * takes the closed callback, makes the buttons usable again, settles the end of the window and
 * starts a tick each second. The close button, the end of the window and a purchase success all
 * lead to close(), which plays the way out and only then hands the callback on. The purchase
 * listener lives from onEnter() to onExit(), and the file also registers the popup as a promotion.
 */
#include "components/Activity/Lt_BestOffer.h"

#include "MMainUsedScene.h"
#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/PromotionPopups.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/Lt_BestOfferBtn.h"
#include "components/Activity/OfferWidgets.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/PushNotificationTips.h"
#include "components/Shop/ShopModule.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {
// Hands out the pointer by reference, so that getInstance() and resetForTest() work on the same
// slot.
Lt_BestOffer*& sharedSlot() {
    static Lt_BestOffer* popup = nullptr;
    return popup;
}
}  // namespace

Lt_BestOffer* Lt_BestOffer::getInstance() {
    Lt_BestOffer*& slot = sharedSlot();
    if (!slot) {
        slot = dynamic_cast<Lt_BestOffer*>(readScreenWith(kFileName, {{"Lt_BestOffer", Lt_BestOfferLoader::create()}}));
        // The slot stays null after a failed read, so the next call tries again.
        if (!slot) {
            engine::log("Lt_BestOffer: %s could not be read", kFileName);
            return nullptr;
        }
        // The slot's own reference keeps the popup alive while it has no parent, between one
        // opening and the next.
        slot->retain();
        slot->setContent();
        REGISTER_SINGLETON_RESET(Lt_BestOffer);
    }
    return slot;
}

void Lt_BestOffer::resetForTest() {
    Lt_BestOffer*& slot = sharedSlot();
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

bool Lt_BestOffer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    // Returning true ends the assignment here: a node of the wrong type is logged and not passed
    // to the base class.
    if (target == this && name == "btn_purchase" && !dynamic_cast<QCoreBtnScale*>(node)) {
        engine::log("Lt_BestOffer: btn_purchase is not a scale button");
        return true;
    }
    if (target == this && name == "btnClose" && !dynamic_cast<engine::Control*>(node)) {
        engine::log("Lt_BestOffer: btnClose is not a control button");
        return true;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void Lt_BestOffer::reset() { _end = storeNewEnd(); }

void Lt_BestOffer::setContent() {
    if (auto* buy = getCcbVarByName<QCoreBtnScale>("btn_purchase"))
        buy->setClickCallBack([this](engine::Ref*, engine::Control::EventType) { onBuy(); });
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // onTouchBegan() accepts every touch, so with swallowing on, touches that reach the popup go
    // no further to the listeners below it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Lt_BestOffer::open(const std::function<void()>& onClosed) {
    _onClosed = onClosed;
    // The last closing by button left it disabled, and the same instance is shown again.
    if (auto* closeButton = getCcbVarByName<engine::Control>("btnClose")) closeButton->setEnabled(true);
    if (auto* buy = getCcbVarByName<QCoreBtnScale>("btn_purchase")) buy->resetButton();
    _press.rearm();
    if (hasStoredEnd())
        _end = storedEnd();
    else
        reset();
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in1");
    timerTick();
    schedule([this](float) { timerTick(); }, 1.f, kScheduleKey);
    MHomeLayer::animateOut(kOutKey);
}

void Lt_BestOffer::timerTick() {
    // Comes before the subtraction because it may start a new window and change _end; on a new day
    // the popup then counts from the fresh end instead of closing on yesterday's.
    checkReset();
    const int64_t remaining = _end - TimeModule::getInstance()->getServerTime();
    if (remaining < 1) {
        unschedule(kScheduleKey);
        close();
        return;
    }
    OfferWidgets::writeCountdown(this, remaining, "lbl_h", "lbl_m", "lbl_s");
}

void Lt_BestOffer::close() {
    // Stops the tick first, or an ended window would call close() again each second while the way
    // out still plays.
    unschedule(kScheduleKey);
    engine::WeakRef<Lt_BestOffer> self(this);
    playAnim("out", [self] {
        Lt_BestOffer* popup = self.get();
        if (!popup) return;
        // Taken out of the member before anything runs it: a callback that opens the popup again
        // can then store a new one, and a second closing finds nothing left to call.
        std::function<void()> onClosed = std::move(popup->_onClosed);
        popup->_onClosed = nullptr;
        engine::UserDefault* store = engine::UserDefault::getInstance();
        // The notification tip is offered once, as the flag is stored before it opens. The tip
        // then receives the callback, so the caller hears of the closing from there and not from
        // here; opened from the shortcut, the callback is empty.
        if (!store->getBoolForKey(kKeyNotificationTips, false) && PushNotificationTips::isCanShowNotificationsTips()) {
            store->setBoolForKey(kKeyNotificationTips, true);
            PushNotificationTips::createNotificationTips(onClosed, PushNotificationTips_LuckyPack);
        } else if (onClosed) {
            onClosed();
        }
    }, true);
    MHomeLayer::animateIn(kOutKey);
}

void Lt_BestOffer::onButtonClick(engine::Ref* sender, engine::Control::EventType) {
    // Keeps a second tap from starting another close() during the way out; open() enables the
    // button again.
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    close();
}

void Lt_BestOffer::onBuy() {
    if (auto* buy = getCcbVarByName<QCoreBtnScale>("btn_purchase")) buy->resetButton();
    if (!_press.take(kRow)) return;
    // A limited pack sold for real money: never the coin route of a coin row.
    ShopModule::getInstance()->purchaseAsProduct(kRow);
}

// Only drops the purchase listener. Clearing the pointer makes a repeated call harmless and leaves
// the member ready for the next onEnter().
void Lt_BestOffer::buySuccess() {
    if (_purchaseListener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_purchaseListener);
    _purchaseListener = nullptr;
}

void Lt_BestOffer::onEnter() {
    QCoreLayer::onEnter();
    engine::WeakRef<Lt_BestOffer> self(this);
    // The event is not checked for the row bought, so any purchase closes the popup. The home page
    // is laid out again first.
    _purchaseListener = engine::EventListenerCustom::create(ShopModule::kPurchaseSuccessEvent, [self](engine::EventCustom*) {
        Lt_BestOffer* popup = self.get();
        if (!popup) return;
        MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
        if (MHomeLayer* page = scene ? scene->getMHomeLayer() : nullptr) page->relocate();
        popup->close();
    });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_purchaseListener,
                                                                                                  this);
}

void Lt_BestOffer::onExit() {
    unschedule(kScheduleKey);
    buySuccess();
    QCoreLayer::onExit();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<Lt_BestOfferLoader>("Lt_BestOffer");
}  // namespace

namespace {

void promotionShow(const PromotionPopup::Closed& closed) {
    Lt_BestOffer* offer = Lt_BestOffer::getInstance();
    // With no popup there will be no closing to report, so the callback runs at once and the
    // caller is not left waiting.
    if (!offer) {
        closed();
        return;
    }
    offer->open(closed);
}

const bool kPromotion = PromotionPopups::add(
    {IAPAdsPopup_BestOffer, "Lt_BestOffer", PromotionPacing::Gap, &Lt_BestOfferBtn::isReady, &promotionShow});

}  // namespace
