// The painter's splash over two rings with its recorded colour, the
// colour-changing bubble's turn-end colours, and the random-kind bubble
// linking groups and turning into a drawn kind, on drawn boards.
#include "BoardFixture.h"
#include "components/Bubbles/MPainterBubble.h"
#include "components/Bubbles/MRandColorBubble.h"
#include "components/Bubbles/MRandomBubble.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// "A" a painter, "S" a painter with a shield, "Q" a colour-changing bubble, "T" a transparent bubble.
const char* kLegend =
    R"({"A": {"id": 226}, "S": {"id": 226, "item0": 1}, "Q": {"id": 1407}, "T": {"id": 100}})";

class PainterColourTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    // The colours the kinds draw come from the record here, so no level loader is
    // asked; no record plays into the board's own load.
    void loadLevelBoard(const std::vector<std::string>& rows) {
        ScreenRecordController::resetForTest();
        loadBoard(rows, kLegend);
    }
};

// A painter at (4,3); ring 1 and ring 2 plain bubbles around it.
const std::vector<std::string> kPainter = {" . . . . . . . . . .", ". . . B B B . . . . .",
                                           " . . R R R . . . . .", ". . R R A R R . . . .",
                                           " . . R R . . . . . .", ". . . . . . . . . . ."};

TEST_F(PainterColourTest, AStayedShotSetsThePainterOffAndItsRingsTakeTheRecordedColour) {
    loadLevelBoard(kPainter);
    auto* painter = dynamic_cast<MPainterBubble*>(at(4, 3));
    ASSERT_NE(painter, nullptr);
    MBubble* inner = at(3, 3);
    MBubble* outer = at(3, 1);
    // Recorded: colour index 3 (green) + 1.
    playRecordedDraws(RecordDraw_PainterColor, {4});
    const int artists = ElementStatistics::getInstance()->getCount(ElementCounter_ArtistUse);
    shoot(4, 5, 16);
    EXPECT_FALSE(painter->isTriggered()) << "a shot not beside the painter leaves it";
    shoot(4, 4, 16);  // beside the painter, matching nothing
    EXPECT_TRUE(painter->isTriggered());
    EXPECT_EQ(ElementStatistics::getInstance()->getCount(ElementCounter_ArtistUse), artists + 1);
    EXPECT_EQ(at(4, 3), nullptr) << "the painter pops";
    stepFrames(19);  // 0.317 s
    EXPECT_EQ(inner->getBubColor(), BubColor_Red);
    stepFrames(2);  // past 1/3 s: ring 1
    EXPECT_EQ(inner->getBubColor(), BubColor_Green);
    EXPECT_EQ(outer->getBubColor(), BubColor_Blue) << "ring 2 waits 0.3 s more";
    stepFrames(18);
    EXPECT_EQ(outer->getBubColor(), BubColor_Green);
}

TEST_F(PainterColourTest, ShieldsPoppedGroupsTransparentBubblesAndAColourlessDraw) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int shotColumn, shotRow, shotColour;
        std::vector<int> recorded;
        bool triggered;
        int neighbourAfter;  // colour of (3,3) after the splash time
    };
    const Case cases[] = {
        {"a shield takes the first strike only",
         {" . . . . . . . . . .", ". . . R R R . . . . .", " . . R R R . . . . .", ". . R R S R R . . . ."},
         4,
         4,
         16,
         {4},
         false,
         BubColor_Red},
        {"a shot that pops its group beside it does not set it off",
         {" . . . . . . . . . .", ". . . Y . B . . . . .", " . . . Y . R . . . .", ". . . . A R . . . . ."},
         4,
         2,
         4,
         {4},
         false,
         BubColor_Red},
        {"a colourless draw repaints nothing",
         {" . . . . . . . . . .", ". . . R R R . . . . .", " . . R R R . . . . .", ". . R R A R R . . . ."},
         4,
         4,
         16,
         {0},
         true,
         BubColor_Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadLevelBoard(c.board);
        auto* painter = dynamic_cast<MPainterBubble*>(at(4, 3));
        ASSERT_NE(painter, nullptr);
        playRecordedDraws(RecordDraw_PainterColor, c.recorded);
        shoot(c.shotColumn, c.shotRow, c.shotColour);
        EXPECT_EQ(painter->isTriggered(), c.triggered);
        stepFrames(45);
        if (MBubble* n = at(3, 3)) EXPECT_EQ(n->getBubColor(), c.neighbourAfter);
    }
    // The shielded painter's second strike splashes.
    loadLevelBoard(
        {" . . . . . . . . . .", ". . . R R R . . . . .", " . . R R R . . . . .", ". . R R S T . . . . ."});
    auto* painter = dynamic_cast<MPainterBubble*>(at(4, 3));
    MBubble* transparent = at(5, 3);
    playRecordedDraws(RecordDraw_PainterColor, {4});
    shoot(4, 4, 16);
    EXPECT_FALSE(painter->isTriggered());
    stepFrames(10);
    shoot(3, 4, 32);
    EXPECT_TRUE(painter->isTriggered());
    stepFrames(45);
    EXPECT_EQ(at(3, 3)->getBubColor(), BubColor_Green);
    EXPECT_EQ(transparent->getBubColor(), 0) << "a transparent bubble is passed by";
}

