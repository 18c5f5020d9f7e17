// The kinds that set things off along lines and around them, on drawn boards:
// the arrow's line and its turn, the flash's row, the bomb's group blast, each
// with its hit times; a shot that pops in its own match next to a struck arrow
// or flash.
#include "BoardFixture.h"
#include "components/Bubbles/MArrowBubble.h"
#include "components/Bubbles/MBombBubble.h"
#include "components/Bubbles/MFlashBubble.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// A plain bubble that notes when each pop of it was set for.
class TimedBubble : public MBubble {
public:
    // Puts the bubble into the grid directly, since the loader would make a plain MBubble. It has
    // to be called after loadBoard, on the board that is to hold it. The answer is null when
    // initBase fails, which callers assert on.
    static TimedBubble* at(int column, int row, int colour = 1) {
        auto* b = new TimedBubble();
        engine::finishCreate(b, b->init());
        const engine::Vec2 g(static_cast<float>(column), static_cast<float>(row));
        if (!b->initBase(MMap::grid2Index(g), BubbleMode_Sprite, BubType_Normal, colour)) return nullptr;
        MBubbleMng::getInstance()->putBubbleInGrid(b, g, true);
        return b;
    }
    float explode(float delay) override {
        // The state is tested before the base call, which changes it. The first pop's delay is
        // kept and a later hit cannot overwrite it.
        if (!isExplode()) poppedAt = delay;
        return MBubble::explode(delay);
    }
    // Stays at -1 while nothing has popped the bubble, which is how a test shows that a blast
    // missed it.
    float poppedAt = -1.f;
};

class LineKindsTest : public BoardFixture {
protected:
    // A new game model clears the win flag that one of the cases sets. With the recorder off, the
    // arrows' draws are neither written to a record nor taken from one unless a test asks for it.
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
        ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Off);
    }
    void TearDown() override {
        ScreenRecordController::resetForTest();
        BoardFixture::TearDown();
    }
    // Runs a shot the way the board does: the bubble is set down as the pending one, then
    // validateBubble resolves matches and strikes. Colour 1 is the blue drawn as B.
    float shoot(int column, int row, int colour) {
        MBubble* shot = MBubble::create(-1, colour);
        board()->preAddBubbleWithGrid(shot, cell(column, row));
        return board()->validateBubble();
    }
    // Null when the cell is empty or holds another kind, so a test can use it both to fetch the
    // bubble and to check what is there.
    template <class T>
    static T* kindAt(int column, int row) {
        return dynamic_cast<T*>(at(column, row));
    }
};

// Template 1373 is a green arrow pointing right, 1343 one pointing left.
TEST_F(LineKindsTest, AnArrowHitsItsLineCountingEmptyCellsInTheDelay) {
    loadBoard({" . . . . . . . . . .", "1373 . . . . . . . . . .", " . B . . . . . . . ."});
    MArrowBubble* arrow = kindAt<MArrowBubble>(0, 1);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getDirection(), 3);
    TimedBubble* third = TimedBubble::at(3, 1);
    TimedBubble* far = TimedBubble::at(10, 1);
    TimedBubble* beyond12 = TimedBubble::at(10, 3);
    ASSERT_TRUE(third && far && beyond12);
    // A shot of another colour beside it sets it off.
    shoot(0, 2, 2);
    // The shot's colour 2 matches neither neighbour, so no group pops and the strike alone sets
    // the arrow off.
    EXPECT_FALSE(at(0, 1)) << "the arrow fired and left its cell";
    EXPECT_FLOAT_EQ(third->poppedAt, 0.28f) << "third cell after two empty ones: 4/15 + 2/150";
    // The list is indexed by distance minus one, with empty cells counted: column 10 is the tenth
    // cell from the arrow at column 0, so index 9.
    EXPECT_FLOAT_EQ(far->poppedAt, MArrowBubble::animTimeList[9]);
    EXPECT_FLOAT_EQ(beyond12->poppedAt, -1.f) << "another row is not on the line";
    stepFrames(90);
}

