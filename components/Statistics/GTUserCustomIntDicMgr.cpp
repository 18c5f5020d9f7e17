/*
 * Keeps counters and records in one protobuf message and reports changes to the usage-statistics
 * client. A typical public method passes an amount or a value to alter with one of the Counter
 * constants, which names the field, the rule for combining old and new, and whether to save at
 * once. Accepted changes with a key go on through push. Failed purchases, notification clicks and
 * plain flags take their own paths. Counters that do not save at once stay in memory until the
 * next saveData, which the level-end report and the move to the background both call.
 */
#include "components/Statistics/GTUserCustomIntDicMgr.h"

#include <algorithm>
#include <climits>
#include <map>

#include "ConfigUtils.h"
#include "CoreFunc.h"
#include "QuorvidAd/MAdUtils.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "common/support/AppLifecycleTable.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "sdk/gtuser2/GTUser.h"

const char* const GTUserCustomIntDicMgr::kDataFileName = "file_for_cus_intdic_mgr.dat";

namespace {

using Mgr = GTUserCustomIntDicMgr;
using Data = Mgr::Data;
using Rule = Mgr::Rule;

// The slot is a local static, so it exists whenever getInstance is first called, even from another
// file's static initialisation.
std::unique_ptr<Mgr>& instanceSlot() {
    static std::unique_ptr<Mgr> instance;
    return instance;
}

// The gameplay family: every push of these keys but the font scale's is also
// told to writeToLocal.
bool isGameplayKey(int key) {
    // The purchase keys 100000 and 100001 lie outside the range, so push sends them to the client
    // only.
    return key >= 103001 && key <= 103043 && key != Mgr::kSystemFontScaleKey;
}

// Ties a key to the getter and setter of one field, so the two cannot be mismatched. Key 0 means
// the counter is stored but never pushed, and a null log format means no log line.
#define COUNTER(key, field, rule, saves, log) \
    Mgr::Counter { key, &Data::field, &Data::set_##field, rule, saves, log }

// AddNotBelowZero keeps the total at 0 or more: 2 with -5 gives 0, and an amount of 0 is refused.
const Mgr::Counter kPayStart =
    COUNTER(100000, paystarttimes, Rule::AddNotBelowZero, true, "gt_cusdic_pay-start, times:%d");
const Mgr::Counter kPaySuc =
    COUNTER(100001, paysuctimes, Rule::AddNotBelowZero, true, "gt_cusdic_pay-suc, times:%d");
const Mgr::Counter kShopTips = COUNTER(0, purchasestartonshoptips, Rule::AddNotBelowZero, true, nullptr);
// Rule::Add takes any amount, even 0, which here saves, logs and pushes the unchanged total.
const Mgr::Counter kBombUse =
    COUNTER(103001, propbombpowerusenum, Rule::Add, true, "gt2-update-CustomInt:炸弹使用数：%d");
const Mgr::Counter kBombTotal =
    COUNTER(103002, propbombpowertotalnum, Rule::Add, true, "gt2-update-CustomInt:炸弹获得总数：%d");
const Mgr::Counter kRockUse =
    COUNTER(103003, proprockpowerusenum, Rule::Add, true, "gt2-update-CustomInt:火箭使用数：%d");
const Mgr::Counter kRockTotal =
    COUNTER(103004, proprockpowertotalnum, Rule::Add, true, "gt2-update-CustomInt:火箭获得总数：%d");
// With saves false the new total waits in memory for the next saveData, which writes the whole
// message, so a counter that saves at once also stores this one.
const Mgr::Counter kAimlineA = COUNTER(103005, aimlinea, Rule::Add, false, nullptr);
const Mgr::Counter kAimlineB = COUNTER(103006, aimlineb, Rule::Add, false, nullptr);
const Mgr::Counter kAimlineD = COUNTER(103016, aimlined, Rule::Add, false, nullptr);
const Mgr::Counter kBounceA = COUNTER(103008, guidebouncea, Rule::Add, false, nullptr);
const Mgr::Counter kBounceB = COUNTER(103009, guidebounceb, Rule::Add, false, nullptr);
const Mgr::Counter kBounceC = COUNTER(103010, guidebouncec, Rule::Add, false, nullptr);
const Mgr::Counter kSwitchA = COUNTER(103012, guideswitcha, Rule::Add, false, nullptr);
const Mgr::Counter kSwitchB = COUNTER(103013, guideswitchb, Rule::Add, false, nullptr);
// LowestPositive keeps the smallest value above 0, with 0 as unset: 5, 7 and 3 in turn store 5,
// refuse 7 and store 3.
const Mgr::Counter kSwitchC = COUNTER(103014, guideswitchc, Rule::LowestPositive, false, nullptr);
const Mgr::Counter kMissBomb = COUNTER(103017, missbombtimes, Rule::Add, false, nullptr);
const Mgr::Counter kIce = COUNTER(103018, carelessicebubbletimes, Rule::Add, false, nullptr);
const Mgr::Counter kMissWood = COUNTER(103019, misswoodtimes, Rule::Add, false, nullptr);
const Mgr::Counter kIron = COUNTER(103020, carelessironbubbletimes, Rule::Add, false, nullptr);
const Mgr::Counter kHang = COUNTER(103021, carelesshangattachtimes, Rule::Add, false, nullptr);
const Mgr::Counter kBog = COUNTER(103022, carelessbogtimes, Rule::Add, false, nullptr);
// AddIfNotZero refuses 0 but, unlike AddNotBelowZero, lets negative amounts take the total below
// 0.
const Mgr::Counter kFailBomb = COUNTER(103023, faildtimeswithoutpropbomb, Rule::AddIfNotZero, false, nullptr);
const Mgr::Counter kFailRocket =
    COUNTER(103024, faildtimeswithoutproprocket, Rule::AddIfNotZero, false, nullptr);
const Mgr::Counter kCombo11 = COUNTER(103025, combobreaklevel11, Rule::AddIfNotZero, false, nullptr);
const Mgr::Counter kCombo20 = COUNTER(103026, combobreaklevel20, Rule::AddIfNotZero, false, nullptr);
const Mgr::Counter kCane = COUNTER(103029, carelessattachcanetimes, Rule::Add, false, nullptr);
const Mgr::Counter kBogSwitch = COUNTER(103030, carelessbogswitchtimes, Rule::Add, false, nullptr);
const Mgr::Counter kAttachSwitch = COUNTER(103031, carelessattachswitchtimes, Rule::Add, false, nullptr);
const Mgr::Counter kForceGuide = COUNTER(103032, forceguidepropstimes, Rule::Add, false, nullptr);
// With 0 as unset, the first value is taken as it comes: from 0, 9 is stored, 12 is refused and 7
// replaces 9.
const Mgr::Counter kLevel01Use = COUNTER(103033, level01usesteps, Rule::LowestZeroUnset, false, nullptr);
// Lowest gives a stored 0 no special meaning: only a value below the stored one replaces it.
const Mgr::Counter kLevel01Lose = COUNTER(103034, level01losesteps, Rule::Lowest, false, nullptr);
const Mgr::Counter kLevel02Use = COUNTER(103035, level02usesteps, Rule::LowestZeroUnset, false, nullptr);
const Mgr::Counter kLevel02Lose = COUNTER(103036, level02losesteps, Rule::Lowest, false, nullptr);
const Mgr::Counter kLevel03Lose = COUNTER(103037, level03losesteps, Rule::Lowest, false, nullptr);
const Mgr::Counter kLevel04Bombs = COUNTER(103038, level04usebombs, Rule::LowestPositive, false, nullptr);
const Mgr::Counter kLevel04Lose = COUNTER(103039, level04losesteps, Rule::Lowest, false, nullptr);
const Mgr::Counter kSeekThreeStar = COUNTER(103040, userseekthreestar, Rule::LowestPositive, false, nullptr);
const Mgr::Counter kClickSetting = COUNTER(103041, clickgamesettingtimes, Rule::AddIfNotZero, false, nullptr);
const Mgr::Counter kTipsNum = COUNTER(0, notificationtipsnum, Rule::Add, true, nullptr);
const Mgr::Counter kTipsContinue = COUNTER(0, notificationtipsbtncontinue, Rule::Add, true, nullptr);
const Mgr::Counter kChampionEnter = COUNTER(0, championplayentertimes, Rule::AddIfNotZero, true, nullptr);
const Mgr::Counter kRankList = COUNTER(0, ranklistentertimes, Rule::AddIfNotZero, true, nullptr);
const Mgr::Counter kAskLive = COUNTER(0, asklivetimes, Rule::AddIfNotZero, true, nullptr);
const Mgr::Counter kAskLiveHelp = COUNTER(0, asklivehelptimes, Rule::AddIfNotZero, true, nullptr);

#undef COUNTER

// The notification clicks by name: their fields.
struct NotificationField {
    const char* name;
    int32_t (Data::*get)() const;
    void (Data::*set)(int32_t);
};
// A name missing from this table is ignored by alterNotificationClickNum, so a new notification
// needs a row here and a field in the message.
const NotificationField kNotificationFields[] = {
    {"Notification_Life", &Data::notificationclicklife, &Data::set_notificationclicklife},
    {"Notification_DailyReward", &Data::notificationclickdailyreward, &Data::set_notificationclickdailyreward},
    {"Notification_Leaderboard", &Data::notificationclickleaderboard, &Data::set_notificationclickleaderboard},
    {"Notification_BestOffer", &Data::notificationclickbestoffer, &Data::set_notificationclickbestoffer},
    {"Notification_First", &Data::notificationclickfirst, &Data::set_notificationclickfirst},
    {"Notification_FreeCoins", &Data::notificationclickfreecoins, &Data::set_notificationclickfreecoins},
};

}  // namespace

// Made on first use and again on the first use after resetForTest; each making registers the reset
// anew.
GTUserCustomIntDicMgr* GTUserCustomIntDicMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new GTUserCustomIntDicMgr());
        REGISTER_SINGLETON_RESET(GTUserCustomIntDicMgr);
    }
    return slot.get();
}

