#include "gtuser2/GTUser.h"

#include "SingletonRegistry.h"
#include "engine/base/Log.h"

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

void GTUser::updateCustomIntDic(int key, int value) {
    _customIntDic[key] = value;
    engine::log("usage statistics: custom int %d = %d", key, value);
}

void GTUser::dbgInfo(const std::string& text) {
    _dbgInfo = text;
    engine::log("usage statistics: debug info %s", text.c_str());
}

void GTUser::addStatisticsBlacklist(const std::string& deviceId) {
    _statisticsBlacklist.push_back(deviceId);
}

}  // namespace gtuser2
