/*
 * Counts what the player does into the usage record and sends reports and item and purchase
 * records to the statistics gateway. setup must run first: until then counts go to a scratch
 * record and nothing is stored or sent. A counting method finds the day slot for now, changes the
 * day and the totals, then saves or calls _sendDataToServer, which adds play time, saves and sends
 * if the checks allow. Item and purchase records go their own way through two stored lists and
 * _upload. Reply callbacks that use the client hold a weak pointer to _alive and stop when it is
 * gone.
 */
#include "gtuser2/GTUser.h"

#include <algorithm>
#include <memory>

#include "DeviceIdUtils.h"
#include "GameToolNet.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAd/worth/AdWorthLogSender.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "QuorvidRetained.h"
#include "QuorvidUserData.h"
#include "ServerSendController.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "Tool/ToolFunctions.h"
#include "adsource/AdSourceUtils.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTDataProp.h"
#include "gtuser2/GTDataPurchase.h"

namespace gtuser2 {

namespace {

std::unique_ptr<GTUser>& instanceSlot() {
    static std::unique_ptr<GTUser> instance;
    return instance;
}

int64_t nowMs() {
    return engine::Clock::getInstance().unixTimeMillis();
}

// Adds in 64 bits and stops at the int limits: plus(2147483647, 1) stays 2147483647.
int plus(int a, int64_t b) {
    return engine::clampedCast<int>(int64_t{a} + b);
}

std::string withoutApostrophes(const std::string& text) {
    return text.find('\'') == std::string::npos ? text : replace(text, "'", "");
}

// An item or purchase reply is accepted only with "status" 1 and no "timeout" info.
bool recordsAccepted(const std::string& reply) {
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    if (!error.empty()) return false;
    const json11::Json& status = json["status"];
    // A missing status or the text "1" is refused, since only a JSON number passes.
    if (!status.is_number() || status.number_value() != 1) return false;
    return json["data"]["info"].string_value() != "timeout";
}

}  // namespace

GTUser* GTUser::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<GTUser>();
        REGISTER_SINGLETON_RESET(GTUser);
        // The slot is filled first, so a report arriving through a receiver finds this client and
        // does not build another.
        installAdReceivers();
    }
    return slot.get();
}

// The ad layer's placement reports. The receivers reach the client through
// getInstance, so they never hold one that was reset.
void GTUser::installAdReceivers() {
    ad::AdUnitReports& reports = ad::AdUnitReports::get();
    reports.shouldDisplayPlacement = [](const std::string& page) { getInstance()->shouldDisplayPlacement(page); };
    reports.displayedPlacement = [](const std::string& page, bool houseAd, const std::string& adapterKey) {
        getInstance()->hasDisplayPlacement(page, houseAd, adapterKey);
    };
    reports.clickPlacement = [](const std::string& page) { getInstance()->clickPlacement(page); };
}

// The next getInstance builds a new client, which counts into a scratch record until setup is
// called; replies still on their way to the old one are dropped.
void GTUser::resetForTest() {
    instanceSlot().reset();
}

GTUser::GTUser() : _lastTimeCheck(getTime()) {}

// Once _alive is destroyed the weak pointers in the reply callbacks expire, and they return before
// using this object or its record lists.
GTUser::~GTUser() {
    *_alive = false;
    engine::safeRelease(_userData);
}

GTDataUser* GTUser::_record() {
    if (!_userData) {
        // Before the SDK start a scratch record takes the counts; setup replaces it.
        _userData = _setUp ? GTDataUser::create() : GTDataUser::createUnstored();
        // create hands out an autoreleased record; this reference keeps it until setup or the
        // destructor releases it.
        _userData->retain();
        _currentDay = nullptr;
    }
    return _userData;
}

// ---- start-up and blacklist ------------------------------------------------------

void GTUser::addStatisticsBlacklist(const std::string& deviceId) {
    _statisticsBlacklist.push_back(deviceId);
}

