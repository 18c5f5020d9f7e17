/*
 * Keeps the counters that conversion events are tested against, partly in memory and partly in the
 * engine's stored settings. init loads most of them and updateCommonValue recomputes the play
 * time, hours and show counts; later tests use those cached numbers, so they are as fresh as its
 * last call. Unsent worths and time stamps are loaded key by key on first use and written back at
 * each change. Ad shows arrive through listeners that feed the worths and decide the level flags.
 * The older system's counters are handed over behind stored marks, and that part needs init to
 * have run.
 */
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "GameTimeDataMonitor.h"
#include "QuorvidAd/worth/AdWorthListeners.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidAppConfig.h"
#include "QuorvidFile.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/UserDefault.h"

namespace ad {

namespace {

// Returns a reference to the pointer itself, so getInstance can fill the slot and resetForTest can
// empty it.
AdWorthEventDataUtils*& instanceSlot() {
    static AdWorthEventDataUtils* instance = nullptr;
    return instance;
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The stopwatch of the current session's play time.
constexpr const char* kGameTotalTimeStopwatch = "GameTotalTime";

// Worth thresholds per country, in the unit of the total ad worth / 1000.
const std::map<std::string, float>& countryWorths() {
    // By the unit given above, the US entry of 1.2 corresponds to a total ad worth of 1200.
    static const std::map<std::string, float> table = {
        {"JP", 1.35f}, {"US", 1.2f},  {"CH", 1.05f}, {"AU", 1.02f}, {"CA", 0.96f}, {"DE", 0.81f},
        {"AT", 0.81f}, {"GB", 0.77f}, {"HK", 0.75f}, {"NZ", 0.72f}, {"NO", 0.67f}, {"SG", 0.63f},
        {"DK", 0.61f}, {"KR", 0.6f},  {"SE", 0.56f}, {"FR", 0.54f}, {"BE", 0.47f}, {"TW", 0.46f},
        {"ZA", 0.46f}, {"NL", 0.43f}, {"IL", 0.4f},  {"FI", 0.37f}, {"ES", 0.36f}, {"CZ", 0.34f},
        {"IT", 0.33f}, {"PL", 0.32f}, {"MO", 0.3f},  {"IE", 0.29f}, {"LU", 0.29f}, {"AE", 0.29f},
        {"SK", 0.27f}, {"PR", 0.26f}, {"MT", 0.25f}, {"PT", 0.25f}, {"MY", 0.23f}, {"KW", 0.22f},
        {"GR", 0.21f}, {"HU", 0.19f}, {"ID", 0.18f}, {"RU", 0.18f}, {"PA", 0.17f}, {"TH", 0.17f},
        {"SA", 0.17f}, {"SI", 0.16f}, {"LV", 0.16f}, {"MX", 0.16f}, {"EE", 0.16f}, {"UY", 0.15f},
        {"CY", 0.15f}, {"AR", 0.15f}, {"CL", 0.15f}, {"QA", 0.15f}, {"CR", 0.14f}, {"BR", 0.13f},
        {"RO", 0.13f}, {"BG", 0.13f}, {"CO", 0.12f}, {"PH", 0.12f}, {"LT", 0.12f}, {"OM", 0.12f},
        {"PE", 0.12f}, {"BH", 0.11f}, {"TR", 0.1f},  {"NG", 0.1f},  {"PY", 0.09f}, {"IN", 0.08f},
        {"GT", 0.08f}, {"KE", 0.08f}, {"GH", 0.08f}, {"VN", 0.08f}, {"MM", 0.07f}, {"GE", 0.07f},
        {"EC", 0.07f}, {"JO", 0.06f}, {"DO", 0.06f}, {"ET", 0.06f}, {"LK", 0.06f}, {"MA", 0.06f},
        {"LB", 0.06f}, {"UA", 0.06f}, {"UZ", 0.06f}, {"SV", 0.06f}, {"MD", 0.06f}, {"KZ", 0.05f},
        {"AM", 0.05f}, {"PK", 0.05f}, {"BY", 0.05f}, {"HN", 0.05f}, {"BD", 0.05f}, {"EG", 0.05f},
        {"BO", 0.05f}, {"DZ", 0.04f}, {"AZ", 0.04f}, {"KH", 0.04f}, {"VE", 0.04f}, {"IQ", 0.04f},
        {"KG", 0.04f}, {"TN", 0.03f},
    };
    return table;
}

}  // namespace

// Creation installs the listeners but does not load the counters; until init runs, the fields hold
// their in-class defaults.
AdWorthEventDataUtils* AdWorthEventDataUtils::getInstance() {
    AdWorthEventDataUtils*& slot = instanceSlot();
    if (!slot) {
        slot = new AdWorthEventDataUtils();
        REGISTER_SINGLETON_RESET(AdWorthEventDataUtils);
        slot->installListeners();
    }
    return slot;
}

void AdWorthEventDataUtils::resetForTest() {
    AdWorthEventDataUtils*& slot = instanceSlot();
    AdWorthEventDataUtils* old = slot;
    // The slot is emptied before the release, so it never points at an object already given up.
    // The listeners stay installed, and the next ad shown after a reset creates a new instance
    // through them.
    slot = nullptr;
    if (old) old->release();
}

// The listeners reach the bookkeeping through getInstance, so they never hold one that was reset.
void AdWorthEventDataUtils::installListeners() {
    AdWorthListeners& listeners = AdWorthListeners::get();
    listeners.addUserOldTotalAdWorthNum = [](float worth) {
        getInstance()->addUserOldTotalAdWorthNum(worth);
    };
    listeners.countAdshowNumForEvent = [] { getInstance()->countAdshowNumForEvent(); };
}

void AdWorthEventDataUtils::init() {
    // The video count waits for the first tick.
    const int videos = _videoShowNum;
    updateCommonValue();
    _videoShowNum = videos;
    _firstDay20MinsRecorded = _getUserDefaultIntValue(kFirstDay20MinsKey, 0);
    QuorvidAppConfig* app = QuorvidAppConfig::getInstance();
    _googleS2SDeviceToken = app->getGoogleS2SDeviceToken();
    _googleS2SLinkId = app->getGoogleS2SLinkId();
    _adShowLevel1 = _getUserDefaultIntValue(kAdShowLevel1Key, 0);
    _adShowLevel2 = _getUserDefaultIntValue(kAdShowLevel2Key, 0);
    _adShowLevel3 = _getUserDefaultIntValue(kAdShowLevel3Key, 0);
    _purchaseIncreaseValue = store()->getFloatForKey(kPurchaseIncreaseKey, 0.f);
    _copyWorthKeyToNewKeyWorkOnlyOnce(0, 6);
    _login5DaysNum = _getUserDefaultIntValue(kLogin5DaysNumKey, 0);
    // -1 means that no such day was recorded, which day 0 could not express. The later hand-over
    // methods test for it, so this default and the one of the 7-day index must stay outside the
    // range of real days.
    _oldDaysInGame30minsLastTime = _getUserDefaultIntValue(kOldDaysInGame30minsLastTimeKey, -1);
    _login5DaysInGameTime = _getUserDefaultIntValue(kLogin5DaysInGameTimeKey, 0);
    _login5DaysTodayIsOver = _getUserDefaultIntValue(kLogin5DaysTodayIsOverKey, 0);
    _oldDaysIndex7Days = _getUserDefaultIntValue(kOldDaysIndex7DaysKey, -1);
    _loginDaysNum7Days = _getUserDefaultIntValue(kLoginDaysNum7DaysKey, 0);
    _oldDaysStartTime7Days = _getUserDefaultIntValue(kOldDaysStartTime7DaysKey, 0);
    // -2 means not yet decided; setOldSystemStateData replaces it with a state from -1 to 2.
    _oldSystemToNewSystemOverDay = _getUserDefaultIntValue(kOldSystemToNewSystemOverDayKey, -2);
    _defaultIntervalMins = app->getEventConfig_InGameTimeIntervalForEvent3_Minute();
}

// Play time is the total from the file plus the running session's stopwatch, added in 64 bits and
// then clamped to int. Hours are whole hours, rounded down: 7199 seconds after the first launch
// counts as 1.
void AdWorthEventDataUtils::updateCommonValue() {
    QuorvidFile* file = QuorvidFile::getInstance();
    const int64_t played = int64_t{file->getGameTotalTimeSec()} +
                           QuorvidTool::getInstance()->getIntervalTimeForStart(kGameTotalTimeStopwatch);
    _gameTotalTimeSec = engine::clampedCast<int>(played);
    _hoursFromFirstLaunch =
        engine::clampedCast<int>((QuorvidTool::getCurTimeSec() - int64_t{file->getFirstLaunchSec()}) / 3600);
    AdWorthStatistic* statistic = AdWorthStatistic::getInstance();
    _interstitialShowNum = statistic->adShowExceptQuorvid(AdShowType_Interstitial);
    _videoShowNum = statistic->adShow(AdShowType_Video);
}

// Works on the cached hours and play seconds, so updateCommonValue has to come first. Hour 23 is
// the last that qualifies: 86399 seconds after the first launch still counts, 86400 does not. Once
// recorded, the flag is never cleared here.
void AdWorthEventDataUtils::checkUserFirstLoginDayPlayTime() {
    if (_hoursFromFirstLaunch > 23 || _gameTotalTimeSec < _firstDayTimeLimitSec ||
        _firstDay20MinsRecorded > 0)
        return;
    _firstDay20MinsRecorded = 1;
    _setUserDefaultIntValue(kFirstDay20MinsKey, _firstDay20MinsRecorded);
}

void AdWorthEventDataUtils::countAdshowNumForEvent() {
    if (_adShowLevel1 == kFlagSet) return;
    AdWorthStatistic* statistic = AdWorthStatistic::getInstance();
    // The test is for equality, so the decision falls in a call that sees a count of exactly 19.
    // From then on the level 1 flag ends every call early, also after a restart, since init loads
    // it.
    if (statistic->adShowExceptQuorvid(AdShowType_Interstitial) != kLevelFlagShowCount) return;
    _adShowLevel1 = kFlagSet;
    store()->setIntegerForKey(kAdShowLevel1Key, _adShowLevel1);
    // Of the 19 interstitials, ten or more of high worth set level 3, and ten or more of high and
    // middle worth together set level 2. With 4 high and 6 middle the sum is 10, so level 2 is set
    // and level 3 is not. The sum is made in 64 bits so it cannot overflow.
    const int high = statistic->adInterstitialShowNum(AdWorthLevel_High);
    if (high > 9) {
        _adShowLevel3 = kFlagSet;
        store()->setIntegerForKey(kAdShowLevel3Key, _adShowLevel3);
    }
    const int middle = statistic->adInterstitialShowNum(AdWorthLevel_Middle);
    if (int64_t{middle} + high > 9) {
        _adShowLevel2 = kFlagSet;
        store()->setIntegerForKey(kAdShowLevel2Key, _adShowLevel2);
    }
}

// Each level looks at its own flag alone, and only the value kFlagSet counts as set. Levels
// outside 0 to 3 are never reached.
bool AdWorthEventDataUtils::isUserWorthEqualTo(int level) const {
    switch (level) {
        case 0:
            return true;
        case 1:
            return _adShowLevel1 == kFlagSet;
        case 2:
            return _adShowLevel2 == kFlagSet;
        case 3:
            return _adShowLevel3 == kFlagSet;
        default:
            return false;
    }
}

// Key 0 gives the bare base, key 1 the base with "2" and key 6 the base with "7"; no key gives a
// name ending in a lone "1". Stored data depends on this offset, so changing it would cut users
// off from their saved values. The addition is done in 64 bits because key may be the largest int.
std::string AdWorthEventDataUtils::_getUserDefaultKeyByIntKey(const std::string& base, int key) {
    if (key == 0) return base;
    return base + std::to_string(int64_t{key} + 1);
}

int AdWorthEventDataUtils::_getUserDefaultIntValue(const std::string& key, int defaultValue) {
    return store()->getIntegerForKey(key, defaultValue);
}

void AdWorthEventDataUtils::_setUserDefaultIntValue(const std::string& key, int value) {
    store()->setIntegerForKey(key, value);
    store()->flush();
}

// The held worth of key, loaded from its stored value the first time.
float& AdWorthEventDataUtils::heldWorth(int key) {
    // The returned reference stays valid while other keys are added, as std::map does not move its
    // elements. A caller that changes the worth through it must also store it, since nothing is
    // written here.
    auto found = _unsendWorths.find(key);
    if (found == _unsendWorths.end())
        found =
            _unsendWorths
                .emplace(key, store()->getFloatForKey(_getUserDefaultKeyByIntKey(kUnsendWorthBase, key), 0.f))
                .first;
    return found->second;
}

// A key takes part once it, or a larger one, is in memory, and reading a worth is enough to put it
// there. With only key 6 held, an ad worth 2 loads keys 0 to 5 and adds 2 to all seven. Walking
// every number, not just the held keys, lets keys not read so far in this run gain the worth too.
void AdWorthEventDataUtils::addUserOldTotalAdWorthNum(float worth) {
    if (_unsendWorths.empty()) return;
    // The map is sorted by key, so its last entry has the largest key. The loop adds only keys up
    // to this one, so the limit does not move while it runs.
    const int largest = _unsendWorths.rbegin()->first;
    for (int key = 0; key <= largest; ++key) {
        float& held = heldWorth(key);
        held += worth;
        store()->setFloatForKey(_getUserDefaultKeyByIntKey(kUnsendWorthBase, key), held);
    }
}

// A key past the limit is answered without entering the map; otherwise it would lengthen the walk
// in addUserOldTotalAdWorthNum for every later ad.
float AdWorthEventDataUtils::unsendWorth(int key) {
    if (key > kMaxWorthKey) {
        QuorvidTool::AdLog("AdWorthEventDataUtils: worth key %d is past %d and reads 0", key, kMaxWorthKey);
        return 0.f;
    }
    return heldWorth(key);
}

// The bound is inclusive: a held worth of 3 satisfies a threshold of 3. Asking also loads the key,
// so it collects worth from later ads.
bool AdWorthEventDataUtils::isIntervalWorthSendable(int key, float worth) {
    return unsendWorth(key) >= worth;
}

// Drops whatever the key has gathered, unlike updateIntervalWorthSendable, which keeps the
// remainder.
void AdWorthEventDataUtils::updataUnsendWorth(int key) {
    updataUnsendWorth(key, 0.f);
}

// Replaces the held worth without loading the stored one first. A key outside 0 to kMaxWorthKey is
// ignored, both in memory and in the settings.
void AdWorthEventDataUtils::updataUnsendWorth(int key, float worth) {
    if (key < 0 || key > kMaxWorthKey) return;
    _unsendWorths[key] = worth;
    store()->setFloatForKey(_getUserDefaultKeyByIntKey(kUnsendWorthBase, key), worth);
}

// Takes off the amount given and carries the rest forward: a held 5 less 2 leaves 3 towards the
// next threshold.
void AdWorthEventDataUtils::updateIntervalWorthSendable(int key, float worth) {
    if (key < 0 || key > kMaxWorthKey) return;
    float& held = heldWorth(key);
    held -= worth;
    store()->setFloatForKey(_getUserDefaultKeyByIntKey(kUnsendWorthBase, key), held);
}

// A key never stamped reads 0. The first read is kept in memory, so a stored value changed
// elsewhere afterwards is not seen.
int AdWorthEventDataUtils::getLastTimeStamp(int key) {
    auto found = _timeStamps.find(key);
    if (found == _timeStamps.end())
        found = _timeStamps
                    .emplace(key, _getUserDefaultIntValue(_getUserDefaultKeyByIntKey(kTimeStampBase, key), 0))
                    .first;
    return found->second;
}

// Negative keys are ignored. Unlike the worths, a stamp is flushed to the settings at once.
void AdWorthEventDataUtils::updateTimeStamp(int key, int seconds) {
    if (key < 0) return;
    _timeStamps[key] = seconds;
    _setUserDefaultIntValue(_getUserDefaultKeyByIntKey(kTimeStampBase, key), seconds);
}

float AdWorthEventDataUtils::getCountryWorth(const std::string& code) const {
    const auto found = countryWorths().find(code);
    return found == countryWorths().end() ? 0.f : found->second;
}

void AdWorthEventDataUtils::updatePurchaseIncreaseValue(float amount) {
    // Written as a negated comparison so that NaN is refused as well; a NaN added once would stay
    // in the sum until it is cleared.
    if (!(amount >= 0.f)) return;
    _purchaseIncreaseValue += amount;
    store()->setFloatForKey(kPurchaseIncreaseKey, _purchaseIncreaseValue);
}

// Clears the stored sum as well as the one in memory; otherwise init would bring the reported
// purchases back at the next start.
void AdWorthEventDataUtils::clearPurchaseIncreaseAfterEventSend() {
    _purchaseIncreaseValue = 0.f;
    store()->setFloatForKey(kPurchaseIncreaseKey, 0.f);
}

// Holds the seconds from the first launch to this call, not a clock time. The value is not stored,
// so it is 0 in each new process until the first call.
void AdWorthEventDataUtils::updatetLastStartLevelTimeStampSeconds() {
    _lastLevelTimeStampSec = engine::clampedCast<int>(
        QuorvidTool::getCurTimeSec() - int64_t{QuorvidFile::getInstance()->getFirstLaunchSec()});
}

// Compares the moment of the last recorded level end, not the present time: for 24 hours that
// moment must lie at least 86400 seconds after the first launch. The product is made in 64 bits so
// that a large hours value cannot overflow.
bool AdWorthEventDataUtils::checkUserRetuenAfterHours(int hours) const {
    return int64_t{_lastLevelTimeStampSec} >= int64_t{hours} * 3600;
}

bool AdWorthEventDataUtils::isSendFirebaseCommonEvents() const {
    return QuorvidAppConfig::getInstance()->isTestOpen("plumvex_android_events");
}

bool AdWorthEventDataUtils::isSend48H5DaysLoginEvents() const {
    return QuorvidAppConfig::getInstance()->isEventOpen("event_48h5dayslogin_open");
}

// Seeds one worth key from another, once per pair; init uses it for 0 to 6, with the flag named
// "isHaveCopyWorthKey0To6". The fraction is dropped, so a stored 12.7 arrives as 12. On later
// starts the flag ends the call early, and key 6 is loaded by heldWorth when first used.
void AdWorthEventDataUtils::_copyWorthKeyToNewKeyWorkOnlyOnce(int from, int to) {
    const std::string flag = std::string(kCopyFlagBase) + std::to_string(from) + "To" + std::to_string(to);
    if (_getUserDefaultIntValue(flag, 0) == 1) return;
    const float source =
        store()->getFloatForKey(_getUserDefaultKeyByIntKey(kUnsendWorthBase, from), static_cast<float>(from));
    const float truncated = static_cast<float>(engine::clampedCast<int>(source));
    _unsendWorths[to] = truncated;
    store()->setFloatForKey(_getUserDefaultKeyByIntKey(kUnsendWorthBase, to), truncated);
    // The flag goes last: if the process ends before this line, the copy is simply made again at
    // the next start.
    _setUserDefaultIntValue(flag, 1);
}

// Decides once how the older system's last recorded day relates to today, and reloads that answer
// afterwards. It needs the day and hours that init sets. With 50 hours since the first launch
// today is day 2; a last day of 1 gives a gap of 1 and state 1, a last day of 2 gives state 2, and
// a last day of 0 gives state 0. State -1 means no day was recorded.
void AdWorthEventDataUtils::setOldSystemStateData() {
    _oldSystemToNewSystemOverDay = _getUserDefaultIntValue(kOldSystemToNewSystemOverDayKey, -2);
    if (store()->getBoolForKey(kCheckCompleteForFirstRunKey, false)) return;
    if (_oldDaysInGame30minsLastTime == -1) {
        _oldSystemToNewSystemOverDay = -1;
    } else {
        const int64_t gap = int64_t{dayFromFirstLaunch()} - _oldDaysInGame30minsLastTime;
        if (gap >= 2)
            _oldSystemToNewSystemOverDay = 0;
        else if (gap == 1)
            _oldSystemToNewSystemOverDay = 1;
        else if (gap == 0)
            _oldSystemToNewSystemOverDay = 2;
    }
    store()->setBoolForKey(kCheckCompleteForFirstRunKey, true);
    store()->setIntegerForKey(kOldSystemToNewSystemOverDayKey, _oldSystemToNewSystemOverDay);
}

// Only states 1 and 2, where the older system's last day was yesterday or today, carry its day
// count over; the others start from 0. In state 2 today's play time also has to move to
// GameTimeDataMonitor.
int AdWorthEventDataUtils::getOldDataHandle5DayLoginOver30minNum() {
    switch (_oldSystemToNewSystemOverDay) {
        case 1:
            return _login5DaysNum;
        case 2:
            if (_login5DaysInGameTime != -1) {
                GameTimeDataMonitor::getInstance()->setOneDayPlayTimeSec(dayFromFirstLaunch(),
                                                                         _login5DaysInGameTime);
                // -1 marks the time as handed over and is stored, so a later call or start does
                // not set the monitor's day to the old value again.
                _login5DaysInGameTime = -1;
                store()->setIntegerForKey(kLogin5DaysInGameTimeKey, _login5DaysInGameTime);
                if (_login5DaysTodayIsOver != 0 && _login5DaysNum > std::numeric_limits<int>::min())
                    --_login5DaysNum;
            }
            return _login5DaysNum;
        default:
            return 0;
    }
}

// When the last day the older system counted is today, that day is taken off, so a count of 4
// becomes 3. The reduced count and its flag are stored together, which keeps a second call on the
// same day from subtracting again. Without a recorded day the answer is 0.
int AdWorthEventDataUtils::getOldData7DayLoginNum() {
    if (_oldDaysIndex7Days == -1) return 0;
    if (!store()->getBoolForKey(kHasMinusLoginDayForFirstRunKey, false) &&
        _oldDaysIndex7Days == dayFromFirstLaunch()) {
        if (_loginDaysNum7Days > std::numeric_limits<int>::min()) --_loginDaysNum7Days;
        store()->setIntegerForKey(kLoginDaysNum7DaysKey, _loginDaysNum7Days);
        store()->setBoolForKey(kHasMinusLoginDayForFirstRunKey, true);
    }
    return _loginDaysNum7Days;
}

void AdWorthEventDataUtils::setOldData7DayPlayTimeOver50min() {
    if (_oldDaysIndex7Days != dayFromFirstLaunch() || _oldDaysStartTime7Days == -1) return;
    GameTimeDataMonitor::getInstance()->setOneDayPlayTimeSec(
        dayFromFirstLaunch(),
        engine::clampedCast<int>(int64_t{_hoursFromFirstLaunch} - _oldDaysStartTime7Days));
    // This is the mark the test at the top looks for; storing it keeps the hand-over from
    // repeating after a restart.
    _oldDaysStartTime7Days = -1;
    store()->setIntegerForKey(kOldDaysStartTime7DaysKey, _oldDaysStartTime7Days);
}

// Prints the raw flag values, so a reached level shows as 2: "level1:2, level2:0, level3:0".
std::string AdWorthEventDataUtils::testPrintUserWorth() const {
    return "level1:" + std::to_string(_adShowLevel1) + ", level2:" + std::to_string(_adShowLevel2) +
           ", level3:" + std::to_string(_adShowLevel3);
}

void AdWorthEventDataUtils::testPrintTimeVector() const {
    std::string text;
    for (const auto& [key, stamp] : _timeStamps) text += (text.empty() ? "" : " * ") + std::to_string(stamp);
}

void AdWorthEventDataUtils::testPrintWorthVector() const {
    std::string text;
    for (const auto& [key, worth] : _unsendWorths)
        text += (text.empty() ? "" : " * ") + std::to_string(worth);
}

// The maps are cleared after init because init may itself put key 6 into the worths. Only memory
// is emptied; the stored values remain and are loaded again at the next use of a key.
void AdWorthEventDataUtils::testResetData() {
    init();
    _timeStamps.clear();
    _unsendWorths.clear();
}

}  // namespace ad
