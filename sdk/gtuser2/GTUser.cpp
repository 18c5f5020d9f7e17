#include "gtuser2/GTUser.h"

#include "SingletonRegistry.h"

namespace gtuser2 {

namespace {
std::unique_ptr<GTUser>& instanceSlot() {
    static std::unique_ptr<GTUser> instance;
    return instance;
}
}  // namespace

GTUser* GTUser::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<GTUser>();
        REGISTER_SINGLETON_RESET(GTUser);
    }
    return slot.get();
}

void GTUser::resetForTest() {
    instanceSlot().reset();
}

void GTUser::addStatisticsBlacklist(const std::string& deviceId) {
    _statisticsBlacklist.push_back(deviceId);
}

}  // namespace gtuser2
