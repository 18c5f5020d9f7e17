// The in-level top bar of a level entered from the level popup: score, star bar
// and star flights from the bubbles' score events, the layouts by screen
// height, dimming while aiming and the buddy counter at level entry.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/GameUI/MGameTopBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/GLView.h"

namespace {

// Feeds score events to the top bar of a level entered with chosen star thresholds and reads back
// its total, fill, stars and flights. enterWith() has to put the screen height in place before the
// launch, because the bar takes its layout from it, and then waits for the slide in. Scores add up
// within a test, so every expected value depends on the events sent before it. The last two tests
// cover the layout by height and the buddy counter.
class GameTopBarTest : public LevelFlowFixture {
protected:
    // Level index 5 of six: one buddy, the given star thresholds.
    void enterWith(const std::string& targets, float screenHeight = 1136.f) {
        // The default height keeps the fixture's own view. Any other height gets a new view before
        // launch(), with the width fixed at 640 so that the height alone changes.
        if (screenHeight != 1136.f) {
            engine::GLView* view = engine::GLView::create("Bubble");
            view->setFrameSize(640.f, screenHeight);
            view->setDesignResolutionSize(640.f, screenHeight, engine::ResolutionPolicy::FIXED_WIDTH);
            engine::Director::getInstance()->setOpenGLView(view);
        }
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        // The "D" cell stands for id 10 and is the level's one buddy, which the counter test
        // relies on.
        levels[5] = DrawnLevel{1, 20, {" B B R R", "R R D B"}, R"({"D": {"id": 10}})", targets};
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(5));
        step(1.f);  // the slide in
    }
    static MGameTopBar* bar() { return game()->getMGameTopBar(); }
    static void score(int points) {
        // The listeners run before the dispatch returns, so passing the address of a local is
        // enough and callers can read the bar straight away.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            MGameTopBar::kAddScoreEvent, &points);
    }
    static float barPercent() {
        return bar()->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage();
    }
    // Star holders flying over the scene (each holds a "ui_star" screen).
    static int flyingStars() {
        int n = 0;
        // Looks two levels down, from the scene to the holder to its "ui_star" screen, because a
        // star flies over the whole scene and not inside the bar.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            for (engine::Node* inner : child->getChildren())
                if (auto* screen = dynamic_cast<QCoreLayer*>(inner);
                    screen && screen->getFileName() == "ui_star")
                    ++n;
        return n;
    }
    static int bursts() {
        int n = 0;
        for (engine::Node* child : game()->getChildren())
            if (auto* screen = dynamic_cast<QCoreLayer*>(child);
                screen && screen->getFileName() == "ef_par_gem")
                ++n;
        return n;
    }
};

