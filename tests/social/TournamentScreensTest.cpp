// The tournament's screens on the launched home page: the reward popup's
// panels, the table's rows, countdown, pinned row and the reward it collects
// on opening, and the home shortcut's labels and taps.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TimeModule.h"
#include "common/support/CustomEvents.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopBuyWarning.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/LeaderboardRewardUI.h"
#include "components/Social/LeaderboardShortcutUI.h"
#include "components/Social/LeaderboardStar.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "homeui/HomeFixture.h"

namespace {

// Checks the tournament's popup, table and home shortcut by changing the tournament module and the
// clock, then reading nodes and labels by their UI names. launchAt comes first in each test: it
// sets the level, launches the page and makes server and device time agree, which startTournament
// needs for its sign-up. Time then moves through trustClock where a screen is opened afterwards,
// or through jumpAndStep where a screen already shown has to catch up in its ticks. Module, table
// and profile are singletons, so a change made through one of them is seen by the screens.
class TournamentScreensTest : public HomeFixture {
protected:
    // The level is set before the launch so that the page is built with it; the clock is trusted
    // last, just before the test goes on.
    void launchAt(int lastLevel) {
        MPlayerData::getInstance()->unLockLevel(lastLevel, 0);
        launchToHomePage();
        trustClock();
    }
    static int64_t deviceNow() {
        return static_cast<int64_t>(engine::Clock::getInstance().unixTimeSeconds());
    }
    // The device clock moved ahead; the server agrees with it from now on.
    static int64_t trustClock(int64_t ahead = 0) {
        // The cast in deviceNow drops the fraction, so both clocks stand on the same whole second;
        // with ahead = 0 the time stays and only the agreement is renewed.
        const int64_t now = deviceNow() + ahead;
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(now));
        TimeModule::getInstance()->onServerTime(now);
        return now;
    }
    // A jump the time service notices in its tick, then its answer.
    static void jumpAndStep(int64_t ahead) {
        trustClock(ahead);
        // Just over a second, so that a once-a-second tick falls inside the step and meets the
        // jump.
        step(1.05f);
        TimeModule::getInstance()->onServerTime(deviceNow());
        // Gives the screens a tick after the answer; a jump of N seconds thus ends about N + 2 on
        // the clock.
        step(1.05f);
    }
    static LeaderboardModule* tournament() { return LeaderboardModule::getInstance(); }
    static bool visible(QCoreLayer* screen, const char* name) {
        engine::Node* node = screen->getCcbVarByName<engine::Node>(name);
        return node && node->isVisible();
    }
    static std::string text(QCoreLayer* screen, const char* name) {
        auto* label = screen->getCcbVarByName<engine::Label>(name);
        // A missing label gives a text that no expected value equals, so it cannot pass for an
        // empty one.
        return label ? label->getString() : "<none>";
    }
    static LeaderboardShortcutUI* shortcut() {
        engine::Node* holder = page() ? page()->getCcbVarByName<engine::Node>("leaderboart") : nullptr;
        if (!holder) return nullptr;
        // The named node may be the button itself or a holder with the button among its direct
        // children; both layouts are accepted.
        if (auto* button = dynamic_cast<LeaderboardShortcutUI*>(holder)) return button;
        for (engine::Node* child : holder->getChildren())
            if (auto* button = dynamic_cast<LeaderboardShortcutUI*>(child)) return button;
        return nullptr;
    }
    // A tournament that runs, the player 10 stars ahead of every bot.
    static void startTournament() {
        tournament()->signup(3, 0);
        // The sign-up is refused without trusted time or below last level 25, so a test that
        // skipped launchAt would stop being meaningful here.
        ASSERT_EQ(tournament()->getStatus(), LeaderboardStatus_Running);
    }
};

TEST_F(TournamentScreensTest, TheRewardPopupShowsGoldOrBombsAndFliesGoldOnClose) {
    launchAt(5);
    const struct {
        bool gold;
        int count;
        const char* icon;  // the one gold icon shown, or none
    } cases[] = {{true, 1000, "icon_gold_1000"},
                 {true, 500, "icon_gold_500"},
                 {true, 250, "icon_gold_250"},
                 {true, 300, nullptr},
                 {false, 2, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        int closed = 0;
        LeaderboardRewardUI* popup = LeaderboardRewardUI::popup(c.gold, c.count, [&closed] { ++closed; });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getParent(), director()->getRunningScene());
        EXPECT_EQ(visible(popup, "node_gold"), c.gold);
        EXPECT_EQ(visible(popup, "node_penguin"), !c.gold);
        // For 300 gold and for bombs c.icon is null: the left side of && is then false, nothing is
        // compared with a null string, and all three icons must be hidden.
        for (const char* icon : {"icon_gold_1000", "icon_gold_500", "icon_gold_250"})
            EXPECT_EQ(visible(popup, icon), c.icon && std::string(icon) == c.icon) << icon;
        EXPECT_EQ(text(popup, "lbl_penguin_cnt"), "x" + std::to_string(c.count));
        engine::WeakRef<LeaderboardRewardUI> held(popup);
        // The second close arrives while the popup is already going; the callback must still run
        // once.
        popup->close();
        popup->close();
        EXPECT_EQ(closed, 1);
        ASSERT_TRUE(stepUntil([&] { return held.get() == nullptr || !held->getParent(); }, 2.f));
        EXPECT_EQ(shown<AddGoldUI>() != nullptr, c.gold) << "the coin fly-in for gold only";
        // Lets the coin fly-in finish, or the bomb case would find the AddGoldUI of the gold case
        // before it.
        step(5.f);
    }
}

