#include "QuorvidUserData.h"

#include <memory>

#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"

namespace {
std::unique_ptr<QuorvidUserData>& instanceSlot() {
    static std::unique_ptr<QuorvidUserData> instance;
    return instance;
}
}  // namespace

QuorvidUserData* QuorvidUserData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidUserData>();
        REGISTER_SINGLETON_RESET(QuorvidUserData);
    }
    return slot.get();
}

void QuorvidUserData::resetForTest() {
    instanceSlot().reset();
}

int QuorvidUserData::getCurLevel() const {
    return QuorvidPlatform::getIntForKey("QuorvidCurrentLevel", 0);
}
