/*
 * Turns game, purchase and ad events into sets of fields and hands each to the platform as one
 * JSON record. The event methods fill in their own fields and pass them to
 * addOtherEventInfoAndSend, which drops them on a blacklisted device, numbers the event and adds
 * the common fields. Creating the service restores the counter, sends the registration event if it
 * is still due, checks the device against the blacklist and then hooks into the ad layer's
 * reports. Country, IP and advertising id are remembered in UserDefault, so an unchanged value is
 * not sent again. Reward, consume and purchase calls also leave an entry in lists kept in memory.
 */
#include "analytics/ZuvGoogleAnalytics.h"

#include <cstring>
#include <ctime>

#include "DeviceIdUtils.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "QuorvidSdk.h"
#include "QuorvidUserData.h"
#include "SingletonRegistry.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace zuvAnalytics {

namespace {

// Names under which state outlives a restart. Renaming the counter's key would start the numbering
// again, and renaming the registered flag's would make existing installs register once more.
constexpr const char* kCounterKey = "ana20201231_logindex";
constexpr const char* kRegisteredKey = "ana20201231_k1reg";
constexpr const char* kSavedIdfaKey = "zuvAnalytics_saveUserIdfa";
constexpr const char* kCountryKey = "ana20201231_k2cou";
constexpr const char* kIpKey = "onGotIPAndServerTime_ZuvANAEventLog";

std::unique_ptr<ZuvGoogleAnalytics>& instanceSlot() {
    static std::unique_ptr<ZuvGoogleAnalytics> instance;
    return instance;
}

// Kept outside the instance so that ids can be listed before the service exists; create then
// checks the device against them.
std::vector<std::string>& blacklist() {
    static std::vector<std::string> ids;
    return ids;
}

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

std::string localTimeText(time_t seconds) {
    struct tm parts {};
    // A time that cannot be converted gives an empty text instead of a made-up date.
    if (!localtime_r(&seconds, &parts)) return std::string();
    char buf[64];
    // Writes the device's local time, in the C locale for example 2024-03-05 14:07:09. When the
    // text does not fit strftime returns 0, and the result is empty.
    const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %X", &parts);
    return std::string(buf, n);
}

// The price and eCPM as the records carry them: thousandths, cut toward zero.
int scaled(float value) { return engine::clampedCast<int>(value * 1000.0f); }

// The integer a house-ad type text begins with; 0 when it begins with none.
int leadingInt(const std::string& text) {
    // Takes an optional sign and then digits up to the first other character: "12_ab" gives 12,
    // "-7x" gives -7. Leading blanks are not skipped, so " 5" gives 0.
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops long before the 64-bit value could overflow: "99999999999" ends after ten digits,
        // and the cast then clamps it to the largest int.
        if (value > int64_t{1} << 32) break;  // past the int range either way
    }
    return engine::clampedCast<int>(negative ? -value : value);
}

void putItems(ZuvGoogleAnalytics::Fields& fields, const std::map<int, int>& items) {
    // An empty map leaves the field out of the record instead of sending an empty object.
    if (!items.empty()) fields["items"] = ZuvGoogleAnalytics::itemsText(items);
}

}  // namespace

ZuvGoogleAnalytics* ZuvGoogleAnalytics::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The slot is filled before create and installAdReceivers run, so a getInstance call
        // reached from either finds this object instead of building a second one.
        slot.reset(new ZuvGoogleAnalytics());
        REGISTER_SINGLETON_RESET(ZuvGoogleAnalytics);
        slot->create();
        installAdReceivers();
    }
    return slot.get();
}

void ZuvGoogleAnalytics::resetForTest() {
    instanceSlot().reset();
    // The list is not a member and would otherwise carry over to the next instance.
    blacklist().clear();
}

int64_t ZuvGoogleAnalytics::nowMillis() { return engine::Clock::getInstance().unixTimeMillis(); }