TEST_F(LineKindsTest, AnArrowLineWalksPastWhatStandsAndStopsAtTheScreensTop) {
    struct Case {
        const char* what;
        // 0 is left, 1 up to the left, 2 up to the right and 3 right.
        int direction, column, row;
        const char* cells;
    };
    // Rows are staggered, so the column changes on every second step of a slant. Going up to the
    // left it drops by one when leaving an odd row and stays when leaving an even one: (3,3),
    // (2,2), (2,1), (1,0). Going up to the right it grows when leaving an even row: (3,2), (4,1),
    // (4,0).
    const Case cases[] = {
        {"left along the row", 0, 3, 4, "(2,4) (1,4) (0,4)"},
        {"right on an odd row up to column 11", 3, 8, 5, "(9,5) (10,5) (11,5)"},
        {"right on an even row up to column 10", 3, 8, 4, "(9,4) (10,4)"},
        {"up to the left from an odd row", 1, 3, 3, "(2,2) (2,1) (1,0)"},
        {"up to the right from an even row", 2, 3, 2, "(4,1) (4,0)"},
    };
    // Shared by all cases without being cleared here, so lineCells has to replace its contents;
    // cells left from the case before would show up in the text.
    std::vector<engine::Vec2> out;
    for (const Case& c : cases) {
        MArrowBubble::lineCells(c.direction, c.column, c.row, out);
        std::string text;
        for (const engine::Vec2& g : out)
            text += (text.empty() ? "(" : " (") + std::to_string(int(g.x)) + "," + std::to_string(int(g.y)) + ")";
        EXPECT_EQ(text, c.cells) << c.what;
    }
}

TEST_F(LineKindsTest, IronStandsOnTheLineAndIceOrACaneTakesTheHit) {
    // 102 iron; F a frozen blue, C a caned blue (legend).
    loadBoard({" . . . . . . . . . .", "1373 102 F C . B . . . . .", " R . . . . . . . . ."},
              R"({"F": {"id": 0, "item3": 1}, "C": {"id": 0, "item0": 1}})");
    ASSERT_NE(kindAt<MArrowBubble>(0, 1), nullptr);
    // The bubbles are fetched before the arrow fires, because a cell that has been hit may be
    // empty afterwards.
    MBubble* iron = at(1, 1);
    MBubble* frozen = at(2, 1);
    MBubble* caned = at(3, 1);
    ASSERT_TRUE(iron && frozen && caned);
    MBubble* behind = at(5, 1);
    ASSERT_TRUE(behind);
    // Fired directly, without a shot, so nothing but the line can have touched these bubbles.
    kindAt<MArrowBubble>(0, 1)->explode(0.f);
    EXPECT_TRUE(iron->isUsable()) << "iron stands";
    EXPECT_TRUE(frozen->isUsable()) << "ice takes the hit";
    EXPECT_TRUE(caned->isUsable()) << "a cane takes the hit";
    EXPECT_TRUE(behind->isExplode()) << "the line goes on behind them";
    stepFrames(60);
}

// The win is set after the load and before the pop. The arrow may still pop, but the blue next to
// it must not be hit.
TEST_F(LineKindsTest, AfterAWinAPoppingArrowFiresNoLine) {
    loadBoard({" . . . . . . . . . .", "1373 B . . . . . . . . ."});
    MBubble* next = at(1, 1);
    GameModelController::getInstance()->setGameWin(true);
    kindAt<MArrowBubble>(0, 1)->explode(0.f);
    EXPECT_TRUE(next->isUsable());
}

TEST_F(LineKindsTest, AStruckKindBesideAShotThatPopsTakesItsPlaceBack) {
    // The shot (blue) pops with two blues; the arrow and the flash it struck stay on the board, in play.
    for (const char* kind : {"1373", "101"}) {
        SCOPED_TRACE(kind);
        loadBoard({" . R . . . . . . . .", std::string("B B ") + kind + " . . . . . . . .", " . . . . . . . . . ."});
        MBubble* struck = at(2, 1);
        ASSERT_NE(struck, nullptr);
        // Cell (1,2) touches both (1,1) and (2,1), so this one shot completes a group of three
        // blues and strikes the arrow or flash in the same move. The match wins and the strike is
        // taken back.
        shoot(1, 2, 1);
        EXPECT_TRUE(at(0, 1) == nullptr && at(1, 1) == nullptr) << "the shot's group popped";
        EXPECT_EQ(at(2, 1), struck) << "the struck kind did not fire";
        EXPECT_TRUE(struck->isUsable()) << "and is not left dead: valid, not exploded";
        EXPECT_FALSE(struck->isStriked());
        // The frames give a delayed drop time to show. The red at (1,0) touches (2,1) from above
        // and holds the struck kind up after the blues have gone.
        stepFrames(60);
        EXPECT_EQ(at(2, 1), struck) << "it hangs from the red";
        // The next shot beside it sets it off.
        shoot(3, 1, 2);
        // This shot matches nothing, so the strike counts now. It also shows that the first strike
        // left nothing behind that would block a second.
        EXPECT_NE(at(2, 1), struck);
        stepFrames(90);
    }
}

