// Real-money purchases: the order sent to the store on the Java side, and its
// answer granting, counting and reporting the order exactly once when paid
// (even after a failure or a cancel closed it) and nothing otherwise; the
// counts and their stored mirror.
#include <gtest/gtest.h>

#include <vector>

#include "ConfigUtils.h"
#include "GameBridge.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopBuyDisplay.h"
#include "components/Shop/ShopBuyWarning.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "platform/HostStore.h"
#include "platform/NativeCallbacks.h"
#include "sdk/gtuser2/GTUser.h"
#include "shop/ShopFixture.h"

namespace {

// Plays the store's part in real-money purchases. An order leaves through the fake Java class,
// where orders() reads its text and row; answer() sends a result back through the native callback
// and runs a frame, after which coins, items, counts, events and analytics are compared. Order
// texts count up from 1 within a test, so a literal "1" means the first purchase. One test uses a
// HostStore instead, to lose an answer and recover it from the unfinished list.
constexpr char kNativeUtils[] = "org/utils/lib/NativeUtils";

class RealMoneyPurchaseTest : public ShopFixture {
protected:
    // The base set-up launches the home scene first; the Java methods and the listener are added
    // on top of it. Having purchaseProduct registered is what makes a store present: a test that
    // removes it sees its order fail at once.
    void SetUp() override {
        ShopFixture::SetUp();
        // The store takes every order; the test answers for it.
        java().addMethod(kNativeUtils, "purchaseProduct");
        java().addMethod(kNativeUtils, "finishPurchase");
        // Keeps the row id of each success event in order, so a test can tell a purchase reported
        // twice from one reported once.
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            ShopModule::kPurchaseSuccessEvent, [this](engine::EventCustom* event) {
                _heard.push_back(*static_cast<const int*>(event->getUserData()));
            });
    }
    // The order texts the store was asked for, with their rows.
    std::vector<std::pair<std::string, int>> orders() const {
        // Calls are listed oldest first, so orders().back() is the latest purchase. The price
        // travels as a third argument, which is left out here.
        std::vector<std::pair<std::string, int>> sent;
        for (const auto& call : java().callsTo("purchaseProduct"))
            sent.emplace_back(call.args.at(0).asString(), call.args.at(1).asInt());
        return sent;
    }
    // The store's answer as the Java side delivers it: through the native, on the next frame.
    static void answer(const std::string& order, int result) {
        // The frame belongs to the answer: the dispatched call waits for it, and checks made
        // without it would still see the order unanswered.
        platform::NativeCallbacks::dispatch(
            kPurchaseResultNative, {platform::JavaValue(order), platform::JavaValue(int32_t{result})});
        frame();
    }
    static std::string storedCounts() {
        // The text holds row-count pairs in rising row order, joined by semicolons: row 0 bought
        // once and row 3 twice reads "0-1;3-2".
        return engine::UserDefault::getInstance()->getStringForKey(ShopModule::kKeyPurchaseTimes);
    }
    // The purchase analytics of this process, one line each.
    static std::vector<std::string> reportLines() {
        using zuvAnalytics::ZuvGoogleAnalytics;
        std::vector<std::string> lines;
        // Each line carries just the fields that matter for its kind of event. Whatever is neither
        // a start nor a grant is written as a payment, so an unexpected event still shows up as a
        // wrong line.
        for (const auto& e : ZuvGoogleAnalytics::getInstance()->getPurchaseEvents()) {
            if (e.event == ZuvGoogleAnalytics::kEventInitPurchase)
                lines.push_back("initPurchase row " + std::to_string(e.sku) + " timing " +
                                std::to_string(e.timing) + " level " + std::to_string(e.level));
            else if (e.event == ZuvGoogleAnalytics::kEventInAppPurchased)
                lines.push_back("bought row " + std::to_string(e.sku));
            else
                lines.push_back("payment " + std::to_string(e.action) + " error " + std::to_string(e.error));
        }
        return lines;
    }
    std::vector<int> _heard;
};

