// The title layer on the real launch: a new player goes straight into level 1,
// a returning player's title waits over the home screen for its start button;
// what reading the title tells the Java side; its timeline speed by launch.
#include "HomeFixture.h"
#include "QuorvidPlatform.h"
#include "Sound.h"
#include "VXPlantformController.h"
#include "BuildConfig.h"
#if GAME_DEV_CONSOLE
#include "components/GameUI/DebugWindow.h"
#endif
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/MainLayer.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/UserDefault.h"

namespace {

// The tests set the player's progress before the launch, because reading the title decides by it
// whether level 1 starts or the title waits.
class TitleLayerTest : public HomeFixture {
protected:
    // The launch stepped until the title has been read.
    void launchToTitle() {
        scenes()->startGame();
        // The home scene may not exist in the first frames, so it is tested for null before it is
        // asked whether it has loaded.
        ASSERT_TRUE(stepUntil([] { return home() && home()->isLoaded(); }, 10.f));
    }
    static bool played(const std::string& file) {
        for (const auto& call : engine::AudioEngine::getCallLog())
            if (call.op == "play2d" && call.file == file) return true;
        return false;
    }
    static int pagers() {
        int n = 0;
        // Adds one for each child that is a HomePages. A count of 1 shows that the home screen
        // wasn't built a second time when play started again.
        for (engine::Node* child : home()->getChildren()) n += dynamic_cast<HomePages*>(child) != nullptr;
        return n;
    }
    static float titleSpeed() {
        // Needs the title to be present; callers check getMainLayer() for null first.
        return home()->getMainLayer()->getCCBAnimationManager()->getAnimationSpeed();
    }
};

TEST_F(TitleLayerTest, ANewPlayerGoesStraightIntoLevelOneWithTheHomeScreenBuiltBehindIt) {
    launchToTitle();
    // Level 1 starts as the title is read: the cloud is up over the home scene.
    ASSERT_NE(home()->getMainLayer(), nullptr);
    EXPECT_EQ(scenes()->getSceneType(), SceneType_Game);
    EXPECT_FALSE(scenes()->getIsStartFinished());
    // Game levels count from 0 here, so level 1 is 0.
    EXPECT_EQ(GameModelController::getInstance()->getGameLevel(), 0);
    EXPECT_TRUE(MapLevelController::getInstance()->getIsLevelStart());
    ASSERT_NE(home()->getHomePage(), nullptr);
    EXPECT_NE(page(), nullptr);
    EXPECT_TRUE(played("_BGM_island_1.mp3"));
    EXPECT_FALSE(played("sh_map_1.mp3")) << "no home page is shown first";

    // Both conditions are awaited, since the game scene is read right below and must exist by
    // then.
    ASSERT_TRUE(stepUntil([] { return scenes()->getIsStartFinished() && scenes()->getGameScene(); }, 10.f));
    EXPECT_EQ(director()->getRunningScene(), scenes()->getGameScene());
    EXPECT_EQ(home()->getMainLayer(), nullptr) << "the cloud took the title away";
    EXPECT_EQ(pagers(), 1);
}

TEST_F(TitleLayerTest, AReturningPlayersTitleStaysOverTheHomeScreenUntilItsStartButton) {
    // A passed level before the launch is what makes this a returning player.
    MPlayerData::getInstance()->unLockLevel(5, 3);
    launchToTitle();
    step(2.f);
    MainLayer* title = home()->getMainLayer();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(scenes()->getSceneType(), SceneType_Home);
    EXPECT_TRUE(played("sh_map_1.mp3"));
    // The home screen is built at once, under the title.
    ASSERT_NE(map(), nullptr);
    map()->toLevelLocation(5, false, 0.f);
    frame();
    QCoreLayer* button = map()->getMapItemLevel(5);
    ASSERT_NE(button, nullptr);
    HomePages* pager = home()->getHomePage();
    // A drag that starts and ends at the same point serves as a tap on the level's button. The
    // same tap is repeated at the end, where it must open the level window, so the failure here is
    // due to the title alone.
    drag(worldOf(button), worldOf(button));
    step(0.5f);
    EXPECT_EQ(shown<MLevelUI>(), nullptr) << "the title takes the taps meant for the map";

    // The start button starts play a second time: the title goes, the home screen stays the one built.
    engine::WeakRef<MainLayer> held(title);
    ASSERT_TRUE(pressTitleStart());
    EXPECT_EQ(home()->getMainLayer(), nullptr);
    // The title leaves the home scene at once, but the object is given a moment to be released
    // before the weak reference is read.
    step(0.1f);
    EXPECT_EQ(held.get(), nullptr);
    // The same pointer as before the press shows that the home screen was kept, not replaced by an
    // equal one.
    EXPECT_EQ(home()->getHomePage(), pager);
    EXPECT_EQ(pagers(), 1);
    // The story shown again played the page's first entry, which locates the map anew.
    map()->toLevelLocation(5, false, 0.f);
    frame();
    drag(worldOf(button), worldOf(button));
    EXPECT_NE(shown<MLevelUI>(), nullptr) << "the map takes taps once the title has gone";
}

TEST_F(TitleLayerTest, TheStartButtonFadesTheTitlesSoundsAndBringsTheMapMusicBack) {
    MPlayerData::getInstance()->unLockLevel(5, 3);
    launchToTitle();
    step(2.f);
    ASSERT_NE(home()->getMainLayer(), nullptr);
    ASSERT_EQ(Sound::shared()->getMusicIds().size(), 1u);
    const int first = Sound::shared()->getMusicIds().front();
    ASSERT_EQ(engine::AudioEngine::getState(first), engine::AudioEngine::AudioState::PLAYING);
    // The number of calls made so far marks where the log of the button press begins.
    const size_t before = engine::AudioEngine::getCallCount();

    ASSERT_TRUE(pressTitleStart());
    // The start's fade silences the map music of the first story; the story
    // shown again starts it anew, heard.
    const auto& log = engine::AudioEngine::getCallLog();
    const size_t made = engine::AudioEngine::getCallCount() - before;
    // The log must still hold all the calls made since the press, or the subtraction below would
    // wrap around below zero. With 40 calls before and 46 after, 6 were made, and a log of 46
    // entries is read from index 40.
    ASSERT_LE(made, log.size());
    bool faded = false;
    int again = engine::AudioEngine::INVALID_AUDIO_ID;
    for (size_t i = log.size() - made; i < log.size(); ++i) {
        // Once set, the flag stays set, so at the play2d entry it tells whether the fade came
        // earlier in the log.
        faded |= log[i].op == "setVolume" && log[i].id == first && log[i].volume == 0.f;
        if (log[i].op == "play2d" && log[i].file == "sh_map_1.mp3") {
            EXPECT_TRUE(faded) << "the music starts again after the fade, not before it";
            again = log[i].id;
        }
    }
    EXPECT_TRUE(faded);
    ASSERT_NE(again, engine::AudioEngine::INVALID_AUDIO_ID) << "the map music plays again";
    // The id of the faded music has left the list and only the new one is in it, so two map tunes
    // never count as playing together.
    EXPECT_EQ(Sound::shared()->getMusicIds(), std::vector<int>{again});
    step(0.5f);
    EXPECT_EQ(engine::AudioEngine::getState(again), engine::AudioEngine::AudioState::PLAYING);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getVolume(again), 1.f) << "at the music volume";
    EXPECT_EQ(pagers(), 1) << "on the home screen already built";
    EXPECT_EQ(home()->getMainLayer(), nullptr);
}

