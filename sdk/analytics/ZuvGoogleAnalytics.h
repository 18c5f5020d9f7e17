#pragma once
// The analytics event builder: every event of the game, the ad layer and the
// shop becomes one JSON record (the event's own fields plus the common ones),
// numbered per install and handed with its type to the Java side. A device
// on the analytics blacklist sends nothing for the rest of the process.
// Engine thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "json11/json11.h"

namespace zuvAnalytics {

// Wire values: "id" of the record and the type of the send.
enum ANA_LOG_EVENT_TYPE : int {
    ANA_LOG_REGIST_NEW = 1,
    ANA_LOG_COUNTRY = 2,
    ANA_LOG_LEVEL_START = 3,
    ANA_LOG_LEVEL_END = 4,
    ANA_LOG_AD_SHOW = 5,
    ANA_LOG_AD_CLICKED = 6,
    ANA_LOG_AD_SOURCE_GOT = 7,
    ANA_LOG_AD_SHOULD_SHOW = 8,
    ANA_LOG_APP_RESUME = 9,
    ANA_LOG_APP_PAUSE = 10,
    ANA_LOG_GOT_IP = 11,
    ANA_LOG_REGIST_OLD = 12,
    ANA_LOG_INTERNAL_AD_CONFIG = 21,
    ANA_LOG_INTERNAL_AD_DOWNLOAD = 22,
    ANA_LOG_MAP_INTERNAL_AD_SHOW = 23,
    ANA_LOG_LEVEL_OVER_INTERNAL_AD_SHOW = 24,
    ANA_LOG_INTERNAL_AD_INTERSTITIAL_SHOW = 25,
    ANA_LOG_CUSTOM_EVENT = 31,
    ANA_LOG_INTERNET_OK_SHOULD_SHOW_AD = 32,
    ANA_LOG_GOT_USER_IDFA = 39,
    ANA_LOG_AD_PURCHASE = 41,
    ANA_LOG_AD_PURCHASE_001 = 51,
    ANA_LOG_AD_PURCHASE_01 = 52,
    ANA_LOG_BANNER_SHOW_OR_REFRESH = 79,
    ANA_LOG_FACEBOOK_BANNER_BID = 80,
    ANA_LOG_GET_REWARD = 101,
    ANA_LOG_INIT_PURCHASE = 102,
    ANA_LOG_IN_APP_PURCHASED = 103,
    ANA_LOG_CONSUME = 104,
    ANA_LOG_PAYMENT_ACTION = 105,
};

// An item event as handed on: "consume" (items spent) or "reward" (a reward of
// a kind); level from 1, 0 outside a level.
struct ItemAnalyticsEvent {
    std::string name;
    int item = 0;
    int amount = 0;
    int level = 0;
    std::map<int, int> extraItems;
};

// A purchase event as handed on: 102 a real-money purchase started (sku,
// timing, level), 103 one granted (sku, level, timing, items), 105 a payment
// step (sku, timing, action, error). timing: 1 outside a level, 0 inside.
struct PurchaseAnalyticsEvent {
    int event = 0;
    int sku = 0;
    int level = 0;
    int timing = 0;
    int action = 0;
    int error = 0;
    std::map<int, int> items;
};

class ZuvGoogleAnalytics {
public:
    using Fields = std::map<std::string, json11::Json>;

    // How a level ended ("end_type").
    enum ANA_LEVEL_END_TYPE : int {
        ANA_LEVEL_END_WIN = 1,
        ANA_LEVEL_END_FAIL = 2,
        ANA_LEVEL_END_REPLAY = 3,
        ANA_LEVEL_END_QUIT = 4,
    };
    // The ad kind of the should-show event ("ad_type").
    enum ANA_AD_TYPE : int {
        ANA_AD_BANNER = 1,
        ANA_AD_INTERSTITIAL = 2,
        ANA_AD_VIDEO = 3,
    };

    // Created on first use: loads the counter, sends the registration event
    // once per install, and checks the device id against the blacklist.
    static ZuvGoogleAnalytics* getInstance();
    // Drops the builder and the blacklist.
    static void resetForTest();

    // The process-wide blacklist, kept apart from the builder: ids appended
    // while the builder exists are checked against the device id at once.
    // The device id is DeviceIdUtils::getDeviceId, the usage statistics' one.
    static void addAnalyticsBlacklist(const std::string& deviceId);
    static const std::vector<std::string>& getAnalyticsBlacklist();
    // Sets the blacklisted flag when id is listed; an empty id is not checked.
    void isInAnalyticsBlacklist(const std::string& id);
    bool isBlacklisted() const { return _blacklisted; }

