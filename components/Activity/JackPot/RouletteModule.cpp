/*
 * Turns stored settings into the wheel's progress, slot odds and weekend timing, and draws the
 * slots. initVar copies the stored open time, grade and open level into fields, and upgrade and
 * reset write the last two back. The failed and jackpot counters have no field: their getters read
 * the store on each call, so getWeights, getPropIndex and onOutOfSteps work on the same numbers. A
 * level that ends out of steps raises the failed count and with it slot 0's weight, until a draw
 * of slot 0 clears it.
 */
#include "RouletteModule.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/UserDefault.h"

// The jackpot slot pays item 4 by the thousand and slot 1 pays item 0: the
// table is kept as the game has it.
const int RouletteModule::PRIZE_LIST[5][8] = {
    {4, 0, 1, 2, 3, 5, 6, 7},           {1000, 1, 1, 1, 1, 1, 1, 1}, {3000, 2, 2, 2, 2, 2, 2, 2},
    {10000, 3, 3, 3, 3, 3, 3, 3},       {50000, 4, 4, 4, 4, 4, 4, 4},
};

namespace {
std::unique_ptr<RouletteModule>& instanceSlot() {
    static std::unique_ptr<RouletteModule> instance;
    return instance;
}
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
int lastLevel() { return MPlayerData::getInstance()->getLastLevel(); }
// grade^grade as a float power: 1, 4, 27, 256.
float gradePower(int grade) {
    const float g = static_cast<float>(grade);
    return std::pow(g, g);
}
}  // namespace

RouletteModule* RouletteModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<RouletteModule>();
        REGISTER_SINGLETON_RESET(RouletteModule);
        // isOpen answers false, so the object starts with the header's initial values (grade 1,
        // open level -1); the stored ones arrive with a later initVar, such as the one in getNum.
        if (slot->isOpen()) slot->initVar();
    }
    return slot.get();
}

void RouletteModule::resetForTest() { instanceSlot().reset(); }

bool RouletteModule::initVar() {
    const std::string text = store()->getStringForKey(kOpenTimeKey, "");
    // The 64-bit time is kept as decimal text; an empty text gives 0, which getRemainingTime takes
    // as a period long past.
    _openTime = text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
    _grade = store()->getIntegerForKey(kGradeKey, 1);
    _openLevel = store()->getIntegerForKey(kOpenLevelKey, -1);
    if (_openLevel == -1) {
        _openLevel = lastLevel();
        // Stored at once so that later calls count from the same level: begun at 30, a last level
        // of 33 makes getNum 3.
        store()->setIntegerForKey(kOpenLevelKey, _openLevel);
    }
    return true;
}

bool RouletteModule::isOpen() const {
    if (TimeModule::getInstance()->isServerTimeOK()) (void)lastLevel();
    return false;
}

int RouletteModule::getGradeNum() const {
    switch (_grade) {
        case 1: return 2;
        case 2: return 4;
        case 3: return 8;
        case 4: return 15;
        default: return _grade;
    }
}

int RouletteModule::getNum() {
    initVar();
    return lastLevel() - _openLevel;
}

void RouletteModule::getProgress(int& passed, int& needed) {
    // getNum has to come first: its initVar loads the grade that getGradeNum then reads.
    passed = getNum();
    needed = getGradeNum();
}

bool RouletteModule::isFull() {
    if (!isOpen()) return false;
    initVar();
    return lastLevel() - _openLevel >= getGradeNum();
}

int RouletteModule::getGoldNum() const {
    // A stored grade outside 1..4 reads the nearest row rather than past the table.
    const int row = _grade < 1 ? 1 : (_grade > kMaxGrade ? kMaxGrade : _grade);
    return PRIZE_LIST[row][0];
}

void RouletteModule::upgrade() {
    if (_grade <= 3) {
        _grade += 1;
        store()->setIntegerForKey(kGradeKey, _grade);
    }
    _openLevel = lastLevel();
    store()->setIntegerForKey(kOpenLevelKey, _openLevel);
}

void RouletteModule::reset() {
    _openLevel = lastLevel();
    store()->setIntegerForKey(kOpenLevelKey, _openLevel);
    _grade = 1;
    store()->setIntegerForKey(kGradeKey, _grade);
}

