/*
 * Keeps the device's counters, flags and texts in the platform's key-value store, under fixed key
 * names. Many integers go through a cache in memory that is filled on first read and written
 * together with the store; per-level and per-day values mostly go straight to the store. A few
 * flags and ids have members of their own, which are read again until they hold a real value. The
 * key strings are the storage format: changing one loses what devices have saved under it. The
 * cache belongs to the engine thread, and only the device-id check is meant for others.
 */
#include "QuorvidFile.h"

#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "json11/json11.h"

// Atomic because hasDeviceIdFromAnyThread reads it while the engine thread may be writing it.
std::atomic<bool> QuorvidFile::s_hasDeviceId{false};

namespace {

std::unique_ptr<QuorvidFile>& instanceSlot() {
    static std::unique_ptr<QuorvidFile> instance;
    return instance;
}

// Puts the number in front: level 7 with "levelFailNum" gives "7levelFailNum". Other keys here,
// such as "PlayNumForLevel:7", have it at the end, and both forms must stay as they are to find
// saved values.
std::string numbered(int n, const char* suffix) {
    return std::to_string(n) + suffix;
}

// Marks a cached value as not read yet. It is also a value some keys can really have, which
// cachedInt allows for.
constexpr int kNotRead = -1;
constexpr int kFirstLevelStateDone = 99;

}  // namespace

QuorvidFile* QuorvidFile::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidFile>();
        REGISTER_SINGLETON_RESET(QuorvidFile);
    }
    return slot.get();
}

void QuorvidFile::resetForTest() {
    instanceSlot().reset();
    // The flag lives outside the instance, so deleting the instance would leave it set. Values in
    // the platform store are not touched by a reset.
    s_hasDeviceId = false;
}

// ---- generic access -------------------------------------------------------------

void QuorvidFile::setPlatformIntForKey(const std::string& key, int value) {
    // Goes past the integer cache. Writing a key that cachedInt has already loaded would leave its
    // getter answering the old number, so such keys should be written through their own setters.
    QuorvidPlatform::setIntForKey(key, value);
}
int QuorvidFile::getPlatformIntForKey(const std::string& key) {
    return QuorvidPlatform::getIntForKey(key, 0);
}
int QuorvidFile::getPlatformIntForKey(const std::string& key, int defaultValue) {
    return QuorvidPlatform::getIntForKey(key, defaultValue);
}
void QuorvidFile::setPlatformStringForKey(const std::string& key, const std::string& value) {
    QuorvidPlatform::setStringForKey(key, value);
}
std::string QuorvidFile::getPlatformStringForKey(const std::string& key) {
    return QuorvidPlatform::getStringForKey(key);
}
void QuorvidFile::setPlatformBoolForKey(const std::string& key, bool value) {
    QuorvidPlatform::setBoolForKey(key, value);
}
bool QuorvidFile::getPlatformBoolForKey(const std::string& key) {
    return QuorvidPlatform::getBoolForKey(key);
}

// Reads the store on first use and then answers from memory. The default is cached as well, so all
// readers of a key must pass the same one. A result of -1 looks like not read, so such a key is
// fetched from the store on each call until it gets another value.
int QuorvidFile::cachedInt(const char* key, int absent) {
    auto it = _intCache.find(key);
    if (it == _intCache.end()) it = _intCache.emplace(key, kNotRead).first;
    if (it->second == kNotRead) it->second = QuorvidPlatform::getIntForKey(key, absent);
    return it->second;
}

// Updates memory and store together; writing only one would make the value differ between this run
// and the next.
void QuorvidFile::storeCachedInt(const char* key, int value) {
    _intCache[key] = value;
    QuorvidPlatform::setIntForKey(key, value);
}

// Counts an absent key as 0, so the first addition of 1 stores 1.
void QuorvidFile::addCachedInt(const char* key, int amount) {
    storeCachedInt(key, cachedInt(key, 0) + amount);
}

// ---- first launch ---------------------------------------------------------------

bool QuorvidFile::isFirstLaunchGame() {
    if (_firstLaunch == kNotRead) {
        // The member keeps the value from before the mark is written, so the answer stays true for
        // the whole first run even though the store already holds 1. The next run reads 1 and
        // answers false.
        _firstLaunch = QuorvidPlatform::getIntForKey("isNewUser_1", 0);
        // If the hook is set and returns false, the mark is not written and the next run counts as
        // a first launch again. The hook is not asked twice in a run, because the member is no
        // longer kNotRead.
        if (_firstLaunch == 0 && (!_beforeFirstLaunchMark || _beforeFirstLaunchMark()))
            QuorvidPlatform::setIntForKey("isNewUser_1", 1);
    }
    return _firstLaunch == 0;
}

