// The game's scroll views driven by injected touches and stepped frames: the
// notices of the game's delegate, bounds changed by a subclass, the map
// margins on drags and throws, the tweened zoom, the clip around the
// children, and the fixed margins, vertical give and drag notice of the
// custom view.
#include <string>
#include <utility>
#include <vector>

#include "ExtensionsFixture.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine_draw/DrawTestSupport.h"
#include "extesions/CustomScrollView.h"
#include "extesions/ScrollViewNew.h"

namespace {

using engine::Size;
using engine::Vec2;
using extesions_test::ExtensionsTest;

struct Notices : ScrollViewNewDelegate {
    std::vector<std::pair<std::string, ScrollViewNew*>> seen;
    void scrollViewDidScroll(ScrollViewNew* v) override { seen.emplace_back("scroll", v); }
    void scrollViewDidZoom(ScrollViewNew* v) override { seen.emplace_back("zoom", v); }
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& s : seen) n += s.first == what;
        return n;
    }
};

// A list that keeps its first 100 points of height out of reach, as the
// scrap-book list does with its own bounds.
class ShortList : public ScrollViewNew {
public:
    static ShortList* create(const Size& size) {
        auto* view = new ShortList();
        return engine::finishCreate(view, view->initWithViewSize(size, nullptr));
    }
    Vec2 maxContainerOffset() override { return ScrollViewNew::maxContainerOffset() - Vec2(0, 100); }
};

// A 200 × 300 window at the scene's origin onto 200 × 1000 of content: the
// container's y may go from -700 (the content's top shown) to 0.
class ScrollViewsTest : public ExtensionsTest {
protected:
    template <class View>
    View* place(View* view) {
        view->setContentSize(Size(200, 1000));
        view->setDirection(engine::ScrollView::Direction::VERTICAL);
        scene->addChild(view);
        return view;
    }
    static float y(engine::ScrollView* view) { return view->getContainer()->getPositionY(); }
    // Down-strokes of the finger from (100, fromY), 10 points a step, then lifted.
    static void throwBy(float fromY, int steps, float stepY = 10.f) {
        touches()->touchBegan(0, Vec2(100, fromY));
        for (int i = 1; i <= steps; ++i) touches()->touchMoved(0, Vec2(100, fromY + stepY * float(i)));
        touches()->touchEnded(0, Vec2(100, fromY + stepY * float(steps)));
    }
    static void settle() { stepFrames(240); }
};

TEST_F(ScrollViewsTest, DragsAndThrowsReachTheGameDelegateWithTheView) {
    Notices notices;
    ScrollViewNew* view = place(ScrollViewNew::create(Size(200, 300)));
    view->setDelegate(&notices);
    view->setContentOffset(Vec2(0, -300));
    ASSERT_EQ(notices.count("scroll"), 1);
    EXPECT_EQ(notices.seen[0].second, view);
    throwBy(100, 3, -10.f);  // a downward flick: the content goes down
    EXPECT_FLOAT_EQ(y(view), -320.f);
    const int afterDrag = notices.count("scroll");
    stepFrames(1);
    EXPECT_FLOAT_EQ(y(view), -330.f);
    EXPECT_GT(notices.count("scroll"), afterDrag);
    settle();
    EXPECT_LT(y(view), -330.f);
    EXPECT_GE(y(view), -700.f);
}

