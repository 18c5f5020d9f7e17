/*
 * Runs a level from the request to enter it, through its setup, opening camera move and shots, to
 * the report of its end. levelStartup and levelRestart prepare a new game model and then ask for
 * the scene; beforeEnterGame resets the shared singletons, lays out the bubbles and counts them;
 * moveCameraDown ends by calling enterGame. The level number travels in GameModelController rather
 * than as an argument, so the model has to be prepared before the scene is built. Other work hooks
 * in through the rows of LevelStartTable and LevelEndTable, which is how wins are counted and
 * lives are taken.
 */
#include "core/kvGameCenterController/GameCenterController.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "LoadTimeDefaults.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GameUI/GameBackdropLayer.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/Guide/GuideLevelController.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Setting/MSettingView.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/SkillsModule/SkillsTips.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "core/kvGameCenterController/LevelStartTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "extesions/CreateBubbleItem.h"
#include "extesions/CustomExpoAction.h"
#include "extesions/MLineFunction.h"

// Static, so it outlives the instance; resetForTest has to put the default back by hand.
engine::Vec2 GameCenterController::Origin = GameCenterControllerDefaults::origin();

namespace {

GameCenterController*& instanceSlot() {
    static GameCenterController* instance = nullptr;
    return instance;
}

// The tag of the opening camera move's speed action on the battle layer.
constexpr int kCameraMoveTag = 11;
// Doubles as the mark that the opening move has already been sped up; speedupMoveCamera compares
// against it.
constexpr float kCameraSpeedFast = 5.f;

MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

engine::Node* battleLayer() {
    MNorGameScene* scene = gameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getBattleLayer() : nullptr;
}

// Stores an action in a field, retaining the new one and releasing the old.
template <class T>
void holdAction(T*& field, T* action) {
    // Setting the same action again changes no counts. Otherwise the new action is retained before
    // the old one is released, so it survives even if the old one held its last reference. Passing
    // null just drops the old action.
    if (field == action) return;
    if (action) action->retain();
    if (field) field->release();
    field = action;
}

void runLevelStart(LevelStartEvent event, int level) {
    LevelStart start;
    start.event = event;
    start.level = level;
    LevelStartTable::run(start);
}

void playLevelMusic(int level) {
    static const char* const kMusic[] = {"_BGM_island_1.mp3", "_BGM_island_2.mp3", "_BGM_island_3.mp3"};
    const int mode = MMapData::getInstance()->getLevelMode(level);
    // A mode outside this range starts no track and leaves the current music alone.
    if (mode >= LevelGameMode_Normal && mode <= LevelGameMode_NoBuddy)
        Sound::shared()->playBackgroundMusic(kMusic[mode - LevelGameMode_Normal]);
}

}  // namespace

GameCenterController* GameCenterController::getInstance() {
    GameCenterController*& slot = instanceSlot();
    if (!slot) {
        slot = new GameCenterController();
        REGISTER_SINGLETON_RESET(GameCenterController);
    }
    return slot;
}

void GameCenterController::resetForTest() {
    GameCenterController*& slot = instanceSlot();
    engine::safeRelease(slot);
    Origin = GameCenterControllerDefaults::origin();
}

GameCenterController::GameCenterController() {
    _variableConfig = engine::FileUtils::getInstance()->getValueMapFromFile("animation.plist");
    MLineFunction::makeInstance(640.f, 1136.f);
}

GameCenterController::~GameCenterController() {
    // Gives back the references that holdAction took; fields already cleared by the camera
    // callbacks are null here.
    engine::safeRelease(_moveUp);
    engine::safeRelease(_moveDown);
    engine::safeRelease(_moveUpCallback);
    engine::safeRelease(_moveDownCallback);
}

// ---- level start ------------------------------------------------------------------------

void GameCenterController::_prepareLevel(int level) {
    MPlayerData::getInstance()->setExitAtLevelExp(true);
    GameModelController* model = GameModelController::getInstance();
    // The new model comes first so that the level is set on this attempt's model. beforeEnterGame,
    // reset and gameOver later read the level from there.
    model->newGameModel();
    model->setLevel(level);
    MPlayerData::getInstance()->setLastEnterLevel(level);
    playLevelMusic(level);
}

// True means the level is refused. Indexes start at 0 and the log shows level + 1, so index 0 is
// reported as level 1.
bool GameCenterController::_refuseUnplayable(int level) const {
    if (MMapData::getInstance()->checkHaveGameLevel(level)) return false;
    engine::log("level flow: level %d cannot be loaded (its level file or catalogue entry is missing or damaged); not entered",
                level + 1);
    return true;
}

