// The loading screen: its variant by parallel group and first launch, the
// welcome variants' wait, skeletons, sounds and enter button, and what the home
// scene does with each after loading; the spare progress bar widget.
#include <gtest/gtest.h>

#include "LoadingLayer.h"
#include "MMainUsedScene.h"
#include "ProgressBar.h"
#include "QuorvidPlatform.h"
#include "ScenesFixture.h"
#include "TQSceneMng.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/base/GLView.h"
#include "engine/ui/Control.h"

namespace {

using Variant = LoadingLayer::Variant;

// Fixture for the loading screen alone, with no home scene around it: SetUp leaves an empty scene
// running, and shown() puts the layer into that scene. A test picks the launch kind and group
// first, since the layer chooses its variant from them.
class LoadingScreenTest : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        java().installKeyValueStore("a/a/a/platform");
        director()->runWithScene(engine::Scene::create());
        frame();
    }
    // Singletons and the Java side as a fresh install has them.
    static void freshProcess() {
        // The sound log has to start empty for each table case, because playsOf() counts over the
        // whole log and the cases expect exactly one play.
        resetAppSingletons();
        engine::AudioEngine::resetForTest();
        platform::HostJavaSide::resetForTest();
        java().installKeyValueStore("a/a/a/platform");
    }
    // A launch after the first one: the Java side's store remembers the install.
    static void notTheFirstLaunch() { QuorvidPlatform::setIntForKey("isNewUser_1", 1); }
    // The cast turns a negative group into a large one (-1 becomes 65535), so callers skip this
    // call when they want no group.
    static void inGroup(int group) { CoreFunc::parallelGroupInit({static_cast<uint16_t>(group)}, true); }
    // The running scene holds the layer and the caller gets a plain pointer, which should not be
    // used after removeFromParent().
    static LoadingLayer* shown() {
        LoadingLayer* layer = LoadingLayer::create();
        director()->getRunningScene()->addChild(layer);
        layer->playEnter();
        return layer;
    }
    // Returns -1 when the screen has no timer, so a missing timer differs from one standing at 0.
    // Call it only while getScreen() is set; it is null once the fade has begun.
    static float progressOf(LoadingLayer* layer) {
        auto* timer = layer->getScreen()->getCcbVarByName<engine::ProgressTimer>("progress");
        return timer ? timer->getPercentage() : -1.f;
    }
    // A tap at the screen's centre: the enlarged enter button covers it.
    static void pressEnter(LoadingLayer*) {
        // (320, 568) is half of the 640 × 1136 design size. The tap goes through touch handling
        // rather than to the layer, so it counts only if the button really lies under that point.
        engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 568.f));
    }
    static int playsOf(const std::string& file) {
        int n = 0;
        for (const auto& call : engine::AudioEngine::getCallLog())
            n += call.op == "play2d" && call.file == file;
        return n;
    }
};

TEST_F(LoadingScreenTest, VariantByGroupAndFirstLaunch) {
    struct Case {
        // -1 stands for a launch in which no group was set at all.
        int group;
        bool first;
        Variant variant;
        const char* screen;
        const char* frames;
        // False means that the timer exists but stays at 0. It is not fixed by the variant:
        // ShortWelcome shows progress for group 3 on a later launch, but not for group 4 on a
        // first one.
        bool showsProgress;
    };
    const Case cases[] = {
        {2, true, Variant::Plain, "LOADING_1", "loading.plist", true},
        {-1, false, Variant::Plain, "LOADING_1", "loading.plist", true},
        {3, true, Variant::BookWelcome, "ui_welcome_loading", "welcome.plist", false},
        {3, false, Variant::ShortWelcome, "ui_welcome_loading_2", "welcome_2.plist", true},
        {4, true, Variant::ShortWelcome, "ui_welcome_loading_2", "welcome_2.plist", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + (c.first ? " first launch" : " later launch"));
        // The reset comes first, since the launch mark and the group set below must survive until
        // the layer is created.
        freshProcess();
        if (!c.first) notTheFirstLaunch();
        if (c.group >= 0) inGroup(c.group);
        LoadingLayer* layer = shown();
        EXPECT_EQ(layer->getVariant(), c.variant);
        ASSERT_NE(layer->getScreen(), nullptr);
        EXPECT_EQ(layer->getScreen()->getFileName(), c.screen);
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(c.frames));
        // The welcome screens stand in the container scaled to the window height.
        EXPECT_EQ(layer->getScreen()->getParent() == layer->getContainer(), c.variant != Variant::Plain);
        // The container has this scale, about 1.109, in the plain variant too, although the plain
        // screen does not stand in it.
        EXPECT_FLOAT_EQ(layer->getContainer()->getScale(), 1136.f / 1024.f);
        layer->updateTimerProcess("", 40.f);
        EXPECT_FLOAT_EQ(progressOf(layer), c.showsProgress ? 40.f : 0.f);
        layer->removeFromParent();
    }
}

