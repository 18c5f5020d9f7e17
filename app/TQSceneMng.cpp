/*
 * Owns the home scene, the current game scene and the cloud layer that covers the switch between
 * them. startGame reads the resource lists, starts the one-second tick and opens the home screen.
 * startScene then drives each covered switch: the cloud closes, the old resources go, a game scene
 * preloads if one is wanted, and openNewScene shows the target and opens the cloud. _sceneType
 * holds the wanted type throughout, and _inLevel tells which scene is on top. Scenes and cloud are
 * held by retain and release, so every move between parents must stay balanced.
 */
#include "TQSceneMng.h"

#include "AppDelegate.h"
#include "CoreFunc.h"
#include "GameBridge.h"
#include "MMainUsedScene.h"
#include "PushNotification.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TimeModule.h"
#include "ccb/QCoreLayer.h"
#include "components/Activity/EvaluateModule.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "BuildConfig.h"
#if GAME_DEV_CONSOLE
#include "components/GameUI/DebugWindow.h"
#endif
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shop/ShopModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "gtuser2/GTUser.h"
#include "gtuser2/QuorvidLevelStatistics.h"

TQSceneMng* TQSceneMng::s_instance = nullptr;

namespace {
constexpr const char* kLifeNotificationKey = "Notification_Life";
}  // namespace

TQSceneMng* TQSceneMng::getInstance() {
    if (!s_instance) {
        s_instance = new TQSceneMng();
        SingletonRegistry::add("TQSceneMng", &TQSceneMng::destoryInstance);
    }
    return s_instance;
}

void TQSceneMng::destoryInstance() {
    engine::safeRelease(s_instance);
}

TQSceneMng::~TQSceneMng() {
    // The tick captures this, so it is unscheduled before anything is released. A director that
    // does not exist is not created for it.
    if (auto* director = engine::Director::getInstanceIfCreated())
        director->getScheduler()->unscheduleAllForTarget(this);
    dropCloud();
    engine::safeRelease(_gameScene);
    engine::safeRelease(_homeScene);
}

// ---- start ----------------------------------------------------------------------------

void TQSceneMng::startGame() {
    _started = true;
    const int userGroup = CoreFunc::getUserGroup();
    if (CoreFunc::isFirstLaunchGame()) {
        // Stays set until openNewScene clears it at the first scene switch that gets that far.
        _firstStartFlag = true;
        QuorvidLevelStatistics::getInstance()->statistics_levelStart(userGroup, -1);
    }
    // Comes before openHomeScreen, whose beforeLoading starts the preload of the resource lists.
    readResConfig();
    EvaluateModule::getInstance();
    RouletteModule::getInstance()->getRemainingTime();

    // Run once by hand, because the timer scheduled next first fires a second later. Time and
    // lives are thus current before the home screen opens.
    gameTickPerSecond(0.f);
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { gameTickPerSecond(dt); },
                                                              this, 1.0f, false, kTickKey);

    GameModelController* model = GameModelController::getInstance();
    model->newGameModel();
    // The model gets the player's last level here, since startScene and openUILevelScene later ask
    // the model for the level and not the player.
    model->setLevel(MPlayerData::getInstance()->getLastLevel());
    model->getGameStars();

    openHomeScreen();

    MLevelLayer::preloadVideo();
    ShopModule::getInstance()->shopAdPreload();
    if (MPlayerData::getInstance()->isRegisteredNotification()) registerAPNS();
    if (isAllowPushNotifications()) PushNotification::notificationLogin();
    gtuser2::GTUser::getInstance()->setCustomInt5(CoreFunc::parallelGroupGet());
    GTUserCustomIntDicMgr::getInstance()->setSystemFontScale(getSystemFontScale());
    engine::log("scene manager: game started");
}

json11::Json TQSceneMng::parseResConfig(const std::string& text) {
    std::string error;
    json11::Json document = json11::Json::parse(text, error);
    // Text such as [1, 2] parses without an error but is no object, so both tests are needed. In
    // either case the caller gets a null Json.
    if (!error.empty() || !document.is_object()) {
        engine::log("resource lists %s: not a JSON object (%s); no lists", kResListFile,
                    error.empty() ? "another kind of value" : error.c_str());
        return json11::Json();
    }
    return document;
}

