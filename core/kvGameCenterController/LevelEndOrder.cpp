// The order of the level end's rows, listed once: each name is a receiver
// registered from its owner's file (LevelEndTable.h). A new receiver adds
// its name here, where it runs.
#include "common/support/CustomEvents.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

// The save of a won level.
const char* const kWon[] = {
    CustomEvents::kGameOverSaveProgressBefore,
    "GameModelController::setGameStar",
    "MPlayerData::setLevelFailedTimes",
    "ChampionsModule::getChampionPlayData",
    "MPlayerData::setLevelIsFirstEnterAndWin",
    "UserData_PropNeedGuide",
    "ItemModule::exchangeItems",
    "GTUser::updateCustomIntDic",
    "MPlayerData::setExitAtLevelExp",
    "MLevelLayer::preloadVideo",
    "ShopModule::shopAdPreload",
    // Without a game scene the save stops here.
    "game scene",
    "GameResult_Won",
    "VaultModule::enabledCollect",
    "LeaderboardModule::signup",
    "DynamicDifficulty::onLevelWon",
    "GameCenterController::setPlayGameSuccessFinish",
    // In a champions play:
    "LeaderboardModule::addPlayerStarCount",
    // Outside one:
    "MPlayerData::saveProgress",
    "UserProfileStatistics::addWinButLessThan3StarsTimes",
    "MPlayerData::addPassedLevels",
    CustomEvents::kTopbarInfoUpdate,
    // With the model's win flag set:
    "SetIsTempVip",
    "ScreenRecordController::levelEnd",
    "GameCenterController::gameOver",
    "GiftBoxModule::statisticsLevel",
    "QuorvidLevelStatistics::statistics_levelFinish",
    "DbgInfoMgr::setStepWinStatistics",
    // Outside a champions play:
    "GameModelController::setGameWin",
    "UserInfoModule::c2s_uploadUserInfo",
    CustomEvents::kGameOverSaveProgressAfter,
};

const char* const kOutOfSteps[] = {
    "GameModelController::setFailedTimes",
    "RouletteModule::setFailedTimes",
    "GameResult_OutOfSteps",
    "MoreStepUI::show",
    "MLevelLayer::preloadVideo",
};

const char* const kFailed[] = {
    "MPlayerData::setExitAtLevelExp",
    // Without a game scene the failure stops here.
    "game scene",
    "GameModelController::setFailedTimes",
    "MEFXShootingRole::lose",
    "DynamicDifficulty::onLevelFailed",
    "GamePowerLuckController::addGameLevelFailedTimes",
    "MBubbleMng::changeAllGrey",
    "WeekTaskModule::onLevelFailed",
    "MShooterLayer::gameFinish",
    "gamelost.mp3",
};

const char* const kReport[] = {
    "MPlayerData::setLevelWinTimes",         "MPlayerData::subLife",
    "InvalidStepStatistics::sendToServer",   "ElementStatistics::sendToServer",
    "UserOperationStatistics::sendToServer", "UserProfileStatistics::statistics",
    "MentalflowStatistics::statistics",      "GTUserCustomIntDicMgr::saveData",
};

// The failure record of a level given up.
const char* const kGaveUp[] = {
    "MLevelVideoModule::setFailedTimes", "MLevelUI::show",
    "ScreenRecordController::levelEnd",  "QuorvidLevelStatistics::statistics_levelFail",
    "DbgInfoMgr::setStepFailStatistics", "SkillsStatistics::alterFaildTimesWithoutProp",
    "GameCenterController::gameOver",
};

// The pause menu's way back to the map, after its scene switch.
const char* const kQuit[] = {
    "WeekTaskModule::onLevelBackHome",
    "ScreenRecordController::levelEnd",
    "QuorvidLevelStatistics::statistics_levelQuit",
    "GameCenterController::gameOver",
};

// The pause menu's restart, before the level starts again.
const char* const kRestart[] = {
    "ScreenRecordController::levelEnd",
    "QuorvidLevelStatistics::statistics_levelReplay",
    "GameCenterController::gameOver",
};

// A finished level's panel closed, after its scene switch.
const char* const kBackHome[] = {
    "WeekTaskModule::onLevelBackHome",
};

}  // namespace

ReceiverOrder LevelEndTable::orderOf(LevelEndEvent event) {
    switch (event) {
        case LevelEndEvent::Won:
            return receiverOrder(kWon);
        case LevelEndEvent::OutOfSteps:
            return receiverOrder(kOutOfSteps);
        case LevelEndEvent::Failed:
            return receiverOrder(kFailed);
        case LevelEndEvent::Report:
            return receiverOrder(kReport);
        case LevelEndEvent::GaveUp:
            return receiverOrder(kGaveUp);
        case LevelEndEvent::Quit:
            return receiverOrder(kQuit);
        case LevelEndEvent::Restart:
            return receiverOrder(kRestart);
        case LevelEndEvent::BackHome:
            return receiverOrder(kBackHome);
    }
    return {nullptr, 0};
}
