// Plasters counting down and spreading on drawn boards (the side drawn through
// the recorder, a buddy lost), and shots that stay beside a pollute bubble.
#include "BoardFixture.h"
#include "components/Bubbles/MPlasterBubble.h"
#include "components/Bubbles/MPolluteBubble.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// Plays plasters and pollute bubbles through the board's own turn steps and reads the results back
// from its map. The plaster tests put a plaster on a loaded board by hand, queue the side it will
// draw, then run the plaster turn-end phase once for each shot they stand for. The pollute test
// fires a real shot beside the bubble and looks at what then sits in the shot's cell. Draws have
// to be queued before the phase that uses them, and each case loads its board anew, so bubble
// pointers hold only within one case.
class PlasterPolluteTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    // Null means "no plaster here", not "empty cell": a plain bubble in the cell answers null too.
    static MPlasterBubble* plasterAt(int column, int row) {
        return dynamic_cast<MPlasterBubble*>(at(column, row));
    }
    // The phase runs for the whole board, so one turn counts every live plaster, including one
    // grown in an earlier turn. No frames are stepped, so the checks after it see only what the
    // phase does at once.
    static void countDown(int turns) {
        for (int i = 0; i < turns; ++i) board()->runTurnEndPhase(TurnEndPhase::PlasterNum, 0.f);
    }
};

// A plaster at (2,2) over two plain bubbles, (1,3) below left and (2,3) below right.
const std::vector<std::string> kTwoBelow = {" . . . . . . . . . .", ". . R . . . . . . . .",
                                            " . . R . . . . . . .", ". . B Y . . . . . . ."};

TEST_F(PlasterPolluteTest, APlasterCountsFiveShotsThenSpreadsOnceToTheRecordedSide) {
    struct Case {
        const char* what;
        int side;
        int column;  // of the new plaster in row 3
    };
    // Row 2 is set half a cell to the right of row 3, so the plaster in column 2 touches columns 2
    // and 3 below it: side 0 is (2,3), side 1 is (3,3).
    const Case cases[] = {{"drawn 0: below to the left", 0, 2}, {"drawn 1: below to the right", 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadBoard(kTwoBelow);
        MPlasterBubble* plaster = place(MPlasterBubble::createAt(MMap::grid2Index(cell(2, 2))), 2, 2);
        ASSERT_NE(plaster, nullptr);
        EXPECT_EQ(plaster->getBubType(), BubType_Plaster);
        EXPECT_FALSE(plaster->isChained(plaster->getBubColor()));
        playRecordedDraws(RecordDraw_PlasterSide, {c.side});
        // Four of the five shots: 5 - 4 leaves 1, and nothing may have spread yet.
        countDown(4);
        EXPECT_EQ(plaster->getNum(), 1);
        EXPECT_FALSE(plaster->getDead());
        EXPECT_EQ(plasterAt(2, 3), nullptr);
        EXPECT_EQ(plasterAt(3, 3), nullptr);
        countDown(1);
        EXPECT_TRUE(plaster->getDead()) << "hardened at 0";
        MPlasterBubble* grown = plasterAt(c.column, 3);
        ASSERT_NE(grown, nullptr) << "spread onto the drawn side";
        // The phase that made it must not count it as well, or it would read 4 here.
        EXPECT_EQ(grown->getNum(), 5) << "the new plaster starts counting on the next shot";
        // The two lower columns add up to 5, so 5 - column is the side not drawn: 5 - 2 = 3 and 5
        // - 3 = 2.
        EXPECT_EQ(plasterAt(5 - c.column, 3), nullptr) << "one side only";
        countDown(1);
        EXPECT_EQ(plaster->getNum(), 0) << "a dead plaster counts no more";
        EXPECT_EQ(grown->getNum(), 4);
    }
}

TEST_F(PlasterPolluteTest, SpreadingMeetsEmptyCellsPlastersAndBuddies) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        bool power7;
        bool lost;
    };
    const Case cases[] = {
        {"an empty cell: nothing",
         {" . . . . . . . . . .", ". . R . . . . . . . .", " . . R . . . . . . ."},
         false,
         false},
        {"a buddy: the level is lost",
         {" . . . . . . . . . .", ". . R . . . . . . . .", " . . R . . . . . . .", ". . b b . . . . . . ."},
         false,
         true},
        {"a buddy under the buddy-guard power: nothing",
         {" . . . . . . . . . .", ". . R . . . . . . . .", " . . R . . . . . . .", ". . b b . . . . . . ."},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One case loses the level, so each case gets a new model; otherwise that loss would still
        // show in the next one. The pointer is fetched again because it belongs to the new model.
        GameModelController::getInstance()->newGameModel();
        GameModel* model = GameModelController::getInstance()->getGameModel();
        model->setIsUsedPower(ItemProp_Power2, c.power7);
        loadBoard(c.board);
        // Read before the spread. It is null in the empty-cell case, so the comparison further
        // down also proves that an empty cell stays empty.
        MBubble* below = at(2, 3);
        MPlasterBubble* plaster = place(MPlasterBubble::createAt(MMap::grid2Index(cell(2, 2))), 2, 2);
        playRecordedDraws(RecordDraw_PlasterSide, {0});
        // Skips to the last shot, so that a single phase hardens the plaster and makes it spread.
        plaster->setNum(1);
        countDown(1);
        EXPECT_TRUE(plaster->getDead());
        EXPECT_EQ(model->isOver(), c.lost);
        if (c.lost) {
            EXPECT_EQ(model->getDeadType(), MDeadType_Plaster);
            ASSERT_NE(plasterAt(2, 3), nullptr) << "the plaster takes the buddy's cell";
            // Unlike a plaster grown over a plain bubble, which starts alive at 5, this one is
            // dead from the start.
            EXPECT_TRUE(plasterAt(2, 3)->getDead());
        } else {
            EXPECT_EQ(at(2, 3), below) << "the cell below keeps what it had";
        }
    }

    // Two plasters dying in one shot and choosing the same cell make one plaster there.
    loadBoard(
        {" . . . . . . . . . .", ". . . . . . . . . . .", " . . R R . . . . . .", ". . . Y . . . . . . ."});
    place(MPlasterBubble::createAt(MMap::grid2Index(cell(2, 2))), 2, 2)->setNum(1);
    place(MPlasterBubble::createAt(MMap::grid2Index(cell(3, 2))), 3, 2)->setNum(1);
    // One draw for each plaster: (2,2) takes 1, its lower right, and (3,2) takes 0, its lower
    // left. Both are (3,3).
    playRecordedDraws(RecordDraw_PlasterSide, {1, 0});
    countDown(1);
    ASSERT_NE(plasterAt(3, 3), nullptr);
    int plasters = 0;
    for (const auto& [index, b] : board()->getBubbleMap())
        plasters += dynamic_cast<MPlasterBubble*>(b) ? 1 : 0;
    // The two hardened plasters stay on the board and count along with the single new one; a
    // second plaster made for the same cell must not add to the map.
    EXPECT_EQ(plasters, 3);
}

