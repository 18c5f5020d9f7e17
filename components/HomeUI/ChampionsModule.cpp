#include "components/HomeUI/ChampionsModule.h"

#include <cstdlib>

#include "components/HomeUI/MLevelLayer.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Log.h"

bool ChampionsModule::isOpened() const {
    return MPlayerData::getInstance()->getLastLevel() >= MMapData::getInstance()->getMaxLevel();
}

int ChampionsModule::randLevel() const {
    const int span = MMapData::getInstance()->getMaxLevel() - kFirstDrawnLevel;
    // The draw needs a group of more than 100 levels; rand() % 0 or of a
    // negative span is undefined.
    if (span <= 0) return -1;
    return std::rand() % span + kFirstDrawnLevel;
}

void ChampionsModule::startChampionPlay(int level) {
    _play = std::make_unique<ChampionPlayData>();
    _play->level = level;
}

void ChampionsModule::startLevel() {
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
