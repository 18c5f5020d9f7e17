/*
 * Brings the game up when the engine's launch hook fires, and forwards the background and
 * foreground hooks to a table of registered rows. The constructor connects the engine to the Java
 * side and tells the shop to hold store answers. The launch hook then runs nineteen logged steps
 * in a fixed order: file lookup and search paths first, then level group, blacklist, SDK, ads and
 * view, then the first launch's coins, and at the end the scene manager. The held store answers
 * are asked for only after that. The rows at the bottom are this file's own share of the
 * background and foreground work.
 */
#include "AppDelegate.h"

#include <vector>

#include "BigFile.h"
#include "CompressPictureUtils.h"
#include "ConfigMgr.h"
#include "CoreFunc.h"
#include "FirstLaunchCoins.h"
#include "GameBridge.h"
#include "GetText.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/MAdChecker.h"
#include "QuorvidAd/MAdUtils.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "QuorvidSdk.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "Tool/QuorvidTool.h"
#include "VXPlantformController.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "common/support/AppLifecycleTable.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/PromptBox/AdPromptController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/HotAssetsModule.h"
#include "core/gamedata/MMapData.h"
#include "engine/2d/Scene.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "gtuser2/GTUser.h"
#include "platform/EngineConnection.h"
#include "platform/NativeCallbacks.h"

bool AppDelegate::s_isLevelAllOpen = false;
// No getInstance() call creates this static, so its reset cannot be registered on first use; it is
// registered here, when the program loads.
REGISTER_STATIC_STATE_RESET(AppDelegate);

namespace {

// The %2d pads the step number to two places. Steps that print values of their own call
// engine::log directly and spell out the same prefix, "launch  3/19" for instance, so adding or
// removing a step means changing the total and the numbers in both places.
void launchStep(int step, const char* what) {
    engine::log("launch %2d/19: %s", step, what);
}

const char kSmallAssetsPath[] = "assets/small";

}  // namespace

// StartTime and EndTime each return a plain clock reading. EndTime does not compute a difference:
// a caller wanting elapsed time subtracts the earlier reading itself.
long StartTime() {
    return engine::Clock::getInstance().processorClock();
}
long EndTime(const char*, long) {
    return engine::Clock::getInstance().processorClock();
}

// Runs before the launch hook, so nothing here may rely on the GL surface or on a search path set
// during launch.
AppDelegate::AppDelegate() {
    platform::connectEngine();
    MMapData::registerNativeHandlers();
    // The store may answer before the shop exists; its answers wait for it.
    ShopModule::holdStoreAnswers();
}

// Asks for 32 bits of colour (four channels of 8), 24 bits of depth and 8 of stencil, without
// multisampling. The values are set on the GLView class, not on one view, so no view has to exist
// yet.
void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attrs);
}

