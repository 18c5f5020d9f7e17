#pragma once
// The level model's controller: owns the current attempt (GameModel) and the
// counters beside it: combo, drops, per-shot scores and statistics, the extra
// steps given in the level, the level's colours and the one-time warning
// flags. Created on first use, never destroyed (a fresh one per test).
#include <memory>
#include <vector>

#include "core/kvGameCenterController/GameModel.h"
#include "engine/base/Types.h"

class GameModelController {
public:
    // Inline: the board asks for it on every pop and drop.
    static GameModelController* getInstance() { return s_instance ? s_instance : createInstance(); }
    static void resetForTest();
    ~GameModelController();

    // ---- the attempt ---------------------------------------------------------------
    // Releases the current attempt and starts a new one; combo and miss combo := 0.
    void newGameModel();
    void deleteGameModel();
    // Per level entry: the counters of the attempt go back to 0 (champion flag,
    // drop combo, per-shot scores and the drop number stay).
    void reset();
    // The current attempt; none before the first newGameModel.
    GameModel* getGameModel() const { return _model; }

    // Index from 0 of the level being played, or of the last one played.
    int getGameLevel() const { return _model ? _model->getLevel() : _level; }
    void setLevel(int level);
    int getGameScore() const { return _model ? _model->getScore() : 0; }
    int getGameStars() const { return _model ? _model->getStars() : 0; }
    void setGameStar(int stars);
    void addScore(int points);
    bool isGameWin() const { return _model && _model->isGameWin(); }
    void setGameWin(bool won);
    GameResult getGameResult() const { return _model ? _model->getGameResult() : GameResult_None; }
    void setGameResult(GameResult result);
    // 1 when the stored island is 0 or below.
    int getGameIsland() const;
    void setGameIsLand(int island);
    void setBubbleNum(int num);
    void setBuddyNum(int num);
    // The level's step count from the level data, kept as the steps left; answers it.
    int initLevelBubbleSum();
    // The star standards from the first three target scores of the level.
    void setGameScoreStandard();
    // Stars reached by score against ascending thresholds: the leading
    // thresholds reached, stopping at the first above the score.
    static int starsForScore(const std::vector<int>& targets, int score);

    // ---- steps ---------------------------------------------------------------------
    int getStepNum() const { return _model ? _model->getStepNum() : 0; }
    // Stores steps (negative as 0); with notify, announces the new count.
    void setStepNum(int steps, bool notify);
    // Dispatches "CustomEvent_updateStepNum" with a pointer to the int count.
    void updateStepNum(int steps);
    bool outOfStep() const { return getStepNum() <= 0; }
    // 4 above 9 steps, 3 above 5, 2 above 2, 1 above 0, else 0.
    static int stepNum2Star(int steps);

    // ---- score and combo -----------------------------------------------------------
    int getCombo() const { return _combo; }
    void setCombo(int combo) { _combo = combo; }
    void missCombo() { _combo = 0; }
    // combo - 1, at least 0.
    int getDropCombo() const { return _combo > 0 ? _combo - 1 : 0; }
    // With count 0 nothing; otherwise combo += count and the high combo follows.
    void gainCombo(const engine::Vec2& position, int count, float delay);
    void playComboSound() {}
    int getComboMultiple() const;
    int getComboScore() const;
    int getBubbleMissCombeNum() const { return _bubbleMissComboNum; }

    void gainDrop();
    void missDrop() { _dropCombo = 0; }
    int getDropComboCount() const { return _dropCombo; }
    void addCurDropNum() { ++_curDropNum; }
    void resetCurDropNum() { _curDropNum = 0; }
    int getCurDropNum() const { return _curDropNum; }
    bool isPlayBubbleSoundForJump() const { return _curDropNum % 2 == 1; }
    bool isPlayBubbleSoundForDrop() const { return _curDropNum % 2 == 1 && _curDropNum <= 30; }

    void resetCurScore() { _explodeScore = _dropScore = 0; }
    void addCurExplodeScore(int points) { _explodeScore += points; }
    void addCurDropScore(int points) { _dropScore += points; }
    int getCurExplodeScore() const { return _explodeScore; }
    int getCurDropScore() const { return _dropScore; }

    // The shot's counts (set back to 0 as each shot lands) and the level's sums
    // of them, which only the level's reset clears.
    void setDropNumStatistics(float n) { _dropNumStatistics = n; }
    void addDropNumStatistics(float n) {
        _dropNumStatistics += n;
        _levelDropNum += n;
    }
    float getDropNumStatistics() const { return _dropNumStatistics; }
    void setEliminateNumStatistics(float n) { _eliminateNumStatistics = n; }
    void addEliminateNumStatistics(float n) {
        _eliminateNumStatistics += n;
        _levelEliminateNum += n;
    }
    float getEliminateNumStatistics() const { return _eliminateNumStatistics; }
    float getLevelDropNum() const { return _levelDropNum; }
    float getLevelEliminateNum() const { return _levelEliminateNum; }

