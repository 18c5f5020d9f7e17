/*
 * Decides when a configured worth event is due and reports it to the ad and analytics platforms.
 * create() copies a definition into members; checkEventSend() looks the type up in kTypes and runs
 * its condition, and sendMsgToPlatform() sends what the members then hold. The check has to come
 * first, because some conditions store the value to send and use up the time, worth or purchase
 * behind it as they return true. One-shot types instead keep a sent mark in UserDefault, while
 * time and worth progress lives in AdWorthEventDataUtils under the event's timeKey and worthKey.
 */
#include "QuorvidAd/AdWorthEvent.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "GameTimeDataMonitor.h"
#include "QuorvidAd/AdWorthEventUtils.h"
#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthDocuments.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTDataUser.h"
#include "gtuser2/GTUser.h"
#include "sdk/analytics/AdMobNetWork.h"
#include "sdk/analytics/ZuvGoogleAnalytics.h"

namespace ad {

namespace {

// A value of any other JSON type reads as 0: the string "3" gives 0, not 3.
int intOf(const json11::Json& value) {
    return value.is_number() ? engine::clampedCast<int>(value.number_value()) : 0;
}
float floatOf(const json11::Json& value) {
    return AdWorthDocuments::worthNumber(value);
}
std::string textOf(const json11::Json& value) {
    return value.is_string() ? value.string_value() : std::string();
}
// Null for a missing key, which lets callers tell an absent parameter from one set to 0.
const json11::Json* find(const AdWorthEventDefinition& definition, const char* key) {
    const auto found = definition.find(key);
    return found == definition.end() ? nullptr : &found->second;
}

zuvAnalytics::ZuvGoogleAnalytics* analytics() {
    return zuvAnalytics::ZuvGoogleAnalytics::getInstance();
}

// Minutes, hours and worths times their unit, without overflow.
int64_t seconds(int minutes) {
    // Widened before the multiplication: 40,000,000 minutes are 2,400,000,000 seconds, more than a
    // 32-bit int can hold.
    return int64_t{minutes} * 60;
}

}  // namespace

// 64-bit FNV-1a, except that each byte is sign-extended before the xor: 0xE9 enters as
// 0xFFFFFFFFFFFFFFE9. Results therefore equal the standard hash for ASCII text only. The text must
// not be null.
uint64_t hash_(const char* text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char* at = text; *at; ++at) {
        hash ^= static_cast<uint64_t>(static_cast<int64_t>(static_cast<signed char>(*at)));
        hash *= 1099511628211ULL;
    }
    return hash;
}

// A key missing from the definition leaves its field at the default. sendGoogleValue and
// sendPurchase fill the same field, and the latter wins when both are given because it is read
// second.
needSendPlatform::needSendPlatform(const AdWorthEventDefinition& definition) {
    if (const json11::Json* v = find(definition, "sendGoogle")) sendGoogle = textOf(*v);
    if (const json11::Json* v = find(definition, "sendFacebook")) sendFacebook = intOf(*v);
    if (const json11::Json* v = find(definition, "sendFirebase")) sendFirebase = intOf(*v);
    if (const json11::Json* v = find(definition, "sendCostom")) sendCostom = textOf(*v);
    if (const json11::Json* v = find(definition, "sendGoogleValue")) sendGoogleValue = floatOf(*v);
    if (const json11::Json* v = find(definition, "sendPurchase")) sendGoogleValue = floatOf(*v);
    if (const json11::Json* v = find(definition, "sendFirebaseValue")) sendFirebaseValue = floatOf(*v);
}

// Shared by all events and filled as each one is initialised. Nothing is taken out when an event
// is destroyed; only resetForTest() empties these sets.
std::set<int> AdWorthEvent::_checkTimeKeyIsExist;
std::set<int> AdWorthEvent::_checkWorthKeyIsExist;
std::set<int> AdWorthEvent::_FacebookEvents;
std::set<int> AdWorthEvent::_FirebaseEvents;

void AdWorthEvent::resetForTest() {
    _checkTimeKeyIsExist.clear();
    _checkWorthKeyIsExist.clear();
    _FacebookEvents.clear();
    _FirebaseEvents.clear();
}

