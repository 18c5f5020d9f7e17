// The boxing bubble's dart on a drawn board: its zigzag away from the struck
// side, never into the top row, and its cells hit one after another.
#include "KindBoard.h"
#include "components/Bubbles/MBoxingBubble.h"
#include "engine/2d/Sprite.h"

namespace kindtest {
namespace {

// Each test draws a board, places boxing bubbles on it, sets the struck position, then asks
// dartCells() for the path or calls explode() and watches the outcome. draw() puts a blue row
// above the given ones, so the first given row is row 1. The struck position lives in the shared
// GameCenterController, and struckFrom() converts through the bubble's parent, so a bubble has to
// be placed before it is struck.
class BoxingBubbleTest : public KindBoard {
protected:
    // Answers null when the bubble cannot be created or set up, so callers assert the pointer
    // before they use it.
    MBoxingBubble* placeBoxing(int column, int row, int colour) {
        MBoxingBubble* boxing = MBoxingBubble::create();
        if (!boxing ||
            !boxing->initBase(MMap::grid2Index(cell(column, row)), BubbleMode_Spine, BubType_Boxing, colour))
            return nullptr;
        return place(boxing, column, row);
    }
    // Strikes left or right of the bubble, as a shot landing there would.
    static void struckFrom(MBubble* b, float dx) {
        GameCenterController::getInstance()->setStrikedPos(
            b->getParent()->convertToWorldSpace(b->getPosition()) + engine::Vec2(dx, 0.f));
    }
};

TEST_F(BoxingBubbleTest, TheDartZigzagsAwayFromTheStruckSideAndNeverEntersTheTopRow) {
    draw({"Y Y Y Y Y Y Y Y Y Y Y", " Y Y Y Y Y Y Y Y Y Y", "Y Y Y Y Y Y Y Y Y Y Y"});
    MBoxingBubble* low = placeBoxing(4, 4, 2);
    MBoxingBubble* second = placeBoxing(8, 1, 2);
    MBoxingBubble* top = placeBoxing(2, 0, 2);
    ASSERT_TRUE(low && second && top);
    EXPECT_EQ(low->getMode(), BubbleMode_Spine);
    EXPECT_TRUE(low->isChained(2)) << "it matches its colour";

    struckFrom(low, -40.f);
    std::vector<engine::Vec2> cells = low->dartCells();
    ASSERT_EQ(cells.size(), 3u) << "rows 3, 2 and 1";
    EXPECT_EQ(cells[0], MMap::gridWithDirection(cell(4, 4), MMapDirection::TopRight))
        << "struck from the left";
    EXPECT_EQ(cells[1], MMap::gridWithDirection(cells[0], MMapDirection::TopLeft));
    EXPECT_EQ(cells[2], MMap::gridWithDirection(cells[1], MMapDirection::TopRight));
    // The path is worked out from the struck position at the time of the call: moving it from 40
    // left to 40 right turns the first step from top right to top left.
    struckFrom(low, 40.f);
    EXPECT_EQ(low->dartCells().front(), MMap::gridWithDirection(cell(4, 4), MMapDirection::TopLeft));

    EXPECT_EQ(second->dartCells().size(), 0u) << "from row 1 the next step is the top row";
    EXPECT_FLOAT_EQ(top->startup(0.25f), 0.25f) << "no cell: the start delay";
}

TEST_F(BoxingBubbleTest, ADartOfThreeCellsHitsThemAtItsDelays) {
    draw({"Y Y Y Y Y Y Y Y Y Y Y", " Y Y Y Y Y Y Y Y Y Y", "Y Y Y Y Y Y Y Y Y Y Y"});
    MBoxingBubble* boxing = placeBoxing(4, 4, 2);
    ASSERT_NE(boxing, nullptr);
    struckFrom(boxing, -40.f);
    const std::vector<engine::Vec2> cells = boxing->dartCells();
    ASSERT_EQ(cells.size(), 3u);
    // Holds a reference to each bubble on the path, taken before the burst, because their sprites
    // are still read while the board is clearing them.
    engine::RefVector<MBubble> hit;
    for (const engine::Vec2& c : cells) hit.pushBack(at(static_cast<int>(c.x), static_cast<int>(c.y)));
    boxing->explode(0.f);
    for (MBubble* b : hit) EXPECT_TRUE(b->isExplode());
    EXPECT_TRUE(boxing->isExplode());
    // Each hit cell swells from its delay on: 0.2, 0.6 and 0.96 s.
    const float delays[3] = {0.2f, 0.6f, 0.96f};
    float now = 0.f;
    for (int i = 0; i < 3; ++i) {
        // Stops about two frames short of the delay; the four frames after it then carry the clock
        // past. At 60 frames a second the first round runs 12 - 2 = 10 frames and ends at 14, and
        // the last stops at 55, below 57.6, and ends at 59.
        const int before = static_cast<int>((delays[i] - now) * 60.f) - 2;
        stepFrames(before);
        now += before * boardtest::kFrame;
        EXPECT_FLOAT_EQ(hit[static_cast<size_t>(i)]->getBubbleSprite()->getScaleX(), 1.f)
            << "cell " << i << " not yet";
        stepFrames(4);
        now += 4 * boardtest::kFrame;
        EXPECT_GT(hit[static_cast<size_t>(i)]->getBubbleSprite()->getScaleX(), 1.f) << "cell " << i << " hit";
    }
}

TEST_F(BoxingBubbleTest, ATwoColourBubbleOnTheDartScoresAsAFallOfItsFirstColourAndPopsWhole) {
    struct Case {
        const char* what;
        const char* row;
        int dropScore;
    };
    const Case cases[] = {
        {"plain bubbles pop without a drop score", "B B B B B B B B B B B", 0},
        {"a two-colour bubble scores as a coloured fall", "T T T T T T T T T T T", 20},
    };
    for (const Case& c : cases) {
        draw({c.row, " Y Y Y Y Y Y Y Y Y Y"}, R"({"T": {"id": 1502}})");
        MBoxingBubble* boxing = placeBoxing(4, 3, 2);
        ASSERT_NE(boxing, nullptr) << c.what;
        struckFrom(boxing, -40.f);
        const std::vector<engine::Vec2> cells = boxing->dartCells();
        ASSERT_EQ(cells.size(), 2u) << c.what;
        // With the boxing bubble in row 3 the two cells lie in rows 2 and 1, so the second one is
        // in the row that differs between the cases.
        MBubble* top = at(static_cast<int>(cells[1].x), static_cast<int>(cells[1].y));
        ASSERT_NE(top, nullptr) << c.what;
        engine::RefVector<MBubble> keep{top};
        // The model is shared by the cases, so the score is cleared to leave just this burst's
        // drop score.
        GameModelController::getInstance()->resetCurScore();
        boxing->explode(0.f);
        EXPECT_EQ(GameModelController::getInstance()->getCurDropScore(), c.dropScore) << c.what;
        EXPECT_TRUE(top->isExplode()) << c.what << ": popped whole, not halved";
        stepFrames(120);
    }
}

}  // namespace
}  // namespace kindtest
