// Scroll views: dragging, the drag threshold, clamping and bouncing, the
// throw, animated moves, map margins and zoom.
#include <cmath>

#include "InputTestSupport.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using engine_input_test::InputTest;

namespace {

// Checks a vertical scroll view by injecting touches, stepping frames and reading the container's
// y after each stage. A drag moves the container with the finger, a release may start a throw or a
// bounce, and these go on only as frames are stepped, so the exact number of steps is part of many
// expectations. The delegate counts scroll and zoom reports, which shows when a movement notifies
// and when it has ended.
struct CountingDelegate : ScrollViewDelegate {
    int scrolls = 0;
    int zooms = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
};

// A 200 × 300 window at the scene's origin onto 200 × 1000 of content:
// the container's y may go from -700 (top of the content shown) to 0.
class ScrollViewTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        view = ScrollView::create(Size(200, 300));
        view->setContentSize(Size(200, 1000));
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setDelegate(&delegate);
        scene->addChild(view);
    }

    float y() const { return view->getContainer()->getPositionY(); }

    // Steps frames until the view stops moving on its own (bounded).
    void settle() {
        // An unchanged y alone could be a pause before a bounce or between phases, so running
        // actions are checked too and at least 22 frames are stepped. The limit of 600 frames, ten
        // seconds of stepped time, ends the loop if the view never rests; the caller's own check
        // must then catch it.
        for (int i = 0; i < 600; ++i) {
            const float before = y();
            step();
            if (y() == before && !view->getContainer()->getNumberOfRunningActions() && i > 20) return;
        }
    }

    ScrollView* view = nullptr;
    CountingDelegate delegate;
};

TEST_F(ScrollViewTest, ContainerAndSizes) {
    EXPECT_EQ(view->getViewSize(), Size(200, 300));
    EXPECT_EQ(view->getContentSize(), Size(200, 1000));
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -700));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    // Children given to the view land in its container, so they scroll with it, and removal
    // through the view finds them there.
    Node* child = Node::create();
    view->addChild(child);
    EXPECT_EQ(child->getParent(), view->getContainer());
    view->removeChild(child);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);

    // Handing the view its own container again keeps it and what it holds.
    Node* container = view->getContainer();
    view->addChild(Node::create());
    step();  // the pool lets go: the view is the container's only owner
    view->setContainer(container);
    EXPECT_EQ(view->getContainer(), container);
    EXPECT_EQ(container->getParent(), view);
    EXPECT_EQ(container->getChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, DragStartsPastTheThresholdThenMovesWithTheFinger) {
    touches().touchBegan(0, Vec2(100, 150));
    touches().touchMoved(0, Vec2(100, 145));  // 5 points: below 7/160 inch at 160 dpi
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(y(), 0.f);
    touches().touchMoved(0, Vec2(100, 140));  // 10 points: starts the drag, moves nothing
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(y(), 0.f);
    // Movement counts from the point where the drag started, 140, and not from the first touch at
    // 150: 100 - 140 = -40.
    touches().touchMoved(0, Vec2(100, 100));
    EXPECT_EQ(y(), -40.f);
    touches().touchMoved(0, Vec2(130, 60));  // the x part is dropped on a vertical view
    EXPECT_EQ(view->getContainer()->getPosition(), Vec2(0, -80));
    EXPECT_GT(delegate.scrolls, 0);
    touches().touchEnded(0, Vec2(130, 60));
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, WithoutBounceOffsetsAreClamped) {
    view->setBounceable(false);
    // The allowed range is -700 to 0: 100 is cut to 0, -300 stays, and -900 is cut to -700.
    const struct {
        Vec2 asked;
        float expectedY;
    } cases[] = {{{0, 100}, 0}, {{0, -300}, -300}, {{0, -900}, -700}};
    for (const auto& c : cases) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(y(), c.expectedY) << c.asked.y;
    }
    // A drag cannot pull the content past its end either.
    view->setContentOffset(Vec2(0, -690));
    // The finger travels 280 points down in steps of 28 while only 10 points are left before the
    // end, so the container must stop at -700.
    touches().drag(Vec2(100, 290), Vec2(100, 10), 10);
    EXPECT_EQ(y(), -700.f);
}

