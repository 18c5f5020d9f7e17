#include "components/Social/UserInfoModule.h"

#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

void onLevelWon(LevelEnd&) {
    UserInfoModule::getInstance()->c2s_uploadUserInfo(nullptr);
}

const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "UserInfoModule::c2s_uploadUserInfo",
                                            &onLevelWon, &LevelEndTable::outsideChampionPlay}});

}  // namespace
