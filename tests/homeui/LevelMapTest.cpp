// The level map on the home page as the launch builds it: its arithmetic over
// the sample pieces (kind 0: 4 levels, 900 high; kinds 1 and 2: 5 levels,
// 1000 high), the scroll, the cells it keeps and the tap that opens a level.
#include "HomeFixture.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/Map/MapItemCell.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"

namespace {

// Checks the map's arithmetic and what it shows while scrolled. A map cell is a piece with 4 or 5
// levels, and a level is found through its piece and its local index there. Levels count from 0,
// while the labels show them plus one. The tests that scroll use toLevelLocation without
// animation, which takes effect at once, so offsets, cells and buttons can be read straight after
// it. Progress that the page should start with is unlocked before the launch.
class LevelMapTest : public HomeFixture {};

TEST_F(LevelMapTest, KindsStartsPiecesAndHeights) {
    launchToHomePage();
    MapItemLayer* m = map();
    struct Cell {
        ssize_t n;
        int kind, count, start;
        float bottom;
    };
    // After cell 0 the kinds alternate, 2 on odd cells and 1 on even ones. Cell n then starts at
    // level 4 + 5 * (n - 1) and at height 900 + 1000 * (n - 1): for 49999 that is 249994 and
    // 49998900.
    const Cell cells[] = {
        {0, 0, 4, 0, 0.f},     {1, 2, 5, 4, 900.f},   {2, 1, 5, 9, 1900.f},
        {3, 2, 5, 14, 2900.f}, {4, 1, 5, 19, 3900.f}, {49999, 2, 5, 249994, 49998900.f},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(MapItemLayer::getMapIndex(c.n), c.kind);
        EXPECT_EQ(m->getLevelNumByIndex(c.n), c.count);
        EXPECT_EQ(m->getStartLevelNum(c.n), c.start);
        EXPECT_FLOAT_EQ(m->getBottomOfPiece(c.n), c.bottom);
    }
    // A level equal to a running total belongs to the next piece.
    const std::pair<int, ssize_t> pieces[] = {{0, 0}, {3, 0},  {4, 1},  {8, 1},
                                              {9, 2}, {13, 2}, {14, 3}, {19, 4}};
    for (const auto& [level, piece] : pieces) EXPECT_EQ(m->getPieceOfLevel(level), piece) << level;
    EXPECT_FLOAT_EQ(m->getMapOffsetByLevel(4), 1900.f) << "the top of the level's piece";
    // Positions: the placeholder of the local index, raised by the piece's bottom.
    EXPECT_EQ(m->getOffsetByLevel(0), engine::Vec2(320.f, 140.f));
    // Level 6 is local index 2 of piece 1, which starts at level 4 and has its bottom at 900.
    EXPECT_EQ(m->getOffsetByLevel(6), engine::Vec2(260.f, 900.f + 480.f));
}

TEST_F(LevelMapTest, ScrollHeightAndTheClampOfY) {
    launchToHomePage();
    MapItemLayer* m = map();
    CustomTableView* table = m->getTableView();
    // Last level 0: pieces up to the one holding level 1000 (cell 200, top 200900), plus 35 % of 1136.
    EXPECT_NEAR(table->getContentSize().height, 200900.f + 0.35f * 1136.f, 0.5f);
    // Offsets are zero or negative, as the content moves down to show higher levels. The far end
    // is the window's height less the content's.
    const float lowest = 1136.f - table->getContentSize().height;
    struct Case {
        const char* what;
        int level;
        float y;
    };
    // Centring puts the level at half the window: 568 - 1380 = -812 for level 6. A level lower
    // than 568 would need a positive offset, which is cut to 0.
    const Case cases[] = {
        {"level 0 is at 0", 0, 0.f},
        {"a level low on the first piece clamps to 0", 1, 0.f},
        {"level 6 is centred", 6, 568.f - 1380.f},
        {"a level past the content stops at its end", 1500, lowest},
    };
    for (const Case& c : cases) {
        m->toLevelLocation(c.level, false, 0.f);
        EXPECT_NEAR(table->getContentOffset().y, c.y, 0.5f) << c.what;
        EXPECT_EQ(m->getScrollLayer()->getPosition(), table->getContentOffset()) << c.what;
    }
}

TEST_F(LevelMapTest, OnlyTheCellsInViewExistAndGiveTheirButtonsBack) {
    launchToHomePage();
    MapItemLayer* m = map();
    CustomTableView* table = m->getTableView();
    MMapData* data = MMapData::getInstance();
    auto buttonsInUse = [&] {
        size_t n = 0;
        for (engine::TableViewCell* cell : table->getUsingCell())
            n += static_cast<size_t>(static_cast<MapItemCell*>(cell)->getLevelNum());
        return n;
    };
    // Cells borrow one button for each of their levels from the cache in MMapData and give them
    // back on leaving. Cached plus borrowed must therefore stay the same; a button lost or
    // returned twice would change the sum.
    const size_t buttonsAtStart = data->getLevelNodeCacheSize() + buttonsInUse();
    size_t mostCells = 0;
    // A step of 7 is more than the 5 levels a piece can hold, so each jump goes to another piece.
    for (int level = 0; level < 1000; level += 7) {
        m->toLevelLocation(level, false, 0.f);
        const size_t cells = table->getUsingCell().size() + table->getFreeCellCount();
        mostCells = std::max(mostCells, cells);
        for (engine::TableViewCell* cell : table->getUsingCell()) {
            auto* piece = static_cast<MapItemCell*>(cell);
            // getIdx is the cell's number on the map and getIndex its kind. A reused cell of
            // another kind would have the wrong picture and number of levels.
            EXPECT_EQ(piece->getIndex(), MapItemLayer::getMapIndex(piece->getIdx()))
                << "reused for its own kind";
            ASSERT_NE(piece->getMapItemLevel(0), nullptr);
        }
        EXPECT_EQ(data->getLevelNodeCacheSize() + buttonsInUse(), buttonsAtStart) << level;
    }
    EXPECT_LE(mostCells, 8u) << "a window of 1136 points holds at most three pieces, plus the free ones";

    // A piece handed out again shows the numbers of its new cell.
    m->toLevelLocation(500, false, 0.f);
    int local = 0;
    // Also writes the level's local index: piece 100 starts at level 499, so level 500 gets 1.
    MapItemCell* piece = m->getMapItemCell(500, &local);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getNumberLabel(local)->getString(), "501");
}

