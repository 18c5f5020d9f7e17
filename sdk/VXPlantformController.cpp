#include "VXPlantformController.h"

#include <cstdio>
#include <memory>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/QCoreLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/PromptBox/PromptBoxController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "platform/NativeCallbacks.h"

namespace {
constexpr float kDelay = 0.1f;

std::unique_ptr<VXPlantformController>& instanceSlot() {
    static std::unique_ptr<VXPlantformController> instance;
    return instance;
}
}  // namespace

VXPlantformController* VXPlantformController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<VXPlantformController>();
        REGISTER_SINGLETON_RESET(VXPlantformController);
    }
    return slot.get();
}

void VXPlantformController::resetForTest() {
    instanceSlot().reset();
}

void VXPlantformController::registerNatives() {
    platform::NativeCallbacks::setHandler(kLoadingBackAdsNative, [](const platform::NativeArgs&) {
        VXPlantformController::getInstance()->onEnterForegroundAds();
    });
}

void VXPlantformController::onEnterForegroundAds() {
    if (!IsHaveFaceBookAd(kBackgroundAdPosition)) return;
    // Keyed on the instance slot's address, not the instance, which a test may drop.
    CoreFunc::delaySchedule([](float) { VXPlantformController::getInstance()->onEnterForegroundAdsDelay(); },
                            &instanceSlot(), kDelay);
}

void VXPlantformController::onEnterForegroundAdsDelay() {
    PromptBoxController::getController()->openLoadingAdsLayer();
}

void VXPlantformController::onVideoFinishCallBack(const std::string& text, int n) {
    CoreFunc::delaySchedule(
        [text, n](float) { VXPlantformController::getInstance()->playAddBubbleEffect(text, n); },
        &instanceSlot(), kDelay);
}

void VXPlantformController::playAddBubbleEffect(const std::string&, int n) {
    GameModelController* model = GameModelController::getInstance();
    model->setStepNum(model->getStepNum() + n, true);
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    QCoreLayer* effect = scene ? QCoreLayer::Layer(kAddBubbleEffectFile) : nullptr;
    if (!effect) return;
    if (auto* count = effect->getCcbVarByName<engine::Label>("lblCount")) {
        char text[16];
        std::snprintf(text, sizeof(text), "+%d", n);
        count->setString(text);
    }
    ModalScreen::swallowEveryTouch(effect);
    scene->addChild(effect, kEffectZOrder);
    effect->playAnim("in", nullptr, true);
}
