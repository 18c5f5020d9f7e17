// The store's answers as the ledger takes them: an answer that comes before
// the shop exists waits for it; a payment grants the goods the order was sent
// for, whatever the catalogue holds by then; an order of an older save still
// reads and grants; a save that fails keeps the store from being asked, or
// from being told a grant is finished; an order number the game never issued
// is granted on the store's word and leaves the game's own serial alone.
#include <gtest/gtest.h>

#include <fstream>

#include "GameBridge.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/base/Log.h"
#include "platform/HostStore.h"
#include "platform/NativeCallbacks.h"
#include "shop/ShopFixture.h"

namespace {

class StoreAnswersTest : public ShopFixture {
protected:
    static void answer(const std::string& order, int result) {
        platform::NativeCallbacks::dispatch(
            kPurchaseResultNative, {platform::JavaValue(order), platform::JavaValue(int32_t{result})});
        frame();
    }
    // The ledger with one more order, written as the given catalogue and goods had it.
    static void ledgerHolds(int64_t serial, int row, const std::map<ItemProp, int>* goods) {
        ProtoCommon::PurchaseLedger ledger = inventory()->getPurchaseLedger();
        auto* order = ledger.add_orders();
        order->set_serial(serial);
        order->set_catalogueid(row);
        if (goods) {
            order->set_goodskept(true);
            order->set_price(1.99f);
            for (const auto& [item, count] : *goods) {
                auto* entry = order->add_goods();
                entry->set_itemid(item);
                entry->set_count(count);
            }
        }
        if (serial > ledger.lastserial()) ledger.set_lastserial(serial);
        ASSERT_TRUE(inventory()->setPurchaseLedger(ledger));
    }
    // Every later save of the inventory fails: a folder stands where its file goes.
    void blockInventorySaves() {
        const std::string path = writablePath(ItemModule::kSaveFileName);
        std::remove(path.c_str());
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path));
        std::ofstream(path + "/keep") << "x";
    }
    void unblockInventorySaves() {
        const std::string path = writablePath(ItemModule::kSaveFileName);
        engine::FileUtils::getInstance()->removeDirectory(path + "/");
    }
    static void relaunch() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        platform::NativeCallbacks::resetForTest();
        platform::NativeCallbacks::bindToEngineThread();
    }
};

TEST_F(StoreAnswersTest, AnAnswerBeforeTheShopExistsWaitsForIt) {
    platform::HostStore store;
    shop()->purchase(2, 0);  // 2500 coins; the store answers on the next frame
    // A new process: the launch holds the store's answers before Java may call in.
    resetAppSingletons();
    platform::NativeCallbacks::resetForTest();
    ShopModule::holdStoreAnswers();
    answer("1", PurchaseResult_Success);  // Java calls before the engine thread is bound
    platform::NativeCallbacks::bindToEngineThread();
    frame();
    answer("1", PurchaseResult_Success);  // and after, with no shop yet
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(platform::NativeCallbacks::hasHandler(kPurchaseResultNative));

    engine::LogCapture log;
    shop();  // made by the launch's last step
    frame();
    EXPECT_EQ(coins(), 2500) << "the waiting answers reach the shop, one grants";
    EXPECT_EQ(shop()->getPurchaseCnt(2), 1);
    EXPECT_FALSE(log.contains("dropped"));
    EXPECT_FALSE(log.contains("no handler"));
}

TEST_F(StoreAnswersTest, APaymentGrantsTheGoodsTheOrderWasFor) {
    const std::map<ItemProp, int> oldPack{{ItemProp_Gold, 700}, {ItemProp_Rock, 1}};
    const std::map<ItemProp, int> row3{{ItemProp_Flash, 2}, {ItemProp_Bomb, 2}, {ItemProp_Gold, 6000}};
    const struct {
        const char* what;
        int row;
        bool goodsKept;
        std::map<ItemProp, int> granted;
    } cases[] = {
        {"a row the catalogue no longer holds", 99, true, oldPack},
        {"a row whose contents changed since", 3, true, oldPack},
        {"an older save's order, without its goods: the row's", 3, false, row3},
        {"an older save's order for a row gone: nothing, kept open", 98, false, {}},
    };
    int64_t serial = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inventory()->wipe();
        ledgerHolds(++serial, c.row, c.goodsKept ? &oldPack : nullptr);
        relaunch();  // the ledger read back from the file
        const int open = shop()->getOpenOrderCount();
        const int counted = shop()->getPurchaseCnt(c.row);
        answer(std::to_string(serial), PurchaseResult_Success);
        EXPECT_EQ(held(), c.granted);
        EXPECT_EQ(shop()->getPurchaseCnt(c.row), counted + (c.granted.empty() ? 0 : 1));
        EXPECT_EQ(shop()->getOpenOrderCount(), open - (c.granted.empty() ? 0 : 1));
        answer(std::to_string(serial), PurchaseResult_Success);
        EXPECT_EQ(held(), c.granted) << "granted once";
    }
}

