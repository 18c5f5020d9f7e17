#pragma once
// The usage-statistics client: the user's usage record and the statistics blacklist.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gtuser2 {

class GTUser {
public:
    static GTUser* getInstance();
    static void resetForTest();

    void addStatisticsBlacklist(const std::string& deviceId);
    const std::vector<std::string>& getStatisticsBlacklist() const { return _statisticsBlacklist; }
    // The user group kept in the usage record.
    int getUserGroup() const { return _userGroup; }
    void setUserGroup(int group) { _userGroup = group; }
    // A user-analytics counter; the last value set per key is kept.
    // Logged (the runner's --verbose shows each level's pushes).
    void updateCustomIntDic(int key, int value);
    int getCustomInt(int key) const {
        const auto it = _customIntDic.find(key);
        return it == _customIntDic.end() ? 0 : it->second;
    }
    bool hasCustomInt(int key) const { return _customIntDic.count(key) != 0; }

    // Reports of the inventory. The usage record that counts them is not kept yet,
    // so they are accepted and dropped.
    void updatePropNum(int placement, int itemId, int change, int level, const std::map<int, int>& gets, int,
                       int) {}
    void purchase(int placement, int shopItemId, float price, int level, const std::map<int, int>& items, int,
                  int) {}
    // The debug-info text of the usage record; the last one set is kept.
    void dbgInfo(const std::string& text);
    const std::string& getDbgInfo() const { return _dbgInfo; }
    // Custom integer 5 of today's usage record (the parallel test group).
    void setCustomInt5(int value) { _customInt5 = value; }
    int getCustomInt5() const { return _customInt5; }
    // Coins gained (positive) or spent (negative).
    void userAlterGem(int change) {}

private:
    std::vector<std::string> _statisticsBlacklist;
    int _userGroup = 0;
    int _customInt5 = 0;
    std::map<int, int> _customIntDic;
    std::string _dbgInfo;
};

}  // namespace gtuser2
