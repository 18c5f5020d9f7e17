#include "sdk/analytics/AdMobNetWork.h"

#include <cstdio>

#include "IDFATool.h"
#include "NetAct.h"
#include "QuorvidPlatform.h"
#include "QuorvidUserData.h"
#include "SingletonRegistry.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/UrlEscape.h"
#include "json11/json11.h"
#include "sdk/analytics/CampaignNameDecoder.h"
#include "sdk/analytics/ConversionHosts.h"
#include "sdk/analytics/ZuvGoogleAnalytics.h"

namespace {

std::unique_ptr<AdMobNetWork>& instanceSlot() {
    static std::unique_ptr<AdMobNetWork> instance;
    return instance;
}

constexpr const char* kChannel = "GoogleS2S";
constexpr const char* kTimeFailed = "[err 5]: ip time";
constexpr const char* kNoAdvertisingId = "[err 8]: no advertising id";

std::string decimal(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

std::string bodyForError(const std::string& body) {
    return body.size() > AdMobNetWork::kMaxBodyInError ? body.substr(0, AdMobNetWork::kMaxBodyInError) : body;
}

AdMobResponseEvent errorOutcome(const std::string& text) {
    AdMobResponseEvent outcome("", "", "", "", 0.f, S2SRESULT_ERROR);
    outcome.SetErrorMsg(text);
    return outcome;
}

void answer(const S2SCallback& callback, AdMobResponseEvent outcome) {
    if (callback) callback(&outcome);
}

// Waits for the advertising id, then hands the conversion to the sender.
void sendWhenIdKnown(const std::string& token, const std::string& linkId, const S2SCallback& callback,
                     bool sendWithoutId, std::function<AdMobRequestEvent()> makeEvent) {
    const std::string appVersion = decimal(QuorvidUserData::getInstance()->getFirstAppVersion());
    const std::string osVersion = decimal(QuorvidPlatform::getAndroidAPIVersion());
    IDFATool::getInstance()->getIdfa([=](const std::string& idfa) {
        if (idfa.empty() && !sendWithoutId) {
            engine::log("server-to-server conversion: no advertising id, nothing sent");
            answer(callback, errorOutcome(kNoAdvertisingId));
            return;
        }
        AdMobNetWork::getInstance(token, linkId)
            ->SendAdMobEvent(makeEvent(), appVersion, osVersion, idfa, callback);
    });
}

}  // namespace

void SendFirstOpenEvent(std::string token, std::string linkId, S2SCallback callback) {
    sendWhenIdKnown(token, linkId, callback, false,
                    [] { return AdMobRequestEvent(S2SEVENT_FIRST_OPEN, nullptr); });
}

void SendGoogleEvent(std::string token, std::string linkId, S2SCallback callback, S2SEVENT_TYPE type) {
    sendWhenIdKnown(token, linkId, callback, false, [type] { return AdMobRequestEvent(type, nullptr); });
}

void SendGoogleEventInAppPurchase(std::string token, std::string linkId, S2SCallback callback, float value) {
    sendWhenIdKnown(token, linkId, callback, false, [value] {
        AdMobRequestEvent event(S2SEVENT_IN_APP_PURCHASE, nullptr);
        event.SetEventParam1Float(value);
        return event;
    });
}

void SendCustomEvent(std::string token, std::string linkId, std::string eventName, S2SCallback callback) {
    sendWhenIdKnown(token, linkId, callback, true,
                    [eventName] { return AdMobRequestEvent(S2SEVENT_CUSTOM, eventName.c_str()); });
}

// ---- the sender -------------------------------------------------------------------

AdMobNetWork* AdMobNetWork::getInstance(const std::string& token, const std::string& linkId) {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new AdMobNetWork(token, linkId));
        REGISTER_SINGLETON_RESET(AdMobNetWork);
    }
    return slot.get();
}

void AdMobNetWork::resetForTest() {
    instanceSlot().reset();
}

AdMobNetWork::AdMobNetWork(const std::string& token, const std::string& linkId)
    : _token(token), _linkId(linkId) {}

AdMobNetWork::~AdMobNetWork() {
    *_alive = false;
}

void AdMobNetWork::SendAdMobEvent(const AdMobRequestEvent& event, const std::string& appVersion,
                                  const std::string& osVersion, const std::string& idfa,
                                  const S2SCallback& callback) {
    const int number = ++_requestCounter;
    _pending[number] = Pending{event, DeviceFields{appVersion, osVersion, idfa}, callback};
    GetUnixTimeAndIP(number);
}

