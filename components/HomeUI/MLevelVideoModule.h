#pragma once
// The level video offer's count of failed levels. Least form until the offer
// is built: the count is kept for the process.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class MLevelVideoModule {
public:
    static MLevelVideoModule* getInstance() {
        if (!SingletonSlot<MLevelVideoModule>::exists()) REGISTER_SINGLETON_RESET(MLevelVideoModule);
        return SingletonSlot<MLevelVideoModule>::get();
    }
    static void resetForTest() { SingletonSlot<MLevelVideoModule>::reset(); }
    int getFailedTimes() const { return _failedTimes; }
    void setFailedTimes(int times) { _failedTimes = times; }

private:
    int _failedTimes = 0;
};
