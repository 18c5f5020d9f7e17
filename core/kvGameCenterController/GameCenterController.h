#pragma once
// The level flow: runs one level from the level-start popup until its result
// is saved or the level is left. Starts the level, builds the board when the
// game scene is configured, runs the opening sequence, checks the end after
// every shot by level mode, wins, fails and saves, and keeps the difficulty
// values. Created on first use, lives for the process (a fresh one per test).
#include <functional>
#include <map>
#include <memory>

#include "core/board/MBubLoader.h"
#include "core/kvGameCenterController/DynamicDifficulty.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"

namespace engine {
class FiniteTimeAction;
class ActionInterval;
}  // namespace engine

enum class LevelEndEvent : int;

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

    // The shooter origin (world): (320, 264) until the shooting role's entrance
    // stores its touch node's place; the bubbles' screen tests use y + 30.
    static engine::Vec2 Origin;

    // ---- level start (level indexes from 0) ---------------------------------------------
    // From the level popup: fresh level model, the mode's music, the game scene.
    // False (logged, nothing changed) for a level that cannot be entered: see
    // MMapData::checkHaveGameLevel.
    bool levelStartup(int level);
    // The same or another level anew in a new game scene; false as levelStartup.
    bool levelRestart(int level);
    // The scene switch of levelStartup (restart false) or levelRestart (true)
    // for a level model the caller has already set up; false as levelStartup.
    bool enterPreparedLevel(int level, bool restart);
    // Called by the game scene at the end of its configuration: builds the level.
    void beforeEnterGame();
    // The end of the opening camera move: the opening sequence starts.
    void enterGame() { handleEnterGame(); }
    void handleEnterGame();
    // The level services' reset at every level entry.
    void reset();
    // Preloads the level's bubble resources and sounds.
    void gameCache();
    // Opens or closes the game touch while the game scene is current.
    void setTouchable(bool touchable);
    // Opens the settings view while a level is played.
    void pause();
    void resume() {}
    void next();
    // The end of a level as reported by its end paths; type: a GameOverType.
    void gameOver(int type);
    // Runs the level-end table's rows of event for the level being played:
    // the screens that give up, leave or restart a level report it here.
    void endLevel(LevelEndEvent event);
    // The level flow's own rows of the level-end table (LevelEndTable.h).
    struct LevelEndRows;
    // Every shot: one step fewer (outside tutorial levels), then the last-moves check.
    void efx_roleShoot();
    void efx_roleWin(float delay);
    void efx_roleLose() {}
    void move2rightPlaceCallBack() {}
    void undo();
    // The level model's power-used flag of the item.
    bool useItem(int item);
    // None outside a level.
    MBubLoader* getBubbleLoader() const { return _bubbleLoader.get(); }

    // ---- camera -----------------------------------------------------------------------
    // The opening move of the board: after delay it scrolls the battle layer by
    // distance, then the game is entered; with distance 0 it only waits.
    void moveCameraDown(float delay, float distance);
    // The preview of a board taller than the game area: up, wait, back down.
    void moveCameraUpDown();
    void speedupMoveCamera();
    engine::ActionInterval* getCameraMoveUpAction();
    engine::ActionInterval* getCameraMoveDownAction();
    float getCameraSpeed() const { return _cameraSpeed; }
    virtual engine::ActionInterval* getMoveUp() const { return _moveUp; }
    virtual void setMoveUp(engine::ActionInterval* action);
    virtual engine::ActionInterval* getMoveDown() const { return _moveDown; }
    virtual void setMoveDown(engine::ActionInterval* action);
    virtual engine::FiniteTimeAction* getMoveUpCallback() const { return _moveUpCallback; }
    virtual void setMoveUpCallback(engine::FiniteTimeAction* action);
    virtual engine::FiniteTimeAction* getMoveDownCallback() const { return _moveDownCallback; }
    virtual void setMoveDownCallback(engine::FiniteTimeAction* action);
    // The camera moves (the opening scroll or the preview) while this is true.
    bool isCameraMoving() const { return _moveDown || _moveUp; }

    // ---- level end -----------------------------------------------------------------------
    // The end check after a shot or a special bubble's step, starting at t;
    // answers when the board has settled.
    float checkGameOver(float t);
    // True when the level was won (false when only the fast pass won it).
    bool checkNormalLevelOver(float t);
    bool checkNoBuddyLevelOver(float t);
    bool checkGhostLevelOver(float t);
    // No buddy bubble is left on the board.
    bool checkSpecialGameOver();
    // Out of steps: the out-of-moves offer opens.
    void gameLastTen(float t);
    // The last-moves warning, once per level at 5 steps or fewer.
    void lastTenBall();
    void gameFailed();
    // The win's bonus pop and the won panel; answers the length of its sequence.
    // The bonus score is added once per level, however many ask.
    float popBonusBubbles(float delay);
    void saveProgress();
    void gameSuccess();
    void gameSuccessAnimFinished() {}
    void popFinished();
    void box2dDropFinished();
    bool isPopFinished() const { return _popFinished; }
    // Whether this level's win has paid its bonus pop.
    bool isBonusAdded() const { return _bonusAdded; }
    bool isBox2dDropFinished() const { return _dropFinished; }
    bool isPlayGameSuccessFinish() const { return _successFinished; }
    void setPlayGameSuccessFinish(bool finished) { _successFinished = finished; }

    // ---- opening sequence -------------------------------------------------------------
    // Raises the step counter and runs the new step.
    void playNextGameTips();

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
    // Steps 1 to 3 of a level's start: in a level, a fresh model, the music.
    void _prepareLevel(int level);
    // True (logged) when the level cannot be entered.
    bool _refuseUnplayable(int level) const;
    void _winNormal(float t);
    void _lessonGuide(int button, int textId, bool swallow);
    void _afterCameraMove();

    std::unique_ptr<MBubLoader> _bubbleLoader;
    engine::ActionInterval* _moveUp = nullptr;
    engine::ActionInterval* _moveDown = nullptr;
    engine::FiniteTimeAction* _moveUpCallback = nullptr;
    engine::FiniteTimeAction* _moveDownCallback = nullptr;
    float _cameraSpeed = 1.f;
    bool _popFinished = false;
    bool _dropFinished = false;
    bool _successFinished = false;
    bool _bonusAdded = false;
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
