/*
 * Decides when the champions mode is open, draws a level to replay and keeps one record of the
 * current play. startLevel() creates or reuses that record and opens the level, and a handler in
 * the level-end table later closes it with the stars won.
 */
#include "components/HomeUI/ChampionsModule.h"

#include <cstdlib>

#include "components/HomeUI/MLevelLayer.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Log.h"

bool ChampionsModule::isOpened() const {
    return MPlayerData::getInstance()->getLastLevel() >= MMapData::getInstance()->getMaxLevel();
}

// With a maximum level of 250 the span is 150, so the remainder runs from 0 to 149 and the result
// from 100 to 249.
int ChampionsModule::randLevel() const {
    const int span = MMapData::getInstance()->getMaxLevel() - kFirstDrawnLevel;
    // The draw needs a group of more than 100 levels; rand() % 0 or of a
    // negative span is undefined.
    if (span <= 0) return -1;
    return std::rand() % span + kFirstDrawnLevel;
}

void ChampionsModule::startChampionPlay(int level) {
    // The old record is destroyed here, so a pointer taken earlier from getChampionPlayData() must
    // not be kept across this call.
    _play = std::make_unique<ChampionPlayData>();
    _play->level = level;
}

void ChampionsModule::startLevel() {
    // An unfinished record keeps its level, so trying again does not draw another one.
    if (!_play || _play->finished) {
        const int level = randLevel();
        if (level < 0) {
            engine::log("champions: the level group has %d levels, none past %d to replay",
                        MMapData::getInstance()->getMaxLevel(), kFirstDrawnLevel);
            return;
        }
        startChampionPlay(level);
    }
    MLevelLayer::show(_play->level, LevelLayerType_Start, false, true, nullptr, true);
}

namespace {

// A won level ends a champion replay with its stars; a champions play counts.
void onLevelWon(LevelEnd& end) {
    if (ChampionPlayData* champion = ChampionsModule::getInstance()->getChampionPlayData()) {
        champion->finished = true;
        champion->stars = end.stars < 0 ? 0 : (end.stars > 3 ? 3 : end.stars);
    }
    MPlayerData* player = MPlayerData::getInstance();
    // The profile's count depends on the game model, not on the record above, so either can change
    // without the other.
    if (GameModelController::getInstance()->isChampionPlay())
        player->setChampionCount(player->getChampionCount() + 1);
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Won, "ChampionsModule::getChampionPlayData", &onLevelWon}});

}  // namespace
