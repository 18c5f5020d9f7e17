#include "GamePowerLuckController.h"
#include "SingletonRegistry.h"

#include "engine/base/UserDefault.h"

namespace {
GamePowerLuckController*& instance() {
    static GamePowerLuckController* controller = nullptr;
    return controller;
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

bool GamePowerLuckController::getIsPlayerOpenBox() const {
    return engine::UserDefault::getInstance()->getBoolForKey(kOpenBoxKey, false);
}

void GamePowerLuckController::setIsPlayerOpenBox(bool opened) {
    engine::UserDefault::getInstance()->setBoolForKey(kOpenBoxKey, opened);
}
