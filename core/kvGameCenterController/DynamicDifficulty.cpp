/*
 * Turns level results into lucky values, counters and a history. A finished attempt is added to
 * the history first, then the level and global values are recorded before they are changed, and
 * then the new values are set. The setters clamp, so the update formulas may run past the limits.
 * The global and colour fields start at -1, which no clamped value can be, and that marks them as
 * not yet read from the settings.
 */
#include "core/kvGameCenterController/DynamicDifficulty.h"

#include <algorithm>
#include <cmath>

#include "CoreFunc.h"
#include "components/GameUI/ConsoleReadouts.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/UserDefault.h"

namespace {

constexpr float kLuckyMax = 6.f;
constexpr float kColorLuckyMin = 10.f;
constexpr float kColorLuckyMax = 20.f;

// Anything not above 0 (NaN included) is 0, anything not below 6 is 6.
float clampLucky(float value) {
    if (!(value > 0.f)) return 0.f;
    if (!(value < kLuckyMax)) return kLuckyMax;
    return value;
}

float clampColorLucky(float value) {
    // Written as negated tests because every comparison with NaN is false: a NaN ends up as 10.
    if (!(value >= kColorLuckyMin)) return kColorLuckyMin;
    if (!(value < kColorLuckyMax)) return kColorLuckyMax;
    return value;
}

// The record's rounding: value plus one half, truncated.
int roundForRecord(float value) {
    // Keeps two decimals as a whole number: 1.25 gives 125.5 and is recorded as 125.
    return static_cast<int>(value * 100.f + 0.5f);
}

}  // namespace

float DynamicDifficulty::getGlobalLucky() {
    if (_globalLucky < 0.f) {
        _globalLucky = clampLucky(engine::UserDefault::getInstance()->getFloatForKey(kGlobalLuckyKey, 0.f));
    }
    return _globalLucky;
}

void DynamicDifficulty::setGlobalLucky(float value) {
    const float clamped = clampLucky(value);
    // Comparing through the getter loads the stored value first, so the -1 mark is never taken for
    // the old value.
    if (clamped != getGlobalLucky()) {
        _globalLucky = clamped;
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setFloatForKey(kGlobalLuckyKey, clamped);
        store->flush();
    }
    ConsoleReadouts::globalLucky(_globalLucky);
}

float DynamicDifficulty::getLevelLucky(int level) {
    return _levelLucky[level];
}

void DynamicDifficulty::setLevelLucky(int level, float value) {
    _levelLucky[level] = clampLucky(value);
}

bool DynamicDifficulty::isCurrentLevelLast() const {
    // Uses the level of the running game, not the one passed to the win and failure updates, so
    // changing the last level before those updates run changes whether the colour value moves.
    return GameModelController::getInstance()->getGameLevel() == MPlayerData::getInstance()->getLastLevel();
}

float DynamicDifficulty::getColorLuckyValue() {
    if (!isCurrentLevelLast()) return kColorLuckyMax;
    if (_colorLucky < 0.f) {
        _colorLucky =
            clampColorLucky(engine::UserDefault::getInstance()->getFloatForKey(kColorLuckyKey, kColorLuckyMax));
    }
    return _colorLucky;
}

void DynamicDifficulty::setColorLuckyValue(float value) {
    if (!isCurrentLevelLast()) return;
    _colorLucky = clampColorLucky(value);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey(kColorLuckyKey, _colorLucky);
    store->flush();
    ConsoleReadouts::colorLucky(_colorLucky);
}

void DynamicDifficulty::setContinuousSuccessCnt(int count) {
    _continuousSuccess = count;
    ConsoleReadouts::comboSuccess(count);
}

void DynamicDifficulty::pushLevelStatus(int level, bool won) {
    _history[level].push_back(won);
}

int DynamicDifficulty::getContinuousFailedCnt(int level) const {
    const auto it = _history.find(level);
    if (it == _history.end()) return 0;
    int failures = 0;
    // Walks back from the newest attempt to the latest win: win, fail, fail gives 2, and a win at
    // the end gives 0.
    for (auto entry = it->second.rbegin(); entry != it->second.rend() && !*entry; ++entry) ++failures;
    return failures;
}

int DynamicDifficulty::getAllPlayedFailedTimes() const {
    int failures = 0;
    for (const auto& level : _history) {
        failures += static_cast<int>(std::count(level.second.begin(), level.second.end(), false));
    }
    return failures;
}

int DynamicDifficulty::getAllPlayedTimes() const {
    int entries = 0;
    for (const auto& level : _history) entries += static_cast<int>(level.second.size());
    return entries;
}

