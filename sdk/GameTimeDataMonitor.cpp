/*
 * Counts how long the game runs on each day and answers questions about days and streaks from the
 * resulting list. First use loads the stored list, books what the previous launch had left over,
 * and starts a repeating tick. The tick raises the current count, copies it into the day's entry
 * and checks whether the day has changed. The count is stored at each tick, but the list just at
 * start-up and at a write-through, so the next start brings the last day's entry up to date from
 * the stored count. The queries read the list in memory and share one range check.
 */
#include "GameTimeDataMonitor.h"

#include <memory>

#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/UserDefault.h"

namespace {

std::unique_ptr<GameTimeDataMonitor>& instanceSlot() {
    static std::unique_ptr<GameTimeDataMonitor> instance;
    return instance;
}

engine::UserDefault* settings() {
    return engine::UserDefault::getInstance();
}

// The product is formed in 64 bits and then clamped: 40,000,000 minutes make 2,400,000,000
// seconds, more than a 32-bit int holds.
int minutesToSeconds(int minutes) {
    return engine::clampedCast<int>(int64_t{minutes} * 60);
}

}  // namespace

GameTimeDataMonitor* GameTimeDataMonitor::getInstance() {
    auto& slot = instanceSlot();
    // The slot is filled before _init runs, so a getInstance call made during start-up finds this
    // object and does not build another. The constructor is private, hence new in place of
    // make_unique.
    if (!slot) {
        slot.reset(new GameTimeDataMonitor());
        REGISTER_SINGLETON_RESET(GameTimeDataMonitor);
        slot->_init();
    }
    return slot.get();
}

// Pointers from getInstance dangle after this, and entries changed since the last _saveVector are
// lost.
void GameTimeDataMonitor::resetForTest() {
    instanceSlot().reset();
}

GameTimeDataMonitor::~GameTimeDataMonitor() = default;

int GameTimeDataMonitor::currentDayIndex() {
    // The tool counts the first day as 1, the list from 0: an answer of 3 becomes index 2.
    return QuorvidTool::getInstance()->getIntervalDayForFirstLaunch() - 1;
}

// ---- start-up ------------------------------------------------------------------------

void GameTimeDataMonitor::_init() {
    // The order matters. The stored last day must be read before _checkNoSaveData replaces it, the
    // list must be loaded before it is padded, and the tick starts last, on finished data.
    _todayIndex = currentDayIndex();
    _lastLoginDay = settings()->getIntegerForKey(kLastLoginDayKey, 0);
    _readVector();
    _checkVectorSize();
    _checkNoSaveData();
    _updateSystemDay();
    _saveVector();
    _scheduler();
}

void GameTimeDataMonitor::_readVector() {
    _dayPlaySecList.clear();
    const std::string text = settings()->getStringForKey(kListKey);
    if (text.empty()) return;
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || !json.is_array()) {
        QuorvidTool::Log("GameTimeDataMonitor: \"%s\" is no JSON array (%s), the days start again at 0",
                         kListKey, error.c_str());
        return;
    }
    // int_value gives 0 for an item that is not a number, so a bad item keeps its place and the
    // later days keep their index.
    for (const json11::Json& item : json.array_items()) _dayPlaySecList.emplace_back(item.int_value());
}

void GameTimeDataMonitor::_checkVectorSize() {
    padTo(_todayIndex);
}

void GameTimeDataMonitor::_checkNoSaveData() {
    _todayPlaySec = settings()->getIntegerForKey(kTodayPlayTimeKey, 0);
    // What the previous launch counted after its last write-through.
    if (inList(_lastLoginDay) && _dayPlaySecList[_lastLoginDay].int_value() != _todayPlaySec)
        setEntry(_lastLoginDay, _todayPlaySec);
    // From here _lastLoginDay names today. The stored count is cleared with it, or the next start
    // could book an earlier day's seconds to today.
    setLastLoginDay(_todayIndex);
    _todayPlaySec = 0;
    settings()->setIntegerForKey(kTodayPlayTimeKey, 0);
}

void GameTimeDataMonitor::_updateSystemDay() {
    // Runs at start-up and at the end of each tick. At start-up the two days already agree unless
    // the day turned in between.
    _todayIndex = currentDayIndex();
    if (_todayIndex != _lastLoginDay) moveToDay(_todayIndex);
    setLastLoginDay(_todayIndex);
}

void GameTimeDataMonitor::moveToDay(int day) {
    if (day - _lastLoginDay != 1)
        QuorvidTool::Log("GameTimeDataMonitor: the day index jumped from %d to %d; the jump counts no time",
                         _lastLoginDay, day);
    // The old day's entry is written before the count is cleared. Going from day 4 to 7 with five
    // entries, entry 4 takes the count and padTo adds 5, 6 and 7 as 0; going back to a listed day
    // adds nothing.
    if (inList(_lastLoginDay)) setEntry(_lastLoginDay, _todayPlaySec);
    padTo(day);
    _todayPlaySec = 0;
}

void GameTimeDataMonitor::_saveVector() {
    settings()->setStringForKey(kListKey, json11::Json(_dayPlaySecList).dump());
}

void GameTimeDataMonitor::_scheduler() {
    // The callback holds a bare this. _ticker is the last member declared and so is destroyed
    // first, before the list that the callback writes to.
    _ticker.start(this, kTickSeconds, [this](float) { _tick(); });
}

