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

template <size_t N>
LevelEndOrder listOf(const char* const (&names)[N]) {
    return {names, N};
}

}  // namespace

LevelEndOrder levelEndOrder(LevelEndEvent event) {
    switch (event) {
        case LevelEndEvent::Won:
            return listOf(kWon);
        case LevelEndEvent::OutOfSteps:
            return listOf(kOutOfSteps);
        case LevelEndEvent::Failed:
            return listOf(kFailed);
        case LevelEndEvent::Report:
            return listOf(kReport);
    }
    return {nullptr, 0};
}