int QuorvidFile::getFirstLaunchMin() { return cachedInt("QuorvidFirstLaunchMin", 0); }
void QuorvidFile::setFirstLaunchMin(int minute) { storeCachedInt("QuorvidFirstLaunchMin", minute); }
void QuorvidFile::saveCurTimeToFirstLaunchMin() {
    // Divides before narrowing to int and drops the remainder: 125 seconds is minute 2.
    setFirstLaunchMin(static_cast<int>(QuorvidTool::getCurTimeSec() / 60));
}
int QuorvidFile::getFirstLaunchSec() { return cachedInt("QuorvidFirstLaunchSec", 0); }
void QuorvidFile::setFirstLaunchSec(int second) { storeCachedInt("QuorvidFirstLaunchSec", second); }
void QuorvidFile::saveCurTimeToFirstLaunchSec() {
    setFirstLaunchSec(static_cast<int>(QuorvidTool::getCurTimeSec()));
}
int QuorvidFile::getFirstVersionCode() { return cachedInt("StatisticsFirstVersionCode", 0); }
// Overwrites on each call and does not check for an earlier value, so the caller must make sure
// that it runs only at the first launch.
void QuorvidFile::saveFirstVersionCode() {
    storeCachedInt("StatisticsFirstVersionCode", QuorvidPlatform::getAppVersion());
}

// ---- play counters ---------------------------------------------------------------

int QuorvidFile::getLoginGameNum() { return cachedInt("QuorvidLoginGameNum", 0); }
void QuorvidFile::addLoginGameNum() { addCachedInt("QuorvidLoginGameNum", 1); }
int QuorvidFile::getGameTotalTimeSec() { return cachedInt("QuorvidGameTotalTimeSec", 0); }
void QuorvidFile::addGameTotalTimeSec(int seconds) { addCachedInt("QuorvidGameTotalTimeSec", seconds); }
int QuorvidFile::getLevelTotalTimeSec() { return cachedInt("QuorvidLevelTotalTimeSec", 0); }
void QuorvidFile::addLevelTotalTimeSec(int seconds) { addCachedInt("QuorvidLevelTotalTimeSec", seconds); }
int QuorvidFile::getCurLevel() { return cachedInt("QuorvidCurrentLevel", 0); }
void QuorvidFile::setCurLevel(int level) { storeCachedInt("QuorvidCurrentLevel", level); }
int QuorvidFile::getMaxLevel() { return cachedInt("CurMaxLevel", 0); }
void QuorvidFile::setMaxLevel(int level) {
    // Only raises the maximum: with 12 stored, a call with 9 changes nothing. setCurLevel, by
    // contrast, takes any level.
    if (level > getMaxLevel()) storeCachedInt("CurMaxLevel", level);
}

int QuorvidFile::getPlayNumForLevel(int level) {
    int& entry = _playNum[level];
    // Here 0 means not read, so a level that was never played asks the store on each call, while a
    // count of 1 or more is answered from memory.
    if (entry == 0) entry = QuorvidPlatform::getIntForKey("PlayNumForLevel:" + std::to_string(level), 0);
    return entry;
}
void QuorvidFile::addPlayNumForLevel(int level) {
    // Goes through the getter first so that the saved count is loaded; adding to a fresh entry
    // would restart the level at 1.
    const int count = getPlayNumForLevel(level) + 1;
    _playNum[level] = count;
    QuorvidPlatform::setIntForKey("PlayNumForLevel:" + std::to_string(level), count);
}

