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

private:
    std::vector<std::string> _blacklist;
    std::vector<ItemAnalyticsEvent> _itemEvents;
};

}  // namespace zuvAnalytics
