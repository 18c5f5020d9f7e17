/*
 * Turns calls from the Java side into one prompt on the current scene. open puts a short-lived
 * timer node on the scene, open_delay replaces that node with the prompt, and close takes the
 * prompt away and restores the banner. The prompt and the timer are held through weak references,
 * so the scene owns them and a scene that goes away clears both.
 */
#include "components/PromptBox/AdPromptController.h"

#include "GameBridge.h"
#include "MMainUsedScene.h"
#include "MNorUIScene.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/PromptBox/AdPromptLayer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "platform/NativeCallbacks.h"

namespace {
std::unique_ptr<AdPromptController>& instanceSlot() {
    static std::unique_ptr<AdPromptController> instance;
    return instance;
}

// The level scene wins over the home scene; the result can be null, and both callers then give up.
engine::Scene* promptScene() {
    TQSceneMng* scenes = TQSceneMng::getInstance();
    if (MNorGameScene* game = scenes->getGameScene()) return game;
    return scenes->getUIScene();
}
}  // namespace

AdPromptController* AdPromptController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdPromptController>();
        REGISTER_SINGLETON_RESET(AdPromptController);
    }
    return slot.get();
}

void AdPromptController::resetForTest() {
    instanceSlot().reset();
}

void AdPromptController::registerNatives() {
    platform::NativeCallbacks::setHandler(kShowNative,
                                          [](const platform::NativeArgs&) { getInstance()->open(); });
    platform::NativeCallbacks::setHandler(kCountNative, [](const platform::NativeArgs& args) {
        getInstance()->adPromptCount(args.integer(0));
    });
    platform::NativeCallbacks::setHandler(
        kMaxNative, [](const platform::NativeArgs& args) { getInstance()->maxAdPromptNum(args.integer(0)); });
}

void AdPromptController::open() {
    // A second prompt would orphan the first, whose modal listener then takes every touch.
    if (_layer.get() && _layer->getParent()) {
        engine::log("ad prompt: one is shown already, the request is ignored");
        return;
    }
    // Covers the wait before the prompt exists, when _layer cannot yet show that a request is
    // under way.
    if (_pendingOpen.get()) return;
    engine::Scene* scene = promptScene();
    if (!scene) return;
    engine::Node* timer = engine::Node::create();
    // The callback belongs to an action on this very node, so a strong reference inside it would
    // make the node keep itself alive.
    engine::WeakRef<engine::Node> held(timer);
    timer->runAction(
        engine::Sequence::create(engine::DelayTime::create(kOpenDelay), engine::CallFunc::create([held] {
                                     if (engine::Node* node = held.get())
                                         AdPromptController::getInstance()->open_delay(node);
                                 })));
    scene->addChild(timer);
    _pendingOpen = timer;
}

void AdPromptController::open_delay(engine::Node* node) {
    if (node) {
        node->retain();  // the action running on it finishes first
        node->removeFromParent();
        // Balances the retain, but leaves the actual release until after the running action has
        // returned.
        node->autorelease();
    }
    // Cleared before the early returns below, so a failed opening does not block the next request.
    _pendingOpen = nullptr;
    // Looked up again because the scene may have changed during the delay.
    engine::Scene* scene = promptScene();
    if (!scene) return;
    AdPromptLayer* popup = AdPromptLayer::Layer();
    if (!popup) return;
    _layer = popup;
    scene->addChild(popup, kZOrder);
    MNorUIScene::adjustCenterNodePosition(popup, 0.5f, 0.5f);
}

void AdPromptController::close() {
    AdPromptLayer* popup = _layer.get();
    if (!popup) return;
    // Dropped before the removal, so a call that comes back in while the popup leaves the scene
    // finds no prompt and returns.
    _layer = nullptr;
    popup->removeFromParent();
    SetBannerOffsetForLastPosition();
}

void AdPromptController::closeCurrentDayAd() {
    CloseCurrentDayAd();
}
