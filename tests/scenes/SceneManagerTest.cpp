// The scene manager from the start of the game: the home scene behind its
// loading screen, the title layer and the pager, the cloud transition into a
// level and back with touches swallowed while the cloud is up, the game tick.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "LoadingLayer.h"
#include "MMainUsedScene.h"
#include "ScenesFixture.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "common/support/spine/QCoreSpine.h"
#include "BuildConfig.h"
#if GAME_DEV_CONSOLE
#include "components/GameUI/DebugWindow.h"
#endif
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/HomePages.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MainLayer.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/renderer/Texture2D.h"

namespace {

// Counts the touches that reach the bottom of a scene.
struct TouchProbe {
    int began = 0;
    void attach(engine::Scene* scene) {
        engine::Node* node = engine::Node::create();
        // Order -1 puts the probe beneath the scene's ordinary children, so it counts only touches
        // that nothing above has swallowed.
        scene->addChild(node, -1);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The listener holds a pointer to this probe, so the probe must stay in place for as long
        // as its scene can still deliver touches.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++began;
            return true;
        };
        // The listener's priority follows its node's place in the scene graph, and it goes when
        // the node is cleaned up. A scene that has been left therefore needs a new probe.
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, node);
    }
};

// The tests drive TQSceneMng through its public switches and step the clock until its state
// settles. startToHomePage() is the common beginning, transition() runs a whole switch, and tap()
// together with a TouchProbe tells whether touches get through.
class SceneManagerTest : public ScenesFixture {
protected:
    static TQSceneMng* scenes() { return TQSceneMng::getInstance(); }
    static MMainUsedScene* home() { return scenes()->getUIScene(); }

    // The game started and stepped until the home page stands on the pager.
    void startToHomePage() {
        ASSERT_TRUE(launchToHomeScreen());
        step(0.1f);
    }
    // A transition stepped to its end.
    void transition(int type) {
        // startScene() clears the finished flag at once, so the wait below cannot be satisfied by
        // the end of an earlier transition.
        scenes()->startScene(type);
        ASSERT_TRUE(stepUntil([] { return scenes()->getIsStartFinished(); }, 10.f));
    }
    static void tap() { engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 568.f)); }
};

TEST_F(SceneManagerTest, StartShowsLoadingThenTitleThenTheFivePagePager) {
    MPlayerData::getInstance()->unLockLevel(1, 3);  // a returning player
    // The capture starts before the game does, because the progress lines counted below are logged
    // while the lists load.
    engine::LogCapture log;
    scenes()->startGame();
    frame();
    ASSERT_EQ(director()->getRunningScene(), home());
    LoadingLayer* loading = home()->getLoadingLayer();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getLocalZOrder(), MMainUsedScene::kLoadingZOrder);
    EXPECT_EQ(loading->getVariant(), LoadingLayer::Variant::Plain);
#if GAME_DEV_CONSOLE
    EXPECT_EQ(DebugWindow::getInstance()->getParent(), home());
    EXPECT_EQ(DebugWindow::getInstance()->getLocalZOrder(), DebugWindow::kZOrder);
