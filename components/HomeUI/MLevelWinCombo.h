#pragma once
// The win-streak feature of the level-start popup.
#include "core/gamedata/MPlayerData.h"

class MLevelWinCombo {
public:
    // The feature is unlocked once the player's last level is above index 10.
    static bool isUnlock() { return MPlayerData::getInstance()->getLastLevel() > 10; }
};
