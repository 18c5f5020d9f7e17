// The launch hook's order and effects on a first and a later launch, small-device
// mode, and the background and foreground hooks; the Java side is scripted.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <thread>

#include "AppDelegate.h"
#include "AppSingletons.h"
#include "AppTestSupport.h"
#include "BigFile.h"
#include "ConfigMgr.h"
#include "CoreFunc.h"
#include "GetText.h"
#include "LaunchFixture.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/MAdUtils.h"
#include "QuorvidSdk.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "Tool/QuorvidTool.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "common/support/AppLifecycleTable.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shop/RemoveAdTips.h"
#include "core/gamedata/HotAssetsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "engine/2d/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "gtuser2/GTUser.h"
#include "platform/HostStore.h"
#include "platform/NativeCallbacks.h"

// Declared by hand so that the close-button test can call the exported native method directly.
// With C linkage the symbol name carries no parameter types, so a changed parameter list would
// still link; keep this declaration in step with the definition.
extern "C" JNIEXPORT void JNICALL Java_org_utils_lib_NativeUtils_nativeSetBtnCloseOffset(JNIEnv*, jobject,
                                                                                         jint);

namespace {

// Each test gets one AppDelegate from the fixture, and each launch() stands for one process start.
// A test that launches more than once calls restartProcess() in between, so that singletons from
// the earlier run cannot answer for the later one. Checks go through three channels: log lines,
// recorded Java calls and the state the singletons hold afterwards.
class LaunchTest : public LaunchFixture {};

TEST_F(LaunchTest, FirstLaunchRunsEveryStepInOrder) {
    engine::LogCapture capture;
    ASSERT_TRUE(launch());

    // launchSteps() picks the number out of each "launch N/19:" log line, so the expected list is
    // 1 to 19. Comparing whole vectors catches a missing, repeated or swapped step alike.
    std::vector<int> expected(19);
    for (int i = 0; i < 19; ++i) expected[i] = i + 1;
    EXPECT_EQ(launchSteps(capture), expected);

    // Java calls in launch order: first-launch mark, group, memory, touches, cache folder.
    const int marks[] = {callIndex("getIntForKey", "isNewUser_1"),
                         callIndex("setIntForKey", "user_group_levels"), callIndex("getTotalMemorySize"),
                         callIndex("setMultipleTouchEnabled"), callIndex("GetCacheDir")};
    // callIndex() gives -1 for a call that was not made, and a -1 in the first slot would still
    // count as sorted. Presence is therefore asserted first, which also keeps marks[3] a valid
    // index into the recorded calls.
    for (int i = 0; i < 5; ++i) ASSERT_GE(marks[i], 0) << i;
    EXPECT_TRUE(std::is_sorted(std::begin(marks), std::end(marks)));
    EXPECT_FALSE(java().calls()[marks[3]].args[0].asBool());

    using engine::EngineConfig;
    EXPECT_TRUE(EngineConfig::isCCBParticleUseEmitrate());
    EXPECT_TRUE(EngineConfig::getIgnoreCCBPath());
    EXPECT_TRUE(EngineConfig::getParticleVisibleReset());
    EXPECT_EQ(EngineConfig::getDefaultEmptyPic(), "_NoImage.png");
    EXPECT_TRUE(EngineConfig::isAndroidMp3ReplaceOgg());
    EXPECT_TRUE(EngineConfig::isPictureReplaceWebp());
    EXPECT_TRUE(EngineConfig::isParticleUpdateOptimize());

    EXPECT_TRUE(BigFile::inited);
    EXPECT_FALSE(QuorvidTool::IsLogMode());
    EXPECT_FALSE(ScreenRecordController::isLogMode());
    EXPECT_EQ(CoreFunc::parallelGroupGet(), 2);
    EXPECT_EQ(MapLevelController::getInstance()->getGameLevelType(), 18);
    EXPECT_EQ(GetText::shared()->getLanguage(), "English");
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getStatisticsBlacklist().size(), 3u);
    // Both blacklists are compared as wholes, so an id that reaches one of the two owners and not
    // the other fails here even if the counts agree.
    EXPECT_EQ(zuvAnalytics::ZuvGoogleAnalytics::getInstance()->getAnalyticsBlacklist(),
              gtuser2::GTUser::getInstance()->getStatisticsBlacklist());
    EXPECT_TRUE(QuorvidSdk::getInstance()->isInited());
    EXPECT_EQ(QuorvidSdk::getInstance()->getQuorvidDelegate(), static_cast<QuorvidDelegate*>(&_app));
    // The SDK must hold the same group 18 that the map controller reports, both as its level type
    // and as its group.
    EXPECT_EQ(QuorvidSdk::getInstance()->getLevelType(), 18);
    EXPECT_EQ(QuorvidSdk::getInstance()->getGroup(), 18);
    EXPECT_FALSE(ad::AdUtils::shared()->getBanner()->isVisible());
    EXPECT_EQ(ad::AdUtils::shared()->getOnResumePage(), "I-OnResume");
    // A trip away and back runs the game's resume action 0.3 seconds after the return.
    ad::AdUtils::shared()->onPause();
    ad::AdUtils::shared()->onResume();
    EXPECT_EQ(MAdUtils::getShowRequestCount(), 0);
    // The two frames straddle the delay: 0.25 seconds is still short of 0.3, and 0.1 more makes
    // 0.35. The request count must go from 0 to 1 between them.
    engine::Director::getInstance()->stepFrame(0.25f);
    EXPECT_EQ(MAdUtils::getShowRequestCount(), 0);
    engine::Director::getInstance()->stepFrame(0.1f);
    EXPECT_EQ(MAdUtils::getShowRequestCount(), 1);
    EXPECT_EQ(ScreenRecordController::getInstance()->getScreenRecordState(), ScreenRecordState_Record);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getResolutionPolicy(),
              engine::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getContentScaleFactor(), 1.f);
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 200);
    EXPECT_TRUE(TQSceneMng::getInstance()->isGameStarted());

    // The downloaded assets first, then the package's own paths, then the cache folder.
    const size_t hot = searchPathIndex("hot_assets/");
    const size_t cache = searchPathIndex("cache/");
    const auto& paths = engine::FileUtils::getInstance()->getSearchPaths();
    // searchPathIndex() returns the number of paths when no path ends in the suffix, so an index
    // below the size is what proves the folder was found. The cache check needs no such guard,
    // since size - 1 is already a real position.
    ASSERT_LT(hot, paths.size());
    EXPECT_EQ(cache, paths.size() - 1);
    EXPECT_EQ(hot, 0u);
    EXPECT_LT(hot, cache);
}

