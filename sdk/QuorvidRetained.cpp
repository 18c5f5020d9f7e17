/*
 * Keeps the retention record of a player: uses and foreground seconds per day, one bit for each
 * day played since the first launch, and spare values that go with it, all mirrored as text or
 * numbers in the store behind QuorvidPlatform. init() must run first; it carries older keys over,
 * loads the fields and then attaches the event listeners. After that, resume and pause drive
 * enterGame() and exitGame(), which update the day counters and write them straight back. Whether
 * a report goes out hangs on one stored day number: setSendDay() closes today, resetSendDay()
 * opens it again, and isIntervalSendDayFinished() is the gate the hooks and listeners ask.
 */
#include "QuorvidRetained.h"

#include <memory>

#include "CustomEvents.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "Tool/ToolFunctions.h"
#include "adsource/AttributionListeners.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

// The slot is built on first use, so code running during static initialisation can ask for the
// tracker too. It owns the object; callers hold plain pointers that die with resetForTest().
std::unique_ptr<QuorvidRetained>& instanceSlot() {
    static std::unique_ptr<QuorvidRetained> instance;
    return instance;
}

// How far back the older version's per-day keys are looked for.
constexpr int kMigratedDays = 400;

// The decimal day number is both the key in the two JSON maps and the suffix of the older per-day
// keys, so day 20000 is "20000" in each. Changing this form would orphan stored counts.
std::string dayKey(int64_t day) {
    return std::to_string(day);
}

}  // namespace

// Creating the tracker does not load the stored record; init() does that. The reset hook is
// registered only when an object is really created.
QuorvidRetained* QuorvidRetained::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new QuorvidRetained());
        REGISTER_SINGLETON_RESET(QuorvidRetained);
    }
    return slot.get();
}

void QuorvidRetained::resetForTest() {
    instanceSlot().reset();
}

QuorvidRetained::~QuorvidRetained() {
    *_alive = false;
    // A dispatcher gone before the tracker took its listeners with it.
    engine::EventDispatcher* events = _events.get();
    // The listeners may only be removed from a dispatcher that still exists. Slots that were never
    // filled are null and are passed over.
    if (!events) return;
    for (engine::EventListenerCustom* listener : _listeners)
        if (listener) events->removeEventListener(listener);
}

int64_t QuorvidRetained::now() {
    return QuorvidTool::getCurTimeSec();
}

// ---- start-up ----------------------------------------------------------------

void QuorvidRetained::init() {
    QuorvidTool::getInstance();
    QuorvidPlatform::getInstance();
    QuorvidFile::getInstance();
    // This has to come before the loads below: it may write the current keys from the older ones,
    // and a load done earlier would read them still empty.
    initRetainedFromPlatformDataAndroid();
    initNumForDay();
    initSecondsForDay();
    _lastIntervalLoginDay = getIntForKey(kIntervalLoginDayKey, 0);
    _lastLoginDay = getLongForKey(kLastLoginDayKey, 0);
    _exitGameSec = getLongForKey(kExitGameSecKey, 0);
    _sendDeviceInfoFinished = getIntForKey(kDeviceInfoSentKey, 0);
    _totalMemory = QuorvidPlatform::getTotalMemory();
    initReturnArray();
    saveReturnArray();
    initStringSpareList();
    initIntSpareList();
    _timeRequestInFlight = false;
    // Listeners come last, so that an event finds the send day, maps and spares already loaded.
    registerListeners();
}

