/*
 * Makes the session, purchase and ad-revenue events, logs them in UserDefault and sends them as
 * GET requests. Ad worth enters through UnityPurchaseEventCountEcpm and feeds two sums: passing a
 * threshold turns the first into a purchase event at once, while the timer tick turns the second
 * into ad-revenue records. The makers log first and send second, and the event's time is the key
 * that ties the log entry, the in-flight mark and the reply together. Sums, ids and logs are read
 * back by the constructor; the in-flight lists live in memory, so after a restart whatever is
 * still logged may be sent again.
 */
#include "sdk/analytics/UnityEventManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "IDFATool.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/network/UrlEscape.h"
#include "json11/json11.h"
#include "sdk/adsource/AdSourceUtils.h"
#include "sdk/analytics/ConversionHosts.h"
#include "sdk/analytics/UnityNumberText.h"

namespace {

// GetUnityEventManager fills this slot on demand; scanUnityEventRevenue looks into it directly so
// that it does not create a manager.
std::unique_ptr<UnityEventManager>& instanceSlot() {
    static std::unique_ptr<UnityEventManager> instance;
    return instance;
}

// The sums, ids and logs survive a restart under these keys. Renaming one makes the constructor
// start that value from its default, with the stored one left behind.
constexpr const char* kAdRevenueOldTimeKey = "UnityEventsSaveKey_AdRevenueOldTime";
constexpr const char* kPurchaseSumKey = "UnityEventsSaveKey_PurchaseEcmpCount";
constexpr const char* kAdRevenueSumKey = "UnityEventsSaveKey_AdRevenueEcmpCount";
constexpr const char* kCampaignIdKey = "UnityEventsSaveKey_CampaignId";
constexpr const char* kGamerIdKey = "UnityEventsSaveKey_GameRid";
constexpr const char* kGameIdKey = "UnityEventsSaveKey_GameId";
constexpr const char* kPurchaseLogKey = "UnityEventsSaveKey_PurchaseTsLog";
constexpr const char* kAdRevenueLogKey = "UnityEventsSaveKey_AdRevenueTsLog";
constexpr const char* kSessionLogKey = "UnityEventsSaveKey_SessionTsLog";
constexpr const char* kUnityChannel = "unityads";
constexpr const char* kPlatform = "android";
constexpr const char* kCurrency = "USD";
constexpr double kPurchaseThreshold = 0.1;
// Tested with a strict "greater than", so a gap of 300 whole seconds is the first that closes a
// period.
constexpr int kAdRevenueSeconds = 299;
// Applies to ad revenue but not to purchases: a sum of 2.5 is logged and reported as 0.0025.
constexpr float kAdRevenueDivisor = 1000.f;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// A number from a stored log as a float: clamped to the float range.
float toFloat(double value) {
    // Comes before the clamp, so an infinite value becomes 0 and not FLT_MAX, and NaN, which
    // std::clamp would let through, becomes 0 as well. A finite 1e39 is clamped to FLT_MAX,
    // because casting it directly would be undefined.
    if (!std::isfinite(value)) return 0.f;
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// The engine's current time in whole seconds.
int64_t nowSeconds() {
    return engine::Clock::getInstance().unixTimeSeconds();
}

// The names stand in the order of the Kind enumerators, whose number is the index. A new Kind
// needs its name at the same position, or the read runs past the array.
const char* eventName(int kind) {
    static const char* const names[] = {"session", "purchase", "ad_revenue"};
    return names[kind];
}

}  // namespace

UnityEventManager* UnityEventManager::GetUnityEventManager() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new UnityEventManager());
        REGISTER_SINGLETON_RESET(UnityEventManager);
    }
    return slot.get();
}

// Destroying the manager also stops its timer and makes replies still under way go unheeded; the
// stored logs stay, and the next manager loads them.
void UnityEventManager::resetForTest() {
    instanceSlot().reset();
}

UnityEventManager::UnityEventManager() {
    // The host is taken once, here. A ConversionHosts::set made later does not reach a manager
    // that already exists.
    _endpoint = ConversionHosts::get(ConversionHost::UnityConversion) + "/v1/events?";
    _campaignId = store()->getStringForKey(kCampaignIdKey, "");
    _gamerId = store()->getStringForKey(kGamerIdKey, "");
    _gameId = store()->getStringForKey(kGameIdKey, "");
    _purchaseSum = store()->getFloatForKey(kPurchaseSumKey, 0.f);
    _adRevenueSum = store()->getFloatForKey(kAdRevenueSumKey, 0.f);
    _adRevenueOldTime = store()->getIntegerForKey(kAdRevenueOldTimeKey, 0);
    readUnityEventRecordSession();
    readUnityEventRecordPurchase();
    readUnityEventRecordAdRevenue();
}

