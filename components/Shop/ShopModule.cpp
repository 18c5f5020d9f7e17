#include "ShopModule.h"

#include <memory>

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<ShopModule>& instanceSlot() {
    static std::unique_ptr<ShopModule> instance;
    return instance;
}
}  // namespace

ShopModule* ShopModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<ShopModule>();
        REGISTER_SINGLETON_RESET(ShopModule);
    }
    return slot.get();
}

void ShopModule::resetForTest() {
    instanceSlot().reset();
}