TEST_F(TitleLayerTest, ReadingTheTitleTellsTheJavaSideAndSetsTheConsoleByTheLogSwitch) {
    // Two whole launches run in one test. The application's singletons are reset before the
    // engine, and the settings that follow are made anew for each pass. Resetting the Java side
    // empties its record of calls, without which the second pass would count the first one's as
    // well.
    for (const bool logOn : {false, true}) {
        SCOPED_TRACE(logOn);
        resetAppSingletons();
        resetEngine();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        engine::Clock::getInstance().setUnixTimeForTest(kMonday);
        platform::HostJavaSide::resetForTest();
        TimeModule::getInstance()->setTimeServerHost("http://127.0.0.1:9");
#if GAME_DEV_CONSOLE
        // The switch is stored before the launch because the console's visibility is set while the
        // title is read.
        engine::UserDefault::getInstance()->setBoolForKey(DebugWindow::kLogSwitchKey, logOn);
#endif
        launchToTitle();
        const auto steps = java().callsTo("statisticsLevelForFirstAndNoUm");
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].args.at(0).asString(), MainLayer::kFunnelStep);
        const auto banners = java().callsTo("SetBannerOffsetForPosition");
        // The banner call may come more than once; only the first one's position is checked.
        ASSERT_FALSE(banners.empty());
        EXPECT_EQ(banners[0].args.at(0).asString(), "101");
