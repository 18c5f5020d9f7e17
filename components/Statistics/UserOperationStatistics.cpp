/*
 * Ties the guide-event tallies to the level tables during static initialization: the report event
 * calls sendToServer, which has an empty body, and the reset event zeroes the counters in place.
 */
#include "components/Statistics/UserOperationStatistics.h"

#include "core/kvGameCenterController/LevelEndTable.h"
#include "core/kvGameCenterController/LevelStartTable.h"

namespace {

void onLevelEnd(LevelEnd&) {
    UserOperationStatistics::getInstance()->sendToServer();
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "UserOperationStatistics::sendToServer", &onLevelEnd}});

void onLevelReset(LevelStart&) {
    UserOperationStatistics::getInstance()->reset();
}

const bool kLevelStart =
    LevelStartTable::add({{LevelStartEvent::Reset, "UserOperationStatistics::reset", &onLevelReset}});

}  // namespace
