// Planks between touching wooden-frame bubbles: linking after set-up, their
// numbers and shape, and their break effect by slope.
#include "BoardFixture.h"
#include "components/Bubbles/MWoodenFrameBubble.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace boardtest {
namespace {

// "W" a wooden frame, "S" one carrying a switch.
const char* kLegend = R"({"W": {"id": 178}, "S": {"id": 178, "item1": 1}})";

// A test links a board drawn as text and then reads its planks by index. Breaking a plank leaves a
// null at its index, so the numbers held by the frames can still be used to ask for it.
class WoodenPlankTest : public BoardFixture {
protected:
    // afterConfigUI must follow loadBoard, because it links frames that already stand in their
    // cells.
    void link(const std::vector<std::string>& rows) {
        loadBoard(rows, kLegend);
        board()->afterConfigUI();
    }
    // Break effects go to this shared node and not to the board, so the tests compare counts
    // before and after a break.
    static engine::Node* effects() { return AnimationController::getInstance()->getAnimationNode(); }
    // The cast gives null for an empty cell or another kind of bubble, and callers dereference the
    // result unchecked, so name cells that hold frames.
    static MWoodenFrameBubble* frame(int column, int row) {
        return dynamic_cast<MWoodenFrameBubble*>(at(column, row));
    }
};

TEST_F(WoodenPlankTest, TouchingFramesAreLinkedInOrderOfTheirCells) {
    // Cells count from 0 along a row: the plain frames are at columns 2, 3 and 4 of row 1, which
    // makes two planks, 2-3 and 3-4. The switched pair at (9, 1) and (8, 2) also touches, since
    // row 2 is shifted by half a tile.
    link({" . . . . . . . . . .", ". . W W W . . . . S .", " . . . . . . . . S ."});
    ASSERT_EQ(board()->getWoodenFrameCount(), 2u) << "the switched pair at the right stays unlinked";
    const MWoodenPlank* first = board()->getWoodenFrame(0);
    const MWoodenPlank* second = board()->getWoodenFrame(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(engine::Vec2(first->ax, first->ay), at(2, 1)->getPosition());
    EXPECT_EQ(engine::Vec2(first->bx, first->by), at(3, 1)->getPosition());
    EXPECT_EQ(engine::Vec2(second->ax, second->ay), at(3, 1)->getPosition());
    engine::Node* plank = first->node.get();
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->getParent(), gameLayer()->getItemLayer());
    EXPECT_EQ(plank->getPosition(), (at(2, 1)->getPosition() + at(3, 1)->getPosition()) / 2.f);
    EXPECT_FLOAT_EQ(plank->getRotation(), 0.f);
    EXPECT_FLOAT_EQ(plank->getScaleX(), 1.f) << "neighbours are one tile apart";
    EXPECT_EQ(frame(2, 1)->getWoodenFrames(), std::vector<int>{0});
    // The middle frame is an end of both planks, so it carries both indices.
    EXPECT_EQ(frame(3, 1)->getWoodenFrames(), (std::vector<int>{0, 1}));
    // One past the end and a negative index both answer null, with no out-of-range access.
    EXPECT_EQ(board()->getWoodenFrame(2), nullptr);
    EXPECT_EQ(board()->getWoodenFrame(-1), nullptr);
}

TEST_F(WoodenPlankTest, PlanksBreakOnceWithTheEffectOfTheirSlope) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        const char* sequence;
    };
    // In the shifted row 2, column 2 lies half a tile right of (2, 1) and column 1 half a tile
    // left, so one drawn step gives each slope.
    const Case cases[] = {
        {"level", {" . . . . . . . . . .", ". . W W . . . . . . ."}, "1"},
        {"falling to the right: rotation +60",
         {" . . . . . . . . . .", ". . W . . . . . . . .", " . . W . . . . . . ."},
         "2"},
        {"falling to the left: rotation -60",
         {" . . . . . . . . . .", ". . W . . . . . . . .", " . W . . . . . . . ."},
         "3"},
    };
    for (const Case& c : cases) {
        link(c.board);
        ASSERT_EQ(board()->getWoodenFrameCount(), 1u) << c.what;
        // The plank is copied because its index answers null once it is broken, while its end
        // points are still needed to check where the effect stands.
        const MWoodenPlank plank = *board()->getWoodenFrame(0);
        engine::WeakRef<engine::Node> node = plank.node.get();
        const size_t before = effects()->getChildrenCount();
        board()->destroyWoodenFrame(0);
        // The node may be freed or merely detached; a null weak reference and a null parent both
        // pass.
        EXPECT_EQ(node.get() ? node->getParent() : nullptr, nullptr)
            << c.what << ": the plank leaves its layer";
        EXPECT_EQ(board()->getWoodenFrame(0), nullptr) << c.what;
        ASSERT_EQ(effects()->getChildrenCount(), before + 1) << c.what;
        auto* effect = dynamic_cast<CreateBubbleItem*>(effects()->getChildren().back());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getFileName(), "ef_ball_178_1");
        EXPECT_EQ(effect->getRunningSequenceName(), c.sequence) << c.what;
        // The end points are in the bubble layer's coordinates, so that layer's position is added
        // to compare with the effect's.
        EXPECT_EQ(effect->getPosition(),
                  engine::Vec2((plank.ax + plank.bx) / 2.f, (plank.ay + plank.by) / 2.f) +
                      board()->getBubbleLayerPosition());
        // Index 0 is already broken and 7 was never linked; neither may add an effect.
        board()->destroyWoodenFrame(0);
        board()->destroyWoodenFrame(7);
        EXPECT_EQ(effects()->getChildrenCount(), before + 1) << c.what << ": a broken plank breaks once";
        stepFrames(40);
    }
}

TEST_F(WoodenPlankTest, APoppedFrameBreaksEachOfItsPlanks) {
    link({" . . . . . . . . . .", ". . W W W . . . . . ."});
    // The pop itself shows its score on the same holder: count the plank breaks only.
    const auto breaks = [] {
        size_t n = 0;
        for (engine::Node* child : effects()->getChildren())
            if (auto* item = dynamic_cast<CreateBubbleItem*>(child); item && item->getFileName() == "ef_ball_178_1") ++n;
        return n;
    };
    // Frame (3, 1) is shared by planks 0 and 1, so one pop must break two.
    frame(3, 1)->explode(0.f);
    EXPECT_EQ(board()->getWoodenFrame(0), nullptr);
    EXPECT_EQ(board()->getWoodenFrame(1), nullptr);
    EXPECT_EQ(breaks(), 2u);
    frame(2, 1)->drop(0.f);
    EXPECT_EQ(breaks(), 2u) << "its neighbour's plank is already gone";
}

}  // namespace
}  // namespace boardtest