TEST_F(LineKindsTest, ArrowsTurnOncePerShotAsTheRecordSays) {
    const std::vector<std::string> rows = {"1373 . 1343 . . . . . . .", "B B B . . . . . . . ."};
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    // Recording has to be on before the turns run, so that the draws behind the directions are
    // stored in the order they are made.
    recorder->setScreenRecordState(ScreenRecordState_Record);
    loadBoard(rows);
    MArrowBubble* right = kindAt<MArrowBubble>(0, 0);
    MArrowBubble* left = kindAt<MArrowBubble>(2, 0);
    ASSERT_TRUE(right && left);
    std::vector<int> played;
    for (int turn = 0; turn < 3; ++turn) {
        board()->runTurnEndPhase(TurnEndPhase::Spit, 0.f);
        // Holding for each of the three turns, this means that a draw does not give back the
        // direction the arrow already has.
        EXPECT_NE(right->getDirection(), right->getPreviousDirection()) << "a turn changes the direction";
        played.push_back(right->getDirection());
        played.push_back(left->getDirection());
    }
    const std::vector<int>& draws = recorder->getRecord().draws[RecordDraw_Direction];
    // Three turns with two arrows make six draws. The replay depends on this count: an extra or
    // missing draw would hand later arrows the wrong value.
    EXPECT_EQ(draws.size(), 6u) << "one draw per arrow per turn";
    recorder->setScreenRecordState(ScreenRecordState_Play);
    // After the switch to Play the recorder is reset and the same board loaded again, so the
    // second run takes the draws from the first one on.
    recorder->reset();
    loadBoard(rows);
    right = kindAt<MArrowBubble>(0, 0);
    left = kindAt<MArrowBubble>(2, 0);
    std::vector<int> replayed;
    for (int turn = 0; turn < 3; ++turn) {
        board()->runTurnEndPhase(TurnEndPhase::Spit, 0.f);
        replayed.push_back(right->getDirection());
        replayed.push_back(left->getDirection());
    }
    // Both lists are filled right arrow first, then left, turn by turn, so a change in the order
    // in which arrows draw would show as well.
    EXPECT_EQ(replayed, played);
    // A frozen arrow keeps its direction.
    recorder->setScreenRecordState(ScreenRecordState_Off);
    loadBoard({"F . . . . . . . . .", "B . . . . . . . . . ."}, R"({"F": {"id": 1373, "item3": 1}})");
    // The recorder is off again, so the direction cannot come from the record. The frozen arrow
    // must still point right, as it was loaded.
    board()->runTurnEndPhase(TurnEndPhase::Spit, 0.f);
    EXPECT_EQ(kindAt<MArrowBubble>(0, 0)->getDirection(), 3);
}

TEST_F(LineKindsTest, AFlashClearsItsRowAtOneMoment) {
    loadBoard({" . . . . . . . . . .", "101 B 102 . R F . . . . .", " G . . . . . . . . ."},
              R"({"F": {"id": 0, "item3": 1}})");
    auto* flash = kindAt<MFlashBubble>(0, 1);
    ASSERT_NE(flash, nullptr);
    // Read while the flash is still on the board. It must be above zero, or the check on the
    // doubled time below would prove nothing.
    const float open = flash->openTime();
    EXPECT_GT(open, 0.f);
    TimedBubble* last = TimedBubble::at(10, 1);
    MBubble* iron = at(2, 1);
    MBubble* frozen = at(5, 1);
    MBubble* plain = at(1, 1);
    // Struck: it goes off after its "open"; the blast waits "open" again, then 11/30 s.
    shoot(0, 2, 2);
    EXPECT_TRUE(plain->isExplode());
    // Column 10 is hit at a time that holds no term for its distance, unlike on an arrow's line.
    // If "open" lasted 0.5 s, this would be 1.367 s.
    EXPECT_FLOAT_EQ(last->poppedAt, 2.f * open + 11.f / 30.f);
    EXPECT_TRUE(iron->isUsable()) << "iron stays";
    EXPECT_TRUE(frozen->isUsable()) << "the ice takes the hit";
    EXPECT_FALSE(at(0, 1)) << "the flash left the grid";
    stepFrames(120);
}