#if GAME_DEV_CONSOLE
        EXPECT_EQ(DebugWindow::getInstance()->isVisible(), logOn);
#endif
    }
}

TEST_F(TitleLayerTest, TimelinesRunAtOneAndAHalfOnLaterLaunchesUntilOpenCompletes) {
    // The first launch of the app: a new player, at speed 1.
    java().installKeyValueStore("a/a/a/platform");
    launchToTitle();
    ASSERT_NE(home()->getMainLayer(), nullptr);
    EXPECT_FLOAT_EQ(titleSpeed(), 1.f);

    // A later launch of a returning player.
    resetAppSingletons();
    resetEngine();
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
    engine::Clock::getInstance().setUnixTimeForTest(kMonday);
    TimeModule::getInstance()->setTimeServerHost("http://127.0.0.1:9");
    QuorvidPlatform::setIntForKey("isNewUser_1", 1);
    // Without a passed level the title would give way to level 1, and there would be no timeline
    // left to measure.
    MPlayerData::getInstance()->unLockLevel(2, 3);
    launchToTitle();
    ASSERT_NE(home()->getMainLayer(), nullptr);
    EXPECT_FLOAT_EQ(titleSpeed(), MainLayer::kLaterLaunchSpeed);
    EXPECT_FALSE(VXPlantformController::getInstance()->isLoadingAnimDone());
    step(0.5f);
    // Half a second in, "open" is still running and the raised speed holds. The next 0.6 s bring
    // the total to 1.1 s, just past its end.
    EXPECT_FLOAT_EQ(titleSpeed(), MainLayer::kLaterLaunchSpeed);
    // "open" completes (its completion timer counts the file's 1 s).
    step(0.6f);
    ASSERT_NE(home()->getMainLayer(), nullptr);
    EXPECT_FLOAT_EQ(titleSpeed(), 1.f);
    EXPECT_TRUE(VXPlantformController::getInstance()->isLoadingAnimDone());
}

TEST_F(TitleLayerTest, TheEntryPlaysTheBirdSongLoopingUntilTheTitleLeaves) {
    MPlayerData::getInstance()->unLockLevel(1, 3);
    launchToTitle();
    MainLayer* title = home()->getMainLayer();
    ASSERT_NE(title, nullptr);
    // The entry is played directly, so the sound id can be read straight after it.
    title->playEnterAnim();
    const int bird = title->getBirdSoundId();
    ASSERT_NE(bird, engine::AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(engine::AudioEngine::isLoop(bird));
    EXPECT_EQ(title->getRunningSequenceName(), MainLayer::kOpenSequence);
    ASSERT_TRUE(pressTitleStart());
    const auto& log = engine::AudioEngine::getCallLog();
    bool stopped = false;
    // The id belongs to this one sound, so the whole log can be searched without marking where the
    // press began.
    for (const auto& call : log) stopped |= call.op == "stop" && call.id == bird;
    EXPECT_TRUE(stopped);
}

}  // namespace

namespace {

TEST_F(TitleLayerTest, ALevelOpenedBeforeTheTitleIsNotStartedOverByIt) {
    scenes()->startGame();
    // One frame brings the home scene up but leaves it loading, which is the gap in which the
    // level is asked for.
    frame();
    scenes()->startMainGame();  // a level asked for while the home scene still loads
    // The weak reference follows the level without keeping it alive. Had the title started level 1
    // over it, the scene compared below would be another one.
    engine::WeakRef<MNorGameScene> level(scenes()->getGameScene());
    ASSERT_NE(level.get(), nullptr);
    ASSERT_TRUE(stepUntil([] { return home()->isLoaded(); }, 10.f));
    ASSERT_TRUE(stepUntil([] { return scenes()->getIsStartFinished(); }, 10.f));
    // One more second gives a late start by the title time to show itself.
    step(1.f);
    EXPECT_EQ(scenes()->getGameScene(), level.get()) << "the open level stays";
    EXPECT_NE(home()->getHomePage(), nullptr) << "the home screen is built behind it";
}

}  // namespace
