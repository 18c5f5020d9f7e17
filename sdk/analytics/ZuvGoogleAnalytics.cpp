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

void ZuvGoogleAnalytics::resetForTest() {
    instanceSlot().reset();
}

}  // namespace zuvAnalytics