void ZuvGoogleAnalytics::create() {
    // Must come before _registUser, which may send an event: that event takes the next index and
    // stores it, so an unread counter would restart the numbering.
    _eventCounter = store()->getIntegerForKey(kCounterKey, 0);
    _registUser();
    _sessionStartMs = nowMillis();
    // Loaded so that onGotUserIDFA can compare against the id sent in an earlier run.
    _savedIdfa = store()->getStringForKey(kSavedIdfaKey);
    QuorvidPlatform::SetGoogleAnalyticsUserID(QuorvidFile::getInstance()->getRandomUUID());
    // The id the usage statistics use, as their blacklist compares it.
    const std::string deviceId = DeviceIdUtils::getDeviceId();
    // Covers ids listed before the service was created; later ones are compared in
    // addAnalyticsBlacklist.
    if (!deviceId.empty()) isInAnalyticsBlacklist(deviceId);
}

// The ad layer's analytics reports. The receivers reach the service through
// getInstance, so they never hold one that was reset.
void ZuvGoogleAnalytics::installAdReceivers() {
    // The reports object is shared and outlives a reset. Installing again for a new instance
    // assigns the same receivers over the old ones, so no report arrives twice.
    ad::AdUnitReports& reports = ad::AdUnitReports::get();
    reports.analyticsAdClicked = [](const std::string& adKey) { getInstance()->onAdClicked(adKey); };
    // The report's kind is sent as ad_type and its page as timing.
    reports.analyticsAdShouldShow = [](int kind, const std::string& page, int level) {
        getInstance()->onAdShouldShow(kind, page, level);
    };
    // This report goes to onInternetOKShouldShowAd and not to onAdShow, which needs price and
    // platform details the report does not carry.
    reports.analyticsAdShown = [](const std::string& adId) { getInstance()->onInternetOKShouldShowAd(adId); };
    reports.bannerShowOrRefresh = [](const std::string& adId, float ecpm, int seconds, int last, int now) {
        getInstance()->onBannerShowOrRefresh(adId, ecpm, seconds, last, now);
    };
    // The level start is sent as old_time and the elapsed time as last_lvl_time.
    reports.onFacebookBannerBid = [](int levelStartInGame, int elapsed) {
        getInstance()->onFacebookBannerBid(levelStartInGame, elapsed);
    };
}

// ---- blacklist ------------------------------------------------------------------

void ZuvGoogleAnalytics::addAnalyticsBlacklist(const std::string& deviceId) {
    // Listed even when no service exists yet or the device is already blocked, since the list also
    // serves later instances and getAnalyticsBlacklist.
    blacklist().push_back(deviceId);
    ZuvGoogleAnalytics* builder = instanceSlot().get();
    if (!builder || builder->_blacklisted) return;
    const std::string own = DeviceIdUtils::getDeviceId();
    // A device without an id matches nothing, not even an empty entry in the list.
    if (!own.empty() && own.size() == deviceId.size() && own == deviceId) {
        engine::log("在统计黑名单里，不统计！");
        builder->_blacklisted = true;
    }
}

const std::vector<std::string>& ZuvGoogleAnalytics::getAnalyticsBlacklist() { return blacklist(); }

// Exact, case-sensitive comparison of the whole id; a prefix does not match.
bool ZuvGoogleAnalytics::matchesBlacklist(const std::string& id) {
    for (const std::string& listed : blacklist()) {
        if (listed.size() == id.size() && listed == id) return true;
    }
    return false;
}

void ZuvGoogleAnalytics::isInAnalyticsBlacklist(const std::string& id) {
    // The device id is a persistent identifier: it stays out of the log.
    if (id.empty()) return;
    // A match raises the flag, but a miss does not lower it, so checking a second id cannot undo
    // an earlier match.
    if (matchesBlacklist(id)) {
        engine::log("在统计黑名单里，不统计！");
        _blacklisted = true;
    }
}

// ---- the send -------------------------------------------------------------------

std::string ZuvGoogleAnalytics::recordText(const Fields& fields) {
    return json11::Json(json11::Json::object(fields.begin(), fields.end())).dumpCompact();
}

std::string ZuvGoogleAnalytics::itemsText(const std::map<int, int>& items) {
    json11::Json::object object;
    // JSON keys have to be text: item 3 with a count of 2 becomes {"3":2}. The object is returned
    // as text, so records carry "items" as a string and not as a nested object.
    for (const auto& [id, count] : items) object[std::to_string(id)] = count;
    return json11::Json(std::move(object)).dumpCompact();
}