    // ---- other counters --------------------------------------------------------------
    int getAdditionalShootBubNumForLucky() const { return _additionalShootBubNum; }
    // Also shown by the developer console.
    void setAdditionalShootBubNumForLucky(int n);
    int getFailedTimes() const { return _failedTimes; }
    void setFailedTimes(int times) { _failedTimes = times; }
    // Stores the colour bit set and its number of set bits.
    void setLevelsColor(int colors);
    int getLevelsColor() const { return _levelsColor; }
    int getLevelsColorCount() const { return _levelsColorCount; }
    bool isChampionPlay() const { return _isChampionPlay; }
    void setIsChampionPlay(bool value) { _isChampionPlay = value; }
    int getNormalBubbleContinueShootCount() const { return _normalBubbleContinueShootCount; }
    void setNormalBubbleContinueShootCount(int n) { _normalBubbleContinueShootCount = n; }
    int getComboBreakLevel20() const { return _comboBreakLevel20; }
    void setComboBreakLevel20(int n) { _comboBreakLevel20 = n; }
    int getComboBreakLevel11() const { return _comboBreakLevel11; }
    void setComboBreakLevel11(int n) { _comboBreakLevel11 = n; }
    int getRocketBuddyCount() const { return _rocketBuddyCount; }
    void setRocketBuddyCount(int n) { _rocketBuddyCount = n; }

    static int getScreenHeight() { return 960; }
    static bool isSuperShooter() { return false; }
    void addSkillPoint(int) {}
    void addCoin(int) {}
    void saveGameOverType(int) {}

    // ---- one-time warnings -------------------------------------------------------------
    bool isWarnUserCollectBombOrFrame() const { return _warn.collectBombOrFrame; }
    void setWarnUserCollectBombOrFrame(bool v) { _warn.collectBombOrFrame = v; }
    bool isPropTryToExplodeBubRock() const { return _warn.propTryRock; }
    void setPropTryToExplodeBubRock(bool v) { _warn.propTryRock = v; }
    bool isBubRockWarned() const { return _warn.rockWarned; }
    void setBubRockWarned(bool v) { _warn.rockWarned = v; }
    bool isBubFlashDropped() const { return _warn.flashDropped; }
    void setBubFlashDropped(bool v) { _warn.flashDropped = v; }
    bool isBubFlashDropWarned() const { return _warn.flashDropWarned; }
    void setBubFlashDropWarned(bool v) { _warn.flashDropWarned = v; }
    bool isBubArrowDropped() const { return _warn.arrowDropped; }
    void setBubArrowDropped(bool v) { _warn.arrowDropped = v; }
    bool isBubArrowDropWarned() const { return _warn.arrowDropWarned; }
    void setBubArrowDropWarned(bool v) { _warn.arrowDropWarned = v; }
    bool isBubBogDropped() const { return _warn.bogDropped; }
    void setBubBogDropped(bool v) { _warn.bogDropped = v; }
    bool isBubBogDropWarned() const { return _warn.bogDropWarned; }
    void setBubBogDropWarned(bool v) { _warn.bogDropWarned = v; }
    bool isPropTryToExplodeSwitchOff() const { return _warn.propTrySwitchOff; }
    void setPropTryToExplodeSwitchOff(bool v) { _warn.propTrySwitchOff = v; }
    bool isPropTryToExplodeSwitchOffWarned() const { return _warn.switchOffWarned; }
    void setPropTryToExplodeSwitchOffWarned(bool v) { _warn.switchOffWarned = v; }

private:
    static GameModelController* createInstance();
    struct WarningFlags {
        bool collectBombOrFrame = false;
        bool propTryRock = false;
        bool rockWarned = false;
        bool flashDropped = false;
        bool flashDropWarned = false;
        bool arrowDropped = false;
        bool arrowDropWarned = false;
        bool bogDropped = false;
        bool bogDropWarned = false;
        bool propTrySwitchOff = false;
        bool switchOffWarned = false;
    };

    GameModel* _model = nullptr;
    int _level = 0;
    int _combo = 0;
    int _dropCombo = 0;
    int _explodeScore = 0;
    int _dropScore = 0;
    int _bubbleMissComboNum = 0;
    int _curDropNum = 0;
    float _dropNumStatistics = 0.f;
    float _eliminateNumStatistics = 0.f;
    float _levelDropNum = 0.f;
    float _levelEliminateNum = 0.f;
    int _additionalShootBubNum = 0;
    int _failedTimes = 0;
    int _levelsColor = 0;
    int _levelsColorCount = 0;
    bool _isChampionPlay = false;
    int _normalBubbleContinueShootCount = 0;
    int _comboBreakLevel20 = 0;
    int _comboBreakLevel11 = 0;
    int _rocketBuddyCount = 0;
    WarningFlags _warn;

    static inline GameModelController* s_instance = nullptr;
};

// Answers the SDK's question for the level being played.
class GameDelegateForSDK {
public:
    static GameDelegateForSDK* getInstance();
    static void resetForTest();
    // The level index while a game scene exists, else -1.
    int getGameLevel() const;
};
