#pragma once
// The level model's controller: which level is played, its combo count.
#include <memory>

#include "core/kvGameCenterController/GameModel.h"

class GameModelController {
public:
    static GameModelController* getInstance();
    static void resetForTest();
    ~GameModelController();

    // Releases the current attempt and starts a new one.
    void newGameModel();
    // The current attempt; none before the first newGameModel.
    GameModel* getGameModel() const { return _model; }
    int getGameScore() const { return _model ? _model->getScore() : 0; }
    int getGameStars() const { return _model ? _model->getStars() : 0; }
    void setGameStar(int stars) {
        if (_model) _model->setStars(stars);
    }
    void addScore(int points) {
        if (_model) _model->addScore(points);
    }

    // Index from 0 of the level being played, or of the last one played.
    int getGameLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getCombo() const { return _combo; }
    void missCombo() { _combo = 0; }

private:
    GameModel* _model = nullptr;
    int _level = 0;
    int _combo = 0;
};
