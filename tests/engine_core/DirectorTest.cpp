/*
 * Drives the director frame by frame and checks scene switching, pausing, frame statistics, screen
 * fitting and reset. Scenes append each life-cycle call to a log owned by the fixture, so a test
 * compares whole sequences, order included. Scene changes are requested first and take effect in a
 * later stepFrames call, which is why tests look at the state both before and after stepping.
 * Steps from stepFrames last 1/60 second, so 30 of them make half a second.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/2d/Layer.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/FrameStats.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"

namespace engine_test {
namespace {

using namespace engine;

// A scene that records its life-cycle calls.
class RecordingScene : public Scene {
public:
    // Sets the log before returning, because the overrides use the pointer unchecked. The scene is
    // autoreleased, so the caller owns no reference and should hand it to the director before
    // stepping.
    static RecordingScene* create(const std::string& name, std::vector<std::string>* log) {
        auto* s = new RecordingScene();
        s->init();
        s->setName(name);
        s->_log = log;
        s->autorelease();
        return s;
    }
    void onEnter() override {
        // The line is written before the base call, so it precedes anything the base class
        // triggers; the other overrides keep the same order.
        _log->push_back(getName() + " enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _log->push_back(getName() + " enterDone");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        _log->push_back(getName() + " exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        _log->push_back(getName() + " exit");
        Scene::onExit();
    }
    void cleanup() override {
        _log->push_back(getName() + " cleanup");
        Scene::cleanup();
    }

private:
    // Borrowed from the fixture; the vector must outlive every scene that can still report to it.
    std::vector<std::string>* _log = nullptr;
};

class DirectorTest : public EngineFixture {
protected:
    std::vector<std::string> log;
    RecordingScene* scene(const char* name) { return RecordingScene::create(name, &log); }
};

using Lines = std::vector<std::string>;

// The old scene finishes exit and cleanup before the new one enters, and until that frame the old
// one is still reported as running.
TEST_F(DirectorTest, ReplaceSwitchesAtTheNextFrame) {
    // Taken before the test first asks for the director, so the services it creates count as
    // growth: 3 for them and 1 for scene b. A leaked scene a would make the total 5.
    const size_t before = Ref::liveObjectCount();
    director()->runWithScene(scene("a"));
    EXPECT_TRUE(log.empty());
    stepFrames(1);
    EXPECT_EQ(log, (Lines{"a enter", "a enterDone"}));
    log.clear();
    director()->replaceScene(scene("b"));
    EXPECT_EQ(director()->getRunningScene()->getName(), "a");
    stepFrames(1);
    EXPECT_EQ(log, (Lines{"a exitStart", "a exit", "a cleanup", "b enter", "b enterDone"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "b");
    EXPECT_EQ(director()->getSceneCount(), 1u);
    // Only b (and the director's services) remain.
    EXPECT_EQ(Ref::liveObjectCount(), before + 3 + 1);
}

// A covered scene gets exit but no cleanup, so its running action survives. The move covers 1 unit
// a frame: 30 frames plus the push frame give 31, the 30 covered frames add nothing, and the last
// 29 reach 60. The pop frame adds nothing either, since a returns only after that frame's actions
// have run.
TEST_F(DirectorTest, PushKeepsTheCoveredSceneAndPopReturnsToIt) {
    RecordingScene* a = scene("a");
    director()->runWithScene(a);
    stepFrames(1);
    a->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    stepFrames(30);
    log.clear();
    director()->pushScene(scene("b"));
    stepFrames(1);
    EXPECT_EQ(log, (Lines{"a exitStart", "a exit", "b enter", "b enterDone"}));
    stepFrames(30);
    // Actions run before the switch, so a moved in the frame of the push, then waited.
    EXPECT_NEAR(a->getPositionX(), 31.f, 1e-3f);
    log.clear();
    director()->popScene();
    stepFrames(1);
    EXPECT_EQ(log, (Lines{"b exitStart", "b exit", "b cleanup", "a enter", "a enterDone"}));
    stepFrames(29);
    EXPECT_NEAR(a->getPositionX(), 60.f, 1e-3f);
}

TEST_F(DirectorTest, PopToRootCleansEveryPoppedScene) {
    director()->runWithScene(scene("a"));
    director()->pushScene(scene("b"));
    stepFrames(1);
    director()->pushScene(scene("c"));
    stepFrames(1);
    log.clear();
    director()->popToRootScene();
    // Scene b was covered and had already exited, so it is cleaned at once; c is still running and
    // must wait for the switch in the next frame.
    EXPECT_EQ(log, (Lines{"b cleanup"}));
    stepFrames(1);
    EXPECT_EQ(log, (Lines{"b cleanup", "c exitStart", "c exit", "c cleanup", "a enter", "a enterDone"}));
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheRun) {
    director()->runWithScene(scene("a"));
    stepFrames(1);
    log.clear();
    director()->popScene();
    stepFrames(1);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(log, (Lines{"a exitStart", "a exit", "a cleanup"}));
}

// The request alone does not end the run. At the next frame the running scene exits and is
// cleaned, then the covered one gets only cleanup, as it is not on screen.
TEST_F(DirectorTest, EndCleansUpAtTheNextFrame) {
    director()->runWithScene(scene("a"));
    director()->pushScene(scene("b"));
    stepFrames(1);
    log.clear();
    director()->end();
    EXPECT_FALSE(director()->isEnded());
    stepFrames(1);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(log, (Lines{"b exitStart", "b exit", "b cleanup", "a cleanup"}));
    EXPECT_EQ(director()->getSceneCount(), 0u);
}

// Pausing stops scheduled callbacks and actions, while queued engine-thread work, the frame count
// and the engine clock go on.
TEST_F(DirectorTest, PausedFramesStopTimeButStillDrain) {
    Scene* s = runningScene();
    Node* n = Node::create();
    s->addChild(n);
    n->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    director()->pause();
    bool ran = false;
    director()->getScheduler()->runOnEngineThread([&] { ran = true; });
    const double t0 = Clock::getInstance().engineTime();
    const unsigned f0 = director()->getTotalFrames();
    stepFrames(30);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0.f);
    EXPECT_EQ(director()->getTotalFrames(), f0 + 30);
    // 30 frames of 1/60 second pass on the engine clock even though the scene stands still.
    EXPECT_NEAR(Clock::getInstance().engineTime() - t0, 0.5, 1e-5);
    director()->resume();
    stepFrames(30);
    EXPECT_EQ(ticks, 30);
    // Paused time is not made up afterwards: the node is at 30, not 60.
    EXPECT_NEAR(n->getPositionX(), 30.f, 1e-3f);
}

TEST_F(DirectorTest, FrameStatisticsMeasureTheRateOnlyWhileShown) {
    runningScene();
    stepFrames(60);
    EXPECT_EQ(FrameStats::getFrameRate(), 0.f) << "nothing measured while hidden";
    FrameStats::setDisplayed(true);
    // 20 frames are 0.33 seconds, short of the half second a measurement needs; the 11 that follow
    // bring it to 31 frames, about 0.52 seconds.
    stepFrames(20);
    EXPECT_EQ(FrameStats::getFrameRate(), 0.f) << "not half a second yet";
    stepFrames(11);
    EXPECT_NEAR(FrameStats::getFrameRate(), 60.f, 0.5f);
    FrameStats::setDisplayed(false);
    FrameStats::setDisplayed(true);
    EXPECT_EQ(FrameStats::getFrameRate(), 0.f) << "shown again: measured afresh";
    // 16 frames of 1/30 second last 0.53 seconds, just past the half second, so the new rate shows
    // without any of the earlier 60 per second frames mixed in.
    for (int i = 0; i < 16; ++i) director()->stepFrame(1.f / 30.f);
    EXPECT_NEAR(FrameStats::getFrameRate(), 30.f, 0.5f);
    FrameStats::setDisplayed(false);
    EXPECT_FALSE(FrameStats::isDisplayed());
    EXPECT_EQ(FrameStats::getFrameRate(), 0.f);
}

// Calls mainLoop directly, since the stop applies there: a stopped loop leaves the frame count
// alone, and the first loop after the restart counts one frame of 1/60 second.
TEST_F(DirectorTest, StoppedAnimationSkipsTheMainLoop) {
    runningScene();
    const unsigned f0 = director()->getTotalFrames();
    director()->stopAnimation();
    director()->mainLoop();
    EXPECT_EQ(director()->getTotalFrames(), f0);
    director()->startAnimation();
    director()->mainLoop();
    EXPECT_EQ(director()->getTotalFrames(), f0 + 1);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 1.f / 60.f);
}

struct ScreenCase {
    const char* name;
    float frameWidth, frameHeight;
    float visibleHeight;
};

// Both scales come from the width, so the picture is never stretched and only the visible height
// varies. For 720x1280 the scale is 720 / 640 = 1.125, and 1280 / 1.125 gives 1137.78.
TEST_F(DirectorTest, FixedWidthFitsTheDesignWidthToTheScreen) {
    const ScreenCase cases[] = {
        {"design size", 640, 1136, 1136},        {"720x1280", 720, 1280, 1137.7778f},
        {"1080x2340", 1080, 2340, 1386.6667f},   {"3:2 screen", 640, 960, 960},
        {"small 480x800", 480, 800, 1066.6667f},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        GLView* view = GLView::createWithRect("Bubble", Rect(0, 0, c.frameWidth, c.frameHeight));
        director()->setOpenGLView(view);
        view->setDesignResolutionSize(640, 1136, ResolutionPolicy::FIXED_WIDTH);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.frameWidth / 640.f);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.frameWidth / 640.f);
        EXPECT_FLOAT_EQ(director()->getVisibleSize().width, 640.f);
        EXPECT_NEAR(director()->getVisibleSize().height, c.visibleHeight, 1e-3f);
        EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);
        EXPECT_EQ(director()->getWinSize(), director()->getVisibleSize());
    }
}

TEST_F(DirectorTest, WindowDefaultsAndContentScale) {
    EXPECT_EQ(director()->getWinSize(), Size(640, 1136));
    director()->setContentScaleFactor(0.55f);
    // 640 * 0.55 = 352.
    EXPECT_FLOAT_EQ(director()->getWinSizeInPixels().width, 352.f);
    LogCapture capture;
    // Zero is refused with a log message and the earlier factor stays. The capture has to exist
    // before this call to catch the message.
    director()->setContentScaleFactor(0.f);
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 0.55f);
    EXPECT_TRUE(capture.contains("setContentScaleFactor"));
}

TEST_F(DirectorTest, ResetRunsHooksAndStartsAfresh) {
    // Statics outlive the test body, so repeating the test in one process registers the hook only
    // once; the count is therefore compared with its value at the start, not with zero.
    static int hookRuns = 0;
    static bool registered = false;
    if (!registered) {
        Director::addResetHook([] { ++hookRuns; });
        registered = true;
    }
    const int runs = hookRuns;
    // Read before the director is first used here, so the reset must release the scene, its layer
    // and the director's own objects to get back to this number.
    const size_t before = Ref::liveObjectCount();
    Director* first = director();
    Scene* s = runningScene();
    s->addChild(Layer::create());
    s->schedule([](float) {}, "tick");
    stepFrames(3);
    Director::resetForTest();
    EXPECT_EQ(hookRuns, runs + 1);
    EXPECT_EQ(Ref::liveObjectCount(), before);
    // Must come before the next director() call, which creates a new instance with no frames
    // counted and no scene.
    EXPECT_EQ(Director::getInstanceIfCreated(), nullptr);
    (void)first;
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

}  // namespace
}  // namespace engine_test