TEST_F(ScrollViewTest, OverscrollIsDampedAndBouncesBack) {
    touches().touchBegan(0, Vec2(100, 50));
    touches().touchMoved(0, Vec2(100, 60));  // starts the drag
    touches().touchMoved(0, Vec2(100, 80));  // in bounds: +20 would leave them, applied whole
    EXPECT_EQ(y(), 20.f);
    // The finger moves another 20 points, of which 0.35 counts: 20 + 7 = 27.
    touches().touchMoved(0, Vec2(100, 100));  // outside the bounds: 0.35 of the finger
    EXPECT_FLOAT_EQ(y(), 27.f);
    touches().touchEnded(0, Vec2(100, 100));
    settle();
    EXPECT_EQ(y(), 0.f);
}

TEST_F(ScrollViewTest, ThrowKeepsGoingThenStops) {
    // Starts far from both ends, so the throw can run out by itself without meeting a limit.
    view->setContentOffset(Vec2(0, -300));
    touches().touchBegan(0, Vec2(100, 200));
    touches().touchMoved(0, Vec2(100, 190));
    touches().touchMoved(0, Vec2(100, 180));  // last step: 10 points down
    touches().touchEnded(0, Vec2(100, 180));
    EXPECT_EQ(y(), -310.f);
    // The first frame repeats the last finger step of 10 points in full, and each later one is
    // 0.95 of the one before, so the second frame moves 9.5.
    step();
    EXPECT_FLOAT_EQ(y(), -320.f);
    step();
    EXPECT_FLOAT_EQ(y(), -329.5f);
    settle();
    // 10 × (1 + 0.95 + … + 0.95^44): the step falls to one point after 45 frames.
    EXPECT_NEAR(y(), -310.f - 200.f * (1.f - std::pow(0.95f, 45.f)), 0.05f);
    const float stopped = y();
    step(10);
    EXPECT_EQ(y(), stopped);
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAndNotifiesEveryFrame) {
    // Reports from the setup must not count towards this move.
    delegate.scrolls = 0;
    view->setContentOffset(Vec2(0, -200), true);
    step();
    EXPECT_GT(y(), -200.f);
    EXPECT_LT(y(), 0.f);
    // Thirteen frames in all, about 0.22 seconds, are enough for the move to arrive exactly on its
    // target.
    step(12);
    EXPECT_EQ(y(), -200.f);
    EXPECT_GE(delegate.scrolls, 9);
    const int after = delegate.scrolls;
    // Once the target is reached the reports must stop as well, not just the movement.
    step(5);
    EXPECT_EQ(delegate.scrolls, after);
}

TEST_F(ScrollViewTest, ContainerOutlivingTheViewMidMoveStopsMoving) {
    Node* container = view->getContainer();
    container->retain();
    view->setContentOffset(Vec2(0, -200), true);
    step();
    // Without cleanup the move is not cancelled by the removal, so the container could still carry
    // an action that refers to the view.
    view->removeFromParentAndCleanup(false);
    step();  // the view is gone
    // Back on a running scene the container gets frames again, so a leftover action would move it
    // or reach the destroyed view.
    scene->addChild(container);
    const float where = container->getPositionY();
    step(20);
    EXPECT_EQ(container->getPositionY(), where);
    container->release();
}

