#pragma once
// The shop's catalogue and purchase service: every row of "shop_items.cfg" by
// catalogue id, purchases with coins (through the inventory) and as
// real-money products (through the store on the Java side), the count of
// real-money purchases per row and the cooldown of the shop's rewarded video.
// Created on first use (the launch makes it), never destroyed; engine thread.
//
// A real-money purchase is an order: opened in the purchase ledger (saved with
// the inventory) with the goods it is for before the store is asked; the store
// is never asked when that save failed. Answers, from the purchase or from the
// store's list of unfinished purchases (asked at every launch and return to the
// foreground), are keyed by order: a final failure or cancel closes it, a
// pending one stays open, a payment grants the order's goods once (even for a
// closed order, or a row the catalogue lost), counts and reports it in one
// save of the inventory, and only once that save is on disk is the store told
// the purchase is finished. A second delivery grants nothing and is told again.
// A kill at any moment leaves the saves before or after a step, never coins or
// items without their ledger entry; the store delivers what it was not told.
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
    // The row bought through the real-money route only: false (nothing bought)
    // for a coin row or a missing one, else as purchase.
    bool purchaseAsProduct(int id);
    // Any thread. The store's answers that arrive before the shop exists are
    // kept until it does (the launch calls this before Java may call in).
    static void holdStoreAnswers();
    // Asks the store for the purchases it holds unfinished (paid while the app
    // was killed or away); the launch and each return to the foreground call it.
    void askForUnfinishedPurchases();
    // The store's answer for an order (PurchaseResult of GameBridge.h), and one
    // purchase of its unfinished list; the Java side's natives come here.
    void onPurchaseResult(const std::string& order, int result);
    void onUnfinishedPurchase(const std::string& order, int catalogueId, int state);
    // Orders sent to the store without a final answer yet.
    int getOpenOrderCount() const;
    // Whether an order of the row sent in this run still waits for the store's
    // first answer (the buy buttons ignore presses meanwhile).
    bool isAwaitingStore(int id) const;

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
    // One answer for an order; catalogueId is the store's product, -1 when the
    // answer does not say; unfinished when it comes from the store's list of
    // unfinished purchases.
    void takeStoreAnswer(const std::string& order, int catalogueId, int result, bool unfinished);
    // A payment for the order (index in the ledger, -1 when it has none).
    void takePayment(const std::string& order, int64_t serial, int index, int catalogueId, bool unfinished);
    // The grant of a paid order: goods, count and granted order in one save;
    // then the store told, the reports (a completed unfinished purchase as
    // payment action 1), the message and the event.
    void applyPurchaseProduct(const std::string& order, int id, const std::map<ItemProp, int>& goods,
                              float price, const ProtoCommon::PurchaseLedger& granted, bool unfinished);
    static int findOrder(const ProtoCommon::PurchaseLedger& ledger, int64_t serial);
    static void raiseCount(ProtoCommon::PurchaseLedger& ledger, int catalogueId);
    static const ProtoCommon::PurchaseLedger& ledger();
    // The counts from the ledger.
    void takeCounts();
    // Rewrites "UserData_PurchaseTimes" from the counts (a write only when it changed).
    void mirrorPurchaseCounts() const;
    void reportPayment(int id, int action, int error) const;

    std::map<int, ShopItemInfo> _rows;
    std::map<int, int> _purchaseCounts;
    // Orders sent in this run and not answered yet: serial to row.
    std::map<int64_t, int> _awaiting;
};
