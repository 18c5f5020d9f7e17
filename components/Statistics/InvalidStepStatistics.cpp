#include "components/Statistics/InvalidStepStatistics.h"

#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

void onLevelEnd(LevelEnd&) {
    InvalidStepStatistics::getInstance()->sendToServer();
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "InvalidStepStatistics::sendToServer", &onLevelEnd}});

}  // namespace