// The steps depend on their order. Anything that looks up files belongs after the search paths it
// needs, and anything the first scene reads belongs before startGame(). A new step should be
// placed by what it reads and by who reads its result.
bool AppDelegate::applicationDidFinishLaunching() {
    // Java's calls into the game run in this thread's frame steps from now on.
    platform::NativeCallbacks::bindToEngineThread();
    // Writes cut short by a kill leave their temporary files behind.
    engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
    // The first launch's coins are owed before the SDK marks the first run.
    QuorvidFile::getInstance()->setBeforeFirstLaunchMark(&FirstLaunchCoins::recordOwed);
    using engine::EngineConfig;
    // These switches are global to the engine and come before the modules below are created, so
    // whatever those modules load already falls under them.
    EngineConfig::setCCBParticleUseEmitrate(true);
    EngineConfig::setIgnoreCCBPath(true);
    EngineConfig::setParticleVisibleReset(true);
    EngineConfig::setDefaultEmptyPic("_NoImage.png");
    EngineConfig::setAndroidMp3ReplaceOgg(true);
    EngineConfig::setPictureReplaceWebp(true);
    EngineConfig::setParticleUpdateOptimize(true);
    launchStep(1, "engine switches set");

    // The seed has a resolution of one second: two launches within the same second start with the
    // same rand() sequence.
    srand(static_cast<unsigned>(engine::Clock::getInstance().unixTimeSeconds()));
    launchStep(2, "random generator seeded from the clock");

    // Created ahead of the other modules because its first getInstance() call installs the
    // asset-package hook. From here on file lookups pass through the index; a lookup made earlier
    // does not.
    BigFile::getInstance();
    // The bitmap scaler's callbacks may arrive from the Java side at any time.
    CompressPictureUtils::registerNatives();
    // The Java side's ad prompt and return-to-app calls.
    AdPromptController::registerNatives();
    VXPlantformController::registerNatives();
    IAPAdsMgr::getInstance();
    MAdChecker::getInstance();
    QuorvidSdk::getInstance();
    QuorvidSdk::setLogMode(false);
    QuorvidTool::getInstance();
    QuorvidTool::SetLogMode(false);
    ScreenRecordController::getInstance();
    ScreenRecordController::setLogMode(false);
    engine::log("launch  3/19: asset-package index %s, ad placements, SDK, tool and recorder created",
                BigFile::getInstance()->isIndexPresent() ? "found" : "absent");

    // The two lists are read side by side: 18 carries the weight 100, while 14, 10001, 10002 and
    // 10003 carry 0. The 5 passed to the draw is the length of both lists and has to change with
    // them.
    static const std::vector<int> kLevelGroups{14, 18, 10001, 10002, 10003};
    static const std::vector<int> kLevelGroupWeights{0, 100, 0, 0, 0};
    const int levelGroup =
        CoreFunc::getABCTestForFirstLaunchRandom(kLevelGroupKey, kLevelGroups, 5, &kLevelGroupWeights);
    engine::log("launch  4/19: level group %d (%s)", levelGroup,
                CoreFunc::isFirstLaunchGame() ? "drawn on the first launch" : "read back");

    const int parallelGroup = CoreFunc::parallelGroupInit({2}, false);
    engine::log("launch  5/19: parallel test group %d", parallelGroup);

    auto* files = engine::FileUtils::getInstance();
    HotAssetsModule* hotAssets = HotAssetsModule::getInstance();
    hotAssets->checkDirectroy();
    // Ahead of the package's own paths, so an updated file wins over the one that ships.
    files->addSearchPath(hotAssets->getHotAssetDir(), true);
    hotAssets->startup();
    engine::log("launch  6/19: downloaded assets at %s, level-update check started",
                hotAssets->getHotAssetDir().c_str());

    const int totalMemory = getTotalMemory();
    // The GL surface exists at launch; without a view the texture size is unknown
    // and the memory alone decides.
    const engine::GLView* glView = engine::Director::getInstance()->getOpenGLView();
    const int maxTextureSize = glView ? glView->getMaxTextureSize() : 0;
    // The view test must come first: without a view maxTextureSize is 0, which would count as at
    // most 1024 and make each such device small. With a view, 1024 is small at any memory size;
    // 2048 with memory 500 is small too, and 2048 with memory 501 is normal.
    const bool smallDevice =
        (glView && maxTextureSize <= kSmallDeviceMaxTextureSize) || totalMemory <= kSmallDeviceMaxMemory;
    if (smallDevice) {
        if (!files->isDirectoryExist(kSmallAssetsPath))
            files->createDirectory(files->diskPathFor(kSmallAssetsPath));
        // Put in front after the downloaded-assets folder was, so on a small device this folder is
        // searched before that one as well.
        files->addSearchPath(kSmallAssetsPath, true);
        engine::Director::getInstance()->setContentScaleFactor(kSmallDeviceContentScale);
    }
    engine::log(
        "launch  7/19: memory %d, largest texture %d: %s", totalMemory, maxTextureSize,
        smallDevice ? "small-device mode, \"assets/small\" first, content scale 0.55" : "normal device");

    GetText::shared()->updateSearchPaths();
    engine::log("launch  8/19: texts in %s", GetText::shared()->getLanguage().c_str());

    // Handed over before startGame(), so the first scene already finds the level group in place.
    MapLevelController::getInstance()->setGameLevelType(levelGroup);
    launchStep(9, "level group handed to the level map");

    // Both statistics receivers get the ids before the SDK is started in the next step.
    const ConfigData* blacklist = ConfigMgr::getInstance()->getConfig("gt_balcklist.cfg");
    int blacklisted = 0;
    for (const int32_t id : blacklist->getIds()) {
        // A row cut short before its device id names nobody.
        if (!blacklist->hasCell(id, "device_id")) continue;
        const std::string deviceId = blacklist->getStr(id, "device_id");
        gtuser2::GTUser::getInstance()->addStatisticsBlacklist(deviceId);
        zuvAnalytics::ZuvGoogleAnalytics::getInstance()->addAnalyticsBlacklist(deviceId);
        // Counts the rows handed over, so a device id listed twice counts twice.
        ++blacklisted;
    }
    engine::log("launch 10/19: %d device ids blacklisted", blacklisted);

    QuorvidSdk::getInstance()->init(this, levelGroup, levelGroup);
    launchStep(11, "SDK started");

    ad::AdUtils::shared()->getBanner()->visibleHide();
    launchStep(12, "banner hidden");

    ad::AdUtils::shared()->setOnResumePage(MAdUtils::getAdInterstitialName(AdInterstitial_OnResume));
    // The lambda captures nothing, so it can be called long after this method has returned. It
    // ignores the page name it is given and names the placement itself, the same one as in the
    // call above.
    ad::AdUtils::shared()->setCustomOnResume(
        [](std::string&) { MAdUtils::showInterstitial(AdInterstitial_OnResume, nullptr); });
    launchStep(13, "resume interstitial hooked");

    QuorvidPlatform::setMultipleTouchEnabled(false);
    launchStep(14, "multi-touch off");

    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Record);
    launchStep(15, "recorder recording");

    const std::string cacheDir = GetCacheDir() + "/";
    files->addSearchPath(cacheDir);
    engine::log("launch 16/19: cache folder %s on the search paths", cacheDir.c_str());

    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    // Step 7 coped without a view, but from here on one is required, so it is created when the
    // engine has not supplied it.
    if (!view) {
        view = engine::GLView::create("Bubble");
        director->setOpenGLView(view);
    }
    // With a fixed width the design is 640 units wide on any screen and the height follows the
    // screen's shape: 1080x1920 gives about 640x1138. Layouts may rely on the width but not on
    // 1136.
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
    launchStep(17, "view with design size 640x1136, fixed width");

    // Whichever launch finds the first launch's coins owed pays them.
    const bool firstLaunch = CoreFunc::isFirstLaunchGame();
    // settle() does the paying; the cases only log what came of it. firstLaunch is read beforehand
    // and merely picks the wording, so it has no say in whether coins are granted.
    switch (FirstLaunchCoins::settle()) {
        case FirstLaunchCoins::Outcome::PaidNow:
            launchStep(18, firstLaunch ? "first launch: 200 gold coins granted"
                                       : "the 200 gold coins an earlier first launch was owed granted");
            break;
        case FirstLaunchCoins::Outcome::NotSaved:
            launchStep(18,
                       "the first launch's 200 gold coins could not be saved: none granted now, the next "
                       "launch grants them");
            break;
        case FirstLaunchCoins::Outcome::PaidBefore:
            launchStep(18, "the first launch's coins were granted before: no coins granted");
            break;
        case FirstLaunchCoins::Outcome::NotOwed:
            if (!firstLaunch) {
                launchStep(18, "not the first launch: no coins granted");
            } else if (FirstLaunchCoins::state() == FirstLaunchCoins::State::Settled) {
                // The Java side's store forgot the launches the game's own saves remember.
                launchStep(18,
                           "first launch by the Java side's store, but its coins were granted before: no "
                           "coins granted");
            } else {
                launchStep(18,
                           "first launch, but the coins it is owed could not be recorded: none granted "
                           "now, the next launch is a first launch again");
            }
            break;
    }

    // The scenes begin here, with search paths, texts, level group, view and coins all settled.
    // The request for unfinished purchases has to stay below this call, since it needs the shop.
    TQSceneMng::getInstance()->startGame();
    // The shop exists now: what the store kept unfinished is delivered to it.
    ShopModule::getInstance()->askForUnfinishedPurchases();
    launchStep(19, "scene manager started the game");
    return true;
}