void ZuvGoogleAnalytics::addOtherEventInfoAndSend(ANA_LOG_EVENT_TYPE type, Fields& fields) {
    // The one gate for all events. It comes before the counter, so events dropped here use up no
    // index.
    if (_blacklisted) return;
    ++_eventCounter;
    // Stored before the event is handed over, so that a restart goes on with the next number
    // instead of using this one twice.
    store()->setIntegerForKey(kCounterKey, _eventCounter);
    // Built apart from the caller's fields, which are left as they were.
    Fields record;
    record["id"] = static_cast<int>(type);
    record["idx"] = _eventCounter;
    record["user_id"] = QuorvidFile::getInstance()->getRandomUUID();
    record["time"] = engine::clampedCast<int>(engine::Clock::getInstance().unixTimeSeconds());
    // The same moment as "time", but as text in the device's time zone.
    record["local_time"] = localTimeText(static_cast<time_t>(engine::Clock::getInstance().unixTimeSeconds()));
    record["ver"] = QuorvidPlatform::getAppVersion();
    record["group"] = QuorvidSdk::getInstance()->getGroup();
    // Copied last, so where an event uses the name of a common field its own value wins.
    for (const auto& [key, value] : fields) record[key] = value;
    QuorvidPlatform::SendGoogleAnalyticsEventLog(static_cast<int>(type), recordText(record));
}

void ZuvGoogleAnalytics::_registUser() {
    // The flag lives in UserDefault, so registration is sent once per stored data set and not once
    // per start.
    if (store()->getBoolForKey(kRegisteredKey, false)) return;
    const int firstVersion = QuorvidUserData::getInstance()->getFirstAppVersion();
    const int running = QuorvidUserData::getInstance()->getAppVersion();
    Fields fields{{"first_ver", firstVersion}};
    // Equal versions mean a new install. First version 10 with 12 running means an older install
    // that meets this service for the first time, and is registered as old.
    addOtherEventInfoAndSend(firstVersion == running ? ANA_LOG_REGIST_NEW : ANA_LOG_REGIST_OLD, fields);
    // Set after the event is handed over: a stop in between repeats the registration instead of
    // losing it.
    store()->setBoolForKey(kRegisteredKey, true);
}

// ---- game and session events ------------------------------------------------------

void ZuvGoogleAnalytics::onLevelStart(int level) {
    Fields fields{{"level_id", level}};
    addOtherEventInfoAndSend(ANA_LOG_LEVEL_START, fields);
}

void ZuvGoogleAnalytics::onLevelEnd(int level, int endType, int levelSeconds, int moves) {
    Fields fields{{"level_id", level}, {"end_type", endType}, {"level_time", levelSeconds}};
    // Moves are reported for a won level only; for other endings the argument is ignored and the
    // field is absent.
    if (endType == ANA_LEVEL_END_WIN) fields["moves"] = moves;
    addOtherEventInfoAndSend(ANA_LOG_LEVEL_END, fields);
}

void ZuvGoogleAnalytics::onAppResume() {
    // Restarts the session clock, so time spent in the background is not counted.
    _sessionStartMs = nowMillis();
    Fields fields;
    addOtherEventInfoAndSend(ANA_LOG_APP_RESUME, fields);
}

void ZuvGoogleAnalytics::onAppPause() {
    const int64_t now = nowMillis();
    // Milliseconds cut to whole seconds: 61900 is reported as 61.
    Fields fields{{"session_time", engine::clampedCast<int>((now - _sessionStartMs) / 1000)}};
    // A second pause without a resume in between then counts from this one and does not report the
    // same time twice.
    _sessionStartMs = nowMillis();
    addOtherEventInfoAndSend(ANA_LOG_APP_PAUSE, fields);
}

void ZuvGoogleAnalytics::onAdWorthCountryGot(const std::string& country) {
    const std::string last = store()->getStringForKey(kCountryKey);
    // Sent on a change only. The last value is kept in the store, so a restart does not repeat it
    // either.
    if (std::strcmp(last.c_str(), country.c_str()) == 0) return;
    Fields fields{{"country", country}};
    addOtherEventInfoAndSend(ANA_LOG_COUNTRY, fields);
    store()->setStringForKey(kCountryKey, country);
}