    // Adds the common fields to the event's own (which win on a shared key),
    // numbers the record and hands it to the Java side.
    void addOtherEventInfoAndSend(ANA_LOG_EVENT_TYPE type, Fields& fields);

    void setPrice(float value) { _price = value; }
    float getPrice() const { return _price; }

    // ---- game, session, shop and custom events ----
    void onLevelStart(int level);
    // moves goes out only for a won level.
    void onLevelEnd(int level, int endType, int levelSeconds, int moves);
    void onAppResume();
    void onAppPause();
    // Each sends only when the value differs from the last one reported.
    void onAdWorthCountryGot(const std::string& country);
    void onGotIPAndServerTime(const std::string& ip, int serverTime);
    void onGotUserIDFA(const std::string& idfa);

    void getReward(int timing, int level, const std::map<int, int>& items);
    // Items consumed: count of sku (5 with a count is coins) in the level,
    // with the items the spending bought.
    void consume(int sku, int count, int level, const std::map<int, int>& items);
    // A reward of a kind with its items (CoreFunc::getRewardAnalysis).
    void reward(int kind, int level, const std::map<int, int>& items);
    void initPurchase(int sku, int timing, int level);
    void inAppPurchased(int sku, int level, int timing, const std::map<int, int>& items);
    void PaymentAction(int shopId, int timing, int action, int error);

    void onZuvANACustomEvent(const std::string& name);
    void onZuvANACustomEvent(const std::string& name, const std::map<std::string, std::string>& params);
    void onZuvANACustomEvent(const std::string& name, Fields fields);

    void onZuvAnalyticsEventNoParam(int type);
    void onZuvAnalyticsEventPurchase(int type, float value);
    void onZuvAnalyticsEventPurchase(float value);
    void onZuvAnalyticsEventPurchase01(float value);
    void onZuvAnalyticsEventPurchase001(float value);

    // ---- ad and attribution events ----
    void onAdShouldShow(int adType, const std::string& timing, int level);
    void onAdShow(const std::string& adId, float ecpm, int adType, const std::string& adPlatform,
                  const std::string& lessAdKey, const std::string& timing, const std::string& fbEncryptedCpm);
    void onAdClicked(const std::string& adId);
    void onInternetOKShouldShowAd(const std::string& name);
    void onBannerShowOrRefresh(const std::string& adId, float ecpm, int showingTime, int oldTime, int nowTime);
    void onFacebookBannerBid(int oldTime, int lastLevelTime);
    void onGetInternalAdConfig(const std::string& type, const std::string& adId);
    void onDownloadInternalAd(const std::string& type, const std::string& adId);
    void onMapInternalAdShow(const std::string& adId);
    void onLevelOverInternalAdTableShow(const std::string& adId);
    void onInternalAdInterstitialShow(const std::string& type, const std::string& adId, int result);
    void onAdSourceGot(const std::string& api, const std::string& channel, const std::string& subChannelFrom,
                       const std::string& subChannelCreative, const std::string& country, float price,
                       const std::string& campaignId);

    // The shop's payment actions: 0 a purchase started (after its initPurchase),
    // 1 an unfinished purchase completed, 2 a payment failed (a cancel too).
    static constexpr int kEventInitPurchase = ANA_LOG_INIT_PURCHASE;
    static constexpr int kEventInAppPurchased = ANA_LOG_IN_APP_PURCHASED;
    static constexpr int kEventPaymentAction = ANA_LOG_PAYMENT_ACTION;
    static constexpr int kPaymentStarted = 0;
    static constexpr int kPaymentPaid = 1;
    static constexpr int kPaymentFailed = 2;

    // The item and purchase events of this process, in order, as their
    // callers handed them (the callers' own checks read them).
    const std::vector<ItemAnalyticsEvent>& getItemEvents() const { return _itemEvents; }
    const std::vector<PurchaseAnalyticsEvent>& getPurchaseEvents() const { return _purchaseEvents; }

    // The record text of fields as the send writes it.
    static std::string recordText(const Fields& fields);
    // The "items" text: an object of decimal item ids to counts.
    static std::string itemsText(const std::map<int, int>& items);

private:
    ZuvGoogleAnalytics() = default;
    void create();
    static void installAdReceivers();
    void _registUser();
    static bool matchesBlacklist(const std::string& id);
    static int64_t nowMillis();

    int32_t _eventCounter = 0;
    float _price = 0.f;
    int64_t _sessionStartMs = 0;
    std::string _savedIdfa;
    bool _blacklisted = false;

    std::vector<ItemAnalyticsEvent> _itemEvents;
    std::vector<PurchaseAnalyticsEvent> _purchaseEvents;
};

}  // namespace zuvAnalytics
