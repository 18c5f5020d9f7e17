#pragma once
// The game's analytics counters: purchases, prompts, social actions, boosters,
// the teaching levels and careless play. Kept in "file_for_cus_intdic_mgr.dat"
// and most of them pushed to the usage-statistics client as custom-int
// entries. A singleton made on first use, which loads the file.
#include <memory>
#include <string>

#include "ProtoCommon.pb.h"

class GTUserCustomIntDicMgr {
public:
    static GTUserCustomIntDicMgr* getInstance();
    static void resetForTest();

    using Data = ProtoCommon::CusInDicForGTUserData;

    // How a counter takes its argument v (each stores and pushes only when it
    // changes the field as it says).
    enum class Rule : int {
        Add,               // field + v, every call
        AddNotBelowZero,   // v not 0: field + v, a negative sum stored as 0
        AddIfNotZero,      // v not 0: field + v
        LowestZeroUnset,   // v when the field is 0 or v is lower
        Lowest,            // v when v is lower (a field of 0 stays for v >= 0)
        LowestPositive,    // v above 0: v when the field is 0 or v is lower
    };
    // One stored counter: its custom-int key (0: not pushed), its field, its
    // rule, whether it saves at once, and the line logged with the new value.
    struct Counter {
        int key;
        int32_t (Data::*get)() const;
        void (Data::*set)(int32_t);
        Rule rule;
        bool savesAtOnce;
        const char* logFormat;
    };

    // ---- purchases -----------------------------------------------------------------
    void alterPayStartTimes(int n);
    void alterPaySucTimes(int n);
    // A failed store payment with its error code: the count of that code grows
    // by n, is saved and pushed under kFailedPurchaseKeyBase + error. Codes
    // outside 0 to kMaxFailedPurchaseError are logged and not counted.
    void alterPayFailedTimes(int error, int n);
    int getPayFailedTimes(int error) const;
    void alterPurchaseStartOnShopTips(int n);
    // A new downloaded level version: stored, saved and pushed; an equal one changes nothing.
    void setUserHotLevelVersion(int version);

    // ---- boosters of the first twenty levels ---------------------------------------------
    void alterPropBombPowerUseNum(int n);
    void alterPropBombPowerTotalNum(int n);
    void alterPropRockPowerUseNum(int n);
    void alterPropRockPowerTotalNum(int n);
    void alterFaildTimesWithoutPropBomb(int n);
    void alterFaildTimesWithoutPropRocket(int n);

    // ---- guide statistics -----------------------------------------------------------------
    void alterAimlineA(int n);
    void alterAimlineB(int n);
    void alterAimlineC(int v);  // pushes 1 when v is 1; keeps nothing
    void alterAimlineD(int n);
    void alterGuideBounceA(int n);
    void alterGuideBounceB(int n);
    void alterGuideBounceC(int n);
    void alterGuideBounceD(int v);  // pushes 1 when v is 1; keeps nothing
    void alterGuideSwitchA(int n);
    void alterGuideSwitchB(int n);
    void alterGuideSwitchC(int v);
    void alterForceGuidePropsTimes(int n);

    // ---- careless play and missed combos -------------------------------------------------------
    void alterMissBombTimes(int n);
    void alterMissWoodTimes(int n);
    void alterCarelessIceBubbleTimes(int n);
    void alterCarelessIronBubbleTimes(int n);
    void alterCarelessHangAttachTimes(int n);
    void alterCarelessBogTimes(int n);
    void alterCarelessAttachCaneTimes(int n);
    void alterCarelessBogSwitchTimes(int n);
    void alterCarelessAttachSwitchTimes(int n);
    void alterComboBreakLevel11(int n);
    void alterComboBreakLevel20(int n);
    // A painter's first strike on level 141 after one shot: pushes 1.
    void alterAtistBubbleExplodeTimes();

    // ---- records of the first four levels and the three-star seeker --------------------------------
    void alterLevel01UseSteps(int v);
    void alterLevel01LoseSteps(int v);
    void alterLevel02UseSteps(int v);
    void alterLevel02LoseSteps(int v);
    void alterLevel03LoseSteps(int v);
    void alterLevel04UseBombs(int v);
    void alterLevel04LoseSteps(int v);
    // The field after the call: alterUserSeekThreeStar(0) reads it.
    int alterUserSeekThreeStar(int v);
    // Set the miss records without save or push (the next save writes them).
    void initLevel01LoseSteps(int v) { _data.set_level01losesteps(v); }
    void initLevel02LoseSteps(int v) { _data.set_level02losesteps(v); }
    void initLevel03LoseSteps(int v) { _data.set_level03losesteps(v); }
    void initLevel04LoseSteps(int v) { _data.set_level04losesteps(v); }

    // ---- prompts, social and settings ----------------------------------------------------------
    void alterNotificationTipsNum(int n);
    void alterNotificationTipsBtnContinue(int n);
    // By notification name ("Notification_Life", ..._DailyReward, _Leaderboard,
    // _BestOffer, _First, _FreeCoins); any other name does nothing.
    void alterNotificationClickNum(const std::string& name, int n);
    void alterChampionPlayEnterTimes(int n);
    void alterRankListEnterTimes(int n);
    void alterAskLiveTimes(int n);
    void alterAskLiveHelpTimes(int n);
    void alterClickGameSettingTimes(int n);
    // Pushed only: 1 when on, else 0.
    void setIsColorBlindOpen(bool on);
    // Pushed only, with the value as given.
    void setSystemFontScale(int scale);
    void setSumOfFirst5ecpmsForAdinter(int sum);
    // The shots taken while the older aiming lesson stood, kept in memory only
    // (neither pushed nor saved).
    void setGuideAimlineCloseAfterShoot(int shots) { _guideAimlineCloseAfterShoot = shots; }
    int getGuideAimlineCloseAfterShoot() const { return _guideAimlineCloseAfterShoot; }
    // Told and kept nowhere.
    void setChampionsCount(int) {}
    void setAdsEnabled(bool) {}
    void writeToLocal(int, int) {}

    // Writes the counters to their save file (every game over, the background hook).
    void saveData() const;

    const Data& getData() const { return _data; }
    int getUserHotLevelVersion() const { return _data.userhotlevelversion(); }
    int getPaySucTimes() const { return _data.paysuctimes(); }
    int getPurchaseStartOnShopTips() const { return _data.purchasestartonshoptips(); }
    int getChampionPlayEnterTimes() const { return _data.championplayentertimes(); }
    int getNotificationTipsNum() const { return _data.notificationtipsnum(); }
    int getClickGameSettingTimes() const { return _data.clickgamesettingtimes(); }

    static const char* const kDataFileName;
    static constexpr int kPayStartTimesKey = 100000;
    static constexpr int kPaySucTimesKey = 100001;
    static constexpr int kUserHotLevelVersionKey = 100002;
    // Failed payments have their own family, apart from the level version's key.
    static constexpr int kFailedPurchaseKeyBase = 104000;
    static constexpr int kMaxFailedPurchaseError = 999;
    static constexpr int kClickGameSettingTimesKey = 103041;
    static constexpr int kSystemFontScaleKey = 103042;

private:
    GTUserCustomIntDicMgr();
    // Applies the counter's rule to v; true when it stored (and so pushed).
    bool alter(const Counter& counter, int v);
    void push(int key, int value);
    // count + n within INT_MIN and INT_MAX.
    static int added(int count, int n);

    Data _data;
    int _guideAimlineCloseAfterShoot = 0;
};
