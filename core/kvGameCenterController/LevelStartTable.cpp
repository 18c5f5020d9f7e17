/*
 * Holds the run order of the level start's receivers as one list of names per event, and picks the
 * list, or the event's own name, by a switch. A string is the only link to a receiver here, so a
 * misspelt name still compiles. A new event needs a case in both switches.
 */
#include "core/kvGameCenterController/LevelStartTable.h"

namespace {

// The order of the level start's rows, listed once: each name is a receiver
// registered from its owner's file.
const char* const kReset[] = {
    "ElementStatistics::reset",
    "UserOperationStatistics::reset",
    "InvalidStepStatistics::destroyInstance",
    "SkillsStatistics::destroyInstance",
};

const char* const kEntered[] = {
    "MAdUtils::preloadInterstitial",
};

const char* const kBuilt[] = {
    "MAdUtils::preloadVideo",
    "UserProfileStatistics::level21ThreeStarStatistics",
};

}  // namespace

ReceiverOrder LevelStartTable::orderOf(LevelStartEvent event) {
    switch (event) {
        case LevelStartEvent::Reset:
            return receiverOrder(kReset);
        case LevelStartEvent::Entered:
            return receiverOrder(kEntered);
        case LevelStartEvent::Built:
            return receiverOrder(kBuilt);
    }
    // A value outside the enum gets an order with no names in it.
    return {nullptr, 0};
}

const char* LevelStartTable::eventName(LevelStartEvent event) {
    switch (event) {
        case LevelStartEvent::Reset:
            return "reset";
        case LevelStartEvent::Entered:
            return "entered";
        case LevelStartEvent::Built:
            return "built";
    }
    return "?";
}

LevelStartTable::Table& LevelStartTable::table() {
    static Table all = makeTable();
    return all;
}