TEST_F(StoreAnswersTest, TheStoreIsNotAskedWhenTheOrderCannotBeSaved) {
    platform::HostStore store;
    blockInventorySaves();
    zuvAnalytics::ZuvGoogleAnalytics::resetForTest();
    EXPECT_FALSE(shop()->purchase(2, 0));
    EXPECT_TRUE(java().callsTo("purchaseProduct").empty())
        << "no money taken for an order the game may forget";
    EXPECT_EQ(shop()->getOpenOrderCount(), 0);
    const auto& reports = zuvAnalytics::ZuvGoogleAnalytics::getInstance()->getPurchaseEvents();
    // The purchase started (initPurchase, action 0), then its payment failed.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].event, zuvAnalytics::ZuvGoogleAnalytics::kEventInitPurchase);
    EXPECT_EQ(reports[1].action, zuvAnalytics::ZuvGoogleAnalytics::kPaymentStarted);
    EXPECT_EQ(reports[2].event, zuvAnalytics::ZuvGoogleAnalytics::kEventPaymentAction);
    EXPECT_EQ(reports[2].action, zuvAnalytics::ZuvGoogleAnalytics::kPaymentFailed);
    unblockInventorySaves();
    EXPECT_TRUE(shop()->purchase(2, 0));
    EXPECT_EQ(java().callsTo("purchaseProduct").size(), 1u);
}

TEST_F(StoreAnswersTest, AGrantThatCannotBeSavedIsNotToldFinished) {
    platform::HostStore store;
    store.loseNextAnswer();
    shop()->purchase(2, 0);
    blockInventorySaves();
    shop()->askForUnfinishedPurchases();
    frame();
    EXPECT_EQ(coins(), 2500) << "granted in memory";
    EXPECT_EQ(store.finishedCount(), 0) << "not on disk: the store still holds it";
    ASSERT_EQ(store.unfinished().size(), 1u);

    unblockInventorySaves();
    shop()->askForUnfinishedPurchases();
    frame();
    EXPECT_EQ(coins(), 2500) << "delivered again, granted nothing more";
    EXPECT_EQ(store.finishedCount(), 1) << "saved now, so told";
    relaunch();
    EXPECT_EQ(coins(), 2500);
    EXPECT_EQ(shop()->getPurchaseCnt(2), 1);
}

TEST_F(StoreAnswersTest, AnOrderTheGameNeverIssuedIsGrantedWithoutMovingItsSerial) {
    platform::HostStore store;
    const struct {
        const char* what;
        const char* order;
    } cases[] = {
        {"the largest order number the game reads", "999999999999999999"},
        {"a number just past the game's own serial", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inventory()->wipe();
        ASSERT_TRUE(inventory()->setPurchaseLedger({}));
        relaunch();
        const int counted = shop()->getPurchaseCnt(2);
        shop()->purchase(2, 0);  // the game's order 1, paid
        frame();
        ASSERT_EQ(coins(), 2500);
        store.hold({c.order, 2, platform::HostStore::kPaid});
        shop()->askForUnfinishedPurchases();
        frame();
        EXPECT_EQ(coins(), 5000) << "the store says it is paid";
        EXPECT_EQ(inventory()->getPurchaseLedger().lastserial(), 1) << "the game's serial stays";
        shop()->askForUnfinishedPurchases();
        frame();
        relaunch();
        shop()->askForUnfinishedPurchases();
        frame();
        EXPECT_EQ(coins(), 5000) << "granted once";

        EXPECT_TRUE(shop()->purchase(2, 0)) << "a later purchase is sent";
        frame();
        EXPECT_EQ(coins(), 7500) << "and granted";
        EXPECT_EQ(shop()->getPurchaseCnt(2), counted + 3);
        EXPECT_TRUE(store.unfinished().empty());
    }
}

}  // namespace