// Drops the instance without saving, so the next getInstance loads the file again. Pointers taken
// earlier must not be used after this.
void GTUserCustomIntDicMgr::resetForTest() {
    instanceSlot().reset();
}

GTUserCustomIntDicMgr::GTUserCustomIntDicMgr() {
    CoreFunc::protobufLoad(kDataFileName, _data);
}

// The sum is made in long long and held within int, so INT_MAX plus 1 stays INT_MAX instead of
// overflowing.
int GTUserCustomIntDicMgr::added(int count, int n) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + n, INT_MIN, INT_MAX));
}

// Applies the entry's rule, then stores, saves, logs and pushes in that order. A refused value
// returns false before any of these, so nothing is sent or written for it.
bool GTUserCustomIntDicMgr::alter(const Counter& counter, int v) {
    const int field = (_data.*counter.get)();
    int stored = field;
    switch (counter.rule) {
        case Rule::Add:
            stored = added(field, v);
            break;
        case Rule::AddNotBelowZero:
            if (v == 0) return false;
            stored = std::max(0, added(field, v));
            break;
        case Rule::AddIfNotZero:
            if (v == 0) return false;
            stored = added(field, v);
            break;
        case Rule::LowestZeroUnset:
            if (field != 0 && v >= field) return false;
            stored = v;
            break;
        case Rule::Lowest:
            if (v >= field) return false;
            stored = v;
            break;
        case Rule::LowestPositive:
            if (v <= 0 || (field != 0 && v >= field)) return false;
            stored = v;
            break;
    }
    (_data.*counter.set)(stored);
    if (counter.savesAtOnce) saveData();
    // The log and the client get the stored total, not the amount passed in: 4 plus 1 reports 5.
    if (counter.logFormat) QuorvidTool::Log(counter.logFormat, stored);
    if (counter.key != 0) push(counter.key, stored);
    return true;
}