TEST_F(GameTopBarTest, ScoreEventsFillTheBarAndAwardEachStarOnce) {
    enterWith("[1000, 2000, 3000]");
    struct Case {
        const char* what;
        int points;
        int total;
        bool stars[3];
        int newFlights;
    };
    // The rows build on each other and must stay in order: 999, then 999 + 1501 = 2500, then 3000,
    // then 8000. The second passes 1000 and 2000 in one event and starts two flights; the third
    // lands exactly on 3000.
    const Case cases[] = {
        {"below the first threshold", 999, 999, {false, false, false}, 0},
        {"one event past the first two thresholds starts two stars", 1501, 2500, {true, true, false}, 2},
        {"a total equal to a threshold awards it", 500, 3000, {true, true, true}, 1},
        {"more score starts no star again", 5000, 8000, {true, true, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No time passes between this count and the next, so no older flight can end in between
        // and the difference is what the event started.
        const int flights = flyingStars();
        score(c.points);
        EXPECT_EQ(bar()->getTotal(), c.total);
        EXPECT_EQ(bar()->getCcbVarByName<engine::Label>("lbScore")->getString(), std::to_string(c.total));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bar()->isStarAwarded(i), c.stars[i]) << "star " << i;
        EXPECT_EQ(flyingStars() - flights, c.newFlights);
    }
    step(3.f);
    EXPECT_EQ(flyingStars(), 0) << "each flight removes itself after landing";
    // The layout names the stars 1 to 3, while isStarAwarded() counts them from 0.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(bar()->getCcbVarByName<engine::Node>("starUp" + std::to_string(i))->isVisible());
}

TEST_F(GameTopBarTest, SlotsSitAtTheirThresholdsAndTheBarFillsAtOnePointOneTimesTheLast) {
    enterWith("[200, 500, 1000]");
    const float width = bar()->getCcbVarByName<engine::ProgressTimer>("progress")->getContentSize().width;
    // The full bar stands for 1.1 x 1000 = 1100 points, so the last star sits at 1000 / 1100,
    // about 91% of the width, and not at the very end.
    const float expected[3] = {200.f / 1100.f, 500.f / 1100.f, 1000.f / 1100.f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(bar()->getCcbVarByName<engine::Node>("nodeStar" + std::to_string(i + 1))->getPositionX(),
                    expected[i] * width, 0.01f);
    // 550 of 1100 is half. The second 550 fills the bar, and 5000 more must not take it past 100.
    score(550);
    EXPECT_NEAR(barPercent(), 50.f, 0.01f);
    score(550);
    EXPECT_NEAR(barPercent(), 100.f, 0.01f);
    score(5000);
    EXPECT_NEAR(barPercent(), 100.f, 0.01f) << "the bar holds at full";
}

TEST_F(GameTopBarTest, LevelWithFewerThanThreeThresholdsNeverAwardsTheMissingStar) {
    enterWith("[300]");
    // Far above the only threshold, so a missing threshold read as zero or as a small number would
    // show up as an awarded star.
    score(10000);
    EXPECT_TRUE(bar()->isStarAwarded(0));
    EXPECT_FALSE(bar()->isStarAwarded(1));
    EXPECT_FALSE(bar()->isStarAwarded(2));
}

TEST_F(GameTopBarTest, LayoutAndSlideFollowTheScreenHeight) {
    struct Case {
        float height;
        bool shortLayout;
        float belowTop;
    };
    // 1266 is the lowest height with the long layout and 1265 the highest with the short one. The
    // bar's place is measured from the top: 1266 - 127 = 1139, but 1265 - 90 = 1175.
    const Case cases[] = {{1266.f, false, 127.f}, {1265.f, true, 90.f}, {1136.f, true, 90.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // The layout belongs to the height the game was launched with, so each case starts a new
        // game.
        TearDown();
        SetUp();
        enterWith("[1000, 2000, 3000]", c.height);
        EXPECT_EQ(bar()->isShortLayout(), c.shortLayout);
        EXPECT_EQ(bar()->getLayoutTimeline(), c.shortLayout ? "easy" : "easy_long");
        EXPECT_NEAR(bar()->getPositionY(), c.height - c.belowTop, 0.01f);

        engine::Node* fade = bar()->getCcbVarByName<engine::Node>("fade");
        bar()->fadeOut();
        // A full second lets the fade finish, so the opacity read is its end value: 100 in the
        // short layout, an untouched 255 in the long one.
        step(1.f);
        EXPECT_EQ(fade->getOpacity(), c.shortLayout ? 100 : 255) << "aiming dims only the short layout";
        bar()->fadeIn();
        step(0.2f);
        EXPECT_EQ(fade->getOpacity(), 255);
    }
}

TEST_F(GameTopBarTest, NormalLevelEntryBurstsOnceAndCountsTheBuddies) {
    enterWith("[1000, 2000, 3000]");
    EXPECT_EQ(bar()->getCounterKind(), 0);
    // Read one second after entry, while the burst is still on the scene.
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(bar()->getCcbVarByName<engine::Label>("lb_tar_count")->getString(), "1");
    ASSERT_NE(bar()->getTargetFriend(), nullptr);
    EXPECT_EQ(bar()->getTargetFriend()->getFileName(), "animation_target_1");
    step(3.f);
    EXPECT_EQ(bursts(), 0) << "the burst leaves after 3 s";

    bar()->setTargetScore(true);  // the buddy's feather arrives
    // The collected number goes up while the label shows what is left: 1 collected of 1 leaves
    // "0".
    EXPECT_EQ(bar()->getCollectNum(), 1);
    EXPECT_EQ(bar()->getCcbVarByName<engine::Label>("lb_tar_count")->getString(), "0");
}

}  // namespace
