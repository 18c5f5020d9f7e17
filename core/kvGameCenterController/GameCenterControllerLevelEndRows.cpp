// The level flow's own rows of the level-end table (LevelEndTable.h): the
// model's results and counters, the player's save, the flow's difficulty and
// report, and the events it dispatches around a won level's save.
#include "GameBridge.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/GameBackdropLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"

namespace {

// Supplies the steps that the level-end table runs when a level is won, failed, out of steps,
// given up, left or restarted. Each step is a small static function that gets the shared LevelEnd,
// and the list at the end ties it to an event, a name and, for some, a condition. Steps pass data
// on through LevelEnd: the star step fills in values that the difficulty step reads, and the scene
// step sets stop when there is no game scene. The position of a step in the list therefore
// matters, as later ones rely on what earlier ones have done.
MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

void dispatch(const char* name) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

}  // namespace

// Being nested in the controller lets the rows reach its private members, such as _difficulty and
// _isGetCrown, without public setters for them.
struct GameCenterController::LevelEndRows {
    // Out of steps.
    static void outOfStepsFailedTimes(LevelEnd&) {
        // The model and the player's data keep separate failure counts. Running out of steps
        // raises both; a failed level clears only the model's, a won level clears both. From zero,
        // running out twice and then failing leaves the model at 0 and the player's count for the
        // level at 2.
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
    // Rows that use the scene without testing it, such as wonResult, must stay behind this one.
    // The leading :: is needed because this member hides the helper of the same name.
    static void gameScene(LevelEnd& end) {
        if (!::gameScene()) end.stop = true;
    }
    static void failedTimesCleared(LevelEnd&) { GameModelController::getInstance()->setFailedTimes(0); }
    static void failedDifficulty(LevelEnd& end) { end.flow->_difficulty.onLevelFailed(end.level); }
    static void grey(LevelEnd&) { MBubbleMng::getInstance()->changeAllGrey(); }
    static void lostSound(LevelEnd&) { Sound::shared()->playSoundEffect("gamelost.mp3"); }

    // Won.
    static void saveBefore(LevelEnd&) { dispatch(CustomEvents::kGameOverSaveProgressBefore); }
    // Reads the old stars here, ahead of the player's save, so that they are those from before
    // this win; a level without a record counts as 0. The new stars come from the score as it
    // stands now, which is why the bonus has to be added before the Won event.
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
    // Marks a level won on its first entry, and only if it is the player's last level. An enter
    // count of 0 or 1 passes, 2 does not. The row is listed before the player's save, so it
    // compares with the last level as it is before that save.
    static void firstEnterAndWin(LevelEnd& end) {
        MPlayerData* player = MPlayerData::getInstance();
        if (player->getLevelEnterTimes(end.level) <= 1 && end.level == player->getLastLevel()) {
            player->setLevelIsFirstEnterAndWin(end.level, true);
        }
    }
    // Any win resets the three stored values of the prop guide, whichever level it was. The single
    // flush after them writes them out together.
    static void propGuide(LevelEnd&) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setBoolForKey("UserData_PropNeedGuide", false);
        store->setIntegerForKey("UserData_LastLevelGuidePropMode", 0);
        store->setIntegerForKey("UserData_FulledPropButFaildLevelContinueTimes", 0);
        store->flush();
    }
    // scene is used without a null test, which holds only because the "game scene" row comes
    // first. Stopping the two layers leaves the bonus pop running, as popBonusBubbles puts its
    // sequence on a separate node.
    static void wonResult(LevelEnd&) {
        GameModelController* model = GameModelController::getInstance();
        MNorGameScene* scene = ::gameScene();
        model->setGameResult(GameResult_Won);
        model->setFailedTimes(0);
        if (GameBackdropLayer* backdrop = scene->getGameBackdropLayer()) backdrop->stopAllActions();
        if (engine::Node* wrapper = scene->getWrapperLayer()) wrapper->stopAllActions();
    }
    // Needs end.stars, so it has to follow the stars row. The step count passed on is what the
    // model still holds at the save. The crown flag is rewritten by every win: 4 stars set it, 3
    // clear it.
    static void wonDifficulty(LevelEnd& end) {
        GameModelController* model = GameModelController::getInstance();
        end.flow->_difficulty.onLevelWon(end.level, end.stars, model->getStepNum(),
                                         model->getAdditionalShootBubNumForLucky());
        end.flow->_isGetCrown = end.stars == 4;
    }
    // From here on, a drop that ends after the pop makes box2dDropFinished call
    // gameSuccessAnimFinished straight away instead of only setting this flag.
    static void successFinish(LevelEnd& end) { end.flow->setPlayGameSuccessFinish(true); }
    static void playerSave(LevelEnd&) { MPlayerData::getInstance()->saveProgress(); }
    static void passedLevels(LevelEnd&) { MPlayerData::getInstance()->addPassedLevels(); }
    static void topBar(LevelEnd&) { dispatch(CustomEvents::kTopbarInfoUpdate); }
    // Levels count from 0, so wins of levels 0, 1 and 2 leave the flag alone and the fourth level,
    // index 3, is the first to clear it.
    static void tempVip(LevelEnd& end) {
        if (end.level > 2) SetIsTempVip(false);
    }
    // The end report of a won, given-up, restarted or left level; Type: a GameOverType.
    template <int Type>
    static void report(LevelEnd& end) {
        // The type is a template argument because a row's function receives nothing but the
        // LevelEnd; each outcome in the list gets its own instance.
        end.flow->gameOver(Type);
    }
    // The end checks have already set this flag before they save, so for them it is a repeat with
    // the same value. It matters to a caller that raises the Won event without having set it.
    static void gameWin(LevelEnd&) { GameModelController::getInstance()->setGameWin(true); }
    static void saveAfter(LevelEnd&) { dispatch(CustomEvents::kGameOverSaveProgressAfter); }
};

