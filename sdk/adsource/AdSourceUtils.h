#pragma once
// The front of install attribution and its lasting state, the current
// install source: the best attribution record of this install, loaded from
// the stored best record at creation and replaced only by a record of
// strictly higher priority. Usage tracking, the level recorder and the
// ad-value code read it through the getters. The front asks the five
// sources in a fixed order (each finished source never again on this
// install), takes in their answers, reports each record, and talks to the
// makers' gateways: the server-to-server attribution request, the ignore
// request and the logs report (their data percent-encoded). Engine thread.
#include <string>
#include <vector>

#include "sdk/adsource/AdSource.h"

class AdMobResponseEvent;

namespace adsource {

class AdSourceUtils {
public:
    static AdSourceUtils* getInstance();
    static void resetForTest();
    ~AdSourceUtils();

    // The handlers of the Java attribution class's natives.
    static void registerNatives();

    std::string getCurrentChannel() const { return _currentSource->channel; }
    std::string getCurrentSubChannelFrom() const { return _currentSource->subChannelFrom; }
    std::string getCurrentSubChannelCreative() const { return _currentSource->subChannelCreative; }
    std::string getCurrentCountry() const { return _currentSource->country; }
    float getCurrentPrice() const { return _currentSource->price; }
    std::string getCountryCode() const { return _currentSource->country; }

    // Asks every source still open and not in flight; nothing below the
    // attribution start version.
    void requestAllSource();
    // The logs report, when something changed since the last confirmed one.
    void sendLogs();
    // The server-to-server attribution request (gated by its own flags).
    void callS2SApi();
    // Asks the gateway to ignore this device's server-to-server record once
    // a better source won.
    void ignoreS2SUser();

    // The answers of the sources.
    void platformCallback_onGoogleReferrerApiGot(const std::string& text);
    void platformCallback_onGoogleReferrerBroadcastGot(const std::string& text);
    void platformCallback_onFacebookApiGot(const std::string& text);
    void googleS2SAPICallback(AdMobResponseEvent* outcome);
    // Stores, reports and weighs one record (retained while in use).
    void receiveAdSource(const std::string& sourceName, AdSource* record);

    // True when current is none yet, or candidate ranks strictly higher.
    static bool _isNeedUpdateSource(const AdSource* candidate, const AdSource* current);
    // Takes the candidate as the current source (and stores it) when it wins.
    bool _updateMaxPrioritySource(AdSource* candidate);

    // ---- the gateway requests as values, for tests and the fuzz target ----
    // "&data=" + the percent-encoded "[" + compact JSON + "]" + "&test=1".
    static std::string gatewayPayload(const std::string& compactJson);
    // The "data" texts of a valid reply ("status" the number 1); false for
    // any other reply, one past kMaxReplyBytes included.
    static bool readGatewayReply(const std::string& reply, std::vector<std::string>* data);
    // The 30 values of the logs report.
    static std::vector<json11::Json> logsReportValues(int serverLoginDate);

    int googleS2SAnswerCount() const { return _googleS2SAnswerCount; }
    bool logsResendPending() const { return _logsResendPending; }

    static constexpr size_t kMaxReplyBytes = 64 * 1024;
    static constexpr const char* kIdfaKey = "adsource_idfa";
    static constexpr const char* kIdfaRealKey = "adsource_idfa_real";
    static constexpr const char* kServerLoginDateKey = "ReturnServerLoginDate2";
    static constexpr int kMaxGoogleS2SAnswers = 3;

private:
    AdSourceUtils() = default;
    void init();
    void callGoogleS2SAPI();
    bool versionGatePasses() const;
    void onS2SReply(const std::string& ud, const std::string& reply);
    static void trace(const char* tag, const std::string& ud);

    bool _logsResendPending = false;
    // Retained; never none after init().
    AdSource* _currentSource = nullptr;
    int _googleS2SAnswerCount = 0;
};

}  // namespace adsource
