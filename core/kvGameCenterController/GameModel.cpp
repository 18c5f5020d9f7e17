#include "core/kvGameCenterController/GameModel.h"

GameModel* GameModel::create() {
    auto* model = new GameModel();
    model->init();
    model->autorelease();
    return model;
}

bool GameModel::init() {
    _score = 0;
    _stars = 0;
    return true;
}