void QuorvidRetained::initRetainedFromPlatformDataAndroid() {
    const int oldFirstVersion = getIntForKey("ReturnFirstVersionCode", 0);
    // An older first version below 1 means there is no older record. The decision is stored at
    // once, so the day loop further down is never run for such an install.
    if (oldFirstVersion < 1) {
        setBoolForKey(kMigrationDecidedKey, true);
        _firstVersionCode = QuorvidFile::getInstance()->getFirstVersionCode();
        if (_clientLoginDay == 0) _clientLoginDay = QuorvidFile::getInstance()->getFirstLaunchSec() / 86400;
    } else {
        // These two older keys are not copied to new ones: they are read again at each init(),
        // even after the migration. They must therefore stay in the store, or the first day would
        // be taken from QuorvidFile instead.
        _firstVersionCode = oldFirstVersion;
        _clientLoginDay = getLongForKey("ReturnClientLoginDay2", 0);
    }
    if (getBoolForKey(kMigrationDecidedKey)) return;

    const int64_t lastDay = today();
    // Walks from today back over 400 days, today included, with two store reads a day. Days
    // without a positive value get no entry, which readDay() later reports as 0 anyway.
    for (int64_t day = lastDay; day > lastDay - kMigratedDays; --day) {
        const int seconds = getIntForKey("ReturnUseTime_" + dayKey(day), 0);
        if (seconds > 0) _useSecForDay[dayKey(day)] = seconds;
        const int uses = getIntForKey("ReturnLoginDay_" + dayKey(day), 0);
        if (uses > 0) _loginNumForDay[dayKey(day)] = uses;
    }
    for (int i = 0; i < kReturnWords; ++i)
        _returnArray[i] = static_cast<uint32_t>(getIntForKey("ReturnUnitLoginDay2_" + std::to_string(i), 0));
    for (int i = 0; i < kIntSpares; ++i)
        _intSpareList[i] = getIntForKey("Return_IntSpareList_" + std::to_string(i), 0);
    for (int i = 0; i < kStringSpares; ++i)
        _stringSpareList[i] = getStringForKey("Return_StringSpareList_" + std::to_string(i));
    // The current keys take the older values before the loads below read them,
    // and before the decision is stored: a launch killed half-way migrates again.
    saveReturnArray();
    saveIntSpareList();
    saveStringSpareList();
    setStringForKey(kLoginNumForDayKey, json11::Json(_loginNumForDay).dump());
    setStringForKey(kUseSecForDayKey, json11::Json(_useSecForDay).dump());
    setBoolForKey(kMigrationDecidedKey, true);
    QuorvidTool::Log("QuorvidRetained: the older version's retention keys were carried over");
}

// Empty or unreadable text leaves the map untouched instead of clearing it, so values the
// migration just put there survive. The next add for a day then writes the whole map over the
// unreadable text.
void QuorvidRetained::loadDayMap(const char* key, json11::Json::object& map) {
    const std::string text = getStringForKey(key);
    if (text.empty()) return;
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || !json.is_object()) {
        QuorvidTool::Log("QuorvidRetained: \"%s\" is no JSON object (%s), kept as it was", key,
                         error.c_str());
        return;
    }
    map = json.object_items();
}

void QuorvidRetained::initNumForDay() {
    loadDayMap(kLoginNumForDayKey, _loginNumForDay);
}

void QuorvidRetained::initSecondsForDay() {
    loadDayMap(kUseSecForDayKey, _useSecForDay);
}

void QuorvidRetained::registerListeners() {
    // A new install source: a fresh retention report is due.
    adsource::AttributionListeners::get().onRetentionReportDue = [] {
        // The order matters: handSendRequest() does nothing while today counts as reported, so the
        // send day is cleared first.
        getInstance()->resetSendDay();
        getInstance()->handSendRequest();
    };
    // Calling this again while the dispatcher lives must not add the listeners twice, or each
    // event would be handled twice. Only the attribution callback above is simply replaced.
    if (_events.get()) return;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    _events = events;
    // The listeners find the tracker anew: it is a singleton for the whole run.
    _listeners[0] =
        events->addCustomEventListener(CustomEvents::kNetworkOnChange, [](engine::EventCustom* event) {
            // The cast is unchecked: whoever dispatches this event must pass a std::string pointer
            // or null. A text that reads as 1 leads to a report if one is due; other values and
            // null are ignored.
            const auto* text = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
            QuorvidRetained* retained = getInstance();
            if (text && string2Int(*text) == 1 && retained->isIntervalSendDayFinished())
                retained->sendRequest(false);
        });
    _listeners[1] = events->addCustomEventListener(
        CustomEvents::kResetSendDay, [](engine::EventCustom*) { getInstance()->resetSendDay(); });
    _listeners[2] = events->addCustomEventListener(
        CustomEvents::kHandSendRequest, [](engine::EventCustom*) { getInstance()->handSendRequest(); });
    _listeners[3] = events->addCustomEventListener(CustomEvents::kResetSendDayAndHandSendRequest,
                                                    [](engine::EventCustom*) {
                                                        getInstance()->resetSendDay();
                                                        getInstance()->handSendRequest();
                                                    });
}

// ---- hooks -----------------------------------------------------------------------

void QuorvidRetained::applicationOnResume() {
    if (isIntervalSendDayFinished()) {
        // Without a server date, resume goes to saveTimeForServer() rather than sending a report.
        if (getServerLoginDate() != 0)
            sendRequest(true);
        else
            saveTimeForServer();
    }
    enterGame();
}