// The per-level fail, quit and ad-click values have no cache: each read and each increment goes to
// the store.
int QuorvidFile::getLevelFailNum(int level) { return QuorvidPlatform::getIntForKey(numbered(level, "levelFailNum"), 0); }
void QuorvidFile::addLevelFailNum(int level) {
    QuorvidPlatform::setIntForKey(numbered(level, "levelFailNum"), getLevelFailNum(level) + 1);
}
int QuorvidFile::getLevelQuitNum(int level) { return QuorvidPlatform::getIntForKey(numbered(level, "levelQuitNum"), 0); }
void QuorvidFile::addLevelQuitNum(int level) {
    QuorvidPlatform::setIntForKey(numbered(level, "levelQuitNum"), getLevelQuitNum(level) + 1);
}
int QuorvidFile::getLevelAdClick(int level) { return QuorvidPlatform::getIntForKey(numbered(level, "LevelAdClick"), 0); }
void QuorvidFile::setLevelAdClick(int level, int count) {
    QuorvidPlatform::setIntForKey(numbered(level, "LevelAdClick"), count);
}
int QuorvidFile::getLevelAdClickSend(int level) {
    return QuorvidPlatform::getIntForKey(numbered(level, "IsLevelAdClickSend"), 0);
}
void QuorvidFile::setLevelAdClickSendFinished(int level) {
    QuorvidPlatform::setIntForKey(numbered(level, "IsLevelAdClickSend"), 1);
}

std::string QuorvidFile::firstLevelStateKey(int levelType, int level, int eventType) {
    // The separators keep triples apart: (1, 25, 3) gives "1_25_3" and (12, 5, 3) gives "12_5_3",
    // which would be the same text without them.
    return std::to_string(levelType) + "_" + std::to_string(level) + "_" + std::to_string(eventType);
}
bool QuorvidFile::getFirstLevelState(int levelType, int level, int eventType) {
    // True means that the event has not been recorded yet. Any stored value other than 0 counts as
    // recorded, so the exact number setFirstLevelState writes does not matter here.
    return QuorvidPlatform::getIntForKey(firstLevelStateKey(levelType, level, eventType), 0) == 0;
}
void QuorvidFile::setFirstLevelState(int levelType, int level, int eventType) {
    QuorvidPlatform::setIntForKey(firstLevelStateKey(levelType, level, eventType), kFirstLevelStateDone);
}

int QuorvidFile::gLSN() { return cachedInt("mLSN", 0); }
void QuorvidFile::aLSN() { addCachedInt("mLSN", 1); }
int QuorvidFile::gLFN() { return cachedInt("mLFN", 0); }
void QuorvidFile::aLFN() { addCachedInt("mLFN", 1); }
int QuorvidFile::gASSN() { return cachedInt("mASSN", 0); }
void QuorvidFile::aASSN() { addCachedInt("mASSN", 1); }

// ---- ad counters ---------------------------------------------------------------

int QuorvidFile::getTotalAdShowNum() { return cachedInt("TotalAdShowNum", 0); }
void QuorvidFile::addTotalAdShowNum() { addCachedInt("TotalAdShowNum", 1); }
int QuorvidFile::getTotalInterstitialAdClickNum() { return cachedInt("TotalInterstitialAdClickNum", 0); }
void QuorvidFile::addTotalInterstitialAdClickNum() { addCachedInt("TotalInterstitialAdClickNum", 1); }
// The key ending in 0 is AdMob's and the one ending in 1 Facebook's, here and for the valid clicks
// below. Each counter stands alone: adding to a network's count does not raise the total, so
// callers must add to both.
int QuorvidFile::getTotalInterstitialAdClickNum_admob() { return cachedInt("TotalInterstitialAdClickNum0", 0); }
void QuorvidFile::addTotalInterstitialAdClickNum_admob() { addCachedInt("TotalInterstitialAdClickNum0", 1); }
int QuorvidFile::getTotalInterstitialAdClickNum_facebook() { return cachedInt("TotalInterstitialAdClickNum1", 0); }
void QuorvidFile::addTotalInterstitialAdClickNum_facebook() { addCachedInt("TotalInterstitialAdClickNum1", 1); }
int QuorvidFile::getTotalInterstitialAdValidClickNum() { return cachedInt("TotalInterstitialAdValidClickNum", 0); }
void QuorvidFile::addTotalInterstitialAdValidClickNum() { addCachedInt("TotalInterstitialAdValidClickNum", 1); }
int QuorvidFile::getTotalInterstitialAdValidClickNum_admob() {
    return cachedInt("TotalInterstitialAdValidClickNum0", 0);
}
void QuorvidFile::addTotalInterstitialAdValidClickNum_admob() {
    addCachedInt("TotalInterstitialAdValidClickNum0", 1);
}
int QuorvidFile::getTotalInterstitialAdValidClickNum_facebook() {
    return cachedInt("TotalInterstitialAdValidClickNum1", 0);
}
void QuorvidFile::addTotalInterstitialAdValidClickNum_facebook() {
    addCachedInt("TotalInterstitialAdValidClickNum1", 1);
}
int QuorvidFile::getTotalBannerAdClickNum() { return cachedInt("TotalBannerAdClickNum", 0); }
void QuorvidFile::addTotalBannerAdClickNum() { addCachedInt("TotalBannerAdClickNum", 1); }
int QuorvidFile::getAdShowForDay(int day) {
    return QuorvidPlatform::getIntForKey("AdDayShowNum" + std::to_string(day), 0);
}
// Replaces the day's count rather than adding to it, so a caller that counts one more show must
// read, add and write back.
void QuorvidFile::setAdShowForDay(int day, int count) {
    QuorvidPlatform::setIntForKey("AdDayShowNum" + std::to_string(day), count);
}
int QuorvidFile::getLastSendAdShowDay() { return cachedInt("LastAdShowDay", 0); }
void QuorvidFile::setLastSendAdShowDay(int day) { storeCachedInt("LastAdShowDay", day); }
int QuorvidFile::getServerConfigAdVersion() { return QuorvidPlatform::getIntForKey("QuorvidServerConfigAdVersion", 0); }
void QuorvidFile::setServerConfigAdVersion(int version) {
    QuorvidPlatform::setIntForKey("QuorvidServerConfigAdVersion", version);
}