// Replies can arrive after the manager is gone. Their callbacks hold a weak reference to _alive,
// which expires with the manager and keeps them from touching it.
UnityEventManager::~UnityEventManager() {
    *_alive = false;
    // The timer's lambda holds a raw pointer to this manager, so it has to be unscheduled before
    // the object goes. The director is not created just for that.
    if (engine::Director* director = engine::Director::getInstanceIfCreated())
        director->getScheduler()->unscheduleAllForTarget(this);
}

// The ids are not part of the log entries but are read when an address is built, so an event
// logged before attribution arrived goes out later with the ids set here.
void UnityEventManager::SaveActData(const std::string& campaignId, const std::string& gamerId,
                                    const std::string& gameId) {
    _campaignId = campaignId;
    _gamerId = gamerId;
    _gameId = gameId;
    store()->setStringForKey(kCampaignIdKey, campaignId);
    store()->setStringForKey(kGamerIdKey, gamerId);
    store()->setStringForKey(kGameIdKey, gameId);
}

// Returns void, which lets the senders trace and leave early in one statement.
void UnityEventManager::UnityS2SSendLog(const std::string&) {}

// ---- request addresses ------------------------------------------------------------

std::string UnityEventManager::formatUrl(Kind kind, const std::string& idfa, int tracking,
                                         const std::string& platform, const std::string& storeId,
                                         const std::string* value, const std::string& currency, int64_t time,
                                         int64_t installTime, int attributed) const {
    // Leaves a trailing "&" after each pair, so the parts can be strung together without checking
    // which comes first. The key is added as it stands; the text is escaped.
    const auto pair = [](std::string& url, const char* key, const std::string& text) {
        url += key;
        url += engine::urlEscape(text);
        url += '&';
    };
    std::string url = _endpoint;
    // Without an advertising id the parameter is left out rather than sent empty. The platform
    // picks its name; events built by this class carry "android" and so use "aid".
    if (!idfa.empty()) pair(url, platform == kPlatform ? "aid=" : "ifa=", idfa);
    pair(url, "tracking_enabled=", to_string_unityonly(tracking));
    pair(url, "campaign_id=", _campaignId);
    pair(url, "game_id=", _gameId);
    pair(url, "platform=", platform);
    pair(url, "store_id=", storeId);
    pair(url, "event=", eventName(static_cast<int>(kind)));
    // A null value marks a session, which has neither value nor currency in its address.
    if (value) {
        pair(url, "value=", *value);
        pair(url, "currency=", currency);
    }
    pair(url, "ts=", to_string_unityonly(time));
    pair(url, "install_ts=", to_string_unityonly(installTime));
    pair(url, "was_conversion_attributed=", to_string_unityonly(attributed));
    // Added by hand and not through pair, since the last parameter must not leave a trailing "&".
    url += "gamer_id=" + engine::urlEscape(_gamerId);
    return url;
}

std::string UnityEventManager::FormatSessionUrl(const SessionEvent_st& e) const {
    return formatUrl(Kind::Session, e.idfa, e.trackingEnabled, e.platform, e.storeId, nullptr, "", e.time,
                     e.installTime, e.conversionAttributed);
}

std::string UnityEventManager::FormatPurchaseUrl(const PurchaseEvent_st& e) const {
    // Three significant digits, not three decimals: 12.345 goes out as 12.3.
    const std::string value = to_string_with_precision(e.value, 3);
    return formatUrl(Kind::Purchase, e.idfa, e.trackingEnabled, e.platform, e.storeId, &value, e.currency,
                     e.time, e.installTime, e.conversionAttributed);
}

std::string UnityEventManager::FormatAdRevenueUrl(const PurchaseEvent_st& e) const {
    // Six digits, as the values are small after the division by 1000: a sum of 1.23456 becomes
    // 0.00123456 and keeps its digits. Below 0.0001 the text turns to exponent form, so 0.00005 is
    // sent as 5e-05.
    const std::string value = to_string_with_precision(e.value, 6);
    return formatUrl(Kind::AdRevenue, e.idfa, e.trackingEnabled, e.platform, e.storeId, &value, e.currency,
                     e.time, e.installTime, e.conversionAttributed);
}

