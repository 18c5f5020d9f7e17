// The four strikes on drawn boards: what each hits, with which delays, and the
// flags it leaves on the level model.
#include <algorithm>
#include <cmath>

#include "StrikeFixture.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/SkillsModule/SkillsBomb.h"
#include "components/SkillsModule/SkillsFlash.h"
#include "components/SkillsModule/SkillsRainbow.h"
#include "components/SkillsModule/SkillsRock.h"

namespace boostertest {
namespace {

using StrikeTest = StrikeFixture;

// Runs the booster strikes on drawn boards of probe bubbles and compares what popped, when, and
// what stayed. The tests retain the probes before a strike, because a popped bubble leaves its
// cell but its noted delay is read afterwards. Flash and bomb are checked by delays and by covers
// such as ice and cane, while rainbow and rock are checked through the lists their static searches
// fill. Here the flash's delay depends on the distance from the aimed column: 0.133 one cell away,
// 0.233 at two, 0.267 at three, 0.300 from four to six and 0.333 from seven on.
TEST_F(StrikeTest, FlashSweepsTheAimedRowOutwardOnItsDelayTable) {
    struct Case {
        int column;
        const char* delays;
    };
    const Case cases[] = {
        {5,
         "(0,1)=0.300 (1,1)=0.300 (2,1)=0.267 (3,1)=0.233 (4,1)=0.133 (5,1)=0.000 (6,1)=0.133 (7,1)=0.233 "
         "(8,1)=0.267 (9,1)=0.300 (10,1)=0.300"},
        {0,
         "(0,1)=0.000 (1,1)=0.133 (2,1)=0.233 (3,1)=0.267 (4,1)=0.300 (5,1)=0.300 (6,1)=0.300 (7,1)=0.333 "
         "(8,1)=0.333 (9,1)=0.333 (10,1)=0.333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // The previous case popped its row, so the board is emptied and configured again as the
        // fixture's SetUp does.
        board()->reset();
        board()->configUI(gameLayer()->getBattleLayer(), nullptr);
        drawFull(3);
        // Keeps a reference to the probes, so the popped ones can still be asked for their delay
        // and cell.
        const auto all = probes();
        SkillsFlash* flash = SkillsFlash::create();
        const float last = flash->flashLogic(cell(c.column, 1), 0.f);
        EXPECT_EQ(popDelays({all.begin(), all.end()}), c.delays);
        // The returned time is the delay of the farthest cell: five cells away from column 5, ten
        // cells away from column 0.
        EXPECT_FLOAT_EQ(last, c.column == 5 ? 0.3f : 0.33333334f);
        EXPECT_NE(at(3, 0), nullptr) << "the rows above and below stay";
        EXPECT_NE(at(3, 2), nullptr);
    }
}

TEST_F(StrikeTest, FlashHitsByTheRulesOfWhatItMeets) {
    drawFull(3);
    // The iron takes the place of the probe drawn in this cell, so the row must be drawn first.
    putIron(2, 1);
    putSwitch(3, 1, false);
    putSwitch(4, 1, true);
    // Two frozen bubbles side by side, of which the strike aims at (7,1): the same cover gives a
    // different result on the aimed cell.
    at(6, 1)->setAttach(AttachType_Frozen, 0);
    at(7, 1)->setAttach(AttachType_Frozen, 0);
    at(8, 1)->setAttach(AttachType_Cane, 0);
    GameModelController* model = GameModelController::getInstance();
    SkillsFlash::create()->flashLogic(cell(7, 1), 0.f);
    EXPECT_NE(at(2, 1), nullptr) << "iron stands";
    // The flag starts clear because the fixture makes a new level model for each test; the strike
    // sets it on meeting the iron.
    EXPECT_TRUE(model->isPropTryToExplodeBubRock());
    EXPECT_NE(at(3, 1), nullptr) << "a switched-off bubble stands";
    EXPECT_TRUE(model->isPropTryToExplodeSwitchOff());
    EXPECT_EQ(at(4, 1), nullptr) << "a switched-on bubble pops";
    ASSERT_NE(at(6, 1), nullptr) << "a frozen bubble elsewhere only loses its ice";
    EXPECT_FALSE(at(6, 1)->isAttach(AttachType_Frozen));
    EXPECT_EQ(at(7, 1), nullptr) << "the aimed frozen bubble loses its ice, then pops";
    ASSERT_NE(at(8, 1), nullptr) << "a caned bubble loses its cane";
    EXPECT_FALSE(at(8, 1)->isAttach(AttachType_Cane));
}

TEST_F(StrikeTest, BombBlastsTwoRingsAfterItsFlight) {
    // Six rows hold the whole blast: around row 3 it reaches from row 1 to row 5.
    drawFull(6);
    const auto all = probes();
    SkillsBomb* bomb = SkillsBomb::create();
    bomb->explode(cell(5, 3), 0.5f);
    int first = 0, second = 0;
    for (ProbeBubble* p : all) {
        // Flight and ring delay add up: 0.5 + 0.1 = 0.6 for the first ring and 0.5 + 0.15 = 0.65
        // for the rest. The tolerance absorbs float rounding.
        if (std::fabs(p->popDelay - 0.6f) < 1e-4f) ++first;
        if (std::fabs(p->popDelay - 0.65f) < 1e-4f) ++second;
    }
    EXPECT_EQ(first, 6) << "the first ring, 0.1 s after landing";
    EXPECT_EQ(second, 13) << "the twelve cells two away and the aimed cell, 0.15 s after";
}

TEST_F(StrikeTest, BombCoversComeOffOnePerVisit) {
    // Around the aimed cell: a first-ring cell, a cell two away in a straight
    // line (visited once) and one between two of those (visited twice).
    const engine::Vec2 aimed = cell(5, 3);
    std::vector<engine::Vec2> ring, walk;
    // The walk may name a cell more than once. A visit takes off one cover or pops the bubble, so
    // the number of visits decides what is left of a covered one.
    SkillsBomb::blastCells(aimed, ring, walk);
    std::map<int, int> visits;
    for (const engine::Vec2& v : walk) ++visits[MMap::grid2Index(v)];
    engine::Vec2 once(-1, -1), twice(-1, -1);
    for (const auto& [index, n] : visits) {
        const engine::Vec2 g = MMap::index2Grid(index);
        // Ring cells and the aimed cell are left out, so once and twice can only be cells two
        // away. When several cells fit, the last in index order is kept.
        if (std::find(ring.begin(), ring.end(), g) != ring.end() || g == aimed) continue;
        if (n == 1) once = g;
        if (n == 2) twice = g;
    }
    // 1 aimed + 6 in the ring + 12 two away = 19 different cells.
    ASSERT_EQ(visits.size(), 19u) << "the aimed cell, its ring and the twelve cells two away";
    drawFull(6);
    at(int(ring[0].x), int(ring[0].y))->setAttach(AttachType_Frozen, 0);
    at(int(once.x), int(once.y))->setAttach(AttachType_Frozen, 0);
    at(int(twice.x), int(twice.y))->setAttach(AttachType_Frozen, 0);
    // The iron goes in before the cane below, since putting it replaces the bubble in the cell and
    // the cane has to hang on the iron.
    putIron(int(ring[1].x), int(ring[1].y));
    at(int(ring[1].x), int(ring[1].y))->setAttach(AttachType_Cane, 0);
    SkillsBomb::create()->explode(aimed, 0.f);
    EXPECT_EQ(board()->getBubbleWithGrid(ring[0], true), nullptr)
        << "first ring: ice off, then popped on a later visit";
    MBubble* straight = board()->getBubbleWithGrid(once, true);
    ASSERT_NE(straight, nullptr) << "straight line two away: only the ice";
    EXPECT_FALSE(straight->isAttach(AttachType_Frozen));
    EXPECT_EQ(board()->getBubbleWithGrid(twice, true), nullptr) << "between: ice, then popped";
    MBubble* iron = board()->getBubbleWithGrid(ring[1], true);
    ASSERT_NE(iron, nullptr) << "iron stands, its cane with it";
    EXPECT_TRUE(iron->isAttach(AttachType_Cane));
}

TEST_F(StrikeTest, RainbowTakesEveryColourAroundTheCellInWaves) {
    // Above the empty (4,3): a two-colour bubble (3,2) on a blue run reaching
    // three links to the left, and a red (4,2) that joins it by red.
    draw({"", "", " B B B R R . . . . .", ". . . . . . . . . . ."});
    // Colours are bits, so 1 | 2 = 3 is blue and red at once. The bubble drawn red at (3,2) now
    // links the blue run on its left to the red on its right.
    at(3, 2)->setBubColor(1 | 2);
    BubbleArray found;
    SkillsRainbow::searchExpBubbles(cell(4, 3), found);
    // Reduced to distinct bubbles before counting, so one listed under both of its colours counts
    // once.
    std::vector<MBubble*> unique(found.begin(), found.end());
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(unique.size(), 5u) << "both colours' groups of the two-colour neighbour: " << cellsOf(found);
    // Wave numbers run parallel to found, one per entry. The two bubbles touching (4,3) are wave
    // 0, and each link along the blue run adds one: (2,2) is 1, (1,2) is 2, (0,2) is 3.
    const std::vector<int> waves = SkillsRainbow::waveNumbers(cell(4, 3), found);
    std::map<std::string, int> byCell;
    for (size_t i = 0; i < found.size(); ++i) byCell[cellsOf(std::vector<MBubble*>{found.at(i)})] = waves[i];
    const std::map<std::string, int> expected = {
        {"(0,2)", 3}, {"(1,2)", 2}, {"(2,2)", 1}, {"(3,2)", 0}, {"(4,2)", 0}};
    EXPECT_EQ(byCell, expected);
}

TEST_F(StrikeTest, RockLaserReachesOneTileFromItsLine) {
    struct Case {
        float offset;
        bool hit;
    };
    // The reach is 58 to either side with the limit included: 58 still hits and 58.5 no longer
    // does.
    const Case cases[] = {{0.f, true}, {58.f, true}, {58.5f, false}, {-58.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        board()->reset();
        board()->configUI(gameLayer()->getBattleLayer(), nullptr);
        draw({"", "", "", " . . . . B . . . . ."});
        // The bubble has to be on the screen, and its position is read after this move because the
        // line is laid relative to it.
        placeTopRowAt(900.f);
        MBubble* bubble = at(4, 3);
        ASSERT_TRUE(bubble->isIphone6ScreenIn());
        const engine::Vec2 centre = bubble->getScreenPosition();
        BubbleArray laser;
        // A vertical line through the two points, shifted sideways from the bubble's centre. Both
        // points lie below the bubble, so a hit shows that the line runs on past the second one.
        SkillsRock::logic(engine::Vec2(centre.x + c.offset, 100.f), engine::Vec2(centre.x + c.offset, 300.f),
                          laser, false);
        EXPECT_EQ(laser.size(), c.hit ? 1u : 0u)
            << "the line is unbounded: beyond the aimed point counts too";
    }
}

TEST_F(StrikeTest, RockNeverHitsAboveTheScreen) {
    drawFull(4);
    // Row 0 goes 200 above the top of the window, and the assertion after it makes sure that (4,0)
    // really is off the screen.
    placeTopRowAt(engine::Director::getInstance()->getWinSize().height + 200.f);
    MBubble* high = at(4, 0);
    ASSERT_FALSE(high->isIphone6ScreenIn());
    // The line passes straight through the high bubble's centre, so distance from the line cannot
    // be what keeps it out.
    const engine::Vec2 x = high->getScreenPosition();
    BubbleArray laser;
    SkillsRock::logic(engine::Vec2(x.x, 100.f), engine::Vec2(x.x, 300.f), laser, false);
    for (MBubble* b : laser) EXPECT_TRUE(b->isIphone6ScreenIn()) << cellsOf(std::vector<MBubble*>{b});
}

}  // namespace
}  // namespace boostertest
