#include "components/Statistics/UserProfileStatistics.h"

#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

// After the save: a win below 3 saved stars.
void onLevelWon(LevelEnd& end) {
    MPlayerLevel* saved = MPlayerData::getInstance()->getUserLevel(end.level);
    if (saved && saved->getStars() < 3) UserProfileStatistics::getInstance()->addWinButLessThan3StarsTimes();
}

void onLevelEnd(LevelEnd& end) {
    UserProfileStatistics::getInstance()->statistics(end.gameOverType);
}

const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Won, "UserProfileStatistics::addWinButLessThan3StarsTimes", &onLevelWon,
     &LevelEndTable::outsideChampionPlay},
    {LevelEndEvent::Report, "UserProfileStatistics::statistics", &onLevelEnd},
});

}  // namespace