// Tells the client and, for gameplay keys, writeToLocal as well. It sets no field of the stored
// message itself, so callers that want the value kept must set it.
void GTUserCustomIntDicMgr::push(int key, int value) {
    gtuser2::GTUser::getInstance()->updateCustomIntDic(key, value);
    if (isGameplayKey(key)) writeToLocal(key, value);
}

void GTUserCustomIntDicMgr::saveData() const {
    // Counts for the statistics: the frame does not wait for their disk.
    CoreFunc::protobufSaveLater(kDataFileName, _data);
}

// ---- purchases ----------------------------------------------------------------------------

void GTUserCustomIntDicMgr::alterPayStartTimes(int n) { alter(kPayStart, n); }
void GTUserCustomIntDicMgr::alterPaySucTimes(int n) { alter(kPaySuc, n); }
void GTUserCustomIntDicMgr::alterPurchaseStartOnShopTips(int n) { alter(kShopTips, n); }

// Failed purchases share one text field of key and count pairs, so each call reads it into a map,
// changes one count and writes it back. The range check keeps the keys between the base and the
// base plus kMaxFailedPurchaseError, and an error outside it is only logged.
void GTUserCustomIntDicMgr::alterPayFailedTimes(int error, int n) {
    if (n == 0) return;
    if (error < 0 || error > kMaxFailedPurchaseError) {
        QuorvidTool::Log("gt_cusdic_pay-failed, error code %d outside 0 to %d; not counted", error,
                         kMaxFailedPurchaseError);
        return;
    }
    const int key = kFailedPurchaseKeyBase + error;
    std::map<int, int> counts;
    ConfigUtils::split2Map(_data.failedpurchasekvstr(), counts, ';', '-');
    // A count read from a damaged file may be negative; the record never is.
    const int count = std::max(0, added(counts[key], n));
    counts[key] = count;
    _data.set_failedpurchasekvstr(ConfigUtils::map2str(counts, ';', '-'));
    saveData();
    push(key, count);
    QuorvidTool::Log("gt_cusdic_pay-failed, error:%d, times:%d", key, count);
}