#endif

    ASSERT_TRUE(stepUntil([] { return home()->isLoaded(); }, 5.f));
    // Eight files of the shared and home lists, then the report 0.2 s after the last.
    std::vector<std::string> percents;
    for (const std::string& line : log.lines())
        if (line.find("home scene: loading") != std::string::npos) percents.push_back(line);
    // With eight files, the first line is 1 / 8 = 12.5% and the eighth is 100%. The closing report
    // counts one step more, 9 / 8 = 112.5%, so a figure above 100% is expected here.
    ASSERT_EQ(percents.size(), 9u);
    EXPECT_NE(percents.front().find("12.5%"), std::string::npos);
    EXPECT_NE(percents[7].find("100%"), std::string::npos);
    EXPECT_NE(percents.back().find("112.5%"), std::string::npos);

    // Plain group: the title layer comes at once, the loading screen goes 0.3 s later.
    ASSERT_NE(home()->getMainLayer(), nullptr);
    EXPECT_EQ(home()->getMainLayer()->getLocalZOrder(), MMainUsedScene::kMainLayerZOrder);
    // A weak reference does not keep the loading screen alive, so a null afterwards proves that it
    // was destroyed and not merely detached.
    engine::WeakRef<LoadingLayer> leaving(loading);
    step(0.35f);
    EXPECT_EQ(leaving.get(), nullptr);  // removed with clean-up, and gone

    // The pager with the home page on page 2 is built under the title, which
    // stays until its start button.
    HomePages* pages = home()->getHomePage();
    ASSERT_NE(pages, nullptr);
    // Two idle seconds show that the title does not leave by itself; only the press on its start
    // button removes it. The pager pointer is the same before and after, so it is not rebuilt.
    step(2.f);
    ASSERT_NE(home()->getMainLayer(), nullptr);
    ASSERT_TRUE(pressTitleStart());
    EXPECT_EQ(home()->getMainLayer(), nullptr);
    EXPECT_EQ(home()->getHomePage(), pages);
    EXPECT_EQ(pages->getPageCount(), 5);
    EXPECT_EQ(pages->getTargetPageIndex(), HomePage_Home);
    // Pages are 640 wide and the home page has index 2, so the strip stands at -1280. The shop
    // page's resting place is 0.
    EXPECT_FLOAT_EQ(pages->getStrip()->getPosition().x, -2.f * 640.f);
    EXPECT_EQ(home()->getMHomeLayer()->getParent(), pages->getPage(HomePage_Home));
    EXPECT_TRUE(log.contains("sh_map_1.mp3") || !engine::AudioEngine::getCallLog().empty());

    // The pager pages: to the shop page it slides, never snapping.
    pages->turn2page(HomePage_Shop, false);
    EXPECT_EQ(pages->getTargetPageIndex(), HomePage_Shop);
    step(0.1f);
    // A position strictly between the two resting places 0.1 s after the call proves that the
    // strip is sliding.
    const float midway = pages->getStrip()->getPosition().x;
    EXPECT_GT(midway, -1280.f);
    EXPECT_LT(midway, 0.f);
    step(2.f);
    EXPECT_NEAR(pages->getStrip()->getPosition().x, 0.f, 1.f);
}

// The probe's count is checked in each phase of the switch: covering, loading, uncovering and
// after the end. Only the taps before the start and after the finish may raise it.
TEST_F(SceneManagerTest, CloudIntoALevelAndBackSwallowsTouchesExactlyWhileUp) {
    startToHomePage();
    // The level map takes the home screen's taps; off here, so the probe beneath sees them.
    home()->getMHomeLayer()->setTouchable(false);
    TouchProbe homeProbe;
    homeProbe.attach(home());
    tap();
    // This tap proves that the probe can be reached at all; without it, the unchanged counts below
    // would mean nothing.
    EXPECT_EQ(homeProbe.began, 1);

    GameModelController::getInstance()->setLevel(2);
    scenes()->startScene(SceneType_Game);
    EXPECT_FALSE(scenes()->getIsStartFinished());
    QCoreLayer* cloud = scenes()->getCloudLayer();
    ASSERT_NE(cloud, nullptr);
    // The cloud starts on the home scene and is later found on the game scene. It is the same
    // object carried across, so the cover has no gap when the scenes change.
    EXPECT_EQ(cloud->getParent(), home());
    EXPECT_EQ(cloud->getLocalZOrder(), TQSceneMng::kCloudZOrder);
    step(0.25f);
    tap();  // covering
    EXPECT_EQ(homeProbe.began, 1);

    // "in_fast" ends: the game scene is built under the cloud and preloads.
    ASSERT_TRUE(stepUntil([] { return scenes()->getGameScene() != nullptr; }, 2.f));
    MNorGameScene* game = scenes()->getGameScene();
    EXPECT_EQ(scenes()->getGameState(), 1);
    EXPECT_FALSE(home()->getMHomeLayer()->isVisible());
    TouchProbe gameProbe;
    gameProbe.attach(game);
    // The director has the new scene running one frame after it was built, so the checks on the
    // running scene and the cloud's parent come after this step.
    frame();
    EXPECT_EQ(director()->getRunningScene(), game);
    EXPECT_EQ(cloud->getParent(), game);
    tap();  // loading under the cloud
    EXPECT_EQ(gameProbe.began, 0);

    // Configured is not finished: the level is ready here, but the cloud is still opening and must
    // go on swallowing touches.
    ASSERT_TRUE(stepUntil([&] { return game->isConfigured(); }, 3.f));
    EXPECT_FALSE(scenes()->getIsStartFinished());
    tap();  // uncovering
    EXPECT_EQ(gameProbe.began, 0);
    ASSERT_TRUE(stepUntil([] { return scenes()->getIsStartFinished(); }, 2.f));
    EXPECT_EQ(scenes()->getCloudLayer(), nullptr);
    tap();
    EXPECT_EQ(gameProbe.began, 1);
#if GAME_DEV_CONSOLE
    EXPECT_EQ(DebugWindow::getInstance()->getParent(), game);
#endif

    // And back to the home scene.
    transition(SceneType_Home);
    frame();
    EXPECT_EQ(director()->getRunningScene(), home());
    EXPECT_EQ(scenes()->getGameState(), 0);
    EXPECT_EQ(scenes()->getGameScene(), nullptr);
    EXPECT_TRUE(home()->getMHomeLayer()->isVisible());
    // The level was entered at index 2, so going home leaves 2 - 1 = 1.
    EXPECT_EQ(home()->getLevel(), 1);  // the level left, minus one for the home screen
    ASSERT_FALSE(Sound::shared()->getMusicIds().empty());
    EXPECT_EQ(engine::AudioEngine::getCallLog().back().op, "play2d");
    // Leaving the stack cleaned the home scene's listeners up; a fresh probe.
    TouchProbe backProbe;
    backProbe.attach(home());
    home()->getMHomeLayer()->setTouchable(false);  // the after-level chain gave the map its touches back
    tap();
    EXPECT_EQ(backProbe.began, 1);
}

