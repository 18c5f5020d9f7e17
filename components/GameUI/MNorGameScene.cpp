#include "components/GameUI/MNorGameScene.h"

#include <new>

#include "components/GameUI/MGameLayer.h"
#include "engine/2d/Layer.h"

MNorGameScene* MNorGameScene::create() {
    auto* scene = new (std::nothrow) MNorGameScene();
    return scene ? engine::finishCreate(scene, scene->init()) : nullptr;
}

bool MNorGameScene::init() {
    if (!Scene::init()) return false;
    _wrapperLayer = engine::Layer::create();
    _gameLayer = MGameLayer::create();
    if (!_wrapperLayer || !_gameLayer) return false;
    _wrapperLayer->setContentSize(engine::Size(640, 1136));
    addChild(_wrapperLayer);
    _wrapperLayer->addChild(_gameLayer);
    return true;
}