// May run again: it drops the record held, loads the stored one and starts the timing state over.
// Blacklist entries must be added before, since the list is looked at only here.
void GTUser::setup(int group) {
    engine::safeRelease(_userData);
    // Must be set before _record, which reads the stored record only when it is on; counts in a
    // scratch record are not carried over.
    _setUp = true;
    _record();
    const std::string deviceId = DeviceIdUtils::getDeviceId();
    for (const std::string& entry : _statisticsBlacklist) {
        if (entry != deviceId) continue;
        _inStatisticsBlacklist = true;
        QuorvidFile::getInstance()->setGTStatisticsUser(false);
        break;
    }
    _userData->userGroup = group;
    _countingDay();
    // Zero puts the last accepted report far in the past, so the first report is not throttled.
    _lastSendTime = 0;
    _pauseTime = 0;
    _lastTimeCheck = getTime();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Read before the resume check below, which writes this level into the day's
    // interruptedLevelList; -1 stands for no level started yet.
    _lastStartLevel = settings->getIntegerForKey(kLastStartLevelKey, -1);
    _lastStartLevelFinishState = settings->getIntegerForKey(kLastStartLevelStateKey, 0);
    _levelStartMs = -1;
    _pauseStartMs = -1;
    _pausedMs = 0;
    _checkOnResumeTimeCount();
}

int GTUser::getUserGroup() {
    return _record()->userGroup;
}

void GTUser::setUserGroup(int group) {
    _record()->userGroup = group;
}

// ---- days --------------------------------------------------------------------------

bool GTUser::_loadCurrentDayIndex() {
    GTDataUser* record = _record();
    // Days change at UTC midnight, not 24 hours after the first launch: a first launch at second
    // 86399 and a call at 86401 give 1 - 0 = day 1.
    const int index = getTime() / 86400 - record->firstLoginTime / 86400;
    // Set even when it is out of range, while the record keeps its last valid index. On false
    // _currentDay is left as it was, so callers must check the result before using it.
    _currentDayIndex = index;
    if (index < 0 || index >= GTDataUser::kDaySlots) return false;
    record->currentDayIndex = index;
    _currentDay = record->dayAt(index);
    return true;
}

// Also calls loginGame on the day; the ad placement methods use _loadCurrentDayIndex alone and
// leave that out.
GTDataDay* GTUser::_countingDay() {
    if (!_loadCurrentDayIndex()) return nullptr;
    _currentDay->loginGame();
    return _currentDay;
}

void GTUser::_countChange(int& field, int64_t change) {
    field = plus(field, change);
}

// ---- uses and foreground time ---------------------------------------------------------

void GTUser::_checkOnResumeTimeCount() {
    const int now = getTime();
    const int64_t diff = int64_t{now} - _pauseTime;
    QuorvidTool::AdLog("on resume: time diff = %d", engine::clampedCast<int>(diff));
    // A cleared pause time, as setup leaves it, counts as a restart; a pause of up to
    // kNewUseAfterSec continues the same use.
    if (_pauseTime == 0) {
        QuorvidTool::AdLog("on resume: 重新启动游戏， 次数+1");
        _addGameCount();
    } else if (diff > kNewUseAfterSec) {
        QuorvidTool::AdLog("on resume: 120S以上后台返回， 次数+1");
        _addGameCount();
    }
    _lastTimeCheck = now;
    _pauseTime = now;
    if (_pauseStartMs != -1) {
        // A pause from 10000 to 15000 ms adds 5000, which _getLevelSeconds takes off the level's
        // time.
        _pausedMs += nowMs() - _pauseStartMs;
        _pauseStartMs = -1;
    }
}

void GTUser::_addGameCount() {
    GTDataDay* day = _countingDay();
    if (!day) return;
    _countChange(day->useCount, 1);
    _countChange(_userData->totalUseCount, 1);
    // Notes at each new use which level was started last and how it stood; a state still Open
    // means it had not ended when this use began.
    day->interruptedLevelList.push_back({_lastStartLevel, _lastStartLevelFinishState, 0});
    _saveToFile();
}

void GTUser::_checkUserTimeAndCount() {
    const int now = getTime();
    const int64_t diff = int64_t{now} - _lastTimeCheck;
    // A clock set back or a gap of a day or more is not counted, though the check time still moves
    // to now.
    if (diff >= 1 && diff <= 86399) _addGameTime(static_cast<int>(diff));
    _lastTimeCheck = now;
}