TEST_F(ScrollViewsTest, MapMarginsRefuseDragsAndEndThrows) {
    struct Case {
        const char* what;
        float minMargin, maxMargin;
        engine::ScrollView::Direction direction;
        Vec2 offset;
        bool refused;
    };
    using D = engine::ScrollView::Direction;
    const Case cases[] = {
        {"min margin 0 refuses y above 0", 0, -1, D::VERTICAL, Vec2(0, 1), true},
        {"min margin -1 allows it", -1, -1, D::VERTICAL, Vec2(0, 1), false},
        {"max margin 0 refuses y below view − content", -1, 0, D::VERTICAL, Vec2(0, -701), true},
        {"... and allows it at the end", -1, 0, D::VERTICAL, Vec2(0, -700), false},
        {"both directions are never refused", 0, 0, D::BOTH, Vec2(0, 50), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollViewNew* view = place(ScrollViewNew::create(Size(200, 300)));
        view->setDirection(c.direction);
        view->setMapMinOffset(c.minMargin);
        view->setMapMaxOffset(c.maxMargin);
        EXPECT_EQ(view->checkIsCanMove(c.offset), c.refused);
        view->setContentOffset(Vec2(0, -350));
        view->setContentOffset(c.offset);
        EXPECT_EQ(view->getContentOffset(), c.refused ? Vec2(0, -350) : c.offset);
        view->removeFromParent();
    }
    // A throw upward whose next 15-point step would cross the min margin stops at once.
    ScrollViewNew* view = place(ScrollViewNew::create(Size(200, 300)));
    view->setMapMinOffset(0);
    view->setContentOffset(Vec2(0, -40));
    throwBy(100, 3, 15.f);
    EXPECT_FLOAT_EQ(y(view), -10.f);
    settle();
    EXPECT_FLOAT_EQ(y(view), -10.f);
    // Without the margin the same throw runs on past the bounds and bounces back to 0.
    view->setMapMinOffset(-1);
    view->setContentOffset(Vec2(0, -40));
    throwBy(100, 3, 15.f);
    stepFrames(2);
    EXPECT_GT(y(view), 0.f);
    settle();
    EXPECT_FLOAT_EQ(y(view), 0.f);
}

TEST_F(ScrollViewsTest, SubclassBoundsDecideTheBounceBack) {
    ShortList* list = place(ShortList::create(Size(200, 300)));
    EXPECT_EQ(list->maxContainerOffset(), Vec2(0, -100));
    list->setContentOffset(Vec2(0, -150));
    throwBy(100, 5, 15.f);  // up past the list's own upper bound
    settle();
    EXPECT_FLOAT_EQ(y(list), -100.f);
}

TEST_F(ScrollViewsTest, ZoomTweensOverItsDurationWithNotices) {
    Notices notices;
    ScrollViewNew* view = place(ScrollViewNew::create(Size(200, 300)));
    view->setDelegate(&notices);
    view->setMaxScale(2.f);
    view->setZoomScale(1.f);
    EXPECT_TRUE(notices.seen.empty()) << "the current scale again changes nothing";
    view->setZoomScale(2.f, true);
    stepFrames(1);
    EXPECT_GT(view->getZoomScale(), 1.f);
    EXPECT_LT(view->getZoomScale(), 2.f);
    stepFrames(9);  // 0.15 s
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.f);
    EXPECT_GE(notices.count("zoom"), 2);
    view->setZoomScaleInDuration(1.5f, 0.f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
}

TEST_F(ScrollViewsTest, ChildrenDrawInsideTheWindowAndAParentClipIsRestored) {
    const drawtest::Bytes& png = drawtest::kPng64x32;
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImageFromBytes(std::string(png.begin(), png.end()), "cell.png");
    ScrollViewNew* view = place(ScrollViewNew::create(Size(200, 300)));
    view->setPosition(Vec2(20, 40));
    view->addChild(engine::Sprite::createWithTexture(texture));
    engine::Renderer* renderer = engine::Renderer::getInstance();

    stepFrames(1);
    EXPECT_TRUE(renderer->lastQuadCommand().scissorEnabled);
    EXPECT_EQ(renderer->lastQuadCommand().scissorRect, engine::Rect(20, 40, 200, 300));
    EXPECT_FALSE(renderer->isScissorEnabled()) << "switched off after the children";

    // Inside an outer clip: the overlap, then the outer clip again.
    renderer->enableScissor(engine::Rect(0, 0, 120, 120));
    view->visit(engine::AffineTransform::IDENTITY, true);
    EXPECT_EQ(renderer->lastQuadCommand().scissorRect, engine::Rect(20, 40, 100, 80));
    EXPECT_EQ(renderer->getScissorRect(), engine::Rect(0, 0, 120, 120));
    renderer->disableScissor();

    view->setClippingToBounds(false);
    stepFrames(1);
    EXPECT_FALSE(renderer->lastQuadCommand().scissorEnabled);
}

struct DragNotices : CustomScrollViewDelegate {
    std::vector<std::pair<bool, int>> seen;
    void handleDrag(bool outside, int side) override { seen.emplace_back(outside, side); }
};

TEST_F(ScrollViewsTest, CustomViewKeepsItsMarginsGivesFifteenPointsAndReportsDrags) {
    // 600 × 1000 of content in a 200 × 300 window, both directions.
    CustomScrollView* view = CustomScrollView::create(Size(200, 300));
    view->setContentSize(Size(600, 1000));
    scene->addChild(view);
    EXPECT_EQ(view->maxContainerOffset(), Vec2(-80, 0));
    EXPECT_EQ(view->minContainerOffset(), Vec2(200 - 600 + 80, 300 - 1000 + 200));
    struct Case {
        Vec2 asked, got;
    };
    for (const Case& c : {Case{Vec2(0, 0), Vec2(-80, 0)}, Case{Vec2(-100, 30), Vec2(-100, 15)},
                          Case{Vec2(-1000, -1000), Vec2(-320, -515)}, Case{Vec2(-200, -300), Vec2(-200, -300)}}) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.got);
    }

    DragNotices notices;
    view->setCustomDeleGate(&notices);
    view->setContentOffset(Vec2(-200, -490));
    touches()->touchBegan(0, Vec2(100, 100));
    touches()->touchMoved(0, Vec2(100, 90));   // starts the drag at the current place: inside
    touches()->touchMoved(0, Vec2(100, 70));   // below min.y (−500): side 1
    touches()->touchMoved(0, Vec2(100, 100));  // back inside
    touches()->touchEnded(0, Vec2(100, 100));
    const std::vector<std::pair<bool, int>> expected = {{false, 0}, {true, 1}, {false, 0}, {false, 0}};
    EXPECT_EQ(notices.seen, expected);
    settle();
    EXPECT_GE(view->getContentOffset().y, -515.f);

    notices.seen.clear();
    view->setContentOffset(Vec2(-90, -300));
    touches()->touchBegan(0, Vec2(100, 100));
    touches()->touchMoved(0, Vec2(110, 100));
    touches()->touchMoved(0, Vec2(130, 100));  // past max.x (−80): side 0, outside
    touches()->touchEnded(0, Vec2(130, 100));
    EXPECT_EQ(notices.seen[1], std::make_pair(true, 0));
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -80.f) << "x is clamped to the margins";
}

}  // namespace
