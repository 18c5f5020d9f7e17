#include "components/GameUI/DebugWindow.h"

#include "SingletonRegistry.h"
#include <new>

namespace {
DebugWindow*& instanceSlot() {
    static DebugWindow* instance = nullptr;
    return instance;
}
}  // namespace

DebugWindow* DebugWindow::getInstance() {
    DebugWindow*& slot = instanceSlot();
    if (!slot) {
        auto* window = new (std::nothrow) DebugWindow();
        if (window && window->init()) {
            window->setVisible(false);
            slot = window;  // the singleton's own reference
            REGISTER_SINGLETON_RESET(DebugWindow);
        } else {
            delete window;
        }
    }
    return slot;
}

void DebugWindow::resetForTest() {
    DebugWindow*& slot = instanceSlot();
    if (slot) slot->removeFromParentAndCleanup(true);
    engine::safeRelease(slot);
}
