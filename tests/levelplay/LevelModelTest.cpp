// The level model: steps, star standards and star counts, combo tables, drops,
// and the per-level reset.
#include <gtest/gtest.h>

#include "LevelPlayFixture.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace {

// Drives the controller singleton on its own, with no scene entered or level played, and reads
// results back from the controller or from the GameModel attempt it hands out. Tests that look at
// an attempt call newGameModel first, so they start from its creation values. The star and
// step-class rules are static functions of their arguments, while combo, drops, colours and flags
// are state that one call leaves for the next, which is why the table tests set or reset it for
// each row.
class LevelModelTest : public LevelPlayFixture {
protected:
    GameModelController* model() { return GameModelController::getInstance(); }
};

TEST_F(LevelModelTest, NewModelStartsFromItsCreationValues) {
    // The combo is read from the controller, not from the attempt, so a non-zero value is put
    // there first: the 0 expected below then shows that newGameModel clears it.
    model()->setCombo(6);
    model()->newGameModel();
    GameModel* attempt = model()->getGameModel();
    ASSERT_NE(attempt, nullptr);
    EXPECT_EQ(attempt->getLevel(), 0);
    EXPECT_EQ(attempt->getScore(), 0);
    EXPECT_EQ(attempt->getStars(), 0);
    EXPECT_EQ(attempt->getStarRd(), -1);
    EXPECT_EQ(attempt->getStepNum(), -1);
    EXPECT_EQ(attempt->getOneStarStandard(), -1);
    EXPECT_EQ(attempt->getGameResult(), GameResult_None);
    EXPECT_TRUE(attempt->isNoChange());
    EXPECT_TRUE(attempt->isAllBounce());
    EXPECT_FALSE(attempt->isUsedPower(7)) << "an item never set answers false";
    EXPECT_EQ(model()->getCombo(), 0);
    EXPECT_EQ(model()->getGameIsland(), 1) << "an island of -1 reads as 1";
}

TEST_F(LevelModelTest, StepsClampAndAnnounce) {
    listen("CustomEvent_updateStepNum");
    model()->newGameModel();
    // The false keeps this change silent: the list expected at the end holds 12 and 4 but no 0 for
    // the clamped -3. updateStepNum takes no such flag and announces its number.
    model()->setStepNum(-3, false);
    EXPECT_EQ(model()->getStepNum(), 0);
    EXPECT_TRUE(model()->outOfStep());
    model()->setStepNum(12, true);
    EXPECT_FALSE(model()->outOfStep());
    model()->updateStepNum(4);
    EXPECT_EQ(events("CustomEvent_updateStepNum"), (std::vector<int>{12, 4}));
}

TEST_F(LevelModelTest, StepsAndStandardsComeFromTheLevel) {
    // lv2 of the sample data: 30 steps, targets 1500, 3500, 6000.
    model()->newGameModel();
    // The level is an index from 0, so 1 picks lv2. It must be set before the two calls below,
    // which fill the steps and the star standards from that level's data.
    model()->setLevel(1);
    EXPECT_EQ(model()->initLevelBubbleSum(), 30);
    EXPECT_EQ(model()->getStepNum(), 30);
    // Fills the three standards of the current attempt; until then a new attempt's one-star
    // standard is -1.
    model()->setGameScoreStandard();
    GameModel* attempt = model()->getGameModel();
    EXPECT_EQ(attempt->getOneStarStandard(), 1500);
    EXPECT_EQ(attempt->getTwoStarStandard(), 3500);
    EXPECT_EQ(attempt->getThreeStarStandard(), 6000);
}

TEST_F(LevelModelTest, StarsCountTheLeadingThresholdsReached) {
    const struct {
        std::vector<int> targets;
        int score, stars;
        const char* what;
    } cases[] = {
        {{}, 5000, 0, "no targets"},
        {{1000, 3000, 5000}, 999, 0, "below the first"},
        {{1000, 3000, 5000}, 1000, 1, "exactly the first"},
        {{1000, 3000, 5000}, 4999, 2, "between second and third"},
        {{1000, 3000, 5000}, 5000, 3, "the third"},
        {{1000, 3000, 5000, 8000}, 9000, 4, "the crown threshold"},
        {{1000, 500, 5000}, 800, 0, "stops at the first above the score"},
    };
    for (const auto& c : cases) {
        // Counting goes from the front and ends at the first target above the score. 4999 passes
        // 1000 and 3000 and stops at 5000, giving 2; 800 stops at 1000 at once, so the smaller 500
        // behind it is not counted.
        EXPECT_EQ(GameModelController::starsForScore(c.targets, c.score), c.stars) << c.what;
    }
}

