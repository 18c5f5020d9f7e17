// The board manager's storage: puts, replacements and deletions with the
// counters and lines they keep, the lookups, and the small helpers.
#include "BoardFixture.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/Bubbles/MBuddyBubble.h"
#include "components/Bubbles/MRotMouseBubble.h"

namespace boardtest {
namespace {

// Bubbles are written as rows of letters, one string per board row, and even rows begin with a
// space. An upper-case letter loads a plain bubble and a lower-case one a buddy, which is how the
// tests below arrive at their counts.
class BoardStorageTest : public BoardFixture {};

// The drawing holds B, R and G as plain bubbles and b and r as buddies, so the counters must read
// 3 and 2, and the usable sum further down is 3 + 2 = 5.
TEST_F(BoardStorageTest, SetUpPlacesEveryBubbleAndCountsPlainAndBuddies) {
    loadBoard({" B R b .",
               "G . . . r"});
    EXPECT_EQ(board()->getNormalBubbleCount(), 3);
    EXPECT_EQ(board()->getNumOfBuddyBubbles(), 2);
    EXPECT_EQ(board()->getNumOfMaxBuddyBubbles(), 2);
    MBubble* red = at(1, 0);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getParent(), gameLayer()->getBattleLayer());
    EXPECT_EQ(red->getPosition(), MMap::grid2Location(cell(1, 0)));
    EXPECT_EQ(red->getBubbleSprite()->getParent(), gameLayer()->getBubbleLayer())
        << "the picture lives in the sprite layer";
    EXPECT_EQ(red->getBubbleSprite()->getPosition(), red->getPosition());
    EXPECT_EQ(board()->getMaxYofBubbleMap(), 1);
    EXPECT_EQ(MBubbleMng::getSumOfBubbles(), 5) << "the fixed top row is not usable";
    // The minimum line belongs to row 1 and the maximum to row 0, because y shrinks as the row
    // number grows.
    EXPECT_EQ(board()->getMinLineOfBubbles(), MMap::grid2Location(cell(0, 1)).y);
    EXPECT_EQ(board()->getMaxLineOfBubbles(), MMap::grid2Location(cell(0, 0)).y);
}

// The steps run in table order on one board and each expectation builds on the step before. It
// starts at 2 plain and 1 buddy; the put makes 3 and 1, the delete goes back to 2 and 1, and the
// buddy's delete leaves 2 and 0.
TEST_F(BoardStorageTest, PutsReplacementsAndDeletionsKeepTheCounters) {
    loadBoard({" B R b"});
    struct Step {
        const char* what;
        std::function<void()> act;
        int plain, buddies;
        // Whether cell (4, 0) holds nothing after this step. It is checked every time, so a step
        // that works on another cell must not fill it.
        bool cell4Empty;
    };
    MBubble* extra = MBubble::create(-1, 4);
    // Filled in by the replace step through its reference capture, and compared only after the
    // loop, so that step has to run before the checks below.
    MBubbleAttach* oldHolder = nullptr;
    // Repeated and out-of-range deletes must leave the counters alone. Column 10 lies past the end
    // of row 0, whose full drawings have ten places, 0 to 9.
    const Step steps[] = {
        {"put a new plain bubble", [&] { board()->putBubbleInGrid(extra, cell(4, 0), false); }, 3, 1, false},
        {"delete it", [&] { board()->deleteBubbleWithGrid(cell(4, 0)); }, 2, 1, true},
        {"delete the empty cell again", [&] { board()->deleteBubbleWithGrid(cell(4, 0)); }, 2, 1, true},
        {"delete off the board", [&] { board()->deleteBubbleWithGrid(cell(10, 0)); }, 2, 1, true},
        {"delete the buddy", [&] { board()->deleteBubbleWithGrid(cell(2, 0)); }, 2, 0, true},
        {"replace the red one, keeping its holder",
         [&] {
             // The leaves go on first so that the red bubble has a holder for the replacement to
             // take over. The plain count stays at 2 because one plain bubble leaves as another
             // enters.
             at(1, 0)->setAttach(AttachType_Leaves, 0);
             oldHolder = at(1, 0)->getMBubbleAttach();
             board()->replaceBubbleInGrid(MBubble::create(-1, 8), cell(1, 0));
         },
         2, 0, true},
        {"delete with the layer", [&] { board()->deleteBubbleWithLayer(cell(0, 0)); }, 1, 0, true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(board()->getNormalBubbleCount(), s.plain) << s.what;
        EXPECT_EQ(board()->getNumOfBuddyBubbles(), s.buddies) << s.what;
        EXPECT_EQ(at(4, 0) == nullptr, s.cell4Empty) << s.what;
    }
    EXPECT_TRUE(board()->getBubbleMap().hasKey(MMap::grid2Index(cell(4, 0))))
        << "an emptied cell keeps its key";
    EXPECT_EQ(extra->getParent(), gameLayer()->getBattleLayer()) << "deleting a cell leaves the node alone";
    EXPECT_EQ(at(1, 0)->getBubColor(), 8);
    EXPECT_EQ(at(1, 0)->getMBubbleAttach(), oldHolder) << "the replacement took the old holder";
    ASSERT_NE(oldHolder, nullptr);
    EXPECT_EQ(oldHolder->getBubble(), at(1, 0));
    EXPECT_TRUE(at(1, 0)->isAttach(AttachType_Leaves)) << "with the old bubble's leaves";
    EXPECT_EQ(at(0, 0), nullptr);

    // Emptied cells keep their keys with a null value, so a walk over the map has to test the
    // value before it counts or uses it.
    int walked = 0;
    for (const auto& entry : board()->getBubbleMap())
        if (entry.second) ++walked;
    EXPECT_EQ(walked, 7 + 1)
        << "seven of the fixed top row (the extra bubble displaced the one at cell 4) and the replacement";
}

// A monitored bubble stays in its cell but is hidden from a lookup unless the second argument asks
// for it. The rest of the test covers how a replacing put treats the bubble it pushes out.
TEST_F(BoardStorageTest, MonitoredPlaceholdersAndTheShotsCell) {
    loadBoard({" B R"});
    MBubble* blue = at(0, 0);
    blue->setIsMonitor(true);
    EXPECT_EQ(board()->getBubbleWithGrid(cell(0, 0), false), nullptr);
    EXPECT_EQ(board()->getBubbleWithGrid(cell(0, 0), true), blue);

    // The shot reserves its cell; a bubble put there with replace leaves the shot's node alone.
    MBubble* shot = MBubble::create(-1, 2);
    board()->putBubbleInGrid(shot, cell(3, 1), false);
    // Registering the shot as the previous bubble is what sets it apart from the third case below,
    // where an ordinary occupant is taken off its parent.
    board()->setPreBubble(shot);
    shot->setIndex(MMap::grid2Index(cell(3, 1)));
    // This makes the shot unusable before the newcomer arrives, which leads to the value 2 checked
    // below.
    shot->setExplode(true);
    MBubble* newcomer = MBubble::create(-1, 4);
    board()->putBubbleInGrid(newcomer, cell(3, 1), true);
    EXPECT_EQ(shot->getParent(), gameLayer()->getBattleLayer());
    EXPECT_EQ(shot->isWaitExplode(), 2) << "an unusable shot disappears when it settles";
    EXPECT_EQ(at(3, 1), newcomer);

    MBubble* third = MBubble::create(-1, 8);
    board()->putBubbleInGrid(third, cell(3, 1), true);
    EXPECT_EQ(newcomer->getParent(), nullptr) << "any other bubble in the cell leaves its parent";
}

TEST_F(BoardStorageTest, EmptyBoardLinesTargetsAndSoundCounters) {
    // The lines are read on a board without bubbles. The top is then a fixed 30000 above the
    // bottom line, so 620 gives 30620, and the greatest row answers 0.
    board()->reset();
    board()->setBottomLine(620.f);
    EXPECT_EQ(board()->getMaxYofBubbleMap(), 0);
    EXPECT_FLOAT_EQ(board()->getTopYofBubbleLayer(), 620.f + 30000.f);
    EXPECT_FLOAT_EQ(board()->getBoardHeight(), 20000.f);

    const struct {
        int mode;
        int targets;
    } modes[] = {{1, 1}, {2, 0}, {3, 3}};
    // The same four bubbles are set up again for each mode. The reset comes before configUI so
    // that nothing from the previous round enters the target sum.
    for (const auto& m : modes) {
        MBubLoader* loader = loadOnly({" B R b 1500"}, "{}", m.mode);
        board()->reset();
        board()->configUI(gameLayer()->getBattleLayer(), loader->getBubbleMap());
        EXPECT_EQ(board()->getSumOfTargets(), m.targets) << "mode " << m.mode;
    }

    // Each list asks once more than its cycle is long, to show the wrap back to 1: after 4 for the
    // first counter and after 3 for the second. The second still begins at 1 after five calls to
    // the first, so they count apart.
    std::vector<int> sounds, pops;
    for (int i = 0; i < 5; ++i) sounds.push_back(board()->getSoundIndex());
    for (int i = 0; i < 4; ++i) pops.push_back(board()->getPopSoundIndex());
    EXPECT_EQ(sounds, (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(pops, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(BoardStorageTest, ColoursNearTheBottomAndTheLowestRow) {
    std::vector<std::string> rows = {" Y Y"};
    // Rows 1 to 11 hold a blue bubble on the odd rows only. Row 11 therefore has a usable bubble
    // that can become the lowest one once row 12 is waiting.
    for (int row = 1; row < 12; ++row) rows.push_back(row % 2 ? "B" : " .");
    rows.push_back(" R G");
    loadBoard(rows);
    EXPECT_EQ(board()->getMaxYofBubbleMap(), 12);
    // The answer is a bit mask: blue 1, red 2 and green 8 add up to 11, and yellow's 4 is absent.
    EXPECT_EQ(board()->getValidColorInBubbleMap(), 1 | 2 | 8)
        << "the yellow row lies 12 rows above the lowest bubble";
    // With both bubbles of row 12 waiting, red and green drop out and the base becomes row 11.
    // Yellow is then 11 rows up and still left out, so that distance is already too far, while the
    // blue in row 1, 10 rows up, may count.
    at(0, 12)->setIsWaitExplode(1);
    at(1, 12)->setIsWaitExplode(1);
    EXPECT_EQ(board()->getValidColorInBubbleMap(), 1)
        << "waiting bubbles are not usable: the base moves up to row 11, and row 0 is 11 rows above it";
}

TEST_F(BoardStorageTest, TheFirstPassGivesMiceTheirFaces) {
    loadBoard({" . . . . . . . . . .", ". 177 177 . . 177 . . . . ."});
    board()->afterConfigUI();
    // The cast is unchecked, so it may be asked only for columns 1, 2 and 5, where the drawing
    // places the 177 bubbles.
    const auto face = [](int column) { return static_cast<MRotMouseBubble*>(at(column, 1))->isSmallFace(); };
    EXPECT_TRUE(face(1)) << "two mice side by side both take the small face";
    EXPECT_TRUE(face(2));
    EXPECT_FALSE(face(5)) << "a lone mouse takes the big face";
}

TEST_F(BoardStorageTest, ResetReleasesEveryBubble) {
    loadBoard({" B R b", "G Y"});
    board()->reset();
    // Autoreleased bubbles live until the pool is drained, so clearing it here carries out the
    // releases that the reset left pending.
    engine::AutoreleasePool::getInstance()->clear();
    // Unlike a single delete, which leaves the key behind, the reset removes the keys as well, so
    // the size itself falls to 0.
    EXPECT_EQ(board()->getBubbleMap().size(), 0u);
    EXPECT_EQ(board()->getNormalBubbleCount(), 0);
    EXPECT_EQ(board()->getNumOfBuddyBubbles(), 0);
    EXPECT_EQ(board()->getNumOfMaxBuddyBubbles(), 1) << "the buddy total stays until the next set-up";
}

}  // namespace
}  // namespace boardtest
