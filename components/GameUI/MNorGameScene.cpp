#include "components/GameUI/MNorGameScene.h"

#include <new>

#include "LaunchProcess.h"
#include "components/GameUI/MGameLayer.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Log.h"

MNorGameScene* MNorGameScene::create() {
    auto* scene = new (std::nothrow) MNorGameScene();
    return scene ? engine::finishCreate(scene, scene->init()) : nullptr;
}

bool MNorGameScene::init() {
    if (!MNorUIScene::init()) return false;
    _wrapperLayer = engine::Layer::create();
    _gameLayer = MGameLayer::create();
    if (!_wrapperLayer || !_gameLayer) return false;
    _wrapperLayer->setContentSize(engine::Size(640, 1136));
    addChild(_wrapperLayer);
    _wrapperLayer->addChild(_gameLayer);
    return true;
}

bool MNorGameScene::config() {
    _configured = true;
    engine::log("game scene: level %d set up", GameModelController::getInstance()->getGameLevel());
    scheduleUpdate();
    return true;
}

void MNorGameScene::startLoading(const std::function<void()>& done) {
    _done = done;
    startPreloader(collectResourceList("resListGame"));
}

void MNorGameScene::onComplete() {
    releasePreloader();
    std::function<void()> done = _done;
    if (done) done();
}

void MNorGameScene::removeResource() {
    LaunchProcess* process = LaunchProcess::create(nullptr, nullptr);
    process->removebyJson(collectResourceList("resListGame"));
}

void MNorGameScene::releaseRT() {
    unscheduleUpdate();
}
