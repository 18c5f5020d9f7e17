/*
 * Shows the days left until an end time that is worked out once, when the node is loaded, and
 * opens the weekend bundle on a press. While the card is visible, update rewrites the label about
 * once a second.
 */
#include "components/Shop/ShopItemUI_F.h"

#include <string>

#include "CoreFunc.h"
#include "Sound.h"
#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopCard.h"
#include "components/Shop/ShopItemInfo.h"

int ShopItemUI_F::getShopItemId() const {
    return ShopItemId_WeekendBox;
}

std::string ShopItemUI_F::daysText(int64_t secondsLeft) {
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    TimeModule::formatTime(secondsLeft, days, hours, minutes, seconds);
    // The day already begun counts as a whole one: 1 full day and some hours show as "2 Days", and
    // less than a day shows as "1 Day".
    const int shown = days + 1;
    return std::to_string(shown) + (shown > 1 ? " Days" : " Day");
}

void ShopItemUI_F::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ShopCard::letButtonPassTouches(this);
    _end = CoreFunc::getWeekendTime(TimeModule::getLocalTime());
    // Zero makes the first visible update write the label at once instead of a second later.
    _countdown = 0.f;
    scheduleUpdate();
}

zuvream::ControlHandler ShopItemUI_F::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                    const std::string& name) {
    if (target == this && name == "onClickPurchase")
        return static_cast<zuvream::ControlHandler>(&ShopItemUI_F::onClickPurchase);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ShopItemUI_F::update(float dt) {
    // A hidden card leaves its countdown untouched too.
    if (!isVisible()) return;
    _countdown -= dt;
    if (_countdown > 0.f) return;
    _countdown = 1.f;
    // The end was computed from the same local clock, so the difference does not mix two time
    // sources.
    ShopCard::setLabel(this, "lbl_cd", daysText(_end - TimeModule::getLocalTime()));
}

void ShopItemUI_F::onClickPurchase(engine::Ref*, engine::Control::EventType) {
    Sound::shared()->playSoundEffect(ShopCard::kPressSound);
    if (ShopBundleTips* bundle = ShopBundleTips::create(BundleType_Weekend)) bundle->popup(nullptr);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ShopItemUI_FLoader>("ShopItemUI_F");
}  // namespace