void AdMobNetWork::getJson(const std::string& url, std::function<void(engine::HttpResponse*)> onReply) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setMaxResponseBytes(kMaxReplyBytes);
    std::weak_ptr<bool> alive = _alive;
    request->setResponseCallback([alive, onReply](engine::HttpClient*, engine::HttpResponse* response) {
        if (alive.expired()) return;
        onReply(response);
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void AdMobNetWork::GetUnixTimeAndIP(int number) {
    getJson(ConversionHosts::get(ConversionHost::TimeAndIp) + kTimePath,
            [this, number](engine::HttpResponse* response) { onTimeReply(number, 0, response); });
}

void AdMobNetWork::onTimeReply(int number, int form, engine::HttpResponse* response) {
    const bool ok = response && response->isSucceed() && response->getResponseCode() == 200;
    if (ok) {
        PaseTimeSeverData(response->getResponseDataString(), form, number);
        return;
    }
    if (form == 0) {
        getJson(GatewayAddresses::get(Gateway::AdTracking) + kGatewayTimePath,
                [this, number](engine::HttpResponse* reply) { onTimeReply(number, 1, reply); });
        return;
    }
    engine::log("server-to-server conversion %d: neither time lookup answered", number);
    answerError(number, kTimeFailed);
}

void AdMobNetWork::answerError(int number, const std::string& text) {
    auto it = _pending.find(number);
    if (it == _pending.end()) return;
    const S2SCallback callback = it->second.callback;
    _pending.erase(it);
    answer(callback, errorOutcome(text));
}

bool AdMobNetWork::readTimeReply(const std::string& reply, int form, std::string& ip, int& time) {
    if (reply.size() > kMaxReplyBytes) return false;
    std::string error;
    const json11::Json parsed = json11::Json::parse(reply, error);
    if (!error.empty()) return false;
    const json11::Json& ipValue = parsed[form == 0 ? "client_ip" : "ip"];
    const json11::Json& timeValue = parsed[form == 0 ? "unixtime" : "time"];
    ip = ipValue.is_string() ? ipValue.string_value() : std::string();
    time = timeValue.is_number() ? engine::clampedCast<int>(timeValue.number_value()) : 0;
    return true;
}

void AdMobNetWork::PaseTimeSeverData(const std::string& reply, int form, int number) {
    std::string ip;
    int time = 0;
    if (!readTimeReply(reply, form, ip, time)) {
        engine::log("server-to-server conversion %d: the time reply (%zu bytes) is not JSON", number,
                    reply.size());
        answerError(number, kTimeFailed);
        return;
    }
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onGotIPAndServerTime(ip, time);
    auto it = _pending.find(number);
    if (it == _pending.end()) return;
    const std::string url = conversionUrl(_token, _linkId, it->second.event, it->second.device, time);
    SendS2SRequest(url, ip, it->second.callback, number);
}

std::string AdMobNetWork::conversionUrl(const std::string& token, const std::string& linkId,
                                        const AdMobRequestEvent& event, const DeviceFields& device,
                                        int time) {
    const auto esc = [](const std::string& value) { return engine::urlEscape(value); };
    std::string url = ConversionHosts::get(ConversionHost::AppConversion) + kConversionPath + "?";
    url += "dev_token=" + esc(token) + "&link_id=" + esc(linkId);
    if (event.GetEventType() == S2SEVENT_CUSTOM)
        url += "&&app_event_type=custom&app_event_name=" + esc(event.GetEventName());
    else
        url += "&app_event_type=" + esc(event.GetEventName());
    url += "&rdid=" + esc(device.idfa) + "&id_type=" + kIdType +
           "&lat=0&app_version=" + esc(device.appVersion) + "&os_version=" + esc(device.osVersion) +
           "&sdk_version=" + esc(device.appVersion) + "&timestamp=" + decimal(time) + ".123456";
    if (event.GetEventType() == S2SEVENT_IN_APP_PURCHASE) {
        char value[64];
        std::snprintf(value, sizeof value, "%0.4f", static_cast<double>(event.GetEventParam1Float()));
        url += std::string("&value=") + esc(value) + "&currency_code=USD";
    }
    return url;
}

void AdMobNetWork::SendS2SRequest(const std::string& url, const std::string& /*ip*/,
                                  const S2SCallback& callback, int number) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setUrl(url);
    request->setQueryIsSecret(true);
    request->setMaxResponseBytes(kMaxReplyBytes);
    // The outcome reaches this conversion's own callback, even after the sender is gone.
    request->setResponseCallback([callback](engine::HttpClient*, engine::HttpResponse* response) {
        const bool answered = response && response->isSucceed() && response->getResponseCode() == 200;
        const std::string body = response ? response->getResponseDataString() : std::string();
        answer(callback, conversionOutcome(answered, body));
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
    _pending.erase(number);
}

AdMobResponseEvent AdMobNetWork::conversionOutcome(bool answered, const std::string& body) {
    if (!answered) return errorOutcome("[err 4]:" + bodyForError(body));
    std::string error;
    const json11::Json reply =
        body.size() > kMaxReplyBytes ? json11::Json() : json11::Json::parse(body, error);
    if (body.size() > kMaxReplyBytes || !error.empty()) return errorOutcome("[err 3]: no Response data");
    const json11::Json& events = reply["ad_events"];
    if (!events.is_array()) return errorOutcome("[err 7]:" + bodyForError(body));
    if (events.array_items().empty()) {
        const json11::Json& errors = reply["errors"];
        const bool noErrors = errors.is_null() || (errors.is_array() && errors.array_items().empty()) ||
                              (errors.is_object() && errors.object_items().empty());
        const json11::Json& attributed = reply["attributed"];
        if (noErrors && attributed.is_bool() && !attributed.bool_value())
            return AdMobResponseEvent("", "", "", "", 0.f, S2SRESULT_NOT_ATTRIBUTED);
        return errorOutcome("[err 6]:" + bodyForError(body));
    }
    const json11::Json& first = events[0];
    if (!first.is_object()) return errorOutcome("[err 1]:" + bodyForError(body));
    const json11::Json& customer = first["external_customer_id"];
    const long long customerId =
        customer.is_number() ? engine::clampedCast<long long>(customer.number_value()) : 0;
    char material[32];
    std::snprintf(material, sizeof material, "%lld", customerId);
    const json11::Json& campaignValue = first["campaign_name"];
    const std::string campaign = campaignValue.is_string() ? campaignValue.string_value() : std::string();
    DecodedCampaign decoded;
    if (decodeCampaignName(campaign, decoded))
        return AdMobResponseEvent(kChannel, campaign, material, decoded.country, decoded.price,
                                  S2SRESULT_ATTRIBUTED);
    if (!campaign.empty()) return AdMobResponseEvent(kChannel, campaign, "", "", 0.f, S2SRESULT_ATTRIBUTED);
    return errorOutcome("[err 2]:" + campaign);
}
