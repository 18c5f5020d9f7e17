/*
 * Turns occasional server replies into a clock that can be read at any moment. timeTick watches
 * the device clock and sends the periodic request, getTimeFromServer checks the reply or schedules
 * a resend, and onServerTime stores the result as a pair: a base server time and the device time
 * at which it was taken. getServerTime adds the device seconds passed since then, plus a saved
 * offset. The highest server time, the offset and the debug flag live in the saved data, so they
 * carry over to the next run.
 */
#include "TimeModule.h"
#include "SingletonRegistry.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "CoreFunc.h"
#include "common/json11/json11.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpClient.h"

namespace {

// The makers' retention gateway; tests and the runner point it at loopback.
constexpr const char* kDefaultHost = "https://remain.fizzlemarch.game";

// Returns the pointer by reference, so getInstance and resetForTest assign the same slot.
TimeModule*& instance() {
    static TimeModule* module = nullptr;
    return module;
}

int64_t deviceNow() {
    return engine::Clock::getInstance().unixTimeSeconds();
}

// The device zone's offset from UTC at time, east positive.
int64_t zoneOffset(const std::tm& local) {
    return static_cast<int64_t>(local.tm_gmtoff);
}

// The integer server time of a reply, when the reply is a good one.
bool readReply(const std::string& body, int& serverTime) {
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    if (!error.empty() || !reply.is_object()) return false;
    // Indexing a json11 object by an absent key yields a null value, so a reply without "status"
    // fails the number test here. "data" is covered the same way, and a quoted number fails too
    // because it is a string.
    const json11::Json& status = reply["status"];
    if (!status.is_number() || status.number_value() != 1) return false;
    // A good status without a whole number of seconds is no answer.
    const json11::Json& data = reply["data"];
    if (!data.is_number()) return false;
    const double seconds = data.number_value();
    // 12.5 fails the floor test, and a value above 2147483647 fails the range test. The range must
    // be checked before the cast, since converting a double that doesn't fit an int is undefined.
    if (std::floor(seconds) != seconds || seconds < INT32_MIN || seconds > INT32_MAX) return false;
    serverTime = static_cast<int>(seconds);
    return true;
}

}  // namespace

TimeModule* TimeModule::getInstance() {
    if (!instance()) {
        instance() = new TimeModule();
        REGISTER_SINGLETON_RESET(TimeModule);
    }
    return instance();
}

void TimeModule::resetForTest() {
    delete instance();
    instance() = nullptr;
}

// Loads the saved data and starts with base and reference both at the device time. They cancel
// out, so until a reply arrives getServerTime gives the device time plus the saved offset.
TimeModule::TimeModule() : _host(kDefaultHost) {
    CoreFunc::protobufLoad(kSaveFileName, _data);
    // A separate flag marks the offset as stored, because 0 is a real offset (UTC). Later runs
    // keep the first value even if the device has changed zone.
    if (!_data.gmtoffsetsaved()) {
        Date now;
        getLocalTime(&now);
        _data.set_gmtoffset(now.offset);
        _data.set_gmtoffsetsaved(true);
        saveData();
    }
    _baseServerTime = deviceNow();
    _localReferenceTime = _baseServerTime;
}

// The event carries no value; listeners ask isServerTimeOK for the new state.
void TimeModule::announce() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kStatusChangedEvent);
}

void TimeModule::timeTick(float dt) {
    const int64_t now = deviceNow();
    const int64_t previous = _lastTickTime;
    _lastTickTime = now;
    // A gap of 179 seconds between ticks passes, 180 in either direction counts as a jump.
    // _lastTickTime starts at 0, so with a real clock the first tick also counts as one.
    if (std::llabs(previous - now) > kClockJumpSeconds) requestServerTimeimmediately(true);

    _countdown -= dt;
    // The countdown restarts when the request is sent, not when it is answered. It begins at 0, so
    // the first tick sends at once.
    if (_countdown <= 0.f) {
        _countdown = kRequestInterval;
        getTimeFromServer(kRetries,
                          [](int serverTime) { TimeModule::getInstance()->onServerTime(serverTime); });
    }
}

