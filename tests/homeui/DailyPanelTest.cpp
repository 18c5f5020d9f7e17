// The daily reward's seven-day panel: the week's won items in the rows of the
// past days, the rows' timelines around today, a finished week starting over,
// and the press that flies today's row away and opens today's draw.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "components/GameUI/DailyReward.h"
#include "components/GameUI/DailyRewardData.h"
#include "components/GameUI/DailyRewardScene.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"

namespace {

// Builds the seven-day panel from stored state and checks its rows, then follows the press into
// the draw. Each test writes the streak to MPlayerData, and two of them the won items to
// DailyRewardData, before createCCB, because the day and the rows are read right after it. The
// helpers reach the panel's nodes by bound name: a row is "item" plus 1 to 7, and its slots are
// "num" and "itemNode" plus the slot number.
class DailyPanelTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
    }
    static QCoreLayer* row(DailyReward* panel, int j) {
        return panel->getCcbVarByName<QCoreLayer>("item" + std::to_string(j));
    }
    static std::string num(DailyReward* panel, int j, int m) {
        return row(panel, j)->getCcbVarByName<engine::Label>("num" + std::to_string(m))->getString();
    }
    static size_t pictures(DailyReward* panel, int j, int m) {
        return row(panel, j)->getCcbVarByName<engine::Node>("itemNode" + std::to_string(m))->getChildrenCount();
    }
};

TEST_F(DailyPanelTest, PastRowsShowTheWeeksItemsAndTodayIsHighlighted) {
    // Today is the streak plus one: three days done make it day 4, so rows 1 to 3 are past.
    MPlayerData::getInstance()->setConLoginDays(3);
    // Four pairs fill three rows, as day 3 has two slots. The pairs carry no day, so their order
    // alone places them: 12, 17, then 14 and 30 in row 3. Item 10 reads as minutes.
    for (const auto& [id, count] : {std::pair<int, int>{5, 12}, {5, 17}, {5, 14}, {10, 30}})
        DailyRewardData::getInstance()->saveData(id, count);
    DailyReward* panel = DailyReward::createCCB(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDay(), 4);
    EXPECT_EQ(num(panel, 1, 1), "+12");
    EXPECT_EQ(num(panel, 2, 1), "+17");
    EXPECT_EQ(num(panel, 3, 1), "+14");
    EXPECT_EQ(num(panel, 3, 2), "30min");
    EXPECT_EQ(pictures(panel, 3, 2), 1u);
    EXPECT_EQ(pictures(panel, 4, 1), 0u) << "rows from today on hold nothing";
    // Timeline "3" is a past row, "2" is today and "1" a day still to come.
    const char* expected[] = {"3", "3", "3", "2", "1", "1", "1"};
    for (int j = 1; j <= 7; ++j) {
        EXPECT_EQ(row(panel, j)->getRunningSequenceName(), expected[j - 1]) << "row " << j;
        EXPECT_EQ(row(panel, j)->getCcbVarByName<engine::Label>("day")->getString(), std::to_string(j));
    }
    EXPECT_EQ(DailyReward::countText(1, 2), "x1");
}

TEST_F(DailyPanelTest, AFinishedWeekStartsOverAtDayOne) {
    // A streak of 7 would make today day 8; building the panel sets it back to 0 and empties the
    // week.
    MPlayerData::getInstance()->setConLoginDays(7);
    DailyRewardData::getInstance()->saveData(5, 12);
    DailyReward* panel = DailyReward::createCCB(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDay(), 1);
    EXPECT_EQ(MPlayerData::getInstance()->getConLoginDays(), 0);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(DailyRewardData::kItemsKey, "none"), "");
    EXPECT_EQ(row(panel, 1)->getRunningSequenceName(), "2");
}

TEST_F(DailyPanelTest, ThePressOpensTodaysDrawWhichRunsTheCallbackAtItsEnd) {
    MPlayerData::getInstance()->setConLoginDays(2);  // day 3: the star box
    int done = 0;
    DailyReward* panel = DailyReward::createCCB([&done] { ++done; });
    ASSERT_NE(panel, nullptr);
    step(0.5f);
    auto* open = panel->getCcbVarByName<engine::Control>("btnOpen");
    // The handler is called directly, so the button must be disabled within the call, before
    // another frame runs.
    panel->onButtonClick(open, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(open->isEnabled());
    DailyRewardScene* draw = nullptr;
    // The condition also stores the draw it finds, which the later lines use.
    ASSERT_TRUE(stepUntil([&draw] { return (draw = shown<DailyRewardScene>()) != nullptr; }, 5.f));
    EXPECT_EQ(shown<DailyReward>(), nullptr) << "the panel left first";
    EXPECT_EQ(draw->getBoxType(), DailyRewardScene::BoxType_Star);
    ASSERT_TRUE(stepUntil([draw] { return draw->getRevealed() >= 2; }, 10.f));
    step(1.f);
    engine::UserDefault::getInstance()->setBoolForKey(DailyRewardScene::kNotificationTipsKey, true);
    draw->onClaimClick();
    // The callback given to the panel is carried over to the draw and must run once.
    ASSERT_TRUE(stepUntil([&done] { return done == 1; }, 10.f));
}

}  // namespace
