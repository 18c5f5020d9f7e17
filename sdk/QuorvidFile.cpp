#include "QuorvidFile.h"

#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"

namespace {
std::unique_ptr<QuorvidFile>& instanceSlot() {
    static std::unique_ptr<QuorvidFile> instance;
    return instance;
}
}  // namespace

QuorvidFile* QuorvidFile::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidFile>();
        REGISTER_SINGLETON_RESET(QuorvidFile);
    }
    return slot.get();
}

void QuorvidFile::resetForTest() {
    instanceSlot().reset();
}

bool QuorvidFile::isFirstLaunchGame() {
    if (!_firstLaunchKnown) {
        _firstLaunchKnown = true;
        const int seen = QuorvidPlatform::getIntForKey("isNewUser_1", 0);
        if (seen == 0) QuorvidPlatform::setIntForKey("isNewUser_1", 1);
        _firstLaunch = seen == 0;
    }
    return _firstLaunch;
}