void ZuvGoogleAnalytics::onGotIPAndServerTime(const std::string& ip, int /*serverTime*/) {
    // Follows the same pattern as the country: compare with the stored value, send, then remember.
    if (store()->getStringForKey(kIpKey) == ip) return;
    Fields fields{{"ip", ip}};
    addOtherEventInfoAndSend(ANA_LOG_GOT_IP, fields);
    store()->setStringForKey(kIpKey, ip);
}

void ZuvGoogleAnalytics::onGotUserIDFA(const std::string& idfa) {
    // Compares with the copy in memory that create loaded; both it and the stored one are updated
    // before sending.
    if (_savedIdfa == idfa) return;
    _savedIdfa = idfa;
    store()->setStringForKey(kSavedIdfaKey, idfa);
    Fields fields{{"user_idfa", idfa}};
    addOtherEventInfoAndSend(ANA_LOG_GOT_USER_IDFA, fields);
}

// ---- rewards, spending and purchases ----------------------------------------------

void ZuvGoogleAnalytics::getReward(int timing, int level, const std::map<int, int>& items) {
    // Sends without keeping an entry; reward is the variant that also adds to _itemEvents.
    Fields fields{{"timing", timing}, {"level_id", level}};
    putItems(fields, items);
    addOtherEventInfoAndSend(ANA_LOG_GET_REWARD, fields);
}

void ZuvGoogleAnalytics::reward(int kind, int level, const std::map<int, int>& items) {
    // The 0 fills the count, which a reward does not have. Its kind doubles as the timing field of
    // the record.
    _itemEvents.push_back({"reward", kind, 0, level, items});
    getReward(kind, level, items);
}

void ZuvGoogleAnalytics::consume(int sku, int count, int level, const std::map<int, int>& items) {
    // Kept before sending and so also on a blacklisted device, because the blacklist is tested in
    // the send.
    _itemEvents.push_back({"consume", sku, count, level, items});
    Fields fields{{"sku", sku}, {"count", count}, {"level_id", level}};
    putItems(fields, items);
    addOtherEventInfoAndSend(ANA_LOG_CONSUME, fields);
}

void ZuvGoogleAnalytics::initPurchase(int sku, int timing, int level) {
    PurchaseAnalyticsEvent event;
    event.event = kEventInitPurchase;
    event.sku = sku;
    event.timing = timing;
    event.level = level;
    // The list keeps the purchase steps in the order they were reported, with one entry type for
    // all three. Fields a step does not set keep their defaults.
    _purchaseEvents.push_back(std::move(event));
    Fields fields{{"sku", sku}, {"timing", timing}, {"level_id", level}};
    addOtherEventInfoAndSend(ANA_LOG_INIT_PURCHASE, fields);
}

// Takes level before timing, the reverse of initPurchase. All three numbers are ints, so the
// compiler does not notice when they are swapped.
void ZuvGoogleAnalytics::inAppPurchased(int sku, int level, int timing, const std::map<int, int>& items) {
    PurchaseAnalyticsEvent event;
    event.event = kEventInAppPurchased;
    event.sku = sku;
    event.level = level;
    event.timing = timing;
    event.items = items;
    _purchaseEvents.push_back(std::move(event));
    Fields fields{{"sku", sku}, {"level_id", level}, {"timing", timing}};
    putItems(fields, items);
    addOtherEventInfoAndSend(ANA_LOG_IN_APP_PURCHASED, fields);
}

void ZuvGoogleAnalytics::PaymentAction(int shopId, int timing, int action, int error) {
    PurchaseAnalyticsEvent event;
    event.event = kEventPaymentAction;
    // The shop id takes the sku's place in the kept entry but is sent under its own name, shop_id.
    event.sku = shopId;
    event.timing = timing;
    event.action = action;
    event.error = error;
    _purchaseEvents.push_back(std::move(event));
    Fields fields{{"shop_id", shopId}, {"timing", timing}, {"action", action}, {"error", error}};
    addOtherEventInfoAndSend(ANA_LOG_PAYMENT_ACTION, fields);
}

