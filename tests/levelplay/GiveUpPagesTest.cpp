// The give-up warning pages: the list and the count of pages from the
// player's state, the walk through the list, and how a page is set up.
#include <gtest/gtest.h>

#include <vector>

#include "components/Activity/WeekTaskModule.h"
#include "components/GamePower/GamePowerWinCombo.h"
#include "components/GameUI/MoreStepUITips.h"
#include "components/HomeUI/WinComboModule.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scene.h"
#include "scenes/ScenesFixture.h"

namespace {

using Tips = MoreStepUITips;
using Pages = std::vector<Tips::TipsType>;

// The cases talk to the page code through singletons: a test writes a player with become() and
// then calls the static page functions or refreshes a screen. SetUp leaves a running scene behind,
// which screen() needs as the parent of the layer it loads.
class GiveUpPagesTest : public ScenesFixture {
protected:
    struct Player {
        int level;       // the level index played
        int lastLevel;   // the player's newest level index
        int enterTimes;  // of the played level
        bool infiniteLives;
        int streak;
        bool bought;
    };
    // Overwrites each part of the player's state that a case names, also when the value is false
    // or 0, because the singletons live on from one case to the next. A 0 for the lives time ends
    // what a case with infinite lives had set.
    static void become(const Player& p) {
        MPlayerData* player = MPlayerData::getInstance();
        player->unLockLevel(p.lastLevel, 0);
        player->setLevelEnterTimes(p.level, p.enterTimes);
        player->setInfinitLifeCD(p.infiniteLives ? 3600 : 0);
        GameModelController::getInstance()->setLevel(p.level);
        WinComboModule::getInstance()->setTempContinuousSuccessCnt(p.streak);
        // A player who bought once has one real-money purchase in the ledger.
        ProtoCommon::PurchaseLedger ledger = ItemModule::getInstance()->getPurchaseLedger();
        // The ledger here is a copy, so it has to be emptied, filled and handed back with
        // setPurchaseLedger. Without the clearing, the purchase of one case would still count for
        // the next player.
        ledger.clear_counts();
        if (p.bought) {
            auto* count = ledger.add_counts();
            count->set_catalogueid(1);
            count->set_count(1);
        }
        // Set for buyers and non-buyers alike, so the two ledgers differ only in the purchase
        // entry.
        ledger.set_countsimported(true);
        ItemModule::getInstance()->setPurchaseLedger(ledger);
        ShopModule::resetForTest();
    }
    // Gives null when the layer is missing or is not a MoreStepUITips, and adds nothing to the
    // scene then. The caller has to check the result before using it.
    static Tips* screen() {
        auto* tips = dynamic_cast<Tips*>(QCoreLayer::Layer("MoreStepUITips"));
        if (tips) engine::Director::getInstance()->getRunningScene()->addChild(tips);
        return tips;
    }
    void SetUp() override {
        ScenesFixture::SetUp();
        director()->runWithScene(engine::Scene::create());
        // One frame runs after the scene is handed to the director and before a test asks for the
        // running scene.
        frame();
    }
};

// The announced count is a value of its own and not the length of the list: the first player has
// four pages but 3 are announced.
TEST_F(GiveUpPagesTest, PagesAndTheirCountFromThePlayersState) {
    struct Case {
        const char* what;
        Player player;
        Tips::UIType type;
        // Compared as a vector, so the order of the pages matters as well as which ones are there.
        Pages pages;
        int announced;
    };
    // The first three rows change one thing at a time. A purchase, or level index 50 in place of
    // 120, leaves the four pages as they were but lowers the announced count from 3 to 2.
    const Case cases[] = {
        {"more shots on the newest level, first entry, streak 2, never bought",
         {120, 120, 1, false, 2, false},
         Tips::UIType_MoreStep,
         {Tips::TipsType_Add5, Tips::TipsType_Crown, Tips::TipsType_WinStreak, Tips::TipsType_LoseLife},
         3},
        {"the same after a purchase",
         {120, 120, 1, false, 2, true},
         Tips::UIType_MoreStep,
         {Tips::TipsType_Add5, Tips::TipsType_Crown, Tips::TipsType_WinStreak, Tips::TipsType_LoseLife},
         2},
        {"the same below level index 100",
         {50, 50, 1, false, 2, false},
         Tips::UIType_MoreStep,
         {Tips::TipsType_Add5, Tips::TipsType_Crown, Tips::TipsType_WinStreak, Tips::TipsType_LoseLife},
         2},
        {"giving up with infinite lives and nothing else",
         {30, 40, 3, true, 0, false},
         Tips::UIType_GiveUp,
         {},
         0},
        {"giving up without infinite lives",
         {30, 40, 3, false, 0, false},
         Tips::UIType_GiveUp,
         {Tips::TipsType_LoseLife},
         1},
        {"a streak before the feature unlocks counts nothing",
         {5, 5, 2, true, 3, false},
         Tips::UIType_MoreStep,
         {Tips::TipsType_Add5},
         1},
        {"a replayed level gives no crown page",
         {20, 40, 1, true, 2, false},
         Tips::UIType_MoreStep,
         {Tips::TipsType_Add5},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both calls below take just the screen type, so the player has to be in the singletons
        // before them.
        become(c.player);
        // A new list for each case, since getPageVecotr fills the one it is given.
        Pages pages;
        Tips::getPageVecotr(pages, c.type);
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(Tips::getTotalPagesNum(c.type), c.announced);
    }
}

// getTipsType takes the first page that applies out of the list and returns it. Pages it passes
// over stay in the list, and None comes back when no page applies.
TEST_F(GiveUpPagesTest, NextPageWalksTheListAndLeavesWhatItPasses) {
    Tips tips;
    struct Case {
        const char* what;
        int streak;
        Pages list;
        Tips::TipsType next;
        Pages left;
    };
    // With a streak of 2, the list of figure and streak gives the streak page and keeps the
    // figure. With a streak of 0 the same list gives None and loses nothing.
    const Case cases[] = {
        {"the front page",
         0,
         {Tips::TipsType_Add5, Tips::TipsType_Crown},
         Tips::TipsType_Add5,
         {Tips::TipsType_Crown}},
        {"an empty list", 0, {}, Tips::TipsType_None, {}},
        {"the figure and a gone streak stay",
         0,
         {Tips::TipsType_WinStreakFigure, Tips::TipsType_WinStreak},
         Tips::TipsType_None,
         {Tips::TipsType_WinStreakFigure, Tips::TipsType_WinStreak}},
        {"a streak that counts is taken",
         2,
         {Tips::TipsType_WinStreakFigure, Tips::TipsType_WinStreak},
         Tips::TipsType_WinStreak,
         {Tips::TipsType_WinStreakFigure}},
        {"passed over to a later page",
         0,
         {Tips::TipsType_WinStreak, Tips::TipsType_Roulette},
         Tips::TipsType_Roulette,
         {Tips::TipsType_WinStreak}},
    };
    become({20, 20, 1, false, 0, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case: the streak of 2 from the fourth row would otherwise still count
        // in the fifth, where the streak page has to be passed over for the roulette.
        WinComboModule::getInstance()->setTempContinuousSuccessCnt(c.streak);
        // A copy, because the call removes the returned page from the list it gets.
        Pages list = c.list;
        EXPECT_EQ(tips.getTipsType(list), c.next);
        EXPECT_EQ(list, c.left);
    }
}

// One screen is refreshed again and again, so the steps depend on their order: the last check
// relies on the timeline that the roulette page started.
TEST_F(GiveUpPagesTest, PagesSetUpTheirNodesAndPlayTheirTimeline) {
    become({20, 20, 1, false, 5, false});
    Tips* tips = screen();
    ASSERT_NE(tips, nullptr);
    auto* desc = tips->getCcbVarByName<engine::Label>("desc");

    tips->refreshAnim(Tips::TipsType_WinStreak);
    auto* streak = tips->getCcbVarByName<GamePowerWinCombo>("liansheng_progress");
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getCcbVarByName<engine::Label>("lbNum")->getString(), "+3") << "a streak of 5 shows +3";
    EXPECT_EQ(streak->getRunningSequenceName(), "ban3");
    EXPECT_FLOAT_EQ(streak->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage(), 100.f);
    EXPECT_EQ(desc->getString(), "Don't lose your Winning Streak!");
    EXPECT_EQ(desc->getOverflow(), engine::Label::Overflow::SHRINK);
    EXPECT_EQ(tips->getRunningSequenceName(), "winStreak");

    // The task has to be set before the refresh that shows it. For {2, 5} the page plays "day5"
    // with the bar at 50 percent, the first two bows on "fail" and the other two on "1".
    WeekTaskModule::getInstance()->setCurrentTask({2, 5});
    tips->refreshAnim(static_cast<Tips::TipsType>(8));
    EXPECT_FLOAT_EQ(tips->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage(), 50.f);
    const char* bows[4] = {"fail", "fail", "1", "1"};
    // The node names count from 1, so i = 0 looks up "anchor_1_bow" and i = 3 "anchor_4_bow".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tips->getCcbVarByName<QCoreLayer>("anchor_" + std::to_string(i + 1) + "_bow")
                      ->getRunningSequenceName(),
                  bows[i]);
    EXPECT_EQ(tips->getRunningSequenceName(), "day5");

    // The streak goes down from 5 to 2, and of the three monkeys only the second is shown.
    WinComboModule::getInstance()->setTempContinuousSuccessCnt(2);
    tips->refreshAnim(Tips::TipsType_WinStreakFigure);
    EXPECT_FALSE(tips->getCcbVarByName<engine::Node>("monkey1")->isVisible());
    EXPECT_TRUE(tips->getCcbVarByName<engine::Node>("monkey2")->isVisible());
    EXPECT_FALSE(tips->getCcbVarByName<engine::Node>("monkey3")->isVisible());

    tips->refreshAnim(Tips::TipsType_Roulette);
    EXPECT_EQ(desc->getString(), "If you give up now, you will lose the key you gained in this level");
    EXPECT_EQ(tips->getRunningSequenceName(), "day4");
    // None must leave the screen alone, so "day4" is still the name set by the roulette refresh
    // above.
    tips->refreshAnim(Tips::TipsType_None);
    EXPECT_EQ(tips->getRunningSequenceName(), "day4") << "no page for an exhausted list";
}

}  // namespace