// tries is the number of resends still allowed: starting at 3, there are at most four requests,
// and the one sent with 0 gives up. The callback runs for a good reply and is not told of a
// failure.
void TimeModule::getTimeFromServer(int tries, const std::function<void(int)>& callback) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(_host + kRequestPath);
    request->setMaxResponseBytes(kMaxReplyBytes);
    request->setResponseCallback([tries, callback](engine::HttpClient*, engine::HttpResponse* response) {
        if (!response) return;
        const char* failure = nullptr;
        if (response->getResponseCode() == 200 && response->isSucceed()) {
            int serverTime = 0;
            if (readReply(response->getResponseDataString(), serverTime)) {
                callback(serverTime);
                return;
            }
            failure = "the reply's data format is wrong";
        } else {
            failure = "the basic exchange failed";
        }
        if (tries <= 0) {
            engine::log("server time: %s (code %ld); no retries left", failure, response->getResponseCode());
            return;
        }
        engine::log("server time: %s (code %ld); resending, %d tries left", failure,
                    response->getResponseCode(), tries - 1);
        // The resend looks the module up when it fires and holds no pointer to an instance that
        // resetForTest may have deleted.
        auto* director = engine::Director::getInstance();
        CoreFunc::delaySchedule(
            [tries, callback](float) { TimeModule::getInstance()->getTimeFromServer(tries - 1, callback); },
            director, kRetryDelay);
    });
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that new created.
    request->release();
}

// A reply above the stored maximum replaces the base even when the base was higher: maximum 1000,
// base 5000 and reply 2000 leave both at 2000. A later reply of 1500 then changes neither.
void TimeModule::onServerTime(int64_t serverTime) {
    if (serverTime > _data.maxservertime()) {
        _data.set_maxservertime(serverTime);
        saveData();
        _baseServerTime = serverTime;
    }
    _baseServerTime = std::max<int64_t>(_data.maxservertime(), _baseServerTime);
    _serverTimeOK = true;
    // Must be taken together with the base, since getServerTime relies on their difference.
    _localReferenceTime = deviceNow();
    announce();
}

// Shortens the wait but never lengthens it: 200 becomes 3, while 1 stays 1. Sending is left to
// timeTick.
void TimeModule::requestServerTimeimmediately(bool invalidate) {
    _countdown = std::min(_countdown, 3.f);
    if (invalidate) {
        _serverTimeOK = false;
        announce();
    }
}

int64_t TimeModule::getServerTime(Date* date) const {
    if (isDebugMode()) return getLocalTime(date);
    // With base 2000 taken at device time 7000 and no offset, device time 7010 gives 2010.
    const int64_t time = deviceNow() + _baseServerTime + _data.servertimeoffset() - _localReferenceTime;
    if (date) getTimeDate(time, date);
    return time;
}

bool TimeModule::isServerTimeOK() const {
    return isDebugMode() || _serverTimeOK;
}

int64_t TimeModule::getLocalTime(Date* date) {
    const int64_t now = deviceNow();
    if (date) getTimeDate(now, date);
    return now;
}

void TimeModule::getTimeDate(int64_t time, Date* date) {
    convert2date(time, 0, date, true);
}

void TimeModule::convert2date(int64_t time, int64_t, Date* date, bool) {
    if (!date) return;
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    // localtime_r fills the caller's own buffer and applies the zone rules in force at that
    // instant, so the offset includes daylight saving. A time it can't convert gives an all-zero
    // Date.
    if (!localtime_r(&t, &local)) {
        *date = Date();
        return;
    }
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    date->year = local.tm_year + 1900;
    date->month = local.tm_mon + 1;
    date->day = local.tm_mday;
    date->hour = local.tm_hour;
    date->minute = local.tm_min;
    date->second = local.tm_sec;
    date->weekday = local.tm_wday;
    date->offset = zoneOffset(local);
}

// 3725 gives 1, 2 and 5. Hours are not cut at 24: 90000 gives 25. Division truncates toward zero,
// so a negative duration has negative parts, which the clamp turns into 0.
void TimeModule::formatTime(int64_t seconds, int& hours, int& minutes, int& secs) {
    hours = static_cast<int>(std::max<int64_t>(0, seconds / 3600));
    minutes = static_cast<int>(std::max<int64_t>(0, seconds % 3600 / 60));
    secs = static_cast<int>(std::max<int64_t>(0, seconds % 60));
}

// 90061 gives 1 day, 1 hour, 1 minute and 1 second; -90061 gives -1 day and zeros.
void TimeModule::formatTime(int64_t seconds, int& days, int& hours, int& minutes, int& secs) {
    days = static_cast<int>(seconds / 86400);
    hours = static_cast<int>(std::max<int64_t>(0, seconds % 86400 / 3600));
    minutes = static_cast<int>(std::max<int64_t>(0, seconds % 3600 / 60));
    secs = static_cast<int>(std::max<int64_t>(0, seconds % 60));
}

void TimeModule::setDebugMode(bool on) {
    _data.set_debugmode(on);
    saveData();
}

// An unchanged offset returns early and spares a file write.
void TimeModule::setServerTimeOffset(int64_t offset) {
    if (offset == _data.servertimeoffset()) return;
    _data.set_servertimeoffset(offset);
    saveData();
}

void TimeModule::saveData() {
    CoreFunc::protobufSave(kSaveFileName, _data);
}
