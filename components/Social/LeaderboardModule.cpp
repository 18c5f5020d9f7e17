#include "components/Social/LeaderboardModule.h"

#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

// A won level with stars signs up for the tournament.
void onLevelWon(LevelEnd& end) {
    if (end.stars <= 0) return;
    LeaderboardModule* tournament = LeaderboardModule::getInstance();
    const int statusBefore = tournament->getStatus();
    tournament->signup(end.stars, end.level);
    tournament->recalculateLeaderborad();
    if (!(statusBefore != 1 && tournament->getStatus() == 1)) tournament->playerSuccessLevel();
}

// A champions play reports its stars instead of saving progress.
void onChampionLevelWon(LevelEnd& end) {
    LeaderboardModule::getInstance()->addPlayerStarCount(end.level, end.stars, 1);
}

const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Won, "LeaderboardModule::signup", &onLevelWon},
    {LevelEndEvent::Won, "LeaderboardModule::addPlayerStarCount", &onChampionLevelWon,
     &LevelEndTable::inChampionPlay},
});

}  // namespace