// Only dispatches. Work for this event is added as a table row next to the code it concerns, not
// in this method.
void AppDelegate::applicationDidEnterBackground() {
    AppLifecycleTable::run(AppLifecycleEvent::Background);
}

void AppDelegate::applicationWillEnterForeground() {
    AppLifecycleTable::run(AppLifecycleEvent::Foreground);
}

namespace {

// The app delegate's own rows: the engine's drawing loop, the crash-report
// breadcrumbs and the Java side's map flag.
void stopAnimation(AppLifecycle&) {
    engine::Director::getInstance()->stopAnimation();
}

void startAnimation(AppLifecycle&) {
    engine::Director::getInstance()->startAnimation();
}

// Serves both events, which is why it is listed twice below; the event in the argument decides
// which hook's name is logged.
void breadcrumb(AppLifecycle& lifecycle) {
    buglyLog(lifecycle.event == AppLifecycleEvent::Background ? "applicationDidEnterBackground"
                                                              : "applicationWillEnterForeground");
}

// Whether the player is on a map screen: no game scene is open.
void gameMap(AppLifecycle&) {
    SetIsGameMap(TQSceneMng::getInstance()->getGameScene() == nullptr);
}

// The constant exists so that add() runs while the program loads, before either hook can fire. The
// order of such initialisers across source files is not fixed, so a row's function should use
// other modules only when it is run, as these do.
const bool kLifecycle = AppLifecycleTable::add({
    {AppLifecycleEvent::Background, "Director::stopAnimation", &stopAnimation},
    {AppLifecycleEvent::Background, "buglyLog", &breadcrumb},
    {AppLifecycleEvent::Foreground, "Director::startAnimation", &startAnimation},
    {AppLifecycleEvent::Foreground, "SetIsGameMap", &gameMap},
    {AppLifecycleEvent::Foreground, "buglyLog", &breadcrumb},
});

}  // namespace
