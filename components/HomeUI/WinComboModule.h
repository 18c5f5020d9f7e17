#pragma once
// The win streak. Least form until the streak feature is built: the current
// streak is kept for the process.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class WinComboModule {
public:
    static WinComboModule* getInstance() {
        if (!SingletonSlot<WinComboModule>::exists()) REGISTER_SINGLETON_RESET(WinComboModule);
        return SingletonSlot<WinComboModule>::get();
    }
    static void resetForTest() { SingletonSlot<WinComboModule>::reset(); }
    int getTempContinuousSuccessCnt() const { return _streak; }
    void setTempContinuousSuccessCnt(int streak) { _streak = streak; }

private:
    int _streak = 0;
};
