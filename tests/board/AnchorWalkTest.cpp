// The anchor walk: which bubbles hold to the top row or to a sky bubble. The
// board replays its last walk while nothing the walk reads has changed, so each
// step below changes one thing the walk reads right after a walk and checks
// that the next walk marks what the changed board holds.
#include "BoardFixture.h"
#include "components/Bubbles/Attach/MAttachFactory.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

class AnchorWalkTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    // The cells of the marked bubbles below the top row in board order: those
    // a drop reads (valid or monitored; covered cells left out, the walk
    // reaches their head).
    static std::string anchored() {
        std::vector<MBubble*> marked;
        board()->getBubbleMap().forEachObject([&marked](MBubble* b) {
            if (b->gridLocation().y < 1.f || b->getBubType() == BubType_Hide) return;
            if (b->isSelected() && (b->isValid() || b->isMonitor())) marked.push_back(b);
        });
        return cellsOf(marked);
    }
};

// "T": a taichi generator, a head with two covered cells below it.
const char* kLegend = R"({"T": {"id": 180}})";

TEST_F(AnchorWalkTest, EachChangeTheWalkReadsIsSeenByTheNextWalk) {
    // A line hangs from the top at column 2; the big bubble at (6,2) and the
    // bubble under its covered cells hang from nothing.
    loadBoard({" . . R . . . . . . .", ". . R . . . . . . . .", " . . R . . . T . . .",
               ". . R . . . . . . . .", " . . . . . . B . . ."},
              kLegend);
    const std::string line = "(2,1) (2,2) (2,3)";
    MBubble* second = at(2, 1);
    MBubble* low = at(6, 4);
    MBubble* big = at(6, 2);
    ASSERT_TRUE(second && low && big);
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string anchored;
    };
    const Step steps[] = {
        {"the board as loaded", [] {}, line},
        {"the marks cleared, nothing else", [] { board()->clearSelected(); }, line},
        {"a bubble turns invalid", [=] { second->setIsValid(false); }, ""},
        {"it is monitored", [=] { second->setIsMonitor(true); }, line},
        {"it has popped", [=] { second->setExplode(true); }, ""},
        {"it is back",
         [=] {
             second->setExplode(false);
             second->setIsMonitor(false);
             second->setIsValid(true);
         },
         line},
        {"it waits to pop", [=] { second->setIsWaitExplode(1); }, ""},
        {"it no longer waits", [=] { second->setIsWaitExplode(0); }, line},
        {"another bubble in the same cell",
         [] { board()->putBubbleInGrid(MBubble::create(MMap::grid2Index(cell(2, 2)), 2), cell(2, 2), true); },
         line},
        {"a cell emptied", [] { board()->deleteBubbleWithGrid(cell(2, 1)); }, ""},
        {"a sky kind under the covered cells", [=] { low->setBubType(BubType_Sky); }, "(6,2) (6,4)"},
        {"a plain kind again", [=] { low->setBubType(BubType_Normal); }, ""},
        {"a web on a bubble with a neighbour",
         [=] { MAttachFactory::getInstance()->createAttach(low, LoadType_Hang, low->getIndex()); },
         "(6,2) (6,4)"},
        {"its only neighbour, reached through the covered cells, turns invalid",
         [=] { big->setIsValid(false); }, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        board()->getdropBubbles();
        EXPECT_EQ(anchored(), step.anchored);
    }
}

