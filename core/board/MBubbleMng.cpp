#include "core/board/MBubbleMng.h"

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<MBubbleMng>& instanceSlot() {
    static std::unique_ptr<MBubbleMng> instance;
    return instance;
}
}  // namespace

MBubbleMng* MBubbleMng::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<MBubbleMng>();
        REGISTER_SINGLETON_RESET(MBubbleMng);
    }
    return slot.get();
}

void MBubbleMng::resetForTest() {
    instanceSlot().reset();
}

float MBubbleMng::getCurrentOffset() const {
    return 0.f;
}

int MBubbleMng::getValidColorInBubbleMap() const {
    return 0;
}

int MBubbleMng::getMaxYofBubbleMap() const {
    return 0;
}
