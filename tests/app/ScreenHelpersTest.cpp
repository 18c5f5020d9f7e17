// Delayed calls, screen locks, screen-shape layout and touch tests on the stepped engine.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/Touch.h"

namespace {

// Drives the CoreFunc screen helpers on a real Director with a running scene and a view of chosen
// size. Engine time moves only when a test calls step, so delays are checked by adding up frame
// lengths instead of waiting. Tests place nodes in the scene, call a helper, and read back child
// counts, positions, scales or tags. The view and the running scene belong to the Director, which
// is reset before and after each test; the interval test at the end is the exception that depends
// on processor time.
class ScreenHelpersTest : public AppTestFixture {
protected:
    // The view is set before the scene starts, so the scene begins at the design shape. The frame
    // of zero length lets the Director take up the scene without moving any timer forward.
    void SetUp() override {
        AppTestFixture::SetUp();
        engine::Director::resetForTest();
        setScreen(640, 1136);
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        step(0.f);
    }
    void TearDown() override {
        engine::Director::resetForTest();
        AppTestFixture::TearDown();
    }
    // With FIXED_WIDTH the design width stays 640 and the visible height follows the frame. As the
    // widths used here are 640 too, one frame pixel equals one design unit: a frame 1386 high
    // gives a visible height of 1386.
    static void setScreen(float width, float height) {
        engine::GLView* view = engine::GLView::create("Bubble");
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    static void step(float seconds) { engine::Director::getInstance()->stepFrame(seconds); }

    engine::Scene* _scene = nullptr;
};

TEST_F(ScreenHelpersTest, DelayedCallsRunOnceAfterTheirDelay) {
    int nodeCalls = 0, sceneCalls = 0, nCalls = 0;
    // Starts below zero so that any time step handed to the scheduled call, even 0, shows that it
    // ran.
    float scheduled = -1.f;
    engine::Node* owner = engine::Node::create();
    _scene->addChild(owner);
    CoreFunc::delayNodeFunction([&] { ++nodeCalls; }, owner, 0.5f);
    CoreFunc::delayFunction([&] { ++sceneCalls; }, owner, 0.5f);
    // Adds one only if the node passed in is the owner, so a call with another node would leave
    // the count at 0.
    CoreFunc::delayFunctionN([&](engine::Node* n) { nCalls += n == owner; }, owner, 0.5f);
    CoreFunc::delaySchedule([&](float dt) { scheduled = dt; }, owner, 0.5f);
    // Counted while the calls are pending, so it includes the one timer node that sits in the
    // scene itself and is gone afterwards.
    const size_t childrenWithTimers = _scene->getChildrenCount();

    step(0.25f);
    EXPECT_EQ(nodeCalls + sceneCalls + nCalls, 0);
    EXPECT_LT(scheduled, 0.f);
    // Brings the total to 1.25 seconds, past twice the delay of 0.5, so a timer that repeated
    // would have been counted twice.
    for (int i = 0; i < 4; ++i) step(0.25f);
    EXPECT_EQ(nodeCalls, 1);
    EXPECT_EQ(sceneCalls, 1);
    EXPECT_EQ(nCalls, 1);
    EXPECT_GE(scheduled, 0.f);
    // The timer nodes removed themselves.
    EXPECT_EQ(_scene->getChildrenCount(), childrenWithTimers - 1);
    EXPECT_EQ(owner->getChildrenCount(), 0u);

    // An empty function adds nothing; a removed owner drops its call.
    CoreFunc::delayFunction(nullptr, owner, 0.1f);
    EXPECT_EQ(_scene->getChildrenCount(), childrenWithTimers - 1);
    CoreFunc::delayNodeFunction([&] { ++nodeCalls; }, owner, 0.1f);
    // The owner leaves before its 0.1 seconds are over. A full second of frames then has to leave
    // the count at 1.
    owner->removeFromParent();
    for (int i = 0; i < 4; ++i) step(0.25f);
    EXPECT_EQ(nodeCalls, 1);
}

TEST_F(ScreenHelpersTest, ScreenLocks) {
    CoreFunc::lockScreenByTag(77);
    ASSERT_NE(_scene->getChildByTag(77), nullptr);
    EXPECT_EQ(_scene->getChildByTag(77)->getLocalZOrder(), 10002);
    CoreFunc::unLockScreenByTag(12);  // never locked: nothing happens
    EXPECT_NE(_scene->getChildByTag(77), nullptr);
    CoreFunc::unLockScreenByTag(77);
    EXPECT_EQ(_scene->getChildByTag(77), nullptr);

    // This lock is given no tag by the caller, so it is followed by the child count: one more at
    // once, and back to the old number after 1.25 seconds of frames.
    const size_t before = _scene->getChildrenCount();
    CoreFunc::lockScreenForSec(1.f);
    EXPECT_EQ(_scene->getChildrenCount(), before + 1);
    for (int i = 0; i < 5; ++i) step(0.25f);
    EXPECT_EQ(_scene->getChildrenCount(), before);
}

TEST_F(ScreenHelpersTest, LayoutFollowsTheScreenShape) {
    struct Case {
        const char* name;
        float width, height;
        float layout;
        float smartScale;  // 0: unchanged
    };
    // Only a screen taller than the design has a layout surplus: 1386 - 1136 = 250. Being shorter
    // is not enough to be scaled, as the 2:3 screen stays at 1; the 3:4 screen gets 853 / 1136,
    // about 0.75.
    const Case cases[] = {
        {"design shape", 640, 1136, 0.f, 0.f},
        {"tall screen", 640, 1386, 250.f, 0.f},
        {"2:3 screen", 640, 960, 0.f, 0.f},
        {"3:4 screen", 640, 853, 0.f, 853.f / 1136.f},
    };
    for (const Case& c : cases) {
        setScreen(c.width, c.height);
        EXPECT_NEAR(CoreFunc::getLayout(), c.layout, 0.5f) << c.name;
        EXPECT_EQ(CoreFunc::isNeedLayout(), c.layout > 0.f) << c.name;
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(100, 200));
        CoreFunc::smartScaleHeight(node);
        if (c.smartScale > 0.f) {
            EXPECT_NEAR(node->getScale(), c.smartScale, 1e-3f) << c.name;
            // The content height is enlarged as the scale shrinks, to about 266 here, so the node
            // still covers 200 units.
            EXPECT_NEAR(node->getContentSize().height * node->getScale(), 200.f, 1e-2f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(node->getScale(), 1.f) << c.name;
            EXPECT_FLOAT_EQ(node->getContentSize().height, 200.f) << c.name;
        }
        engine::Node* popup = engine::Node::create();
        CoreFunc::smartScaleHeightNoContentSize(popup);
        EXPECT_NEAR(popup->getScale(), c.smartScale > 0.f ? c.smartScale : 1.f, 1e-3f) << c.name;
    }
    // Both helpers have to accept null and return.
    CoreFunc::smartScaleHeightNoContentSize(nullptr);
    CoreFunc::adaptBackGroudByWinSize(nullptr);
}

TEST_F(ScreenHelpersTest, SmartScaleSpaceIsTheOpenLevelsWrapperLayer) {
    const engine::Vec2 point(200.f, 150.f);
    // Without an open level the answer is the zero vector, which a caller cannot tell from a real
    // point at the origin.
    EXPECT_EQ(CoreFunc::convertToSmartScaleSpace(point), engine::Vec2()) << "no level open";
    EXPECT_EQ(CoreFunc::convertToSmartScaleWolrdSpace(point), engine::Vec2()) << "no level open";

    MNorGameScene* level = MNorGameScene::create();
    TQSceneMng::getInstance()->setGameScene(level);
    engine::Layer* wrapper = level->getGameWrapperLayer();
    // With the anchor at the origin, position and scale alone decide the conversion: (200 - 100) /
    // 0.5 = 200 and (150 - 50) / 0.5 = 200. The way back gives 200 * 0.5 + 100 = 200 and 200 * 0.5
    // + 50 = 150.
    wrapper->setAnchorPoint(engine::Vec2());
    wrapper->setPosition(100.f, 50.f);
    wrapper->setScale(0.5f);
    EXPECT_EQ(CoreFunc::convertToSmartScaleSpace(point), engine::Vec2(200.f, 200.f));
    EXPECT_EQ(CoreFunc::convertToSmartScaleWolrdSpace(engine::Vec2(200.f, 200.f)), point);
    // Ends the scene manager's instance so that this level is not still open for a later test.
    TQSceneMng::destoryInstance();
}

TEST_F(ScreenHelpersTest, NodesKeepTheirPlaceAcrossLayers) {
    engine::Node* a = engine::Node::create();
    a->setPosition(100, 50);
    engine::Node* b = engine::Node::create();
    b->setPosition(300, 400);
    _scene->addChild(a);
    _scene->addChild(b);
    engine::Node* child = engine::Node::create();
    child->setPosition(10, 20);
    a->addChild(child);
    const engine::Vec2 world = CoreFunc::getWorldPosition(child);
    EXPECT_FLOAT_EQ(world.x, 110.f);
    EXPECT_FLOAT_EQ(world.y, 70.f);
    // The parent changes but the place on screen must not: under b at (300, 400) the child needs
    // the local position (-190, -330) to stay at (110, 70).
    CoreFunc::toOtherLayer(child, b, 5);
    EXPECT_EQ(child->getParent(), b);
    EXPECT_EQ(child->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(CoreFunc::getWorldPosition(child).x, 110.f);
    EXPECT_FLOAT_EQ(CoreFunc::getWorldPosition(child).y, 70.f);

    engine::Node* anchored = engine::Node::create();
    anchored->setContentSize(engine::Size(100, 40));
    anchored->setScale(2.f);
    anchored->setPosition(0, 0);
    // Moving the anchor alone would shift the picture, so the position makes up for it by anchor *
    // size * scale: 0.5 * 100 * 2 = 100 across and 0.5 * 40 * 2 = 40 up.
    CoreFunc::setSafeAnchor(anchored, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(anchored->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(anchored->getPositionY(), 40.f);
}

TEST_F(ScreenHelpersTest, TouchTests) {
    engine::Node* button = engine::Node::create();
    button->setContentSize(engine::Size(100, 50));
    button->setPosition(200, 300);
    _scene->addChild(button);
    engine::Touch touch;
    struct Case {
        float x, y;
        bool inside, insideGrown;
    };
    // The button covers x 200 to 300 and y 300 to 350. A touch at x 195 misses by 5 and counts
    // only with the extra size; one at x 350 is too far out for both.
    const Case cases[] = {{250, 325, true, true}, {195, 325, false, true}, {350, 360, false, false}};
    for (const Case& c : cases) {
        touch.setTouchInfo(0, engine::Vec2(c.x, c.y));
        EXPECT_EQ(CoreFunc::isTouch(&touch, button), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(CoreFunc::isTouch(&touch, button, engine::Size(20, 20)), c.insideGrown)
            << c.x << "," << c.y;
    }
    // The limit of 50 holds for each axis and is itself still no move: (50, -50) is about 71 away
    // in a straight line, yet only 51 on one axis counts.
    EXPECT_FALSE(CoreFunc::isMove(engine::Vec2(0, 0), engine::Vec2(50, -50)));
    EXPECT_TRUE(CoreFunc::isMove(engine::Vec2(0, 0), engine::Vec2(0, 51)));
}

TEST_F(ScreenHelpersTest, IntervalOfProcessorTime) {
    // A key seen first counts from the process start, which has used some time already.
    EXPECT_TRUE(CoreFunc::isIntervalTimeFinished("snd", 0));
    // The limit is far above the time that passes between two neighbouring calls, so this stays
    // false however slow the machine is; a limit of 0 is over at once.
    EXPECT_FALSE(CoreFunc::isIntervalTimeFinished("snd", 100000));
    EXPECT_TRUE(CoreFunc::isIntervalTimeFinished("snd", 0));
}

}  // namespace
