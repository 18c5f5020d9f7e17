// The level flow's end of a level: the end checks by level mode, the win with
// its bonus pop and won panel, running out of steps, the failure and the save.
#include <cstdio>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/GameBackdropLayer.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Shop/ShopBundleTips.h"
#include "core/board/BubbleCore.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "extesions/CreateBubbleItem.h"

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
    LevelEnd end;
    end.event = LevelEndEvent::OutOfSteps;
    end.flow = this;
    end.level = GameModelController::getInstance()->getGameLevel();
    LevelEndTable::run(end);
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
    LevelEnd end;
    end.event = LevelEndEvent::Failed;
    end.flow = this;
    end.level = GameModelController::getInstance()->getGameLevel();
    LevelEndTable::run(end);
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
    LevelEnd end;
    end.event = LevelEndEvent::Won;
    end.flow = this;
    end.level = GameModelController::getInstance()->getGameLevel();
    LevelEndTable::run(end);
}

// ---- the level flow's own rows of the level-end table ---------------------------------

struct GameCenterController::LevelEndRows {
    // Out of steps.
    static void outOfStepsFailedTimes(LevelEnd&) {
        GameModelController* model = GameModelController::getInstance();
        model->setFailedTimes(model->getFailedTimes() + 1);
    }
    static void outOfStepsResult(LevelEnd& end) {
        GameModelController::getInstance()->setGameResult(GameResult_OutOfSteps);
        MPlayerData* player = MPlayerData::getInstance();
        player->setLevelFailedTimes(end.level, player->getLevelFailedTimes(end.level) + 1);
    }

    // Failed.
    static void exitAtLevel(LevelEnd&) { MPlayerData::getInstance()->setExitAtLevelExp(false); }
    static void gameScene(LevelEnd& end) {
        if (!::gameScene()) end.stop = true;
    }
    static void failedTimesCleared(LevelEnd&) { GameModelController::getInstance()->setFailedTimes(0); }
    static void roleLose(LevelEnd&) {
        if (MEFXShootingRole* role = ::gameScene()->getMEFXShootingRole()) role->lose();
    }
    static void failedDifficulty(LevelEnd& end) { end.flow->_difficulty.onLevelFailed(end.level); }
    static void grey(LevelEnd&) { MBubbleMng::getInstance()->changeAllGrey(); }
    static void shooter(LevelEnd&) { finishShooter(); }
    static void lostSound(LevelEnd&) { Sound::shared()->playSoundEffect("gamelost.mp3"); }

    // Won.
    static void saveBefore(LevelEnd&) { dispatch(CustomEvents::kGameOverSaveProgressBefore); }
    static void stars(LevelEnd& end) {
        GameModelController* model = GameModelController::getInstance();
        MPlayerLevel* record = MPlayerData::getInstance()->getUserLevel(end.level);
        end.oldStars = record ? record->getStars() : 0;
        end.stars = GameModelController::starsForScore(MMapData::getInstance()->getTargetScores(end.level),
                                                       model->getGameScore());
        model->setGameStar(end.stars);
    }
    static void failedTimesSaved(LevelEnd& end) {
        MPlayerData::getInstance()->setLevelFailedTimes(end.level, 0);
    }
    static void firstEnterAndWin(LevelEnd& end) {
        MPlayerData* player = MPlayerData::getInstance();
        if (player->getLevelEnterTimes(end.level) <= 1 && end.level == player->getLastLevel()) {
            player->setLevelIsFirstEnterAndWin(end.level, true);
        }
    }
    static void propGuide(LevelEnd&) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setBoolForKey("UserData_PropNeedGuide", false);
        store->setIntegerForKey("UserData_LastLevelGuidePropMode", 0);
        store->setIntegerForKey("UserData_FulledPropButFaildLevelContinueTimes", 0);
        store->flush();
    }
    static void wonResult(LevelEnd&) {
        GameModelController* model = GameModelController::getInstance();
        MNorGameScene* scene = ::gameScene();
        model->setGameResult(GameResult_Won);
        model->setFailedTimes(0);
        if (GameBackdropLayer* backdrop = scene->getGameBackdropLayer()) backdrop->stopAllActions();
        if (engine::Node* wrapper = scene->getWrapperLayer()) wrapper->stopAllActions();
    }
    static void wonDifficulty(LevelEnd& end) {
        GameModelController* model = GameModelController::getInstance();
        end.flow->_difficulty.onLevelWon(end.level, end.stars, model->getStepNum(),
                                         model->getAdditionalShootBubNumForLucky());
        end.flow->_isGetCrown = end.stars == 4;
    }
    static void successFinish(LevelEnd& end) { end.flow->setPlayGameSuccessFinish(true); }
    static void playerSave(LevelEnd&) { MPlayerData::getInstance()->saveProgress(); }
    static void passedLevels(LevelEnd&) { MPlayerData::getInstance()->addPassedLevels(); }
    static void topBar(LevelEnd&) { dispatch(CustomEvents::kTopbarInfoUpdate); }
    static void tempVip(LevelEnd& end) {
        if (end.level > 2) SetIsTempVip(false);
    }
    static void report(LevelEnd& end) { end.flow->gameOver(GameOverType_Win); }
    static void gameWin(LevelEnd&) { GameModelController::getInstance()->setGameWin(true); }
    static void saveAfter(LevelEnd&) { dispatch(CustomEvents::kGameOverSaveProgressAfter); }
};

