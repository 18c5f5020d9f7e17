/*
 * Collects what one shot did and turns it into guide counters. Touch times, switches, the bounce
 * flag and the precision flag are set while the shot is made; shootComplete adds the board's
 * result and reads them all, so it has to run last. The analytics dictionary is told only at level
 * indexes below 20, the level's tallies whatever the level.
 */
#include "components/Statistics/GuideStatistics.h"

#include <cmath>
#include <set>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Shooter/ShootModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "components/Statistics/UserOperationStatistics.h"
#include "core/board/MMap.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"

namespace {

int64_t nowMillis() {
    return static_cast<int64_t>(engine::Clock::getInstance().engineTime() * 1000.0);
}

// Where the next shot leaves from, in the aim space; none without a shooter.
bool shotStart(engine::Vec2& start) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    MShooterUI* queue = shooter ? shooter->getShooterUI() : nullptr;
    if (!queue) return false;
    start = CoreFunc::convertToSmartScaleSpace(queue->getShootBubbleWorldPos());
    return true;
}

}  // namespace

void GuideStatistics::touchStart() {
    _touchStart = nowMillis();
}

// Needs touchStart first: with a start still at 0 the duration would be the whole clock reading. A
// touch from 2.0 to 2.65 seconds gives 650, which isDrag accepts.
void GuideStatistics::touchEnd() {
    _touchDuration = nowMillis() - _touchStart;
}

// Two points are one straight segment, so a third point means the path turned on its way.
void GuideStatistics::shoot(size_t pathPoints) {
    _bounce = pathPoints > 2;
}

void GuideStatistics::isPrecisionShoot(float slope, const engine::Vec2& target) {
    _precise = false;
    engine::Vec2 start;
    if (!shotStart(start)) return;
    ShootModule* shots = ShootModule::getInstance();
    // The nudge is made on the angle, so it turns the aim equally whether the slope is flat or
    // steep. Slope 1 is tried again as about 1.020 and 0.980.
    const double angle = std::atan(static_cast<double>(slope));
    for (const double turn : {0.01, -0.01}) {
        ShootModule::Path path;
        path.reserve(8);
        shots->aim(static_cast<float>(std::tan(angle + turn)), start, path, nullptr);
        if (path.size() < 2) continue;
        // The cell is read from the point before the path's last one. If either nudged aim still
        // ends in the target cell, the shot had room for error and stays not precise.
        path.pop_back();
        if (MMap::screenLocation2Grid(path.back()) == target) return;
    }
    const engine::Vec2 end = MMap::grid2ScreenLocation(target);
    const float width = engine::Director::getInstance()->getWinSize().width;
    const engine::Vec2 left = ShootModule::getMid(start, end, 0.f);
    const engine::Vec2 right = ShootModule::getMid(start, end, width);
    // Counts the unblocked ways to the target: straight, and by the turning point at each side,
    // where both legs must be free. One open way or none leaves the shot precise.
    int routes = 0;
    if (!shots->isCollision(start, end)) ++routes;
    if (!shots->isCollision(start, left) && !shots->isCollision(left, end)) ++routes;
    if (!shots->isCollision(start, right) && !shots->isCollision(right, end)) ++routes;
    _precise = routes <= 1;
}

void GuideStatistics::shootComplete() {
    GameModelController* model = GameModelController::getInstance();
    // A drop alone makes the shot a hit, so _dropped is settled before _hit.
    _dropped = model->getDropNumStatistics() > 0.f;
    _hit = _dropped || model->getEliminateNumStatistics() > 0.f;
    const int level = model->getGameLevel();
    const bool counted = level < 20;
    GTUserCustomIntDicMgr* dic = GTUserCustomIntDicMgr::getInstance();
    UserOperationStatistics* tallies = UserOperationStatistics::getInstance();

    if (_hit && _precise) {
        if (counted) dic->alterAimlineB(1);
        tallies->alterAimlineBTimes(1);
    }
    if (isDrag()) {
        if (level == 0) dic->alterAimlineC(1);
        if (counted) dic->alterAimlineD(1);
        tallies->alterAimlineDTimes(1);
    }

    if (_bounce && _hit) {
        if (counted) dic->alterGuideBounceA(1);
        tallies->alterBounceATimes(1);
    }
    // Counts every completed shot, banked or not, unlike the two bounce counters around it.
    if (counted) dic->alterGuideBounceB(1);
    tallies->alterBounceBTimes(1);
    if (_bounce && _hit && _dropped) {
        if (counted) dic->alterGuideBounceC(1);
        tallies->alterBounceCTimes(1);
    }
    if (level == 1 && isDrag()) dic->alterGuideBounceD(1);

    if (_hit && _switchTimes > 0) {
        if (counted) dic->alterGuideSwitchA(1);
        tallies->alterSwitchTimes(1);
    }
    // Only when the shot count reads 1 at level index 2: 1 for a switch that hit, 2 for a switch
    // that missed, 3 for a miss without a switch. A hit without a switch records nothing.
    if (level == 2 && MPlayerData::getInstance()->getShootBubbleNum() == 1) {
        if (_switchTimes > 0)
            dic->alterGuideSwitchC(_hit ? 1 : 2);
        else if (!_hit)
            dic->alterGuideSwitchC(3);
    }
}

bool GuideStatistics::isGuideLevel(int levelIndex) {
    static const std::set<int> kLevels = {1, 2, 3, 4, 6, 8, 11, 12, 14, 17, 19, 20, 22, 31, 41, 61, 81};
    return kLevels.count(levelIndex) != 0;
}
