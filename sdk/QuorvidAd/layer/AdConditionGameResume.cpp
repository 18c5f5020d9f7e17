#include "QuorvidAd/layer/AdConditionGameResume.h"

#include <memory>

#include "SingletonRegistry.h"

namespace ad {

namespace {
std::unique_ptr<AdConditionGameResume>& instanceSlot() {
    static std::unique_ptr<AdConditionGameResume> instance;
    return instance;
}
}  // namespace

AdConditionGameResume* AdConditionGameResume::shared() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdConditionGameResume>();
        REGISTER_SINGLETON_RESET(AdConditionGameResume);
    }
    return slot.get();
}

void AdConditionGameResume::resetForTest() {
    instanceSlot().reset();
}

}  // namespace ad
