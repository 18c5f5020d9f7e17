#include "components/Statistics/SkillsStatistics.h"

#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/kvGameCenterController/GameModelController.h"

bool SkillsStatistics::isCanStatistics() {
    return GameModelController::getInstance()->getGameLevel() < 20;
}

void SkillsStatistics::alterFaildTimesWithoutPropRocket(int n) {
    GTUserCustomIntDicMgr::getInstance()->alterFaildTimesWithoutPropRocket(n);
}

void SkillsStatistics::alterFaildTimesWithoutPropBomb(int n) {
    GTUserCustomIntDicMgr::getInstance()->alterFaildTimesWithoutPropBomb(n);
}

void SkillsStatistics::alterPropBombPowerTotalNum(int n) {
    _bombCharged += n;
    if (isCanStatistics()) GTUserCustomIntDicMgr::getInstance()->alterPropBombPowerTotalNum(n);
}

void SkillsStatistics::alterPropRockPowerTotalNum(int n) {
    _rockCharged += n;
    if (isCanStatistics()) GTUserCustomIntDicMgr::getInstance()->alterPropRockPowerTotalNum(n);
}

void SkillsStatistics::alterPropBombPowerUseNum(int n) {
    _bombUsed += n;
    if (isCanStatistics()) GTUserCustomIntDicMgr::getInstance()->alterPropBombPowerUseNum(n);
}

void SkillsStatistics::alterPropRockPowerUseNum(int n) {
    _rockUsed += n;
    if (isCanStatistics()) GTUserCustomIntDicMgr::getInstance()->alterPropRockPowerUseNum(n);
}
