/*
 * Turns level events into analytics records. The report event runs every step of statistics, and
 * each step tests the level index itself, so a level touches only its own records and the seeker
 * code. The won event counts wins under three stars; that count is loaded from stored settings on
 * construction, written back at each change, and tells the first two seeker codes apart. The
 * level-built event makes up a seeker code that is still missing.
 */
#include "components/Statistics/UserProfileStatistics.h"

#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "components/Statistics/InvalidStepStatistics.h"
#include "components/Statistics/SkillsStatistics.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "core/kvGameCenterController/LevelStartTable.h"
#include "engine/base/UserDefault.h"

namespace {

constexpr int kWin = 0;
// What a level that was not won reports.
constexpr int kNotWon = 99;
// One above kNotWon, so a first attempt that is not won still reports a lower value, 99 against
// 100.
constexpr int kFirstAttemptRecord = 100;
constexpr int kSeekerLevels = 20;

int levelIndex() {
    return GameModelController::getInstance()->getGameLevel();
}

int shots(int type) {
    return type == kWin ? MPlayerData::getInstance()->getShootBubbleNum() : kNotWon;
}

int misses(int type) {
    if (type != kWin) return kNotWon;
    // Asking exists() first keeps this read from creating an instance; without one the win has 0
    // misses.
    return InvalidStepStatistics::exists() ? InvalidStepStatistics::getInstance()->getInvalidSteps() : 0;
}

using Record = void (GTUserCustomIntDicMgr::*)(int);

// A miss record: the first attempt of the level first sets it to 100, so it always lands.
void missRecord(int index, int type, Record init, Record alter) {
    if (levelIndex() != index) return;
    GTUserCustomIntDicMgr* dic = GTUserCustomIntDicMgr::getInstance();
    // The order matters: a first attempt won with 4 misses sends init 100, then alter 4. Later
    // attempts skip init, so the earlier record is not overwritten with 100.
    if (MPlayerData::getInstance()->getLevelEnterTimes(index) == 1) (dic->*init)(kFirstAttemptRecord);
    (dic->*alter)(misses(type));
}

}  // namespace

UserProfileStatistics::UserProfileStatistics()
    : _winsBelow3Stars(engine::UserDefault::getInstance()->getIntegerForKey(kWinsBelow3StarsKey, 0)) {}

void UserProfileStatistics::statistics(int type) {
    level1UseSteps(type);
    level1InvalidSteps(type);
    level2UseSteps(type);
    level2InvalidSteps(type);
    level3InvalidSteps(type);
    level4InvalidSteps(type);
    level4UseBombs();
    threeStarStatistics();
}

void UserProfileStatistics::level1UseSteps(int type) {
    // Index 0 is level 1. Only a win reports its shots; any other type sends 99.
    if (levelIndex() == 0) GTUserCustomIntDicMgr::getInstance()->alterLevel01UseSteps(shots(type));
}

void UserProfileStatistics::level2UseSteps(int type) {
    if (levelIndex() == 1) GTUserCustomIntDicMgr::getInstance()->alterLevel02UseSteps(shots(type));
}

void UserProfileStatistics::level1InvalidSteps(int type) {
    missRecord(0, type, &GTUserCustomIntDicMgr::initLevel01LoseSteps, &GTUserCustomIntDicMgr::alterLevel01LoseSteps);
}

void UserProfileStatistics::level2InvalidSteps(int type) {
    missRecord(1, type, &GTUserCustomIntDicMgr::initLevel02LoseSteps, &GTUserCustomIntDicMgr::alterLevel02LoseSteps);
}

void UserProfileStatistics::level3InvalidSteps(int type) {
    missRecord(2, type, &GTUserCustomIntDicMgr::initLevel03LoseSteps, &GTUserCustomIntDicMgr::alterLevel03LoseSteps);
}

void UserProfileStatistics::level4InvalidSteps(int type) {
    missRecord(3, type, &GTUserCustomIntDicMgr::initLevel04LoseSteps, &GTUserCustomIntDicMgr::alterLevel04LoseSteps);
}

