#pragma once
// The coin vault: whether a won level may add to it, and its unlocking.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class VaultModule {
public:
    static VaultModule* getInstance() {
        if (!SingletonSlot<VaultModule>::exists()) REGISTER_SINGLETON_RESET(VaultModule);
        return SingletonSlot<VaultModule>::get();
    }
    static void resetForTest() { SingletonSlot<VaultModule>::reset(); }

    void enabledCollect(bool enabled) { _collect = enabled; }
    bool isCollectEnabled() const { return _collect; }
    bool isUnlock() const { return _unlocked; }
    // Level index from which the vault opens.
    int getUnlockLevel() const { return kUnlockLevel; }
    void setUnlockStatus(bool unlocked) { _unlocked = unlocked; }

    static constexpr int kUnlockLevel = 20;

private:
    bool _collect = false;
    bool _unlocked = false;
};
