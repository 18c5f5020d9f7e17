#include "components/GamePower/GamePowerWinCombo.h"

#include "engine/2d/ProgressTimer.h"

void GamePowerWinCombo::updateProgress(int streak) {
    const float percent = streak <= 0 ? 0.f : streak == 1 ? 36.f : streak == 2 ? 68.f : 100.f;
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) bar->setPercentage(percent);
}