// ---- sending ----------------------------------------------------------------------

bool UnityEventManager::idsKnown() const {
    // One empty id is enough to hold back sending. Logged events then wait, and later scans or
    // ticks try them again.
    return !_campaignId.empty() && !_gamerId.empty() && !_gameId.empty();
}

// Reports the outcome as one flag through onReply, which may capture the manager because it runs
// only while the manager still exists.
void UnityEventManager::sendGet(const std::string& url, std::function<void(bool)> onReply) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setMaxResponseBytes(kMaxReplyBytes);
    std::weak_ptr<bool> alive = _alive;
    request->setResponseCallback([alive, onReply](engine::HttpClient*, engine::HttpResponse* response) {
        // Must come before onReply, whose captured pointer would otherwise dangle. The entry of a
        // reply ignored here stays in the stored log and can be sent again.
        if (alive.expired()) return;
        // No response, a failed transfer or any status other than 200, such as 204 or 302, counts
        // as not confirmed.
        onReply(response && response->isSucceed() && response->getResponseCode() == 200);
    });
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new; the request must not be used here after this.
    request->release();
}

void UnityEventManager::SendSessionEvent(const SessionEvent_st* event, void*) {
    UnityS2SSendLog("unity session: start");
    // The early exits come before the in-flight mark. A mark set without a request would have no
    // reply to clear it, and the scan would skip that entry until a restart.
    if (!idsKnown()) return UnityS2SSendLog("unity session: campaign, gamer or game id missing, not sent");
    if (!event) return UnityS2SSendLog("unity session: no event, not sent");
    const std::string time = to_string_unityonly(event->time);
    // Marked before the request goes out, so that a scan running before the reply does not send
    // the same session twice.
    _sessionSending.push_back(time);
    // The time is captured by copy because the event belongs to the caller and is valid during
    // this call only.
    sendGet(FormatSessionUrl(*event), [this, time](bool confirmed) {
        if (confirmed) deleteRecordAboutSession(time);
        // Cleared on success and on failure alike. After a failure the log entry is still there,
        // so the next scan picks it up again.
        deleteSessionSendingRecord(time);
        UnityS2SSendLog(confirmed ? "unity session: confirmed" : "unity session: not confirmed");
    });
}

void UnityEventManager::SendPurchaseEvent(const PurchaseEvent_st* event, void*) {
    UnityS2SSendLog("unity purchase: start");
    if (!idsKnown()) return UnityS2SSendLog("unity purchase: campaign, gamer or game id missing, not sent");
    if (!event) return UnityS2SSendLog("unity purchase: no event, not sent");
    // Narrowed to int to match the key type of _purchaseLog, so the reply can find its entry. The
    // address carries the event's own 64-bit time.
    const int time = engine::clampedCast<int>(event->time);
    _purchaseSending.push_back(time);
    sendGet(FormatPurchaseUrl(*event), [this, time](bool confirmed) {
        if (confirmed) deleteRecordAboutPurchase(time);
        deletePurchaseSendingRecord(time);
        UnityS2SSendLog(confirmed ? "unity purchase: confirmed" : "unity purchase: not confirmed");
    });
}

void UnityEventManager::SendAdRevenueEvent(const PurchaseEvent_st* event, void*) {
    UnityS2SSendLog("unity ad revenue: start");
    if (!idsKnown()) return UnityS2SSendLog("unity ad revenue: campaign, gamer or game id missing, not sent");
    if (!event) return UnityS2SSendLog("unity ad revenue: no event, not sent");
    const int64_t time = event->time;
    // While this list holds anything adRevenueTick sends nothing, which keeps ad-revenue requests
    // one at a time.
    _adRevenueSending.push_back(time);
    sendGet(FormatAdRevenueUrl(*event), [this, time](bool confirmed) {
        if (confirmed) deleteRecordAboutAdRevenue(time);
        deleteAdRevenueSendingRecord(time);
        UnityS2SSendLog(confirmed ? "unity ad revenue: confirmed" : "unity ad revenue: not confirmed");
    });
}

// ---- logs -------------------------------------------------------------------------

bool UnityEventManager::onUnityChannel() {
    // Asked anew for each record, so a channel that becomes known later takes effect from the next
    // event on.
    return adsource::AdSourceUtils::getInstance()->getCurrentChannel() == kUnityChannel;
}

