#include "analytics/ZuvGoogleAnalytics.h"

#include "SingletonRegistry.h"

namespace zuvAnalytics {

namespace {
std::unique_ptr<ZuvGoogleAnalytics>& instanceSlot() {
    static std::unique_ptr<ZuvGoogleAnalytics> instance;
    return instance;
}
}  // namespace

ZuvGoogleAnalytics* ZuvGoogleAnalytics::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<ZuvGoogleAnalytics>();
        REGISTER_SINGLETON_RESET(ZuvGoogleAnalytics);
    }
    return slot.get();
}

void ZuvGoogleAnalytics::consume(int item, int amount, int level, const std::map<int, int>& extraItems) {
    _itemEvents.push_back({"consume", item, amount, level, extraItems});
}

void ZuvGoogleAnalytics::reward(int kind, int level, const std::map<int, int>& items) {
    _itemEvents.push_back({"reward", kind, 0, level, items});
}

void ZuvGoogleAnalytics::resetForTest() {
    instanceSlot().reset();
}

void ZuvGoogleAnalytics::inAppPurchased(int sku, int level, int timing, const std::map<int, int>& items) {
    PurchaseAnalyticsEvent event;
    event.event = kEventInAppPurchased;
    event.sku = sku;
    event.level = level;
    event.timing = timing;
    event.items = items;
    _purchaseEvents.push_back(std::move(event));
}

void ZuvGoogleAnalytics::PaymentAction(int shopId, int timing, int action, int error) {
    PurchaseAnalyticsEvent event;
    event.event = kEventPaymentAction;
    event.sku = shopId;
    event.timing = timing;
    event.action = action;
    event.error = error;
    _purchaseEvents.push_back(std::move(event));
}

}  // namespace zuvAnalytics
