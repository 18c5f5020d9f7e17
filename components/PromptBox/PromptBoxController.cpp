#include "components/PromptBox/PromptBoxController.h"

#include "SingletonRegistry.h"
#include "engine/base/Log.h"

namespace {
std::unique_ptr<PromptBoxController>& instanceSlot() {
    static std::unique_ptr<PromptBoxController> instance;
    return instance;
}
}  // namespace

PromptBoxController* PromptBoxController::getController() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<PromptBoxController>();
        REGISTER_SINGLETON_RESET(PromptBoxController);
    }
    return slot.get();
}

void PromptBoxController::resetForTest() {
    instanceSlot().reset();
}

void PromptBoxController::openWarnLayer(const char* text) {
    engine::log("warning popup: %s", text ? text : "");
}