void UnityEventManager::setNewEventRecordSession(const std::string& time) {
    if (!onUnityChannel() || time.empty()) return;
    // The same second may appear twice. Each confirmation removes one entry, so two sessions need
    // two confirmations.
    _sessionLog.push_back(time);
    saveUnityEventRecordSession();
}

void UnityEventManager::setNewEventRecordPurchase(int time, float value) {
    // Times below 1 are refused because the delete functions ignore them and the parser drops
    // them; such a record could never leave the log.
    if (!onUnityChannel() || time < 1) return;
    // Keyed by second: a later value for the same time replaces the earlier one.
    _purchaseLog[time] = value;
    saveUnityEventRecordPurchase();
}

void UnityEventManager::setNewEventRecordAdRevenue(int64_t time, float value) {
    if (!onUnityChannel() || time < 1) return;
    _adRevenueLog[time] = value;
    saveUnityEventRecordAdRevenue();
}

void UnityEventManager::deleteRecordAboutSession(const std::string& time) {
    auto it = std::find(_sessionLog.begin(), _sessionLog.end(), time);
    // Erases one match, not all, so another session of the same second stays logged.
    if (it != _sessionLog.end()) _sessionLog.erase(it);
    saveUnityEventRecordSession();
}

void UnityEventManager::deleteRecordAboutPurchase(int time) {
    if (time <= 0) return;
    _purchaseLog.erase(time);
    saveUnityEventRecordPurchase();
}

void UnityEventManager::deleteRecordAboutAdRevenue(int64_t time) {
    if (time <= 0) return;
    _adRevenueLog.erase(time);
    saveUnityEventRecordAdRevenue();
}

void UnityEventManager::deleteSessionSendingRecord(const std::string& time) {
    if (time.empty()) return;
    auto it = std::find(_sessionSending.begin(), _sessionSending.end(), time);
    // Not stored: in-flight marks describe requests of this run and mean nothing after a restart.
    if (it != _sessionSending.end()) _sessionSending.erase(it);
}

void UnityEventManager::deletePurchaseSendingRecord(int time) {
    if (time <= 0) return;
    auto it = std::find(_purchaseSending.begin(), _purchaseSending.end(), time);
    if (it != _purchaseSending.end()) _purchaseSending.erase(it);
}

void UnityEventManager::deleteAdRevenueSendingRecord(int64_t time) {
    if (time <= 0) return;
    auto it = std::find(_adRevenueSending.begin(), _adRevenueSending.end(), time);
    if (it != _adRevenueSending.end()) _adRevenueSending.erase(it);
}

std::vector<std::string> UnityEventManager::parseSessionLog(const std::string& text) {
    std::vector<std::string> entries;
    size_t start = 0;
    size_t dropped = 0;
    while (start < text.size()) {
        size_t end = text.find('*', start);
        // Text after the last "*" still counts as an entry; start then moves past the end and the
        // loop stops. For example "17*x*18" gives 17 and 18, with one entry dropped.
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        // Only a plain decimal time is ever written; any other entry could
        // never be confirmed away and would go out again at every scan.
        const bool decimal =
            !entry.empty() && entry.size() <= 19 &&
            std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (decimal)
            entries.push_back(entry);
        else if (!entry.empty())
            ++dropped;
        // Steps over the separator. Two in a row give an empty piece, which is skipped without
        // being counted as dropped.
        start = end + 1;
    }
    if (dropped)
        engine::log("unity conversion log: %zu stored session entries are not times, dropped", dropped);
    return entries;
}

std::map<int64_t, float> UnityEventManager::parseValueLog(const std::string& text) {
    std::map<int64_t, float> log;
    // Tested before parsing, so an overlong text costs no parse: 2999 characters are still read,
    // 3000 are not.
    if (text.size() >= kMaxLogText) {
        engine::log("unity conversion log: a stored log of %zu characters is past %zu, started empty",
                    text.size(), kMaxLogText);
        return log;
    }
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    if (!error.empty() || !parsed.is_array()) {
        // An empty text does not parse either, but it simply means an empty log, so it leaves no
        // trace.
        if (!text.empty()) engine::log("unity conversion log: the stored log does not read, started empty");
        return log;
    }
    for (const json11::Json& record : parsed.array_items()) {
        // A record that is not an array, or does not begin with a number, reads as 0 and is
        // skipped by the test below.
        const int time = record[0].int_value();
        // A record without a time could never be confirmed away.
        if (time < 1) continue;
        // When a time occurs twice the later record wins.
        log[time] = toFloat(record[1].number_value());
    }
    return log;
}