// Leaving index 5 for the level map gives 5, or 6 when all levels are open. Leaving for the home
// screen gives 4 with the flag either way. The last row is there to show that the flag matters
// only for the map.
TEST_F(SceneManagerTest, LeavingALevelSetsTheMapLevelByDestination) {
    struct Case {
        const char* what;
        int type;
        bool allOpen;
        int level;
    };
    const Case cases[] = {
        {"level map, all levels open", SceneType_LevelMap, true, 6},
        {"level map", SceneType_LevelMap, false, 5},
        {"home screen", SceneType_Home, false, 4},
        {"home screen, all levels open", SceneType_Home, true, 4},
    };
    startToHomePage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppDelegate::setIsLevelAllOpen(c.allOpen);
        GameModelController::getInstance()->setLevel(5);
        transition(SceneType_Game);
        // Without this check, a failed entry would make the way back meaningless, as the level
        // would not be computed from a game that was left.
        ASSERT_EQ(scenes()->getGameState(), 1);
        transition(c.type);
        EXPECT_EQ(scenes()->getGameState(), 0);
        EXPECT_EQ(home()->getLevel(), c.level);
    }
}

// A second request for a level must replace the open one and still run its cloud to the end;
// otherwise the screen would stay covered and touches would stay swallowed.
TEST_F(SceneManagerTest, ALevelAskedForWhileOneIsOpenStillUncovers) {
    startToHomePage();
    transition(SceneType_Game);
    MNorGameScene* first = scenes()->getGameScene();
    // Holding the first scene keeps its memory in use. A new scene therefore cannot get the same
    // address, and comparing the pointers really tells old from new. The release at the end
    // balances this.
    first->retain();

    // Outside a replay and in one: either way a fresh level, and the cloud goes.
    for (ScreenRecordState state : {ScreenRecordState_Off, ScreenRecordState_Play}) {
        ScreenRecordController::getInstance()->setScreenRecordState(state);
        transition(SceneType_Game);
        EXPECT_NE(scenes()->getGameScene(), first);
        EXPECT_TRUE(scenes()->getGameScene()->isConfigured());
        EXPECT_EQ(scenes()->getCloudLayer(), nullptr);
    }
    TouchProbe probe;
    probe.attach(scenes()->getGameScene());
    frame();
    // Two taps are sent and one is counted, which also shows that the cloud no longer swallows
    // anything.
    tap();  // the level's ready-go banner takes the first tap
    tap();
    EXPECT_EQ(probe.began, 1);
    first->release();
}

// No startGame() has run here. The request must leave the finished flag true, since a flag cleared
// with no transition to set it again would stay cleared.
TEST_F(SceneManagerTest, ASwitchBeforeTheGameStartedIsIgnored) {
    scenes()->startScene(SceneType_Game);
    EXPECT_TRUE(scenes()->getIsStartFinished());
    EXPECT_EQ(scenes()->getCloudLayer(), nullptr);
    EXPECT_EQ(scenes()->getGameScene(), nullptr);
}