bool GameCenterController::levelStartup(int level) {
    // Checked before anything is prepared, so a refused level leaves the current model, the last
    // entered level and the music as they were.
    if (_refuseUnplayable(level)) return false;
    _prepareLevel(level);
    return enterPreparedLevel(level, false);
}

bool GameCenterController::levelRestart(int level) {
    if (_refuseUnplayable(level)) return false;
    _prepareLevel(level);
    return enterPreparedLevel(level, true);
}

bool GameCenterController::enterPreparedLevel(int level, bool restart) {
    // Repeated here so that a direct call, with the model prepared elsewhere, is held to the same
    // rule.
    if (_refuseUnplayable(level)) return false;
    if (restart) {
        Sound::shared()->stopAll();
        GameModelController::getInstance()->setGameWin(false);
        // Keeps pause() from opening the settings while the old scene is being replaced; reset()
        // sets the status back to playing.
        _gameStatus = GameStatus_Over;
    }
    // The new game scene builds its game layer (and the mode's node) at creation.
    MMapData::getInstance()->setLevelMode();
    if (restart)
        TQSceneMng::getInstance()->reStartGame();
    else
        TQSceneMng::getInstance()->startScene(SceneType_Game);
    return true;
}

// Builds the level inside the game scene. reset() has to come first, because it clears the board,
// the loader and the counters that the rest of this method fills. The level is read from the model
// after that reset, so GameModelController::reset must keep it.
void GameCenterController::beforeEnterGame() {
    reset();
    GameModelController* model = GameModelController::getInstance();
    const int level = model->getGameLevel();
    _playedGameLevel = level;
    char text[64];
    std::snprintf(text, sizeof(text), "进入第%d关", level + 1);
    engine::log("%s", text);
    buglyLog(text);
    runLevelStart(LevelStartEvent::Entered, level);
    _difficulty.onLevelEntered(level);

    MNorGameScene* scene = gameScene();
    // By now the entry has been logged, sent to the start rows and counted by the difficulty
    // numbers. Without a scene, the player's own entry counts and the board are skipped.
    if (!scene) return;

    MPlayerData* player = MPlayerData::getInstance();
    player->setLevelEnterTimes(level, player->getLevelEnterTimes(level) + 1);
    MPlayerLevel* record = player->getUserLevel(level);
    // Taken before play, since a win can store new stars over the old ones.
    _starsBeforeEnterLevel = record ? record->getStars() : 0;
    if (level == player->getLastLevel()) player->setLastLevelPlayTimes(player->getLastLevelPlayTimes() + 1);

    _bubbleLoader = MBubLoader::create();
    // Fills the bubble map that the layout calls below read. The loader stays in its field after
    // this method and is dropped by the next reset().
    _bubbleLoader->preLoadBubbles(level);

    MBubbleMng* board = MBubbleMng::getInstance();
    MGameLayer* gameLayer = scene->getMGameLayer();
    engine::Node* battle = gameLayer ? gameLayer->getBattleLayer() : nullptr;
    switch (MMapData::getInstance()->getLevelMode(level)) {
        case LevelGameMode_Ghost:
            board->configUIGhost(battle, _bubbleLoader->getBubbleMap());
            break;
        case LevelGameMode_NoBuddy:
            board->configUINoBuddy(battle, _bubbleLoader->getBubbleMap());
            break;
        // The normal mode and any mode without a layout of its own land here.
        default:
            board->configUI(battle, _bubbleLoader->getBubbleMap());
            break;
    }
    _bubbleLoader->dynamicColor();
    board->afterConfigUI();

    // The sums are taken from the laid-out board; read any earlier they would describe the board
    // as reset() left it.
    model->setBubbleNum(board->getSumOfBubbles());
    model->setBuddyNum(board->getNumOfBuddyBubbles());
    model->setGameScoreStandard();

    if (MGameTopBar* topBar = scene->getMGameTopBar()) topBar->beforeEnterGame();
    if (MEFXShootingRole* role = scene->getMEFXShootingRole()) role->setLauncherLabel(model->getStepNum(), false);

    // Walks the board's bubbles, so it needs the finished layout. The Built event comes last, so
    // its rows see a level with its counts and top bar already set.
    gameCache();
    runLevelStart(LevelStartEvent::Built, level);
}

