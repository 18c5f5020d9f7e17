#pragma once
// The daily reward's state: the won items of the current week, the unlock
// flag, the taken flag of the day and the rule that starts a new reward day at
// the server-corrected local midnight (a whole missed day ends the streak and
// the week's items). Pays every reward item into the inventory. The unlock
// flag is set only by checkIsUnlock, which no flow calls, so a fresh install
// stays locked. Created on first use, never destroyed; each change is written
// through to the stored settings. A day's draw is one record: the streak step,
// the week's items and the cards owed go in one write, and the cards are paid
// once from it (by the claim, or at the inventory's next load). Engine-thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ItemModule;

class DailyRewardData {
public:
    static constexpr const char* kShownKey = "UserData_DailyBtnIsShow";
    static constexpr const char* kItemsKey = "UserData_DailyRewardData";
    static constexpr const char* kTakenKey = "UserData_DailyBtn";
    static constexpr const char* kLastLoginKey = "UserData_DailyBtn_Lastlogin";
    // The draw owed: its key ("" for none) and its goods in inventory units
    // ("id-count" pairs joined by ";"), and the count of draws recorded.
    static constexpr const char* kOwedKey = "UserData_DailyReward_Owed";
    static constexpr const char* kOwedCardsKey = "UserData_DailyReward_OwedCards";
    static constexpr const char* kDrawSerialKey = "UserData_DailyReward_DrawSerial";
    static constexpr int kUnlockLevel = 12;
    using PairList = std::vector<std::pair<int, int>>;

    static DailyRewardData* getInstance();
    static void resetForTest();

    // Reads the won items from the stored text. Answers true.
    bool init();
    // Appends a won item and stores the whole list.
    void saveData(int id, int count);
    // Records a day's draw of cards in one write of the stored settings: the
    // streak step, the cards among the week's items, and the cards owed under
    // a new key (answered in *key). False (logged, nothing changed) when that
    // write failed.
    bool recordDraw(const PairList& cards, std::string* key);
    // Pays the draw the stored settings owe, unless the inventory settled its
    // key (paid or declined), and forgets it; true when it paid now.
    static bool settleOwedDraw(ItemModule& inventory);
    // An item's count as the inventory holds it (unlimited lives in seconds).
    static int inventoryCount(int id, int count);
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
