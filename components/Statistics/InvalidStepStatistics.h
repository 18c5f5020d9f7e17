#pragma once
// Shots that changed nothing, per level; destroyed at every level entry so
// each level starts a fresh one.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class InvalidStepStatistics {
public:
    static InvalidStepStatistics* getInstance() {
        if (!SingletonSlot<InvalidStepStatistics>::exists()) REGISTER_SINGLETON_RESET(InvalidStepStatistics);
        return SingletonSlot<InvalidStepStatistics>::get();
    }
    static void resetForTest() { destroyInstance(); }
    static void destroyInstance() { SingletonSlot<InvalidStepStatistics>::reset(); }
    static bool exists() { return SingletonSlot<InvalidStepStatistics>::exists(); }

    void sendToServer() { ++_reports; }
    int getReportCount() const { return _reports; }

private:
    int _reports = 0;
};