// Returns the flow and the singletons it shares to the start of an attempt. It touches no scene
// node directly, and it runs on both a first entry and a restart.
void GameCenterController::reset() {
    _bubbleLoader.reset();
    _tipsStep = 0;
    _rocketNum = 0;
    _popFinished = _dropFinished = _successFinished = false;
    _bonusAdded = false;
    _lastTenShown = false;
    MBubbleMng::getInstance()->reset();
    GameModelController::getInstance()->setGameWin(false);
    MMapData::getInstance()->reset();
    MPlayerData::getInstance()->reset();
    GamePowerController::getInstance()->setIsUsingPower(-1);
    GamePowerLuckController::getInstance()->reset();
    GamePowerController::getInstance()->reset();
    GameModelController::getInstance()->reset();
    // These rows run after the singletons above are reset but before the status becomes playing
    // and before the recorder starts, so a row that needs either belongs to a later event.
    runLevelStart(LevelStartEvent::Reset, GameModelController::getInstance()->getGameLevel());
    _gameStatus = GameStatus_Playing;
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    recorder->reset();
    MoreStepUI::getInstance()->reset();
    SkillsTips::getInstance()->reset();
    // The start is reported only after the recorder's own reset, so that it belongs to the new
    // attempt.
    if (recorder->isRecord()) {
        recorder->levelStart(MapLevelController::getInstance()->getGameLevelType(),
                             GameModelController::getInstance()->getGameLevel());
    }
    LevelRandom::getInstance()->startLevel();
}

void GameCenterController::gameCache() {
    const int level = GameModelController::getInstance()->getGameLevel();
    GuideLevelController* guide = GuideLevelController::getInstence();
    // The guide layer is prepared only while the player has not finished this level's guide.
    if (!guide->isGuideLevelFinished(MMapData::getGuideLevelType(level))) guide->cacheGuideLevelLayer();
    std::set<int> cachedKinds;
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) {
        MBubble* bubble = entry.second;
        // insert reports true only for a type not seen before, so 40 bubbles of 3 types lead to 3
        // cache calls. Empty map entries are skipped.
        if (bubble && cachedKinds.insert(bubble->getBubType()).second) bubble->cache();
    }
    static const char* const kSounds[] = {
        "_BubblePong-03.mp3", "_BubblePong-05.mp3",    "_BubblePong-09.mp3", "_ba_swap.mp3",   "_ba_throw.mp3",
        "_fantan.mp3",        "feidieguang.mp3",       "girl_wow.mp3",       "jingshijingshi.mp3", "kaixiangzi_1.mp3",
        "setting.mp3",        "sound_time_1.mp3",      "sound_time_2.mp3",   "_GameIn_StarGetEnd.mp3",
        "_SFX_Bounce1.mp3",   "_SFX_Bounce2.mp3",      "_SFX_Bounce3.mp3",   "gamelost.mp3",   "_SFX_Pet_Save.mp3"};
    for (const char* sound : kSounds) Sound::shared()->preload(sound);
}

void GameCenterController::setTouchable(bool touchable) {
    // Outside game state 1 the request is dropped, not kept for later, so a caller that still
    // wants the change must ask again.
    if (TQSceneMng::getInstance()->getGameState() != 1) return;
    MNorGameScene* scene = gameScene();
    if (!scene) return;
    if (touchable) scene->openGameTouch();
    else scene->closeGameTouch();
}

void GameCenterController::pause() {
    if (!gameScene() || _gameStatus == GameStatus_Over) return;
    if (MSettingView* view = MSettingView::Layer()) view->show(nullptr);
    SetBannerOffsetForPosition("103");
}

void GameCenterController::next() {
    TQSceneMng::getInstance()->openUILevelScene(0);
}

// Only fills in the report; what follows from it is decided by the rows that match the event and
// the type, such as the two registered below.
void GameCenterController::gameOver(int type) {
    LevelEnd end;
    end.event = LevelEndEvent::Report;
    end.flow = this;
    end.level = GameModelController::getInstance()->getGameLevel();
    end.gameOverType = type;
    LevelEndTable::run(end);
}

namespace {

void winTimes(LevelEnd& end) {
    MPlayerData* player = MPlayerData::getInstance();
    player->setLevelWinTimes(end.level, player->getLevelWinTimes(end.level) + 1);
}

// A lost level costs a life (nothing while unlimited lives run).
void life(LevelEnd&) {
    MPlayerData::getInstance()->subLife(1);
}

// The constant exists so that the rows are added during static initialisation, before any level
// can end. Each row has its own test on the type: a win adds to the level's win count, a failure
// takes one life, and any other type runs neither row.
const bool kLevelEndRows = LevelEndTable::add({
    {LevelEndEvent::Report, "MPlayerData::setLevelWinTimes", &winTimes,
     [](const LevelEnd& end) { return end.gameOverType == GameOverType_Win; }},
    {LevelEndEvent::Report, "MPlayerData::subLife", &life,
     [](const LevelEnd& end) { return end.gameOverType == GameOverType_Fail; }},
});

}  // namespace