// The cases share one launch. Items, recorded calls and analytics are cleared for each, but
// purchase counts and open orders carry over, so those are compared with the values read before
// the purchase.
TEST_F(RealMoneyPurchaseTest, TheStoresAnswerDecidesWhatIsGranted) {
    // The analytics of each step: the start (initPurchase and payment action
    // 0), a grant, and a failed payment with the store's code (a cancel too).
    const std::vector<std::string> started = {"initPurchase row 3 timing 1 level 1", "payment 0 error 0"};
    // Puts the two lines of the start in front, as each case begins with the same purchase of row
    // 3.
    const auto then = [&](std::vector<std::string> more) {
        std::vector<std::string> all = started;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct {
        const char* what;
        // The results sent for the one order of the case, one after another, each with its own
        // frame.
        std::vector<int> answers;
        bool granted;
        bool open;  // the order still waits for a final answer
        std::vector<std::string> reports;
    } cases[] = {
        {"success", {PurchaseResult_Success}, true, false, then({"bought row 3"})},
        {"failure", {PurchaseResult_Failed}, false, false, then({"payment 2 error 1"})},
        {"cancel", {PurchaseResult_Cancelled}, false, false, then({"payment 2 error 2"})},
        {"success twice",
         {PurchaseResult_Success, PurchaseResult_Success},
         true,
         false,
         then({"bought row 3"})},
        // The money was taken after all: granted once.
        {"a failure, then a late success",
         {PurchaseResult_Failed, PurchaseResult_Success},
         true,
         false,
         then({"payment 2 error 1", "bought row 3"})},
        {"a cancel, then a late success, then another",
         {PurchaseResult_Cancelled, PurchaseResult_Success, PurchaseResult_Success},
         true,
         false,
         then({"payment 2 error 2", "bought row 3"})},
        {"failure twice",
         {PurchaseResult_Failed, PurchaseResult_Failed},
         false,
         false,
         then({"payment 2 error 1"})},
        {"pending", {PurchaseResult_Pending}, false, true, started},
        {"a state the game does not know", {7}, false, true, started},
        {"pending, then paid",
         {PurchaseResult_Pending, PurchaseResult_Success},
         true,
         false,
         then({"bought row 3"})},
        {"a success, then a late failure",
         {PurchaseResult_Success, PurchaseResult_Failed},
         true,
         false,
         then({"bought row 3"})},
    };
    int serial = 0;
    int grants = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inventory()->wipe();
        _heard.clear();
        java().clearCalls();
        zuvAnalytics::ZuvGoogleAnalytics::resetForTest();
        const int boughtBefore = shop()->getPurchaseCnt(3);
        const int paidBefore = GTUserCustomIntDicMgr::getInstance()->getPaySucTimes();
        // Not zero for the later cases: "pending" and the unknown state each leave their order
        // open, so "pending, then paid" begins with two.
        const int openBefore = shop()->getOpenOrderCount();

        shop()->purchase(3, 0);  // 6000 coins, 2 flashes, 2 bombs at $ 9.99
        // Clearing the recorded calls does not restart the order numbers, so the expected text
        // goes up by one with each case.
        const std::string order = std::to_string(++serial);
        ASSERT_EQ(orders(), (std::vector<std::pair<std::string, int>>{{order, 3}}));
        EXPECT_FLOAT_EQ(java().callsTo("purchaseProduct")[0].args.at(2).asFloat(), 9.99f);
        EXPECT_EQ(held(), (std::map<ItemProp, int>{})) << "nothing before the store answers";
        EXPECT_EQ(shop()->getOpenOrderCount(), openBefore + 1);

        for (const int result : c.answers) answer(order, result);
        // A pending or unknown result keeps the order waiting; a success, failure or cancel takes
        // it off the open count. A late success for an order already off it must not lower the
        // count again.
        EXPECT_EQ(shop()->getOpenOrderCount(), openBefore + (c.open ? 1 : 0));
        // Either 0 or 1, however many successes arrive, so the amounts below also catch a pack
        // granted twice: "success twice" must bring 6000 coins, not 12000.
        const int n = c.granted ? 1 : 0;
        grants += n;
        EXPECT_EQ(coins(), 6000 * n);
        EXPECT_EQ(inventory()->getItemCount(ItemProp_Flash), 2 * n);
        EXPECT_EQ(inventory()->getItemCount(ItemProp_Bomb), 2 * n);
        EXPECT_EQ(shop()->getPurchaseCnt(3), boughtBefore + n);
        EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getPaySucTimes(), paidBefore + n);
        if (c.granted) {
            EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomInt(GTUserCustomIntDicMgr::kPaySucTimesKey),
                      paidBefore + 1)
                << "the success count reaches the usage-statistics client";
        }
        EXPECT_EQ(_heard, c.granted ? std::vector<int>{3} : std::vector<int>{});
        // The store hears the purchase is finished after each payment it reports.
        size_t payments = 0;
        // Adds 1 for each success, including repeated ones. For "a cancel, then a late success,
        // then another" it gives 2, while the pack is granted once: the repeat is still confirmed
        // to the store.
        for (const int result : c.answers) payments += result == PurchaseResult_Success;
        EXPECT_EQ(java().callsTo("finishPurchase").size(), payments);
        for (const auto& call : java().callsTo("finishPurchase")) EXPECT_EQ(call.args.at(0).asString(), order);
        EXPECT_EQ(reportLines(), c.reports);
    }
    // Six of the eleven cases grant the pack, so the text reads "3-6": the counts have outlived
    // the wiping of the inventory between cases.
    EXPECT_EQ(storedCounts(), "3-" + std::to_string(grants));
}