void GameTimeDataMonitor::_tick() {
    // The seconds are added before the day is checked, so the tick that meets a new day still
    // counts for the old one. The sum is clamped and cannot wrap to a negative count.
    _todayPlaySec = engine::clampedCast<int32_t>(int64_t{_todayPlaySec} + static_cast<int>(kTickSeconds));
    if (inList(_todayIndex)) setEntry(_todayIndex, _todayPlaySec);
    settings()->setIntegerForKey(kTodayPlayTimeKey, _todayPlaySec);
    _updateSystemDay();
}

// Index 0 on an empty list adds one entry; a negative index adds none.
void GameTimeDataMonitor::padTo(int day) {
    while (getDayCount() <= day) _dayPlaySecList.emplace_back(0);
}

// There is no bounds check here; callers test inList first.
void GameTimeDataMonitor::setEntry(int day, int seconds) {
    _dayPlaySecList[day] = seconds;
}

void GameTimeDataMonitor::setLastLoginDay(int day) {
    _lastLoginDay = day;
    settings()->setIntegerForKey(kLastLoginDayKey, day);
}

// ---- write-through and queries ----------------------------------------------------------

void GameTimeDataMonitor::onApplicationPauseOrLeverStart() {
    // An empty list is not written, so it cannot replace a stored one.
    if (_dayPlaySecList.empty()) return;
    if (inList(_todayIndex)) setEntry(_todayIndex, _todayPlaySec);
    _saveVector();
}

void GameTimeDataMonitor::setOneDayPlayTimeSec(int day, int minutes) {
    if (inList(day)) setEntry(day, minutesToSeconds(minutes));
}

int GameTimeDataMonitor::getPlayTimeInDaySec(int day) const {
    return inList(day) ? _dayPlaySecList[day].int_value() : -1;
}

bool GameTimeDataMonitor::isLoginDay(int day) const {
    return inList(day) && _dayPlaySecList[day].int_value() != 0;
}

int GameTimeDataMonitor::rangeCheck(int first, int last) const {
    // A result of 1 means 0 <= first <= last < getDayCount(), which the walks below rely on when
    // they index without a check.
    if (first < 0 || last >= getDayCount()) return -1;
    return last < first ? 0 : 1;
}

int GameTimeDataMonitor::loginDaysBetween(int first, int last) const {
    if (rangeCheck(first, last) != 1) return rangeCheck(first, last);
    int days = 0;
    for (int day = first; day <= last; ++day)
        if (_dayPlaySecList[day].int_value() > 0) ++days;
    return days;
}

int GameTimeDataMonitor::continuousLoginDayBetween(int first, int last) const {
    if (rangeCheck(first, last) != 1) return rangeCheck(first, last);
    int run = 0, best = 0;
    for (int day = first; day <= last; ++day) {
        const bool played = _dayPlaySecList[day].int_value() > 0;
        // best grows by one when the current run passes it. Played, played, missed, then three
        // played gives best 1, 2, 2, 2, 2, 3.
        if (played && best < run + 1) ++best;
        run = played ? run + 1 : 0;
    }
    return best;
}

int GameTimeDataMonitor::continuousLoginDayOverTimeBetween(int first, int last, int minutes) const {
    if (rangeCheck(first, last) != 1) return rangeCheck(first, last);
    const int limit = minutesToSeconds(minutes);
    int run = 0, best = 0;
    for (int day = first; day <= last; ++day) {
        // With minutes 0 the limit is 0, so a day with no play counts as well.
        const bool counts = _dayPlaySecList[day].int_value() >= limit;
        if (counts && best < run + 1) ++best;
        run = counts ? run + 1 : 0;
    }
    return best;
}

int GameTimeDataMonitor::OldDataHandle5DayLoginOver30minNum(int first, int last, int minutes,
                                                            int runBefore) const {
    if (rangeCheck(first, last) != 1) return rangeCheck(first, last);
    const int limit = minutesToSeconds(minutes);
    // 64 bits, so a runBefore at the top of int can still grow.
    int64_t run = runBefore;
    int best = 0;
    for (int day = first; day <= last; ++day) {
        run = _dayPlaySecList[day].int_value() < limit ? 0 : run + 1;
        // best starts at 0 whatever runBefore is. With runBefore 3 and two days at the limit, run
        // goes 4, 5 and best 1, 2, so the answer is 2.
        if (best < run) ++best;
    }
    return best;
}

// ---- the developer's tests ----------------------------------------------------------------

void GameTimeDataMonitor::testAddPlayTime(int seconds) {
    // The list sees these seconds at the next tick or write-through.
    _todayPlaySec = engine::clampedCast<int32_t>(int64_t{_todayPlaySec} + seconds);
}

void GameTimeDataMonitor::testAddLoginPlayTime(int days, int minutes) {
    const int seconds = minutesToSeconds(minutes);
    // Entries are added at the end of the list: three entries with today at 2 and days 2 become
    // five entries with today at 4. The next tick compares that index with the clock's day again.
    for (int i = 0; i < days; ++i) _dayPlaySecList.emplace_back(seconds);
    _todayPlaySec = seconds;
    _todayIndex += days;
    setLastLoginDay(_todayIndex);
}

std::string GameTimeDataMonitor::testPrintToday() const {
    std::string text;
    for (const json11::Json& entry : _dayPlaySecList) {
        if (!text.empty()) text += ",";
        // Whole minutes, rounded down: 119 seconds print as 1.
        text += std::to_string(entry.int_value() / 60);
    }
    return text;
}
