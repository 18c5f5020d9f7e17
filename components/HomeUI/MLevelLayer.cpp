#include "components/HomeUI/MLevelLayer.h"

#include <new>

#include "SingletonRegistry.h"
#include "components/HomeUI/MLevelUI.h"

REGISTER_STATIC_STATE_RESET(MLevelLayer);

namespace {
MLevelLayer*& sharedSlot() {
    static MLevelLayer* popup = nullptr;
    return popup;
}
}  // namespace

MLevelLayer* MLevelLayer::getInstance() {
    MLevelLayer*& slot = sharedSlot();
    if (!slot) {
        slot = new (std::nothrow) MLevelLayer();
        if (!slot || !slot->init()) {
            engine::safeRelease(slot);
            return nullptr;
        }
    }
    return slot;
}

void MLevelLayer::resetForTest() {
    s_videoPreloads = 0;
    s_lastShown = LevelLayerShowRequest();
    s_applied.clear();
    MLevelLayer*& slot = sharedSlot();
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

void MLevelLayer::show(int level, int type, bool, bool, const std::function<void()>& onClose,
                       bool championPlay) {
    s_lastShown = {level, type, championPlay};
    if (MLevelUI* popup = MLevelUI::popup()) popup->show(LevelUIMode_Start, level, onClose);
}