void UserProfileStatistics::level4UseBombs() {
    if (levelIndex() != 3) return;
    // These tallies belong to the level that is ending and are destroyed at the next level reset,
    // so they have to be read before it.
    SkillsStatistics* skills = SkillsStatistics::getInstance();
    const int used = skills->useBombsNums();
    const int charged = skills->getBombsNums();
    int code = 0;
    // The fired count decides first: 3 fired gives 1, one fired of two charged gives 2, one of one
    // gives 3, and none fired gives 4 whether or not any was charged. One fired of three charged
    // matches no case and sends nothing.
    if (used > 1)
        code = 1;
    else if (used == 1 && charged == 2)
        code = 2;
    else if (used == 1 && charged == 1)
        code = 3;
    else if (used == 0)
        code = 4;
    if (code != 0) GTUserCustomIntDicMgr::getInstance()->alterLevel04UseBombs(code);
}

void UserProfileStatistics::threeStarStatistics() {
    GTUserCustomIntDicMgr* dic = GTUserCustomIntDicMgr::getInstance();
    // The value returned for 0 is taken as the code so far. While it is 0, levels below index 20
    // classify nothing; once a code exists it is worked out anew on every level.
    if (dic->alterUserSeekThreeStar(0) == 0 && levelIndex() < kSeekerLevels) return;
    MPlayerData* player = MPlayerData::getInstance();
    bool allThree = true, threeReplayed = false, wonOnceUnder = false, wonAgainUnder = false;
    for (int index = 0; index < kSeekerLevels; ++index) {
        MPlayerLevel* record = player->getUserLevel(index);
        // A level without a record has 0 stars and so rules out allThree.
        const int stars = record ? record->getStars() : 0;
        const int wins = player->getLevelWinTimes(index);
        if (stars >= 3) {
            threeReplayed = threeReplayed || wins > 1;
            continue;
        }
        allThree = false;
        wonOnceUnder = wonOnceUnder || wins == 1;
        wonAgainUnder = wonAgainUnder || wins > 1;
    }
    int code = 0;
    // The first matching case wins, so the order ranks the codes: a player with one three-star
    // level won twice and another level won twice under three stars gets 3, not 4. Without a
    // single recorded win or three-star level the code stays 0 and nothing is sent.
    if (allThree)
        code = _winsBelow3Stars > 0 ? 1 : 2;
    else if (threeReplayed)
        code = 3;
    else if (wonAgainUnder)
        code = 4;
    else if (wonOnceUnder)
        code = 5;
    if (code != 0) dic->alterUserSeekThreeStar(code);
}

void UserProfileStatistics::level21ThreeStarStatistics() {
    // An existing code is left alone here; below index 20 the called method returns by itself.
    if (GTUserCustomIntDicMgr::getInstance()->alterUserSeekThreeStar(0) == 0) threeStarStatistics();
}

void UserProfileStatistics::addWinButLessThan3StarsTimes() {
    if (levelIndex() >= kSeekerLevels) return;
    ++_winsBelow3Stars;
    engine::UserDefault::getInstance()->setIntegerForKey(kWinsBelow3StarsKey, _winsBelow3Stars);
}

namespace {

// After the save: a win below 3 saved stars.
void onLevelWon(LevelEnd& end) {
    // Judged by the stars in the player's record, not by the event. A level without a record is
    // not counted.
    MPlayerLevel* saved = MPlayerData::getInstance()->getUserLevel(end.level);
    if (saved && saved->getStars() < 3) UserProfileStatistics::getInstance()->addWinButLessThan3StarsTimes();
}

void onLevelEnd(LevelEnd& end) {
    UserProfileStatistics::getInstance()->statistics(end.gameOverType);
}

const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Won, "UserProfileStatistics::addWinButLessThan3StarsTimes", &onLevelWon,
     &LevelEndTable::outsideChampionPlay},
    {LevelEndEvent::Report, "UserProfileStatistics::statistics", &onLevelEnd},
});

void onLevelBuilt(LevelStart&) {
    UserProfileStatistics::getInstance()->level21ThreeStarStatistics();
}

const bool kLevelStart = LevelStartTable::add(
    {{LevelStartEvent::Built, "UserProfileStatistics::level21ThreeStarStatistics", &onLevelBuilt}});

}  // namespace
