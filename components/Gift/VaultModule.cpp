#include "components/Gift/VaultModule.h"

#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

// A won level may add to the vault when it is the player's last level, and
// unlocks the vault from its unlock level on.
void onLevelWon(LevelEnd& end) {
    VaultModule* vault = VaultModule::getInstance();
    vault->enabledCollect(end.level == MPlayerData::getInstance()->getLastLevel());
    if (end.level >= vault->getUnlockLevel() && !vault->isUnlock()) vault->setUnlockStatus(true);
}

const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "VaultModule::enabledCollect", &onLevelWon}});

}  // namespace