// The map keeps its keys sorted, so records are written oldest first: 5 with 0.5 and 9 with 1
// become the pairs [5, 0.5] and [9, 1]. Widening the float to double loses nothing.
std::string UnityEventManager::valueLogText(const std::map<int64_t, float>& log) {
    json11::Json::array records;
    for (const auto& [time, value] : log)
        records.push_back(json11::Json::array{static_cast<int32_t>(static_cast<uint32_t>(time)),
                                              static_cast<double>(value)});
    return json11::Json(records).dumpCompact();
}

void UnityEventManager::readUnityEventRecordSession() {
    _sessionLog = parseSessionLog(store()->getStringForKey(kSessionLogKey, ""));
}

void UnityEventManager::readUnityEventRecordPurchase() {
    // The stored log replaces the one in memory. The shared parser gives 64-bit keys but reads
    // each time as an int, so narrowing them back cannot change them.
    _purchaseLog.clear();
    for (const auto& [time, value] : parseValueLog(store()->getStringForKey(kPurchaseLogKey, "")))
        _purchaseLog[static_cast<int>(time)] = value;
}

void UnityEventManager::readUnityEventRecordAdRevenue() {
    _adRevenueLog = parseValueLog(store()->getStringForKey(kAdRevenueLogKey, ""));
}

void UnityEventManager::saveUnityEventRecordSession() const {
    std::string text;
    // Each entry, the last included, ends with "*", the separator parseSessionLog splits at. The
    // whole log is rewritten at every change.
    for (const std::string& entry : _sessionLog) text += entry + "*";
    store()->setStringForKey(kSessionLogKey, text);
}

void UnityEventManager::saveUnityEventRecordPurchase() const {
    // Copied into a map with 64-bit keys so that both value logs share one writer and one stored
    // form.
    store()->setStringForKey(
        kPurchaseLogKey, valueLogText(std::map<int64_t, float>(_purchaseLog.begin(), _purchaseLog.end())));
}

void UnityEventManager::saveUnityEventRecordAdRevenue() const {
    store()->setStringForKey(kAdRevenueLogKey, valueLogText(_adRevenueLog));
}

// ---- when events are made ---------------------------------------------------------

SessionEvent_st UnityEventManager::sessionEvent(int64_t time) const {
    // Serves new and repeated sends alike. Only the time comes from the log; the advertising id,
    // package name and install time are read afresh for each send.
    SessionEvent_st e;
    e.idfa = IDFATool::getIDFAForUnity();
    e.trackingEnabled = 1;
    e.platform = kPlatform;
    e.storeId = QuorvidPlatform::getPackageName();
    e.time = time;
    // Read but not written by this class; 0 is sent when nothing is stored.
    e.installTime = store()->getIntegerForKey(kInstallTimeKey, 0);
    e.conversionAttributed = 1;
    return e;
}

PurchaseEvent_st UnityEventManager::purchaseEvent(int64_t time, float value) const {
    // Used for purchases and ad revenue. The value is taken as given, so any scaling has to be
    // done by the caller.
    PurchaseEvent_st e;
    e.idfa = IDFATool::getIDFAForUnity();
    e.trackingEnabled = 1;
    e.platform = kPlatform;
    e.storeId = QuorvidPlatform::getPackageName();
    e.value = value;
    e.currency = kCurrency;
    e.time = time;
    e.installTime = store()->getIntegerForKey(kInstallTimeKey, 0);
    e.conversionAttributed = 1;
    return e;
}

void UnityEventManager::SendSessionEventByAuto() {
    // Checked before logging, so a session without an advertising id leaves no entry to resend.
    // Purchases differ: they are logged first and wait for the id.
    if (IDFATool::getIDFAForUnity().empty()) return UnityS2SSendLog("unity session: no advertising id yet");
    const SessionEvent_st event = sessionEvent(nowSeconds());
    // Logged before the send, so the entry exists if the send is held back for a missing id or the
    // reply does not confirm.
    setNewEventRecordSession(to_string_unityonly(event.time));
    SendSessionEvent(&event, nullptr);
}

