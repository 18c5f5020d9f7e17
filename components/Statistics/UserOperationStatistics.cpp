#include "components/Statistics/UserOperationStatistics.h"

#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

void onLevelEnd(LevelEnd&) {
    UserOperationStatistics::getInstance()->sendToServer();
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "UserOperationStatistics::sendToServer", &onLevelEnd}});

}  // namespace
