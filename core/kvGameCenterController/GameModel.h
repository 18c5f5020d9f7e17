#pragma once
// The record of one level attempt: score, stars, steps left, star standards,
// maxima, the result and the items and powers used. Owned (retained) by
// GameModelController; the result screens read it after the level.
#include <map>

#include "engine/base/Ref.h"
#include "engine/base/ClampedCast.h"

enum GameResult : int {
    GameResult_None = -1,
    GameResult_OutOfSteps = 0,
    GameResult_Won = 1,
};

// Why a level ended early; set by the board's plaster logic.
enum MDeadType : int {
    MDeadType_None = 0,
    MDeadType_Plaster = 1,  // a plaster reached a buddy
};

class GameModel : public engine::Ref {
public:
    // Autoreleased; the controller retains it. Creation sets every number to -1,
    // init then sets level, score and stars to 0.
    static GameModel* create();
    virtual bool init();

    int getScore() const { return _score; }
    void setScore(int score) { _score = score; }
    // Saturates at the ends of int.
    void addScore(int points) { _score = engine::clampedCast<int>(int64_t(_score) + points); }
    int getStars() const { return _stars; }
    void setStars(int stars) { _stars = stars; }
    // The new best stars when this attempt raised the level's saved stars; -1 otherwise.
    int getStarRd() const { return _starRd; }
    void setStarRd(int stars) { _starRd = stars; }
    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getGameIsland() const { return _gameIsland; }
    void setGameIsland(int island) { _gameIsland = island; }
    bool isGameWin() const { return _gameWin; }
    void setGameWin(bool won) { _gameWin = won; }

    int getStepNum() const { return _stepNum; }
    // Negative counts are stored as 0.
    void setStepNum(int steps) { _stepNum = steps < 0 ? 0 : steps; }
    int getBubbleNum() const { return _bubbleNum; }
    void setBubbleNum(int num) { _bubbleNum = num; }
    int getBuddyNum() const { return _buddyNum; }
    void setBuddyNum(int num) { _buddyNum = num; }

    int getOneStarStandard() const { return _oneStarStandard; }
    int getTwoStarStandard() const { return _twoStarStandard; }
    int getThreeStarStandard() const { return _threeStarStandard; }
    void setOneStarStandard(int score) { _oneStarStandard = score; }
    void setTwoStarStandard(int score) { _twoStarStandard = score; }
    void setThreeStarStandard(int score) { _threeStarStandard = score; }

    // The setters of the maxima keep the larger of the old and the new value.
    int getHighScore() const { return _highScore; }
    void setHighScore(int score) { _highScore = score > _highScore ? score : _highScore; }
    int getHighCombo() const { return _highCombo; }
    void setHighCombo(int combo) { _highCombo = combo > _highCombo ? combo : _highCombo; }
    int getHighDrop() const { return _highDrop; }
    void setHighDrop(int drop) { _highDrop = drop > _highDrop ? drop : _highDrop; }

    bool isNoChange() const { return _noChange; }
    void setNoChange(bool value) { _noChange = value; }
    bool isAllBounce() const { return _allBounce; }
    void setAllBounce(bool value) { _allBounce = value; }
    bool isShootBubble() const { return _shootBubble; }
    void setShootBubble(bool value) { _shootBubble = value; }
    bool isOver() const { return _isOver; }
    void setIsOver(bool over) { _isOver = over; }
    MDeadType getDeadType() const { return _deadType; }
    void setDeadType(MDeadType type) { _deadType = type; }
    GameResult getGameResult() const { return _gameResult; }
    void setGameResult(GameResult result) { _gameResult = result; }

    // Adds count to the item's entry (an entry starts at 0).
    void setPropUseDetail(int item, int count) { _propUseDetail[item] += count; }
    std::map<int, int> getPropUseDetail() const { return _propUseDetail; }
    void setIsUsedPower(int item, bool used) { _usedPower[item] = used; }
    // An item never set answers false (and is recorded as false).
    bool isUsedPower(int item) { return _usedPower[item]; }
    void setIsCanUsePower(int item, bool can) { _canUsePower[item] = can; }
    bool isCanUsePower(int item) { return _canUsePower[item]; }
    void cancelPower(int item) { _canUsePower[item] = false; }

    void changeNumOfType(int type, int delta) { _numOfType[type] += delta; }
    int getNumOfType(int type) const;
    void setAllBubbleForType(int type, int count) { _allBubbleForType[type] = count; }
    int getAllBubbleForType(int type) const;
    void setItem(int item, int count) { _items[item] = count; }
    void setFreeItem(int item, int count) { _items[item] = count; }
    int getItem(int item) const;

protected:
    GameModel() = default;

private:
    int _score = -1;
    int _stars = -1;
    int _starRd = -1;
    int _level = -1;
    int _gameIsland = -1;
    bool _gameWin = false;
    int _stepNum = -1;
    int _bubbleNum = -1;
    int _buddyNum = -1;
    int _oneStarStandard = -1;
    int _twoStarStandard = -1;
    int _threeStarStandard = -1;
    int _highScore = -1;
    int _highCombo = -1;
    int _highDrop = -1;
    bool _noChange = true;
    bool _allBounce = true;
    bool _shootBubble = false;
    bool _isOver = false;
    MDeadType _deadType = MDeadType_None;
    GameResult _gameResult = GameResult_None;
    std::map<int, int> _propUseDetail;
    std::map<int, bool> _usedPower;
    std::map<int, bool> _canUsePower;
    std::map<int, int> _numOfType;
    std::map<int, int> _allBubbleForType;
    std::map<int, int> _items;
};
