// The end-of-level screens over a level's state: the reward screen's
// animation names and bonus-bubble flight, its labels and skip; the win
// panel's star timeline, level label and buttons.
#include <gtest/gtest.h>

#include "GetText.h"
#include "LevelFlowFixture.h"
#include "components/GameFinish/GameOverRewardNew.h"
#include "components/GameFinish/MGameOverLayer.h"
#include "components/GameFinish/MGameOverWinBtn.h"
#include "components/HomeUI/MLevelLayer.h"
#include "core/board/MBubble.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"

namespace {

// Checks the end-of-level screens without playing a level to its end. Each test enters a level,
// writes what the screen reads (shots left, times entered, stars, champion play) into the shared
// model, and only then builds the screen and adds it to the game scene. From there the test steps
// time or clicks controls found by their layout names, and reads back animation names, visibility
// and the scene type. Screens in a loop are removed before the next case, or the whole game is set
// up again, so that no case sees the one before it.
class EndScreensTest : public LevelFlowFixture {
protected:
    // Thirty equal levels give every index used here, up to 26, a level to load. The ASSERT leaves
    // only this helper when it fails, not the calling test.
    void enter(int level) {
        useLevels(std::vector<DrawnLevel>(30, DrawnLevel{1, 20, {" B B R R"}}));
        launch();
        ASSERT_TRUE(enterLevel(level));
    }
    // Gives back null when no screen could be made, so callers assert on the result before using
    // it.
    static GameOverRewardNew* reward() {
        GameOverRewardNew* screen = GameOverRewardNew::Layer();
        if (screen) game()->addChild(screen, 10003);
        return screen;
    }
    // Shown bubbles flying on the reward screen.
    static int flying(GameOverRewardNew* screen) {
        int n = 0;
        // Only direct children of the scaling node count, and only while visible: a bubble waiting
        // to appear is left out just like one that has landed.
        for (engine::Node* child : screen->getCcbVarByName<engine::Node>("mScaleNode")->getChildren())
            if (dynamic_cast<MBubble*>(child) && child->isVisible()) ++n;
        return n;
    }
};

TEST_F(EndScreensTest, RewardAnimationFollowsTheShotsLeftAndTheFirstTry) {
    enter(5);
    struct Case {
        const char* what;
        int shots;
        int enterTimes;
        const char* enter;
        const char* idle;
    };
    // The shots left pick the number in the name: 0 gives 0, 2 gives 1, 4 and 5 give 2, and 6
    // gives 3, so the last step lies between 5 and 6. The second entry of a level turns the prefix
    // from "c" to "s" and leaves the number alone.
    const Case cases[] = {
        {"no shot left", 0, 1, "c_0_enter", "c_0_idle"},
        {"two", 2, 1, "c_1_enter", "c_1_idle"},
        {"four, first try", 4, 1, "c_2_enter", "c_2_idle"},
        {"five", 5, 1, "c_2_enter", "c_2_idle"},
        {"six", 6, 1, "c_3_enter", "c_3_idle"},
        {"a replayed level", 4, 2, "s_2_enter", "s_2_idle"},
    };
    MPlayerData::getInstance()->unLockLevel(6, 0);  // the newest level is the next one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model()->setStepNum(c.shots, false);
        MPlayerData::getInstance()->setLevelEnterTimes(5, c.enterTimes);
        GameOverRewardNew* screen = reward();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getEnterAnimation(), c.enter);
        EXPECT_EQ(screen->getIdleAnimation(), c.idle);
        // At 0.4 s the first bubble has appeared (0.33 s) and the second has not (0.4675 s), so
        // any number of shots above zero shows exactly one.
        step(0.4f);
        EXPECT_EQ(flying(screen), c.shots > 0 ? 1 : 0);
        screen->removeFromParent();
    }
}

TEST_F(EndScreensTest, BonusBubblesLeaveOneAfterAnotherAndLandAfterTheirJump) {
    enter(5);
    model()->setStepNum(4, false);
    GameOverRewardNew* screen = reward();
    ASSERT_NE(screen, nullptr);
    // Appearances at 0.33, 0.4675, 0.605 and 0.7425 s; each lands 0.36 s later.
    const struct {
        float at;
        int shown;
    } checks[] = {{0.30f, 0}, {0.36f, 1}, {0.44f, 1}, {0.50f, 2}, {0.58f, 2}, {0.64f, 3}, {0.72f, 2},
                  {0.78f, 3}, {0.86f, 2}, {0.94f, 2}, {1.00f, 1}, {1.07f, 1}, {1.14f, 0}};
    int frames = 0;  // of 1/60 s
    for (const auto& c : checks) {
        SCOPED_TRACE(c.at);
        // The frame count runs on from one check to the next, so each time is measured from the
        // start. The cast rounds down: 0.36 s is 21.6 frames, so 21 are run and the check happens
        // at 0.35 s, still past the first appearance.
        for (; frames < static_cast<int>(c.at * 60.f); ++frames) frame();
        EXPECT_EQ(flying(screen), c.shown);
    }
}

