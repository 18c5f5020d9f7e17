/*
 * Runs the card as a small state machine: about once a second update compares getAdsStatus with
 * the stored _status and, on a change, plays the timeline for it. The status is worked out from
 * ShopModule's cooldown and from whether a video is loaded. A press opens the video only in the
 * ready state, and the video's reward callback leads to getReward, which restarts the cooldown
 * before it gives the coins.
 */
#include "components/Shop/ShopItemUI_E.h"

#include <cstdio>

#include "PushNotification.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopCard.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"
#include "sdk/QuorvidAd/MAdUtils.h"

REGISTER_STATIC_STATE_RESET(ShopItemUI_E);

namespace {

std::string twoDigits(int64_t n) {
    // Room for the longest 64-bit number with its sign and terminator. The format pads to two
    // digits but cuts nothing: 5 gives "05", 100 gives "100".
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
    return text;
}

}  // namespace

void ShopItemUI_E::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ShopCard::letButtonPassTouches(this);
}

zuvream::ControlHandler ShopItemUI_E::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                    const std::string& name) {
    if (target == this && name == "onClickPurchase")
        return static_cast<zuvream::ControlHandler>(&ShopItemUI_E::onClickPurchase);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

ShopItemUI_E::AdsStatus ShopItemUI_E::getAdsStatus() const {
    const ShopModule* shop = ShopModule::getInstance();
    // The cooldown is asked first, so a loaded video does not make the card ready early. Without
    // server time isShopAdCDFinished is false and the card also reads as cooling down.
    if (!shop->isShopAdCDFinished()) return AdsStatus_CoolDown;
    return shop->isShopAdLoaded() ? AdsStatus_Ready : AdsStatus_Loading;
}

const char* ShopItemUI_E::statusTimeline(AdsStatus from, AdsStatus to) {
    // Equal states ask for the resting timeline, which onEnter and getReward need because they set
    // a state without a transition.
    if (from == to) {
        switch (to) {
            case AdsStatus_CoolDown:
                return "cd";
            case AdsStatus_Loading:
                return "ads_loading";
            case AdsStatus_Ready:
                return "ads";
            default:
                return "";
        }
    }
    if (from == AdsStatus_CoolDown && to == AdsStatus_Loading) return "cd_to_loading";
    if (from == AdsStatus_CoolDown && to == AdsStatus_Ready) return "cd_to_ads";
    if (from == AdsStatus_Loading && to == AdsStatus_Ready) return "loading_to_ads";
    if (from == AdsStatus_Ready && to == AdsStatus_CoolDown) return "cd";
    return "";
}

void ShopItemUI_E::playStatus(AdsStatus from, AdsStatus to) {
    const std::string timeline = statusTimeline(from, to);
    if (timeline.empty()) return;
    if (auto* button = getCcbVarByName<QCoreLayer>("free_btn")) button->playAnim(timeline);
}

void ShopItemUI_E::refreshTimer() {
    const int64_t remaining = ShopModule::getInstance()->getShopAdRemaining();
    // 5025 seconds left show as "01", "23" and "45".
    ShopCard::setLabel(this, "lbl_hour", twoDigits(remaining / 3600));
    ShopCard::setLabel(this, "lbl_min", twoDigits((remaining % 3600) / 60));
    ShopCard::setLabel(this, "lb_second", twoDigits(remaining % 60));
}

void ShopItemUI_E::onEnter() {
    QCoreLayer::onEnter();
    // Stored before updates are scheduled, so the first tick compares with a real state; from
    // AdsStatus_None no transition has a timeline.
    _status = getAdsStatus();
    playStatus(_status, _status);
    refreshTimer();
    scheduleUpdate();
}

void ShopItemUI_E::onExit() {
    unscheduleUpdate();
    QCoreLayer::onExit();
}

void ShopItemUI_E::update(float dt) {
    s_countdown -= dt;
    if (s_countdown > 0.f) return;
    s_countdown = 1.f;
    const AdsStatus now = getAdsStatus();
    if (now != _status) {
        playStatus(_status, now);
        _status = now;
    }
    if (_status == AdsStatus_CoolDown) refreshTimer();
}

void ShopItemUI_E::onClickPurchase(engine::Ref*, engine::Control::EventType) {
    // In the cooldown or without server time a press does nothing at all; while the video is
    // loading it only makes the sound.
    if (!TimeModule::getInstance()->isServerTimeOK() || !ShopModule::getInstance()->isShopAdCDFinished())
        return;
    Sound::shared()->playSoundEffect(ShopCard::kPressSound);
    if (getAdsStatus() != AdsStatus_Ready) return;
    // The card may be gone when the video ends. The weak reference lets the callback notice that
    // instead of calling into a destroyed object.
    engine::WeakRef<ShopItemUI_E> self(this);
    MAdUtils::showVideo(
        AdVideo_Shop,
        [self] {
            if (ShopItemUI_E* card = self.get()) card->getReward();
        },
        [] { ShopModule::getInstance()->shopAdPreload(); });
}

void ShopItemUI_E::getReward() {
    ShopModule* shop = ShopModule::getInstance();
    // Stamped first, because getAdsStatus derives the cooldown from this time; a later tick would
    // otherwise still find the card ready.
    shop->setShopAdPreviousShownTime(TimeModule::getInstance()->getServerTime());
    _status = AdsStatus_CoolDown;
    playStatus(AdsStatus_CoolDown, AdsStatus_CoolDown);
    unscheduleUpdate();
    scheduleUpdate();
    ItemModule::getInstance()->exchangeItems(ShopModule::kPurchasePlacement, ItemProp_Gold, kRewardCoins,
                                             nullptr, false, 0.f, -1);
    AddGoldUI::show(kRewardCoins, AddGoldUI::windowCentre(), nullptr);
    PushNotification::notificationFreeCoins(ShopModule::kShopAdCD);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ShopItemUI_ELoader>("ShopItemUI_E");
}  // namespace
