#pragma once
// The player's operations in a level, reported at the level's end. Until the
// statistics are built it counts its resets and reports.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "components/Statistics/PerLevelReport.h"

class UserOperationStatistics : public PerLevelReport {
public:
    static UserOperationStatistics* getInstance() {
        if (!SingletonSlot<UserOperationStatistics>::exists()) REGISTER_SINGLETON_RESET(UserOperationStatistics);
        return SingletonSlot<UserOperationStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<UserOperationStatistics>::reset(); }
};
