#pragma once
// The player's profile counters of level ends. Until the statistics are built
// it keeps the ends it was told of.
#include <vector>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class UserProfileStatistics {
public:
    static UserProfileStatistics* getInstance() {
        if (!SingletonSlot<UserProfileStatistics>::exists()) REGISTER_SINGLETON_RESET(UserProfileStatistics);
        return SingletonSlot<UserProfileStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<UserProfileStatistics>::reset(); }

    // type: a GameOverType.
    void statistics(int type) { _ends.push_back(type); }
    void level21ThreeStarStatistics() {}
    void addWinButLessThan3StarsTimes() { ++_winsBelow3Stars; }

    const std::vector<int>& getEnds() const { return _ends; }
    int getWinsBelow3Stars() const { return _winsBelow3Stars; }

private:
    std::vector<int> _ends;
    int _winsBelow3Stars = 0;
};