// A purchase whose answer was lost comes back in the store's unfinished list:
// its grant is the completion of an unfinished purchase, payment action 1.
TEST_F(RealMoneyPurchaseTest, AnUnfinishedPurchaseCompletedIsReportedAsActionOne) {
    platform::HostStore store;
    // With its answer lost, the purchase stays without a grant after the next frame, and the coins
    // remain at 0.
    store.loseNextAnswer();
    zuvAnalytics::ZuvGoogleAnalytics::resetForTest();
    shop()->purchase(2, 0);
    frame();
    EXPECT_EQ(coins(), 0);
    // The store's list also arrives with the next frame. The waiting purchase of row 2 is then
    // granted its 2500 coins and reported twice, as bought and as a completed payment.
    shop()->askForUnfinishedPurchases();
    frame();
    EXPECT_EQ(coins(), 2500);
    EXPECT_EQ(reportLines(),
              (std::vector<std::string>{"initPurchase row 2 timing 1 level 1", "payment 0 error 0",
                                        "bought row 2", "payment 1 error 0"}));
    shop()->askForUnfinishedPurchases();
    frame();
    EXPECT_EQ(reportLines().size(), 4u) << "a purchase granted before is not completed again";
}

TEST_F(RealMoneyPurchaseTest, WithoutAStoreTheOrderFailsAtOnce) {
    java().removeMethod(kNativeUtils, "purchaseProduct");
    engine::LogCapture log;
    shop()->purchase(2, 0);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(shop()->getPurchaseCnt(2), 0);
    EXPECT_EQ(shop()->getOpenOrderCount(), 0);
    EXPECT_TRUE(log.contains("no store"));
    // Here a late success grants nothing, unlike after a failure answered by the store: this order
    // failed before any store had taken it.
    answer("1", PurchaseResult_Success);
    EXPECT_EQ(coins(), 0) << "a closed order is never granted";
}

TEST_F(RealMoneyPurchaseTest, AnswersForNoOpenOrderChangeNothing) {
    shop()->purchase(2, 0);
    // Besides numbers that were not given out, the list has "1x", which must not be read as order
    // 1, and a number too large for 64 bits, which must not wrap round to a valid one. Order 1
    // stays open through them all and is still granted by its own answer.
    for (const char* order : {"", "0", "2", "-1", "1x", "99999999999999999999"}) {
        engine::LogCapture log;
        answer(order, PurchaseResult_Success);
        EXPECT_TRUE(log.contains("not open")) << order;
    }
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(shop()->getOpenOrderCount(), 1);
    answer("1", PurchaseResult_Success);
    EXPECT_EQ(coins(), 2500);
}

TEST_F(RealMoneyPurchaseTest, CountsAreKeptPerRowAndMirroredInTheStoredSettings) {
    // Row 3 comes before row 0 and is repeated, which shows that the stored text is sorted by row
    // and adds repeats to one entry.
    for (const int id : {3, 0, 3}) {
        shop()->purchase(id, 0);
        answer(orders().back().first, PurchaseResult_Success);
    }
    EXPECT_EQ(storedCounts(), "0-1;3-2");
    EXPECT_EQ(shop()->getPurchaseCnt(3), 2);
    EXPECT_EQ(shop()->getPurchaseCnt(7), 0);
    // Without a row the counts are added up: one of row 0 and two of row 3.
    EXPECT_EQ(shop()->getPurchaseCnt(), 3);
    EXPECT_TRUE(shop()->isAnyPurchased());
    EXPECT_FLOAT_EQ(shop()->getTotalPurchased(), 0.99f + 2 * 9.99f);

    // The next launch reads the same counts.
    ShopModule::resetForTest();
    ItemModule::resetForTest();
    EXPECT_EQ(shop()->getPurchaseCnt(3), 2);
    EXPECT_EQ(shop()->getPurchaseCnt(0), 1);
}

