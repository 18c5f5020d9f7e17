#pragma once
// The gift box's per-level count of won levels.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class GiftBoxModule {
public:
    static GiftBoxModule* getInstance() {
        if (!SingletonSlot<GiftBoxModule>::exists()) REGISTER_SINGLETON_RESET(GiftBoxModule);
        return SingletonSlot<GiftBoxModule>::get();
    }
    static void resetForTest() { SingletonSlot<GiftBoxModule>::reset(); }

    void statisticsLevel() { ++_levels; }
    int getLevelCount() const { return _levels; }

private:
    int _levels = 0;
};
