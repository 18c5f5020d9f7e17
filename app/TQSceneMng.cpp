#include "TQSceneMng.h"

#include "SingletonRegistry.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/base/Log.h"

TQSceneMng* TQSceneMng::s_instance = nullptr;

TQSceneMng* TQSceneMng::getInstance() {
    if (!s_instance) {
        s_instance = new TQSceneMng();
        SingletonRegistry::add("TQSceneMng", &TQSceneMng::destoryInstance);
    }
    return s_instance;
}

void TQSceneMng::destoryInstance() {
    engine::safeRelease(s_instance);
}

MNorGameScene* TQSceneMng::getGameScene() const {
    return static_cast<MNorGameScene*>(_gameScene.get());
}

void TQSceneMng::setGameScene(MNorGameScene* scene) {
    _gameScene = scene;
}

void TQSceneMng::startGame() {
    _started = true;
    engine::log("scene manager: game started");
}
