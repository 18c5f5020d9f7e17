// Rotating-mouse rings on drawn boards: which groups turn, where the ring's
// bubbles land in the map, their arcs under stepped time, the ghost carried.
#include <algorithm>

#include "BoardFixture.h"
#include "components/Bubbles/MRotMouseBubble.h"
#include "core/board/GhostNode.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// "M" a mouse, "F" a frozen mouse.
const char* kLegend = R"({"M": {"id": 177}, "F": {"id": 177, "item3": 1}})";
// The wait before the move plus the move itself, about 0.633 s. startupChain() adds it to the time
// it is given, so 2 becomes about 2.633.
constexpr float kAnswer = 1.f / 3.f + 0.3f;

// Turns mouse rings with startupChain() and compares the map before and after as text. The map and
// the bubbles' indices change inside that call, while the bubbles themselves wait a third of a
// second and then travel for 0.3 s; so cells are checked straight after the call and positions
// only after stepped frames. Whether a group turns depends on its frozen mice, on other groups
// close by and on where the rows sit on the screen, which tests set by moving the bubble layer. In
// ghost levels the ghost's empty cell travels with the ring.
class RotMouseTest : public BoardFixture {
protected:
    // The board's bubbles other than mice as "(column,row)letter", in key order.
    static std::string ring() {
        // In the order of the colour bits: B is 1, R is 2, Y is 4, up to U at 32. A bubble with no
        // colour or with several matches no single bit and prints '?'.
        static const char kLetters[] = "BRYGPU";
        std::string text;
        for (const auto& [index, b] : board()->getBubbleMap()) {
            // The map can hold null entries, such as the ghost's cell, so the null check has to
            // come first. Indices 0 to 10 are left out.
            if (!b || b->getBubType() == BubType_RotMouse || index < 11) continue;
            const engine::Vec2 g = MMap::index2Grid(index);
            char letter = '?';
            for (int i = 0; i < 6; ++i)
                if (b->getBubColor() == 1 << i) letter = kLetters[i];
            text += (text.empty() ? "(" : " (") + std::to_string(static_cast<int>(g.x)) + "," +
                    std::to_string(static_cast<int>(g.y)) + ")" + letter;
        }
        return text;
    }
    // Moves the board so that row's cell centres sit at screen height y.
    static void putRowAt(int row, float y) {
        engine::Node* layer = board()->getBubbleLayer();
        // An action still moving the layer would carry it away from the height set next.
        layer->stopAllActions();
        // Shifts the layer by the difference: with the row now at 500 and y at 700, the layer goes
        // up by 200. Column 0 will do, as a row's cells share one height.
        layer->setPositionY(layer->getPositionY() + y - MMap::grid2ScreenLocation(cell(0, row)).y);
    }
    static float winHeight() { return engine::Director::getInstance()->getWinSize().height; }
};

// A mouse at (4,3) with its six neighbours, blue at the top left going clockwise.
const std::vector<std::string> kSingle = {" . . . . . . . . . .", ". . . . . . . . . . .",
                                          " . . . B R . . . . .", ". . . U M Y . . . . .",
                                          " . . . P G . . . . ."};

TEST_F(RotMouseTest, WhichRingsTurn) {
    // Each letter one cell on: B from (3,2) to (4,2), R to (5,3), Y to (4,4), G to (3,4), P to
    // (3,3) and U to (3,2). The text lists cells in key order, row by row.
    const std::string turned = "(3,2)U (4,2)B (3,3)P (5,3)R (3,4)G (4,4)Y";
    const std::string still = "(3,2)B (4,2)R (3,3)U (5,3)Y (3,4)P (4,4)G";
    struct Case {
        const char* what;
        std::vector<std::string> board;
        const char* expected;
    };
    const Case cases[] = {
        {"a lone mouse on screen turns its ring one cell clockwise", kSingle, turned.c_str()},
        {"a frozen lone mouse does not turn",
         {" . . . . . . . . . .", ". . . . . . . . . . .", " . . . B R . . . . .", ". . . U F Y . . . . .",
          " . . . P G . . . . ."},
         still.c_str()},
        {"two groups two cells apart crowd each other: neither turns",
         {" . . . . . . . . . .", ". . . . . . . . . . .", " . . . B R . . . . .", ". . . U M Y M . . . .",
          " . . . P G . . . . ."},
         "(3,2)B (4,2)R (3,3)U (5,3)Y (3,4)P (4,4)G"},
    };
    for (const Case& c : cases) {
        loadBoard(c.board, kLegend);
        // With a mouse on the board the wait is added even if no ring turns; only the board
        // without mice, after the loop, gets its 2 back unchanged.
        EXPECT_FLOAT_EQ(board()->startupChain(2.f), 2.f + kAnswer)
            << c.what << ": the answer whatever turned";
        EXPECT_EQ(ring(), c.expected) << c.what;
        for (const auto& [index, b] : board()->getBubbleMap())
            if (b) {
                // The map key and the bubble's own index are stored apart, so a turn has to update
                // both.
                EXPECT_EQ(b->getIndex(), index) << c.what << ": every bubble knows its new cell";
            }
    }
    loadBoard({" . . . . . . . . . .", ". B . . . . . . . . ."}, kLegend);
    EXPECT_FLOAT_EQ(board()->startupChain(2.f), 2.f) << "no mouse: nothing to wait for";
}