TEST_F(LevelMapTest, ButtonsShowStateAndStars) {
    MPlayerData::getInstance()->unLockLevel(3, 3);
    launchToHomePage();
    // Buttons exist just for cells in view, so the levels checked below are scrolled in first.
    map()->toLevelLocation(2, false, 0.f);
    map()->refreshMap();
    struct Case {
        int level;
        const char* state;
        const char* stars;
    };
    // With level 3 the current one, a level before it is "keep" with its stars, the current one
    // "normal", and a later one "close" with -1.
    const Case cases[] = {{1, "keep", "3"}, {3, "normal", "0"}, {4, "close", "-1"}};
    for (const Case& c : cases) {
        QCoreLayer* button = map()->getMapItemLevel(c.level);
        ASSERT_NE(button, nullptr) << c.level;
        // The second half of the name follows the level's difficulty, so it is read from the map
        // data.
        const std::string state =
            std::string(c.state) +
            (MMapData::getInstance()->getLevelOfDiffculty(c.level) == 0 ? "_easy" : "_hard");
        EXPECT_EQ(button->getRunningSequenceName(), state) << c.level;
        EXPECT_EQ(button->getCcbVarByName<QCoreLayer>("star")->getRunningSequenceName(), c.stars) << c.level;
    }
    EXPECT_FALSE(map()->isPlayNext());
    MPlayerData::getInstance()->unLockLevel(4, 3);
    EXPECT_TRUE(map()->isPlayNext()) << "exactly one level more than at the last refresh";
    // Refreshing stores the level just reached, so the difference of one is gone afterwards.
    map()->refreshMap();
    EXPECT_FALSE(map()->isPlayNext());
}

TEST_F(LevelMapTest, ATapOpensAnOpenLevelAndAMoveOfMoreThanFiftyPointsIsNoTap) {
    // Opens levels 0 to 2, which leaves level 3 as the closed one in the table.
    MPlayerData::getInstance()->unLockLevel(2, 3);
    launchToHomePage();
    map()->toLevelLocation(0, false, 0.f);
    frame();
    struct Case {
        const char* what;
        int level;
        float dx, dy;
        bool opens;
    };
    // The limit of 50 points belongs to the tap: 50 still opens the level and 50.5 does not.
    const Case cases[] = {
        {"a tap on the current level", 2, 0.f, 0.f, true},
        {"50 points aside still taps", 1, 50.f, 0.f, true},
        {"50.5 points aside does not", 1, 50.5f, 0.f, false},
        {"a closed level does nothing", 3, 0.f, 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QCoreLayer* button = map()->getMapItemLevel(c.level);
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = worldOf(button);
        drag(at, at + engine::Vec2(c.dx, c.dy));
        MLevelUI* popup = shown<MLevelUI>();
        EXPECT_EQ(popup != nullptr, c.opens);
        if (!popup) continue;
        EXPECT_EQ(popup->getMode(), LevelUIMode_Start);
        EXPECT_EQ(popup->getLevel(), c.level);
        EXPECT_EQ(popup->getLocalZOrder(), 10002);
        // Each row has to leave the scene without a popup, or shown() would find this one in the
        // next row.
        popup->onCloseClick();
        step(0.5f);
        EXPECT_EQ(shown<MLevelUI>(), nullptr) << "it leaves when its closing timeline ends";
    }
}

}  // namespace
