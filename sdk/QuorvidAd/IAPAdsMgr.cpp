#include "QuorvidAd/IAPAdsMgr.h"

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<IAPAdsMgr>& instanceSlot() {
    static std::unique_ptr<IAPAdsMgr> instance;
    return instance;
}
}  // namespace

IAPAdsMgr* IAPAdsMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<IAPAdsMgr>();
        REGISTER_SINGLETON_RESET(IAPAdsMgr);
    }
    return slot.get();
}

void IAPAdsMgr::resetForTest() {
    instanceSlot().reset();
}
