// The built-in player gets through a level's opening guide and picture card
// by touches alone, and the level's line names the card among its lessons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless/LevelPlayer.h"
#include "components/Guide/MGuideBubble.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

class PictureCardRunTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        const std::vector<std::string> rows{" B B R R Y Y B B R R", "R R Y Y B B B R R Y Y"};
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{LevelGameMode_NoBuddy, 30, rows}));
        launch();
    }
};

TEST_F(PictureCardRunTest, ThePlayerTapsThroughTheGuideAndTheCardAndPlays) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::string> lessons;
    };
    // The sample table gives level 4 (index 3) a card, after its bomb guide.
    const Case cases[] = {{"level 4: the bomb guide, then the card", 3, {"picture"}},
                          {"level 5: neither", 4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(MGuideBubble::hasCard(c.level), !c.lessons.empty());
        if (game()) {
            flow()->levelRestart(c.level);
        } else {
            flow()->levelStartup(c.level);
        }
        LevelPlayer player(7);
        const LevelOutcome outcome = playLevel(c.level, player, &frame, true);
        EXPECT_TRUE(outcome.entered) << "the opening reached play";
        EXPECT_TRUE(outcome.finished) << "the level was played to its end";
        EXPECT_GT(outcome.shots, 0);
        EXPECT_EQ(outcome.lessons, c.lessons);
    }
}

}  // namespace
