// A purchase killed at any moment of its saves: the next launch finds the
// state before it or after it, never coins spent without the item nor an item
// granted twice. Each case runs the purchase in a child process that is killed
// at one stage of one atomic write (half of the temporary file written, before
// the rename, after it); the test then launches again from the files. With a
// store that behaves as a phone's (it keeps what the game did not finish and
// delivers it again when asked at the next launch), a kill at every step of a
// real-money purchase loses nothing paid and grants nothing twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "GameBridge.h"
#include "engine/base/UserDefault.h"
#include "platform/HostStore.h"
#include "platform/NativeCallbacks.h"
#include "shop/ShopFixture.h"
#include "support/WriteKill.h"

namespace {

using Stage = write_kill::Stage;
using write_kill::KillPoint;

constexpr char kInventory[] = "file_for_item_module.dat";
constexpr char kSettings[] = "UserDefault.xml";

class PurchaseKillTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        java().addMethod("org/utils/lib/NativeUtils", "purchaseProduct");
        frame();
    }
    static bool killedDuring(const KillPoint& at, const std::function<void()>& step) {
        return write_kill::killedDuring(at, step);
    }
    // The next launch: every singleton and the stored settings read from the files.
    static void relaunch() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
    }
    // A new process: Java's calls still on their way die with the old one; the
    // launch makes the shop and asks the store what it holds unfinished.
    static void relaunchProcess() {
        relaunch();
        platform::NativeCallbacks::resetForTest();
        platform::NativeCallbacks::bindToEngineThread();
        shop()->askForUnfinishedPurchases();
        frame();
        frame();
    }
    static void answer(const std::string& order) {
        platform::NativeCallbacks::dispatch(
            kPurchaseResultNative,
            {platform::JavaValue(order), platform::JavaValue(int32_t{PurchaseResult_Success})});
        frame();
    }
    static std::string storedCounts() {
        return engine::UserDefault::getInstance()->getStringForKey(ShopModule::kKeyPurchaseTimes);
    }
};