void GTUser::_addGameTime(int seconds) {
    GTDataDay* day = _countingDay();
    if (!day) return;
    QuorvidTool::AdLog("增加用户使用的时长:%d", seconds);
    _countChange(day->useSeconds, seconds);
    _countChange(_userData->totalMin, seconds);
    _saveToFile();
}

// The send adds the play seconds up to this moment; onResume then moves the check time past the
// pause.
void GTUser::onPause() {
    _pauseTime = getTime();
    if (_countingDay()) _pauseStartMs = nowMs();
    _sendDataToServer();
}

void GTUser::onResume() {
    // Must come before the send, which counts seconds since _lastTimeCheck: with a pause at 1000
    // and a resume at 1300, the other order would add 300 seconds of background time.
    _checkOnResumeTimeCount();
    _sendDataToServer();
}

// ---- levels -------------------------------------------------------------------------

void GTUser::addStartLevel(int level) {
    QuorvidTool::AdLog("add start level: %d", level);
    ad::AdWorthLogSender::getInstance()->onLevelStart(level);
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onLevelStart(level);
    GTDataDay* day = _countingDay();
    if (!day) return;
    _countChange(day->levelStartCount, 1);
    day->levelList.push_back({level, LevelFinishState_Open, 0});
    _sendDataToServer();
    _lastStartLevel = level;
    _lastStartLevelFinishState = LevelFinishState_Open;
    _saveLastLevelInfo();
    _pausedMs = 0;
    _levelStartMs = nowMs();
    _pauseStartMs = -1;
}

// Reading the time also stops the level clock, so a second call gives 0. Start at 1000 ms, now
// 96500 and 5000 paused give 90500 ms, which is 90 whole seconds.
int GTUser::_getLevelSeconds() {
    int seconds = 0;
    if (_levelStartMs != -1) {
        const int64_t ms = nowMs() - _levelStartMs - _pausedMs;
        seconds = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms))) / 1000;
    }
    _pausedMs = 0;
    _levelStartMs = -1;
    _pauseStartMs = -1;
    return seconds;
}

void GTUser::_saveLastLevelInfo() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kLastStartLevelKey, _lastStartLevel);
    settings->setIntegerForKey(kLastStartLevelStateKey, _lastStartLevelFinishState);
}

// Shared by the four ways a level can end; counter is a pointer to the day's field to raise.
// Analytics get the end with its time even when no day slot is left.
void GTUser::_endLevel(int level, int type, int shots, LevelFinishState state, int GTDataDay::*counter,
                       const char* logText) {
    QuorvidTool::AdLog("%s", logText);
    const int seconds = _getLevelSeconds();
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onLevelEnd(level, type, seconds, shots);
    if (GTDataDay* day = _countingDay()) {
        _countChange(day->*counter, 1);
        // The day's total rises for any level, but the list entry changes only for the one started
        // last: after a start of 7, a win of 8 leaves the entry of 7 alone.
        if (level == _lastStartLevel) {
            // The list can be empty when the UTC day changed during the level; the entry then
            // stays Open in the earlier day.
            if (!day->levelList.empty()) {
                day->levelList.back().state = state;
                day->levelList.back().seconds = seconds;
            }
            _lastStartLevelFinishState = state;
            _saveLastLevelInfo();
        }
        _sendDataToServer();
    }
}

// Only a win passes the shots on; the other three endings report 0.
void GTUser::addWinLevel(int level, int shots) {
    _endLevel(level, zuvAnalytics::ZuvGoogleAnalytics::ANA_LEVEL_END_WIN, shots, LevelFinishState_Win,
              &GTDataDay::levelWinCount, "add win level");
}

void GTUser::addFailLevel(int level) {
    _endLevel(level, zuvAnalytics::ZuvGoogleAnalytics::ANA_LEVEL_END_FAIL, 0, LevelFinishState_Fail,
              &GTDataDay::levelFailCount, "add fail level");
}

void GTUser::addReplayLevel(int level) {
    _endLevel(level, zuvAnalytics::ZuvGoogleAnalytics::ANA_LEVEL_END_REPLAY, 0, LevelFinishState_Replay,
              &GTDataDay::levelReplayCount, "add replay level");
}

void GTUser::addQuitLevel(int level) {
    _endLevel(level, zuvAnalytics::ZuvGoogleAnalytics::ANA_LEVEL_END_QUIT, 0, LevelFinishState_Quit,
              &GTDataDay::levelQuitCount, "add quit level");
}

