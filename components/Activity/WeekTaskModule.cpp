#include "components/Activity/WeekTaskModule.h"

#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

void onLevelFailed(LevelEnd& end) {
    WeekTaskModule::getInstance()->onLevelFailed(end.level);
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Failed, "WeekTaskModule::onLevelFailed", &onLevelFailed}});

}  // namespace