// The eleven condition types, by name; one-shot ones keep their state under "eventName".
const AdWorthEvent::TypeRecord AdWorthEvent::kTypes[] = {
    {"eventType1", &AdWorthEvent::_checkEventType1, true},
    {"eventType2", &AdWorthEvent::_checkEventType2, true},
    {"eventType3", &AdWorthEvent::_checkEventType3, false},
    {"eventType4", &AdWorthEvent::_checkEventType4, false},
    {"eventType5", &AdWorthEvent::_checkEventType5, false},
    {"eventType6", &AdWorthEvent::_checkEventType6, false},
    {"eventType7", &AdWorthEvent::_checkEventType7, true},
    {"eventType8", &AdWorthEvent::_checkEventType8, true},
    {"eventType9", &AdWorthEvent::_checkEventType9, true},
    {"eventType10", &AdWorthEvent::_checkEventType10, true},
    {"eventType11", &AdWorthEvent::_checkEventType11, false},
};

// Equal hashes only select a candidate; the string comparison decides, so a hash collision cannot
// pick the wrong condition. Null for an unknown type.
const AdWorthEvent::TypeRecord* AdWorthEvent::typeRecord(const std::string& type) {
    const uint64_t hash = hash_(type.c_str());
    for (const TypeRecord& record : kTypes)
        if (hash_(record.name) == hash && type == record.name) return &record;
    return nullptr;
}

bool AdWorthEvent::isKnownType(const std::string& type) {
    return typeRecord(type) != nullptr;
}

AdWorthEventDataUtils* AdWorthEvent::dataUtils() {
    return AdWorthEventDataUtils::getInstance();
}

// Returns the reason to turn a definition down, or an empty string when there is none. An unknown
// type also gets the empty string, so isKnownType() has to be asked separately.
std::string AdWorthEvent::refusalOf(const AdWorthEventDefinition& definition, const std::string& type) {
    const TypeRecord* record = typeRecord(type);
    if (!record) return std::string();
    // True only for a key that is present, numeric and above 0; a missing key fails like a zero.
    const auto positive = [&](const char* key) {
        const json11::Json* value = find(definition, key);
        return value && value->is_number() && value->number_value() > 0;
    };
    // A one-shot event without "eventName" is never marked sent and fires on every tick its
    // condition holds, as documents may rely on.
    if (record->oneShot) return std::string();
    if (type == "eventType3" && !positive("timeIntervalMins"))
        return "\"timeIntervalMins\" is not above 0, so the event would fire on every tick";
    if ((type == "eventType4" || type == "eventType6") && !positive("worthInterval"))
        return "\"worthInterval\" is not above 0, so the event would fire on every tick";
    // Here the interval may be left out, because _checkEventType5() then takes the default
    // interval. Only one that is given and not above 0 is refused.
    if (type == "eventType5" && find(definition, "timeIntervalMins") && !positive("timeIntervalMins"))
        return "\"timeIntervalMins\" is not above 0, so the event would fire on every tick";
    return std::string();
}

// Does not consult refusalOf() or isKnownType(): an event of unknown type is created all the same,
// and its checkEventSend() stays false. Null when the allocation fails.
AdWorthEvent* AdWorthEvent::create(const AdWorthEventDefinition& definition, const std::string& type) {
    AdWorthEvent* event = new (std::nothrow) AdWorthEvent();
    if (!event) return nullptr;
    event->autorelease();
    event->_init(definition, type);
    return event;
}

void AdWorthEvent::_init(const AdWorthEventDefinition& definition, const std::string& type) {
    // Set first, since the helpers called below read their parameters from _params.
    _params = definition;
    _eventType = type;
    const needSendPlatform send(definition);
    _sendGoogle = send.sendGoogle;
    _sendFacebook = send.sendFacebook;
    _sendFirebase = send.sendFirebase;
    _sendCostom = send.sendCostom;
    _sendGoogleValue = send.sendGoogleValue;
    _sendFirebaseValue = send.sendFirebaseValue;
    _sendFacebookValue = send.sendFacebookValue;
    _checkKeyIsHaveRepeat();
    _setEventsIndex();
    if (hasParameter("isSendWithGameStart")) _isSendWithGameStart = _getBoolParameter("isSendWithGameStart");
}