// ---- sampling and telemetry states ---------------------------------------------

int QuorvidFile::getLevelStatisticsUserState() { return cachedInt("isLevelStatisticsUserState", -1); }
void QuorvidFile::setLevelStatisticsUser(bool sampled) { storeCachedInt("isLevelStatisticsUserState", sampled ? 1 : 0); }
int QuorvidFile::getGTStatisticsUserState() { return cachedInt("IsGTStatisticsUserState", -1); }
void QuorvidFile::setGTStatisticsUser(bool sampled) { storeCachedInt("IsGTStatisticsUserState", sampled ? 1 : 0); }
int QuorvidFile::getGT2StatisticsUserState() { return cachedInt("IsGT2StatisticsUserState", -1); }
void QuorvidFile::setGT2StatisticsUser(bool sampled) { storeCachedInt("IsGT2StatisticsUserState", sampled ? 1 : 0); }

bool QuorvidFile::isDeviceInfoSendFinished_levelStatistics() { return cachedInt("isSendDeviceInfoFinished", 0) != 0; }
void QuorvidFile::setDeviceInfoSendFinish_levelStatistics(bool) { storeCachedInt("isSendDeviceInfoFinished", 1); }
bool QuorvidFile::isDeviceInfoSendFinished() {
    // Only a true answer is kept in memory; while it is false, each call asks the store again.
    if (!_deviceInfoSendFinished)
        _deviceInfoSendFinished = QuorvidPlatform::getIntForKey("UserBehaviorIsDeviceInfoSendFinished", 0) == 1;
    return _deviceInfoSendFinished;
}
void QuorvidFile::setDeviceInfoSendFinish(bool finished) {
    _deviceInfoSendFinished = finished;
    QuorvidPlatform::setIntForKey("UserBehaviorIsDeviceInfoSendFinished", finished ? 1 : 0);
}
// The default is -2, not -1, so that cachedInt can keep the absent state in memory instead of
// reading the store each time.
int QuorvidFile::getIs2DayLoginUser() { return cachedInt("Is2DayLoginUser", -2); }
void QuorvidFile::setIs2DayLoginUser(int value) { storeCachedInt("Is2DayLoginUser", value); }
int QuorvidFile::getPrivacyPromptState() { return cachedInt("PrivacyPromptState", -1); }
void QuorvidFile::setPrivacyPromptState(int value) { storeCachedInt("PrivacyPromptState", value); }
int QuorvidFile::getIsEUCountryState() { return cachedInt("IsEUCountryState", -1); }
void QuorvidFile::setIsEUCountryState(int value) { storeCachedInt("IsEUCountryState", value); }

// ---- texts ------------------------------------------------------------------------

std::string QuorvidFile::getServerConfig() {
    // The app version is part of the key: version 130 reads "QuorvidServerConfig130". After an
    // update the text saved by the older version is therefore no longer found, though it stays in
    // the store.
    return QuorvidPlatform::getStringForKey("QuorvidServerConfig" + std::to_string(QuorvidPlatform::getAppVersion()));
}
void QuorvidFile::setServerConfig(const std::string& text) {
    QuorvidPlatform::setStringForKey("QuorvidServerConfig" + std::to_string(QuorvidPlatform::getAppVersion()), text);
}

