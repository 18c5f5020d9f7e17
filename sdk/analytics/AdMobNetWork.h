#pragma once
// Server-to-server conversions: first open, purchases, standard and custom
// events go straight from the device to the app-conversion endpoint, each
// stamped with the time of a time-and-IP lookup (the makers' ad-tracking
// gateway as fallback); the endpoint's attribution reply becomes one outcome.
// Each conversion keeps its own device fields and callback until it is
// answered, so outcomes never cross between callers. The developer token is
// a secret: it goes into its request only, percent-encoded like every query
// value, and is never logged. One sender for the process, created on first
// use. Engine thread.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/analytics/AdMobEvents.h"

namespace engine {
class HttpResponse;
}

// Called at most once per conversion, on the engine thread; the outcome is
// valid during the call only.
using S2SCallback = std::function<void(AdMobResponseEvent*)>;

// The entry points. Each returns at once; the conversion waits for the
// advertising id. Without an id the three first ones send nothing and answer
// an error; a custom conversion goes out with an empty id.
void SendFirstOpenEvent(std::string token, std::string linkId, S2SCallback callback);
void SendGoogleEvent(std::string token, std::string linkId, S2SCallback callback, S2SEVENT_TYPE type);
void SendGoogleEventInAppPurchase(std::string token, std::string linkId, S2SCallback callback, float value);
void SendCustomEvent(std::string token, std::string linkId, std::string eventName, S2SCallback callback);

class AdMobNetWork {
public:
    // The arguments of the first call fix the token and link id for good.
    static AdMobNetWork* getInstance(const std::string& token, const std::string& linkId);
    static void resetForTest();
    ~AdMobNetWork();

    // Numbers the conversion, keeps it with its own fields and callback, and
    // starts its time lookup.
    void SendAdMobEvent(const AdMobRequestEvent& event, const std::string& appVersion,
                        const std::string& osVersion, const std::string& idfa, const S2SCallback& callback);

    // The steps of one conversion, by request number.
    void GetUnixTimeAndIP(int number);
    // form 0: the public service's reply ("client_ip", "unixtime"); form 1:
    // the gateway's ("ip", "time").
    void PaseTimeSeverData(const std::string& reply, int form, int number);
    void SendS2SRequest(const std::string& url, const std::string& ip, const S2SCallback& callback,
                        int number);

    // ---- pure steps, for tests and the fuzz target ----
    struct DeviceFields {
        std::string appVersion, osVersion, idfa;
    };
    // The conversion address; every query value percent-encoded.
    static std::string conversionUrl(const std::string& token, const std::string& linkId,
                                     const AdMobRequestEvent& event, const DeviceFields& device, int time);
    // A time reply read in its form; false when it is not JSON (or is past
    // kMaxReplyBytes).
    static bool readTimeReply(const std::string& reply, int form, std::string& ip, int& time);
    // The outcome of a conversion reply: answered says whether a 200 reply
    // arrived at all.
    static AdMobResponseEvent conversionOutcome(bool answered, const std::string& body);

    int pendingCount() const { return static_cast<int>(_pending.size()); }
    int requestCount() const { return _requestCounter; }
    const std::string& getLinkId() const { return _linkId; }

    static constexpr const char* kTimePath = "/api/ip";
    static constexpr const char* kGatewayTimePath = "/adtrack/www/wwwroot/getip.php";
    static constexpr const char* kConversionPath = "/pagead/conversion/app/1.0";
    static constexpr const char* kIdType = "advertisingid";
    static constexpr size_t kMaxReplyBytes = 64 * 1024;
    // The most of a reply body an error text carries.
    static constexpr size_t kMaxBodyInError = 1024;

private:
    AdMobNetWork(const std::string& token, const std::string& linkId);

    struct Pending {
        AdMobRequestEvent event;
        DeviceFields device;
        S2SCallback callback;
    };
    void answerError(int number, const std::string& text);
    void onTimeReply(int number, int form, engine::HttpResponse* response);
    void getJson(const std::string& url, std::function<void(engine::HttpResponse*)> onReply);

    std::string _token;
    std::string _linkId;
    int32_t _requestCounter = 0;
    std::map<int, Pending> _pending;
    // Gone with the sender: replies still on their way then find nobody.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