void TQSceneMng::readResConfig() {
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kResListFile);
    if (path.empty() || !files->isFileExist(path)) {
        engine::log("resource lists %s: missing; no lists", kResListFile);
        // Each failure path stores a null Json, so lists from an earlier read do not linger.
        _resJson = json11::Json();
        return;
    }
    const std::vector<uint8_t> bytes = files->getDataFromFile(path);
    // The limit guards the parser, not the read: the bytes are already in memory. A file of
    // exactly kMaxResListBytes is still accepted.
    if (bytes.size() > kMaxResListBytes) {
        engine::log("resource lists %s: %zu bytes, more than %zu; no lists", kResListFile, bytes.size(),
                    kMaxResListBytes);
        _resJson = json11::Json();
        return;
    }
    _resJson = parseResConfig(std::string(bytes.begin(), bytes.end()));
}

// ---- tick ---------------------------------------------------------------------------------

void TQSceneMng::gameTickPerSecond(float dt) {
    // The time module advances first, so the player's own timer and the refill sum below work with
    // the new time.
    TimeModule::getInstance()->timeTick(dt);
    MPlayerData* player = MPlayerData::getInstance();
    player->onTimerIntervalPerSeconds();
    const int lives = player->getLife();
    const int maxLives = player->getMaxLife();
    if (lives < maxLives) {
        // One refill is counted per 1800 elapsed, with 3 added as slack. With 2 of 5 lives and a
        // difference of 5397, (5397 + 3) / 1800 gives 3 refills, which fills the lives and cancels
        // the notice; 5396 gives only 2. Both values are widened before the subtraction.
        const int64_t refills =
            (static_cast<int64_t>(player->turn2Second()) - static_cast<int64_t>(player->getLifeTime()) + 3) /
            1800;
        if (refills > 0 && refills + lives >= maxLives)
            cancelPendingNotificationWithKey(kLifeNotificationKey);
    }
}

// ---- scenes --------------------------------------------------------------------------------

void TQSceneMng::runScene(engine::Scene* scene) {
#if GAME_DEV_CONSOLE
    DebugWindow* console = DebugWindow::getInstance();
    // The console moves from scene to scene. This reference keeps it alive between leaving the old
    // parent and joining the new one, and is given back after addChild.
    console->retain();
    console->removeFromParentAndCleanup(false);
#endif
    auto* director = engine::Director::getInstance();
    // The first scene has nothing to replace, so it has to go through runWithScene.
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
#if GAME_DEV_CONSOLE
    scene->addChild(console, DebugWindow::kZOrder);
    console->release();
#endif
}

void TQSceneMng::openHomeScreen() {
    _sceneType = SceneType_Home;
    // Built on the first call and reused afterwards; a new one is made only after setUIScene or
    // setGameScene has dropped it.
    if (!_homeScene) {
        _homeScene = MMainUsedScene::create();
        _homeScene->retain();
    }
    runScene(_homeScene);
    MPlayerData::getInstance();
    _homeScene->beforeLoading();
}

MNorGameScene* TQSceneMng::newGameScene() {
    // The manager holds at most one game scene, so the old one is released first. The returned
    // pointer belongs to _gameScene, and callers must not release it.
    engine::safeRelease(_gameScene);
    _gameScene = MNorGameScene::create();
    _gameScene->retain();
    return _gameScene;
}

// Detaches the cloud from whichever scene carries it and gives up the manager's reference; does
// nothing when there is no cloud.
void TQSceneMng::dropCloud() {
    if (!_cloudLayer) return;
    _cloudLayer->removeFromParentAndCleanup(true);
    engine::safeRelease(_cloudLayer);
}