std::string QuorvidFile::getAdPackageSet() {
    // The text is held encrypted, so it has to be read and written through this pair; the generic
    // string getters would return the encrypted form.
    return QuorvidTool::getInstance()->decrypt(QuorvidPlatform::getStringForKey("QuorvidAdPackageSet"));
}
void QuorvidFile::setAdPackageSet(const std::string& json) {
    QuorvidPlatform::setStringForKey("QuorvidAdPackageSet", QuorvidTool::getInstance()->encrypt(json));
}
// Adds a name to the stored JSON array once. With ["a","b"] stored, "c" gives ["a","b","c"], while
// "a" returns early without a write. If the stored text does not parse or is not an array, the
// list starts afresh with just this name.
void QuorvidFile::addAdPackage(const std::string& name) {
    std::string error;
    const json11::Json stored = json11::Json::parse(getAdPackageSet(), error);
    json11::Json::array names;
    if (error.empty() && stored.is_array()) {
        for (const json11::Json& item : stored.array_items()) {
            if (item.is_string() && item.string_value() == name) return;
            names.push_back(item);
        }
    }
    names.push_back(json11::Json(name));
    setAdPackageSet(json11::Json(std::move(names)).dump());
}
std::string QuorvidFile::getAdDataArrayString(const std::string& name) {
    return QuorvidTool::getInstance()->decrypt(QuorvidPlatform::getStringForKey(name + "QuorvidAdDataArrayString"));
}
void QuorvidFile::setAdDataArrayString(const std::string& name, const std::string& text) {
    QuorvidPlatform::setStringForKey(name + "QuorvidAdDataArrayString", QuorvidTool::getInstance()->encrypt(text));
}

std::string QuorvidFile::getDeviceId() {
    if (_deviceId.empty()) {
        _deviceId = QuorvidPlatform::getStringForKey("UserDeviceId");
        // Also sets the flag for other threads, which may not use the cached id itself.
        if (!_deviceId.empty()) s_hasDeviceId = true;
    }
    return _deviceId;
}
void QuorvidFile::setDeviceId(const std::string& id) {
    _deviceId = id;
    // Follows the new id both ways: storing an empty id turns the flag off again.
    s_hasDeviceId = !id.empty();
    QuorvidPlatform::setStringForKey("UserDeviceId", id);
}
// A set flag answers without reading the store. A clear one may only mean that the engine thread
// has not loaded the id yet, so the store decides.
bool QuorvidFile::hasDeviceIdFromAnyThread() {
    // The store answers on whichever thread asks; the cache is engine-thread only.
    return s_hasDeviceId || !QuorvidPlatform::getStringForKey("UserDeviceId").empty();
}

// Made once and stored, so later calls and later runs give the same value. It is a random string
// of 50 characters, not text in the usual UUID layout, and is separate from the device id.
std::string QuorvidFile::getRandomUUID() {
    if (!_randomUUID.empty()) return _randomUUID;
    _randomUUID = QuorvidPlatform::getStringForKey("RandomUUID");
    if (_randomUUID.empty()) {
        _randomUUID = QuorvidTool::getInstance()->randomString(50);
        QuorvidPlatform::setStringForKey("RandomUUID", _randomUUID);
    }
    return _randomUUID;
}

std::string QuorvidFile::getIpCountryCode() { return QuorvidPlatform::getStringForKey("returnCountry"); }

bool QuorvidFile::getAdVipUserSend() {
    // As with the device-info flag, only true is remembered; false is checked against the store
    // each time.
    if (!_adVipUserSend) _adVipUserSend = QuorvidPlatform::getBoolForKey("isAdVipUserSend");
    return _adVipUserSend;
}
void QuorvidFile::setAdVipUserSend() {
    _adVipUserSend = true;
    QuorvidPlatform::setBoolForKey("isAdVipUserSend", true);
}
bool QuorvidFile::isSendScreenRecordFinished(int level) {
    return QuorvidPlatform::getBoolForKey(numbered(level, "SendScreenRecordFinished"));
}
void QuorvidFile::setSendScreenRecordFinished(int level) {
    QuorvidPlatform::setBoolForKey(numbered(level, "SendScreenRecordFinished"), true);
}