void GTUser::setMaxLv(int level) {
    // Lasts for this run only, as the level is not in the stored text and init takes it from
    // QuorvidUserData.
    _record()->maxLevel = level;
    _saveToFile();
}

// ---- gold coins, custom integers, debug text ---------------------------------------------

void GTUser::userAlterGem(int change) {
    if (change > 0) userGotGem(change);
    // Negated in 64 bits, because -2147483648 has no positive int; it is clamped to 2147483647. A
    // change of 0 does nothing.
    if (change < 0) userCostGem(engine::clampedCast<int>(-int64_t{change}));
}

void GTUser::userGotGem(int amount) {
    if (!_countingDay()) return;
    _countChange(_userData->gemCount, amount);
    _sendDataToServer();
}

void GTUser::userCostGem(int amount) {
    GTDataDay* day = _countingDay();
    if (!day) return;
    // gemCount is what was gained less what was spent: 100 gained and 30 spent leave 70, with 30
    // in totalCostGem, and getUserTotalGotGems adds the two back to 100.
    _countChange(_userData->gemCount, -int64_t{amount});
    _countChange(_userData->totalCostGem, amount);
    _countChange(day->costGems, amount);
    _sendDataToServer();
}

void GTUser::customInt(int type, int value) {
    if (!_countingDay()) return;
    int* fields[] = {&_userData->customInt1, &_userData->customInt2, &_userData->customInt3,
                     &_userData->customInt4, &_userData->customInt5};
    if (type >= 1 && type <= 5) *fields[type - 1] = value;
    _sendDataToServer();
}

void GTUser::setCustomInt3(int value) {
    customInt(3, value);
}
void GTUser::setCustomInt4(int value) {
    customInt(4, value);
}
void GTUser::setCustomInt5(int value) {
    customInt(5, value);
}
// The add forms read the present value and hand the new one to customInt, so the sum stops at the
// int limits and is not kept when the day is out of range.
void GTUser::customInt3add(int amount) {
    customInt(3, plus(_record()->customInt3, amount));
}
void GTUser::customInt4add(int amount) {
    customInt(4, plus(_record()->customInt4, amount));
}
void GTUser::customInt5add(int amount) {
    customInt(5, plus(_record()->customInt5, amount));
}

void GTUser::updateCustomIntDic(int key, int value) {
    engine::log("usage statistics: custom int %d = %d", key, value);
    if (!_countingDay()) return;
    // The fill of the ad statistics overwrites keys 18 to 41, so a value given for one of them
    // does not last.
    _userData->customInts[key] = value;
    // The send stores the record (once).
    _sendDataToServer();
}

void GTUser::updateCustomIntDic(const std::map<int, int>& entries) {
    std::map<int, int> taken;
    // Zeros are left out and do not clear an older value: {5: 0, 6: 2} changes 6 alone. The
    // single-key form does store 0.
    for (const auto& [key, value] : entries)
        if (value != 0) taken[key] = value;
    if (taken.empty() || !_countingDay()) return;
    for (const auto& [key, value] : taken) _userData->customInts[key] = value;
    _sendDataToServer();
}

