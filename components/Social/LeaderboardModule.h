#pragma once
// The star tournament: three days of collecting stars against 49 generated
// opponents, simulated on the device from the server time and the player's
// wins. Owns its record and its save file "eb43131c-e5e5-44ee-9bfd-b7a02d47e470.dat"
// (written whole at each change). A won level signs up and feeds it through the
// level-end table; the home shortcut and the table popup recalculate it and the
// table collects the reward. Created on first use; engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "ProtoCommon.pb.h"
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "core/gamedata/GameDataTypes.h"
#include "engine/base/EffectRandom.h"

// The record's states (field status).
enum LeaderboardStatus : int {
    LeaderboardStatus_None = 0,  // no tournament yet, or wiped
    LeaderboardStatus_Running = 1,
    LeaderboardStatus_Ended = 2,      // the reward waits for the table to open
    LeaderboardStatus_Collected = 3,  // paid (or nothing to pay); a new one may start
};

class LeaderboardModule {
public:
    static LeaderboardModule* getInstance() {
        if (!SingletonSlot<LeaderboardModule>::exists()) REGISTER_SINGLETON_RESET(LeaderboardModule);
        return SingletonSlot<LeaderboardModule>::get();
    }
    static void resetForTest();

    static constexpr int64_t kRankDuration = 259200;
    static constexpr int64_t kNotificationDelay = 255600;
    static constexpr int kUnlockLevel = 25;
    static constexpr int kBotCount = 49;
    static constexpr const char* kNotificationKey = "Notification_Leaderboard";

    // A new tournament when the server time is trusted, none runs or waits for
    // its reward, and the last level is at least 25; level is not used.
    void signup(int stars, int level);
    // The bots' growth with time up to now (never past the end), the ranking, the
    // end when it is due; saved. Untrusted time: the ranking only.
    void recalculateLeaderborad();
    // The bots' gains from one won level of the player (saved with the next save).
    void playerSuccessLevel();
    // A won level's stars (at most 3) on the player's row while one runs, when
    // force is set or level is not the sign-up level.
    void addPlayerStarCount(int level, int stars, int force);

    int getStatus() const { return _data.status(); }
    int64_t getStartTime() const { return _data.starttime(); }
    int64_t getExpiredTime() const { return _data.starttime() + kRankDuration; }
    bool isExpired() const;
    static int64_t getRankDuration() { return kRankDuration; }
    static int getUnlockLevel() { return kUnlockLevel; }
    int getSignupLevel() const { return _data.signuplevel(); }

    // The player's row; none only before a record was built.
    ProtoCommon::LeaderboardPlayer* getMyInfo() { return rowAt(_myRow); }
    const ProtoCommon::LeaderboardPlayer* getMyInfo() const;
    // -1 without a player's row.
    int getMyRank() const;
    // Appends every row, then sorts out by rank.
    void getPlayerList(std::vector<ProtoCommon::LeaderboardPlayer*>& out);
    const ProtoCommon::LeaderboardData& getData() const { return _data; }

    // Pays the ended tournament's reward (with its popup) and sets state 3; false
    // outside state 2. State 3 and the reward owed go in one write, and the
    // inventory pays from that record (once, by the tournament's key): a kill
    // at any moment pays it once, now or at the next start. False (logged, state
    // 2 kept, nothing paid) when that write failed.
    bool getReward();
    // The key under which the inventory pays this tournament's reward.
    std::string rewardKey() const;
    // What a final place pays: gold (true) or bombs, and the count; 0 for none.
    static int rewardFor(int rank, bool& gold);

    int getGotRewardTimes(int rank) const;
    void setGotRewardTimes(int rank, int times);

    // The tournament popup's once-a-weekday gate.
    bool whetherShowUI() const;
    void setUIShown();
    int weekLastShown() const { return _data.weekdaylastshown(); }
    void setWeekLastShown(int weekday);
    bool isRenamed() const { return _data.isrenamed(); }
    void setRenamed(bool renamed);

    // Developer console: no tournament, and the debug placing.
    void wipe();
    void setDebugStatus(bool on) { _debugMode = on; }
    bool isDebugMode() const { return _debugMode; }
    // The player's place in debug mode; clamped to the rows when used.
    int debugRank = 0;

    // Internal steps, public for their tests.
    void newRank(int64_t startTime, int level, int stars);
    void sortBots();
    // Stars a bot gains per period at these counts.
    static float calStarCount(int botIndex, int myStars, int botStars);
    // The gain of row over elapsed seconds in periods of period seconds.
    static float calStarCount(int myStars, const ProtoCommon::LeaderboardPlayer& row, int64_t elapsed,
                              int64_t period);
    // A weighted draw of an index.
    int getRatio(const std::vector<int>& weights);
    // The tournament's own generator, so that its draws leave the levels' C
    // generator alone; seeded from the device clock when the module is made.
    void setRandomSeed(uint64_t seed) { _random.setSeed(seed); }
    // A draw in 0 .. 2^31 - 1.
    int draw() { return static_cast<int>(_random.next() & 0x7fffffffu); }
    // The top star budget of the bots at a sign-up level (min is always 1).
    static void getStartCountMinMax(int level, int& min, int& max, IAPPlacement* placement);
    bool saveData();

    LeaderboardModule();

private:
    void load();
    ProtoCommon::LeaderboardPlayer* rowAt(int index);
    void findMyRow();
    // Pays the reward the record owes and forgets it once the inventory holds
    // it; true when it was paid now.
    bool payOwedReward();

    ProtoCommon::LeaderboardData _data;
    int _myRow = -1;
    bool _debugMode = false;
    engine::EffectRandom _random;
};
