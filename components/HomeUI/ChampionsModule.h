#pragma once
// The champions mode: the replay record of a champion level, when one is played.
#include <memory>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

struct ChampionPlayData {
    int level = 0;
    int stars = 0;
    int enterCount = 0;
    bool played = false;
};

class ChampionsModule {
public:
    static ChampionsModule* getInstance() {
        if (!SingletonSlot<ChampionsModule>::exists()) REGISTER_SINGLETON_RESET(ChampionsModule);
        return SingletonSlot<ChampionsModule>::get();
    }
    static void resetForTest() { SingletonSlot<ChampionsModule>::reset(); }

    // None unless a champion level is being played.
    ChampionPlayData* getChampionPlayData() const { return _play.get(); }
    void startChampionPlay(int level) {
        _play = std::make_unique<ChampionPlayData>();
        _play->level = level;
    }
    void endChampionPlay() { _play.reset(); }

private:
    std::unique_ptr<ChampionPlayData> _play;
};
