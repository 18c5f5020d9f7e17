#pragma once
// The gift box: its per-level count of won levels and, as the gift-box
// character carousel reads it, the gift table ("gift_box.cfg": id, num, the
// pieces needed and the grade of each character) with the pieces collected
// and the characters unlocked. Least form until the gift box is built: the
// table is read when present, collecting and unlocking are kept in memory.
#include <map>
#include <set>
#include <string>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class GiftBoxModule {
public:
    static constexpr const char* kConfigFile = "gift_box.cfg";
    // The highest id a gift row may have.
    static constexpr int kMaxId = 1000;

    static GiftBoxModule* getInstance() {
        if (!SingletonSlot<GiftBoxModule>::exists()) REGISTER_SINGLETON_RESET(GiftBoxModule);
        return SingletonSlot<GiftBoxModule>::get();
    }
    static void resetForTest() { SingletonSlot<GiftBoxModule>::reset(); }
    GiftBoxModule();

    void statisticsLevel() { ++_levels; }
    int getLevelCount() const { return _levels; }

    // Reads a gift table (columns id, num, total, grade); false (logged, table
    // unchanged) without those columns; rows with an id outside 0 to 1000 are left out.
    bool loadConfigData(const std::string& text);
    // The gift table's row count (ids 0 to count - 1).
    int getConfigData() const { return _rows.empty() ? 0 : _rows.rbegin()->first + 1; }
    // Rows whose "num" is not -1, except the ids 6 and 7.
    bool isRole(int id) const;
    bool isUnlock(int id) const { return _unlocked.count(id) > 0; }
    void setUnlock(int id) { _unlocked.insert(id); }
    int getCollectNum(int id) const;
    void addCollectNum(int id, int n) { _collected[id] += n; }
    int getGiftTotalNum(int id) const;
    int getGiftGrade(int id) const;

    // One row of the gift table.
    struct GiftRow {
        int num = -1;
        int total = 0;
        int grade = 0;
    };

private:
    const GiftRow* row(int id) const;

    int _levels = 0;
    std::map<int, GiftRow> _rows;
    std::map<int, int> _collected;
    std::set<int> _unlocked;
};