// The same file name exists in the package and in the downloaded-assets folder, and the order of
// the search paths decides which one is read. Small-device mode is tried as well because it puts
// one more folder in front.
TEST_F(LaunchTest, UpdatedFileThatAlsoShipsIsTheOneRead) {
    ASSERT_TRUE(launch());
    auto* files = engine::FileUtils::getInstance();
    const std::string shipped = files->getStringFromFile("lv1.lvdat");
    // An empty result would mean that the package has no such file, and the test would then prove
    // nothing about which of two files wins.
    ASSERT_FALSE(shipped.empty());
    // What an earlier run's level update left in the downloaded-assets folder.
    const std::string updated = "updated level bytes";
    ASSERT_TRUE(
        files->writeStringToFile(updated, HotAssetsModule::getInstance()->getHotAssetDir() + "/lv1.lvdat"));

    // A texture size of 1024 is enough to switch on small-device mode, even with 4096 of memory.
    // That device has to stay last, because the search-path checks after the loop look at what the
    // final launch left.
    for (const Device& device : {Device(), Device{1024, true, 4096}}) {
        restartProcess();
        ASSERT_TRUE(launch(device));
        // restartProcess() resets FileUtils, so the pointer taken before it must be fetched again.
        files = engine::FileUtils::getInstance();
        EXPECT_EQ(files->getStringFromFile("lv1.lvdat"), updated) << device.maxTextureSize;
        EXPECT_EQ(files->getStringFromFile("lv2.lvdat").empty(), false) << "other files still ship";
    }
    // In small-device mode the small pictures stay ahead of everything.
    EXPECT_EQ(searchPathIndex("small/"), 0u);
    EXPECT_EQ(searchPathIndex("hot_assets/"), 1u);
}

