// The daily reward's draw on a launched app: the day's box and its prices,
// the draw that starts when the box has entered (the streak and the week
// recorded), the claim and the double with exact inventory deltas over seeded
// draws, the exit that pays nothing, a kill at any write between the draw and
// the claim paying the day's items exactly once with the streak step and the
// week's items, and failing writes that pay nothing or pay once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "HomeFixture.h"
#include "components/GameUI/DailyRewardData.h"
#include "components/GameUI/DailyRewardScene.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/base/WeakRef.h"
#include "support/WriteFail.h"

namespace {

using Stage = engine::FileUtils::WriteStage;

// The payment tests share one pattern: snapshot the inventory with counts(), act, then compare
// difference() with the copyOf() of the drawn cards. Whole maps are compared, so a change to an
// item that was not drawn fails too. The scene's close callback raises closed, which tests wait on
// and set back to 0 before the next draw.
class DailyDrawTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
    }
    static ItemModule* inventory() { return ItemModule::getInstance(); }
    static std::map<ItemProp, int> counts() {
        std::map<ItemProp, int> all;
        for (ItemProp id = 1; id <= 10; ++id) all[id] = inventory()->getItemCount(id);
        return all;
    }
    // Turns cards into the inventory change they should cause. Every id starts at 0 because map
    // equality compares keys as well, and difference() has all ten. Item 10 is multiplied by 60,
    // so a card of 30 adds 1800, or 3600 with times = 2. With times = 0 the result is all zeros,
    // the expectation for a draw that pays nothing.
    static std::map<ItemProp, int> copyOf(const DailyRewardScene::PairList& cards, int times = 1) {
        std::map<ItemProp, int> delta;
        for (ItemProp id = 1; id <= 10; ++id) delta[id] = 0;
        for (const auto& [item, count] : cards) delta[item] += times * (item == 10 ? count * 60 : count);
        return delta;
    }
    static std::map<ItemProp, int> difference(const std::map<ItemProp, int>& after,
                                              const std::map<ItemProp, int>& before) {
        std::map<ItemProp, int> d;
        // Both maps must hold the same ids, as two results of counts() do; at() throws on a
        // missing one.
        for (const auto& [id, n] : after) d[id] = n - before.at(id);
        return d;
    }
    // Opens the day's draw and steps until its cards are revealed.
    DailyRewardScene* openDay(int day, unsigned seed) {
        // Seeding right before the scene is made lets a seed repeat its draw. Null comes back when
        // the scene is not created or its cards are not revealed in 10 s, so callers assert on it.
        srand(seed);
        DailyRewardScene* scene = DailyRewardScene::createCcb(day, [this] { ++closed; });
        if (!scene) return nullptr;
        // The number of cards to wait for: two on day 3, three on day 7 and one on the other days.
        const int n = day == 3 ? 2 : day == 7 ? 3 : 1;
        if (!stepUntil([scene, n] { return scene->getRevealed() >= n; }, 10.f)) return nullptr;
        step(1.f);
        return scene;
    }
    static size_t weekItemCount() {
        DailyRewardData::PairList week;
        DailyRewardData::getInstance()->getPairVec(week);
        return week.size();
    }
    int closed = 0;
};

TEST_F(DailyDrawTest, EachDayOpensItsBoxWithItsCardsAndPrices) {
    const struct {
        int day;
        DailyRewardScene::BoxType type;
        size_t cards;
        const char* price;
        const char* discount;
    } cases[] = {
        {1, DailyRewardScene::BoxType_Small, 1, "35", "70"},  {2, DailyRewardScene::BoxType_Small, 1, "35", "70"},
        {3, DailyRewardScene::BoxType_Star, 2, "65", "130"},  {6, DailyRewardScene::BoxType_Small, 1, "35", "70"},
        {7, DailyRewardScene::BoxType_Crown, 3, "100", "200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        // The previous row's draw leaves the taken flag set, as the check after openDay() shows.
        // Clearing it and resetting gives each row an undrawn day within one launch.
        engine::UserDefault::getInstance()->setBoolForKey(DailyRewardData::kTakenKey, false);
        DailyRewardData::getInstance()->reset();
        // Read before the draw, so the rise is measured for this row alone. The box starts by
        // itself and onStartClick() is then called as well: a streak of 3 must become 4, not 5.
        const int streak = MPlayerData::getInstance()->getConLoginDays();
        DailyRewardScene* scene = openDay(c.day, 9);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(DailyRewardData::kTakenKey, false));
        EXPECT_EQ(scene->getBoxType(), c.type);
        EXPECT_EQ(scene->getDrawnList().size(), c.cards);
        auto* btn = scene->getCcbVarByName<QCoreBtnScale>("rewardBtn");
        EXPECT_EQ(btn->getCcbVarByName<engine::Label>("price")->getString(), c.price);
        EXPECT_EQ(btn->getCcbVarByName<engine::Label>("discount")->getString(), c.discount);
        scene->onStartClick();  // the button after the box's own start
        EXPECT_EQ(MPlayerData::getInstance()->getConLoginDays(), streak + 1) << "the start adds a day, once";
        // The list must hold this row's cards alone: 2 on day 3, not 4 with the single cards of
        // the two rows before it.
        DailyRewardData::PairList week;
        DailyRewardData::getInstance()->getPairVec(week);
        EXPECT_EQ(week.size(), c.cards) << "the items are recorded in the week";
        // The level powers are never open: gold, and on day 7 thirty minutes.
        for (const auto& [item, count] : scene->getDrawnList()) {
            EXPECT_TRUE(item == 5 || item == 10) << item;
            if (item == 5) EXPECT_TRUE(count >= 10 && count <= 20) << count;
            if (item == 10) EXPECT_EQ(count, 30);
        }
        // Closing can free the scene while the wait still polls it, so the condition accepts
        // either a dead reference or a scene without a parent.
        engine::WeakRef<DailyRewardScene> weak(scene);
        scene->onExitClick();
        ASSERT_TRUE(stepUntil([&weak] { return !weak.get() || !weak.get()->getParent(); }, 10.f))
            << "the draw leaves when it closes";
    }
}

