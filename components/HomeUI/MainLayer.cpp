/*
 * Runs the title screen and decides where play goes from it. loadFromCCBI reads the layout, and
 * the load hook onNodeLoaded installs the touch and key listeners and ends in starPlay. starPlay
 * branches on the player's last level: inAnimFinished hands over to the home scene, while
 * toOneLevel opens the first level and falls back to inAnimFinished when that level cannot be
 * loaded. The start button runs the same starPlay again. The home scene can drop this layer during
 * such calls, so inAnimFinished holds a reference of its own while it works.
 */
#include "MainLayer.h"

#include <cstdio>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "MMainUsedScene.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "VXPlantformController.h"
#include "BuildConfig.h"
#if GAME_DEV_CONSOLE
#include "components/GameUI/DebugWindow.h"
#endif
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/PromptBox/PromptBoxController.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
constexpr float kStartFadeSeconds = 8.f;
// Zero-based: the log texts and the music name add 1, so index 0 is level 1.
constexpr int kFirstLevel = 0;
}  // namespace

MainLayer* MainLayer::loadFromCCBI() {
    SetBannerOffsetForPosition(kBannerPosition);
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    // The loader has to be in the library before the read, which builds the layout's nodes from
    // it.
    library->registerNodeLoader("MainLayer", MainLayerLoader::create());
    QCoreLayer* screen = readScreen(library, std::string(kFileName) + ".zuvream", nullptr, kFileName);
    // A layout whose root is of another class also gives null, with a log line that tells this
    // case apart from a failed read.
    auto* layer = dynamic_cast<MainLayer*>(screen);
    if (screen && !layer) engine::log("title layer: %s is not a title layer", kFileName);
    if (layer) layer->setContent();
    return layer;
}

void MainLayer::setContent() {
    // At 1.5 times the speed, a timeline of 3 seconds takes 2. The first launch keeps the speed as
    // it is.
    if (!CoreFunc::isFirstLaunchGame()) setAnimationSpeed(kLaterLaunchSpeed);
}

void MainLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    statisticsLevelForFirstAndNoUm(kFunnelStep);
    gameCache();
    if (auto* wrapper = getCcbVarByName<engine::Node>("layerWrapper"))
        CoreFunc::smartScaleHeightNoContentSize(wrapper);
    else
        engine::log("title layer: assertion failed, no layerWrapper in %s", kFileName);
#if GAME_DEV_CONSOLE
    const bool logOn = engine::UserDefault::getInstance()->getBoolForKey(DebugWindow::kLogSwitchKey, false);
    DebugWindow::getInstance()->setVisible(logOn);
#endif
    // The title over the home screen takes every touch that begins on it; the
    // back key asks for the exit warning.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode, engine::Event*) {
        onExitClick(this, engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    // The listener is tied to this node, so the bare this in its callback does not outlive the
    // layer.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // Comes last because it can change the home scene or start a level, and the listeners and the
    // cached screen have to be in place by then.
    starPlay();
}

zuvream::ControlHandler MainLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                 const std::string& name) {
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "onStartClick") return static_cast<zuvream::ControlHandler>(&MainLayer::onStartClick);
    if (name == "onExitClick") return static_cast<zuvream::ControlHandler>(&MainLayer::onExitClick);
    return nullptr;
}

void MainLayer::playEnterAnim() {
    // The song loops, so a second call must stop the first one or both would go on sounding. An id
    // of -1 means that none is playing.
    if (_birdSoundId >= 0) Sound::shared()->stopSoundEffect(_birdSoundId);
    _birdSoundId = Sound::shared()->playSoundEffect(kBirdSound, true);
    playAnim(kOpenSequence);
}

void MainLayer::starPlay() {
    // Set before the branch, so the flag is already raised whichever way play goes on.
    MapLevelController::getInstance()->setIsLevelStart(true);
    if (MPlayerData::getInstance()->getLastLevel() != 0)
        inAnimFinished();
    else
        toOneLevel();
}

void MainLayer::inAnimFinished() {
    retain();  // the home scene lets this layer go
    if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene()) {
        // The start button shows the story again: its music comes back after the fade.
        home->showStory();
        // Only a title that the home scene holds is removed. When this runs from the load hook,
        // loadFromCCBI has not yet returned the layer to its caller.
        if (home->getMainLayer() == this) home->removeMainLayer();
    }
    release();
}

void MainLayer::toOneLevel() {
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    if (!home) return;
    // A first level that cannot be loaded is not entered: the home screen instead.
    if (!MMapData::getInstance()->checkHaveGameLevel(kFirstLevel)) {
        engine::log("title layer: level %d cannot be loaded; the home screen instead", kFirstLevel + 1);
        inAnimFinished();
        return;
    }
    char music[64];
    // For the first level this gives "_BGM_island_1.mp3".
    std::snprintf(music, sizeof(music), kLevelOneMusic, kFirstLevel + 1);
    Sound::shared()->playBackgroundMusic(music);
    // An existing home page is kept and only plays its entrance; a new one is built just when
    // there is none.
    if (!home->getHomePage()) home->initHomeLayer();
    if (MHomeLayer* page = home->getMHomeLayer()) page->playMainLayerEnterAnim();
    // A level already open or on its way is not started a second time over it.
    TQSceneMng* scenes = TQSceneMng::getInstance();
    if (scenes->getSceneType() == SceneType_Game || scenes->getGameScene()) {
        engine::log("title layer: a level is already open; level %d is not started over it", kFirstLevel + 1);
        return;
    }
    scenes->startScene(SceneType_Game);
}

void MainLayer::gameCache() {
    QCoreLayer::Layer(kCachedScreen);  // read and let go: the UI-file cache keeps it
}

void MainLayer::onStartClick(engine::Ref* sender, engine::Control::EventType) {
    Sound::shared()->playAllFadeOut(kStartFadeSeconds);
    CoreFunc::playBtnEfx();
    // Switched off before starPlay, so that a second tap cannot start play again; starPlay may
    // also remove this layer and the button with it, so the button is not used afterwards.
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    starPlay();
}

void MainLayer::onExitClick(engine::Ref*, engine::Control::EventType) {
    PromptBoxController::getController()->openExitWarnBlock();
}

void MainLayer::onExit() {
    QCoreLayer::onExit();
    setAccelerometerEnabled(false);
    if (_birdSoundId >= 0) Sound::shared()->stopSoundEffect(_birdSoundId);
    // Forgetting the id keeps a later call from stopping a sound that is no longer this layer's.
    _birdSoundId = -1;
}

void MainLayer::completedAnimationSequenceNamed(const std::string& name) {
    // The base class can run callbacks that remove this layer; the extra reference keeps it valid
    // for the lines that follow.
    retain();
    QCoreLayer::completedAnimationSequenceNamed(name);
    if (name == kOpenSequence) {
        // Ends the later-launch speed-up once "open" is over. Other timelines that finish leave
        // the speed and the loading flag alone.
        setAnimationSpeed(1.f);
        VXPlantformController::getInstance()->setIsLoadingAnimDone(true);
    }
    release();
}
