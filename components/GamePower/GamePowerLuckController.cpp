/*
 * Keeps the luck counters in UserDefault, with the open-box count also cached in a member from
 * construction on. The other stored values are read from the store at each call, and several of
 * their setters do nothing before the late levels. A failed level arrives through the handler
 * registered at the end, which creates the controller if needed.
 */
#include "GamePowerLuckController.h"

#include <algorithm>

#include "SingletonRegistry.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/UserDefault.h"

namespace {
GamePowerLuckController*& instance() {
    static GamePowerLuckController* controller = nullptr;
    return controller;
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
}  // namespace

GamePowerLuckController* GamePowerLuckController::getInstance() {
    if (!instance()) {
        instance() = new GamePowerLuckController();
        REGISTER_SINGLETON_RESET(GamePowerLuckController);
    }
    return instance();
}

void GamePowerLuckController::resetForTest() {
    delete instance();
    instance() = nullptr;
}

GamePowerLuckController::GamePowerLuckController()
    : _openBoxTime(store()->getIntegerForKey(kOpenBoxTimeKey, 0)) {}

bool GamePowerLuckController::atLateLevel() {
    return GameModelController::getInstance()->getGameLevel() >= kLateLevel;
}

int GamePowerLuckController::getOpenBoxTime() {
    // The stored number may be negative, so the cached copy is repaired here before add and
    // subtract build on it.
    if (_openBoxTime < 0) _openBoxTime = 0;
    return _openBoxTime;
}

void GamePowerLuckController::addOpenBoxTime() {
    // At 3 this gives min(4, 3) = 3, which equals the cached count, so nothing is written; from 2
    // it stores 3.
    const int count = std::min(getOpenBoxTime() + 1, kMaxOpenBoxTime);
    if (count == _openBoxTime) return;
    _openBoxTime = count;
    store()->setIntegerForKey(kOpenBoxTimeKey, _openBoxTime);
}

void GamePowerLuckController::subOpenBoxTime() {
    // At 0 this passes -1, which setOpenBoxTime() raises back to 0.
    setOpenBoxTime(getOpenBoxTime() - 1);
}

void GamePowerLuckController::setOpenBoxTime(int count) {
    _openBoxTime = std::max(count, 0);
    store()->setIntegerForKey(kOpenBoxTimeKey, _openBoxTime);
}

void GamePowerLuckController::addGameLevelFailedTimes(int n) {
    // With the limit at 39, a failure at level index 38 is not counted and one at 39 is. The level
    // is the model's current one, so it must still be the failed level when this runs.
    if (!atLateLevel()) return;
    store()->setIntegerForKey(kFailedTimesKey, getGameLevelFailedTimes() + n);
    store()->flush();
}

int GamePowerLuckController::getGameLevelFailedTimes() const {
    return store()->getIntegerForKey(kFailedTimesKey, 0);
}

bool GamePowerLuckController::getIsPlayerOpenBox() const {
    return store()->getBoolForKey(kOpenBoxKey, false);
}

void GamePowerLuckController::setIsPlayerOpenBox(bool opened) {
    if (atLateLevel()) store()->setBoolForKey(kOpenBoxKey, opened);
}

int GamePowerLuckController::getNotKeepClick() const {
    return store()->getIntegerForKey(kNotKeepClickKey, 0);
}

void GamePowerLuckController::setNotKeepClick(int count) {
    if (atLateLevel()) store()->setIntegerForKey(kNotKeepClickKey, count);
}

bool GamePowerLuckController::getIsSpeicalBox() const {
    return store()->getBoolForKey(kSpecialBoxKey, false);
}

void GamePowerLuckController::setIsSpeicalBox(bool special) {
    store()->setBoolForKey(kSpecialBoxKey, special);
}

namespace {

void onLevelFailed(LevelEnd&) {
    GamePowerLuckController::getInstance()->addGameLevelFailedTimes(1);
}

// Initialising this constant is what adds the handler to the table; no other code here refers to
// it.
const bool kLevelEnd = LevelEndTable::add(
    {{LevelEndEvent::Failed, "GamePowerLuckController::addGameLevelFailedTimes", &onLevelFailed}});

}  // namespace