TEST_F(RotMouseTest, RingBubblesArcAroundTheMouseAfterAThirdOfASecond) {
    loadBoard(kSingle, kLegend);
    MBubble* blue = at(3, 2);
    const engine::Vec2 mouse = MMap::grid2Location(cell(4, 3));
    const engine::Vec2 from = blue->getPosition();
    board()->startupChain(0.f);
    EXPECT_EQ(at(4, 2), blue) << "the map changes at once";
    stepFrames(19);  // 0.3167 s: still waiting
    EXPECT_EQ(blue->getPosition(), from);
    // 29 frames in all are 0.483 s, which is the third of a second plus 0.15 s.
    stepFrames(10);  // half way through the 0.3 s move
    // Both cell centres lie one tile width from the mouse. Half way along the straight line
    // between them the distance would be only about 0.87 of that, well outside the tolerance.
    EXPECT_NEAR(blue->getPosition().distance(mouse), MMap::TileSize.width, 0.5f)
        << "on the arc, not the chord";
    EXPECT_GT(blue->getPosition().y, from.y) << "clockwise: up and right first";
    // 41 frames, 0.683 s, are past the 0.633 s total, so the bubble must stand exactly on its new
    // cell.
    stepFrames(12);
    EXPECT_EQ(blue->getPosition(), MMap::grid2Location(cell(4, 2)));
}

TEST_F(RotMouseTest, AGroupTurnsWhenHalfItsMiceAreFreeAndAllOnScreen) {
    // Four mice, two of them frozen, with a full ring of ten bubbles.
    const std::vector<std::string> rows = {" . . . . . . . . . .", ". . . . . . . . . . .",
                                           " . . B R G . . . . .", ". . Y F M P . . . . .",
                                           " . . U F M B . . . .", ". . . R G Y . . . . ."};
    struct Case {
        const char* what;
        // Only zero or not counts: any positive value puts row 3 five units above the window's
        // top. The group's other two mice are in row 4, so this case tells "all on screen" from
        // "some on screen".
        float shift;  // non-zero: row 3 goes above the window
        bool turns;
    };
    const Case cases[] = {{"half of them free", 0.f, true},
                          {"the upper two above the top of the window", 1.f, false}};
    for (const Case& c : cases) {
        loadBoard(rows, kLegend);
        if (c.shift > 0.f) putRowAt(3, winHeight() + 5.f);
        // Taken before the turn and compared as text. A difference only shows that something
        // moved; the loop below checks where it went.
        const std::string before = ring();
        std::vector<MBubble*> mice;
        for (const auto& [index, b] : board()->getBubbleMap())
            if (b && b->getBubType() == BubType_RotMouse) mice.push_back(b);
        // A mouse drawn wrongly would change the share of frozen ones, and two of four is just the
        // limit this test is about.
        ASSERT_EQ(mice.size(), 4u);
        board()->startupChain(0.f);
        if (!c.turns) {
            EXPECT_EQ(ring(), before) << c.what;
            continue;
        }
        EXPECT_NE(ring(), before) << c.what;
        // Every ring bubble moved to a neighbouring cell that still touches the group.
        for (const auto& [index, b] : board()->getBubbleMap()) {
            if (!b || b->getBubType() == BubType_RotMouse || index < 11) continue;
            const engine::Vec2 now = MMap::index2Grid(index);
            bool touches = false;
            for (int i = 0; i < 6; ++i) {
                MBubble* n =
                    board()->getBubbleWithGrid(MMap::gridWithDirection(now, MMapDirection::at(i)), true);
                touches = touches || (n && n->getBubType() == BubType_RotMouse);
            }
            // Checks the ring without fixing the order: wherever a bubble lands, one of its six
            // neighbours must be a mouse.
            EXPECT_TRUE(touches) << c.what << ": a ring bubble left the ring at " << index;
        }
        stepFrames(30);
        // The two mice that were never frozen pass trivially; the check is about the other two,
        // half a second after the turn.
        for (MBubble* m : mice)
            EXPECT_FALSE(m->isAttach(AttachType_Frozen)) << c.what << ": the frost breaks";
    }
}

