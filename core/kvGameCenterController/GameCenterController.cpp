#include "core/kvGameCenterController/GameCenterController.h"

#include "LoadTimeDefaults.h"
#include "SingletonRegistry.h"
#include "engine/platform/FileUtils.h"

const engine::Vec2 GameCenterController::Origin = GameCenterControllerDefaults::origin();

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