TEST_F(LoadingScreenTest, WelcomeWaitsThreeSecondsFromItsStartBeforeTheEnterShow) {
    struct Case {
        float loadSeconds;
        // What is left of the three seconds when loading ends: 3 - 1.2 = 1.8, and nothing after
        // 3.5 s of loading.
        float fadeAfter;
    };
    for (const Case c : {Case{1.2f, 1.8f}, Case{3.5f, 0.f}}) {
        SCOPED_TRACE(c.loadSeconds);
        freshProcess();
        inGroup(3);
        LoadingLayer* layer = shown();
        step(c.loadSeconds);
        layer->onResourceLoadCompleted();
        // Completion itself fills the bar; no progress was reported before it.
        EXPECT_FLOAT_EQ(progressOf(layer), 100.f);
        ASSERT_NE(layer->getCharacter(), nullptr);
        ASSERT_NE(layer->getBook(), nullptr);
        EXPECT_STREQ(layer->getCharacter()->getRunningAnimName(0), "sample");
        // The enter layer rides on the character's slot.
        EXPECT_EQ(layer->getEnterLayer()->getParent(), layer->getCharacter());
        if (c.fadeAfter > 0.f) {
            // Stops at 1.2 + 1.75 = 2.95 s, just short of the limit; the 0.1 s step below then
            // crosses it at 3.05 s. In the slow case that step alone must be enough.
            step(c.fadeAfter - 0.05f);
            EXPECT_NE(layer->getScreen(), nullptr);
        }
        step(0.1f);
        EXPECT_EQ(layer->getScreen(), nullptr);  // fading: later progress does nothing
        // With the screen already gone, a late report from the preloader must pass without
        // touching it.
        layer->updateTimerProcess("", 10.f);
        step(0.2f);  // then the enter show
        EXPECT_EQ(playsOf("bgm_loading_book.mp3"), 1);
        EXPECT_STREQ(layer->getCharacter()->getRunningAnimName(0), "enter");
        layer->removeFromParent();
    }
}

TEST_F(LoadingScreenTest, EnterShowSoundsButtonAndPress) {
    inGroup(3);
    LoadingLayer* layer = shown();
    int clicks = 0;
    layer->setClickAction([&clicks] { ++clicks; });
    // Uses up the whole minimum wait beforehand, so that the fade starts as soon as loading
    // completes and the times below count from there.
    step(3.f);
    layer->onResourceLoadCompleted();
    step(0.25f);  // screen fade, then the show
    // The id is kept now so that the state of this very sound can be asked for after the press; -1
    // would mean that none was started.
    const int bookSound = layer->getEnterSound();
    EXPECT_NE(bookSound, -1);
    auto* button = layer->getEnterLayer()->getCcbVarByName<engine::Node>("btn");
    // The show starts 0.2 s after completion, so the step above ended 0.05 s into it, and 0.05 +
    // 3.25 = 3.30 s is just before the button grows.
    step(3.25f);  // 3.30 s into the show
    EXPECT_FLOAT_EQ(button->getContentSize().width, 200.f);
    step(0.1f);  // past 3.3333 s: the button covers the screen
    EXPECT_EQ(button->getContentSize(), engine::Size(2000.f, 3000.f));
    EXPECT_EQ(layer->getLoopSound(), -1);

    // A press before 6.1 s stops the book sound at once; the loop never starts.
    pressEnter(layer);
    EXPECT_EQ(clicks, 1);
    // A stopped sound's id is no longer known to the audio engine, which answers ERROR for it.
    EXPECT_EQ(engine::AudioEngine::getState(bookSound), engine::AudioEngine::AudioState::ERROR);
    // Goes to about 7.4 s into the show, well past the moment when the loop would have started
    // without the press.
    step(4.f);
    EXPECT_EQ(playsOf("bgm_loading_loop.mp3"), 0);
    EXPECT_EQ(layer->getLoopSound(), -1);
}