void AdWorthEvent::_checkKeyIsHaveRepeat() {
    if (hasParameter("timeKey")) {
        _timeKey = _getIntParameter("timeKey");
        // -1 stands for no key and is kept out of the set.
        if (_timeKey != -1) _checkTimeKeyIsExist.insert(_timeKey);
    }
    if (hasParameter("worthKey")) {
        _worthKey = _getIntParameter("worthKey");
        if (_worthKey != -1) _checkWorthKeyIsExist.insert(_worthKey);
    }
}

void AdWorthEvent::_setEventsIndex() {
    if (hasParameter("sendFacebook")) _FacebookEvents.insert(_getIntParameter("sendFacebook"));
    if (hasParameter("sendFirebase")) _FirebaseEvents.insert(_getIntParameter("sendFirebase"));
}

// The absent value is used only for a missing key. A key that is present with the wrong type gives
// 0 instead.
int AdWorthEvent::_getIntParameter(const std::string& key, int absent) const {
    const auto found = _params.find(key);
    return found == _params.end() ? absent : intOf(found->second);
}

float AdWorthEvent::_getFloatParameter(const std::string& key, float absent) const {
    const auto found = _params.find(key);
    return found == _params.end() ? absent : floatOf(found->second);
}

// A present value that is not a JSON bool is false, even when absent is true: the number 1 does
// not switch a flag on.
bool AdWorthEvent::_getBoolParameter(const std::string& key, bool absent) const {
    const auto found = _params.find(key);
    if (found == _params.end()) return absent;
    return found->second.is_bool() && found->second.bool_value();
}

std::string AdWorthEvent::_getStringParameter(const std::string& key) const {
    const auto found = _params.find(key);
    return found == _params.end() ? std::string() : textOf(found->second);
}

// ---- one-shot state ------------------------------------------------------------------

int AdWorthEvent::_getUserDefaultValue(const std::string& key, int defaultValue) const {
    return engine::UserDefault::getInstance()->getIntegerForKey(key, defaultValue);
}

void AdWorthEvent::_setUserDefaultValue(const std::string& key, int value) {
    if (key.empty()) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(key, value);
    // Flushed at once, so a sent mark does not wait for a later write and the event is not
    // repeated after a restart.
    store->flush();
}

void AdWorthEvent::_setEventNameAndEventValue() {
    _eventName = _getStringParameter("eventName");
    // The store is read only while the state is unread; later checks use the cached member. A name
    // never stored counts as not sent.
    if (_eventState == EVENT_STATE_UNREAD)
        _eventState = static_cast<EVENT_STATE>(_getUserDefaultValue(_eventName, EVENT_STATE_NOT_SENT));
}

void AdWorthEvent::updateEventStatus(EVENT_STATE state) {
    // Without a name neither the member nor the store changes, so such an event stays unsent.
    if (_eventName.empty()) return;
    _eventState = state;
    _setUserDefaultValue(_eventName, state);
}

// Wraps the condition of a one-shot type. An event already sent returns before the condition is
// evaluated, and one whose condition fails stays open for the next check. The mark is written
// before true is returned, hence before the caller sends anything.
template <class Condition>
bool AdWorthEvent::oneShot(Condition condition) {
    _setEventNameAndEventValue();
    if (_eventState == EVENT_STATE_SENT) return false;
    if (!condition()) return false;
    updateEventStatus(EVENT_STATE_SENT);
    return true;
}

// ---- the shared tests ----------------------------------------------------------------

bool AdWorthEvent::isFirstDayPlayTimeOverLimitMins() {
    AdWorthEventDataUtils* data = dataUtils();
    const bool recorded = data->getFirstDay20MinsRecorded() > 0;
    if (!hasParameter("timeLimitMins")) return recorded;
    const int limit = _getIntParameter("timeLimitMins");
    // The recorded mark answers only for limits up to kFirstDayTimeLimitSec / 60 minutes; a longer
    // limit has to be met by the play time of day 0 below.
    if (limit <= AdWorthEventDataUtils::kFirstDayTimeLimitSec / 60 && recorded) return true;
    // Counts whole minutes: with a limit of 20, 1199 seconds give 19 and fail, 1200 give 20 and
    // pass.
    return GameTimeDataMonitor::getInstance()->getPlayTimeInDaySec(0) / 60 >= limit;
}