void GameCenterController::efx_roleShoot() {
    // Shots in a guide level cost no step, but the warning below is still checked. Elsewhere the
    // step is taken first, so a shot fired with 6 left makes it 5 and brings up the warning.
    if (!MMapData::getInstance()->getIsGuideLevel()) {
        GameModelController* model = GameModelController::getInstance();
        model->setStepNum(model->getStepNum() - 1, true);
    }
    lastTenBall();
}

void GameCenterController::lastTenBall() {
    if (_lastTenShown) return;
    const int steps = GameModelController::getInstance()->getStepNum();
    // The limit is 5 steps, whatever the method's name suggests.
    if (steps > 5) return;
    // Set before the popup is loaded, so the warning is tried once per attempt even if loading
    // fails. Only reset() clears it; gaining steps and dropping to 5 again shows nothing new.
    _lastTenShown = true;
    MNorGameScene* scene = gameScene();
    CreateBubbleItem* warning = CreateBubbleItem::loadFromCCBI("LastTenBall");
    if (scene && warning) {
        CoreFunc::smartScaleHeightNoContentSize(warning->getCcbVarByName<engine::Node>("controlNode"));
        scene->addChild(warning, 10001);
        warning->playAnim("open");
    }
    // Counted even when the popup could not be shown.
    MPlayerData::getInstance()->addLastTenBallNum();
    if (warning) {
        if (auto* label = warning->getCcbVarByName<engine::Label>("lb")) {
            char text[32];
            std::snprintf(text, sizeof(text), "%d Moves Left!", steps);
            label->setString(text);
        }
    }
}

void GameCenterController::efx_roleWin(float delay) {
    MNorGameScene* scene = gameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    if (role) role->win(delay);
}

void GameCenterController::undo() {
    MBubbleMng::getInstance()->useUndo();
}

bool GameCenterController::useItem(int item) {
    GameModel* model = GameModelController::getInstance()->getGameModel();
    return model && model->isUsedPower(item);
}

void GameCenterController::handleEnterGame() {
    _taskProgressChanged.clear();
    playNextGameTips();
}

// ---- camera ---------------------------------------------------------------------------------

void GameCenterController::setMoveUp(engine::ActionInterval* action) {
    holdAction(_moveUp, action);
}
void GameCenterController::setMoveDown(engine::ActionInterval* action) {
    holdAction(_moveDown, action);
}
void GameCenterController::setMoveUpCallback(engine::FiniteTimeAction* action) {
    holdAction(_moveUpCallback, action);
}
void GameCenterController::setMoveDownCallback(engine::FiniteTimeAction* action) {
    holdAction(_moveDownCallback, action);
}

void GameCenterController::_afterCameraMove() {
    MNorGameScene* scene = gameScene();
    if (!scene) return;
    // Undoes the fast speed that speedupMoveCamera gave the backdrop.
    if (GameBackdropLayer* backdrop = scene->getGameBackdropLayer()) backdrop->resetSpeed();
}

void GameCenterController::moveCameraDown(float delay, float distance) {
    // Two things depend on this value: the camera actions divide their duration by it, and
    // speedupMoveCamera acts only while it differs from the fast speed. Without setting it here, a
    // second level would not be sped up.
    _cameraSpeed = 0.5f;
    engine::Node* battle = battleLayer();
    if (!battle) {
        engine::log("assertion failed: %s: no battle layer", "moveCameraDown");
        return;
    }
    // With nothing to travel, the level still waits for the delay and then starts; the backdrop
    // animation and the speed action are not used.
    if (distance == 0.f) {
        battle->runAction(engine::Sequence::create(
            {engine::DelayTime::create(delay), engine::CallFunc::create([this] { enterGame(); }),
             engine::CallFunc::create([this] { _afterCameraMove(); })}));
        return;
    }
    MBubbleMng* board = MBubbleMng::getInstance();
    board->getBottomLine();
    board->getMinLineOfBubbles();
    const engine::Vec2 from = battle->getPosition();
    CustomExpoAction* fall = CustomExpoAction::create(from, from + engine::Vec2(0.f, distance), -300.f, 0.f);
    setMoveDown(getCameraMoveDownAction());
    // The order is the delay, the fall, a pause of 0.3 seconds, then the start of play and the
    // backdrop's normal speed. The speed action wraps the whole list, so at speed 5 the waits
    // shrink as well: the pause lasts 0.06 seconds and a delay of 1 second lasts 0.2.
    auto* sequence = engine::Sequence::create(
        {engine::DelayTime::create(delay), fall, engine::CallFunc::create([this] { setMoveDown(nullptr); }),
         engine::DelayTime::create(0.3f), engine::CallFunc::create([this] { enterGame(); }),
         engine::CallFunc::create([this] { _afterCameraMove(); }),
         engine::CallFunc::create([battle] { battle->stopAllActions(); })});
    auto* speed = engine::Speed::create(sequence, 1.f);
    speed->setTag(kCameraMoveTag);
    // Clears older actions first, so that the tag lookup can only find the speed action started
    // next.
    battle->stopAllActions();
    battle->runAction(speed);
    MNorGameScene* scene = gameScene();
    if (GameBackdropLayer* backdrop = scene ? scene->getGameBackdropLayer() : nullptr) {
        backdrop->startAnim(fall->getDuration(), delay);
    }
    // Has to follow runAction and startAnim: the tag lookup finds only an action already on the
    // layer, and the backdrop must be moving before its speed is changed.
    speedupMoveCamera();
}

