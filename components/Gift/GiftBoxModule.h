#pragma once
// The gift boxes' state: which gifts are unlocked (a bit per gift id), the
// pieces collected of each, the boxes opened, the locked gifts' pools by grade,
// and what a new box holds, drawn from the gift table ("gift.cfg": grade, num,
// level, rate per gift id) and the draw weights ("giftRate.cfg": a column per
// box grade). Every change is written to stored settings at once; a box's
// whole payout (pieces, unlocks, coins) is recorded by openBox in one write.
// Created on first use, never destroyed (tests reset it); engine thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConfigData.h"
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

// The grade of a box, chosen by whoever opens it.
enum GiftBoxGrade : int { GiftBoxGrade_0 = 0, GiftBoxGrade_1 = 1, GiftBoxGrade_2 = 2, GiftBoxGrade_3 = 3 };

class GiftBoxModule {
public:
    static constexpr const char* kConfigFile = "gift.cfg";
    static constexpr const char* kRateFile = "giftRate.cfg";
    static constexpr const char* kUnlockKey = "UserData_GiftPiece";
    static constexpr const char* kCollectKey = "UserData_GiftNumStr";
    static constexpr const char* kColNumKey = "UserData_GiftColNum";
    // Coins of the last opened box not yet in the inventory (0: none).
    static constexpr const char* kCoinsOwedKey = "UserData_GiftCoinsOwed";
    // The inventory's key of a box's coins between their record and their payment.
    static constexpr const char* kPendingKey = "giftbox";
    // The unlocked set is a 32-bit int: gift ids stay below 32.
    static constexpr int kMaxGifts = 32;
    // Draw weights above this are taken as this (the weights are summed as ints).
    static constexpr int kMaxWeight = 1000000;
    static constexpr int kCoinGift = 1;
    static constexpr int kAbsorbGift = 6;
    static constexpr int kEnergyGift = 7;

    static GiftBoxModule* getInstance() {
        if (!SingletonSlot<GiftBoxModule>::exists()) REGISTER_SINGLETON_RESET(GiftBoxModule);
        return SingletonSlot<GiftBoxModule>::get();
    }
    static void resetForTest() { SingletonSlot<GiftBoxModule>::reset(); }
    GiftBoxModule();

    // Called at the end of a won level; does nothing.
    void statisticsLevel() {}

    // Replaces the gift table with the one held in text; false (logged, table
    // unchanged) without its columns. Ids run from 0 to the count - 1; rows with
    // an id outside 0 to 31 are left out. The counts are padded to the table.
    bool loadConfigData(const std::string& text);
    // Replaces the draw weights; false (logged, unchanged) without the columns "1" to "4".
    bool loadRateData(const std::string& text);
    const ConfigData* getConfigData() const { return _table.get(); }
    // The gifts of the table: ids 0 to count - 1.
    int getGiftCount() const { return _giftCount; }

    bool isUnlock(int id) const;
    // Setting takes the id out of the first pool holding it; clearing puts it at
    // the end of its grade's pool unless it is there. Stored.
    void setIsUnlock(int id, bool unlocked);
    void setUnlock(int id) { setIsUnlock(id, true); }
    // Completes a gift: a buff (6, 7) restarts with its count at 0, any other
    // id becomes the equipped role; then it is unlocked.
    void unlockLogic(int id);

    // 0 for an id outside the table.
    int getCollectNum(int id) const;
    // Stored; ids outside the table are ignored (logged).
    void setCollectNum(int id, int count);
    void addCollectNum(int id, int n);

    int getGiftTotalNum(int id) const;
    int getGiftGrade(int id) const;
    int getGiftRate(int id) const;
    int getGiftLevel(int id) const;
    bool isCanLock(int id) const;
    bool isRole(int id) const;
    void getUnlockRole(std::vector<int>& out) const;
    void getCollectedRole(std::vector<int>& out) const;
    // The role's skeleton, empty for ids that have none.
    static std::string getPropRoleName(int id);
    // Pieces in a box of the grade; 0 outside 0 to 3.
    static int getNum(GiftBoxGrade grade);
    // The most gifts a box of the grade holds.
    static int getMostGifts(GiftBoxGrade grade);

    int getGiftColNum() const { return _colNum; }
    void addGiftColNum(int n);
    void setGiftColNum(int n);
    bool isUnlockScarp() const { return _unlocked != 0; }
    // Orders roles as the carousel and the collection book show them, each
    // list by a stable exchange sort: unlocked ones by gift grade ascending,
    // collecting ones by the share collected, furthest first.
    static void sortRoles(std::vector<int>& unlocked, std::vector<int>& collecting);
    // The locked gifts of gift grade 1 to 4, in pool order.
    const std::vector<int>& getPool(int giftGrade) const;

    // The contents of a new box, gift id to pieces, for the player's last level.
    void getPieceTypeLogic(GiftBoxGrade grade, std::map<int, int>& out) const;
    void getPieceTypeLogic(GiftBoxGrade grade, int lastLevel, std::map<int, int>& out) const;
    // Whether a gift that has count pieces is complete: at num - 1 already, as
    // the box screen has always shown it. Never the coins or an unlockable gift.
    bool completesAt(int id, int count) const;

    // What openBox recorded of one gift of the box.
    struct Opened {
        int before = 0;  // pieces collected before the box
        int pieces = 0;
        bool unlocks = false;
    };
    // Counts and draws a new box and records its whole payout in one write of
    // the stored settings: the pieces, the gifts it completes (unlocked, roles
    // equipped, buffs started) and its coins, which then go to the inventory
    // once, kills or not. Answers the box, gift id to what it brought.
    std::map<int, Opened> openBox(GiftBoxGrade grade);
    // Pays coins recorded by an opening that did not reach the inventory.
    void settleOwedCoins();

private:
    struct GiftRow {
        int grade = 0;
        int num = -1;
        int level = 0;
        int rate = 0;
    };
    const GiftRow* row(int id) const;
    void storeCounts();
    void padCounts();
    void buildPools();
    void payOwedCoins(int coins);

    std::unique_ptr<ConfigData> _table;
    std::unique_ptr<ConfigData> _rates;
    int _giftCount = 0;
    uint32_t _unlocked = 0;
    std::vector<int> _pools[4];
    std::map<int, GiftRow> _rows;
    std::vector<std::string> _collected;
    int _colNum = 0;
};
