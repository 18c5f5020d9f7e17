#pragma once
// The daily reward's unlock rule.
class DailyRewardData {
public:
    static constexpr const char* kShownKey = "UserData_DailyBtnIsShow";
    static DailyRewardData* getInstance();
    static void resetForTest();
    // The last level is at least 12 and the daily button has been shown.
    bool isUnlock() const;
};