int DynamicDifficulty::getLevelPlayedTimes(int level) const {
    const auto it = _history.find(level);
    return it == _history.end() ? 0 : static_cast<int>(it->second.size());
}

void DynamicDifficulty::onLevelEntered(int level) {
    ++_enterLevelTimes;
    if (_enterLevelTimes != 1) return;
    setLevelLucky(level, 1.f);
    const float floor = CoreFunc::getUserGroup() == 2 ? 0.7f : 1.f;
    // Only ever raises: in group 2 a stored 0.4 becomes 0.7, while 2.5 stays.
    if (getGlobalLucky() <= floor) setGlobalLucky(floor);
}

void DynamicDifficulty::recordLuck(float levelLucky, float globalLucky, int userGroup, int successCount,
                                   int extraSteps) const {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    if (!recorder->isRecord()) return;
    recorder->setLuckValue(
        RecordLuckMsg{roundForRecord(levelLucky), roundForRecord(globalLucky), userGroup, successCount, extraSteps});
}

void DynamicDifficulty::onLevelWon(int level, int stars, int remainingSteps, int extraSteps) {
    pushLevelStatus(level, true);
    // The win is counted before recordLuck, so the recorded run includes it.
    setContinuousSuccessCnt(_continuousSuccess + 1);
    if (MPlayerData::getInstance()->getCurSkill() == 0) setColorLuckyValue(getColorLuckyValue() - 1.f);

    const float levelLucky = getLevelLucky(level);
    const float global = getGlobalLucky();
    const int group = CoreFunc::getUserGroup();
    recordLuck(levelLucky, global, group, _continuousSuccess, extraSteps);

    // Three stars match no branch and leave the level value as it is.
    if (stars <= 1) {
        setLevelLucky(level, levelLucky + 0.6f);
    } else if (stars == 2) {
        setLevelLucky(level, levelLucky + 0.3f);
    } else if (stars == 4) {
        setLevelLucky(level, 0.f);
    }

    // Extra steps take back the win counted above, so a run of 4 stays 4.
    if (extraSteps > 0) setContinuousSuccessCnt(std::max(_continuousSuccess - 1, 0));

    // Steps that would be left without the extra ones: 3 left after 5 extra gives -2, a win that
    // needed the help.
    const int spare = remainingSteps - extraSteps;
    const int starClass = GameModelController::stepNum2Star(spare);
    // Lowers the result by 0.1 for each win of the run beyond k. It reads the run when called, so
    // the cuts above and below count. In group 3 with star class 1, a run of 8 gives p(6) = 0.2
    // and a net rise of 0.5.
    auto p = [this](int k) { return std::max((_continuousSuccess - k) * 0.1f, 0.f); };
    // Stays unchanged for groups other than 2 and 3; setting it then only refreshes the console.
    float next = global;
    if (spare < 0) {
        setContinuousSuccessCnt(std::max(_continuousSuccess - 2, 0));
        if (group == 3) next = global + 0.7f - p(6);
        if (group == 2) next = global + 0.5f - p(6);
    } else if (group == 3) {
        if (starClass <= 1) next = global + 0.7f - p(6);
        else if (starClass == 2) next = global + 0.3f - p(5);
        else if (starClass == 3) next = global - p(4);
        else next = global - 0.3f - p(3);
    } else if (group == 2) {
        if (starClass <= 1) next = global + 0.5f - p(6);
        else if (starClass == 2) next = global + 0.2f - p(5);
        else if (starClass == 3) next = global - p(4);
        else next = global - 0.2f - p(3);
    }
    setGlobalLucky(next);
}

void DynamicDifficulty::onLevelFailed(int level) {
    pushLevelStatus(level, false);
    // The fraction is dropped before recording and raising: 2.6 is recorded as 2 and becomes 3.
    const float levelWhole = std::trunc(getLevelLucky(level));
    const float globalWhole = std::trunc(getGlobalLucky());
    const int group = CoreFunc::getUserGroup();
    recordLuck(levelWhole, globalWhole, group, _continuousSuccess,
               GameModelController::getInstance()->getAdditionalShootBubNumForLucky());
    setLevelLucky(level, levelWhole + 1.f);
    if (group == 3) setGlobalLucky(globalWhole + 1.f);
    if (group == 2) setGlobalLucky(globalWhole + 0.7f);
    // Cleared only after recordLuck, which reports the run that this failure ends.
    setContinuousSuccessCnt(0);
    setColorLuckyValue(getColorLuckyValue() + 1.f);
}