// The board also replays its last walk after writes that cannot change what a
// walk marks (a bubble or cell it neither marked nor could pass through); each
// step below writes between two walks, and says whether the next walk may be a
// replay. The board holds no covered cells (with them every write means a walk).
TEST_F(AnchorWalkTest, WritesBetweenWalksReplayOnlyWhenTheMarksStand) {
    // The top row's empty cells hold clear placeholders: every bubble of row 1 hangs.
    loadBoard({" . . R . . . . . . .", ". . R R . . B . . . .", " . . R . . . . B . .",
               ". . R . . . . B B . ."});
    const std::string held = "(2,1) (3,1) (6,1) (2,2) (2,3)";
    MBubble* beside = at(3, 1);
    MBubble* loose = at(7, 2);
    MBubble* webbed = at(7, 3);
    MBubble* neighbour = at(8, 3);
    ASSERT_TRUE(beside && loose && webbed && neighbour);
    board()->getdropBubbles();
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string anchored;
        bool replayed;
    };
    const Step steps[] = {
        {"the marks cleared, nothing else", [] { board()->clearSelected(); }, held, true},
        {"a loose bubble waits to pop", [=] { loose->setIsWaitExplode(1); }, held, true},
        {"it pops and leaves its cell",
         [=] {
             loose->setExplode(true);
             board()->deleteBubbleWithGrid(cell(7, 2));
         },
         held, true},
        {"a bubble beside the line waits to pop", [=] { beside->setIsWaitExplode(1); }, "(2,1) (6,1) (2,2) (2,3)",
         false},
        {"it no longer waits", [=] { beside->setIsWaitExplode(0); }, held, false},
        {"a bubble put in an empty cell beside the line",
         [] { board()->putBubbleInGrid(MBubble::create(MMap::grid2Index(cell(3, 2)), 2), cell(3, 2), true); },
         "(2,1) (3,1) (6,1) (2,2) (3,2) (2,3)", false},
        {"it is taken away again", [] { board()->deleteBubbleWithGrid(cell(3, 2)); }, held, false},
        {"the top-row cells above a bubble emptied",
         [] {
             board()->deleteBubbleWithGrid(cell(5, 0));
             board()->deleteBubbleWithGrid(cell(6, 0));
         },
         "(2,1) (3,1) (2,2) (2,3)", false},
        {"an invalid bubble put in the top row above it",
         [] {
             MBubble* top = MBubble::create(MMap::grid2Index(cell(6, 0)), 2);
             board()->putBubbleInGrid(top, cell(6, 0), true);
             top->setIsValid(false);
         },
         held, false},
        {"a web on a loose bubble with a neighbour",
         [=] { MAttachFactory::getInstance()->createAttach(webbed, LoadType_Hang, webbed->getIndex()); },
         held + " (7,3) (8,3)", false},
        {"the web's only neighbour waits to pop", [=] { neighbour->setIsWaitExplode(1); }, held + " (7,3)", false},
        {"the waiting neighbour turns invalid", [=] { neighbour->setIsValid(false); }, held, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const unsigned long replays = MBubbleMng::getAnchorReplays();
        step.change();
        board()->getdropBubbles();
        EXPECT_EQ(anchored(), step.anchored);
        EXPECT_EQ(MBubbleMng::getAnchorReplays() != replays, step.replayed);
    }
}

// The memo watches the bubbles it marked without holding them: one that has
// gone is never marked again.
TEST_F(AnchorWalkTest, TheKeptMarksOnlyWatchTheirBubbles) {
    MBubble* kept = MBubble::create(-2, 1);
    MBubble* gone = MBubble::create(-2, 2);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(gone, nullptr);
    kept->retain();
    gone->retain();
    engine::AutoreleasePool::getInstance()->clear();
    AnchorWalkMemo memo;
    memo.keep(false, {kept, gone});
    EXPECT_EQ(gone->getReferenceCount(), 1u) << "the memo holds no reference";
    EXPECT_TRUE(memo.replay(false));
    EXPECT_TRUE(kept->isSelected());
    EXPECT_TRUE(gone->isSelected());
    EXPECT_FALSE(memo.replay(true)) << "kept for the other choice of monitored bubbles";

    kept->setSelected(false);
    gone->release();
    ASSERT_TRUE(memo.matches(false)) << "a free bubble goes without a counted write";
    EXPECT_FALSE(memo.replay(false));
    EXPECT_FALSE(kept->isSelected()) << "nothing marked when a bubble has gone";
    kept->release();
}

}  // namespace
}  // namespace boardtest