bool AdWorthEvent::isInterAdOrPurchaseOK() {
    // Either test is enough. A payment total that reaches purchaseSum exactly passes without
    // looking at the ads; with no purchaseSum the interstitial count alone decides.
    if (hasParameter("purchaseSum") &&
        _getFloatParameter("purchaseSum") <= gtuser2::GTUser::getInstance()->getUserTotalPaySum())
        return true;
    return dataUtils()->getInterstitialShowNum() >= _getIntParameter("showInterstitialAd");
}

// The first-day test or the total play time will do. The total must exceed the minutes: for
// playTimeMins 30, 1800 seconds fail and 1801 pass.
bool AdWorthEvent::playConditionHolds() {
    return isFirstDayPlayTimeOverLimitMins() ||
           dataUtils()->getGameTotalTimeSec() > seconds(_getIntParameter("playTimeMins"));
}

bool AdWorthEvent::beforeHourLimit() const {
    // -1 means no limit. The limit itself is already too late: with 24, hour 23 passes and hour 24
    // does not.
    const int limit = _getIntParameter("timeLimitHour");
    return limit == -1 || dataUtils()->getHoursFromFirstLaunch() < limit;
}

// ---- the condition types -------------------------------------------------------------

bool AdWorthEvent::checkEventSend() {
    // An event whose type is not in the table never fires.
    const TypeRecord* record = typeRecord(_eventType);
    return record && (this->*record->check)();
}

bool AdWorthEvent::_checkEventType1() {
    return oneShot([this] {
        return playConditionHolds() && isInterAdOrPurchaseOK() &&
               dataUtils()->isUserWorthEqualTo(_getIntParameter("userLevel"));
    });
}

bool AdWorthEvent::_checkEventType2() {
    return oneShot([this] {
        return dataUtils()->getGameTotalTimeSec() > seconds(_getIntParameter("playTimeMins")) &&
               isInterAdOrPurchaseOK();
    });
}

bool AdWorthEvent::_checkEventType3() {
    AdWorthEventDataUtils* data = dataUtils();
    const int64_t interval = seconds(_getIntParameter("timeIntervalMins"));
    if (interval <= 0) return false;
    const int64_t stamp = data->getLastTimeStamp(_timeKey);
    if (int64_t{data->getGameTotalTimeSec()} - stamp < interval || !beforeHourLimit()) return false;
    // The stamp moves on by one interval, not to the present, so missed intervals are made up one
    // per check. With 10 minutes (600 s), stamp 1200 and total 2500, the event fires and the stamp
    // becomes 1800; the next check fires again and sets 2400; then 100 seconds are too few.
    data->updateTimeStamp(_timeKey, engine::clampedCast<int>(stamp + interval));
    return true;
}

bool AdWorthEvent::_checkEventType4() {
    AdWorthEventDataUtils* data = dataUtils();
    const float interval = _getFloatParameter("worthInterval");
    // Written as a negated comparison so that a NaN is rejected along with zero and negatives.
    if (!(interval > 0.f)) return false;
    if (!data->isIntervalWorthSendable(_worthKey, interval) || !beforeHourLimit()) return false;
    // Reached only when both tests pass, so a check refused by the hour limit does not use up the
    // interval.
    data->updateIntervalWorthSendable(_worthKey, interval);
    return true;
}

// Reports the unsent worth at most once per interval. Nothing is written until all tests have
// passed, so when one fails the interval stays due and the next check tries again.
bool AdWorthEvent::_checkEventType5() {
    AdWorthEventDataUtils* data = dataUtils();
    const int interval = hasParameter("timeIntervalMins") ? _getIntParameter("timeIntervalMins")
                                                          : data->getDefaultIntervalMins();
    if (interval <= 0) return false;
    const int64_t elapsed = int64_t{data->getGameTotalTimeSec()} - data->getLastTimeStamp(_timeKey);
    if (elapsed < seconds(interval)) return false;
    const float unsent = data->unsendWorth(_worthKey);
    if (!(unsent > 0.f)) return false;
    // With both thresholds given the play and interstitial-or-purchase tests hold too.
    if (hasParameter("showInterstitialAd") && hasParameter("playTimeMins") &&
        !(playConditionHolds() && isInterAdOrPurchaseOK()))
        return false;
    // Set to the present total, so missed intervals are not made up as in _checkEventType3(): with
    // 600 s, stamp 0 and total 2500 the event fires once, then not before 3100.
    data->updateTimeStamp(_timeKey, data->getGameTotalTimeSec());
    const float worth = unsent / 10.f;
    // The value to send was computed above, so this update cannot change it. With
    // isNeedWorthRetain true the unsent worth is left as it is.
    if (!_getBoolParameter("isNeedWorthRetain")) data->updataUnsendWorth(_worthKey);
    if (_sendFacebook != -1) _sendFacebookValue = worth;
    // A negative value keeps the Firebase value switched off; 0 or more is only a placeholder that
    // the computed worth replaces.
    if (_sendFirebaseValue >= 0.f) _sendFirebaseValue = worth;
    return true;
}