TEST_F(TournamentScreensTest, TheTableListsTheRowsCountsDownAndPinsThePlayersRow) {
    launchAt(30);
    startTournament();
    // The jump below subtracts the time already run since this start, so the clock lands on start
    // + 259,200 - 3,545 however long the launch took; 3,545 s is 59 * 60 + 5, shown as 00 : 59 :
    // 05.
    const int64_t start = tournament()->getStartTime();
    // 59 minutes and 5 seconds before the end.
    trustClock(LeaderboardModule::kRankDuration - 3545 - (trustClock() - start));
    // getData is read-only for callers; the cast lets the test edit a bot's row in the module's
    // own record.
    ProtoCommon::LeaderboardData& data = const_cast<ProtoCommon::LeaderboardData&>(tournament()->getData());

    LeaderboardStar* table = LeaderboardStar::getInstance();
    ASSERT_NE(table, nullptr);
    int closed = 0;
    table->open([&closed] { ++closed; });
    EXPECT_EQ(table->getParent(), director()->getRunningScene());
    ASSERT_EQ(table->getRows().size(), 50u);
    for (size_t i = 0; i < 50; ++i) EXPECT_EQ(table->getRows()[i].rank, static_cast<int>(i));
    EXPECT_EQ(text(table, "timer_lbl_cd"), "00 : 59 : 05");
    EXPECT_TRUE(visible(table, "timer_lbl_cd"));
    EXPECT_FALSE(visible(table, "timer_sprite_end"));
    // The ticks need not line up with the step, so the label may be one second behind: 03 or 04
    // are both right.
    step(2.05f);
    const std::string later = text(table, "timer_lbl_cd");
    EXPECT_TRUE(later == "00 : 59 : 03" || later == "00 : 59 : 04") << later << ": ticks once a second";

    engine::TableView* view = table->getTableView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(table->tableCellSizeForIndex(view, 0).height, 69.f);
    EXPECT_EQ(table->tableCellSizeForIndex(view, 1).height, 63.f);

    // The pinned row: the player's, with the profile's name, between the anchors.
    LeaderboardStarItem* me = table->getMePop();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->getInfo().isMe);
    EXPECT_EQ(text(me, "lbl_name"), MPlayerData::getInstance()->getUserName());
    EXPECT_TRUE(visible(me, "sprite_self"));
    // A node's position is relative to its parent, so the row and the anchors are compared in
    // world space.
    const auto worldY = [](engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition()).y;
    };
    table->refreshSlefInfoPlanePos();
    EXPECT_LE(worldY(me), worldY(table->getCcbVarByName<engine::Node>("anchor_shown_top")) + 0.01f);
    EXPECT_GE(worldY(me), worldY(table->getCcbVarByName<engine::Node>("anchor_shown_bottom")) - 0.01f);
    MPlayerData::getInstance()->setUserName("Zed");
    EXPECT_EQ(text(me, "lbl_name"), "Zed") << "a rename reaches the pinned row at once";

    // A bot's row: its whole stars, its place's bombs; debug mode shows index and budget.
    data.mutable_players(0)->set_stars(12.9f);
    data.mutable_players(0)->set_rank(4);
    LeaderboardStarItem* row =
        dynamic_cast<LeaderboardStarItem*>(QCoreLayer::Layer(LeaderboardStarItem::kFileName));
    ASSERT_NE(row, nullptr);
    // The row is drawn from this struct alone, without a table: 12 of the 12.9 stars, and a
    // zero-based place 4 that appears as 5 on the label.
    LeaderboardStarRow bot{data.players(0).name(), false, 0, 12, data.players(0).pendingstars(), 4};
    row->setInfo(bot);
    EXPECT_EQ(text(row, "lbl_stars"), "12");
    EXPECT_EQ(text(row, "lbl_penguin"), "x3");
    EXPECT_EQ(text(row, "lbl_rank"), "5");
    EXPECT_TRUE(visible(row, "rank_4"));
    EXPECT_FALSE(visible(row, "rank_1"));
    tournament()->setDebugStatus(true);
    // The row does not follow the debug flag by itself; it is redrawn, and bot index 0 then reads
    // [1].
    row->refreshUI();
    EXPECT_EQ(text(row, "lbl_name"), bot.name + "[1]");
    EXPECT_EQ(text(row, "lbl_stars"), "12-" + std::to_string(bot.starBudget));
    tournament()->setDebugStatus(false);

    table->close();
    EXPECT_EQ(table->getParent(), nullptr);
    // Allows at most one call without requiring that the callback has already run when close
    // returns.
    EXPECT_LE(closed, 1);
}

