/*
 * Decides when a weekend offer button appears and runs its countdown. The end time of the current
 * weekend serves both as the countdown's goal and as the mark of a purchase, stored in the user
 * defaults. Entering the scene refreshes that time and starts the per-frame update only if isShow
 * answers true. The clock used is local time.
 */
#include "components/Activity/WeekendBoxShortcut.h"

#include "CoreFunc.h"
#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/OfferWidgets.h"
#include "components/Shop/ShopBundleTips.h"
#include "engine/base/UserDefault.h"

void WeekendBoxShortcut::setThisWeekendPurchased() {
    // Storing the weekend's end instead of a flag lets the mark lapse by itself: the next weekend
    // has another end time, so the comparison in isShow no longer matches.
    engine::UserDefault::getInstance()->setLongForKey(kKeyWeekBoxPurchased,
                                                      CoreFunc::getWeekendTime(TimeModule::getLocalTime()));
}

int64_t WeekendBoxShortcut::getWeekendPurchased() {
    return engine::UserDefault::getInstance()->getLongForKey(kKeyWeekBoxPurchased, 0);
}

bool WeekendBoxShortcut::isShow() {
    TimeModule::Date date;
    const int64_t now = TimeModule::getLocalTime(&date);
    if (getWeekendPurchased() == CoreFunc::getWeekendTime(now)) return false;
    return date.weekday == 6 || date.weekday == 0;
}

void WeekendBoxShortcut::refreshData() {
    // 0 makes the next visible update write the countdown without waiting.
    _accumulator = 0.f;
    _end = CoreFunc::getWeekendTime(TimeModule::getLocalTime());
}

void WeekendBoxShortcut::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setResetAuto(true);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) { onClick(); });
    _end = CoreFunc::getWeekendTime(TimeModule::getLocalTime());
}

void WeekendBoxShortcut::onClick() {
    OfferWidgets::pressShortcut(this);
    if (ShopBundleTips* tips = ShopBundleTips::create(BundleType_Weekend)) tips->popup(nullptr);
}

void WeekendBoxShortcut::onEnter() {
    QCoreBtnScale::onEnter();
    refreshData();
    if (isShow()) scheduleUpdate();
}

void WeekendBoxShortcut::onExit() {
    unscheduleUpdate();
    QCoreBtnScale::onExit();
}

void WeekendBoxShortcut::update(float dt) {
    if (!isVisible()) return;
    _accumulator -= dt;
    if (_accumulator > 0.f) return;
    _accumulator = 1.f;
    OfferWidgets::writeCountdown(this, _end - TimeModule::getLocalTime(), "lbhour", "lbMinute", "lbSecond");
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<WeekendBoxShortcutLoader>("WeekendBoxShortcut");
}  // namespace
