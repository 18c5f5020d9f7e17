/*
 * Reports the level's misses when the level ends and drops the instance at the next level's reset,
 * so that counts never carry over.
 */
#include "components/Statistics/InvalidStepStatistics.h"

#include "CoreFunc.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "core/kvGameCenterController/LevelStartTable.h"

void InvalidStepStatistics::sendToServer() const {
    // The order fixes the item: four misses in a row send 4 of 1000, 2 of 1001 and 1 each of 1002
    // and 1003.
    const int counts[] = {_misses, _streakOf2, _streakOf3, _streakOf4};
    for (int i = 0; i < 4; ++i) {
        if (counts[i] != 0) CoreFunc::getItem(1000 + i, counts[i]);
    }
}

namespace {

void onLevelEnd(LevelEnd&) {
    InvalidStepStatistics::getInstance()->sendToServer();
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "InvalidStepStatistics::sendToServer", &onLevelEnd}});

// Each level counts in a fresh instance.
void onLevelReset(LevelStart&) {
    InvalidStepStatistics::destroyInstance();
}

const bool kLevelStart =
    LevelStartTable::add({{LevelStartEvent::Reset, "InvalidStepStatistics::destroyInstance", &onLevelReset}});

}  // namespace