// The leftovers are planted before the launch in two places, the writable folder and the
// downloaded-assets folder below it, so a clean-up that looked at the top folder alone would fail.
// Both names carry ".tmp-" and six characters after the real file name.
TEST_F(LaunchTest, LaunchRemovesTemporaryFilesOfInterruptedWrites) {
    auto* files = engine::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    const std::string stale[] = {writable + "save_0.dat.tmp-Q1w2E3",
                                 writable + "hot_assets/lv1.lvdat.tmp-000abc"};
    for (const std::string& path : stale) {
        // Opening an ofstream does not create folders. Cutting the path at its last slash gives
        // the folder to make first, for the second path the one ending in "hot_assets".
        ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/'))));
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before the launch looks for them.
        std::ofstream(path) << "half";
    }
    ASSERT_TRUE(launch());
    for (const std::string& path : stale) EXPECT_FALSE(files->isFileExist(path)) << path;
}

TEST_F(LaunchTest, SecondLaunchReadsTheGroupBackAndGrantsNoCoins) {
    ASSERT_TRUE(launch());
    ASSERT_EQ(ItemModule::getInstance()->getGoldCoins(), 200);

    restartProcess();
    // The capture starts after the first launch, so the 19 steps and the two messages below can
    // come from the second launch alone.
    engine::LogCapture capture;
    ASSERT_TRUE(launch());
    EXPECT_EQ(launchSteps(capture).size(), 19u);
    EXPECT_TRUE(capture.contains("level group 18 (read back)"));
    EXPECT_TRUE(capture.contains("not the first launch"));
    // restartProcess() cleared the recorded calls, so -1 here means the second launch did not
    // write the group again. The 200 coins below are the saved balance; a second grant would show
    // as a larger number.
    EXPECT_EQ(callIndex("setIntForKey", "user_group_levels"), -1);
    EXPECT_EQ(MapLevelController::getInstance()->getGameLevelType(), 18);
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 200);
}

// The Java side's store forgets the first launch (its file damaged, with or
// without a good copy, and the stored settings lost too): the launch after it
// still grants no coins, as the stored settings or the inventory's paid key
// saved by the first one show.
TEST_F(LaunchTest, ALostJavaStoreDoesNotGrantTheFirstLaunchCoinsAgain) {
    const std::string store = tempDir() + "PlatformKeyValueStore.xml";
    // The store is installed directly and not through keepJavaStoreIn(). That leaves
    // _javaStoreFile empty, so restartProcess() does not reinstall the store before the loop has
    // damaged its file.
    java().installKeyValueStore(kPlatformClass, store);
    ASSERT_TRUE(launch());
    ASSERT_EQ(ItemModule::getInstance()->getGoldCoins(), 200);
    // Each row loses more than the one before, and its message shows which record stopped the
    // grant. The rows run in turn over the same folder, so the balance has to come out at 200
    // after each of them.
    const struct {
        const char* what;
        bool copyToo;
        bool settingsToo;
        const char* said;
    } cases[] = {
        {"the store's file damaged", false, false, "not the first launch: no coins granted"},
        {"the store's file and its copy damaged", true, false,
         "first launch by the Java side's store, but its coins were granted before: no coins granted"},
        {"the store and the stored settings lost", true, true,
         "the first launch's coins were granted before: no coins granted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartProcess();
        // The text stops in the middle of a tag, which leaves a file that is not well-formed XML,
        // as a write cut short would.
        std::ofstream(store, std::ios::trunc) << "<plist><dict><key>Int</key><dict><key>isNew";
        if (c.copyToo) std::ofstream(store + ".bak", std::ios::trunc) << "";
        if (c.settingsToo) {
            // The settings are kept in a file and a copy, so both are removed to make the loss
            // complete.
            const std::string settings = engine::UserDefault::getFilePath();
            for (const std::string& file : {settings, engine::UserDefault::copyPathOf(settings)})
                std::remove(file.c_str());
        }
        // Installing comes after the damage, so that the store starts from the broken files and
        // not from the state of the previous run.
        java().installKeyValueStore(kPlatformClass, store);
        engine::LogCapture capture;
        ASSERT_TRUE(launch());
        EXPECT_TRUE(capture.contains(c.said));
        EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 200);
    }
}