TEST_F(LineKindsTest, ACanedFlashOnlyLosesTheCane) {
    loadBoard({" . . . . . . . . . .", "C B . . . . . . . . .", " . . . . . . . . . ."},
              R"({"C": {"id": 101, "item0": 1}})");
    auto* flash = kindAt<MFlashBubble>(0, 1);
    ASSERT_NE(flash, nullptr);
    // Exploded directly: the cane takes the hit, so the answer adds no time, the flash stays in
    // play and the blue beside it is untouched.
    EXPECT_FLOAT_EQ(flash->explode(0.f), 0.f);
    EXPECT_TRUE(flash->isUsable());
    EXPECT_TRUE(at(1, 1)->isUsable()) << "no blast";
}

TEST_F(LineKindsTest, TouchingBombsGoOffOneBfsStepApart) {
    // Two bombs side by side, a blue beside each; the shot lands by the first.
    loadBoard({" . . . . . . . . . .", ". . 111 111 . . . . . . .", " . . . . . . . . . ."});
    // The first two blues touch one bomb each, while (2,0) lies above the gap between the bombs
    // and touches both. That shows which blast reaches a shared neighbour first.
    TimedBubble* byFirst = TimedBubble::at(1, 1);
    TimedBubble* bySecond = TimedBubble::at(4, 1);
    TimedBubble* byBoth = TimedBubble::at(2, 0);
    ASSERT_TRUE(byFirst && bySecond && byBoth);
    auto* first = kindAt<MBombBubble>(2, 1);
    auto* second = kindAt<MBombBubble>(3, 1);
    ASSERT_TRUE(first && second);
    // Keeps both bombs alive after they leave the grid, so they can still be asked whether they
    // exploded.
    engine::RefVector<MBubble> held{first, second};
    const float end = first->onAfterExplodeStrike(BubID{BubType_Normal, 2});
    EXPECT_TRUE(first->isExplode() && second->isExplode());
    EXPECT_FLOAT_EQ(byFirst->poppedAt, 0.2f) << "the struck bomb at 0.1, its neighbours 0.1 later";
    EXPECT_FLOAT_EQ(bySecond->poppedAt, 0.3f) << "the second bomb at 0.2, its neighbours at 0.3";
    // The second bomb's blast runs within the first one's, before the first reaches this cell. The
    // bubble therefore notes 0.3, and the 0.2 of the first bomb arrives too late to count.
    EXPECT_FLOAT_EQ(byBoth->poppedAt, 0.3f) << "a neighbour of both goes with the second's own blast, which runs first";
    // A lower bound: the answer must cover the last neighbour's pop at 0.3 s, but it may be
    // longer.
    EXPECT_GE(end, 0.3f);
    stepFrames(90);
}

TEST_F(LineKindsTest, ABombsBlastSparesWhatStandsAndAnOffSwitch) {
    // 102 iron and 100 transparent stand; S a blue with its switch off.
    loadBoard({" 102 100 . . . . . . . .", "S 111 B . . . . . . . .", " B . . . . . . . . ."},
              R"({"S": {"id": 0, "item1": 1}})");
    // These five cells all touch the bomb at (1,1); the sixth neighbour, (1,2), is left empty.
    // Whatever survives does so by its own rule and not by lying out of reach.
    MBubble* iron = at(0, 0);
    MBubble* clear = at(1, 0);
    MBubble* off = at(0, 1);
    MBubble* on = at(2, 1);
    MBubble* below = at(0, 2);
    ASSERT_TRUE(iron && clear && off && on && below);
    kindAt<MBombBubble>(1, 1)->explode(0.f);
    EXPECT_TRUE(iron->isUsable());
    EXPECT_TRUE(clear->isUsable());
    EXPECT_TRUE(off->isUsable()) << "a switch that is off protects";
    EXPECT_TRUE(on->isExplode());
    EXPECT_TRUE(below->isExplode());
    // Gives the pops and drops set off here time to finish while the board still exists, before
    // TearDown runs.
    stepFrames(90);
}

}  // namespace
}  // namespace boardtest
