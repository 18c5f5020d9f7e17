#pragma once
// The player's whole-life usage record: first launch time, device and app
// facts, totals, item counts, custom integers, a debug text, 730 day slots
// (day 0 is the UTC day of the first launch) and one flag per slot that the
// server accepted a report holding that day. Stored as one JSON text under
// "user_data_gt_214_201" in the stored settings. Held (retained) by the usage
// client. Engine thread.
#include <array>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "gtuser2/GTDataDay.h"

namespace gtuser2 {

class GTDataUser : public engine::Ref {
public:
    static constexpr int kDaySlots = 730;
    static constexpr const char* kStoreKey = "user_data_gt_214_201";
    // Where a stored record that does not read is kept aside.
    static constexpr const char* kDamagedCopyKey = "user_data_gt_214_201_damaged";

    static GTDataUser* create();
    // A fresh record whose first launch is now, not read from the store.
    static GTDataUser* createUnstored();
    ~GTDataUser() override;

    // The facts from their sources, every counter zeroed, then the stored
    // record (or, with load false, a fresh one).
    bool init(bool load = true);
    // Reads the stored record; none (or one that does not read) gives a fresh
    // record whose first launch is now.
    void loadAllLocalData();
    // The record's stored JSON text (fills the ad statistics first).
    std::string toJsonString();
    // The same text with the ad statistics as last filled: reads the record
    // only, so it may be made at any later time.
    std::string toJsonStringAsFilled() const;
    // Reads a stored JSON text over the record; false (record untouched) when
    // it is not a JSON object.
    bool readJsonText(const std::string& text);

    // id:count pairs in key order joined by "|"; empty for no entries.
    std::string getPropsString() const;
    std::string getCustomIntsString();
    // The ad statistics into keys 18 to 41 and the statistic codes.
    void _fillCustomIntDicWithAdWorthDatas();
    static std::string mapText(const std::map<int, int>& map);
    // "k:v|k:v" text into the map; parts without ":" skipped, the first of a key wins.
    static void readMapText(const std::string& text, std::map<int, int>& map);

    // Slot index 0-729: the day held, or none.
    GTDataDay* getDay(int index) const;
    // The day of the slot, created empty when the slot is empty; none outside 0-729.
    GTDataDay* dayAt(int index);
    // Number of slots holding a day with isLogin set.
    int usedDays() const;

    int firstLoginTime = 0;
    std::string deviceId;
    std::string randomUUID;
    std::string languageCode;
    std::string packageName;
    int firstAppVersion = 0;
    int appVersion = 0;
    std::string deviceName;
    std::string deviceResolution;
    std::string osVersion;
    int currentDayIndex = 0;
    int maxLevel = 0;
    int userGroup = 0;
    int totalMin = 0;  // seconds, despite the name
    int totalUseCount = 0;
    int totalAdShow = 0;
    int customInt1 = 0, customInt2 = 0, customInt3 = 0, customInt4 = 0, customInt5 = 0;
    std::string dbg;
    int firstPayLv = 0;
    float totalPay = 0;
    int totalPayCount = 0;
    int gemCount = 0;
    int totalCostGem = 0;
    std::map<int, int> props;
    std::map<int, int> customInts;
    std::array<int, kDaySlots> submitFlags{};

private:
    GTDataUser() = default;
    void _setDay(int index, GTDataDay* day);
    void _clearDays();
    void _freshRecord();

    std::array<GTDataDay*, kDaySlots> _days{};  // retained
};

}  // namespace gtuser2