void TQSceneMng::startScene(int type) {
    _isStartFinished = false;
    // Kept because _sceneType is overwritten at once: the old type decides whose resources are
    // removed once the cloud is closed, and it is restored if there is nothing to cover.
    const int previousType = _sceneType;
    _sceneType = type;
    const int level = GameModelController::getInstance()->getGameLevel();
    const int difficulty = MMapData::getInstance()->getLevelOfDiffculty(level);

    // A cloud left from an unfinished switch goes first, so that the manager tracks only one.
    dropCloud();
    _cloudLayer = QCoreLayer::Layer("CloudEffect");
    if (!_cloudLayer) {
        // Without its UI file the switch happens uncovered.
        engine::log("scene manager: no cloud layer; switching without the transition");
        _cloudLayer = QCoreLayer::create();
    }
    // The manager's own reference, apart from the parent's. It lets the cloud outlive the scene it
    // covered and is dropped when the out animation ends.
    _cloudLayer->retain();
    // Only one background shows: difficulty 1 shows bg_hard, and every other value shows
    // bg_nromal.
    if (auto* normal = _cloudLayer->getCcbVarByName<engine::Node>("bg_nromal"))
        normal->setVisible(difficulty != 1);
    if (auto* hard = _cloudLayer->getCcbVarByName<engine::Node>("bg_hard")) hard->setVisible(difficulty == 1);

    if (_gameScene) _gameScene->releaseRT();
    engine::log("startScene level:%d", level);
    if (auto* control = _cloudLayer->getCcbVarByName<engine::Node>("controlNode1"))
        CoreFunc::smartScaleHeightNoContentSize(control);
    else
        engine::log("scene manager: the cloud has no controlNode1; not scaled");

    // Nothing below the cloud is touched while it is up.
    auto* swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Returning true claims the touch; swallowing works only on claimed touches. The listener is
    // bound to the cloud node, so it travels with the cloud.
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        swallow, _cloudLayer);

    engine::Scene* covered = engine::Director::getInstance()->getRunningScene();
    if (!covered) covered = _homeScene;
    if (!covered) {
        // Before the game has started there is nothing to cover or switch from.
        engine::log("scene manager: no scene to switch from; scene type %d ignored", type);
        dropCloud();
        _sceneType = previousType;
        _isStartFinished = true;
        return;
    }
    covered->addChild(_cloudLayer, kCloudZOrder);
    // The rest of the switch waits for this animation, so the change happens out of sight.
    // previousType is captured by value because the callback runs after this method has returned.
    _cloudLayer->playAnim(
        "in_fast", [this, previousType] { startSceneFinished(previousType); }, false, 0.f);
}

void TQSceneMng::startSceneFinished(int previousType) {
    removeResource(previousType);
    startSceneAdFinished();
}

void TQSceneMng::startSceneAdFinished() {
    // The title layer goes only now, with the cloud closed over it, whichever type comes next.
    if (_homeScene) _homeScene->removeMainLayer();
    loadResource();
}

void TQSceneMng::loadResource() {
    // Only a game scene has something to preload here. The other types go straight on to
    // openNewScene, which brings the home scene back.
    if (_sceneType != SceneType_Game) {
        onComplete();
        return;
    }
    // A level asked for while one is open (outside a replay) is built afresh
    // too: leaving the old one under the cloud would swallow every touch.
    if (_inLevel && !ScreenRecordController::getInstance()->isPlay())
        engine::log("scene manager: a level is open; building a fresh game scene");
    // The cloud changes parent under a temporary reference, released after addChild. Cleanup is
    // off so that its listener and state survive the move.
    _cloudLayer->retain();
    _cloudLayer->removeFromParentAndCleanup(false);
    // openNewScene reads this to choose the scene that carries the cloud, so it has to be set
    // before loading can complete.
    _inLevel = 1;
    MNorGameScene* scene = newGameScene();
    if (_homeScene) _homeScene->closeHomeLayer();
    runScene(scene);
    scene->addChild(_cloudLayer, kCloudZOrder);
    _cloudLayer->release();
    // The cloud stays closed over the new scene until loading reports back; onComplete then
    // configures the scene and opens the cloud.
    scene->startLoading([this] { onComplete(); });
}

void TQSceneMng::onComplete() {
    openNewScene();
}

void TQSceneMng::openNewScene() {
    _firstStartFlag = false;
    // The scenes are switched only under a cloud; without one, a late or stray completion changes
    // nothing but the flag above.
    if (!_cloudLayer) return;
    // Held through the switch below, which may release the game scene that was the cloud's parent.
    _cloudLayer->retain();
    _cloudLayer->removeFromParentAndCleanup(false);
    switch (_sceneType) {
        case SceneType_Game:
            if (_gameScene) _gameScene->config();
            break;
        // The offset shifts the level given to the home scene. At level 12 it gets 13 when
        // getIsLevelAllOpen() is true and 12 when not, while the default case gives 11.
        case SceneType_LevelMap:
            openUILevelScene(AppDelegate::getIsLevelAllOpen() ? 1 : 0);
            break;
        default:
            openUILevelScene(-1);
            break;
    }
    // Chosen only after the switch above, because openUILevelScene clears _inLevel and releases
    // the game scene when it returns home.
    engine::Scene* target = nullptr;
    if (_inLevel && _gameScene)
        target = _gameScene;
    else if (_homeScene)
        target = _homeScene;
    else
        target = engine::Director::getInstance()->getRunningScene();
    QCoreLayer* cloud = _cloudLayer;
    if (!target) {
        // Two references go here, the manager's and the temporary one from above. The local copy
        // is needed because the member is given up first.
        engine::safeRelease(_cloudLayer);
        cloud->release();
        _isStartFinished = true;
        return;
    }
    target->addChild(cloud, kCloudZOrder);
    cloud->release();
    cloud->playAnim(
        "out_fast",
        [this, cloud] {
            // Another startScene may have put a new cloud in the member while this one was
            // opening. The comparison keeps this callback from releasing a cloud that is not its
            // own.
            if (_cloudLayer == cloud) engine::safeRelease(_cloudLayer);
            _isStartFinished = true;
        },
        true, 0.f);
}