// ---- custom and value events ------------------------------------------------------

namespace {
// Custom events carry the first version as text, while the registration event sends it as a
// number.
std::string firstVersionText() { return std::to_string(QuorvidUserData::getInstance()->getFirstAppVersion()); }
}  // namespace

void ZuvGoogleAnalytics::onZuvANACustomEvent(const std::string& name) {
    Fields fields{{"zuvctm_event_name", name}, {"zuvctm_firstver", firstVersionText()}};
    addOtherEventInfoAndSend(ANA_LOG_CUSTOM_EVENT, fields);
}

void ZuvGoogleAnalytics::onZuvANACustomEvent(const std::string& name,
                                             const std::map<std::string, std::string>& params) {
    json11::Json::object args;
    // The prefix is put on each parameter, and the set is nested as a JSON object under "args": a
    // with 1 becomes {"zuvctm_a":"1"}. Names chosen by callers thus cannot collide with the common
    // fields.
    for (const auto& [key, value] : params) args["zuvctm_" + key] = value;
    Fields fields{{"zuvctm_event_name", name}, {"args", json11::Json(std::move(args))},
                  {"zuvctm_firstver", firstVersionText()}};
    addOtherEventInfoAndSend(ANA_LOG_CUSTOM_EVENT, fields);
}

void ZuvGoogleAnalytics::onZuvANACustomEvent(const std::string& name, Fields fields) {
    // Written after the caller's fields, so these two names cannot be overridden. The other fields
    // stay at the top level without a prefix, where a name such as "idx" would replace the common
    // field.
    fields["zuvctm_event_name"] = name;
    fields["zuvctm_firstver"] = firstVersionText();
    addOtherEventInfoAndSend(ANA_LOG_CUSTOM_EVENT, fields);
}

void ZuvGoogleAnalytics::onZuvAnalyticsEventNoParam(int type) {
    // The type is sent twice: as the record's id, like any event, and again as a field of its own.
    Fields fields{{"event_type_int", type}};
    addOtherEventInfoAndSend(static_cast<ANA_LOG_EVENT_TYPE>(type), fields);
}

void ZuvGoogleAnalytics::onZuvAnalyticsEventPurchase(int type, float value) {
    // Sent as it is, not in thousandths. Widening shows the float's true value: 0.1 goes out as
    // about 0.1000000015.
    Fields fields{{"zuv_ad_purchase", static_cast<double>(value)}};
    addOtherEventInfoAndSend(static_cast<ANA_LOG_EVENT_TYPE>(type), fields);
}

// The one-argument forms differ only in the event type they pass on.
void ZuvGoogleAnalytics::onZuvAnalyticsEventPurchase(float value) { onZuvAnalyticsEventPurchase(ANA_LOG_AD_PURCHASE, value); }
void ZuvGoogleAnalytics::onZuvAnalyticsEventPurchase01(float value) {
    onZuvAnalyticsEventPurchase(ANA_LOG_AD_PURCHASE_01, value);
}
void ZuvGoogleAnalytics::onZuvAnalyticsEventPurchase001(float value) {
    onZuvAnalyticsEventPurchase(ANA_LOG_AD_PURCHASE_001, value);
}

// ---- ad and attribution events ----------------------------------------------------

void ZuvGoogleAnalytics::onAdShouldShow(int adType, const std::string& timing, int level) {
    Fields fields{{"ad_type", adType}, {"timing", timing}, {"level", level}};
    addOtherEventInfoAndSend(ANA_LOG_AD_SHOULD_SHOW, fields);
}

void ZuvGoogleAnalytics::onAdShow(const std::string& adId, float ecpm, int adType, const std::string& adPlatform,
                                  const std::string& lessAdKey, const std::string& timing,
                                  const std::string& fbEncryptedCpm) {
    // The eCPM is sent in thousandths as an integer: 1.2345 becomes 1234.
    Fields fields{{"ad_id", adId},           {"ecpm", scaled(ecpm)}, {"ad_type", adType},
                  {"ad_platform", adPlatform}, {"less_adkey", lessAdKey}, {"timing", timing},
                  {"fb_encrypted_cpm", fbEncryptedCpm}};
    addOtherEventInfoAndSend(ANA_LOG_AD_SHOW, fields);
}