TEST_F(ScrollViewTest, MapMarginsRefuseMovesPastTheEnds) {
    // A margin of -1 switches that check off, and 0 or more sets how far past the end a move may
    // go. The lower end is 300 - 1000 = -700, so a max margin of 100 moves the limit to -800: -790
    // passes and -810 is refused.
    const struct {
        const char* what;
        ScrollView::Direction direction;
        float minMargin, maxMargin;
        Vec2 asked;
        bool refused;
    } cases[] = {
        {"min margin 0 refuses y above 0", ScrollView::Direction::VERTICAL, 0, -1, {0, 10}, true},
        {"min margin off allows it", ScrollView::Direction::VERTICAL, -1, -1, {0, 10}, false},
        {"max margin 0 refuses y below view − content",
         ScrollView::Direction::VERTICAL,
         -1,
         0,
         {0, -710},
         true},
        {"max margin 100 allows 100 more", ScrollView::Direction::VERTICAL, -1, 100, {0, -790}, false},
        {"max margin 100 refuses beyond", ScrollView::Direction::VERTICAL, -1, 100, {0, -810}, true},
        {"both directions never refuse", ScrollView::Direction::BOTH, 0, 0, {0, 10}, false},
    };
    for (const auto& c : cases) {
        view->setDirection(c.direction);
        view->setMapMinOffset(c.minMargin);
        view->setMapMaxOffset(c.maxMargin);
        // Placing the container directly avoids the margin checks, so every row starts from the
        // same -350 whatever the row before left behind.
        view->getContainer()->setPosition(Vec2(0, -350));
        view->setContentOffset(c.asked);
        // The result is true when the move is refused, the opposite of what the name suggests. A
        // refused offset is dropped whole and not clamped, so y stays at -350.
        EXPECT_EQ(view->checkIsCanMove(c.asked), c.refused) << c.what;
        EXPECT_EQ(y(), c.refused ? -350.f : c.asked.y) << c.what;
    }
}

// The move to 110 only starts the drag; the one to 125 shifts y from -30 to -15 and sets a throw
// of 15 points. The first frame lands exactly on 0. The next would add 14.25 and pass the margin,
// so it is refused and the view must stay at 0.
TEST_F(ScrollViewTest, ThrowIntoAMapMarginStopsAndRelocates) {
    view->setMapMinOffset(0);
    view->setContentOffset(Vec2(0, -30));
    touches().touchBegan(0, Vec2(100, 100));
    touches().touchMoved(0, Vec2(100, 110));
    touches().touchMoved(0, Vec2(100, 125));
    touches().touchEnded(0, Vec2(100, 125));
    EXPECT_EQ(y(), -15.f);
    step();
    EXPECT_EQ(y(), 0.f);  // -15 + 15 is still allowed
    step();
    settle();
    EXPECT_EQ(y(), 0.f);
}

TEST_F(ScrollViewTest, TouchesOutsideTheWindowPassThrough) {
    // The first tap lies above the 300-point window and passes through; the second is inside and
    // swallowed. With touch disabled the same point lets it through, which raises the count to 2.
    const int& below = countTouchesBelow();
    touches().tap(Vec2(100, 400));
    EXPECT_EQ(below, 1);
    touches().tap(Vec2(100, 100));
    EXPECT_EQ(below, 1);
    view->setTouchEnabled(false);
    touches().tap(Vec2(100, 100));
    EXPECT_EQ(below, 2);
}

TEST_F(ScrollViewTest, ZoomKeepsTheViewsMiddleInPlace) {
    view->setMaxScale(2.f);
    view->setContentOffset(Vec2(0, -300));
    const Vec2 middle(100, 150);
    // Remembers which point of the content lies under the middle of the 200 × 300 window. After
    // zooming, the same window point must map to the same content point, within float rounding.
    const Vec2 before = view->getContainer()->convertToNodeSpace(middle);
    view->setZoomScale(3.f);  // clamped to the maximum
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.f);
    const Vec2 after = view->getContainer()->convertToNodeSpace(middle);
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_EQ(delegate.zooms, 1);
    // Asking for the scale already in force is no change, so the delegate hears nothing more.
    view->setZoomScale(2.f);
    EXPECT_EQ(delegate.zooms, 1);
}

}  // namespace
