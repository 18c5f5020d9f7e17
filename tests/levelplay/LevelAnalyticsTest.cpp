// The analytics level events of real play, sent by the usage statistics the
// level statistics tell: entering a level sends its start, and every end (won
// with its shots, restarted or left through the pause menu) sends its end,
// numbered after the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "components/Setting/MSettingView.h"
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
    // The pause menu the game opens over the level.
    static MSettingView* openMenu() {
        flow()->pause();
        for (engine::Node* child : game()->getChildren())
            if (auto* menu = dynamic_cast<MSettingView*>(child)) return menu;
        return nullptr;
    }
    // The records of one type about a game level (the launch's loading screens
    // are levels -1 and -2).
    static std::vector<json11::Json> records(int type) {
        std::vector<json11::Json> out;
        for (const auto& call : platform::HostJavaSide::getInstance().callsTo("SendGoogleAnalyticsEventLog")) {
            if (call.args.at(0).asInt() != type) continue;
            std::string err;
            const json11::Json record = json11::Json::parse(call.args.at(1).asString(), err);
            EXPECT_EQ(err, "");
            if (record["level_id"].int_value() >= 1) out.push_back(record);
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
    MSettingView* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->onQuitClick();
    ASSERT_TRUE(stepUntil([] { return game() && flow()->getTipsStep() >= 21; }, 20.f));
    MSettingView* again = openMenu();
    ASSERT_NE(again, nullptr);
    again->onResetClick();
    EXPECT_EQ(records(3).size(), 2u) << "the restart started the level again";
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