TEST_F(RotMouseTest, InGhostLevelsTheRingDropsBelowTheLineAndCarriesTheGhost) {
    // The mouse's top-right neighbour left empty for the ghost.
    const std::vector<std::string> rows = {" . . . . . . . . . .", ". . . . . . . . . . .",
                                           " . . . B . . . . . .", ". . . U M Y . . . . .",
                                           " . . . P G . . . . ."};
    loadGhostBoard(rows, kLegend);
    GhostNode* ghost = gameLayer()->getGhostNode();
    ASSERT_NE(ghost, nullptr);
    // The ghost's cells and the position of its node are set separately, and both are read later:
    // the cell right after a turn, the position once the move is over.
    ghost->setGhostCells(cell(4, 2), cell(4, 2));
    ghost->getMGhost()->setPosition(MMap::grid2Location(cell(4, 2)));

    putRowAt(4, 700.f);  // the whole ring above the line at 620
    board()->startupChain(0.f);
    EXPECT_EQ(ghost->getGhostPos(), cell(5, 3)) << "the ghost moves on with its empty cell";
    // Five bubbles for six cells: (5,3), the ghost's, is null in the map and so is not listed.
    EXPECT_EQ(ring(), "(3,2)U (4,2)B (3,3)P (3,4)G (4,4)Y");
    // hasKey() comes first, because at() alone could not tell a null entry from a cell without
    // one. The entry has to be there for the empty cell to go round with the ring on the next
    // turn.
    EXPECT_TRUE(board()->getBubbleMap().hasKey(MMap::grid2Index(cell(5, 3))) &&
                !board()->getBubbleMap().at(MMap::grid2Index(cell(5, 3))))
        << "the ghost's old ring cell stays an empty entry";
    // 0.75 s, past the 0.633 s of wait and move.
    stepFrames(45);
    EXPECT_EQ(ghost->getMGhost()->getPosition(), MMap::grid2Location(cell(5, 3)));

    putRowAt(4, 600.f);  // the bottom of the ring below the line
    // Both are fetched before the turn, since afterwards their old cells no longer lead to them.
    MBubble* green = at(3, 4);
    MBubble* yellow = at(4, 4);
    board()->startupChain(0.f);
    EXPECT_EQ(yellow->getIndex(), -1) << "its target in row 4 lies below the line: it falls";
    EXPECT_EQ(at(3, 3), green) << "the rest of the ring moves on";
    // From the ring after the first turn: U goes to (4,2), B to (5,3), G up to (3,3) and P to
    // (3,2). Yellow's next cell would be (3,4), in the row below the line, so it leaves the board.
    EXPECT_EQ(ring(), "(3,2)P (4,2)U (3,3)G (5,3)B");
    EXPECT_EQ(ghost->getGhostPos(), cell(4, 4)) << "the ghost is carried below the line too";
}

TEST_F(RotMouseTest, FacesFollowTheNeighboursAndAPoppedMouseFalls) {
    loadBoard(
        {" . . . . . . . . . .", ". . . . . . . . . . .", " . . . B R . . . . .", ". M . U M M . . . . ."},
        kLegend);
    // Run once the whole board is loaded, as a mouse's face depends on the neighbours around it.
    board()->afterConfigUI();
    auto* lone = dynamic_cast<MRotMouseBubble*>(at(1, 3));
    auto* paired = dynamic_cast<MRotMouseBubble*>(at(4, 3));
    ASSERT_TRUE(lone && paired);
    EXPECT_FALSE(lone->isSmallFace()) << "no mouse beside it: the big face";
    EXPECT_TRUE(paired->isSmallFace());
    EXPECT_FALSE(lone->isChained(0));

    // This fixture makes no model in its SetUp, so the score checked below starts here from a
    // fresh one.
    GameModelController::getInstance()->newGameModel();
    GameModelController::getInstance()->resetCurScore();
    lone->explode(0.f);
    // The mouse leaves its cell within the call, so the cell and the score are checked without
    // stepping a frame.
    EXPECT_TRUE(lone->isLeaving()) << "anything that would pop it makes it fall";
    EXPECT_EQ(at(1, 3), nullptr);
    EXPECT_EQ(GameModelController::getInstance()->getCurDropScore(), 50)
        << "scored as a falling colourless bubble";
    // Gives the mouse time to finish its fall before the test ends.
    stepFrames(60);
}

}  // namespace
}  // namespace boardtest
