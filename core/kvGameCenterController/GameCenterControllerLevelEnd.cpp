// The level flow's end of a level: the end checks by level mode, the win with
// its bonus pop and won panel, running out of steps, the failure and the save.

#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "core/board/BubbleCore.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"

namespace {

// Turns the state of the board after a shot into a win, a loss or another turn. checkGameOver
// picks the check for the level mode, and that check either runs its win steps or, once the steps
// are used up, goes to gameLastTen. _gameStatus is the latch between them: a path that ends the
// level sets it to Over, and checkGameOver then does nothing until it is Playing again. Saving,
// failing and running out of steps all pass through endLevel, which hands the event to the
// level-end table. Times such as t are delays in seconds handed from one step to the next, so that
// the animations follow each other.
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

}  // namespace

// Answers t unchanged when the level is already over, in ghost mode and in an unknown mode. In the
// other two modes the answer is the later time at which moveToRightPlace has the bubbles in place,
// and the mode's check starts from that time.
float GameCenterController::checkGameOver(float t) {
    if (_gameStatus == GameStatus_Over) return t;
    // A plaster that reached a buddy has failed the level in the turn-end pass:
    // the buddy it replaced must not count as rescued, and the level closes
    // with the failed panel.
    const GameModel* over = GameModelController::getInstance()->getGameModel();
    // Both conditions are needed: a model that is over for another reason still goes through the
    // check of its mode. The status is set before endLevel, so a check made while the rows run
    // returns at once.
    if (over && over->isOver() && over->getDeadType() == MDeadType_Plaster) {
        _gameStatus = GameStatus_Over;
        endLevel(LevelEndEvent::GaveUp);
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

// The shared win of the normal mode, for no buddies left, no targets left and the fast pass.
// Without a game scene it returns before changing anything, so the status stays as it was.
void GameCenterController::_winNormal(float t) {
    MNorGameScene* scene = gameScene();
    if (!scene) return;
    scene->closeGameTouch();
    _gameStatus = GameStatus_Over;
    finishShooter();
    GameModelController::getInstance()->setGameWin(true);
    efx_roleWin(t);
    MBubbleMng* board = MBubbleMng::getInstance();
    // The drop starts 0.2 s after the win: with t = 1.0 it is asked for at 1.2. Its answer t2 then
    // times both the bonus pop and the last settling of the board.
    const float t2 = board->dropAllBubbles(t + 0.2f, false);
    popBonusBubbles(t2);
    board->moveToRightPlace(t2);
    // Must stay behind popBonusBubbles, which adds the bonus to the score at once. The save works
    // out the stars from that score, so an earlier save would rate the level without its bonus.
    saveProgress();
}

// Tries the endings in a fixed order: no buddies left, fast pass, targets left, no targets left.
// Since the wins come before the step count, a last shot that clears the board wins even with no
// steps remaining.
bool GameCenterController::checkNormalLevelOver(float t) {
    MBubbleMng* board = MBubbleMng::getInstance();
    const int targets = board->getSumOfTargets();
    if (checkSpecialGameOver()) {
        board->dropAllBubbles(t, false);
        if (!gameScene()) return false;
        _winNormal(t);
        return true;
    }
    // The answer is false although the win has been run, so a caller cannot read false as "still
    // playing"; _gameStatus tells that. The no-buddy check differs and answers true for a fast
    // pass.
    if (_fastPass) {
        _winNormal(t);
        return false;
    }
    // With targets left the level goes on until the steps run out. Setting Over first keeps
    // further checks from raising the offer again; the level is checked again only after the
    // status is set back to Playing.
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

// Wins on no targets left or on the fast pass, in one branch. The order matters as in _winNormal:
// the bonus pop comes before the save, so the stars count it.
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

// Unlike the other checks, the win is saved at once and only the visible part waits for t. The
// answer is false on every path, so the outcome has to be read from the status or the model.
bool GameCenterController::checkGhostLevelOver(float t) {
    MNorGameScene* scene = gameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    GhostNode* ghost = layer ? layer->getGhostNode() : nullptr;
    // Either the ghost's destination or its present place may count. The cast cuts off the
    // fraction, so y = 1.0 or 1.7 both give 1 and match, while 2.0 or 0.9 do not.
    const bool reachedTop =
        ghost && (static_cast<int>(ghost->getGhostDesPos().y) == 1 || static_cast<int>(ghost->getGhostPos().y) == 1);
    if (reachedTop || _fastPass) {
        if (!scene) return false;
        scene->closeGameTouch();
        _gameStatus = GameStatus_Over;
        GameModelController::getInstance()->setGameWin(true);
        saveProgress();
        // The ghost may be gone when the delay is over, and it is null when a fast pass wins
        // without one. The weak reference covers both cases: the walk is then left out and the
        // rest still runs.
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
    // A rocket still counted in _rocketNum holds back the out-of-steps end, so a last shot's
    // rocket can finish before the level is closed.
    if (GameModelController::getInstance()->outOfStep() && _rocketNum == 0 && _gameStatus == GameStatus_Playing) {
        _gameStatus = GameStatus_Over;
        gameLastTen(t);
    }
    return false;
}

void GameCenterController::gameLastTen(float) {
    endLevel(LevelEndEvent::OutOfSteps);
}

void GameCenterController::gameFailed() {
    endLevel(LevelEndEvent::Failed);
}

// The score changes immediately; the pop and the won panel are queued behind delay. Without a
// scene, or on a second call, nothing is queued and delay itself is the answer.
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
        // The scene is looked up again when the pop is due, as it may have been left by then.
        // steps is captured by value, so the pop shows the same count the bonus was paid for.
        actions.push_back(engine::CallFunc::create([sceneRef, steps] {
            MNorGameScene* current = sceneRef.get();
            MGameLayer* layer = current ? current->getMGameLayer() : nullptr;
            MShooterLayer* shooter = current ? current->getShootLayer() : nullptr;
            if (layer && shooter && shooter->getShooterUI()) {
                layer->popBubbles(steps, 0.f, shooter->getShooterUI()->getShootBubbleWorldPos());
            }
        }));
        // Leaves time for the pop before the panel opens. With 10 steps it is 1.5 + 0.4 = 1.9 s,
        // so a delay of 2 s makes the whole sequence 3.9 s; with no steps the panel opens right
        // after delay.
        actions.push_back(engine::DelayTime::create(1.5f + 0.04f * steps));
    }
    actions.push_back(engine::CallFunc::create(
        [] { MLevelUI::popupWon(GameModelController::getInstance()->getGameLevel()); }));
    auto* sequence = engine::Sequence::create(actions);
    // The sequence gets a node of its own because a won save stops all actions on the backdrop and
    // wrapper layers. As a child of the scene, this node is not touched by that, and the won panel
    // still opens.
    engine::Node* runner = engine::Node::create();
    scene->addChild(runner);
    runner->runAction(sequence);
    return sequence->getDuration();
}

// Gathers what the rows share in one LevelEnd: they read the event, flow and level from it and
// leave results such as the stars in it for later rows. The level comes from the model, so the
// model must still hold the level that is ending.
void GameCenterController::endLevel(LevelEndEvent event) {
    LevelEnd end;
    end.event = event;
    end.flow = this;
    end.level = GameModelController::getInstance()->getGameLevel();
    LevelEndTable::run(end);
}

void GameCenterController::saveProgress() {
    endLevel(LevelEndEvent::Won);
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
    // Without the layer the end is reported directly, so gameSuccessAnimFinished is called with or
    // without the animation.
    if (!youWin) {
        gameSuccessAnimFinished();
        return;
    }
    scene->addChild(youWin, 500);
    youWin->playAnim("1", [this] { gameSuccessAnimFinished(); });
}

// Only the first call has an effect, so gameSuccess runs once however many pops report their end.
void GameCenterController::popFinished() {
    if (_popFinished) return;
    _popFinished = true;
    gameSuccess();
}

// A drop that ends before the pop is not remembered: the flag goes back to false and a later
// report is needed. After the pop, the first report sets _successFinished, or calls
// gameSuccessAnimFinished if it was already set, as a won save does.
void GameCenterController::box2dDropFinished() {
    _dropFinished = true;
    if (!_popFinished) {
        _dropFinished = false;
        return;
    }
    if (_successFinished) gameSuccessAnimFinished();
    else _successFinished = true;
}