// The limits are inclusive: a texture size of 1024 or a memory of 500 switches the mode on, while
// 1025 together with 501 does not. Unknown memory counts as small. In the rows that expect the
// mode, the other value is large or unknown, so one cause is tested at a time.
TEST_F(LaunchTest, SmallDeviceModeByTextureSizeOrMemory) {
    struct Case {
        const char* name;
        Device device;
        bool small;
    };
    const Case cases[] = {
        {"texture exactly 1024", {1024, true, 4096}, true},
        {"texture 1025, memory 501", {1025, true, 501}, false},
        {"memory exactly 500", {4096, true, 500}, true},
        {"memory unknown", {4096, false, 0}, true},
    };
    for (const Case& c : cases) {
        restartProcess();
        ASSERT_TRUE(launch(c.device)) << c.name;
        const size_t small = searchPathIndex("small/");
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        if (c.small) {
            EXPECT_EQ(small, 0u) << c.name;
            EXPECT_LT(small, searchPathIndex("hot_assets/")) << c.name;
            EXPECT_FLOAT_EQ(scale, 0.55f) << c.name;
        } else {
            // An index equal to the number of paths is searchPathIndex()'s answer for "not there",
            // so a normal device must not have the small pictures on its paths at all.
            EXPECT_EQ(small, engine::FileUtils::getInstance()->getSearchPaths().size()) << c.name;
            EXPECT_FLOAT_EQ(scale, 1.f) << c.name;
        }
    }
}

// The version text is kept as the Java side gives it, and the number follows from it: "3.7" gives
// 3. When the method is missing, the version falls back to "1.0" and 1.
TEST_F(LaunchTest, AppVersionComesFromTheJavaSide) {
    const struct {
        const char* what;
        const char* javaAnswer;  // none: the Java side lacks the method
        const char* version;
        int number;
    } cases[] = {
        {"the app's version text", "3.7", "3.7", 3},
        {"no answer", nullptr, "1.0", 1},
    };
    for (const auto& c : cases) {
        restartProcess();
        if (c.javaAnswer) {
            java().setAnswer(kNativeUtilsClass, "getVersionName",
                             platform::JavaValue(std::string(c.javaAnswer)));
        } else {
            // restartProcess() clears the recorded calls but not the scripted answers. Without
            // this removal the "3.7" of the row before would still be returned.
            java().removeMethod(kNativeUtilsClass, "getVersionName");
        }
        ASSERT_TRUE(launch()) << c.what;
        EXPECT_EQ(HotAssetsModule::getInstance()->getAppVersion(), c.version) << c.what;
        EXPECT_EQ(HotAssetsModule::getInstance()->getAppVersionNum(), c.number) << c.what;
    }
}

TEST_F(LaunchTest, CloseButtonOffsetComesFromTheJavaSide) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(MMapData::getInstance()->getCloseButtonOffset(), 150);
    Java_org_utils_lib_NativeUtils_nativeSetBtnCloseOffset(nullptr, nullptr, 96);
    // The value set from the Java side is read after a frame step, since native calls made after
    // the launch are run there. A step of zero seconds is enough.
    engine::Director::getInstance()->stepFrame(0.f);
    EXPECT_EQ(MMapData::getInstance()->getCloseButtonOffset(), 96);
}

TEST_F(LaunchTest, ForegroundWithALevelOpenPopsTheTipOnTheLevel) {
    ASSERT_TRUE(launch());
    auto* director = engine::Director::getInstance();
    // The launch leaves the home scene waiting to be shown; one frame of zero seconds makes it the
    // running scene.
    director->stepFrame(0.f);
    engine::Scene* home = director->getRunningScene();
    ASSERT_NE(home, nullptr);
    // A level starts; the app goes to the background and back before the switch lands.
    TQSceneMng::getInstance()->startMainGame();
    MNorGameScene* level = TQSceneMng::getInstance()->getGameScene();
    ASSERT_NE(level, nullptr);
    // startMainGame() has already created the level, yet the director still runs the home scene.
    // This gap is the state under test: a tip attached to the running scene at this moment would
    // be lost with the switch.
    EXPECT_EQ(director->getRunningScene(), home);
    MAdUtils::showRemoveAds = true;
    _app.enterBackground();
    _app.enterForeground();
    EXPECT_FALSE(java().callsTo("SetIsGameMap").back().args[0].asBool());

    // Four frames of 0.25 seconds make one second, enough for both the scene switch and the tip's
    // half-second delay.
    for (int i = 0; i < 4; ++i) director->stepFrame(0.25f);
    ASSERT_EQ(director->getRunningScene(), level);
    int tips = 0;
    for (engine::Node* child : level->getChildren()) tips += dynamic_cast<RemoveAdTips*>(child) != nullptr;
    EXPECT_EQ(tips, 1);
}

