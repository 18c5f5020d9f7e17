#pragma once
// Reports an install the ad network brought in back to its conversion
// endpoint: sessions, in-app value ("purchase") and ad revenue, one GET each
// carrying the campaign, game and gamer ids that attribution received. While
// the install's channel is "unityads" every event stays in a stored log until
// a 200 answer confirms it, and is sent again by the resend scan (sessions,
// purchases) or the ad-revenue timer (ad revenue, oldest first, one at a
// time). Every query value is percent-encoded. Created and loaded on first
// use; lives for the process. Engine thread.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SessionEvent_st {
    std::string idfa;
    int trackingEnabled = 0;
    std::string platform;
    std::string storeId;
    int64_t time = 0;
    int64_t installTime = 0;
    int conversionAttributed = 0;
};

// A purchase or an ad-revenue event.
struct PurchaseEvent_st {
    std::string idfa;
    int trackingEnabled = 0;
    std::string platform;
    std::string storeId;
    float value = 0.f;
    std::string currency;
    int64_t time = 0;
    int64_t installTime = 0;
    int conversionAttributed = 0;
};

class UnityEventManager {
public:
    static UnityEventManager* GetUnityEventManager();
    static void resetForTest();
    ~UnityEventManager();

    // Keeps and stores the ids of the campaign that brought the install.
    void SaveActData(const std::string& campaignId, const std::string& gamerId, const std::string& gameId);

    // event: read during the call only; data: unused. Nothing goes out while
    // an id is missing or event is none.
    void SendSessionEvent(const SessionEvent_st* event, void* data);
    void SendPurchaseEvent(const PurchaseEvent_st* event, void* data);
    void SendAdRevenueEvent(const PurchaseEvent_st* event, void* data);

    std::string FormatSessionUrl(const SessionEvent_st& event) const;
    std::string FormatPurchaseUrl(const PurchaseEvent_st& event) const;
    std::string FormatAdRevenueUrl(const PurchaseEvent_st& event) const;

    // Add to a log (on the "unityads" channel only) and store it.
    void setNewEventRecordSession(const std::string& time);
    void setNewEventRecordPurchase(int time, float value);
    void setNewEventRecordAdRevenue(int64_t time, float value);
    void deleteRecordAboutSession(const std::string& time);
    void deleteRecordAboutPurchase(int time);
    void deleteRecordAboutAdRevenue(int64_t time);
    void deleteSessionSendingRecord(const std::string& time);
    void deletePurchaseSendingRecord(int time);
    void deleteAdRevenueSendingRecord(int64_t time);

    void readUnityEventRecordSession();
    void readUnityEventRecordPurchase();
    void readUnityEventRecordAdRevenue();
    void saveUnityEventRecordSession() const;
    void saveUnityEventRecordPurchase() const;
    void saveUnityEventRecordAdRevenue() const;

    // The trace sink of the conversion code; keeps nothing.
    static void UnityS2SSendLog(const std::string& text);

    // ---- when events are made ----
    // A session event now, logged and sent (nothing without an advertising id).
    void SendSessionEventByAuto();
    // The worth one ad shown added; a purchase event once the sum passes 0.1.
    void UnityPurchaseEventCountEcpm(float worth);
    // (Re)starts the ad-revenue timer; nothing before the manager exists.
    static void scanUnityEventRevenue();
    // One tick of the ad-revenue timer.
    void adRevenueTick();
    // Sends again the logged sessions and purchases not in flight.
    void scanUnityEventLogSend();

    // ---- stored forms, for tests and the fuzz target ----
    static std::vector<std::string> parseSessionLog(const std::string& text);
    // [[time, value], ...]; empty for a text of kMaxLogText characters or
    // more, or one that is not such an array. Times below 1 are dropped.
    static std::map<int64_t, float> parseValueLog(const std::string& text);
    static std::string valueLogText(const std::map<int64_t, float>& log);

    const std::vector<std::string>& sessionLog() const { return _sessionLog; }
    const std::map<int, float>& purchaseLog() const { return _purchaseLog; }
    const std::map<int64_t, float>& adRevenueLog() const { return _adRevenueLog; }
    float purchaseSum() const { return _purchaseSum; }
    float adRevenueSum() const { return _adRevenueSum; }

    static constexpr size_t kMaxLogText = 3000;
    // The largest reply body taken; only the reply's status is read.
    static constexpr size_t kMaxReplyBytes = 64 * 1024;
    static constexpr const char* kTimerKey = "UnityEventManager_ScheduleCountTimeForAdRevenueEvent";
    static constexpr float kTimerSeconds = 3.f;
    static constexpr const char* kInstallTimeKey = "UnityEventsSaveKey_InstallTime";

private:
    UnityEventManager();
    enum class Kind { Session, Purchase, AdRevenue };
    std::string formatUrl(Kind kind, const std::string& idfa, int tracking, const std::string& platform,
                          const std::string& storeId, const std::string* value, const std::string& currency,
                          int64_t time, int64_t installTime, int attributed) const;
    bool idsKnown() const;
    void sendGet(const std::string& url, std::function<void(bool confirmed)> onReply);
    SessionEvent_st sessionEvent(int64_t time) const;
    PurchaseEvent_st purchaseEvent(int64_t time, float value) const;
    static bool onUnityChannel();

    int32_t _adRevenueOldTime = 0;
    float _purchaseSum = 0.f;
    float _adRevenueSum = 0.f;
    std::string _endpoint;
    std::string _campaignId, _gamerId, _gameId;
    std::map<int, float> _purchaseLog;
    std::map<int64_t, float> _adRevenueLog;
    std::vector<std::string> _sessionLog;
    std::list<int> _purchaseSending;
    std::list<int64_t> _adRevenueSending;
    std::list<std::string> _sessionSending;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
