#include "EvaluateModule.h"

#include <memory>

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<EvaluateModule>& instanceSlot() {
    static std::unique_ptr<EvaluateModule> instance;
    return instance;
}
}  // namespace

EvaluateModule* EvaluateModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<EvaluateModule>();
        REGISTER_SINGLETON_RESET(EvaluateModule);
    }
    return slot.get();
}

void EvaluateModule::resetForTest() {
    instanceSlot().reset();
}
