/*
 * Runs the bottle as a chain of animations, each step starting the next: setContent plays
 * "animation1" and the layer's "in", the end of "in" plays "go" on the skeleton, and a skeleton
 * event named "go" adds the energy screen. One second later "out" plays, and its callback asks
 * GameCenterController for the next-game tips. The callbacks that reach back into the layer hold
 * it weakly, so a step that comes after the layer is gone does nothing.
 */
#include "components/SkillsModule/EnergyBottle.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/spine/SkeletonAnimation.h"

EnergyBottle* EnergyBottle::show() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return nullptr;
    auto* bottle = dynamic_cast<EnergyBottle*>(QCoreLayer::Layer(kFileName));
    if (!bottle) return nullptr;
    bottle->setContent();
    scene->addChild(bottle, 10002);
    return bottle;
}

void EnergyBottle::setContent() {
    if (QCoreSpine* spine = QCoreSpine::createSpineUI("spine_nengliangping", 1.f)) {
        spine->play("animation1", false);
        if (engine::Node* holder = getCcbVarByName<engine::Node>("node1")) holder->addChild(spine);
        engine::WeakRef<EnergyBottle> self(this);
        spine->setEventListener([self](engine::spine::TrackEntry&, const engine::spine::Event& event) {
            if (EnergyBottle* bottle = self.get()) bottle->onSkeletonEvent(event.getName());
        });
        _bottle = spine;
    }
    engine::WeakRef<EnergyBottle> self(this);
    playAnim("in", [self] {
        EnergyBottle* bottle = self.get();
        if (QCoreSpine* spine = bottle ? bottle->_bottle.get() : nullptr) spine->play("go", false);
    });
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool EnergyBottle::onTouchBegan(engine::Touch*, engine::Event*) {
    // Just the first touch changes the speed: after it _speed is 3.5, no longer 1. Later touches
    // are still claimed and swallowed, so they do not pass to the nodes behind.
    if (_speed == 1.f) {
        _speed = kFastSpeed;
        setAnimationSpeed(_speed);
        if (QCoreLayer* energy = _energy.get()) energy->setAnimationSpeed(_speed);
    }
    return true;
}

void EnergyBottle::onSkeletonEvent(const std::string& name) {
    if (name != "go") return;
    if (QCoreLayer* energy = QCoreLayer::Layer(kEnergyFile)) {
        addChild(energy);
        // A touch may have come before this screen existed, so it starts at the current speed, 1
        // or 3.5; a later first touch reaches it through _energy.
        energy->setAnimationSpeed(_speed);
        _energy = energy;
    }
    engine::WeakRef<EnergyBottle> self(this);
    CoreFunc::delayFunction(
        [self] {
            if (EnergyBottle* bottle = self.get())
                bottle->playAnim("out", [] { GameCenterController::getInstance()->playNextGameTips(); }, true);
        },
        this, 1.f);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<EnergyBottleLoader>("EnergyBottle");
}  // namespace