// The lookup uses the same base plus error key as alterPayFailedTimes; an error code never counted
// gives 0.
int GTUserCustomIntDicMgr::getPayFailedTimes(int error) const {
    std::map<int, int> counts;
    ConfigUtils::split2Map(_data.failedpurchasekvstr(), counts, ';', '-');
    const auto it = counts.find(kFailedPurchaseKeyBase + error);
    return it == counts.end() ? 0 : it->second;
}

void GTUserCustomIntDicMgr::setUserHotLevelVersion(int version) {
    if (_data.userhotlevelversion() == version) return;
    _data.set_userhotlevelversion(version);
    push(kUserHotLevelVersionKey, version);
    saveData();
}

// ---- boosters -------------------------------------------------------------------------------

void GTUserCustomIntDicMgr::alterPropBombPowerUseNum(int n) { alter(kBombUse, n); }
void GTUserCustomIntDicMgr::alterPropBombPowerTotalNum(int n) { alter(kBombTotal, n); }
void GTUserCustomIntDicMgr::alterPropRockPowerUseNum(int n) { alter(kRockUse, n); }
void GTUserCustomIntDicMgr::alterPropRockPowerTotalNum(int n) { alter(kRockTotal, n); }
void GTUserCustomIntDicMgr::alterFaildTimesWithoutPropBomb(int n) { alter(kFailBomb, n); }
void GTUserCustomIntDicMgr::alterFaildTimesWithoutPropRocket(int n) { alter(kFailRocket, n); }

// ---- guide statistics ----------------------------------------------------------------------------

void GTUserCustomIntDicMgr::alterAimlineA(int n) { alter(kAimlineA, n); }
void GTUserCustomIntDicMgr::alterAimlineB(int n) { alter(kAimlineB, n); }
// A flag, not a count: 1 is pushed as it is, other values are dropped and no total is kept, so
// each call with 1 pushes again.
void GTUserCustomIntDicMgr::alterAimlineC(int v) {
    if (v == 1) push(103007, 1);
}
void GTUserCustomIntDicMgr::alterAimlineD(int n) { alter(kAimlineD, n); }
void GTUserCustomIntDicMgr::alterGuideBounceA(int n) { alter(kBounceA, n); }
void GTUserCustomIntDicMgr::alterGuideBounceB(int n) { alter(kBounceB, n); }
void GTUserCustomIntDicMgr::alterGuideBounceC(int n) { alter(kBounceC, n); }
void GTUserCustomIntDicMgr::alterGuideBounceD(int v) {
    if (v == 1) push(103011, 1);
}
void GTUserCustomIntDicMgr::alterGuideSwitchA(int n) { alter(kSwitchA, n); }
void GTUserCustomIntDicMgr::alterGuideSwitchB(int n) { alter(kSwitchB, n); }
// Takes a value to compare, not an amount to add; only a new lowest above 0 is stored and pushed.
void GTUserCustomIntDicMgr::alterGuideSwitchC(int v) { alter(kSwitchC, v); }
void GTUserCustomIntDicMgr::alterForceGuidePropsTimes(int n) { alter(kForceGuide, n); }

// ---- careless play ---------------------------------------------------------------------------------

void GTUserCustomIntDicMgr::alterMissBombTimes(int n) { alter(kMissBomb, n); }
void GTUserCustomIntDicMgr::alterMissWoodTimes(int n) { alter(kMissWood, n); }
void GTUserCustomIntDicMgr::alterCarelessIceBubbleTimes(int n) { alter(kIce, n); }
void GTUserCustomIntDicMgr::alterCarelessIronBubbleTimes(int n) { alter(kIron, n); }
void GTUserCustomIntDicMgr::alterCarelessHangAttachTimes(int n) { alter(kHang, n); }
void GTUserCustomIntDicMgr::alterCarelessBogTimes(int n) { alter(kBog, n); }
void GTUserCustomIntDicMgr::alterCarelessAttachCaneTimes(int n) { alter(kCane, n); }
void GTUserCustomIntDicMgr::alterCarelessBogSwitchTimes(int n) { alter(kBogSwitch, n); }
void GTUserCustomIntDicMgr::alterCarelessAttachSwitchTimes(int n) { alter(kAttachSwitch, n); }
void GTUserCustomIntDicMgr::alterComboBreakLevel11(int n) { alter(kCombo11, n); }
void GTUserCustomIntDicMgr::alterComboBreakLevel20(int n) { alter(kCombo20, n); }
// Takes no amount and keeps no total; repeated calls push the same 1.
void GTUserCustomIntDicMgr::alterAtistBubbleExplodeTimes() { push(103028, 1); }

