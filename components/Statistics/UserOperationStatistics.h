/*
 * Holds one int per guide event in a fixed array indexed by the enum, so that adding, reading and
 * zeroing all work on the same slots.
 */
#pragma once
// The level-long tallies of the guide events, kept in memory only; zeroed at
// every level reset.
#include <array>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

// The values run from 0 without gaps, which makes UserOperation_Count 7, the array's size. A new
// event has to stand before it to get a slot.
enum UserOperation : int {
    UserOperation_AimlineA,
    UserOperation_AimlineB,
    UserOperation_AimlineD,
    UserOperation_BounceA,
    UserOperation_BounceB,
    UserOperation_BounceC,
    UserOperation_Switch,
    UserOperation_Count,
};

class UserOperationStatistics {
public:
    static UserOperationStatistics* getInstance() {
        // Registers only while no instance exists, so later calls do not repeat it.
        if (!SingletonSlot<UserOperationStatistics>::exists()) REGISTER_SINGLETON_RESET(UserOperationStatistics);
        return SingletonSlot<UserOperationStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<UserOperationStatistics>::reset(); }

    void reset() { _counters = {}; }
    void alterAimlineATimes(int n) { _counters[UserOperation_AimlineA] += n; }
    void alterAimlineBTimes(int n) { _counters[UserOperation_AimlineB] += n; }
    void alterAimlineDTimes(int n) { _counters[UserOperation_AimlineD] += n; }
    void alterBounceATimes(int n) { _counters[UserOperation_BounceA] += n; }
    void alterBounceBTimes(int n) { _counters[UserOperation_BounceB] += n; }
    void alterBounceCTimes(int n) { _counters[UserOperation_BounceC] += n; }
    void alterSwitchTimes(int n) { _counters[UserOperation_Switch] += n; }
    // The index is not checked: callers pass one of the events, not UserOperation_Count.
    int getCount(UserOperation operation) const { return _counters[operation]; }
    // At game over; the tallies go nowhere.
    void sendToServer() const {}

private:
    std::array<int, UserOperation_Count> _counters{};
};
