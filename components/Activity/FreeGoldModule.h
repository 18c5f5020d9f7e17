#pragma once
// A second day counter of watched videos ("UserData_FreeGoldWatched..."),
// kept apart from the free-coins panel's own; nothing in the game reads it.
#include <string>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class FreeGoldModule {
public:
    static constexpr const char* kKeyDay = "UserData_FreeGoldWatchedDay";
    static constexpr const char* kKeyTimes = "UserData_FreeGoldWatchedTimes";

    static FreeGoldModule* getInstance() {
        if (!SingletonSlot<FreeGoldModule>::exists()) REGISTER_SINGLETON_RESET(FreeGoldModule);
        return SingletonSlot<FreeGoldModule>::get();
    }
    static void resetForTest() { SingletonSlot<FreeGoldModule>::reset(); }

    // A new day: the count is 0 and both keys are rewritten.
    void checkData();
    int getWatchedTimesToday();
    void addWatchedTimesToday();

private:
    int _count = 0;
    bool _loaded = false;
};