void QuorvidRetained::applicationOnPause() {
    // Closing the session first puts its seconds into the day map before a report is requested.
    exitGame();
    if (isIntervalSendDayFinished()) sendRequest(true);
}

void QuorvidRetained::handSendRequest() {
    if (isIntervalSendDayFinished()) sendRequest(true);
}

void QuorvidRetained::enterGame() {
    _enterGameSec = now();
    const int day = static_cast<int>(_enterGameSec / 86400);
    // On the very first use the day is stored before the comparison below, so that launch does not
    // count as a change of day.
    if (_lastLoginDay == 0) setLastLoginDay(day);
    if (day != _lastLoginDay) sendEverydayRequest();
    // A clock set back gives a negative absence: no new use.
    if (_enterGameSec - _exitGameSec > kNewUseAfterSec) addLoginNumForDay(day);
}

void QuorvidRetained::exitGame() {
    _exitGameSec = now();
    setLongForKey(kExitGameSecKey, static_cast<int32_t>(_exitGameSec));
    const int64_t seconds = _exitGameSec - _enterGameSec;
    // The whole session goes to the day it ends on: entering at second 86390 and leaving at 86410
    // adds 20 seconds to day 1 and none to day 0. Zero, negative spans from a changed clock, and
    // spans of a day or more are dropped.
    if (seconds >= 1 && seconds <= 86399)
        addUseSecForDay(static_cast<int>(_exitGameSec / 86400), static_cast<int>(seconds));
}

// ---- days and counters --------------------------------------------------------------

int QuorvidRetained::getCurIntervalLoginDay() const {
    // The day of first launch is 0, so with a first day of 20000, day 20003 gives 3. An unknown
    // first day and a clock set before it give 0 as well, which createReturnArray() takes as
    // nothing to mark.
    if (_clientLoginDay == 0) return 0;
    const int64_t days = today() - _clientLoginDay;
    return days > 0 ? engine::clampedCast<int>(days) : 0;
}

int QuorvidRetained::readDay(const json11::Json::object& map, int day) {
    const auto it = map.find(dayKey(day));
    // An absent day and an entry that is not a number both read as 0.
    return it == map.end() ? 0 : it->second.int_value();
}

int QuorvidRetained::getLoginNumForDay(int day) const {
    return readDay(_loginNumForDay, day);
}

int QuorvidRetained::getUseSecForDay(int day) const {
    return readDay(_useSecForDay, day);
}

void QuorvidRetained::addLoginNumForDay(int day) {
    // The sum is made in 64 bits and then clamped, so a full counter stays at its maximum instead
    // of overflowing.
    _loginNumForDay[dayKey(day)] = engine::clampedCast<int>(int64_t{getLoginNumForDay(day)} + 1);
    setStringForKey(kLoginNumForDayKey, json11::Json(_loginNumForDay).dump());
}

void QuorvidRetained::addUseSecForDay(int day, int seconds) {
    _useSecForDay[dayKey(day)] = engine::clampedCast<int>(int64_t{getUseSecForDay(day)} + seconds);
    setStringForKey(kUseSecForDayKey, json11::Json(_useSecForDay).dump());
}

void QuorvidRetained::setLastLoginDay(int day) {
    _lastLoginDay = day;
    setLongForKey(kLastLoginDayKey, day);
}

int64_t QuorvidRetained::getServerLoginDate() {
    // Zero stands for not known, so the store is asked again on each call until a date is there.
    if (_serverLoginDate == 0) _serverLoginDate = getLongForKey(kServerLoginDateKey, 0);
    return _serverLoginDate;
}

void QuorvidRetained::putServerLoginDate(int64_t date) {
    _serverLoginDate = date;
    setLongForKey(kServerLoginDateKey, static_cast<int32_t>(date));
}

int QuorvidRetained::getSendDay() {
    // -1 means not read yet; 0 is a real value, meaning that no day is closed.
    if (_sendDay == -1) _sendDay = getLongForKey(kSendDayKey, 0);
    return _sendDay;
}

void QuorvidRetained::setSendDay() {
    _sendDay = static_cast<int32_t>(today());
    setLongForKey(kSendDayKey, _sendDay);
}

void QuorvidRetained::resetSendDay() {
    _sendDay = 0;
    setLongForKey(kSendDayKey, 0);
}

