// The level flow's end of a level: the end checks by level mode, the win with
// its bonus pop and won panel, running out of steps, the failure and the save.
#include <cstdio>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GameUI/GameBackdropLayer.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/Gift/GiftBoxModule.h"
#include "components/Gift/VaultModule.h"
#include "components/HomeUI/ChampionsModule.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopModule.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/UserInfoModule.h"
#include "components/Statistics/DbgInfoMgr.h"
#include "components/Statistics/UserProfileStatistics.h"
#include "core/board/BubbleCore.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "extesions/CreateBubbleItem.h"
#include "gtuser2/GTUser.h"
#include "gtuser2/QuorvidLevelStatistics.h"

namespace {

MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

MShooterLayer* shooterLayer() {
    MNorGameScene* scene = gameScene();
    return scene ? scene->getShootLayer() : nullptr;
}

void finishShooter() {
    if (MShooterLayer* shooter = shooterLayer()) shooter->gameFinish();
}

void dispatch(const char* name) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

}  // namespace

float GameCenterController::checkGameOver(float t) {
    if (_gameStatus == GameStatus_Over) return t;
    // A plaster that reached a buddy has failed the level in the turn-end pass:
    // the buddy it replaced must not count as rescued, and the level closes
    // with the failed panel.
    const GameModel* over = GameModelController::getInstance()->getGameModel();
    if (over && over->isOver() && over->getDeadType() == MDeadType_Plaster) {
        _gameStatus = GameStatus_Over;
        MoreStepUI::getInstance()->openFailedUI();
        return t;
    }
    switch (MMapData::getInstance()->getLevelMode()) {
        case LevelGameMode_NoBuddy: {
            const float settled = MBubbleMng::getInstance()->moveToRightPlace(t);
            checkNoBuddyLevelOver(settled);
            return settled;
        }
        case LevelGameMode_Normal: {
            const float settled = MBubbleMng::getInstance()->moveToRightPlace(t);
            checkNormalLevelOver(settled);
            return settled;
        }
        case LevelGameMode_Ghost:
            checkGhostLevelOver(t);
            return t;
        default:
            return t;
    }
}

bool GameCenterController::checkSpecialGameOver() {
    return MBubbleMng::getInstance()->getNumOfBuddyBubbles() <= 0;
}

void GameCenterController::_winNormal(float t) {
    MNorGameScene* scene = gameScene();
    if (!scene) return;
    scene->closeGameTouch();
    _gameStatus = GameStatus_Over;
    finishShooter();
    GameModelController::getInstance()->setGameWin(true);
    efx_roleWin(t);
    MBubbleMng* board = MBubbleMng::getInstance();
    const float t2 = board->dropAllBubbles(t + 0.2f, false);
    popBonusBubbles(t2);
    board->moveToRightPlace(t2);
    saveProgress();
}

bool GameCenterController::checkNormalLevelOver(float t) {
    MBubbleMng* board = MBubbleMng::getInstance();
    const int targets = board->getSumOfTargets();
    if (checkSpecialGameOver()) {
        board->dropAllBubbles(t, false);
        if (!gameScene()) return false;
        _winNormal(t);
        return true;
    }
    if (_fastPass) {
        _winNormal(t);
        return false;
    }
    if (targets > 0) {
        if (GameModelController::getInstance()->outOfStep()) {
            _gameStatus = GameStatus_Over;
            gameLastTen(t);
        }
        return false;
    }
    if (!gameScene()) return false;
    _winNormal(t);
    return true;
}

bool GameCenterController::checkNoBuddyLevelOver(float t) {
    MBubbleMng* board = MBubbleMng::getInstance();
    const bool won = board->getSumOfTargets() <= 0 || _fastPass;
    if (won) {
        _gameStatus = GameStatus_Over;
        MNorGameScene* scene = gameScene();
        if (!scene) return false;
        scene->closeGameTouch();
        finishShooter();
        const float t2 = board->dropAllBubbles(t, false);
        efx_roleWin(t2);
        GameModelController::getInstance()->setGameWin(true);
        popBonusBubbles(t2);
        saveProgress();
        return true;
    }
    if (GameModelController::getInstance()->outOfStep()) {
        _gameStatus = GameStatus_Over;
        gameLastTen(t);
    }
    return false;
}

