#pragma once
// The player's records of the first four levels (fewest shots, fewest misses,
// bomb-booster use) and the three-star seeker code of levels 1 to 20, kept in
// the analytics dictionary; the count of wins under three stars on those
// levels is kept in stored settings under kWinsBelow3StarsKey.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class UserProfileStatistics {
public:
    static UserProfileStatistics* getInstance() {
        if (!SingletonSlot<UserProfileStatistics>::exists()) REGISTER_SINGLETON_RESET(UserProfileStatistics);
        return SingletonSlot<UserProfileStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<UserProfileStatistics>::reset(); }

    UserProfileStatistics();

    // type: a GameOverType (0 win). The level records, then the three-star classification.
    void statistics(int type);
    void level1UseSteps(int type);
    void level1InvalidSteps(int type);
    void level2UseSteps(int type);
    void level2InvalidSteps(int type);
    void level3InvalidSteps(int type);
    void level4InvalidSteps(int type);
    void level4UseBombs();
    void threeStarStatistics();
    // At a level's entry: classifies while the seeker code is still 0.
    void level21ThreeStarStatistics();
    // A win saved under three stars: counted on levels 1 to 20.
    void addWinButLessThan3StarsTimes();

    int getWinsBelow3Stars() const { return _winsBelow3Stars; }

    static constexpr const char* kWinsBelow3StarsKey = "UserData_UserProfileStatistics";

private:
    int _winsBelow3Stars = 0;
};
