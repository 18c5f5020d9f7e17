#pragma once
// The game's analytics counters, kept in "file_for_cus_intdic_mgr.dat".
#include <memory>

#include "ProtoCommon.pb.h"

class GTUserCustomIntDicMgr {
public:
    static GTUserCustomIntDicMgr* getInstance();
    static void resetForTest();

    // Stores a new downloaded level version; an equal one changes nothing.
    void setUserHotLevelVersion(int version);
    int getUserHotLevelVersion() const { return _data.userhotlevelversion(); }
    // Successful real-money purchases: n added (never below 0), saved and reported
    // to the usage-statistics client as its custom value kPaySucTimesKey.
    void alterPaySucTimes(int n);
    static constexpr int kPaySucTimesKey = 100001;
    int getPaySucTimes() const { return _data.paysuctimes(); }
    // Purchases started from offer popups; champions entries. n added (never
    // below 0) and saved.
    void alterPurchaseStartOnShopTips(int n);
    int getPurchaseStartOnShopTips() const { return _data.purchasestartonshoptips(); }
    void alterChampionPlayEnterTimes(int n);
    int getChampionPlayEnterTimes() const { return _data.championplayentertimes(); }
    // Notification prompts shown and their notify presses.
    void alterNotificationTipsNum(int n);
    int getNotificationTipsNum() const { return _data.notificationtipsnum(); }
    void alterNotificationTipsBtnContinue(int n);
    // Presses of the in-level pause button: n added when not 0 and reported to
    // the usage-statistics client as kClickGameSettingTimesKey; saved with the rest.
    void alterClickGameSettingTimes(int n);
    static constexpr int kClickGameSettingTimesKey = 103041;
    int getClickGameSettingTimes() const { return _data.clickgamesettingtimes(); }
    // Writes the counters to their save file (the background hook).
    void saveData() const;
    // Told of every change of the profile's champion count; keeps nothing.
    void setChampionsCount(int) {}
    // Told of every change of the video-ad switch; keeps nothing.
    void setAdsEnabled(bool) {}
    // The colour-blind switch, reported to the usage-statistics client as
    // kColorBlindOpenKey (1 on, 0 off).
    void setIsColorBlindOpen(bool on);
    static constexpr int kColorBlindOpenKey = 103027;
    // Careless-shot counters, added to and saved with the rest at the level's end.
    void alterCarelessIceBubbleTimes(int n) {
        _data.set_carelessicebubbletimes(_data.carelessicebubbletimes() + n);
    }
    void alterCarelessIronBubbleTimes(int n) {
        _data.set_carelessironbubbletimes(_data.carelessironbubbletimes() + n);
    }
    void alterCarelessHangAttachTimes(int n) {
        _data.set_carelesshangattachtimes(_data.carelesshangattachtimes() + n);
    }
    void alterCarelessAttachCaneTimes(int n) {
        _data.set_carelessattachcanetimes(_data.carelessattachcanetimes() + n);
    }
    void alterCarelessBogSwitchTimes(int n) {
        _data.set_carelessbogswitchtimes(_data.carelessbogswitchtimes() + n);
    }
    void alterCarelessAttachSwitchTimes(int n) {
        _data.set_carelessattachswitchtimes(_data.carelessattachswitchtimes() + n);
    }
    const ProtoCommon::CusInDicForGTUserData& getData() const { return _data; }
    // The device's system font scale, told once at game start.
    void setSystemFontScale(int scale) { _systemFontScale = scale; }
    int getSystemFontScale() const { return _systemFontScale; }

    static const char* const kDataFileName;

private:
    GTUserCustomIntDicMgr();
    // count + n within 0 and INT_MAX.
    static int added(int count, int n);
    ProtoCommon::CusInDicForGTUserData _data;
    int _systemFontScale = 0;
};
