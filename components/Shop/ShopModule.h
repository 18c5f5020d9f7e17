#pragma once
// The shop's catalogue and purchase service: every row of "shop_items.cfg" by
// catalogue id, purchases with coins (through the inventory) and as
// real-money products (through the store on the Java side), the count of
// real-money purchases per row and the cooldown of the shop's rewarded video.
// Created on first use (the launch makes it), never destroyed; engine thread.
//
// A real-money purchase is an order: opened in the purchase ledger (saved with
// the inventory) before the store is asked, and closed by the store's answer.
// Only a success grants, counts and reports it, in one save of the inventory
// with the closed order; an answer for an order that is not open (a second
// answer, say) changes nothing. A kill at any moment leaves the saves before
// or after a step, never coins or items without their ledger entry.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ProtoCommon.pb.h"
#include "common/support/CustomEvents.h"
#include "components/Shop/ShopItemInfo.h"
#include "core/gamedata/GameDataTypes.h"

class ShopModule {
public:
    static constexpr const char* kCatalogueFile = "shop_items.cfg";
    static constexpr const char* kKeyPurchaseTimes = "UserData_PurchaseTimes";
    static constexpr const char* kKeyShopVideoShownTime = "UserData_ShopVideoShownTime";
    static constexpr const char* kPurchaseSuccessEvent = CustomEvents::kPurchaseSuccess;
    static constexpr const char* kShowPurchasedGoldEndEvent = CustomEvents::kShopShowPurchasedGoldEnd;
    // Where a real-money purchase is booked, and the item that books its price in cents.
    static constexpr IAPPlacement kPurchasePlacement = 2;
    static constexpr ItemProp kPriceItem = 19;
    // Seconds between two rewards of the shop video.
    static constexpr int64_t kShopAdCD = 43200;

    static ShopModule* getInstance();
    static void resetForTest();

    // None when the catalogue has no such row; rows live as long as the process.
    const ShopItemInfo* getItemInfo(int id) const;
    const std::map<int, ShopItemInfo>& getItems() const { return _rows; }

    // Buys one unit of the row. A coin row is paid at once when the coins cover
    // it (nothing happens otherwise); placement books it. A real-money row is
    // sent to the store as an order; the grant waits for its answer
    // (onPurchaseResult). Without a store to ask it fails at once. True when
    // the coins were taken or the order reached the store.
    bool purchase(int id, const IAPPlacement& placement);
    // Rows 19 and 20 bought as real-money products; nothing when they are coin rows.
    void purchaseMax6Life();
    void purchaseOpenVault();
    // The store's answer for an order (PurchaseResult of GameBridge.h). The
    // launch routes the Java side's native here.
    void onPurchaseResult(const std::string& order, int result);
    // Orders sent to the store and not answered yet.
    int getOpenOrderCount() const { return ledger().openorders_size(); }

    // Shows what the row brought: the purchased-items display for two or more
    // non-coin items, else the coin fly-in of its coins.
    void showPurchasedItems(int id);
    // The price booked for a real-money row, in whole cents (rounded to nearest).
    static int priceInCents(float price);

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
    // Seconds of the cooldown left at the server time now, 0 to 43200.
    int64_t getShopAdRemaining() const;
    void shopAdPreload();

private:
    ShopModule();
    void loadCatalogue();
    void loadPurchaseCounts();
    bool purchaseWithCoins(const ShopItemInfo& row, IAPPlacement placement);
    bool purchaseWithMoney(const ShopItemInfo& row);
    // The grant of a paid order: items, count and closed order in one save,
    // then the reports, the message and the event.
    void applyPurchaseProduct(const ShopItemInfo& row, const ProtoCommon::PurchaseLedger& closed);
    // The ledger without the order (at index), the row's count raised when paid.
    static ProtoCommon::PurchaseLedger closeOrder(const ProtoCommon::PurchaseLedger& ledger, int index,
                                                  int catalogueId, bool paid);
    static const ProtoCommon::PurchaseLedger& ledger();
    // The counts from the ledger.
    void takeCounts();
    // Rewrites "UserData_PurchaseTimes" from the counts (a write only when it changed).
    void mirrorPurchaseCounts() const;
    void reportPayment(int id, int action, int error) const;

    std::map<int, ShopItemInfo> _rows;
    std::map<int, int> _purchaseCounts;
};
