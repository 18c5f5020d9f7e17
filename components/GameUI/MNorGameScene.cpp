#include "components/GameUI/MNorGameScene.h"

#include <new>

#include "CoreFunc.h"
#include "LaunchProcess.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "components/GameUI/MGameLayer.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Log.h"
#include "extesions/AnimationController.h"

MNorGameScene* MNorGameScene::create() {
    auto* scene = new (std::nothrow) MNorGameScene();
    return scene ? engine::finishCreate(scene, scene->init()) : nullptr;
}

bool MNorGameScene::init() {
    return MNorUIScene::init() && buildLayers();
}

bool MNorGameScene::buildLayers() {
    engine::Layer* wrapper = engine::Layer::create();
    engine::Layer* gameWrapper = engine::Layer::create();
    engine::Layer* camera = engine::Layer::create();
    MGameLayer* gameLayer = MGameLayer::Layer();
    if (!wrapper || !gameWrapper || !camera || !gameLayer) return false;
    addChild(wrapper);
    _wrapperLayer = wrapper;
    gameWrapper->setContentSize(engine::Size(640.f, 1136.f));
    CoreFunc::smartScaleHeight(gameWrapper);
    wrapper->addChild(gameWrapper, 100);
    _gameWrapperLayer = gameWrapper;
    gameWrapper->addChild(camera, 10);
    _cameraWrapperLayer = camera;
    camera->addChild(gameLayer, 10);
    _gameLayer = gameLayer;
    if (engine::Node* effects = AnimationController::getInstance()->createAnimationNode()) camera->addChild(effects, 20);
    return true;
}

engine::Size MNorGameScene::getAfterSmartScaleContentSize() const {
    const engine::Layer* gameWrapper = _gameWrapperLayer.get();
    return gameWrapper ? gameWrapper->getContentSize() : engine::Size();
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

void MNorGameScene::shakeScreen() {
    engine::Layer* wrapper = _gameWrapperLayer.get();
    if (!wrapper || _shaking) return;
    _shaking = true;
    const engine::Vec2 at = wrapper->getPosition();
    static const engine::Vec2 kOffsets[9] = {{0, -5}, {-5, -5}, {-5, -5}, {2.5f, 5}, {-5, 0},
                                             {5, -5}, {-5, -5}, {0, -5},  {0, 0}};
    std::vector<engine::FiniteTimeAction*> moves;
    for (const engine::Vec2& offset : kOffsets) moves.push_back(engine::MoveTo::create(1.f / 30.f, at + offset));
    engine::WeakRef<MNorGameScene> self(this);
    moves.push_back(engine::CallFunc::create([self]() {
        if (MNorGameScene* scene = self.get()) scene->_shaking = false;
    }));
    wrapper->runAction(engine::Sequence::create(moves));
}
