// The curve editing screen: handles picked by touch (controls over the ends),
// dragged by the finger, the curve redrawn and the coordinates written.
#include "ExtensionsFixture.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/Label.h"
#include "extesions/DrawBezierLine.h"

namespace {

using engine::Vec2;
using extesions_test::ExtensionsTest;

// The sample file: start (100, 200) and end (540, 200) with 40 × 40 boxes
// around them; control 1 from (110, 210) and control 2 from (400, 700), 30 × 30.
class BezierLineTest : public ExtensionsTest {
protected:
    void SetUp() override {
        ExtensionsTest::SetUp();
        // The capture lives only as long as this method, so it has to start before the layer
        // loads, and its lines are copied out for the tests to read later.
        engine::LogCapture log;
        layer = DrawBezierLine::Layer("ignored");
        ASSERT_NE(layer, nullptr);
        loadLog = log.lines();
        scene->addChild(layer);
    }
    // Needs at least one primitive. A redraw clears the list, so fetch the curve again after each
    // drag and don't hold on to the reference.
    const engine::DrawNode::Primitive& curve() const { return layer->getDrawNode()->getPrimitives().back(); }
    engine::Label* label(const char* name) const { return layer->getCcbVarByName<engine::Label>(name); }
    // Turns the names of the case table into member names. "contol" is how the screen spells its
    // members, so it has to stay that way here; any name not listed ends up as control 2.
    engine::Node* handle(const std::string& which) const {
        const char* member = which == "start"       ? "startPos"
                             : which == "end"       ? "endPos"
                             : which == "control 1" ? "contol1"
                                                    : "contol2";
        return layer->getCcbVarByName<engine::Node>(member);
    }

    DrawBezierLine* layer = nullptr;
    std::vector<std::string> loadLog;
};

TEST_F(BezierLineTest, LoadsItsMembersDrawsTheCurveHalfTransparentAndWritesTheLabels) {
    ASSERT_NE(layer->getDrawNode(), nullptr);
    EXPECT_EQ(layer->getDrawNode()->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(layer->getDrawNode()->getLineWidth(), 2.f);
    ASSERT_EQ(layer->getDrawNode()->getPrimitives().size(), 1u);
    EXPECT_EQ(curve().type, engine::DrawNode::PrimitiveType::CUBIC_BEZIER);
    EXPECT_FLOAT_EQ(curve().borderColor.a, 0.5f);
    // A curve of 100 pieces has 101 points, as both ends are counted.
    EXPECT_EQ(curve().points.size(), 101u);
    ASSERT_NE(layer->getAnimationManager(), nullptr);
    EXPECT_EQ(layer->getAnimationManager()->getDelegate(), layer) << "its delegate while in the scene";
    zuvream::ZUVAnimationManager* manager = layer->getAnimationManager();
    // Removing the layer may destroy it and drop its hold on the manager. The extra reference
    // keeps the manager alive for the next check, and the layer must not be used after this.
    manager->retain();
    layer->removeFromParent();
    EXPECT_EQ(manager->getDelegate(), nullptr);
    manager->release();
    // "closeBtnHolder" is no member of this screen: reported, and loading went on.
    bool reported = false;
    // Both words have to be in the same log line, so an unrelated mention of either does not
    // count.
    for (const std::string& line : loadLog)
        reported |= line.find("onAssignZUVMemberVariable") != std::string::npos &&
                    line.find("closeBtnHolder") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(BezierLineTest, TouchPicksTheLastHandleHitAndDragsIt) {
    struct Case {
        const char* what;
        Vec2 at;
        const char* handle;  // none: not claimed
    };
    // The start box spans 80 to 120 by 180 to 220, and control 1 spans 110 to 140 by 210 to 240,
    // so (115, 215) lies in both. Control 2 spans 400 to 430 by 700 to 730. The point (395, 695)
    // misses it, though it would hit a box centred on the position. The two misses come after
    // hits, so they also show that an empty touch drops the earlier selection.
    const Case cases[] = {
        {"the start alone", {85, 185}, "start"},
        {"start and control 1 overlap: the control wins", {115, 215}, "control 1"},
        {"the end box is centred on the end", {555, 215}, "end"},
        {"a control box grows up and right from its position", {395, 695}, nullptr},
        {"inside control 2", {425, 725}, "control 2"},
        {"empty space", {320, 900}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touches()->touchBegan(0, c.at);
        touches()->touchEnded(0, c.at);
        // This is read after the finger has lifted, so a selection has to outlast the touch that
        // made it.
        EXPECT_EQ(layer->getSelectedHandle() != nullptr, c.handle != nullptr);
        if (c.handle) EXPECT_EQ(layer->getSelectedHandle(), handle(c.handle));
    }
}

TEST_F(BezierLineTest, DragMovesTheHandleRedrawsOpaqueAndRewritesTheLabels) {
    ASSERT_NE(label("startLabel"), nullptr);
    EXPECT_EQ(label("startLabel")->getString(), "开始点：(100.00,200.00)");
    EXPECT_EQ(label("contolLabel1")->getString(), "控制点1：(110.00,210.00)");
    // The finger lands 10 points left of and below the start's position. The handle moves by the
    // finger's travel and does not jump to it: 5 and then 5.25 points bring x from 100 to 110.25.
    // All these numbers are exact in a float, so the curve's first point can be compared exactly.
    touches()->touchBegan(0, Vec2(90, 190));
    touches()->touchMoved(0, Vec2(95, 190));
    touches()->touchMoved(0, Vec2(100.25f, 190));
    touches()->touchEnded(0, Vec2(100.25f, 190));
    EXPECT_EQ(label("startLabel")->getString(), "开始点：(110.25,200.00)");
    EXPECT_EQ(label("endLabel")->getString(), "结束点：(540.00,200.00)");
    ASSERT_EQ(layer->getDrawNode()->getPrimitives().size(), 1u) << "cleared, then drawn again";
    EXPECT_EQ(curve().points.front(), Vec2(110.25f, 200));
    EXPECT_FLOAT_EQ(curve().borderColor.a, 1.f);
    EXPECT_EQ(label("contolLabel2"), nullptr) << "a member that is no label binds no label";
}

}  // namespace