void ZuvGoogleAnalytics::onAdClicked(const std::string& adId) {
    Fields fields{{"ad_id", adId}};
    addOtherEventInfoAndSend(ANA_LOG_AD_CLICKED, fields);
}

void ZuvGoogleAnalytics::onInternetOKShouldShowAd(const std::string& name) {
    // The name travels in the ad_id field, as in the other ad events.
    Fields fields{{"ad_id", name}};
    addOtherEventInfoAndSend(ANA_LOG_INTERNET_OK_SHOULD_SHOW_AD, fields);
}

void ZuvGoogleAnalytics::onBannerShowOrRefresh(const std::string& adId, float ecpm, int showingTime, int oldTime,
                                               int nowTime) {
    Fields fields{{"ad_id", adId},
                  {"ecpm", static_cast<double>(ecpm)},
                  {"showing_time", showingTime},
                  {"showing_oldtime", oldTime},
                  {"showing_nowtime", nowTime}};
    addOtherEventInfoAndSend(ANA_LOG_BANNER_SHOW_OR_REFRESH, fields);
}

void ZuvGoogleAnalytics::onFacebookBannerBid(int oldTime, int lastLevelTime) {
    Fields fields{{"old_time", oldTime}, {"last_lvl_time", lastLevelTime}};
    addOtherEventInfoAndSend(ANA_LOG_FACEBOOK_BANNER_BID, fields);
}

void ZuvGoogleAnalytics::onGetInternalAdConfig(const std::string& type, const std::string& adId) {
    // The type comes as text but is recorded as the number it begins with, or 0 when there is
    // none.
    Fields fields{{"type", leadingInt(type)}, {"ad_id", adId}};
    addOtherEventInfoAndSend(ANA_LOG_INTERNAL_AD_CONFIG, fields);
}

void ZuvGoogleAnalytics::onDownloadInternalAd(const std::string& type, const std::string& adId) {
    Fields fields{{"type", leadingInt(type)}, {"ad_id", adId}};
    addOtherEventInfoAndSend(ANA_LOG_INTERNAL_AD_DOWNLOAD, fields);
}

void ZuvGoogleAnalytics::onMapInternalAdShow(const std::string& adId) {
    Fields fields{{"ad_id", adId}};
    addOtherEventInfoAndSend(ANA_LOG_MAP_INTERNAL_AD_SHOW, fields);
}

void ZuvGoogleAnalytics::onLevelOverInternalAdTableShow(const std::string& adId) {
    Fields fields{{"ad_id", adId}};
    addOtherEventInfoAndSend(ANA_LOG_LEVEL_OVER_INTERNAL_AD_SHOW, fields);
}

void ZuvGoogleAnalytics::onInternalAdInterstitialShow(const std::string& type, const std::string& adId, int result) {
    // The result is passed through unchanged; as in the two events above, only the type is
    // converted.
    Fields fields{{"type", leadingInt(type)}, {"ad_id", adId}, {"result", result}};
    addOtherEventInfoAndSend(ANA_LOG_INTERNAL_AD_INTERSTITIAL_SHOW, fields);
}

void ZuvGoogleAnalytics::onAdSourceGot(const std::string& api, const std::string& channel,
                                       const std::string& subChannelFrom, const std::string& subChannelCreative,
                                       const std::string& country, float price, const std::string& campaignId) {
    // The source sub-channel is limited in length: 98 bytes pass whole, while 99 or more are cut
    // to the first 98. The creative's text is not cut. The price goes out in thousandths, so 0.25
    // is sent as 250.
    Fields fields{{"api", api},
                  {"channel", channel},
                  {"sub_channel_from", subChannelFrom.size() >= 99 ? subChannelFrom.substr(0, 98) : subChannelFrom},
                  {"sub_channel_creative", subChannelCreative},
                  {"country", country},
                  {"price", scaled(price)},
                  {"campaign_Id", campaignId}};
    addOtherEventInfoAndSend(ANA_LOG_AD_SOURCE_GOT, fields);
}

}  // namespace zuvAnalytics
