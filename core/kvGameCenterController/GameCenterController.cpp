#include "core/kvGameCenterController/GameCenterController.h"

#include "SingletonRegistry.h"
#include "engine/platform/FileUtils.h"

const engine::Vec2 GameCenterController::Origin{0.f, 0.f};

namespace {
GameCenterController*& instanceSlot() {
    static GameCenterController* instance = nullptr;
    return instance;
}
}  // namespace

GameCenterController* GameCenterController::getInstance() {
    GameCenterController*& slot = instanceSlot();
    if (!slot) {
        slot = new GameCenterController();
        REGISTER_SINGLETON_RESET(GameCenterController);
    }
    return slot;
}

void GameCenterController::resetForTest() {
    GameCenterController*& slot = instanceSlot();
    engine::safeRelease(slot);
}

GameCenterController::GameCenterController() {
    _variableConfig = engine::FileUtils::getInstance()->getValueMapFromFile("animation.plist");
}

GameCenterController::~GameCenterController() = default;
