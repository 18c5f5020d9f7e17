#pragma once
// The player's operations in a level, reported at the level's end. Until the
// statistics are built it counts its resets and reports.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class UserOperationStatistics {
public:
    static UserOperationStatistics* getInstance() {
        if (!SingletonSlot<UserOperationStatistics>::exists()) REGISTER_SINGLETON_RESET(UserOperationStatistics);
        return SingletonSlot<UserOperationStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<UserOperationStatistics>::reset(); }

    void reset() { ++_resets; }
    void sendToServer() { ++_reports; }
    int getResetCount() const { return _resets; }
    int getReportCount() const { return _reports; }

private:
    int _resets = 0;
    int _reports = 0;
};