TEST_F(SceneManagerTest, RestartAndPromptLayer) {
    startToHomePage();
    engine::Node* popup = engine::Node::create();
    scenes()->addUI2PromptLayer(popup);
    // The second call must leave the parent and order as they are, so a caller need not check
    // whether its popup is already on the scene.
    scenes()->addUI2PromptLayer(popup);  // already there: unchanged
    EXPECT_EQ(popup->getParent(), home());
    EXPECT_EQ(popup->getLocalZOrder(), TQSceneMng::kPromptZOrder);

    // Unlike startScene(), the restart is complete when the call returns: the level is configured
    // without a single step of the clock.
    scenes()->reStartGame();  // no cloud, no preload
    EXPECT_EQ(scenes()->getCloudLayer(), nullptr);
    EXPECT_EQ(scenes()->getGameState(), 1);
    EXPECT_TRUE(scenes()->getGameScene()->isConfigured());
    // The same popup now moves from the home scene to the level, because the target is the scene
    // in use at the time of the call.
    scenes()->addUI2PromptLayer(popup);
    EXPECT_EQ(popup->getParent(), scenes()->getGameScene());
}

// The texts are an empty file, an array where an object is expected, and an object whose share
// list is a number and whose home list holds a number among its names. In each case loading has to
// complete within 2 s.
TEST_F(SceneManagerTest, MissingOrDamagedResourceListsDoNotHoldTheLoadingScreen) {
    for (const char* text :
         {"", "[1, 2]", "{\"resListShare\": 3, \"resListHome\": [{\"x\": [\"a.txt\", 7]}]}"}) {
        SCOPED_TRACE(text);
        // Every text needs a fresh start, so the app's singletons go first and the engine after
        // them. The clock, the time server and the packaged folder are then set again before the
        // game starts.
        resetAppSingletons();
        resetEngine();
        engine::Clock::getInstance().setUnixTimeForTest(kMonday);
        TimeModule::getInstance()->setTimeServerHost("http://127.0.0.1:9");
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(tempDir() + "pkg/");
        engine::FileUtils::getInstance()->writeStringToFile(text, tempDir() + "pkg/res.json");
        scenes()->startGame();
        EXPECT_TRUE(stepUntil([] { return home()->isLoaded(); }, 2.f));
    }
}

TEST_F(SceneManagerTest, TickCancelsTheLifeNoticeOnceTheRefillFillsUp) {
    struct Case {
        const char* what;
        int livesBelowMax;
        int secondsSinceLifeTime;
        bool cancelled;
    };
    const Case cases[] = {
        {"lives full", 0, 5000, false},
        {"one missing, 1797 s: (1797 + 3) / 1800 = 1", 1, 1797, true},
        {"one missing, 1796 s", 1, 1796, false},
        {"two missing, one period", 2, 1800, false},
        {"two missing, two periods", 2, 3597, true},
    };
    // Full periods are (seconds + 3) / 1800 in whole numbers, and the notice goes when they cover
    // the missing lives. 1796 s gives 1799 / 1800 = 0, too few for one life. 1800 s gives 1, too
    // few for two; 3597 s gives 3600 / 1800 = 2, enough. With no life missing there is nothing to
    // cancel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MPlayerData* player = MPlayerData::getInstance();
        player->setLife(player->getMaxLife() - c.livesBelowMax);
        // The time is set back from the fixed test clock, so the elapsed seconds are exact and the
        // rows can stand one second either side of the limit.
        player->setLifeTime(static_cast<long>(kMonday) - c.secondsSinceLifeTime);
        java().clearCalls();
        // The tick is called by hand, without starting the game, so exactly one runs for each row.
        scenes()->gameTickPerSecond(1.f);
        EXPECT_EQ(java().callsTo("cancelPendingNotificationWithKey").size(), c.cancelled ? 1u : 0u);
        if (c.cancelled)
            EXPECT_EQ(java().callsTo("cancelPendingNotificationWithKey")[0].args[0].asString(),
                      "Notification_Life");
    }
}