bool AdWorthEvent::_checkEventType6() {
    AdWorthEventDataUtils* data = dataUtils();
    const float interval = _getFloatParameter("worthInterval");
    if (!(interval > 0.f)) return false;
    const float unsent = data->unsendWorth(_worthKey);
    // worthInterval is in units of 1000 of the stored worth: an interval of 1 needs 1000 unsent.
    // With 1200 the event fires and the Firebase value becomes 1.2. The product is taken in double
    // to avoid float rounding and overflow.
    if (!(double{unsent} >= double{interval} * 1000.0)) return false;
    if (_sendFirebaseValue >= 0.f) _sendFirebaseValue = unsent / 1000.f;
    data->updataUnsendWorth(_worthKey);
    return true;
}

bool AdWorthEvent::_checkEventType7() {
    return oneShot([this] {
        return playConditionHolds() && dataUtils()->getVideoShowNum() >= _getIntParameter("showVideoAd");
    });
}

bool AdWorthEvent::_checkEventType8() {
    return oneShot([this] {
        const std::string& country = AdWorthUtils::getInstance()->country;
        if (country.empty()) return false;
        const float threshold = dataUtils()->getCountryWorth(country);
        // A country without a positive threshold never fires; otherwise a total worth of 0 would
        // already reach it. The total is divided by 1000 to match the threshold's unit.
        return threshold > 0.f &&
               AdWorthDataUtils::getInstance()->getUserTotalAdWorth() / 1000.f >= threshold;
    });
}

bool AdWorthEvent::_checkEventType9() {
    return oneShot([this] {
        return playConditionHolds() && isInterAdOrPurchaseOK() &&
               dataUtils()->checkUserRetuenAfterHours(_getIntParameter("timeLimitHour"));
    });
}

bool AdWorthEvent::_checkEventType10() {
    return oneShot([this] {
        const int days = _getIntParameter("loginDay");
        // Days past the usage record's slots are never counted as played.
        const int walked = std::min(days, gtuser2::GTDataUser::kDaySlots);
        gtuser2::GTUser* user = gtuser2::GTUser::getInstance();
        int played = 0;
        // Day 0 is included and every day must count: loginDay 3 tests days 0, 1 and 2 and needs
        // all three. A loginDay above kDaySlots can never be met, while 0 or less is met without
        // testing a day.
        for (int day = 0; day < walked; ++day)
            if (user->isOneDayUserLoginAndPlay(day)) ++played;
        return playConditionHolds() && isInterAdOrPurchaseOK() && played >= days;
    });
}

// Fires whenever purchase value has built up since the last time. The amount is copied into the
// send values before it is cleared, so the next check fires only after a further purchase.
bool AdWorthEvent::_checkEventType11() {
    AdWorthEventDataUtils* data = dataUtils();
    const float purchased = data->getPurchaseIncreaseValue();
    if (!(purchased > 0.f)) return false;
    if (_sendFacebook != -1) _sendFacebookValue = purchased;
    if (_sendFirebaseValue >= 0.f) _sendFirebaseValue = purchased;
    data->clearPurchaseIncreaseAfterEventSend();
    return true;
}

// ---- reporting -----------------------------------------------------------------------