void UnityEventManager::UnityPurchaseEventCountEcpm(float worth) {
    _purchaseSum += worth;
    _adRevenueSum += worth;
    // Both sums are stored before the threshold test, so worth that has not yet led to an event
    // survives a restart.
    store()->setFloatForKey(kPurchaseSumKey, _purchaseSum);
    store()->setFloatForKey(kAdRevenueSumKey, _adRevenueSum);
    // With worths of 0.04, 0.05 and 0.03 the sum stays at 0.09 after two ads; the third makes
    // 0.12, which is reported whole, and the sum starts again from 0.
    if (static_cast<double>(_purchaseSum) <= kPurchaseThreshold) return;
    const int time = engine::clampedCast<int>(nowSeconds());
    // Copied because the sum is zeroed before the event is built.
    const float reached = _purchaseSum;
    setNewEventRecordPurchase(time, reached);
    _purchaseSum = 0.f;
    store()->setFloatForKey(kPurchaseSumKey, _purchaseSum);
    // The sum is already spent here. On the "unityads" channel the value sits in the log, and
    // scanUnityEventLogSend sends it once an id is there.
    if (IDFATool::getIDFAForUnity().empty()) return UnityS2SSendLog("unity purchase: no advertising id yet");
    const PurchaseEvent_st event = purchaseEvent(time, reached);
    SendPurchaseEvent(&event, nullptr);
}

void UnityEventManager::scanUnityEventRevenue() {
    UnityEventManager* manager = instanceSlot().get();
    if (!manager) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Removing the old timer first keeps a repeated call from running two. The lambda's raw
    // pointer stays valid because the destructor unschedules it.
    scheduler->unschedule(kTimerKey, manager);
    scheduler->schedule([manager](float) { manager->adRevenueTick(); }, manager, kTimerSeconds, false,
                        kTimerKey);
}

void UnityEventManager::adRevenueTick() {
    const int64_t now = QuorvidTool::getCurTimeSec();
    // With an old time of 1000, 1299 is too early and 1300 closes the period. A zero sum leaves
    // the old time alone, so the first worth after a long quiet spell is taken at the next tick.
    if (now - _adRevenueOldTime > kAdRevenueSeconds && _adRevenueSum > 0.f) {
        _adRevenueOldTime = engine::clampedCast<int32_t>(now);
        store()->setIntegerForKey(kAdRevenueOldTimeKey, _adRevenueOldTime);
        // Taken before the sum is zeroed on the next line.
        const float value = _adRevenueSum / kAdRevenueDivisor;
        _adRevenueSum = 0.f;
        store()->setFloatForKey(kAdRevenueSumKey, _adRevenueSum);
        // The interval above is measured with QuorvidTool's time, while the record is stamped with
        // the engine clock's.
        setNewEventRecordAdRevenue(nowSeconds(), value);
    }
    // Runs on every tick, not just when a period closes, so records left from earlier runs or
    // failed sends are worked off one by one.
    if (!_adRevenueSending.empty() || _adRevenueLog.empty()) return;
    if (IDFATool::getIDFAForUnity().empty())
        return UnityS2SSendLog("unity ad revenue: no advertising id yet");
    // The map's first key is the oldest time. The references point into the log, but purchaseEvent
    // copies both values before anything is sent.
    const auto& [time, value] = *_adRevenueLog.begin();
    const PurchaseEvent_st event = purchaseEvent(time, value);
    SendAdRevenueEvent(&event, nullptr);
}

void UnityEventManager::scanUnityEventLogSend() {
    if (IDFATool::getIDFAForUnity().empty()) return UnityS2SSendLog("unity resend: no advertising id yet");
    // Copies: a send may change the logs.
    const std::vector<std::string> sessions = _sessionLog;
    for (const std::string& entry : sessions) {
        // An entry whose request is still open is skipped. Of two entries for the same second the
        // second waits too, as the first has just marked that time.
        if (std::find(_sessionSending.begin(), _sessionSending.end(), entry) != _sessionSending.end())
            continue;
        // SendSessionEvent turns this number back into text, and that text must equal the entry
        // for the confirmation to find it.
        const SessionEvent_st event = sessionEvent(std::strtoll(entry.c_str(), nullptr, 10));
        SendSessionEvent(&event, nullptr);
    }
    // Ad revenue is left out on purpose: its timer already repeats unconfirmed records.
    const std::map<int, float> purchases = _purchaseLog;
    for (const auto& [time, value] : purchases) {
        if (std::find(_purchaseSending.begin(), _purchaseSending.end(), time) != _purchaseSending.end())
            continue;
        const PurchaseEvent_st event = purchaseEvent(time, value);
        SendPurchaseEvent(&event, nullptr);
    }
}