bool GameCenterController::checkGhostLevelOver(float t) {
    MNorGameScene* scene = gameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    GhostNode* ghost = layer ? layer->getGhostNode() : nullptr;
    const bool reachedTop =
        ghost && (static_cast<int>(ghost->getGhostDesPos().y) == 1 || static_cast<int>(ghost->getGhostPos().y) == 1);
    if (reachedTop || _fastPass) {
        if (!scene) return false;
        scene->closeGameTouch();
        _gameStatus = GameStatus_Over;
        GameModelController::getInstance()->setGameWin(true);
        saveProgress();
        engine::WeakRef<GhostNode> ghostRef(ghost);
        scene->runAction(engine::Sequence::create(
            {engine::DelayTime::create(t), engine::CallFunc::create([this, ghostRef] {
                 finishShooter();
                 const float t2 = MBubbleMng::getInstance()->dropAllBubbles(0.f, false);
                 efx_roleWin(t2 + 0.5f);
                 if (GhostNode* walker = ghostRef.get()) walker->ghostWinWalk(t2 + 0.5f);
             })}));
        return false;
    }
    if (GameModelController::getInstance()->outOfStep() && _rocketNum == 0 && _gameStatus == GameStatus_Playing) {
        _gameStatus = GameStatus_Over;
        gameLastTen(t);
    }
    return false;
}

void GameCenterController::gameLastTen(float) {
    GameModelController* model = GameModelController::getInstance();
    model->setFailedTimes(model->getFailedTimes() + 1);
    RouletteModule* wheel = RouletteModule::getInstance();
    wheel->setFailedTimes(wheel->getFailedTimes() + 1);
    model->setGameResult(GameResult_OutOfSteps);
    const int level = model->getGameLevel();
    MPlayerData* player = MPlayerData::getInstance();
    player->setLevelFailedTimes(level, player->getLevelFailedTimes(level) + 1);
    MoreStepUI::getInstance()->show();
    MLevelLayer::preloadVideo();
}

void GameCenterController::lastTenBall() {
    if (_lastTenShown) return;
    const int steps = GameModelController::getInstance()->getStepNum();
    if (steps > 5) return;
    _lastTenShown = true;
    MNorGameScene* scene = gameScene();
    CreateBubbleItem* warning = CreateBubbleItem::loadFromCCBI("LastTenBall");
    if (scene && warning) {
        CoreFunc::smartScaleHeightNoContentSize(warning->getCcbVarByName<engine::Node>("controlNode"));
        scene->addChild(warning, 10001);
        warning->playAnim("open");
    }
    MPlayerData::getInstance()->addLastTenBallNum();
    if (warning) {
        if (auto* label = warning->getCcbVarByName<engine::Label>("lb")) {
            char text[32];
            std::snprintf(text, sizeof(text), "%d Moves Left!", steps);
            label->setString(text);
        }
    }
}

void GameCenterController::gameFailed() {
    MPlayerData::getInstance()->setExitAtLevelExp(false);
    if (!gameScene()) return;
    GameModelController* model = GameModelController::getInstance();
    model->setFailedTimes(0);
    MNorGameScene* scene = gameScene();
    if (MEFXShootingRole* role = scene->getMEFXShootingRole()) role->lose();
    const int level = model->getGameLevel();
    _difficulty.onLevelFailed(level);
    GamePowerLuckController::getInstance()->addGameLevelFailedTimes(1);
    MBubbleMng::getInstance()->changeAllGrey();
    WeekTaskModule::getInstance()->onLevelFailed(level);
    finishShooter();
    Sound::shared()->playSoundEffect("gamelost.mp3");
}