bool QuorvidRetained::isIntervalSendDayFinished() {
    // Strictly less: a report closed on day 20000 is due again from 20001. With the clock set back
    // it stays closed until the date passes the stored day.
    return getSendDay() < today();
}

bool QuorvidRetained::isSendDeviceInfoFinished() {
    // Three states: -1 not read yet, 0 not sent, anything else sent.
    if (_sendDeviceInfoFinished == -1) _sendDeviceInfoFinished = getIntForKey(kDeviceInfoSentKey, 0);
    return _sendDeviceInfoFinished != 0;
}

bool QuorvidRetained::isSendGoogleIdFinished() {
    if (_sendGoogleIdFinished == -1) _sendGoogleIdFinished = getIntForKey(kDeviceIdSentKey, 0);
    return _sendGoogleIdFinished != 0;
}

void QuorvidRetained::setSendDeviceInfoFinished() {
    _sendDeviceInfoFinished = 1;
    setIntForKey(kDeviceInfoSentKey, 1);
}

void QuorvidRetained::setSendGoogleIdFinished() {
    _sendGoogleIdFinished = 1;
    setIntForKey(kDeviceIdSentKey, 1);
}

std::string QuorvidRetained::getRandomUUID() const {
    return QuorvidFile::getInstance()->getRandomUUID();
}

// ---- return bits -------------------------------------------------------------------

void QuorvidRetained::initReturnArray() {
    _returnArray.fill(0);
    const std::vector<std::string> parts = split1(getStringForKey(kReturnArrayKey), ",");
    // A text with the wrong number of words is replaced by zeros in the store too. Changing
    // kReturnWords would thus wipe the existing day bits unless they are converted first.
    if (parts.size() != static_cast<size_t>(kReturnWords)) {
        saveReturnArray();
        return;
    }
    for (int i = 0; i < kReturnWords; ++i) _returnArray[i] = static_cast<uint32_t>(string2Int(parts[i]));
}

void QuorvidRetained::saveReturnArray() {
    std::string text;
    for (int i = 0; i < kReturnWords; ++i) {
        if (i > 0) text += ",";
        // Words are written as signed decimals, so one with only its top bit set becomes
        // -2147483648; the cast back to uint32_t on loading restores the same bits.
        text += int2String(static_cast<int32_t>(_returnArray[i]));
    }
    setStringForKey(kReturnArrayKey, text);
}

void QuorvidRetained::freshReturnArray(int intervalDay) {
    const int word = (intervalDay - 1) / 32;
    if (word < 0) {
        initReturnArray();
        return;
    }
    // Days past the last bit look at every word.
    const int last = word < kReturnWords ? word : kReturnWords - 1;
    // Reloads from the store only if every word up to the given day is zero in memory. Day 40 lies
    // in word 1, so words 0 and 1 are looked at, and one set bit in either keeps the array as it
    // is.
    for (int i = 0; i <= last; ++i)
        if (_returnArray[i] != 0) return;
    initReturnArray();
}

void QuorvidRetained::createReturnArray() {
    const int day = getCurIntervalLoginDay();
    if (day == 0) return;
    freshReturnArray(_lastIntervalLoginDay);
    const int capped = day > kLastReturnDay ? kLastReturnDay : day;
    // Stops a second mark on the same day, a mark after the clock went back, and further marks
    // once the last day has been reached.
    if (_lastIntervalLoginDay >= capped) return;
    const int bit = capped - 1;
    // Day 1 is bit 0 of word 0; day 33 gives bit 32, which is bit 0 of word 1.
    _returnArray[bit / 32] |= uint32_t{1} << (bit % 32);
    saveReturnArray();
    // The day number is stored after the bits. If the app dies in between, the next call sets the
    // same bit again, which changes nothing; the other order could lose the day.
    _lastIntervalLoginDay = capped;
    setIntForKey(kIntervalLoginDayKey, capped);
}

// ---- group, level type and spares ----------------------------------------------------

int QuorvidRetained::getLevelType() {
    if (_levelType == -1) _levelType = getIntForKey(kLevelTypeKey, 0);
    return _levelType;
}

void QuorvidRetained::setLevelType(int type) {
    // Comparing through getLevelType() loads the stored type first, so setting the same type after
    // a restart does not open the day for another report.
    if (type == getLevelType()) return;
    _levelType = type;
    setIntForKey(kLevelTypeKey, type);
    resetSendDay();
}