// ---- records of the first levels ------------------------------------------------------------------------

void GTUserCustomIntDicMgr::alterLevel01UseSteps(int v) { alter(kLevel01Use, v); }
void GTUserCustomIntDicMgr::alterLevel01LoseSteps(int v) { alter(kLevel01Lose, v); }
void GTUserCustomIntDicMgr::alterLevel02UseSteps(int v) { alter(kLevel02Use, v); }
void GTUserCustomIntDicMgr::alterLevel02LoseSteps(int v) { alter(kLevel02Lose, v); }
void GTUserCustomIntDicMgr::alterLevel03LoseSteps(int v) { alter(kLevel03Lose, v); }
void GTUserCustomIntDicMgr::alterLevel04UseBombs(int v) { alter(kLevel04Bombs, v); }
void GTUserCustomIntDicMgr::alterLevel04LoseSteps(int v) { alter(kLevel04Lose, v); }
// Returns the stored record whether or not v was accepted: with 4 stored, 6 returns 4 and 2
// returns 2.
int GTUserCustomIntDicMgr::alterUserSeekThreeStar(int v) {
    alter(kSeekThreeStar, v);
    return _data.userseekthreestar();
}

// ---- prompts, social and settings ---------------------------------------------------------------------------

void GTUserCustomIntDicMgr::alterNotificationTipsNum(int n) { alter(kTipsNum, n); }
void GTUserCustomIntDicMgr::alterNotificationTipsBtnContinue(int n) { alter(kTipsContinue, n); }

// Adds to the field whose name matches exactly. These totals have no key, so they are stored but
// never pushed.
void GTUserCustomIntDicMgr::alterNotificationClickNum(const std::string& name, int n) {
    for (const NotificationField& field : kNotificationFields) {
        if (name != field.name) continue;
        const int value = added((_data.*field.get)(), n);
        (_data.*field.set)(value);
        // A total of 0 or below is set in memory but waits for a later save.
        if (value > 0) saveData();
        return;
    }
}

void GTUserCustomIntDicMgr::alterChampionPlayEnterTimes(int n) { alter(kChampionEnter, n); }
void GTUserCustomIntDicMgr::alterRankListEnterTimes(int n) { alter(kRankList, n); }
void GTUserCustomIntDicMgr::alterAskLiveTimes(int n) { alter(kAskLive, n); }
void GTUserCustomIntDicMgr::alterAskLiveHelpTimes(int n) { alter(kAskLiveHelp, n); }
void GTUserCustomIntDicMgr::alterClickGameSettingTimes(int n) { alter(kClickSetting, n); }
// Pushed directly with no comparison against an earlier value, so an unchanged setting is sent
// again on each call.
void GTUserCustomIntDicMgr::setIsColorBlindOpen(bool on) { push(103027, on ? 1 : 0); }
// isGameplayKey rules this key out, so the scale goes to the client but not to writeToLocal.
void GTUserCustomIntDicMgr::setSystemFontScale(int scale) { push(kSystemFontScaleKey, scale); }
void GTUserCustomIntDicMgr::setSumOfFirst5ecpmsForAdinter(int sum) { push(103043, sum); }

namespace {

void onLevelEnd(LevelEnd&) {
    GTUserCustomIntDicMgr::getInstance()->saveData();
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "GTUserCustomIntDicMgr::saveData", &onLevelEnd}});

// A plain function, so its address can be handed to MAdUtils; the manager is looked up at the call
// and made then if needed.
void firstEcpmSum(int sum) {
    GTUserCustomIntDicMgr::getInstance()->setSumOfFirst5ecpmsForAdinter(sum);
}

const bool kEcpmSum = MAdUtils::setFirstEcpmSumReceiver(&firstEcpmSum);

// The counters are saved when the app goes to the background.
void onBackground(AppLifecycle&) {
    // Saves between level ends too, so counts from a level still in play are queued for disk.
    GTUserCustomIntDicMgr::getInstance()->saveData();
}

const bool kLifecycle = AppLifecycleTable::add(
    {{AppLifecycleEvent::Background, "GTUserCustomIntDicMgr::saveData", &onBackground}});

}  // namespace