TEST_F(RealMoneyPurchaseTest, AnOlderInstallsStoredCountsAreTakenOverOnceWithoutRows) {
    // An install from before the ledger: no inventory file yet.
    ShopModule::resetForTest();
    ItemModule::resetForTest();
    // The save file and its backup both go, after the modules were dropped, so that the stored
    // text is the one source left for the counts. The text must be in place before the first call
    // of shop() below.
    engine::FileUtils::getInstance()->removeFile(writablePath(ItemModule::kSaveFileName));
    engine::FileUtils::getInstance()->removeFile(writablePath(ItemModule::kSaveFileName) + ".bak");
    engine::UserDefault::getInstance()->setStringForKey(ShopModule::kKeyPurchaseTimes, "2-1;77-4");
    EXPECT_EQ(shop()->getPurchaseCnt(2), 1);
    EXPECT_EQ(shop()->getPurchaseCnt(77), 4);
    // Row 77 keeps its count of 4 but has no price in the catalogue, so the total is the single
    // purchase of row 2.
    EXPECT_FLOAT_EQ(shop()->getTotalPurchased(), 4.99f) << "a count without a row adds nothing";
}

TEST_F(RealMoneyPurchaseTest, ThePriceIsBookedInRoundedCents) {
    // Floats sit slightly beside the written price. 4.99f times 100 is just under 499 and must
    // round up to it, while 1.005f is just under 1.005 and must give 100. Multiplied as a float,
    // the latter would become exactly 100.5 and could round to 101. A negative price counts as 0.
    const struct {
        float price;
        int cents;
    } cases[] = {{4.99f, 499}, {0.99f, 99}, {19.99f, 1999}, {0.29f, 29}, {1.005f, 100}, {0.f, 0}, {-3.f, 0}};
    for (const auto& c : cases) EXPECT_EQ(ShopModule::priceInCents(c.price), c.cents) << c.price;
    EXPECT_EQ(static_cast<int>(4.99f * 100.f), 498) << "the cut the rounding mends";
}

TEST_F(RealMoneyPurchaseTest, TheSuccessMessageOpensAndItsCloseShowsWhatThePackBrought) {
    const struct {
        const char* what;
        int id;
        bool highlight;
        bool display;  // two or more non-coin items: the display, else the coins fly
    } cases[] = {
        {"coins only", 2, false, false},
        {"coins and two boosters", 3, false, true},
        {"the highlight row", ShopItemId_Highlight, true, true},
        {"two boosters, no coins", 8, false, true},
        {"coins and one booster each of two", 16, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shop()->purchase(c.id, 0);
        answer(orders().back().first, PurchaseResult_Success);
        ShopBuyWarning* message = nullptr;
        // A message from an earlier case may still be a child of the home scene while its closing
        // plays, so messages that are closing are passed over.
        for (engine::Node* child : home()->getChildren())
            if (auto* m = dynamic_cast<ShopBuyWarning*>(child); m && !m->isClosing()) message = m;
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getStyle(), ShopBuyWarnStyle_PurchaseSucceed);
        EXPECT_EQ(message->isHighlight(), c.highlight);
        message->close();
        ShopBuyDisplay* display = ShopBuyDisplay::getInstance();
        // The display is a single shared object, so having a parent is what tells that it is on
        // screen. Row 2 brings just coins and leaves it off; row 8 brings two boosters and no
        // coins and puts it on.
        EXPECT_EQ(display->getParent() != nullptr, c.display);
        if (c.display) {
            EXPECT_EQ(display->getCatalogueId(), c.id);
            display->close();
        }
        // Gives the display time to play its closing and leave its parent, so the next case does
        // not find it still on screen.
        step(5.f);
        EXPECT_EQ(display->getParent(), nullptr);
    }
}

TEST_F(RealMoneyPurchaseTest, TheFixedPurchasesSkipCoinRows) {
    // Both calls lead to a fixed row. When that row turns out to hold coins, they must stop before
    // the store is asked, and nothing is granted.
    shop()->purchaseMax6Life();
    shop()->purchaseOpenVault();
    EXPECT_TRUE(orders().empty()) << "rows 19 and 20 are coin rows in the sample catalogue";
    EXPECT_EQ(coins(), 0);
}

}  // namespace
