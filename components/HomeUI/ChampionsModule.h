#pragma once
// The champions mode: open once every level of the player's group is passed,
// when an earlier level is replayed as a "League" level. Keeps the record of
// the current champions play (in memory only). Nothing in the game starts a
// champions play, so the record never exists there. Created on first use,
// never destroyed; engine thread.
#include <memory>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

struct ChampionPlayData {
    int level = 0;
    // Times the level was entered in this champions play.
    int playCount = 0;
    // Of the won play, 0 to 3.
    int stars = 0;
    bool finished = false;
};

class ChampionsModule {
public:
    // The first level index a champions play draws.
    static constexpr int kFirstDrawnLevel = 100;

    static ChampionsModule* getInstance() {
        if (!SingletonSlot<ChampionsModule>::exists()) REGISTER_SINGLETON_RESET(ChampionsModule);
        return SingletonSlot<ChampionsModule>::get();
    }
    static void resetForTest() { SingletonSlot<ChampionsModule>::reset(); }

    bool isOpened() const;
    // A level index from 100 to the group's last; -1 when the group has 100
    // levels or fewer (no level to draw).
    int randLevel() const;
    // None unless a champions play is on.
    ChampionPlayData* getChampionPlayData() const { return _play.get(); }
    // A new record for the level, replacing any other.
    void startChampionPlay(int level);
    // Starts (or goes on with an unfinished) champions play: the level-start
    // popup opens for its level. Nothing when no level can be drawn.
    void startLevel();

private:
    std::unique_ptr<ChampionPlayData> _play;
};