TEST_F(PainterColourTest, ColourChangingBubblesTakeRecordedBoardColoursInView) {
    loadLevelBoard({" . . . . . . . . . .", "B Q . . . . . . . . .", " R . . . . . . . . ."});
    auto* changing = dynamic_cast<MRandColorBubble*>(at(1, 1));
    ASSERT_NE(changing, nullptr);
    EXPECT_EQ(changing->getBubColor(), changing->getShownColor());
    EXPECT_NE(changing->getBubColor(), 0) << "a level colour drawn at creation";
    playRecordedDraws(RecordDraw_NormalColor, {BubColor_Red, BubColor_Blue});
    EXPECT_FLOAT_EQ(board()->runTurnEndPhase(TurnEndPhase::RandColor, 0.2f), 0.5f) << "at least 0.5 s";
    EXPECT_EQ(changing->getBubColor(), BubColor_Red);
    EXPECT_FLOAT_EQ(board()->runTurnEndPhase(TurnEndPhase::RandColor, 0.7f), 0.7f);
    EXPECT_EQ(changing->getBubColor(), BubColor_Blue);
    // The record is used up (its draws answer 0): the colour stays.
    board()->runTurnEndPhase(TurnEndPhase::RandColor, 0.f);
    EXPECT_EQ(changing->getBubColor(), BubColor_Blue);

    // A board without any colour: nothing to draw, the step answers 0.
    ScreenRecordController::resetForTest();
    for (const auto& [index, b] : board()->getBubbleMap())
        if (b) b->setBubColor(0);
    EXPECT_FLOAT_EQ(board()->runTurnEndPhase(TurnEndPhase::RandColor, 0.7f), 0.f);
    EXPECT_EQ(MRandomBubble::getRandomNormalBubbleColor(), 0) << "no colour to draw, and no modulo by zero";
}

TEST_F(PainterColourTest, ARandomKindBubbleLinksGroupsAndTurnsIntoTheDrawnKind) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int shotColumn, shotColour;
        bool pops;
    };
    // The random-kind bubble at (2,1).
    const Case cases[] = {
        {"two reds and it do not pop", {" . . . . . . . . . .", "R . . . . . . . . . ."}, 1, 2, false},
        {"a pair, it and a pair link into one group",
         {" . . . . . . . . . .", "R . . R R . . . . . ."},
         1,
         2,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadLevelBoard(c.board);
        auto* random = place(MRandomBubble::create(), 2, 1);
        ASSERT_TRUE(random &&
                    random->initBase(MMap::grid2Index(cell(2, 1)), BubbleMode_Item, BubType_Random, 0));
        EXPECT_TRUE(random->isChained(BubColor_Green));
        // Drawn: entry 0 (a plain bubble), colour yellow.
        playRecordedDraws({{RecordDraw_RandomKind, {0}}, {RecordDraw_NormalColor, {BubColor_Yellow}}});
        shoot(c.shotColumn, 1, c.shotColour);
        EXPECT_EQ(at(0, 1) == nullptr, c.pops);
        stepFrames(30);
        MBubble* now = at(2, 1);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now == random, !c.pops) << "replaced after its ring's delay";
        if (c.pops) {
            EXPECT_EQ(now->getBubType(), BubType_Normal);
            EXPECT_EQ(now->getBubColor(), BubColor_Yellow);
        }
    }
}

}  // namespace
}  // namespace boardtest