TEST_F(EndScreensTest, RewardLabelsShowUpToLevelIndex25AndSkipGoesHome) {
    // Each pair is a level index and whether its labels show; 25 is the last index with labels and
    // 26 the first without.
    for (const auto& c : {std::pair<int, bool>{25, true}, std::pair<int, bool>{26, false}}) {
        SCOPED_TRACE(c.first);
        // Skip leaves for the home scene, so each case needs a fresh game. The framework's own
        // SetUp() before the body and TearDown() after it keep the pairs balanced.
        TearDown();
        SetUp();
        enter(c.first);
        GameOverRewardNew* screen = reward();
        ASSERT_NE(screen, nullptr);
        for (const char* name : {"lb1", "lb2"}) {
            auto* label = screen->getCcbVarByName<engine::Label>(name);
            EXPECT_EQ(label->isVisible(), c.second) << name;
            if (c.second) {
                EXPECT_EQ(label->getString(), GetText::shared()->getStr("1209"));
            }
        }
        auto* skip = screen->getCcbVarByName<engine::Control>("btn_skip");
        skip->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        // The click disables the button and changes the scene type at once: no frame is stepped
        // before either check.
        EXPECT_FALSE(skip->isEnabled());
        EXPECT_EQ(scenes()->getSceneType(), SceneType_Home);
    }
}

TEST_F(EndScreensTest, WinPanelPlaysTheStarsWonThenShowsItsButtons) {
    enter(5);
    // The level label is the index plus one, so index 5 reads "Level 6"; champion play replaces it
    // with "League". Four stars still play the three-star timeline, the highest one used here.
    const struct {
        int stars;
        bool champion;
        const char* timeline;
        const char* label;
    } cases[] = {{0, false, "0star_in", "Level 6"},
                 {2, false, "2star_in", "Level 6"},
                 {3, false, "3star_in", "Level 6"},
                 {4, true, "3star_in", "League"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        model()->getGameModel()->setStars(c.stars);
        model()->setIsChampionPlay(c.champion);
        MGameOverLayer* panel = MGameOverLayer::Layer();
        ASSERT_NE(panel, nullptr);
        game()->addChild(panel, 10003);
        panel->setContent();
        EXPECT_TRUE(model()->getGameModel()->isOver());
        auto* buttons = panel->getCcbVarByName<QCoreLayer>("ccb_btn");
        // The buttons must stay hidden until the star timeline reaches its callback, so they are
        // checked both before it starts and after.
        EXPECT_FALSE(buttons->isVisible());
        panel->playStarAnim(0);
        EXPECT_EQ(panel->getStarTimeline(), c.timeline);
        EXPECT_EQ(panel->getCcbVarByName<QCoreLayer>("star")
                      ->getCcbVarByName<engine::Label>("lbLevel")
                      ->getString(),
                  c.label);
        step(0.55f);  // the star timeline's callback keyframe
        EXPECT_TRUE(buttons->isVisible());
        panel->removeFromParent();
    }
}

// No frame is stepped between the three clicks, so they all act on the same panel and button bar.
TEST_F(EndScreensTest, HomeOfTheWinPanelStartsAGameSceneAndTheButtonBarsGoesHome) {
    enter(5);
    MGameOverLayer* panel = MGameOverLayer::Layer();
    ASSERT_NE(panel, nullptr);
    game()->addChild(panel, 10003);
    auto* home = panel->getCcbVarByName<engine::Control>("btn_home");
    home->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(home->isEnabled());
    EXPECT_EQ(scenes()->getSceneType(), SceneType_Game);

    auto* bar = panel->getCcbVarByName<MGameOverWinBtn>("ccb_btn");
    ASSERT_NE(bar, nullptr);
    bar->getCcbVarByName<engine::Control>("btn_home")
        ->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(scenes()->getSceneType(), SceneType_Home);

    bar->getCcbVarByName<engine::Control>("btn_retry")
        ->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    MLevelLayer* retry = MLevelLayer::getInstance(MLevelLayer::variantOf(5));
    ASSERT_NE(retry, nullptr);
    // Having an instance does not prove that the popup is shown; having a parent proves that it
    // was added to a node.
    EXPECT_NE(retry->getParent(), nullptr) << "the level-start popup is up";
    EXPECT_EQ(retry->getLevel(), 5);
    EXPECT_EQ(retry->getLevelLayerType(), LevelLayerType_Retry);
}

}  // namespace