// A launch with nothing stored ends up with group 2, so the stored 4 can be told apart from a
// fresh draw. It has to be written before launch().
TEST_F(LaunchTest, StoredParallelGroupIsKept) {
    engine::UserDefault::getInstance()->setIntegerForKey("group_parallel_1", 4);
    ASSERT_TRUE(launch());
    EXPECT_EQ(CoreFunc::parallelGroupGet(), 4);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("group_parallel_1", -1), 4);
}

TEST_F(LaunchTest, LanguageComesFromTheDevice) {
    engine::Application::setCurrentLanguageCode("de");
    ASSERT_TRUE(launch());
    EXPECT_EQ(GetText::shared()->getLanguage(), "German");
    EXPECT_EQ(GetText::shared()->getStr("play"), "Spielen");
}

TEST_F(LaunchTest, LaunchSurvivesMissingTablesAndNoJavaSide) {
    platform::HostJavaSide::resetForTest();
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(tempDir() + "empty_package/");
    engine::LogCapture capture;
    // The device is given with unknown memory on purpose. With known memory launch() would script
    // an answer for getTotalMemorySize and so bring back part of the Java side that was just
    // removed.
    ASSERT_TRUE(launch({4096, false, 0}));
    EXPECT_EQ(launchSteps(capture).size(), 19u);
    EXPECT_TRUE(capture.contains("0 device ids blacklisted"));
    EXPECT_FALSE(BigFile::getInstance()->isIndexPresent());
    // A cache folder the Java side cannot name leaves "/" on the search paths.
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().back(), "/");
}

TEST_F(LaunchTest, BackgroundAndForegroundHooks) {
    ASSERT_TRUE(launch());
    // The launch opened the home scene, whose title took the new player into level 1.
    engine::Director::getInstance()->stepFrame(0.f);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    TQSceneMng* scenes = TQSceneMng::getInstance();
    // Waits for level 1 to exist and finish its start, for at most 600 frames, which is ten
    // seconds of game time. The limit turns a level that never starts into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 600 && !(scenes->getGameScene() && scenes->getIsStartFinished()); ++i)
        frameAfterPictureLoads(1.f / 60.f);
    ASSERT_NE(scenes->getGameScene(), nullptr);
    Sound::shared()->playBackgroundMusic("sh_map_1.mp3");
    const int music = Sound::shared()->getMusicIds().back();
    java().clearCalls();

    _app.enterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioEngine::AudioState::PAUSED);
    ASSERT_EQ(java().callsTo("buglyLog").size(), 1u);
    EXPECT_EQ(java().callsTo("buglyLog")[0].args[0].asString(), "applicationDidEnterBackground");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writablePath("file_for_cus_intdic_mgr.dat")));

    MAdUtils::showRemoveAds = true;
    _app.enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioEngine::AudioState::PLAYING);
    ASSERT_EQ(java().callsTo("SetIsGameMap").size(), 1u);
    EXPECT_FALSE(java().callsTo("SetIsGameMap")[0].args[0].asBool()) << "in level 1, off the map";
    EXPECT_EQ(java().callsTo("buglyLog").back().args[0].asString(), "applicationWillEnterForeground");
    // The foreground hook uses up the request by setting the flag back to false. That is why the
    // second return below adds no tip and the count stays at 1.
    EXPECT_FALSE(MAdUtils::showRemoveAds);

    // The tip pops half a second later, once.
    auto tipsOnScene = [] {
        int n = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            n += dynamic_cast<RemoveAdTips*>(child) != nullptr;
        }
        return n;
    };
    engine::Director::getInstance()->stepFrame(0.25f);
    EXPECT_EQ(tipsOnScene(), 0);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->stepFrame(0.25f);
    EXPECT_EQ(tipsOnScene(), 1);
    _app.enterForeground();
    for (int i = 0; i < 4; ++i) engine::Director::getInstance()->stepFrame(0.25f);
    EXPECT_EQ(tipsOnScene(), 1);

    // Never after the don't-show-again box was ticked.
    engine::UserDefault::getInstance()->setBoolForKey(RemoveAdTips::kDontShowAgainKey, true);
    MAdUtils::showRemoveAds = true;
    _app.enterForeground();
    // With the box ticked the request is left standing: the flag stays true, and the count of 1
    // below is still the tip from the first return.
    EXPECT_TRUE(MAdUtils::showRemoveAds);
    for (int i = 0; i < 4; ++i) engine::Director::getInstance()->stepFrame(0.25f);
    EXPECT_EQ(tipsOnScene(), 1);
}

