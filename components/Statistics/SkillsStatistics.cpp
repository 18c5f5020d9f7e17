/*
 * Adds each booster change to an in-memory tally and, while the level index allows it, passes the
 * same amount on to the analytics dictionary. Two handlers entered in the level tables during
 * static initialization tie this to the life of a level: giving up turns boosters left charged
 * into failure counts and stored settings, and a reset destroys the instance so that the tallies
 * start again from zero. The failure counts bypass both the tallies and the level test.
 */
#include "components/Statistics/SkillsStatistics.h"

#include "components/SkillsModule/SkillsModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "core/kvGameCenterController/LevelStartTable.h"
#include "engine/base/UserDefault.h"

bool SkillsStatistics::isCanStatistics() {
    // Index 19 still counts and index 20 no longer does.
    return GameModelController::getInstance()->getGameLevel() < 20;
}

void SkillsStatistics::alterFaildTimesWithoutPropRocket(int n) {
    GTUserCustomIntDicMgr::getInstance()->alterFaildTimesWithoutPropRocket(n);
}

void SkillsStatistics::alterFaildTimesWithoutPropBomb(int n) {
    GTUserCustomIntDicMgr::getInstance()->alterFaildTimesWithoutPropBomb(n);
}

void SkillsStatistics::alterPropBombPowerTotalNum(int n) {
    // The tally grows before the level test, so it is kept on every level: with n = 1 at index 25,
    // _bombCharged rises by 1 and the dictionary is not called.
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

namespace {

// A level given up with the rock or the bomb charged full and not fired counts
// a failure without the booster, and the next level guides the booster.
void onLevelGivenUp(LevelEnd&) {
    SkillsModule* skills = SkillsModule::getInstance();
    const bool rocketLeft = skills->isSkillsFulled(SkillType_Rock) && !skills->isSkillsFired(SkillType_Rock);
    const bool bombLeft = skills->isSkillsFulled(SkillType_Bomb) && !skills->isSkillsFired(SkillType_Bomb);
    if (rocketLeft) SkillsStatistics::getInstance()->alterFaildTimesWithoutPropRocket(1);
    if (bombLeft) SkillsStatistics::getInstance()->alterFaildTimesWithoutPropBomb(1);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Written on every given-up level, also as false, so a flag set by an earlier level does not
    // linger.
    settings->setBoolForKey("UserData_PropNeedGuide", rocketLeft || bombLeft);
    if (rocketLeft || bombLeft) {
        // Goes up by one per level, not per booster: with both left over, each failure count gets
        // 1 and this also gets 1. An absent key reads as 0, so the first such level stores 1.
        settings->setIntegerForKey(
            "UserData_FulledPropButFaildLevelContinueTimes",
            settings->getIntegerForKey("UserData_FulledPropButFaildLevelContinueTimes", 0) + 1);
    }
    settings->flush();
}

// The constant exists for its initializer, which registers the handler before the game runs.
const bool kLevelEnd = LevelEndTable::add(
    {{LevelEndEvent::GaveUp, "SkillsStatistics::alterFaildTimesWithoutProp", &onLevelGivenUp}});

// Each level counts in a fresh instance.
void onLevelReset(LevelStart&) {
    SkillsStatistics::destroyInstance();
}

const bool kLevelStart =
    LevelStartTable::add({{LevelStartEvent::Reset, "SkillsStatistics::destroyInstance", &onLevelReset}});

}  // namespace