TEST_F(SceneManagerTest, TickRunsOnceASecondAndCountsUnlimitedLivesDown) {
    MPlayerData::getInstance()->setInfinitLifeCD(100);
    scenes()->startGame();  // ticks once at once (elapsed 0)
    // The start already ticks once, so the baseline is read after it and the ten seconds below
    // account for exactly ten counts.
    const int afterStart = MPlayerData::getInstance()->getInfinitLifeCD();
    step(10.f);
    EXPECT_EQ(afterStart - MPlayerData::getInstance()->getInfinitLifeCD(), 10);
}

}  // namespace

namespace {

// The previews need no launch to the home screen; the test calls the scene manager's add methods
// directly and reads the result from the engine's caches.
class ShaderPreviewTest : public ScenesFixture {};

TEST_F(ShaderPreviewTest, EachVariantSetsItsProgramUniformsAndPictures) {
    struct Case {
        // A pointer to a member function lets one loop run all three variants; the object is
        // supplied at the call.
        void (TQSceneMng::*add)();
        engine::Vec4 strength;
        bool tilingScroll;
        float blue;  // of "u_color4"
    };
    const Case cases[] = {
        {&TQSceneMng::addShader2, {-0.15f, 0.15f, 0.15f, -0.15f}, true, 0.8156863f},
        {&TQSceneMng::addShader3, {-0.15f, 0.15f, 0.15f, -0.15f}, false, 0.8156863f},
        {&TQSceneMng::addShader4, {0.065f, 0.065f, -0.07f, -0.07f}, false, 1.f},
    };
    int variant = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(variant++);
        TQSceneMng* scenes = TQSceneMng::getInstance();
        (scenes->*c.add)();
        // All variants use one cache key, so each row reads what the latest add method left there.
        // The missing "uv_tiling_scroll" in the second and third rows thus also shows that nothing
        // of the first variant remains in the state.
        engine::GLProgram* program =
            engine::GLProgramCache::getInstance()->getGLProgram(TQSceneMng::kPreviewProgramKey);
        ASSERT_NE(program, nullptr);
        engine::GLProgramState* state = engine::GLProgramState::getOrCreateWithGLProgram(program);
        const auto* strength = state->getUniformValue("dist_strength");
        ASSERT_NE(strength, nullptr);
        EXPECT_EQ(engine::Vec4(strength->v[0], strength->v[1], strength->v[2], strength->v[3]), c.strength);
        EXPECT_EQ(state->getUniformValue("uv_tiling_scroll") != nullptr, c.tilingScroll);
        EXPECT_FLOAT_EQ(state->getUniformValue("u_color4")->v[2], c.blue);
        for (const char* texture : {"u_texture", "u_texture1", "u_texture2", "u_texture3"})
            EXPECT_NE(state->getUniformValue(texture), nullptr) << texture;
        // The distortion maps repeat.
        engine::Texture2D* map =
            engine::TextureCache::getInstance()->getTextureForKey("t_vfx_uvdistort_n_rgb.jpg");
        ASSERT_NE(map, nullptr);
        // The map must wrap, because scrolled coordinates leave the 0 to 1 range and would
        // otherwise stick at the edge of the picture.
        EXPECT_EQ(map->getTexParameters().wrapS, engine::gl::REPEAT);
        // The clock is read first and compared as a difference, since it need not be at 0 when a
        // variant is added.
        const float before = scenes->getShaderClock();
        scenes->updatesche(0.25f);
        EXPECT_FLOAT_EQ(state->getUniformValue("u_time")->v[0], before + 0.25f);
    }
    // The first variant ran a test scene: the bubble frame and the looping skeleton.
    frame();
    // The singletons are dropped so that the first variant runs again from a new scene manager,
    // after the other two have been through the old one.
    resetAppSingletons();
    TQSceneMng::getInstance()->addShader2();
    frame();
    engine::Scene* test = director()->getRunningScene();
    ASSERT_NE(test, TQSceneMng::getInstance()->getUIScene());
    QCoreSpine* onoff = nullptr;
    for (engine::Node* child : test->getChildren())
        if (auto* s = dynamic_cast<QCoreSpine*>(child)) onoff = s;
    ASSERT_NE(onoff, nullptr);
    // After 2 s track 0 must still report "open", as a looping animation does.
    step(2.f);
    EXPECT_STREQ(onoff->getRunningAnimName(0), "open");
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bi_ball_0.png"), nullptr);
}

}  // namespace
