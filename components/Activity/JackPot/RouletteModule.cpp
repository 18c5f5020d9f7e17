#include "RouletteModule.h"

#include <memory>

#include "SingletonRegistry.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {
std::unique_ptr<RouletteModule>& instanceSlot() {
    static std::unique_ptr<RouletteModule> instance;
    return instance;
}
}  // namespace

RouletteModule* RouletteModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<RouletteModule>();
        REGISTER_SINGLETON_RESET(RouletteModule);
    }
    return slot.get();
}

void RouletteModule::resetForTest() {
    instanceSlot().reset();
}

namespace {

void onOutOfSteps(LevelEnd&) {
    RouletteModule* wheel = RouletteModule::getInstance();
    wheel->setFailedTimes(wheel->getFailedTimes() + 1);
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::OutOfSteps, "RouletteModule::setFailedTimes", &onOutOfSteps}});

}  // namespace