int GTUser::getCustomInt(int key) {
    const auto& map = _record()->customInts;
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

bool GTUser::hasCustomInt(int key) {
    return _record()->customInts.count(key) != 0;
}

void GTUser::dbgInfo(const std::string& text) {
    engine::log("usage statistics: debug info %s", text.c_str());
    if (!_countingDay()) return;
    _userData->dbg = withoutApostrophes(text);
    _saveToFile();
    _sendDataToServer();
}

void GTUser::appendDbgInfo(const std::string& text) {
    _record()->dbg += withoutApostrophes(text);
    _saveToFile();
    _sendDataToServer();
}

// ---- ad placements --------------------------------------------------------------------

void GTUser::shouldDisplayPlacement(const std::string& placement) {
    QuorvidFile::getInstance()->aASSN();
    if (!_loadCurrentDayIndex()) return;
    QuorvidTool::AdLog("广告准备展示：%s", placement.c_str());
    QuorvidTool::AdLog("GT2_shouldDisplayPlacement: %s", placement.c_str());
    _currentDay->shouldDisplayPlacement(placement);
    _saveToFile();
    // The call above is made for each try on a valid day; the second one below only with a
    // network, so the two together show how many tries had none.
    if (!QuorvidPlatform::isNetworkAvailable()) return;
    QuorvidTool::AdLog("广告准备展示(网络判断后)：%s", placement.c_str());
    QuorvidTool::AdLog("GT2_netShouldDisplayPlacement: %s", placement.c_str());
    _currentDay->netShouldDisplayPlacement(placement);
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onInternetOKShouldShowAd(placement);
    _saveToFile();
}

void GTUser::cancelDisplayPlacement(const std::string& placement) {
    if (!QuorvidPlatform::isNetworkAvailable()) return;
    QuorvidTool::AdLog("广告准备展示取消：%s", placement.c_str());
    QuorvidTool::AdLog("GT2_cancelDisplayPlacement: %s", placement.c_str());
    if (_loadCurrentDayIndex()) _currentDay->cancelDisplayPlacement(placement);
    _saveToFile();
}

void GTUser::hasDisplayPlacement(const std::string& placement, bool houseAd, const std::string&) {
    QuorvidTool::AdLog("广告展示成功：%s", placement.c_str());
    QuorvidTool::AdLog("GT2_hasDisplayPlacement: %s", placement.c_str());
    if (!_loadCurrentDayIndex()) return;
    _currentDay->hasDisplayPlacement(placement);
    // A house ad is passed on both as a display and as a house display; calling
    // quorvidDisplayPlacement for the same display as well would pass it to the day twice.
    if (houseAd) _currentDay->quorvidDisplayPlacement(placement);
    _countChange(_userData->totalAdShow, 1);
    _saveToFile();
}

void GTUser::clickPlacement(const std::string& placement) {
    QuorvidTool::AdLog("广告点击成功：%s", placement.c_str());
    QuorvidTool::AdLog("GT2_clickPlacement: %s", placement.c_str());
    if (!_loadCurrentDayIndex()) return;
    _currentDay->clickPlacement(placement);
    _saveToFile();
}

void GTUser::quorvidDisplayPlacement(const std::string& placement) {
    QuorvidTool::AdLog("内推展示成功：%s", placement.c_str());
    QuorvidTool::AdLog("GT2_quorvidDisplayPlacement: %s", placement.c_str());
    if (!_loadCurrentDayIndex()) return;
    _currentDay->quorvidDisplayPlacement(placement);
    _saveToFile();
}

// ---- purchases and item changes ----------------------------------------------------------

std::vector<int> GTUser::_addItemRecords(int placement, const std::map<int, int>& items, int extra1,
                                         int extra2, int level) {
    // Callers must have passed _loadCurrentDayIndex, as the stamp uses _currentDayIndex and
    // _userData directly. The numbers returned link the item records to the purchase or item
    // change they belong to.
    std::vector<int> numbers;
    for (const auto& [id, count] : items) {
        GTDataProp* record =
            GTDataProp::create(placement, id, count, {}, extra1, extra2, level, _currentDayIndex,
                               _userData->totalMin, _userData->firstLoginTime);
        if (!record) continue;
        _addRecord(_unsentProps, record->toJson());
        numbers.push_back(record->stamp().ai);
    }
    return numbers;
}

// A record dropped here has already used up its running number, so gaps in the numbers are normal.
void GTUser::_addRecord(GTUnsentRecords& list, const json11::Json& record) {
    // Only records that will be uploaded are kept: a device outside the
    // sampling would pile them up for ever.
    if (_setUp && _isGTStatisticsUser()) list.add(record);
}

void GTUser::purchase(int placement, int shopItemId, float price, int level, const std::map<int, int>& items,
                      int extra1, int extra2) {
    QuorvidPlatform::logPurchaseEvent(price, "USD");
    if (!_loadCurrentDayIndex()) return;
    ad::AdWorthEventDataUtils::getInstance()->updatePurchaseIncreaseValue(price);
    // Item records come first because the purchase record lists their numbers: items 3 and 5
    // numbered 11 and 12 give it gais [11, 12].
    const std::vector<int> numbers = _addItemRecords(placement, items, extra1, extra2, level);
    for (const auto& [id, count] : items) _countChange(_userData->props[id], count);
    QuorvidUserData* user = QuorvidUserData::getInstance();
    const int current = user->getCurLevel();
    const int highest = user->getMaxLevel();
    GTDataDay* day = _countingDay();
    // 0 stands for no purchase yet, so later ones leave a level set here alone; a current level of
    // 0 falls back to the highest.
    if (_userData->firstPayLv == 0) _userData->firstPayLv = current != 0 ? current : highest;
    _userData->totalPay += price;
    _countChange(_userData->totalPayCount, 1);
    day->paySum += price;
    _countChange(day->payCount, 1);
    _sendDataToServer();
    _sendProps();
    if (!_isGTStatisticsUser()) return;
    GTDataPurchase* record =
        GTDataPurchase::create(placement, shopItemId, price, numbers, extra1, extra2, level, _currentDayIndex,
                               _userData->totalMin, _userData->firstLoginTime);
    if (record) _addRecord(_unsentPurchases, record->toJson());
    _sendPurchases();
}

void GTUser::updatePropNum(int placement, int itemId, int change, int level, const std::map<int, int>& gets,
                           int extra1, int extra2) {
    if (!_loadCurrentDayIndex()) return;
    const std::vector<int> numbers = _addItemRecords(placement, gets, extra1, extra2, level);
    if (GTDataProp* record =
            GTDataProp::create(placement, itemId, change, numbers, extra1, extra2, level, _currentDayIndex,
                               _userData->totalMin, _userData->firstLoginTime))
        _addRecord(_unsentProps, record->toJson());
    _sendProps();
    _countingDay();
    _countChange(_userData->props[itemId], change);
    for (const auto& [id, count] : gets) _countChange(_userData->props[id], count);
    _sendDataToServer();
}

// ---- totals ---------------------------------------------------------------------------

int GTUser::getUserTotalUseCount() {
    return _record()->totalUseCount;
}
int GTUser::getUserTotalUseDays() {
    return _record()->usedDays();
}
float GTUser::getUserTotalPaySum() {
    return _record()->totalPay;
}
int GTUser::getUserTotalPayCount() {
    return _record()->totalPayCount;
}
int GTUser::getUserTotalCostGems() {
    return _record()->totalCostGem;
}
int GTUser::getUserTotalGotGems() {
    return plus(_record()->gemCount, _record()->totalCostGem);
}

bool GTUser::isOneDayUserLoginAndPlay(int dayIndex) {
    GTDataUser* record = _record();
    if (dayIndex < 0 || dayIndex > record->currentDayIndex) return false;
    const GTDataDay* day = record->getDay(dayIndex);
    if (!day || !day->isLogin) return false;
    const int64_t played = int64_t{day->levelStartCount} + day->levelWinCount + day->levelFailCount +
                           day->levelReplayCount + day->levelQuitCount;
    // A level started and won makes 2 and counts as played; a single start makes 1 and does not.
    return played > 1;
}

int GTUser::getTodayGameTime() {
    // In seconds, up to the last time check; the seconds since are added by the next send.
    return _loadCurrentDayIndex() ? _currentDay->useSeconds : 0;
}

int GTUser::getTotalGameTime() {
    return _loadCurrentDayIndex() ? _userData->totalMin : 0;
}

// ---- the statistics gateway -----------------------------------------------------------------

void GTUser::_saveToFile() {
    // Keeps a scratch record from overwriting the stored one.
    if (!_setUp) return;
    // Written out whole when the store is written or read, however many
    // changes came before: the record as it stands then (the ad statistics
    // as of this change), held until then.
    GTDataUser* record = _record();
    record->_fillCustomIntDicWithAdWorthDatas();
    record->retain();
    // The deleter gives back the reference taken above, so the record outlives a setup that
    // replaces it before the store asks for the text.
    const std::shared_ptr<GTDataUser> held(record, [](GTDataUser* r) { r->release(); });
    engine::UserDefault::getInstance()->setStringForKeyLater(GTDataUser::kStoreKey,
                                                             [held] { return held->toJsonStringAsFilled(); });
}

bool GTUser::_isGTStatisticsUser() const {
    if (QuorvidFile::getInstance()->getGTStatisticsUserState() > 0) return true;
    QuorvidTool::AdLog("不是GT统计用户");
    return false;
}

std::string GTUser::buildReport() {
    GTDataUser* r = _record();
    json11::Json::object days;
    // With days 0 and 1 accepted and day 2 running, only day 2 goes out.
    for (int i = 0; i <= _currentDayIndex && i < GTDataUser::kDaySlots; ++i) {
        const GTDataDay* day = r->getDay(i);
        if (r->submitFlags[static_cast<size_t>(i)] != 0 || !day) continue;
        const std::string text = day->toJsonString();
        if (text.size() > 1) days[std::to_string(i)] = text;
    }
    adsource::AdSourceUtils* source = adsource::AdSourceUtils::getInstance();
    ad::AdWorthDataUtils* worth = ad::AdWorthDataUtils::getInstance();
    // "ci1" and "ci2" come from the ad worth data, not from customInt1 and customInt2; a worth of
    // 1.25 goes out as 1250. "tm" is in minutes, so 5400 in totalMin gives 90.
    json11::Json::object report{
        {"days", days},
        {"pps", r->getPropsString()},
        {"dcl", r->getCustomIntsString()},
        {"flt", r->firstLoginTime},
        {"llt", getTime()},
        {"di", DeviceIdUtils::getDeviceId()},
        {"ruid", r->randomUUID},
        {"lg", r->languageCode},
        {"cnt", ad::AdWorthUtils::getInstance()->country},
        {"lv", r->maxLevel},
        {"up", r->userGroup},
        {"pck", r->packageName},
        {"fst", r->firstAppVersion},
        {"lst", r->appVersion},
        {"device", r->deviceName},
        {"screen", r->deviceResolution},
        {"osVersion", r->osVersion},
        {"channel", source->getCurrentChannel()},
        {"sc", source->getCurrentSubChannelFrom()},
        {"md", r->currentDayIndex},
        {"tm", r->totalMin / 60.0},
        {"tuc", r->totalUseCount},
        {"tas", r->totalAdShow},
        {"v", kReportVersion},
        {"tp", static_cast<double>(r->totalPay)},
        {"tpc", r->totalPayCount},
        {"fpl", r->firstPayLv},
        {"gc", r->gemCount},
        {"tcg", r->totalCostGem},
        {"ci1", worth->getUserTotalAdShow()},
        {"ci2", engine::clampedCast<int>(worth->getUserTotalAdWorth() * 1000.f)},
        {"ci3", r->customInt3},
        {"ci4", r->customInt4},
        {"ci5", r->customInt5},
        {"dbg", r->dbg},
    };
    return json11::Json(report).dump();
}

void GTUser::_sendDataToServer() {
    // Counted and saved before the checks, so a report that is not sent loses nothing.
    _checkUserTimeAndCount();
    _saveToFile();
    // Nothing leaves before the SDK start has set the client up.
    if (!_setUp) return;
    if (!_loadCurrentDayIndex()) return;
    if (!ServerSendController::getInstance()->isSendCheckOk(ServerSendController::SERVER_TYPE_GT_USER))
        return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("gtu2128919_r_1", getUserTotalUseCount());
    settings->setIntegerForKey("gtu2128919_r_2", getUserTotalUseDays());
    settings->setFloatForKey(
        "gtu2128919_r_3",
        static_cast<float>(engine::clampedCast<int>(getUserTotalPaySum() * 1000.f) / 1000.0));
    settings->setIntegerForKey("gtu2128919_r_4", getUserTotalPayCount());
    settings->setIntegerForKey("gtu2128919_r_5", getUserTotalCostGems());
    settings->setIntegerForKey("gtu2128919_r_6", getUserTotalGotGems());
    adsource::AdSourceUtils::getInstance()->requestAllSource();
    adsource::AdSourceUtils::getInstance()->sendLogs();
    QuorvidRetained::getInstance()->resetSendDay();
    QuorvidRetained::getInstance()->handSendRequest();
    if (!_isGTStatisticsUser()) return;
    const std::string text = buildReport();
    std::vector<int> carried;
    // Must pick the same days as buildReport, because the reply marks these as accepted.
    for (int i = 0; i <= _currentDayIndex && i < GTDataUser::kDaySlots; ++i) {
        const GTDataDay* day = _userData->getDay(i);
        if (_userData->submitFlags[static_cast<size_t>(i)] == 0 && day && day->toJsonString().size() > 1)
            carried.push_back(i);
    }
    // Day 0 is not throttled. Later, the wait runs from the last accepted report, since a failed
    // one leaves _lastSendTime alone.
    const bool throttled = _currentDayIndex > 0 && int64_t{getTime()} - _lastSendTime < kThrottleSec;
    if (text == _lastSentData || throttled) {
        _sendingData.clear();
        return;
    }
    QuorvidTool::AdLog("sending gt2 saved data : %s", text.c_str());
    _sendingData = text;
    const std::weak_ptr<bool> alive = _alive;
    const int sentDay = _currentDayIndex;
    GameToolNet* net = GameToolNet::getInstance();
    net->sendHttp(
        NET_ACT_GT_USER_DATA, net->encrypt(text),
        [this, alive, text, carried, sentDay](const std::string& reply) {
            if (alive.expired()) return;
            _onReportReply(reply, text, carried, sentDay);
        },
        0, 5);
}

// A report sent on day 5 with days 3, 4 and 5 marks 3 and 4 on success; 5 goes out again later.
void GTUser::_onReportReply(const std::string& reply, const std::string& sent, const std::vector<int>& days,
                            int sentDayIndex) {
    QuorvidTool::AdLog("GT2_Response: %s", reply.c_str());
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    const json11::Json& status = json["status"];
    if (!error.empty() || !status.is_number() || status.number_value() != 1) {
        // Flags, last text and send time stay as they were, so the failure itself causes no wait
        // and the same days go out again.
        _sendingData.clear();
        return;
    }
    // Only the days this report carried, and only those already over when it
    // left: a day still running then may have changed since.
    for (int i : days)
        if (i < sentDayIndex) _record()->submitFlags[static_cast<size_t>(i)] = 1;
    _lastSentData = sent;
    // Only if no newer report took its place while this one was out.
    if (_sendingData == sent) _sendingData.clear();
    _lastSendTime = getTime();
    _saveToFile();
    ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
}

void GTUser::_sendProps() {
    _upload(_unsentProps, NET_ACT_GT_PROPS, "GT2_更新道具数量: ", "GT2_Response_更新道具数量: ");
}

void GTUser::_sendPurchases() {
    _upload(_unsentPurchases, NET_ACT_GT_PURCHASE, "GT2_内购: ", "GT2_Response_内购: ");
}

void GTUser::_upload(GTUnsentRecords& list, int act, const char* logText, const char* replyLogText) {
    if (!_setUp || !_isGTStatisticsUser()) return;
    // Marks the records as under way, so the reply has to end in accepted or failed; otherwise
    // they would not be sent again in this run.
    const json11::Json::array records = list.takeForUpload();
    if (records.empty()) return;
    const std::set<int> numbers = GTUnsentRecords::numbersOf(records);
    const std::string text =
        json11::Json(json11::Json::object{{"pck", _record()->packageName}, {"props", records}}).dump();
    QuorvidTool::AdLog("%s%s", logText, text.c_str());
    const std::weak_ptr<bool> alive = _alive;
    // Points into this object, so the callback may use it only after the alive test. replyLogText
    // is kept as a bare pointer, which the string literals of the two callers allow.
    GTUnsentRecords* target = &list;
    GameToolNet* net = GameToolNet::getInstance();
    net->sendHttp(
        act, net->encrypt(text),
        [alive, target, numbers, replyLogText](const std::string& reply) {
            if (alive.expired()) return;
            QuorvidTool::AdLog("%s%s", replyLogText, reply.c_str());
            if (recordsAccepted(reply))
                target->accepted(numbers);
            else
                target->failed(numbers);
        },
        3, 5);
}

// The callback touches nothing of the client, hence no alive test; whatever the caller's function
// captures has to last until the reply.
void GTUser::neworkIsOk(const std::function<void(const std::string&)>& callback) {
    GameToolNet::getInstance()->sendHttp(
        NET_ACT_NETWORK_CHECK, std::string(),
        [callback](const std::string& reply) {
            if (callback) callback(reply);
        },
        3, 5);
}

}  // namespace gtuser2
