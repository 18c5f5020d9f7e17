#include "components/Statistics/DbgInfoMgr.h"

#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

void onLevelWon(LevelEnd& end) {
    DbgInfoMgr::getIntance()->setStepWinStatistics(end.level + 1,
                                                   MPlayerData::getInstance()->getShootBubbleNum());
}

const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "DbgInfoMgr::setStepWinStatistics",
                                            &onLevelWon, &LevelEndTable::wonOutsideChampionPlay}});

}  // namespace