namespace {

using Rows = GameCenterController::LevelEndRows;

// Registers the rows while the program's static objects are set up, before any level can run; the
// bool exists only to make that call happen. In the Won list, records and counters come before the
// scene row and are therefore written even without a scene. The fourth entry is the row's
// condition: the player's save, the passed levels and the top bar depend on it, while the stars
// and the difficulty values are updated without one.
const bool kLevelEndRows = LevelEndTable::add({
    {LevelEndEvent::OutOfSteps, "GameModelController::setFailedTimes", &Rows::outOfStepsFailedTimes},
    {LevelEndEvent::OutOfSteps, "GameResult_OutOfSteps", &Rows::outOfStepsResult},

    {LevelEndEvent::Failed, "MPlayerData::setExitAtLevelExp", &Rows::exitAtLevel},
    {LevelEndEvent::Failed, "game scene", &Rows::gameScene},
    {LevelEndEvent::Failed, "GameModelController::setFailedTimes", &Rows::failedTimesCleared},
    {LevelEndEvent::Failed, "DynamicDifficulty::onLevelFailed", &Rows::failedDifficulty},
    {LevelEndEvent::Failed, "MBubbleMng::changeAllGrey", &Rows::grey},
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
    {LevelEndEvent::Won, "GameCenterController::gameOver", &Rows::report<GameOverType_Win>,
     &LevelEndTable::wonOutsideChampionPlay},
    {LevelEndEvent::GaveUp, "GameCenterController::gameOver", &Rows::report<GameOverType_Fail>},
    {LevelEndEvent::Quit, "GameCenterController::gameOver", &Rows::report<GameOverType_Quit>},
    {LevelEndEvent::Restart, "GameCenterController::gameOver", &Rows::report<GameOverType_Restart>},
    {LevelEndEvent::Won, "GameModelController::setGameWin", &Rows::gameWin,
     &LevelEndTable::outsideChampionPlay},
    {LevelEndEvent::Won, CustomEvents::kGameOverSaveProgressAfter, &Rows::saveAfter},
});

}  // namespace
