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

}  // namespace zuvAnalytics