TEST_F(LaunchTest, EachTripToTheBackgroundAndBackRunsTheLifecycleTableInItsOrder) {
    EXPECT_EQ(AppLifecycleTable::problems(), std::vector<std::string>{});
    ASSERT_TRUE(launch());
    engine::Director::getInstance()->stepFrame(0.f);
    std::vector<std::string> trace;
    AppLifecycleTable::setWatcher([&trace](const AppLifecycle& lifecycle, const char* name) {
        trace.push_back(std::string(AppLifecycleTable::eventName(lifecycle.event)) + "/" + name);
    });
    _app.enterBackground();
    _app.enterForeground();
    // The watcher holds a reference to the local trace, so it is removed before the test ends. The
    // comparison is exact, so adding, renaming or moving a table entry means changing the list
    // below too.
    AppLifecycleTable::setWatcher(nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "background/Director::stopAnimation",
                         "background/Sound::pauseBackgroundMusic",
                         "background/QuorvidSdk::onAppEnterBackground",
                         "background/buglyLog",
                         "background/GTUserCustomIntDicMgr::saveData",
                         "foreground/Director::startAnimation",
                         "foreground/Sound::resumeBackgroundMusic",
                         "foreground/SetIsGameMap",
                         "foreground/QuorvidSdk::onAppEnterForeground",
                         "foreground/buglyLog",
                         "foreground/MPlayerData::initInfinityLifeTime",
                         "foreground/ShopModule::askForUnfinishedPurchases",
                         "foreground/RemoveAdTips::popup",
                     }));
}

TEST_F(LaunchTest, TheStoresAnswersWaitForTheShopAndTheLaunchAndForegroundAskForUnfinishedOnes) {
    // Paid in an earlier run, never finished; the store also says so as the
    // process starts, long before the shop exists.
    platform::HostStore store;
    store.hold({"1", 2, platform::HostStore::kPaid});  // 2500 coins
    // The same purchase is announced twice, here before the launch and again when the launch asks
    // the store. The balance must still be 200 + 2500 = 2700; granting both announcements would
    // give 5200.
    platform::NativeCallbacks::dispatch(
        platform::HostStore::kUnfinishedPurchaseNative,
        {platform::JavaValue(std::string("1")), platform::JavaValue(int32_t{2}),
         platform::JavaValue(int32_t{platform::HostStore::kPaid})});
    ASSERT_TRUE(launch());
    EXPECT_GE(callIndex("queryUnfinishedPurchases"), 0) << "the launch asks the store";
    engine::Director::getInstance()->stepFrame(0.f);
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 200 + 2500)
        << "granted once, beside the first coins";
    EXPECT_EQ(store.finishedCount(), 1);
    EXPECT_TRUE(store.unfinished().empty());

    // Paid while the app was away: the return to the foreground asks again.
    store.hold({"7", 1, platform::HostStore::kPaid});  // 1000 coins
    _app.enterBackground();
    _app.enterForeground();
    engine::Director::getInstance()->stepFrame(0.f);
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 200 + 2500 + 1000);
    // finishedCount() runs on over the whole test, so 2 means one finished purchase for the launch
    // and one for the return.
    EXPECT_EQ(store.finishedCount(), 2);
}

TEST_F(LaunchTest, JavaCallsAfterTheLaunchRunInTheNextFrameStep) {
    ASSERT_TRUE(launch());
    const std::string name = "Java_org_utils_lib_NativeUtils_onBackKeyPressed";
    const std::thread::id engineThread = std::this_thread::get_id();
    int calls = 0;
    bool onEngineThread = false;
    platform::NativeCallbacks::setHandler(name, [&](const platform::NativeArgs&) {
        ++calls;
        onEngineThread = std::this_thread::get_id() == engineThread;
    });
    std::thread java([&name] { platform::NativeCallbacks::dispatch(name.c_str(), {}); });
    // Joining first means dispatch() has returned before the counter is read. The 0 then shows
    // that the call was queued and not run on the Java thread, and the counter is not read while
    // another thread might write it.
    java.join();
    EXPECT_EQ(calls, 0);
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onEngineThread);
    // The handler captures the test's local variables by reference and must not outlive them.
    platform::NativeCallbacks::clearHandler(name);
}

}  // namespace
