#pragma once
// The analytics event builder: the blacklist of device ids that send no events.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zuvAnalytics {

// An item event as handed on: "consume" (items spent) or "reward" (a reward of
// a kind); level from 1, 0 outside a level.
struct ItemAnalyticsEvent {
    std::string name;
    int item = 0;
    int amount = 0;
    int level = 0;
    std::map<int, int> extraItems;
};

// A purchase event as handed on: 103 a real-money purchase granted (sku, level,
// timing, items), 105 a payment step (sku, timing, action, error). timing: 1
// outside a level, 0 inside.
struct PurchaseAnalyticsEvent {
    int event = 0;
    int sku = 0;
    int level = 0;
    int timing = 0;
    int action = 0;
    int error = 0;
    std::map<int, int> items;
};

class ZuvGoogleAnalytics {
public:
    static ZuvGoogleAnalytics* getInstance();
    static void resetForTest();

    void addAnalyticsBlacklist(const std::string& deviceId) { _blacklist.push_back(deviceId); }
    const std::vector<std::string>& getAnalyticsBlacklist() const { return _blacklist; }

    // Items consumed: amount of item (5 with an amount is coins) in the level,
    // with the items the spending bought. Least form: the events are kept in
    // order until the senders are built.
    void consume(int item, int amount, int level, const std::map<int, int>& extraItems);
    // A reward of a kind with its items (CoreFunc::getRewardAnalysis).
    void reward(int kind, int level, const std::map<int, int>& items);
    const std::vector<ItemAnalyticsEvent>& getItemEvents() const { return _itemEvents; }

    static constexpr int kEventInAppPurchased = 103;
    static constexpr int kEventPaymentAction = 105;
    // Payment actions: 1 paid, 2 failed, 3 cancelled by the player.
    static constexpr int kPaymentPaid = 1;
    static constexpr int kPaymentFailed = 2;
    static constexpr int kPaymentCancelled = 3;
    // Least form as the item events: kept in order until the senders are built.
    void inAppPurchased(int sku, int level, int timing, const std::map<int, int>& items);
    void PaymentAction(int shopId, int timing, int action, int error);
    const std::vector<PurchaseAnalyticsEvent>& getPurchaseEvents() const { return _purchaseEvents; }

private:
    std::vector<std::string> _blacklist;
    std::vector<ItemAnalyticsEvent> _itemEvents;
    std::vector<PurchaseAnalyticsEvent> _purchaseEvents;
};

}  // namespace zuvAnalytics
