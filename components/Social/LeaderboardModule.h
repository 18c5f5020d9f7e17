#pragma once
// The simulated star tournament: what a won level reports to it.
#include <vector>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class LeaderboardModule {
public:
    static LeaderboardModule* getInstance() {
        if (!SingletonSlot<LeaderboardModule>::exists()) REGISTER_SINGLETON_RESET(LeaderboardModule);
        return SingletonSlot<LeaderboardModule>::get();
    }
    static void resetForTest() { SingletonSlot<LeaderboardModule>::reset(); }

    int getStatus() const { return _status; }
    void setStatus(int status) { _status = status; }
    void signup(int stars, int level) { _signups.push_back({stars, level}); }
    void recalculateLeaderborad() {}
    void playerSuccessLevel() { ++_successes; }
    void addPlayerStarCount(int level, int stars, int) { _starReports.push_back({stars, level}); }

    struct StarsAtLevel {
        int stars, level;
    };
    const std::vector<StarsAtLevel>& getSignups() const { return _signups; }
    const std::vector<StarsAtLevel>& getStarReports() const { return _starReports; }
    int getSuccessCount() const { return _successes; }

private:
    int _status = 0;
    int _successes = 0;
    std::vector<StarsAtLevel> _signups;
    std::vector<StarsAtLevel> _starReports;
};
