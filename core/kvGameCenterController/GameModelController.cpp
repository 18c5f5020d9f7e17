#include "core/kvGameCenterController/GameModelController.h"

namespace {
std::unique_ptr<GameModelController>& instanceSlot() {
    static std::unique_ptr<GameModelController> instance;
    return instance;
}
}  // namespace

GameModelController* GameModelController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<GameModelController>();
    return slot.get();
}

void GameModelController::resetForTest() {
    instanceSlot().reset();
}

GameModelController::~GameModelController() {
    engine::safeRelease(_model);
}

void GameModelController::newGameModel() {
    engine::safeRelease(_model);
    _model = GameModel::create();
    _model->retain();
    _combo = 0;
}
