#include "components/Guide/GuideLevelController.h"

#include "core/kvGameCenterController/GameCenterController.h"

bool GuideLevelController::startCustomGuideLevel(int level) {
    if (level != 0 && level != 1) return true;
    _lessonRunning = true;
    return false;
}

void GuideLevelController::finishCallBack() {
    if (!_lessonRunning) return;
    _lessonRunning = false;
    GameCenterController::getInstance()->playNextGameTips();
}