TEST_F(TournamentScreensTest, OpeningTheTableAfterTheEndPaysOnce) {
    launchAt(30);
    startTournament();
    tournament()->setDebugStatus(true);
    tournament()->debugRank = 0;
    // No recalculation is asked for here: open itself must notice the end, place the player first
    // through debugRank and pay the 1,000 gold.
    trustClock(LeaderboardModule::kRankDuration + 60);
    const int gold = ItemModule::getInstance()->getGoldCoins();
    LeaderboardStar* table = LeaderboardStar::getInstance();
    ASSERT_NE(table, nullptr);
    table->open(nullptr);
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), gold + 1000);
    EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_Collected);
    EXPECT_NE(shown<LeaderboardRewardUI>(), nullptr);
    EXPECT_TRUE(visible(table, "timer_sprite_end"));
    EXPECT_FALSE(visible(table, "timer_lbl_cd"));
    table->close();
    table->open(nullptr);
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), gold + 1000) << "paid once";
    table->close();
}

TEST_F(TournamentScreensTest, TheShortcutShowsPastLevel25WithItsStateAndCountdown) {
    launchAt(25);
    ASSERT_NE(shortcut(), nullptr);
    EXPECT_FALSE(shortcut()->isShow()) << "hidden at last level 25";
    MPlayerData::getInstance()->unLockLevel(26, 0);
    EXPECT_TRUE(shortcut()->isShow());
    LeaderboardShortcutUI* button = shortcut();
    EXPECT_TRUE(visible(button, "sp_start"));
    EXPECT_FALSE(visible(button, "gp_timer"));

    startTournament();
    const int64_t start = tournament()->getStartTime();
    // Aims at 3,545 s before the end; the two steps inside use about 2 s, so the hour and minute
    // labels still read 00 and 59.
    jumpAndStep(LeaderboardModule::kRankDuration - 3545 - (deviceNow() - start));
    EXPECT_TRUE(visible(button, "gp_timer"));
    EXPECT_TRUE(visible(button, "lbl_my_rank"));
    EXPECT_FALSE(visible(button, "sp_start"));
    const int64_t left = tournament()->getExpiredTime() - TimeModule::getInstance()->getServerTime();
    // Refreshed once a second: at most a second behind.
    EXPECT_EQ(text(button, "lbl_h") + text(button, "lbl_m"), "0059");
    const int shownSeconds = std::atoi(text(button, "lbl_s").c_str());
    // A label drawn before the latest second shows more time left, never less: with 3,543 s left,
    // 3,543 % 60 = 3, and 03 or 04 is accepted.
    EXPECT_GE(shownSeconds, static_cast<int>(left % 60));
    EXPECT_LE(shownSeconds, static_cast<int>(left % 60) + 1);
    step(60.f);
    EXPECT_EQ(text(button, "lbl_my_rank"), std::to_string(tournament()->getMyRank() + 1))
        << "within a minute";

    // Past the end: the finished label, zeros; a tap opens the table, which pays.
    jumpAndStep(3600);
    // Fewer than 3,500 s were left after the steps above, so a jump of 3,600 s passes the end.
    EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_Ended);
    EXPECT_TRUE(visible(button, "lbl_finished"));
    EXPECT_EQ(text(button, "lbl_h") + text(button, "lbl_m") + text(button, "lbl_s"), "000000");
    button->onClick(nullptr, {});
    EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_Collected);
    ASSERT_NE(LeaderboardStar::getInstance(), nullptr);
    EXPECT_EQ(LeaderboardStar::getInstance()->getParent(), director()->getRunningScene());
    LeaderboardStar::getInstance()->close();
    // The button learns of the collected state in its next once-a-second refresh.
    step(1.1f);
    EXPECT_TRUE(visible(button, "sp_start")) << "the start picture again";

    // No tournament: the explanation, whose close leads to the next level.
    int called = 0;
    // The reward has been collected, so no tournament runs and open shows the explanation in place
    // of the table.
    LeaderboardShortcutUI::open([&called] { ++called; });
    ShopBuyWarning* tips = shown<ShopBuyWarning>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getStyle(), ShopBuyWarnStyle_StarRank);
    tips->close();
    EXPECT_EQ(called, 1);
}

}  // namespace