float GameCenterController::popBonusBubbles(float delay) {
    MNorGameScene* scene = gameScene();
    if (!scene) return delay;
    // The no-buddy mode's win and its top block both ask for the bonus; the
    // level gets it once.
    if (_bonusAdded) {
        engine::log("level flow: bonus pop already given in this level");
        return delay;
    }
    _bonusAdded = true;

    std::vector<engine::FiniteTimeAction*> actions;
    actions.push_back(engine::DelayTime::create(delay));
    GameModelController* model = GameModelController::getInstance();
    const int steps = model->getStepNum();
    if (steps > 0) {
        // In 64 bits: shots given by boosters on top of a level's can make the
        // product pass what an int holds.
        const int64_t bonus =
            int64_t(steps) * int64_t(BubbleCore::getInstance()->getExplodeScore(ExplodeScoreType_Bonus));
        model->addScore(engine::clampedCast<int>(bonus));
        engine::WeakRef<MNorGameScene> sceneRef(scene);
        actions.push_back(engine::CallFunc::create([sceneRef, steps] {
            MNorGameScene* current = sceneRef.get();
            MGameLayer* layer = current ? current->getMGameLayer() : nullptr;
            MShooterLayer* shooter = current ? current->getShootLayer() : nullptr;
            if (layer && shooter && shooter->getShooterUI()) {
                layer->popBubbles(steps, 0.f, shooter->getShooterUI()->getShootBubbleWorldPos());
            }
        }));
        actions.push_back(engine::DelayTime::create(1.5f + 0.04f * steps));
    }
    actions.push_back(engine::CallFunc::create([this] { _openWonPanel(); }));
    auto* sequence = engine::Sequence::create(actions);
    engine::Node* runner = engine::Node::create();
    scene->addChild(runner);
    runner->runAction(sequence);
    return sequence->getDuration();
}

