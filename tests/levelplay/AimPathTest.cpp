// The aim path on drawn boards of an entered level: straight shots, bank shots
// off each wall, shots that stop on the first bubble, the filter, and the
// shot line, bounce point and reachability helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelFlowFixture.h"
#include "components/Shooter/ShootModule.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"

namespace {

class AimPathTest : public LevelFlowFixture {
protected:
    // Enters level index 5 drawn with the rows.
    void enterBoard(const std::vector<std::string>& rows) {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        levels[5].rows = rows;
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    static ShootModule* aim() { return ShootModule::getInstance(); }
    static float top() { return std::trunc(MMap::grid2ScreenLocation(MMap::index2Grid(0)).y); }
    static engine::Vec2 cellOf(const engine::Vec2& p) { return MMap::screenLocation2Grid(p); }
    static bool holdsBubble(const engine::Vec2& p) {
        return MBubbleMng::getInstance()->getBubbleWithGrid(cellOf(p), true) != nullptr;
    }
    static ShootModule::Path pathFor(const engine::Vec2& start, float slope,
                                     const ShootModule::BubbleFilter& filter = nullptr) {
        ShootModule::Path path;
        EXPECT_TRUE(aim()->aim(slope, start, path, filter));
        return path;
    }
};

// The full top row plus a second row with a gap at its right end.
const std::vector<std::string> kTwoRows = {" B B R R B B R R B B", "R R B B R R B B . . ."};

TEST_F(AimPathTest, StraightAndBankShotsEndOnTheFirstBubble) {
    enterBoard(kTwoRows);
    const engine::Vec2 start(320.f, 150.f);
    const float L = 29.f, R = 609.f;
    EXPECT_FLOAT_EQ(aim()->getLeftLimit(), 29.9f);
    EXPECT_FLOAT_EQ(aim()->getRightLimit(), 609.9f);

    // Straight up (the shooter's line through a point right above it).
    const ShotLine up = ShootModule::generateLine(start, start + engine::Vec2(0.f, 500.f));
    ShootModule::Path straight = pathFor(start, up.slope);
    ASSERT_EQ(straight.size(), 3u) << "start, walk position, probe point";
    EXPECT_EQ(straight[0], start);
    EXPECT_TRUE(holdsBubble(straight[2]));
    EXPECT_FALSE(holdsBubble(straight[1] + engine::Vec2(0.f, -30.f)));
    EXPECT_NEAR(straight[1].x, 320.f + (straight[1].y - 150.f) / up.slope, 0.01f);

    const struct {
        float slope;
        float wallX;
        const char* what;
    } banks[] = {{-1.5f, L, "off the left wall"}, {1.5f, R, "off the right wall"}};
    for (const auto& b : banks) {
        ShootModule::Path path = pathFor(start, b.slope);
        ASSERT_GE(path.size(), 4u) << b.what;
        EXPECT_EQ(path[1].x, b.wallX) << b.what;
        const float run = std::fabs(b.wallX - start.x);
        EXPECT_FLOAT_EQ(path[1].y, 150.f + run * std::fabs(b.slope)) << b.what;
        // The reflection: the second leg rises at the same angle the other way.
        const engine::Vec2 leg = path[2] - path[1];
        EXPECT_NEAR(leg.y / leg.x, -b.slope, 1e-3) << b.what;
        EXPECT_TRUE(holdsBubble(path.back())) << b.what << ": ends on the first bubble";
        EXPECT_LT(path.back().y, top() + 1.f) << b.what;
    }
}

TEST_F(AimPathTest, EmptyAimsAndPathsThatMeetNothing) {
    enterBoard({" . . . . . . . . . B"});
    const engine::Vec2 start(320.f, 150.f);
    EXPECT_EQ(pathFor(start, 0.f).size(), 1u) << "a slope of 0 gives the start alone";

    // A shallow shot bounces 20 times without reaching the board.
    ShootModule::Path shallow = pathFor(start, 0.01f);
    ASSERT_EQ(shallow.size(), 21u);
    for (size_t i = 1; i < shallow.size(); ++i) {
        EXPECT_TRUE(shallow[i].x == 29.f || shallow[i].x == 609.f) << i;
        EXPECT_EQ(std::trunc(shallow[i].x), shallow[i].x) << "wall points are whole";
    }

    // Up the empty left of the board: the level's fixed top row (the ceiling)
    // stops the shot on the top line.
    ShootModule::Path ceiling = pathFor(start, -2.f);
    ASSERT_GE(ceiling.size(), 4u);
    EXPECT_EQ(ceiling[1].x, 29.f);
    EXPECT_EQ(cellOf(ceiling.back()).y, 0.f);
    EXPECT_EQ(MBubbleMng::getInstance()->getBubbleWithGrid(cellOf(ceiling.back()), true)->getBubType(), 100);
}

TEST_F(AimPathTest, FilterPassesSideHitsButNotTheBubbleAhead) {
    enterBoard(kTwoRows);
    const engine::Vec2 start(320.f, 150.f);
    const float slope = ShootModule::generateLine(start, start + engine::Vec2(0.f, 500.f)).slope;
    int asked = 0;
    ShootModule::Path refused = pathFor(start, slope, [&](MBubble*) {
        ++asked;
        return false;
    });
    EXPECT_GT(asked, 0);
    ASSERT_EQ(refused.size(), 3u) << "the bubble ahead stops the shot whatever the filter says";
    EXPECT_TRUE(holdsBubble(refused[2]));

    // The collision test leaves its points alone and walks straight.
    const engine::Vec2 below = MMap::grid2ScreenLocation(engine::Vec2(4.f, 1.f)) + engine::Vec2(0.f, -200.f);
    EXPECT_TRUE(aim()->isCollision(start, MMap::grid2ScreenLocation(engine::Vec2(4.f, 1.f))));
    EXPECT_FALSE(aim()->isCollision(start, below));
    EXPECT_FALSE(aim()->isCollision(start, start)) << "a walk of no length finds nothing";
}

TEST_F(AimPathTest, LineBounceAndReach) {
    enterBoard(kTwoRows);
    const ShotLine line = ShootModule::generateLine({0.f, 0.f}, {3.f, 4.f});
    EXPECT_FLOAT_EQ(line.coefA, 4.f);
    EXPECT_FLOAT_EQ(line.coefB, -3.f);
    EXPECT_FLOAT_EQ(line.coefC, 0.f);
    EXPECT_FLOAT_EQ(line.slope, 4.f / 3.f);
    EXPECT_FLOAT_EQ(line.intercept, 0.f);
    EXPECT_FLOAT_EQ(line.length, 5.f);
    const ShotLine vertical = ShootModule::generateLine({2.f, 1.f}, {2.f, 5.f});
    EXPECT_FLOAT_EQ(vertical.slope, 4.f) << "dx of 1 for a vertical line";
    EXPECT_FLOAT_EQ(vertical.length, std::sqrt(17.f));

    // Equal horizontal distances: half the straight distance up.
    const engine::Vec2 mid = ShootModule::getMid({100.f, 0.f}, {100.f, 80.f}, 40.f);
    EXPECT_FLOAT_EQ(mid.x, 40.f);
    EXPECT_FLOAT_EQ(mid.y, 40.f);

    const engine::Vec2 start(320.f, 150.f);
    EXPECT_FALSE(aim()->isHavePath(start, {4.f, 1.f})) << "a cell holding a usable bubble";
    EXPECT_TRUE(aim()->isHavePath(start, {9.f, 1.f})) << "the empty right end of row 1";
}

// Walks ending just under or just inside the lowest row holding bubbles, with
// the board scrolled by whole and fractional amounts: the walk meets a bubble
// exactly when the end's upper probes (0.05 of a tile up and aside) lie in a
// cell holding one (a straight walk from below meets nothing earlier).
TEST_F(AimPathTest, WalksUnderTheLowestRowMeetItExactlyWhereTheirProbesDo) {
    enterBoard(kTwoRows);
    engine::Node* layer = MBubbleMng::getInstance()->getBubbleLayer();
    ASSERT_NE(layer, nullptr);
    const float layerY = layer->getPositionY();
    const float probeX = 0.05f * MMap::TileSize.width, probeY = 0.05f * MMap::TileSize.height;
    auto held = [](const engine::Vec2& p) {
        return MBubbleMng::getInstance()->getBubbleWithGrid(MMap::screenLocation2Grid(p), false) != nullptr;
    };
    for (float scroll : {0.f, 0.4f, 23.6f, -31.2f, 49.99f}) {
        layer->setPositionY(layerY + scroll);
        const float edge = MMap::grid2ScreenLocation(engine::Vec2(0.f, 1.f)).y - MMap::adjustHeight / 2.f;
        int met = 0, missed = 0;
        for (float x : {60.f, 87.f, 290.f, 330.f, 505.f, 560.f}) {
            for (float dy = -45.f; dy < 45.f; dy += 0.37f) {
                const engine::Vec2 end(x, edge - probeY + dy);
                const bool expected =
                    held({end.x - probeX, end.y + probeY}) || held({end.x + probeX, end.y + probeY});
                const bool found = aim()->isCollision(engine::Vec2(x, edge - 400.f), end);
                EXPECT_EQ(found, expected) << "scroll " << scroll << " x " << x << " end " << end.y;
                (found ? met : missed)++;
            }
        }
        EXPECT_GT(met, 0) << scroll;
        EXPECT_GT(missed, 0) << scroll;
    }
    layer->setPositionY(layerY);
}

}  // namespace
