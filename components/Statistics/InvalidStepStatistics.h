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

    // Every resolved shot's dropped and popped counts: a shot of neither is a
    // miss, and a run of misses counts its multiples of 2, 3 and 4.
    void onStatistics(float dropped, float popped) {
        if (dropped + popped > 0.f) {
            _streak = 0;
            return;
        }
        ++_streak;
        ++_misses;
        if (_streak % 2 == 0) ++_streakOf2;
        if (_streak % 3 == 0) ++_streakOf3;
        if (_streak % 4 == 0) ++_streakOf4;
    }
    int getInvalidSteps() const { return _misses; }
    int getStreak() const { return _streak; }
    // How often the miss run reached a multiple of n (2, 3 or 4; 0 otherwise).
    int getStreakMultiples(int n) const {
        return n == 2 ? _streakOf2 : n == 3 ? _streakOf3 : n == 4 ? _streakOf4 : 0;
    }

    // At game over: the misses and the streak multiples as gains of 1000 to 1003.
    void sendToServer() const;

private:
    int _streak = 0;
    int _misses = 0;
    int _streakOf2 = 0;
    int _streakOf3 = 0;
    int _streakOf4 = 0;
};