TEST_F(DailyDrawTest, ClaimPaysOnceAndTheExitPaysNothing) {
    for (unsigned seed : {2u, 5u, 13u}) {
        DailyRewardScene* scene = openDay(7, seed);
        ASSERT_NE(scene, nullptr);
        // The cards are copied out first, because the scene may be gone by the time a later
        // comparison needs them.
        const DailyRewardScene::PairList cards = scene->getDrawnList();
        const auto before = counts();
        scene->onClaimClick();
        EXPECT_EQ(difference(counts(), before), copyOf(cards)) << "seed " << seed;
        // No time passes between the two claims, so the scene is still there and has to refuse the
        // second one itself.
        scene->onClaimClick();
        EXPECT_EQ(difference(counts(), before), copyOf(cards)) << "a second claim pays nothing";
        ASSERT_TRUE(stepUntil([this] { return closed > 0; }, 10.f));
        // Without this the next wait would succeed at once on the old count, before the new scene
        // had closed.
        closed = 0;
    }
    DailyRewardScene* scene = openDay(1, 4);
    ASSERT_NE(scene, nullptr);
    const auto before = counts();
    // Leaving without a claim must also drop the kept cards; a pending reward left here would be
    // paid by the next load of the inventory.
    scene->onExitClick();
    ASSERT_TRUE(stepUntil([this] { return closed > 0; }, 10.f));
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(inventory()->getPendingReward(DailyRewardScene::kPendingKey), nullptr) << "a start finds nothing kept";
}

TEST_F(DailyDrawTest, DoubleWithExactlyTheCostPaysTwoCopies) {
    DailyRewardScene* scene = openDay(7, 6);
    ASSERT_NE(scene, nullptr);
    // Brings the gold, item 5, to exactly 100, the price of a day 7 double: a balance of 40 gets
    // 60, one of 250 gets -150. It comes before the snapshot so that this change stays out of the
    // measured difference.
    inventory()->exchangeItems(0, 5, 100 - inventory()->getGoldCoins());
    const DailyRewardScene::PairList cards = scene->getDrawnList();
    const auto before = counts();
    scene->onDoubleClick();
    // The cost and both copies land in one difference: a single gold card of 15 gives 30 - 100 =
    // -70. getCoins() leaves the cost out and reads 30.
    auto expected = copyOf(cards, 2);
    expected[5] -= 100;
    EXPECT_EQ(difference(counts(), before), expected);
    EXPECT_TRUE(scene->isDoubled());
    int gold = 0;
    for (const auto& [item, count] : cards) gold += item == 5 ? count : 0;
    EXPECT_EQ(scene->getCoins(), 2 * gold) << "the coins flown count both copies";
    step(5.f);
    scene->onExitClick();
    ASSERT_TRUE(stepUntil([this] { return closed > 0; }, 10.f));
    EXPECT_EQ(difference(counts(), before), expected) << "the exit after a double pays nothing more";
}

