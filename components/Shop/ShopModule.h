#pragma once
// The shop's catalogue and purchase service: every row of "shop_items.cfg" by
// catalogue id, purchases with coins (through the inventory) and as
// real-money products (through the store on the Java side), the count of
// real-money purchases per row and the cooldown of the shop's rewarded video.
// Created on first use (the launch makes it), never destroyed; engine thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "components/Shop/ShopItemInfo.h"
#include "core/gamedata/GameDataTypes.h"

class ShopModule {
public:
    static constexpr const char* kCatalogueFile = "shop_items.cfg";
    static constexpr const char* kKeyPurchaseTimes = "UserData_PurchaseTimes";
    static constexpr const char* kKeyShopVideoShownTime = "UserData_ShopVideoShownTime";
    static constexpr const char* kPurchaseSuccessEvent = "CustomEvent_PurchaseSuccess";
    // Seconds between two rewards of the shop video.
    static constexpr int64_t kShopAdCD = 43200;

    static ShopModule* getInstance();
    static void resetForTest();

    // None when the catalogue has no such row; rows live as long as the process.
    const ShopItemInfo* getItemInfo(int id) const;
    const std::map<int, ShopItemInfo>& getItems() const { return _rows; }

    // Buys one unit of the row. A coin row is paid at once when the coins cover
    // it (nothing happens otherwise: callers check first); placement books it.
    void purchase(int id, const IAPPlacement& placement);

    // Real-money purchases of the row; 0 when never bought.
    int getPurchaseCnt(int id) const;
    // All real-money purchases.
    int getPurchaseCnt() const;
    bool isAnyPurchased() const { return getPurchaseCnt() > 0; }
    // Sum of price times purchases over the counted ids that have a row.
    float getTotalPurchased() const;

    // The shop video.
    int64_t getShopAdCD() const { return kShopAdCD; }
    int64_t getShopAdPreviousShownTime() const;
    void setShopAdPreviousShownTime(int64_t time);
    bool isShopAdLoaded() const;
    // False while server time is unknown.
    bool isShopAdCDFinished() const;
    void shopAdPreload();

private:
    ShopModule();
    void loadCatalogue();
    void purchaseWithCoins(const ShopItemInfo& row, IAPPlacement placement);

    std::map<int, ShopItemInfo> _rows;
    std::map<int, int> _purchaseCounts;
};
