// The bog and the bubble creator, placed on drawn boards (no level id makes
// them): the swallow and the chewing, the aim's greedy look, and the
// creator's search for a free cell.
#include "KindBoard.h"
#include "components/Bubbles/MBogBubble.h"
#include "components/Bubbles/MBubbleCreator.h"
#include "components/Bubbles/MBubble_AddBubble2.h"
#include "components/Shooter/MShooterLayer.h"
#include "spine/QCoreSpine.h"

namespace kindtest {
namespace {

// Places bogs and bubble creators by hand on drawn boards and follows them through shots, turn
// ends and stepped frames. The helpers build a bubble, set it up for its cell and hand it to the
// board, and return null if that setup fails. The bog tests trace the running animation along with
// the state of the swallowed shot. The creator tests run the creator's turn end phase, or call it
// directly, and count the bubbles on the board. The last test covers a bubble that sends two new
// ones up when it pops, as long as the level is not won.
class BogAndCreatorTest : public KindBoard {
protected:
    MBogBubble* placeBog(int column, int row) {
        MBogBubble* bog = MBogBubble::create();
        // The index given here and the cell given to place() must name the same cell.
        if (!bog || !bog->initBase(MMap::grid2Index(cell(column, row)), BubbleMode_Spine, BubType_Bog, 0))
            return nullptr;
        return place(bog, column, row);
    }
    MBubbleCreator* placeCreator(int column, int row) {
        MBubbleCreator* creator = MBubbleCreator::create();
        if (!creator ||
            !creator->initBase(MMap::grid2Index(cell(column, row)), BubbleMode_Item, BubType_Creator, 0))
            return nullptr;
        return place(creator, column, row);
    }
    // The bubbles on the board (the map may keep emptied cells).
    static int bubbles() {
        // Adds one for each entry that holds a bubble, so a cell that was emptied but kept in the
        // map does not count.
        int n = 0;
        for (const auto& entry : board()->getBubbleMap()) n += entry.second != nullptr;
        return n;
    }
    // An empty string means that the bubble has no skeleton or that nothing runs on it, so results
    // can be compared without a null check.
    static std::string running(MBubble* b) {
        const char* name = b->getItemSpine() ? b->getItemSpine()->getRunningAnimName(0) : nullptr;
        return name ? name : "";
    }
};

TEST_F(BogAndCreatorTest, AHungryBogSwallowsTheShotAndChewsThroughTwoTurnEnds) {
    draw({". . . . . . . . . . ."});
    MBogBubble* bog = placeBog(0, 1);
    ASSERT_NE(bog, nullptr);
    EXPECT_FALSE(bog->isChained(1));
    // Lands at (1,1), directly right of the bog at (0,1), which is why the animation below is
    // "Right".
    shoot(1, 1, 2);
    EXPECT_TRUE(shot()->isExplode()) << "swallowed";
    EXPECT_EQ(at(1, 1), nullptr);
    EXPECT_TRUE(bog->isBogEat());
    EXPECT_EQ(running(bog), "Right") << "it turns to where the shot came from";
    EXPECT_EQ(bog->getDigestTurns(), 1) << "the feeding shot's own turn end counts";
    // The swallowed shot has already left its cell, but its node stays in the scene until the
    // skeleton's event. Another 12 frames bring the bog to its chewing loop.
    stepFrames(12);
    EXPECT_EQ(shot()->getParent(), nullptr) << "the shot's node goes at the skeleton's event";
    stepFrames(12);
    EXPECT_TRUE(bog->isEatLoopStarted());
    EXPECT_EQ(running(bog), "eat");

    // An eating bog leaves a second shot where it landed.
    shoot(0, 2, 4);
    EXPECT_FALSE(shot()->isExplode());
    EXPECT_EQ(at(0, 2), shot());
    EXPECT_EQ(running(bog), "eat_over") << "the second turn end ends the chewing";
    EXPECT_TRUE(bog->isBogEat());
    // The bog still counts as eating while "eat_over" plays, and turns hungry once that has run
    // out.
    stepFrames(30);
    EXPECT_FALSE(bog->isBogEat()) << "hungry again";
}

TEST_F(BogAndCreatorTest, FireBombsAndKinds112To152AreNeverSwallowed) {
    // The decision rests on the kind alone, so no bog or board is needed here. Kinds given as bare
    // numbers are cast to the enum.
    const std::pair<int, bool> cases[] = {
        {BubType_Normal, true}, {BubType_Fire, false}, {BubType_Bomb, false}, {112, false},
        {150, false},           {151, false},          {152, false},          {BubType_Buddy, true}};
    for (const auto& [kind, swallowed] : cases)
        EXPECT_EQ(MBogBubble::allowSwallow(static_cast<BubType>(kind)), swallowed) << kind;
}

TEST_F(BogAndCreatorTest, APopBesideTheBogLeavesIt) {
    draw({"R R R . . . . . . . ."});
    MBogBubble* bog = placeBog(3, 1);
    ASSERT_NE(bog, nullptr);
    shoot(0, 2, 2);
    // The popped red at (2,1) touches the bog at (3,1), so the pop did happen right beside it.
    EXPECT_EQ(at(2, 1), nullptr) << "the reds popped";
    EXPECT_FALSE(bog->isExplode()) << "never chained";
}

// Creators stand low on a deep board (a high one sends nothing), at (4, kRow).
constexpr int kRow = KindBoard::kFiller + 2;

TEST_F(BogAndCreatorTest, TheCreatorFillsTheNearestFreeCellAtTheTurnEnd) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;             // from row kFiller + 1 (odd)
        // The row part is an offset: {4, 1} is column 4 in row kRow + 1.
        std::vector<std::pair<int, int>> allowed;  // rows from kRow
    };
    // In the first case the row above the creator is full, which leaves the two cells beside it
    // and the two below. In the second those four hold bubbles as well, so the search has to go on
    // to the cells around the ring.
    const Case cases[] = {
        {"a free neighbour: one of its own", {"Y Y Y Y Y Y Y Y Y Y Y"}, {{3, 0}, {5, 0}, {4, 1}, {5, 1}}},
        {"enclosed: next to the nearest ring",
         {"Y Y Y Y Y Y Y Y Y Y Y", ". . . Y . Y . . . .", " . . . . Y Y . . . . ."},
         {{2, 0}, {6, 0}, {3, 1}, {6, 1}, {4, 2}, {5, 2}, {3, 2}, {6, 2}, {2, 1}, {7, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(deepBoard(c.rows));
        MBubbleCreator* creator = placeCreator(4, kRow);
        ASSERT_NE(creator, nullptr);
        // The board settles before the count, so that the turn end phase accounts for the
        // difference.
        settle();
        const int before = static_cast<int>(board()->getBubbleMap().size());
        board()->runTurnEndPhase(TurnEndPhase::BubbleCreator, 0.f);
        int added = 0;
        for (const auto& [column, row] : c.allowed) {
            MBubble* b = at(column, kRow + row);
            // The drawn bubbles are visible, so a hidden normal one can only be the newcomer still
            // on its way.
            if (b && b->getBubType() == BubType_Normal && !b->isVisible()) ++added;
        }
        EXPECT_EQ(added, 1) << "one hidden new bubble, flying in";
        // Together with the single hit above, this shows that no second bubble went to a cell
        // outside the allowed list.
        EXPECT_EQ(static_cast<int>(board()->getBubbleMap().size()), before + 1);
        stepFrames(70);
        for (const auto& [column, row] : c.allowed)
            if (MBubble* b = at(column, kRow + row))
                EXPECT_TRUE(b->isVisible()) << "shown once the copy arrives";
    }
}

TEST_F(BogAndCreatorTest, ACreatorHighOnTheScreenOrWithNoRingLeftSendsNothing) {
    draw(deepBoard({"Y Y Y Y Y Y Y Y Y Y Y", "Y Y Y Y Y Y Y Y Y Y", "Y Y Y Y Y Y Y Y Y Y Y"}));
    MBubbleCreator* high = placeCreator(4, 1);
    MBubbleCreator* creator = placeCreator(4, kRow);
    ASSERT_TRUE(high && creator);
    settle();
    const int before = static_cast<int>(board()->getBubbleMap().size());
    // A positive time comes back although nothing is added, so the return value does not tell
    // whether a bubble was sent. The enclosed creator below returns 0.
    EXPECT_GT(high->createNewBubble(), 0.f) << "the top fifth of the screen";
    EXPECT_EQ(static_cast<int>(board()->getBubbleMap().size()), before);
    // Every neighbour asleep: the first ring adds no bubble and has no free cell.
    for (int i = 0; i < MMapDirection::Count; ++i)
        if (MBubble* n = board()->getBubbleWithGrid(
                MMap::gridWithDirection(cell(4, kRow), MMapDirection::at(i)), true))
            n->setSleepState(true);
    // Sleeping neighbours do not carry the search outward, so it ends at the first ring even
    // though free cells exist farther out.
    EXPECT_TRUE(creator->findFreeCells().empty());
    EXPECT_EQ(creator->createNewBubble(), 0.f);
    EXPECT_EQ(static_cast<int>(board()->getBubbleMap().size()), before);
}

TEST_F(BogAndCreatorTest, AnAddTwoBubbleShootsTwoBubblesUpUnlessTheLevelIsWon) {
    draw({"R R R . . . . . . . .", " R . . . . . . . . ."});
    // Column 0 is filled down to row 2, so its next place is row 3; column 1 ends at row 1, so its
    // next place is row 2.
    EXPECT_EQ(MBubble_AddBubble2::getDestPos(0), cell(0, 3)) << "below the column's lowest bubble";
    EXPECT_EQ(MBubble_AddBubble2::getDestPos(1), cell(1, 2));
    // Two bubbles for one column: the second goes one row lower.
    MBubble_AddBubble2* adder = MBubble_AddBubble2::create();
    ASSERT_TRUE(adder && adder->initBase(MMap::grid2Index(cell(5, 1)), BubbleMode_Item, BubType_Normal, 4));
    place(adder, 5, 1);
    adder->createBubbleAndShoot(1);
    // The first bubble takes (1,2) at once, though it is still flying in, so the second finds the
    // column longer and goes to (1,3).
    adder->createBubbleAndShoot(1);
    ASSERT_NE(at(1, 2), nullptr);
    ASSERT_NE(at(1, 3), nullptr);
    EXPECT_FALSE(at(1, 3)->isVisible()) << "flying in";
    stepFrames(60);
    EXPECT_TRUE(at(1, 3)->isVisible());

    // Taken after the two earlier bubbles have arrived, with the adder itself still included: its
    // pop adds two and removes one, a net gain of one.
    const int before = bubbles();
    engine::RefVector<MBubble> kept{adder};
    adder->forceExplode(0.f);
    EXPECT_EQ(at(5, 1), nullptr);
    stepFrames(20);
    EXPECT_EQ(bubbles(), before + 2 - 1) << "two in, itself out";

    MBubble_AddBubble2* late = MBubble_AddBubble2::create();
    ASSERT_TRUE(late && late->initBase(MMap::grid2Index(cell(8, 1)), BubbleMode_Item, BubType_Normal, 4));
    place(late, 8, 1);
    // Set before the pop, since the pop is what would send the two bubbles. The count that follows
    // includes the late bubble, so its own loss is the whole change.
    GameModelController::getInstance()->setGameWin(true);
    const int won = bubbles();
    late->forceExplode(0.f);
    stepFrames(20);
    EXPECT_EQ(bubbles(), won - 1) << "a won level gets nothing";
}

}  // namespace
}  // namespace kindtest
