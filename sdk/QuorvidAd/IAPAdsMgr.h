#pragma once
// The promotion-popup scheduler: at a moment of the game it offers the
// popups that "iapAd.json" lists for it, each only when ready, the paced ones
// after the document's gap and the daily ones once a day, one after another.
// The popups themselves register from the game (PromotionPopups.h).
// Created on first use (the start-up reads the document). Engine thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "json11/json11.h"

enum IAPAdsPlacement : int32_t {
    IAPAdsPlacement_HomePage = 0,
    IAPAdsPlacement_InMapEnterForeground = 1,
    IAPAdsPlacement_LevelClose = 2,
    IAPAdsPlacement_ShopClose = 3,
    IAPAdsPlacement_GameFailed = 4,
    IAPAdsPlacement_GameBackHome = 5,
};

enum IAPAdsId : int32_t {
    IAPAdsPopup_DailyReward = 0,
    IAPAdsPopup_BestOffer = 1,
    IAPAdsPopup_FirstCharge = 2,
    IAPAdsPopup_Leaderboard = 3,
    IAPAdsPopup_RouletteTips = 4,
    IAPAdsPopup_WeekTask = 5,  // 5 to 9 answer alike
    IAPAdsPopup_WeekTaskLast = 9,
};

class IAPAdsMgr {
public:
    using Done = std::function<void()>;
    static constexpr const char* kDocument = "iapAd.json";
    static constexpr const char* kShownMaskKey = "UserData_IAPAdsMgrs_IsShow";
    static constexpr const char* kLastLoginKey = "UserData_IAPAdsMgrs_LastLogin";
    static constexpr const char* kFirstChargeKey = "IsFirstChargeShortcutOpend";

    static IAPAdsMgr* getInstance();
    static void resetForTest();
    IAPAdsMgr();

    // Reads a document text in place of the asset; false (nothing offered) when it does not parse.
    bool loadDocument(const std::string& text);

    void showAd(const IAPAdsPlacement& placement, const Done& done);
    void showAllAd(const IAPAdsPlacement& placement, const Done& done);
    int getAdId(const IAPAdsPlacement& placement);
    std::vector<int> getAllAdId(const IAPAdsPlacement& placement);
    bool isReady(int id);
    bool isCanShow(int id);
    void showPlacement(int id, const Done& done);
    void setShowState(IAPAdsId id, bool shown) { _onScreen[id] = shown; }
    bool isShow(IAPAdsId id) const;
    void closeAd();
    void show(const Done& done);
    void extracted(int id, const Done& done);

    int64_t getShowGap() const { return _showGap; }
    int64_t getLastCloseTime() const { return _lastCloseTime; }

private:
    static bool isDailyPopup(int id);
    const json11::Json* configsOf(const IAPAdsPlacement& placement) const;

    int64_t _lastCloseTime = 0;
    int64_t _showGap = 0;
    json11::Json _document;
    std::vector<int> _queue;
    size_t _index = 0;
    int _runMask = 0;
    std::map<int, bool> _onScreen;
};
