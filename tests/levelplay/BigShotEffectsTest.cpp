// The big-shot effects of a level's combo layer: which shot plays which effect
// as its bars rise, nothing once the level has ended, and the praise banner.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/GameUI/MComboLayer.h"

namespace {

// Feeds the combo layer of an entered level with chosen removal counts and checks what it shows. A
// shot goes through comboLogic, time is stepped past its delay, and the effect banners among the
// layer's children are counted before and after. The bars are state that one shot leaves to the
// next, so the rows of the bar table depend on their order. The praise banner is looked for in the
// running scene instead.
class BigShotEffectsTest : public LevelFlowFixture {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test touches the combo layer
    // unless level index 5 was entered.
    void SetUp() override {
        LevelFlowFixture::SetUp();
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R"}}));
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    static MComboLayer* combo() { return game()->getComboLayer(); }
    // The effect level a shot played (0: none).
    static int shot(int dropped, int eliminated) {
        const int banners = countBanners();
        EXPECT_EQ(combo()->comboLogic(dropped, eliminated, 0.2f), 0.2f);
        step(0.1f);
        EXPECT_EQ(countBanners(), banners) << "the effect waits for the delay";
        // 0.1 + 0.15 = 0.25 s have now passed, just beyond the 0.2 s delay.
        step(0.15f);
        // The effect level is read only when a new banner has appeared, so a value left by an
        // earlier shot is not taken for this one's.
        return countBanners() > banners ? combo()->getLastEffectLevel() : 0;
    }
    static int countBanners() {
        int n = 0;
        // rfind with position 0 matches at the start of the name only, which makes it a prefix
        // test; children that are not a QCoreLayer are skipped.
        for (engine::Node* child : combo()->getChildren())
            if (auto* screen = dynamic_cast<QCoreLayer*>(child);
                screen && screen->getFileName().rfind("ef_fenwei_", 0) == 0)
                ++n;
        return n;
    }
};

TEST_F(BigShotEffectsTest, BarsRiseWithEachEffectWithinALevel) {
    struct Case {
        const char* what;
        int dropped, eliminated;
        int effect;
        int level2Bar, level3Bar;
    };
    // Dropped and popped bubbles are added and compared with both bars, which start at 20 and 35.
    // An effect raises its own bar by 3, but the level-2 bar is held 3 below the level-3 bar: at
    // 32 it would go to 35 and stays at 32. Once level 3 has moved its bar to 38, the shot of 37
    // can lift the level-2 bar to 35.
    const Case cases[] = {
        {"19 removed: nothing", 10, 9, 0, 20, 35},
        {"12 dropped and 8 popped: level 2", 12, 8, 2, 23, 35},
        {"20 again: the bar is now 23", 20, 0, 0, 23, 35},
        {"23: level 2 again", 0, 23, 2, 26, 35},
        {"26", 26, 0, 2, 29, 35},
        {"29", 29, 0, 2, 32, 35},
        {"32: the bar stays 3 below the level-3 bar", 32, 0, 2, 32, 35},
        {"34", 34, 0, 2, 32, 35},
        {"35: level 3", 20, 15, 3, 32, 38},
        {"37: level 2 below the new bar", 37, 0, 2, 35, 38},
        {"38: level 3", 38, 0, 3, 35, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        step(1.5f);  // the banners of the last shot leave
        EXPECT_EQ(shot(c.dropped, c.eliminated), c.effect);
        EXPECT_EQ(combo()->getLevel2Bar(), c.level2Bar);
        EXPECT_EQ(combo()->getLevel3Bar(), c.level3Bar);
    }
}

TEST_F(BigShotEffectsTest, AfterTheLevelEndsABigShotPlaysNothing) {
    flow()->setGameStatus(GameStatus_Over);
    // 60 removed bubbles would pass both bars. The result is 0 rather than the 0.5 s passed in,
    // and the step of 1 s would reveal an effect that was merely late.
    EXPECT_EQ(combo()->comboLogic(30, 30, 0.5f), 0.f);
    step(1.f);
    EXPECT_EQ(countBanners(), 0);
    EXPECT_EQ(combo()->getLevel3Bar(), 35);
}

TEST_F(BigShotEffectsTest, PraiseBannerByRemovedCount) {
    struct Case {
        int removed;
        const char* timeline;  // "" for none
        int effect;
    };
    const Case cases[] = {{9, "", 0},   {10, "1", 0}, {14, "1", 0}, {15, "2", 0},
                          {20, "3", 0}, {29, "3", 0}, {39, "4", 2}, {40, "5", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        step(2.f);
        const int before = countBanners();
        EXPECT_EQ(combo()->shootFeedBack(c.removed, 0, 0.f), 0.f);
        QCoreLayer* praise = nullptr;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* screen = dynamic_cast<QCoreLayer*>(child);
                screen && screen->getFileName() == "tips_shootFeedback")
                praise = screen;
        if (*c.timeline) {
            ASSERT_NE(praise, nullptr);
            EXPECT_EQ(praise->getRunningSequenceName(), c.timeline);
            EXPECT_EQ(praise->getLocalZOrder(), 10002);
        } else {
            EXPECT_EQ(praise, nullptr);
        }
        // With a delay of 0 the effect banner is there as soon as shootFeedBack returns, so no
        // time is stepped first. Counts of 20 and 29 bring praise without an effect, although 20
        // would reach the level-2 bar in comboLogic.
        EXPECT_EQ(countBanners() - before, c.effect ? 1 : 0);
        if (c.effect) {
            EXPECT_EQ(combo()->getLastEffectLevel(), c.effect);
        }
        step(1.f);  // the banner removes itself
    }
    EXPECT_EQ(combo()->getLevel2Bar(), 20) << "the praise banner leaves the bars alone";
}

}  // namespace