TEST_F(LevelModelTest, ComboTables) {
    const struct {
        // The multiple rises by one at 2, 5, 8, 11, 14 and 17 and then stays at 7. The score has
        // no such cap: from combo 13 it grows by 2000 a step, so 40 gives 4200 + 27 * 2000 =
        // 58200. The drop combo is one less than the combo, but not below 0.
        int combo, multiple, score, dropCombo;
    } cases[] = {
        {0, 1, 0, 0},      {1, 1, 0, 0},      {2, 2, 0, 1},       {3, 2, 150, 2},     {4, 2, 200, 3},
        {5, 3, 300, 4},    {7, 3, 600, 6},    {8, 4, 900, 7},     {10, 4, 1600, 9},   {11, 5, 2200, 10},
        {13, 5, 4200, 12}, {14, 6, 6200, 13}, {17, 7, 12200, 16}, {18, 7, 14200, 17}, {40, 7, 58200, 39},
    };
    for (const auto& c : cases) {
        model()->setCombo(c.combo);
        EXPECT_EQ(model()->getComboMultiple(), c.multiple) << "combo " << c.combo;
        EXPECT_EQ(model()->getComboScore(), c.score) << "combo " << c.combo;
        EXPECT_EQ(model()->getDropCombo(), c.dropCombo) << "combo " << c.combo;
    }
}

TEST_F(LevelModelTest, ComboAndDropsRaiseTheMaxima) {
    model()->newGameModel();
    model()->gainCombo({}, 0, 0.f);
    EXPECT_EQ(model()->getCombo(), 0) << "a count of 0 changes nothing";
    // A count of 3 lifts the combo to 3 at once. The miss drops it, so the next gain of 1 leaves
    // 1, while the attempt keeps 3 as its high.
    model()->gainCombo({}, 3, 0.5f);
    model()->missCombo();
    model()->gainCombo({}, 1, 0.f);
    EXPECT_EQ(model()->getCombo(), 1);
    EXPECT_EQ(model()->getGameModel()->getHighCombo(), 3);

    model()->gainDrop();
    model()->gainDrop();
    model()->missDrop();
    model()->gainDrop();
    EXPECT_EQ(model()->getGameModel()->getHighDrop(), 2);

    const struct {
        int drops;
        bool jump, drop;
    } sounds[] = {{1, true, true}, {2, false, false}, {29, true, true}, {31, true, false}};
    for (const auto& s : sounds) {
        // The drop number adds up over calls, so without this reset the second row would be tested
        // at 1 + 2 = 3 drops.
        model()->resetCurDropNum();
        for (int i = 0; i < s.drops; ++i) model()->addCurDropNum();
        EXPECT_EQ(model()->isPlayBubbleSoundForJump(), s.jump) << s.drops;
        EXPECT_EQ(model()->isPlayBubbleSoundForDrop(), s.drop) << s.drops;
    }
}

TEST_F(LevelModelTest, StepClassesAndColours) {
    const int steps[] = {-2, 0, 1, 2, 3, 5, 6, 9, 10};
    const int classes[] = {0, 0, 1, 1, 2, 2, 3, 3, 4};
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        EXPECT_EQ(GameModelController::stepNum2Star(steps[i]), classes[i]) << steps[i];
    }
    model()->setLevelsColor(0);
    EXPECT_EQ(model()->getLevelsColorCount(), 0);
    // The colours are a bit mask and the count is its number of set bits: 1, 4 and 128 are three
    // separate bits, so 3.
    model()->setLevelsColor(1 | 4 | 128);
    EXPECT_EQ(model()->getLevelsColorCount(), 3);
}

TEST_F(LevelModelTest, ResetClearsTheAttemptCountersOnly) {
    model()->newGameModel();
    model()->setCombo(4);
    model()->setFailedTimes(2);
    model()->setLevelsColor(3);
    model()->setBubFlashDropped(true);
    model()->setPropTryToExplodeSwitchOffWarned(true);
    model()->setComboBreakLevel11(7);
    model()->setEliminateNumStatistics(2.5f);
    model()->setIsChampionPlay(true);
    model()->gainDrop();
    model()->addCurDropScore(40);
    model()->addCurDropNum();

    // Each value above was moved off its default first, so a 0 or false below can only come from
    // reset, and a value that survives shows what reset leaves alone.
    model()->reset();
    EXPECT_EQ(model()->getCombo(), 0);
    EXPECT_EQ(model()->getFailedTimes(), 0);
    EXPECT_EQ(model()->getLevelsColorCount(), 0);
    EXPECT_FALSE(model()->isBubFlashDropped());
    EXPECT_FALSE(model()->isPropTryToExplodeSwitchOffWarned());
    EXPECT_EQ(model()->getComboBreakLevel11(), 0);
    EXPECT_EQ(model()->getEliminateNumStatistics(), 0.f);
    EXPECT_TRUE(model()->isChampionPlay()) << "the champion flag stays";
    EXPECT_EQ(model()->getDropComboCount(), 1) << "the drop combo stays";
    EXPECT_EQ(model()->getCurDropScore(), 40) << "the per-shot scores stay";
    EXPECT_EQ(model()->getCurDropNum(), 1) << "the drop number stays";
}

}  // namespace
