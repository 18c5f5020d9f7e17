#include "RouletteModule.h"

#include <memory>

#include "SingletonRegistry.h"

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