void TQSceneMng::openUILevelScene(int offset) {
    const int level = GameModelController::getInstance()->getGameLevel();
    // Runs before the _inLevel test, so it counts even when no level is being left. With no box
    // open the counter rises by one per call, so three such calls from 0 give 3; an open box sets
    // it back to 0. Levels up to 38 leave all of this untouched.
    if (level > 38) {
        GamePowerLuckController* luck = GamePowerLuckController::getInstance();
        if (luck->getIsPlayerOpenBox()) {
            luck->setNotKeepClick(0);
            if (luck->getOpenBoxTime() < 1) {
                luck->setIsSpeicalBox(false);
                luck->setIsPlayerOpenBox(false);
            }
        } else {
            luck->setNotKeepClick(luck->getNotKeepClick() + 1);
            luck->setIsSpeicalBox(false);
        }
    }
    // With no level open the home scene is already in place, so its level, music and layout are
    // left alone.
    if (!_inLevel) return;
    _inLevel = 0;
    engine::safeRelease(_gameScene);
    if (!_homeScene) return;
    runScene(_homeScene);
    // Set before config(), so the new level is in place when the home scene is configured.
    _homeScene->setLevel(level + offset);
    Sound::shared()->playBackgroundMusic("sh_map_1.mp3");
    _homeScene->config();
}

void TQSceneMng::reStartGame() {
    if (_gameScene) _gameScene->releaseRT();
    startMainGame();
}

// Starts the level with no cloud and no preload: config() is called directly, where loadResource
// would wait for startLoading.
void TQSceneMng::startMainGame() {
    _inLevel = 1;
    MNorGameScene* scene = newGameScene();
    runScene(scene);
    scene->config();
}

// Leaves the level without showing another scene. Afterwards getCurrentScene falls back to the
// home scene, and choosing what runs next is up to the caller.
void TQSceneMng::resetGameByGameVideo() {
    if (_gameScene) _gameScene->removeFromParentAndCleanup(true);
    engine::safeRelease(_gameScene);
    _inLevel = 0;
}

void TQSceneMng::setUIScene(MMainUsedScene* scene) {
    // The new scene is retained before the old one is released, so passing the scene already held
    // does not destroy it.
    if (scene) scene->retain();
    engine::safeRelease(_homeScene);
    _homeScene = scene;
}

void TQSceneMng::setGameScene(MNorGameScene* scene) {
    if (scene) scene->retain();
    engine::safeRelease(_gameScene);
    _gameScene = scene;
    // Taking a game scene also gives up the home scene, even when scene is null. openHomeScreen
    // then builds a new home scene.
    engine::safeRelease(_homeScene);
}

void TQSceneMng::removeResource(int type) {
    // Every type other than SceneType_Game counts as the home scene; a missing scene is skipped.
    if (type != SceneType_Game) {
        if (_homeScene) _homeScene->removeResource();
    } else if (_gameScene) {
        _gameScene->removeResource();
    }
}

engine::Scene* TQSceneMng::getCurrentScene() const {
    // The game scene wins while one is held. The result comes from the manager's own pointers, not
    // from the director, and is null when neither exists.
    if (_gameScene) return _gameScene;
    return _homeScene;
}

void TQSceneMng::addUI2PromptLayer(engine::Node* node) {
    if (!node) return;
    engine::Node* target = getCurrentScene();
    // A node already on the current scene is left as it is, keeping its z order and its place
    // among its siblings.
    if (!target || node->getParent() == target) return;
    // Leaving the old parent could drop the last reference, so the node is held until the new
    // parent has it. Cleanup is off, so its running actions and timers are kept.
    node->retain();
    node->removeFromParentAndCleanup(false);
    target->addChild(node, kPromptZOrder);
    node->release();
}