TEST_F(DailyDrawTest, ADrawThatCannotBeRecordedPaysNothingAndOneNotKeptIsPaidOnceFromItsRecord) {
    // The two records carry different weight. If the settings cannot be written, the draw does not
    // count: no items, no streak step, nothing in the week. If only the inventory's copy fails,
    // the settings still hold the draw and it is paid from there.
    const struct {
        const char* what;
        const char* failing;
        const char* logged;
        bool paid;
    } cases[] = {
        {"the draw's record in the stored settings", "UserDefault.xml", "could not be saved", false},
        {"the cards kept with the inventory", ItemModule::kSaveFileName, "could not be kept", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = counts();
        const int streak = MPlayerData::getInstance()->getConLoginDays();
        const size_t weekItems = weekItemCount();
        DailyRewardScene* scene = nullptr;
        {
            // The failure lasts for this block only, so the claim below runs with working writes.
            // The check on failed() makes sure the named file was really written to, since
            // otherwise the row would prove nothing.
            write_fail::FailingWrites failing(c.failing);
            engine::LogCapture log;
            scene = openDay(7, 9);
            ASSERT_NE(scene, nullptr);
            EXPECT_GE(failing.failed(), 1);
            EXPECT_TRUE(log.contains(c.logged));
        }
        const DailyRewardScene::PairList cards = scene->getDrawnList();
        scene->onClaimClick();
        EXPECT_EQ(difference(counts(), before), copyOf(cards, c.paid ? 1 : 0));
        EXPECT_EQ(MPlayerData::getInstance()->getConLoginDays(), streak + (c.paid ? 1 : 0));
        EXPECT_EQ(weekItemCount(), weekItems + (c.paid ? cards.size() : 0));
        ASSERT_TRUE(stepUntil([this] { return closed > 0; }, 10.f));
        closed = 0;

        // Dropping the singletons and the settings held in memory makes the next reads come from
        // disk, as on a new start. The counts() call below loads the inventory again, which is
        // when a reward still kept would be paid.
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        EXPECT_EQ(difference(counts(), before), copyOf(cards, c.paid ? 1 : 0)) << "a start pays nothing more";
        EXPECT_EQ(MPlayerData::getInstance()->getConLoginDays(), streak + (c.paid ? 1 : 0));
        launchToHomePage();
        // A fatal assertion inside launchToHomePage() returns only from that function, so the loop
        // has to stop itself before using a page that may not exist.
        if (HasFatalFailure()) return;
    }
}

// The write hook is a plain function and cannot capture, so its state is global. Only the child
// sets these values and installs the hook; the parent's own writes are not counted.
int g_killAt = 0;
int g_stages = 0;
void killAtEvent(Stage, const std::string&) {
    // Events count from 1 over all files and stages. SIGKILL cannot be handled, so no destructor
    // or late flush runs and the disk stays exactly as the write left it.
    if (++g_stages == g_killAt) raise(SIGKILL);
}

// A child opens day 7 and claims, killed at write event k; the next start
// pays the day's items exactly once whatever k was (or nothing when the kill
// came before the draw was kept).
TEST_F(DailyDrawTest, AKillAtAnyWriteBetweenTheDrawAndTheClaimPaysOnce) {
    // The same seed draws the same items in every child.
    srand(17);
    // The parent draws the expected cards without opening a scene. The child seeds with 17 just
    // before its own draw, and exits with 3 if the result differs.
    const DailyRewardScene::PairList items = DailyRewardScene::generateRewardItems(DailyRewardScene::BoxType_Crown);
    int paidRuns = 0;
    // The number of write events is not known beforehand: k grows until a child finishes without
    // being killed. The limit of 80 keeps a child that is killed every time from looping forever.
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at write event " + std::to_string(k));
        // Settings still in memory go to disk before the fork, so the baseline survives when the
        // parent later drops its copy. The baseline is taken anew for each k because paid runs add
        // up in the same files.
        engine::UserDefault::getInstance()->flush();
        const auto before = counts();
        const int streak = MPlayerData::getInstance()->getConLoginDays();
        const size_t weekItems = weekItemCount();
        const pid_t child = fork();
        if (child == 0) {
            g_killAt = k;
            g_stages = 0;
            engine::FileUtils::setWriteStageHookForTest(&killAtEvent);
            srand(17);
            DailyRewardScene* scene = DailyRewardScene::createCcb(7, nullptr);
            scene->onStartClick();
            scene->onClaimClick();
            // _exit() ends the child without running the test framework's or the parent's exit
            // handlers a second time.
            _exit(scene->getDrawnList() == items ? 0 : 3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed) ASSERT_EQ(WEXITSTATUS(status), 0) << "the child drew the same items";

        resetAppSingletons();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
        const auto after = counts();  // the inventory's load pays what it finds kept
        EXPECT_EQ(inventory()->getPendingReward(DailyRewardScene::kPendingKey), nullptr);
        // Whether the draw was paid is read from the inventory, not predicted from k. The streak
        // and the week must then agree with it, which holds wherever the kill fell.
        const bool paid = after != before;
        EXPECT_EQ(MPlayerData::getInstance()->getConLoginDays(), streak + (paid ? 1 : 0))
            << "the streak steps with the payment, or neither";
        EXPECT_EQ(weekItemCount(), weekItems + (paid ? items.size() : 0)) << "and the week's items";
        if (paid) {
            EXPECT_EQ(difference(after, before), copyOf(items)) << "paid once";
            ++paidRuns;
        }
        if (!killed) {
            EXPECT_NE(after, before);
            break;
        }
        ASSERT_LT(k, 80);
    }
    // The last, unkilled run accounts for one payment, so at least one killed run must have been
    // paid by the following load.
    EXPECT_GE(paidRuns, 2);
}

}  // namespace
