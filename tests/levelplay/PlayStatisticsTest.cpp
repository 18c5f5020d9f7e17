// The statistics every game over runs through the level flow: the pushes of
// the analytics dictionary, the pseudo-items of the per-level counts and the
// tension band, and what the dictionary's save file then holds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "sdk/gtuser2/GTUser.h"

namespace {

// A board of count bubbles hanging from the top: column 0 of each row down to
// lowestRow, the rest filling the rows from the top.
std::vector<std::string> board(int count, int lowestRow = 0) {
    std::vector<std::vector<char>> cells;
    for (int r = 0; r <= lowestRow && count > 0; ++r, --count) {
        cells.emplace_back(r % 2 ? 11 : 10, '.');
        cells[r][0] = 'B';
    }
    for (size_t r = 0; count > 0; ++r) {
        if (r == cells.size()) cells.emplace_back(r % 2 ? 11 : 10, '.');
        for (size_t c = 0; c < cells[r].size() && count > 0; ++c) {
            if (cells[r][c] != '.') continue;
            cells[r][c] = c % 4 < 2 ? 'R' : 'B';
            --count;
        }
    }
    std::vector<std::string> rows;
    for (size_t r = 0; r < cells.size(); ++r) {
        std::string row = r % 2 ? "" : " ";
        for (size_t c = 0; c < cells[r].size(); ++c) row += std::string(c ? " " : "") + cells[r][c];
        rows.push_back(row);
    }
    return rows;
}

class PlayStatisticsTest : public LevelFlowFixture {
protected:
    // Five levels of the same board; the played one entered (unlocked first).
    void enter(int index, const DrawnLevel& played) {
        std::vector<DrawnLevel> levels(5, DrawnLevel{1, 20, {" B B R R"}});
        levels[index] = played;
        useLevels(levels);
        MPlayerData::getInstance()->unLockLevel(index, 3);
        launch();
        // A fresh save's title has started level 1 already; the first levels'
        // guides hold the opening, and the game overs here need no play.
        if (index >= 4)
            ASSERT_TRUE(enterLevel(index));
        else if (index > 0)
            enterLevel(index, 3.f);
        ASSERT_EQ(model()->getGameLevel(), index);
        gtuser2::GTUser::resetForTest();
    }
    static int pushed(int key) { return gtuser2::GTUser::getInstance()->getCustomInt(key); }
    static bool wasPushed(int key) { return gtuser2::GTUser::getInstance()->hasCustomInt(key); }
    static int item(int id) { return ItemModule::getInstance()->getItemCount(static_cast<ItemProp>(id)); }
    static engine::Vec2 upward() {
        return shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f);
    }
};

// A game over ended by the flow: its pushes and the band's pseudo-item.
struct GameOverCase {
    const char* what;
    int index;
    int type;
    std::map<int, int> pushes;   // key -> value
    std::vector<int> notPushed;  // keys
    int bandItem;                // 0: none
};

TEST_F(PlayStatisticsTest, EachGameOverPushesItsLevelRecordsAndGainsItsBand) {
    const DrawnLevel noBuddy{3, 20, board(8)};
    const GameOverCase cases[] = {
        {"level 1 restarted on its first entry: records of a level not won", 0, GameOverType_Restart,
         {{103033, 99}, {103034, 99}}, {103035, 103040}, 0},
        {"level 2 left: its shot and miss records", 1, GameOverType_Quit, {{103035, 99}, {103036, 99}},
         {103033, 103037}, 0},
        {"level 3 failed with 8 bubbles on a no-buddy board: high", 2, GameOverType_Fail, {{103037, 99}},
         {103039}, 1022},
        {"level 4 failed without a bomb fired: bomb code 4", 3, GameOverType_Fail,
         {{103039, 99}, {103038, 4}}, {103037}, 1022},
    };
    for (const GameOverCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        enter(c.index, noBuddy);
        flow()->gameOver(c.type);
        for (const auto& [key, value] : c.pushes) EXPECT_EQ(pushed(key), value) << "key " << key;
        for (int key : c.notPushed) EXPECT_FALSE(wasPushed(key)) << "key " << key;
        for (int band = 1019; band <= 1023; ++band) EXPECT_EQ(item(band), band == c.bandItem ? 1 : 0) << band;
        // The save at the end of the game over holds what was pushed.
        GTUserCustomIntDicMgr::resetForTest();
        const auto& saved = GTUserCustomIntDicMgr::getInstance()->getData();
        const std::map<int, int> fields = {{103033, saved.level01usesteps()}, {103034, saved.level01losesteps()},
                                           {103035, saved.level02usesteps()}, {103036, saved.level02losesteps()},
                                           {103037, saved.level03losesteps()}, {103038, saved.level04usebombs()},
                                           {103039, saved.level04losesteps()}};
        for (const auto& [key, value] : c.pushes) EXPECT_EQ(fields.at(key), value) << "saved key " << key;
    }
}

TEST_F(PlayStatisticsTest, AWonLevelWithMovesToSpareIsRelaxedAndCountsItsShot) {
    enter(4, {1, 7, {" B B R R B B R R B B", "R R B B R R B B R R B"}});
    shootAt(upward());
    ASSERT_TRUE(stepUntil([] { return MPlayerData::getInstance()->getLevelWinTimes(4) == 1; }, 10.f));
    EXPECT_EQ(pushed(103009), 1) << "every completed shot of the first twenty levels";
    EXPECT_EQ(item(1019), 1) << "6 moves left";
    EXPECT_EQ(item(1000), 0) << "no miss to report";
    EXPECT_FALSE(wasPushed(103033)) << "the first levels' records stay with their levels";
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getData().guidebounceb(), 1);
}

// A failed no-buddy board of a count of bubbles: its band at the edges.
struct BandCase {
    int bubbles;
    int lowestRow;
    int bandItem;
};

TEST_F(PlayStatisticsTest, FailedNoBuddyBoardsAreBandedAtTheirBoundaries) {
    const BandCase cases[] = {
        {1, 0, 1022},  {10, 0, 1022}, {11, 0, 1021}, {20, 0, 1021}, {21, 0, 1020},
        {30, 0, 1020}, {31, 0, 0},    {11, 10, 1021}, {12, 11, 1023},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bubbles << " bubbles down to drawn row " << c.lowestRow);
        TearDown();
        SetUp();
        enter(4, {3, 20, board(c.bubbles, c.lowestRow)});
        ASSERT_EQ(MBubbleMng::getSumOfBubbles(), c.bubbles);
        if (c.lowestRow > 0) ASSERT_EQ(MBubbleMng::getInstance()->getMaxYofBubbleMap(), c.lowestRow);
        flow()->gameOver(GameOverType_Fail);
        for (int band = 1019; band <= 1023; ++band) EXPECT_EQ(item(band), band == c.bandItem ? 1 : 0) << band;
    }
}

}  // namespace