TEST_F(LoadingScreenTest, ShortWelcomeLoopsAfterSixSecondsAndTallWindowsShrinkTheCharacter) {
    engine::GLView* view = engine::GLView::create("tall");
    // With the width fixed at 640, the scale is 720 / 640 = 1.125 and the height becomes 1575 /
    // 1.125 = 1400. The view is set before the layer is created, so the layer is laid out for the
    // tall window.
    view->setFrameSize(720.f, 1575.f);  // 640 × 1400 points
    view->setDesignResolutionSize(640.f, 1136.f, engine::ResolutionPolicy::FIXED_WIDTH);
    director()->setOpenGLView(view);
    ASSERT_FLOAT_EQ(director()->getWinSize().height, 1400.f);
    inGroup(4);
    LoadingLayer* layer = shown();
    step(3.f);
    layer->onResourceLoadCompleted();
    EXPECT_FLOAT_EQ(layer->getCharacter()->getScale(), 0.8f);
    EXPECT_EQ(layer->getBook(), nullptr);
    step(0.25f);
    EXPECT_EQ(playsOf("bgm_loading_enter.mp3"), 1);
    // 0.25 + 5.9 = 6.15 s after loading there is no loop yet; 0.2 s later it has been started
    // exactly once.
    step(5.9f);
    EXPECT_EQ(playsOf("bgm_loading_loop.mp3"), 0);
    step(0.2f);
    EXPECT_EQ(playsOf("bgm_loading_loop.mp3"), 1);
    EXPECT_TRUE(engine::AudioEngine::isLoop(layer->getLoopSound()));
    // The character idles after its enter.
    step(2.f);
    EXPECT_STREQ(layer->getCharacter()->getRunningAnimName(0), "idle");
}

TEST_F(LoadingScreenTest, HomeSceneWaitsForTheFirstPressInWelcomeGroups) {
    struct Case {
        int group;
        bool waits;
    };
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.group);
        // Each pass launches the whole game again, so the engine and singletons are reset and the
        // assets folder, clock and Java store are set up anew before startGame().
        resetAppSingletons();
        resetEngine();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        engine::Clock::getInstance().setUnixTimeForTest(kMonday);
        platform::HostJavaSide::resetForTest();
        java().installKeyValueStore("a/a/a/platform");
        TimeModule::getInstance()->setTimeServerHost("http://127.0.0.1:9");
        inGroup(c.group);
        // Capturing begins before the launch so that the start line of the statistics is caught,
        // and a new capture in each pass keeps out the lines of the previous group.
        engine::LogCapture log;
        TQSceneMng::getInstance()->startGame();
        MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
        ASSERT_TRUE(stepUntil([home] { return home->isLoaded(); }, 3.f));
        LoadingLayer* loading = home->getLoadingLayer();
        step(0.3f);
        EXPECT_EQ(home->getMainLayer() != nullptr, !c.waits);
        if (!c.waits) continue;
        EXPECT_TRUE(log.contains("level statistics: start group 0 level -2"));
        // No timeout opens the title by itself, however long the player waits; only the press
        // does.
        step(10.f);
        ASSERT_EQ(home->getMainLayer(), nullptr);
        pressEnter(loading);
        EXPECT_NE(home->getMainLayer(), nullptr);
        EXPECT_TRUE(log.contains("level statistics: finish group 0 level -2"));
        // Comparing this pointer after the second press shows that the title layer was not built
        // again.
        MainLayer* title = home->getMainLayer();
        pressEnter(loading);  // a second press, while the screen fades, does nothing
        EXPECT_EQ(home->getMainLayer(), title);
        // The weak reference turns null when the layer is destroyed, which the plain pointer
        // cannot show; loading must not be used after the step below.
        engine::WeakRef<LoadingLayer> gone(loading);
        step(0.35f);
        EXPECT_EQ(gone.get(), nullptr);
    }
}

TEST_F(LoadingScreenTest, ProgressBarGrowsFromItsCorner) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("loading.plist");
    // loading_bar.png is 128 × 64, loading_fill.png 64 × 64.
    ProgressBar* landscape =
        ProgressBar::create("loading_bar.png", "loading_fill.png", nullptr, ProgressBar::Landscape);
    ASSERT_NE(landscape, nullptr);
    EXPECT_FLOAT_EQ(landscape->getPercentage(), 100.f);
    landscape->setPercentage(30.f);
    // Landscape keeps the remaining share of the width: at 30 percent, 0.7 × 128 = 89.6.
    EXPECT_FLOAT_EQ(landscape->getFill()->getTextureRect().size.width, 0.7f * 128.f);
    ProgressBar* portrait =
        ProgressBar::create("loading_fill.png", "loading_bar.png", "loading_fill.png", ProgressBar::Portrait);
    portrait->setPercentage(30.f);
    // Portrait keeps the share itself, 0.3 × 64 = 19.2, and the thumb sits at that same height, on
    // the edge of the fill.
    EXPECT_FLOAT_EQ(portrait->getFill()->getTextureRect().size.height, 0.3f * 64.f);
    EXPECT_FLOAT_EQ(portrait->getThumb()->getPosition().y, 0.3f * 64.f);
    EXPECT_EQ(portrait->getTag(), ProgressBar::Portrait);
    // A picture that cannot be found gives null instead of a half-built bar.
    EXPECT_EQ(ProgressBar::create("missing.png", "loading_bar.png", nullptr, ProgressBar::Landscape),
              nullptr);
}

}  // namespace