// "X" a pollute bubble; "I" one under an ice cover; "W" one whose switch is off.
const char* kPollute = R"({"X": {"id": 182}, "I": {"id": 182, "item3": 1}, "W": {"id": 182, "item1": 1}})";

TEST_F(PlasterPolluteTest, AShotThatStaysBesideAPolluteBubbleBecomesOne) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int colour;
        bool polluted;
        float grows;  // how much the after-strike time grows
    };
    // Colours are bits, so 3 is 1 + 2, blue and red in one bubble. In the last case the shot at
    // (1,1) makes three reds with (2,1) and (3,1) and pops, so nothing is left to pollute.
    const Case cases[] = {
        {"a stayed one-colour shot, after the transformation",
         {" . . . . . . . . . .", "X . . . . . . . . . ."},
         2,
         true,
         1.f},
        {"a shot of two colours at once", {" . . . . . . . . . .", "X . . . . . . . . . ."}, 3, true, 0.f},
        {"under an ice cover: no pollution",
         {" . . . . . . . . . .", "I . . . . . . . . . ."},
         2,
         false,
         0.f},
        {"its switch off: no pollution", {" . . . . . . . . . .", "W . . . . . . . . . ."}, 2, false, 0.f},
        {"a shot that pops its group", {" . . . . . . . . . .", "X . R R . . . . . . ."}, 2, false, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadBoard(c.board, kPollute);
        // The ice cover and the switch leave the kind as it is: all three letters must load as
        // pollute bubbles, or the two "no pollution" cases would pass for the wrong reason.
        ASSERT_NE(dynamic_cast<MPolluteBubble*>(at(0, 1)), nullptr);
        EXPECT_EQ(at(0, 1)->getBubType(), BubType_Pollute) << "template 182 makes the pollute kind";
        const int column = 1;
        shoot(column, 1, c.colour);
        auto* made = dynamic_cast<MPolluteBubble*>(at(column, 1));
        EXPECT_EQ(made != nullptr, c.polluted);
        if (made) {
            // Only whether grows is zero matters here: with 0 the new bubble shows at once, with 1
            // it stays hidden until the transformation is over. The 90 frames are 1.5 s, past that
            // second.
            EXPECT_EQ(made->isVisible(), c.grows == 0.f) << "hidden while it transforms";
            stepFrames(90);
            EXPECT_TRUE(made->isVisible());
        }
    }
}

}  // namespace
}  // namespace boardtest
