// The analytics level events of real play: entering a level sends its start,
// and every end (won with its shots, restarted, left) sends its end through
// the level-end table, numbered after the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "core/gamedata/MPlayerData.h"
#include "json11/json11.h"

namespace {

class LevelAnalyticsTest : public LevelFlowFixture {
protected:
    void playLevel(const DrawnLevel& played) {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        levels[5] = played;
        useLevels(levels);
        MPlayerData::getInstance()->unLockLevel(5, 3);
        platform::HostJavaSide::getInstance().addMethod("a/a/a/platform", "SendGoogleAnalyticsEventLog");
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    // The records of one type, read back.
    static std::vector<json11::Json> records(int type) {
        std::vector<json11::Json> out;
        for (const auto& call : platform::HostJavaSide::getInstance().callsTo("SendGoogleAnalyticsEventLog")) {
            if (call.args.at(0).asInt() != type) continue;
            std::string err;
            out.push_back(json11::Json::parse(call.args.at(1).asString(), err));
            EXPECT_EQ(err, "");
        }
        return out;
    }
};

TEST_F(LevelAnalyticsTest, AWonLevelSendsItsStartThenItsEndWithTheShotsItTook) {
    playLevel({1, 7, {" B B R R B B R R B B", "R R B B R R B B R R B"}});
    const auto starts = records(3);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["level_id"].int_value(), 6);
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f));
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 10.f));
    step(2.f);
    const auto ends = records(4);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["level_id"].int_value(), 6);
    EXPECT_EQ(ends[0]["end_type"].int_value(), 1);
    EXPECT_EQ(ends[0]["moves"].int_value(), MPlayerData::getInstance()->getShootBubbleNum());
    EXPECT_GE(ends[0]["moves"].int_value(), 1);
    EXPECT_GT(ends[0]["idx"].int_value(), starts[0]["idx"].int_value());
}

TEST_F(LevelAnalyticsTest, RestartingAndLeavingSendTheirEndTypesWithoutMoves) {
    playLevel({1, 20, {" B B R R"}});
    flow()->gameOver(GameOverType_Restart);
    flow()->gameOver(GameOverType_Quit);
    const auto ends = records(4);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0]["end_type"].int_value(), 3);
    EXPECT_EQ(ends[1]["end_type"].int_value(), 4);
    for (const auto& end : ends) {
        EXPECT_TRUE(end["moves"].is_null());
        EXPECT_GE(end["level_time"].int_value(), 0);
    }
}

}  // namespace
