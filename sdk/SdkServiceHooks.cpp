#include "SdkServiceHooks.h"

#include "SingletonRegistry.h"

namespace {
SdkServiceHooks& slot() {
    static SdkServiceHooks hooks;
    return hooks;
}
}  // namespace

REGISTER_STATIC_STATE_RESET(SdkServiceHooks);

SdkServiceHooks& SdkServiceHooks::get() {
    return slot();
}

void SdkServiceHooks::resetForTest() {
    slot() = SdkServiceHooks();
}
