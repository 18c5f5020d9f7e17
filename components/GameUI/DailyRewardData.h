#pragma once
// The daily reward's state: the won items of the current week, the unlock
// flag, the taken flag of the day and the rule that starts a new reward day at
// the server-corrected local midnight (a whole missed day ends the streak and
// the week's items). Pays every reward item into the inventory. The unlock
// flag is set only by checkIsUnlock, which no flow calls, so a fresh install
// stays locked. Created on first use, never destroyed; each change is written
// through to the stored settings. Engine-thread only.
#include <cstdint>
#include <utility>
#include <vector>

class DailyRewardData {
public:
    static constexpr const char* kShownKey = "UserData_DailyBtnIsShow";
    static constexpr const char* kItemsKey = "UserData_DailyRewardData";
    static constexpr const char* kTakenKey = "UserData_DailyBtn";
    static constexpr const char* kLastLoginKey = "UserData_DailyBtn_Lastlogin";
    static constexpr int kUnlockLevel = 12;
    using PairList = std::vector<std::pair<int, int>>;

    static DailyRewardData* getInstance();
    static void resetForTest();

    // Reads the won items from the stored text. Answers true.
    bool init();
    // Appends a won item and stores the whole list.
    void saveData(int id, int count);
    void getPairVec(PairList& list) const { list = _items; }
    // Empties the won items (stored as an empty text).
    void reset();
    // Pays one reward item (placement 6); unlimited-lives minutes become seconds.
    void setItemCount(int id, int count, bool = false);
    // The last level is at least 12 and the daily button has been shown.
    bool isUnlock() const;
    // Sets the unlock flag once the last level reaches 12; answers isReady then.
    bool checkIsUnlock();
    // Unlocked, the server time trusted, and today's reward not taken yet.
    bool isReady();
    // The day rules.
    void checkReset();

private:
    PairList _items;
};
