// The missed-combo checks: a shot that pops and drops nothing while the
// rock's run stands at 5 or 6 (the booster bar's combo step, as the board
// calls it after a shot) counts a reachable bomb bubble on level 20 and a
// reachable wooden frame on levels 17 and 18, once a call however many stand.
#include <gtest/gtest.h>

#include "components/SkillsModule/SkillsBarUI.h"
#include "components/Statistics/ElementStatistics.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

// Two bomb bubbles and two wooden frames in reach in the second row.
const std::vector<std::string> kBoard{" B B R R Y Y B B R R", "R X R X Y W W B R Y Y"};

struct MissCase {
    const char* what;
    int level;  // index
    std::vector<std::string> rows;
    int run;  // the rock's run of scoring shots before the miss
    int bombs, woods;
    const char* message;
};

const MissCase kCases[] = {
    {"level 20, a run of 5", 19, kBoard, 5, 1, 0, "miss combo bomb!"},
    {"level 20, a run of 6", 19, kBoard, 6, 1, 0, "miss combo bomb!"},
    {"level 20, a run of 4", 19, kBoard, 4, 0, 0, ""},
    {"level 20 without bombs", 19, {" B B R R Y Y B B R R", "R R R W Y W W B R Y Y"}, 5, 0, 0, ""},
    {"level 17", 16, kBoard, 5, 0, 1, "miss combo wood!"},
    {"level 18", 17, kBoard, 6, 0, 1, "miss combo wood!"},
    {"level 19", 18, kBoard, 5, 0, 0, ""},
    {"level 21", 20, kBoard, 5, 0, 0, ""},
};

class MissedComboTest : public LevelFlowFixture, public ::testing::WithParamInterface<MissCase> {
protected:
    // Enters the level (index) drawn with rows, closing any guide of its opening.
    void enterWith(int level, const std::vector<std::string>& rows) {
        const std::string legend = R"({"X": {"id": 111}, "W": {"id": 178}})";
        std::vector<DrawnLevel> levels(21, DrawnLevel{LevelGameMode_NoBuddy, 20, {" B B R R Y Y B B R R"}});
        levels[static_cast<size_t>(level)] = DrawnLevel{LevelGameMode_NoBuddy, 20, rows, legend};
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevelClosingGuides(level)) << "opening stopped at " << flow()->getTipsStep();
    }
    // The bar's combo step after a shot that popped and dropped nothing, the rock's run at run.
    static void missWithRun(int run) {
        SkillsBarUI* bar = game()->getMGameLayer()->getSkillsBar();
        SkillsBtnUI* rock = bar->getSkillBtn(SkillType_Rock);
        ASSERT_NE(rock, nullptr);
        rock->setContinueTimes(run);
        bar->onComboEvent(0, 0);
    }
    static const GTUserCustomIntDicMgr::Data& dic() { return GTUserCustomIntDicMgr::getInstance()->getData(); }
};

TEST_P(MissedComboTest, AMissOnARunOfFiveOrSixCountsOneReachableBombOrFrame) {
    const MissCase& c = GetParam();
    enterWith(c.level, c.rows);
    ElementStatistics::getInstance()->message("");
    const int bombs = dic().missbombtimes(), woods = dic().misswoodtimes();
    missWithRun(c.run);
    EXPECT_EQ(dic().missbombtimes() - bombs, c.bombs);
    EXPECT_EQ(dic().misswoodtimes() - woods, c.woods);
    EXPECT_EQ(ElementStatistics::getInstance()->getLastMessage(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissedComboTest, ::testing::ValuesIn(kCases));

}  // namespace