int64_t RouletteModule::periodEnd(int64_t openTime) {
    TimeModule::Date opened;
    TimeModule::getTimeDate(openTime, &opened);
    // Goes back to midnight of the opening day, from a Sunday one more day to Saturday, then two
    // days on. Opened on Sunday at 10:30, it goes to Saturday 00:00 and ends on Monday 00:00.
    int64_t end = openTime - opened.hour * 3600 - opened.minute * 60 - opened.second;
    if (opened.weekday == 0) end -= 86400;
    return end + 172800;
}

int64_t RouletteModule::secondsToMonday(const TimeModule::Date& date) {
    // Saturday 20:15:30 gives 168 - 144 - 20 + 24 = 28 hours, less 930 seconds: 99870. Sunday is
    // weekday 0 and counts only the rest of its own day.
    const int64_t hours = (date.weekday == 0 ? 0 : 168 - 24 * date.weekday) - date.hour + 24;
    return hours * 3600 - date.minute * 60 - date.second;
}

int64_t RouletteModule::getRemainingTime() {
    if (!isOpen()) return 0;
    if (_openTime < 0) initVar();
    TimeModule::Date date;
    const int64_t now = TimeModule::getInstance()->getServerTime(&date);
    if (date.weekday != 0 && date.weekday != 6) return 0;
    // Storing now as the open time moves the period's end to the coming Monday, so the next call
    // in the same weekend does not reset the grade again.
    if (now > periodEnd(_openTime)) {
        _openTime = now;
        reset();
        char text[32];
        std::snprintf(text, sizeof(text), "%" PRId64, now);
        store()->setStringForKey(kOpenTimeKey, text);
    }
    return secondsToMonday(date);
}

int RouletteModule::getFailedTimes() const { return store()->getIntegerForKey(kFailedTimesKey, 0); }

void RouletteModule::setFailedTimes(int times) {
    if (lastLevel() < kFailedCountFromLevel) return;
    store()->setIntegerForKey(kFailedTimesKey, times);
}

int RouletteModule::getJackpotTimes() const { return store()->getIntegerForKey(kJackPotTimesKey, 0); }

void RouletteModule::setJackpotTimes(int times) { store()->setIntegerForKey(kJackPotTimesKey, times); }

float RouletteModule::probabilityOfJackPot() const {
    if (_forcedSlot >= 0) return -1.f;
    const float failed = static_cast<float>(getFailedTimes());
    const float jackpots = static_cast<float>(getJackpotTimes());
    return failed / gradePower(_grade) / (100.f * (jackpots + 1.f));
}

void RouletteModule::getWeights(float weights[kSlots]) const {
    const float failed = static_cast<float>(getFailedTimes());
    const float jackpots = static_cast<float>(getJackpotTimes());
    // With 40 failed, 1 jackpot and grade 2 this is 40 / 4 / 200 * 100 = 5, and the other seven
    // slots get 95 / 7, about 13.57 each.
    const float jackpot = failed / gradePower(_grade) / (100.f * jackpots + 100.f) * 100.f;
    weights[0] = jackpot;
    for (int i = 1; i < kSlots; ++i) weights[i] = (100.f - jackpot) / 7.f;
}

int RouletteModule::getPropIndex() {
    // A forced slot skips the counters as well: it neither counts as a jackpot nor clears the
    // failed count.
    if (_forcedSlot >= 0) return _forcedSlot;
    float weights[kSlots];
    getWeights(weights);
    const int index = CoreFunc::getRandomIndexForRatioArray2(std::vector<float>(weights, weights + kSlots));
    if (index == 0) {
        setJackpotTimes(getJackpotTimes() + 1);
        setFailedTimes(0);
    }
    return index;
}

namespace {

void onOutOfSteps(LevelEnd&) {
    RouletteModule* wheel = RouletteModule::getInstance();
    wheel->setFailedTimes(wheel->getFailedTimes() + 1);
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::OutOfSteps, "RouletteModule::setFailedTimes", &onOutOfSteps}});

}  // namespace