namespace {

using Rows = GameCenterController::LevelEndRows;

const bool kLevelEndRows = LevelEndTable::add({
    {LevelEndEvent::OutOfSteps, "GameModelController::setFailedTimes", &Rows::outOfStepsFailedTimes},
    {LevelEndEvent::OutOfSteps, "GameResult_OutOfSteps", &Rows::outOfStepsResult},

    {LevelEndEvent::Failed, "MPlayerData::setExitAtLevelExp", &Rows::exitAtLevel},
    {LevelEndEvent::Failed, "game scene", &Rows::gameScene},
    {LevelEndEvent::Failed, "GameModelController::setFailedTimes", &Rows::failedTimesCleared},
    {LevelEndEvent::Failed, "MEFXShootingRole::lose", &Rows::roleLose},
    {LevelEndEvent::Failed, "DynamicDifficulty::onLevelFailed", &Rows::failedDifficulty},
    {LevelEndEvent::Failed, "MBubbleMng::changeAllGrey", &Rows::grey},
    {LevelEndEvent::Failed, "MShooterLayer::gameFinish", &Rows::shooter},
    {LevelEndEvent::Failed, "gamelost.mp3", &Rows::lostSound},

    {LevelEndEvent::Won, CustomEvents::kGameOverSaveProgressBefore, &Rows::saveBefore},
    {LevelEndEvent::Won, "GameModelController::setGameStar", &Rows::stars},
    {LevelEndEvent::Won, "MPlayerData::setLevelFailedTimes", &Rows::failedTimesSaved},
    {LevelEndEvent::Won, "MPlayerData::setLevelIsFirstEnterAndWin", &Rows::firstEnterAndWin},
    {LevelEndEvent::Won, "UserData_PropNeedGuide", &Rows::propGuide},
    {LevelEndEvent::Won, "MPlayerData::setExitAtLevelExp", &Rows::exitAtLevel},
    {LevelEndEvent::Won, "game scene", &Rows::gameScene},
    {LevelEndEvent::Won, "GameResult_Won", &Rows::wonResult},
    {LevelEndEvent::Won, "DynamicDifficulty::onLevelWon", &Rows::wonDifficulty},
    {LevelEndEvent::Won, "GameCenterController::setPlayGameSuccessFinish", &Rows::successFinish},
    {LevelEndEvent::Won, "MPlayerData::saveProgress", &Rows::playerSave, &LevelEndTable::outsideChampionPlay},
    {LevelEndEvent::Won, "MPlayerData::addPassedLevels", &Rows::passedLevels,
     &LevelEndTable::outsideChampionPlay},
    {LevelEndEvent::Won, CustomEvents::kTopbarInfoUpdate, &Rows::topBar, &LevelEndTable::outsideChampionPlay},
    {LevelEndEvent::Won, "SetIsTempVip", &Rows::tempVip, &LevelEndTable::wonOutsideChampionPlay},
    {LevelEndEvent::Won, "GameCenterController::gameOver", &Rows::report,
     &LevelEndTable::wonOutsideChampionPlay},
    {LevelEndEvent::Won, "GameModelController::setGameWin", &Rows::gameWin,
     &LevelEndTable::outsideChampionPlay},
    {LevelEndEvent::Won, CustomEvents::kGameOverSaveProgressAfter, &Rows::saveAfter},
});

}  // namespace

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