void GameCenterController::_openWonPanel() {
    MNorGameScene* scene = gameScene();
    if (scene) {
        scene->guidePropInClose();
        MGameTopBar* topBar = scene->getMGameTopBar();
        engine::Node* block = topBar ? topBar->getCcbVarByName<engine::Node>("block") : nullptr;
        if (block) block->runAction(engine::FadeOut::create(0.2f));
    }
    const int level = GameModelController::getInstance()->getGameLevel();
    auto openPanel = [level] {
        if (MLevelUI* popup = MLevelUI::popup()) popup->show(LevelUIMode_Win, level, nullptr);
    };
    const char* offerKey = nullptr;
    BundleType offer = BundleType_Level50;
    if (level == 49) {
        offerKey = "UserData_Level50_CD_StartTime";
    } else if (level == 99) {
        offerKey = "UserData_Level100_CD_StartTime";
        offer = BundleType_Level100;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (offerKey && store->getIntegerForKey(offerKey, 0) == 0) {
        store->setIntegerForKey(offerKey, static_cast<int>(TimeModule::getLocalTime()));
        store->flush();
        if (ShopBundleTips* tips = ShopBundleTips::create(offer)) {
            tips->popup(openPanel);
            return;
        }
    }
    openPanel();
}

void GameCenterController::saveProgress() {
    dispatch("CustomEvent_GameOver_SaveProgress_Before");
    GameModelController* model = GameModelController::getInstance();
    MPlayerData* player = MPlayerData::getInstance();
    const int level = model->getGameLevel();
    MPlayerLevel* record = player->getUserLevel(level);
    const int oldStars = record ? record->getStars() : 0;
    const int stars =
        GameModelController::starsForScore(MMapData::getInstance()->getTargetScores(level), model->getGameScore());
    model->setGameStar(stars);
    player->setLevelFailedTimes(level, 0);

    if (ChampionPlayData* champion = ChampionsModule::getInstance()->getChampionPlayData()) {
        champion->finished = true;
        champion->stars = stars < 0 ? 0 : (stars > 3 ? 3 : stars);
    }
    if (model->isChampionPlay()) player->setChampionCount(player->getChampionCount() + 1);
    if (player->getLevelEnterTimes(level) <= 1 && level == player->getLastLevel()) {
        player->setLevelIsFirstEnterAndWin(level, true);
    }

    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("UserData_PropNeedGuide", false);
    store->setIntegerForKey("UserData_LastLevelGuidePropMode", 0);
    store->setIntegerForKey("UserData_FulledPropButFaildLevelContinueTimes", 0);
    store->flush();

    if (oldStars == 0) {
        int gift = 0;
        if (level == 3) gift = ItemProp_Bomb;
        if (level == 10) gift = ItemProp_Rock;
        if (level == 13) gift = ItemProp_Rainbow;
        if (level == 18) gift = ItemProp_Flash;
        if (gift != 0) ItemModule::getInstance()->exchangeItems(IAPPlacement(5), gift, 1, {}, false, 0.f, 0);
        if (level == 10) gtuser2::GTUser::getInstance()->updateCustomIntDic(103025, model->getComboBreakLevel11());
        if (level == 19) gtuser2::GTUser::getInstance()->updateCustomIntDic(103026, model->getComboBreakLevel20());
    }

    player->setExitAtLevelExp(false);
    MLevelLayer::preloadVideo();
    ShopModule::getInstance()->shopAdPreload();

    MNorGameScene* scene = gameScene();
    if (!scene) return;
    model->setGameResult(GameResult_Won);
    model->setFailedTimes(0);
    if (GameBackdropLayer* backdrop = scene->getGameBackdropLayer()) backdrop->stopAllActions();
    if (engine::Node* wrapper = scene->getWrapperLayer()) wrapper->stopAllActions();

    VaultModule* vault = VaultModule::getInstance();
    vault->enabledCollect(level == player->getLastLevel());
    if (level >= vault->getUnlockLevel() && !vault->isUnlock()) vault->setUnlockStatus(true);

    if (stars > 0) {
        LeaderboardModule* tournament = LeaderboardModule::getInstance();
        const int statusBefore = tournament->getStatus();
        tournament->signup(stars, level);
        tournament->recalculateLeaderborad();
        if (!(statusBefore != 1 && tournament->getStatus() == 1)) tournament->playerSuccessLevel();
    }

    _difficulty.onLevelWon(level, stars, model->getStepNum(), model->getAdditionalShootBubNumForLucky());
    _isGetCrown = stars == 4;
    setPlayGameSuccessFinish(true);

    if (model->isChampionPlay()) {
        LeaderboardModule::getInstance()->addPlayerStarCount(level, stars, 1);
    } else {
        player->saveProgress();
        MPlayerLevel* saved = player->getUserLevel(level);
        if (saved && saved->getStars() < 3) UserProfileStatistics::getInstance()->addWinButLessThan3StarsTimes();
        player->addPassedLevels();
        dispatch("TOPBAR_INFO_UPDATE");
        if (model->isGameWin()) {
            if (level > 2) SetIsTempVip(false);
            const int levelType = MapLevelController::getInstance()->getGameLevelType();
            const int shots = player->getShootBubbleNum();
            ScreenRecordController* recorder = ScreenRecordController::getInstance();
            if (recorder->isRecord()) {
                recorder->levelEnd(RecordLevelData{levelType, level + 1, stars, model->getGameScore(), shots, 0, 0,
                                                   LevelRecordResult_Win});
            }
            recorder->playReachedRecordEnd();
            gameOver(GameOverType_Win);
            GiftBoxModule::getInstance()->statisticsLevel();
            QuorvidLevelStatistics::getInstance()->statistics_levelFinish(levelType, level + 1, shots,
                                                                          model->getGameScore(), stars,
                                                                          player->getCurSkill(),
                                                                          player->getTotalSkill(), "");
            DbgInfoMgr::getIntance()->setStepWinStatistics(level + 1, shots);
        }
        model->setGameWin(true);
        UserInfoModule::getInstance()->c2s_uploadUserInfo(nullptr);
    }
    dispatch("CustomEvent_GameOver_SaveProgress_After");
}

void GameCenterController::gameSuccess() {
    if (MMapData::getInstance()->getIsGuideLevel()) return;
    MNorGameScene* scene = gameScene();
    switch (MMapData::getInstance()->getLevelMode()) {
        case LevelGameMode_Normal:
        case LevelGameMode_Ghost:
            gameSuccessAnimFinished();
            return;
        case LevelGameMode_NoBuddy:
            // The no-buddy block's end scene has run; its wrapper moves stop
            // before the win screen.
            if (scene && scene->getWrapperLayer()) scene->getWrapperLayer()->stopAllActions();
            break;
        default:
            break;
    }
    if (!scene) return;
    QCoreLayer* youWin = QCoreLayer::Layer("YouWin");
    if (!youWin) {
        gameSuccessAnimFinished();
        return;
    }
    scene->addChild(youWin, 500);
    youWin->playAnim("1", [this] { gameSuccessAnimFinished(); });
}

void GameCenterController::popFinished() {
    if (_popFinished) return;
    _popFinished = true;
    gameSuccess();
}

void GameCenterController::box2dDropFinished() {
    _dropFinished = true;
    if (!_popFinished) {
        _dropFinished = false;
        return;
    }
    if (_successFinished) gameSuccessAnimFinished();
    else _successFinished = true;
}
