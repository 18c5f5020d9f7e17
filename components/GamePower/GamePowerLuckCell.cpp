/*
 * Maps a power type to a timeline name and shows the count beside it.
 */
#include "components/GamePower/GamePowerLuckCell.h"

#include <string>

#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/Label.h"

const char* GamePowerLuckCell::timelineOf(int type) {
    switch (type) {
        case -2:
            return "3";
        case 1:
            return "2";
        case 2:
            return "1";
        case 8:
            return "4";
        default:
            return "";
    }
}

void GamePowerLuckCell::setGamePowerType(int type, int count) {
    const std::string timeline = timelineOf(type);
    // Type 18, the lives, has no case in timelineOf(), so no timeline starts, yet the count is
    // still written.
    if (!timeline.empty()) playAnim(timeline);
    if (auto* label = getCcbVarByName<engine::Label>("lbNum")) label->setString(std::to_string(count));
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GamePowerLuckCellLoader>("GamePowerLuckCell");
}  // namespace