void AdWorthEvent::sendMsgToPlatform() {
    AdWorthEventDataUtils* data = dataUtils();
    const std::string& token = data->getGoogleS2SDeviceToken();
    const std::string& linkId = data->getGoogleS2SLinkId();
    if (!_sendGoogle.empty())
        SendGoogleEvent(token, linkId, nullptr,
                        static_cast<S2SEVENT_TYPE>(_changeToS2SEventType(_sendGoogle)));
    // Queued through AdWorthEventUtils, while the other platforms are called directly. A negative
    // id means no Facebook event.
    if (_sendFacebook >= 0)
        AdWorthEventUtils::getInstance()->queueFacebookEvent(_sendFacebook, _sendFacebookValue);
    // A value above 0 turns the Firebase event into a purchase carrying that value; otherwise the
    // bare event goes out, and only for an id of 0 or more. One check never sends both.
    if (_sendFirebaseValue > 0.f)
        analytics()->onZuvAnalyticsEventPurchase(_sendFirebase, _sendFirebaseValue);
    else if (_sendFirebase >= 0)
        analytics()->onZuvAnalyticsEventNoParam(_sendFirebase);
    if (!_sendCostom.empty()) SendCustomEvent(token, linkId, _sendCostom, nullptr);
    if (_sendGoogleValue > 0.f) SendGoogleEventInAppPurchase(token, linkId, nullptr, _sendGoogleValue);
}

// Matches by hash and then by full text, as typeRecord() does. The comparison is case-sensitive,
// and a name outside the table gives S2SEVENT_NONE.
int AdWorthEvent::_changeToS2SEventType(const std::string& name) {
    static const struct {
        const char* name;
        S2SEVENT_TYPE type;
    } kNames[] = {
        {kFirstOpenName, S2SEVENT_FIRST_OPEN},
        {"IN_APP_PURCHASE", S2SEVENT_IN_APP_PURCHASE},
        {"VIEW_ITEM_LIST", S2SEVENT_VIEW_ITEM_LIST},
        {"VIEW_ITEM", S2SEVENT_VIEW_ITEM},
        {"ADD_TO_CART", S2SEVENT_ADD_TO_CART},
        {"SESSION_START", S2SEVENT_SESSION_START},
        {"VIEW_SEARCH_RESULTS", S2SEVENT_VIEW_SEARCH_RESULTS},
        {"ECOMMERCE_PURCHASE", S2SEVENT_ECOMMERCE_PURCHASE},
        {kCustomName, S2SEVENT_CUSTOM},
    };
    const uint64_t hash = hash_(name.c_str());
    for (const auto& entry : kNames)
        if (hash_(entry.name) == hash && name == entry.name) return entry.type;
    return S2SEVENT_NONE;
}

// Tells whether some definition initialised so far named this id for the platform. Any platform
// name but these two gives false.
bool AdWorthEvent::_checkIsCanSendCustomEvent(int id, const std::string& platform) const {
    if (platform == "firebase") return _FirebaseEvents.count(id) != 0;
    if (platform == "facebook") return _FacebookEvents.count(id) != 0;
    return false;
}

void AdWorthEvent::sendStandardEventToFacebook(int id, float value) {
    _checkIsCanSendCustomEvent(id, "facebook");
    QuorvidPlatform::UserAdWorthEventAllIn1(id, value);
}

void AdWorthEvent::sendStandardEventToFirebase(int id) {
    _checkIsCanSendCustomEvent(id, "firebase");
    analytics()->onZuvAnalyticsEventNoParam(id);
}

// The overload with a value reports a purchase and the one without reports a bare event, the same
// split as in sendMsgToPlatform().
void AdWorthEvent::sendStandardEventToFirebase(int id, float value) {
    _checkIsCanSendCustomEvent(id, "firebase");
    analytics()->onZuvAnalyticsEventPurchase(id, value);
}

void AdWorthEvent::sendCustomEventToFirebase(const std::string& name) {
    analytics()->onZuvANACustomEvent(name);
}

void AdWorthEvent::sendCustomEventToFirebase(const std::string& name, const AdWorthEventParams& params) {
    analytics()->onZuvANACustomEvent(name, params);
}

void AdWorthEvent::sendCustomEventToFacebook(const std::string& name, const AdWorthEventParams& params) {
    QuorvidPlatform::UserLogCustomerEvent(name, params);
}

}  // namespace ad

using ad::AdWorthEvent;
// Stands outside the namespace, so the using declaration above is what lets the macro take the
// bare class name.
REGISTER_STATIC_STATE_RESET(AdWorthEvent);
