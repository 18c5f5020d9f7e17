#include "components/GameUI/DebugWindow.h"

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<DebugWindow>& instanceSlot() {
    static std::unique_ptr<DebugWindow> instance;
    return instance;
}
}  // namespace

DebugWindow* DebugWindow::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<DebugWindow>();
        REGISTER_SINGLETON_RESET(DebugWindow);
    }
    return slot.get();
}

void DebugWindow::resetForTest() {
    instanceSlot().reset();
}