TEST_F(PurchaseKillTest, APaidOrderKilledInItsSavesIsGrantedOnceOrStillOpen) {
    const struct {
        const char* what;
        KillPoint at;
        bool after;
    } cases[] = {
        {"the inventory's temporary file half written", {kInventory, Stage::TemporaryHalfWritten}, false},
        {"the inventory written, not yet renamed", {kInventory, Stage::BeforeRename}, false},
        {"between the grant and the counts' save", {kInventory, Stage::Renamed}, true},
        {"the counts' mirror half written", {kSettings, Stage::TemporaryHalfWritten}, true},
        {"the counts' mirror written, not yet renamed", {kSettings, Stage::BeforeRename}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        inventory()->wipe();
        const int counted = shop()->getPurchaseCnt(3);
        shop()->purchase(3, 0);  // 6000 coins, 2 flashes, 2 bombs
        const std::string order = std::to_string(inventory()->getPurchaseLedger().lastserial());
        ASSERT_EQ(shop()->getOpenOrderCount(), 1);

        ASSERT_TRUE(killedDuring(c.at, [order] { answer(order); })) << "the child reached the kill point";
        relaunch();
        const std::map<ItemProp, int> granted{{ItemProp_Flash, 2}, {ItemProp_Bomb, 2}, {ItemProp_Gold, 6000}};
        if (c.after) {
            EXPECT_EQ(held(), granted);
            EXPECT_EQ(shop()->getPurchaseCnt(3), counted + 1);
            EXPECT_EQ(storedCounts(), "3-" + std::to_string(counted + 1))
                << "the mirror catches up at launch";
            EXPECT_EQ(shop()->getOpenOrderCount(), 0);
        } else {
            EXPECT_EQ(held(), (std::map<ItemProp, int>{}));
            EXPECT_EQ(shop()->getPurchaseCnt(3), counted);
            EXPECT_EQ(shop()->getOpenOrderCount(), 1) << "the order waits for the store to answer again";
        }
        // The store answers again (it repeats an answer it is not sure arrived).
        answer(order);
        EXPECT_EQ(held(), granted) << "granted exactly once";
        EXPECT_EQ(shop()->getPurchaseCnt(3), counted + 1);
        EXPECT_EQ(shop()->getOpenOrderCount(), 0);
    }
}

TEST_F(PurchaseKillTest, AnOrderKilledWhileOpeningIsNoOrder) {
    ASSERT_TRUE(killedDuring({kInventory, Stage::BeforeRename}, [] { shop()->purchase(3, 0); }));
    relaunch();
    EXPECT_EQ(shop()->getOpenOrderCount(), 0);
    answer("1");
    EXPECT_EQ(held(), (std::map<ItemProp, int>{})) << "an order the store never heard of grants nothing";
}

TEST_F(PurchaseKillTest, ACoinPurchaseKilledInItsSaveTakesTheCoinsWithTheItemOrNeither) {
    const struct {
        const char* what;
        Stage stage;
        bool after;
    } cases[] = {
        {"half written", Stage::TemporaryHalfWritten, false},
        {"not yet renamed", Stage::BeforeRename, false},
        {"renamed", Stage::Renamed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        inventory()->wipe();
        holdCoins(200);
        ASSERT_TRUE(killedDuring({kInventory, c.stage}, [] { shop()->purchase(ShopItemId_Bomb, 11); }));
        relaunch();
        EXPECT_EQ(held(), c.after ? (std::map<ItemProp, int>{{ItemProp_Bomb, 1}, {ItemProp_Gold, 50}})
                                  : (std::map<ItemProp, int>{{ItemProp_Gold, 200}}));
    }
}

TEST_F(PurchaseKillTest, AKillAtEveryStepOfAPaidPurchaseLosesNothingAndGrantsNothingTwice) {
    java().removeMethod("org/utils/lib/NativeUtils", "purchaseProduct");
    const struct {
        const char* what;
        void (*run)(platform::HostStore& store);
        bool paid;  // whether the store took the money
    } cases[] = {
        {"order written, the store not yet asked",
         [](platform::HostStore&) {
             ASSERT_TRUE(killedDuring({kInventory, Stage::Renamed}, [] { shop()->purchase(3, 0); }));
         },
         false},
        {"store asked, its answer never delivered",
         [](platform::HostStore& store) {
             store.loseNextAnswer();
             shop()->purchase(3, 0);
         },
         true},
        {"answer arriving only after the relaunch, beside the store's delivery",
         [](platform::HostStore&) { shop()->purchase(3, 0); }, true},
        {"answer taken, the grant's save cut short",
         [](platform::HostStore& store) {
             store.loseNextAnswer();
             shop()->purchase(3, 0);
             ASSERT_TRUE(killedDuring({kInventory, Stage::BeforeRename}, [] {
                 shop()->askForUnfinishedPurchases();
                 frame();
             }));
         },
         true},
        {"grant saved, the store not yet told",
         [](platform::HostStore& store) {
             store.loseNextAnswer();
             shop()->purchase(3, 0);
             ASSERT_TRUE(killedDuring({kInventory, Stage::Renamed}, [] {
                 shop()->askForUnfinishedPurchases();
                 frame();
             }));
         },
         true},
        {"grant saved, the finish lost on its way",
         [](platform::HostStore& store) {
             store.loseNextFinish();
             shop()->purchase(3, 0);
             frame();
         },
         true},
        {"store told",
         [](platform::HostStore&) {
             shop()->purchase(3, 0);
             frame();
         },
         true},
    };
    const std::map<ItemProp, int> granted{{ItemProp_Flash, 2}, {ItemProp_Bomb, 2}, {ItemProp_Gold, 6000}};
    const std::map<ItemProp, int> nothing;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::HostStore store;
        relaunchProcess();
        inventory()->wipe();
        const int counted = shop()->getPurchaseCnt(3);

        c.run(store);
        relaunchProcess();
        EXPECT_EQ(held(), c.paid ? granted : nothing) << "what was paid is granted, once";
        EXPECT_EQ(shop()->getPurchaseCnt(3), counted + (c.paid ? 1 : 0));
        EXPECT_TRUE(store.unfinished().empty()) << "the store was told once the grant was saved";
        EXPECT_EQ(store.finishedCount(), c.paid ? 1 : 0);

        // More launches, more deliveries: nothing changes.
        const int answers = store.answerCount();
        relaunchProcess();
        relaunchProcess();
        EXPECT_EQ(held(), c.paid ? granted : nothing);
        EXPECT_EQ(shop()->getPurchaseCnt(3), counted + (c.paid ? 1 : 0));
        EXPECT_EQ(store.answerCount(), answers) << "a finished purchase is never delivered again";
    }
}

TEST_F(PurchaseKillTest, AnOrderTheStoreKeepsPendingIsGrantedOnceWhenPaidAcrossLaunches) {
    java().removeMethod("org/utils/lib/NativeUtils", "purchaseProduct");
    platform::HostStore store;
    store.setOutcome(platform::HostStore::kPending);
    shop()->purchase(2, 0);  // 2500 coins
    frame();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(shop()->getOpenOrderCount(), 1) << "pending keeps the order open";
    relaunchProcess();
    EXPECT_EQ(coins(), 0) << "delivered again, still pending";
    EXPECT_EQ(shop()->getOpenOrderCount(), 1);
    ASSERT_EQ(store.unfinished().size(), 1u);

    store.settle(store.unfinished()[0].order, platform::HostStore::kPaid);
    frame();
    EXPECT_EQ(coins(), 2500);
    EXPECT_EQ(store.finishedCount(), 1);
    relaunchProcess();
    EXPECT_EQ(coins(), 2500);
    EXPECT_EQ(shop()->getPurchaseCnt(2), 1);
}

}  // namespace