void QuorvidRetained::setIntSpare(int index, int value) {
    // As unsigned, -1 becomes a huge number, so a single comparison rejects negative and too large
    // indexes.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kIntSpares)) return;
    // An unchanged value returns here, since a change reopens the send day and repeated calls
    // would otherwise cause needless reports.
    if (_intSpareList[index] == value) return;
    _intSpareList[index] = value;
    saveIntSpareList();
    resetSendDay();
}

int QuorvidRetained::getIntSpare(int index) const {
    // -1 may also be a stored value, so it does not prove that the index was wrong.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kIntSpares)) return -1;
    return _intSpareList[index];
}

void QuorvidRetained::setStringSpare(int index, const std::string& text) {
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kStringSpares)) return;
    if (_stringSpareList[index] == text) return;
    _stringSpareList[index] = text;
    saveStringSpareList();
    resetSendDay();
}

std::string QuorvidRetained::getStringSpare(int index) const {
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kStringSpares)) return std::string();
    return _stringSpareList[index];
}

void QuorvidRetained::initIntSpareList() {
    _intSpareList.fill(0);
    const std::vector<std::string> parts = split1(getStringForKey(kIntSpareKey), ",");
    // The list is taken whole or not at all: any other count, as after a change of kIntSpares,
    // leaves all spares at 0.
    if (parts.size() != static_cast<size_t>(kIntSpares)) return;
    for (int i = 0; i < kIntSpares; ++i) _intSpareList[i] = string2Int(parts[i]);
}

void QuorvidRetained::saveIntSpareList() {
    std::string text;
    for (int i = 0; i < kIntSpares; ++i) {
        if (i > 0) text += ",";
        text += int2String(_intSpareList[i]);
    }
    setStringForKey(kIntSpareKey, text);
}

void QuorvidRetained::initStringSpareList() {
    for (std::string& text : _stringSpareList) text.clear();
    const std::string stored = getStringForKey(kStringSpareKey);
    if (stored.empty()) return;
    std::string error;
    const json11::Json json = json11::Json::parse(stored, error);
    if (!error.empty()) {
        QuorvidTool::Log("QuorvidRetained: \"%s\" is no JSON (%s), the spare texts stay empty",
                         kStringSpareKey, error.c_str());
        return;
    }
    const json11::Json::array& items = json.array_items();
    // A shorter stored array leaves the remaining texts empty, extra items are ignored, and an
    // item that is no string reads as empty.
    for (size_t i = 0; i < items.size() && i < _stringSpareList.size(); ++i)
        _stringSpareList[i] = items[i].string_value();
}

void QuorvidRetained::saveStringSpareList() {
    // JSON rather than a comma-joined list, because a text may itself contain commas or quotes.
    json11::Json::array items(_stringSpareList.begin(), _stringSpareList.end());
    setStringForKey(kStringSpareKey, json11::Json(items).dump());
}

// ---- store forwarders ----------------------------------------------------------------

int QuorvidRetained::getIntForKey(const std::string& key, int defaultValue) {
    return QuorvidPlatform::getIntForKey(key, defaultValue);
}
void QuorvidRetained::setIntForKey(const std::string& key, int value) {
    QuorvidPlatform::setIntForKey(key, value);
}
int QuorvidRetained::getLongForKey(const std::string& key, int defaultValue) {
    // Two arguments select the 32-bit overload, not the 64-bit getLongForKey(key).
    return QuorvidPlatform::getLongForKey(key, defaultValue);
}
void QuorvidRetained::setLongForKey(const std::string& key, int value) {
    QuorvidPlatform::setLongForKey(key, value);
}
std::string QuorvidRetained::getStringForKey(const std::string& key) {
    return QuorvidPlatform::getStringForKey(key);
}
void QuorvidRetained::setStringForKey(const std::string& key, const std::string& text) {
    QuorvidPlatform::setStringForKey(key, text);
}
bool QuorvidRetained::getBoolForKey(const std::string& key) {
    return QuorvidPlatform::getBoolForKey(key);
}
void QuorvidRetained::setBoolForKey(const std::string& key, bool value) {
    QuorvidPlatform::setBoolForKey(key, value);
}

int QuorvidRetained::_f2i_1000(float value) {
    // Multiplying as double keeps large floats from overflowing before the clamp; 1.5 gives 1500.
    return engine::clampedCast<int>(static_cast<double>(value) * 1000.0);
}
