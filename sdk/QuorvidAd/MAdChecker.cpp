#include "QuorvidAd/MAdChecker.h"

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<MAdChecker>& instanceSlot() {
    static std::unique_ptr<MAdChecker> instance;
    return instance;
}
}  // namespace

MAdChecker* MAdChecker::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<MAdChecker>();
        REGISTER_SINGLETON_RESET(MAdChecker);
    }
    return slot.get();
}

void MAdChecker::resetForTest() {
    instanceSlot().reset();
}