void GameCenterController::speedupMoveCamera() {
    // Makes repeated calls harmless within one opening move. The speed is stored even if the
    // backdrop or the battle layer is absent, and each of the two is sped up on its own.
    if (_cameraSpeed == kCameraSpeedFast) return;
    _cameraSpeed = kCameraSpeedFast;
    MNorGameScene* scene = gameScene();
    if (GameBackdropLayer* backdrop = scene ? scene->getGameBackdropLayer() : nullptr) {
        backdrop->setSpeed(kCameraSpeedFast);
    }
    engine::Node* battle = battleLayer();
    if (!battle) return;
    if (auto* speed = dynamic_cast<engine::Speed*>(battle->getActionByTag(kCameraMoveTag))) {
        speed->setSpeed(kCameraSpeedFast);
    }
}

void GameCenterController::moveCameraUpDown() {
    // Set before the two moves are created, since both work out their duration from it.
    _cameraSpeed = 1.f;
    MNorGameScene* scene = gameScene();
    if (!scene) return;
    // A board whose top lies below the scene's height is already in view and needs no camera tour.
    if (MBubbleMng::getInstance()->getTopYofBubbleLayer() < scene->getAfterSmartScaleContentSize().height) return;
    engine::Node* camera = scene->getCameraWrapperLayer();
    if (!camera) {
        engine::log("assertion failed: %s: no camera wrapper layer", "moveCameraUpDown");
        return;
    }
    setTouchable(false);
    setMoveUp(getCameraMoveUpAction());
    setMoveDown(getCameraMoveDownAction());
    setMoveUpCallback(engine::CallFunc::create([this] { setMoveUp(nullptr); }));
    // Ends the tour: touches were closed before the moves and are opened again only here, so
    // anything that stops the camera's actions early must open them itself.
    setMoveDownCallback(engine::CallFunc::create([this, camera] {
        setTouchable(true);
        setMoveDown(nullptr);
        camera->stopAllActions();
    }));
    camera->stopAllActions();
    camera->runAction(engine::Sequence::create(
        {_moveUp, engine::DelayTime::create(1.f), _moveUpCallback, _moveDown, _moveDownCallback}));
}

engine::ActionInterval* GameCenterController::getCameraMoveUpAction() {
    MNorGameScene* scene = gameScene();
    engine::Node* camera = scene ? scene->getCameraWrapperLayer() : nullptr;
    const float areaHeight = scene ? scene->getAfterSmartScaleContentSize().height : 0.f;
    // Brings the top of the board to 80% of the area's height. With a height of 1136 and a top at
    // 1500, the target is 908.8 - 1500 = -591.2. From 0 at camera speed 1 the move takes 591.2 /
    // 800 * 1.5, about 1.1 seconds.
    const float targetY = 0.8f * areaHeight - MBubbleMng::getInstance()->getTopYofBubbleLayer();
    const float currentY = camera ? camera->getPositionY() : 0.f;
    const float duration = std::fabs(currentY - targetY) / 800.f / _cameraSpeed * 1.5f;
    return engine::MoveTo::create(duration, engine::Vec2(0.f, targetY));
}

engine::ActionInterval* GameCenterController::getCameraMoveDownAction() {
    MNorGameScene* scene = gameScene();
    engine::Node* camera = scene ? scene->getCameraWrapperLayer() : nullptr;
    const float currentY = camera ? camera->getPositionY() : 0.f;
    // The duration is fixed from the camera's height at the moment of creation: 400 at speed 1
    // gives 0.5 seconds, and at speed 0.5 it gives 1 second. Without a camera it is 0.
    return engine::MoveTo::create(std::fabs(currentY) / 800.f / _cameraSpeed, engine::Vec2(0.f, 0.f));
}
