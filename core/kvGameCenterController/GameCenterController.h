#pragma once
// The level flow: runs one level from the level-start popup until its result
// is saved or the level is left. Starts the level, builds the board when the
// game scene is configured, runs the opening sequence, checks the end after
// every shot by level mode, wins, fails and saves, and keeps the difficulty
// values. Created on first use, lives for the process (a fresh one per test).
#include <functional>
#include <map>
#include <memory>

#include "core/kvGameCenterController/DynamicDifficulty.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"

namespace engine {
class Action;
class ActionInterval;
class CallFunc;
}  // namespace engine

enum GameOverType : int {
    GameOverType_Win = 0,
    GameOverType_Fail = 1,
    GameOverType_Restart = 2,
    GameOverType_Quit = 3,
};

enum GameStatus : int {
    GameStatus_Over = 0,
    GameStatus_Playing = 1,
};

class GameCenterController : public engine::Ref {
public:
    static GameCenterController* getInstance();
    static void resetForTest();
    ~GameCenterController() override;

    // The shooter's point, (320, 264); the bubbles' screen tests use its y + 30 as the lower limit.
    static const engine::Vec2 Origin;

    // ---- status and per-level state ------------------------------------------------
    GameStatus getGameStatus() const { return _gameStatus; }
    void setGameStatus(GameStatus status) { _gameStatus = status; }
    // When set, the next end check wins the level (developer console).
    void setIsFastPassLevel(bool on) { _fastPass = on; }
    bool isFastPassLevel() const { return _fastPass; }
    void addRocketNum() { ++_rocketNum; }
    void subRocketNum() { --_rocketNum; }
    int getRocketNum() const { return _rocketNum; }
    void setStrikedPos(const engine::Vec2& position) { _strikedPos = position; }
    engine::Vec2 getStrikedPos() const { return _strikedPos; }
    bool isDrawAimlineOffset() const { return _drawAimlineOffset; }
    void setIsDrawAimlineOffset(bool on) { _drawAimlineOffset = on; }
    int getStarsBeforeEnterLevel() const { return _starsBeforeEnterLevel; }
    int getPlayedGameLevel() const { return _playedGameLevel; }
    int getTipsStep() const { return _tipsStep; }
    std::map<int, int> getTask2progressChanged() const { return _taskProgressChanged; }
    void clearTask2progressChanged() { _taskProgressChanged.clear(); }
    // The "animation.plist" document, read when the controller is created.
    const engine::ValueMap& getVariableConfig() const { return _variableConfig; }

    // Counters offered to their readers; the level flow does not change them.
    virtual int getGameWinCount() const { return _gameWinCount; }
    virtual void setGameWinCount(int count) { _gameWinCount = count; }
    virtual int getGameFailCount() const { return _gameFailCount; }
    virtual void setGameFailCount(int count) { _gameFailCount = count; }
    virtual int getGamePauseCount() const { return _gamePauseCount; }
    virtual void setGamePauseCount(int count) { _gamePauseCount = count; }
    // Whether the last win was won with 4 stars.
    virtual bool getIsGetCrown() const { return _isGetCrown; }
    virtual void setIsGetCrown(bool crown) { _isGetCrown = crown; }

    // ---- difficulty values ---------------------------------------------------------
    DynamicDifficulty& difficulty() { return _difficulty; }
    float getGlobalLucky() { return _difficulty.getGlobalLucky(); }
    void setGlobalLucky(float value) { _difficulty.setGlobalLucky(value); }
    float getLevelLucky(int level) { return _difficulty.getLevelLucky(level); }
    void setLevelLucky(int level, float value) { _difficulty.setLevelLucky(level, value); }
    float getColorLuckyValue() { return _difficulty.getColorLuckyValue(); }
    void setColorLuckyValue(float value) { _difficulty.setColorLuckyValue(value); }
    int getContinuousSuccessCnt() const { return _difficulty.getContinuousSuccessCnt(); }
    void setContinuousSuccessCnt(int count) { _difficulty.setContinuousSuccessCnt(count); }
    int getEnterLevelTimes() const { return _difficulty.getEnterLevelTimes(); }
    void pushLevelStatus(int level, bool won) { _difficulty.pushLevelStatus(level, won); }
    int getContinuousFailedCnt(int level) const { return _difficulty.getContinuousFailedCnt(level); }
    int getAllPlayedFailedTimes() const { return _difficulty.getAllPlayedFailedTimes(); }
    int getAllPlayedTimes() const { return _difficulty.getAllPlayedTimes(); }
    int getLevelPlayedTimes(int level) const { return _difficulty.getLevelPlayedTimes(level); }

private:
    GameCenterController();

    GameStatus _gameStatus = GameStatus_Over;
    bool _fastPass = false;
    int _rocketNum = 0;
    int _tipsStep = 0;
    bool _lastTenShown = false;
    bool _drawAimlineOffset = false;
    int _starsBeforeEnterLevel = 0;
    int _playedGameLevel = -1;
    engine::Vec2 _strikedPos;
    std::map<int, int> _taskProgressChanged;
    engine::ValueMap _variableConfig;
    int _gameWinCount = 0;
    int _gameFailCount = 0;
    int _gamePauseCount = 0;
    bool _isGetCrown = true;
    DynamicDifficulty _difficulty;
};
