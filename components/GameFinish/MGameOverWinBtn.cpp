/*
 * Handles the next, retry and home buttons and offers pressButton() and retryLevel() as static
 * helpers, which MGameOverLayer uses too. Each handler presses first and then leaves for the home
 * scene or opens the retry popup.
 */
#include "components/GameFinish/MGameOverWinBtn.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/HomeUI/MLevelLayer.h"
#include "core/kvGameCenterController/GameModelController.h"

void MGameOverWinBtn::pressButton(engine::Ref* sender) {
    CoreFunc::playBtnEfx();
    // A sender that is null or not a control still gets the click effect, but nothing is disabled.
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
}

void MGameOverWinBtn::retryLevel() {
    // The champion flag is taken from the existing level popup and not from the game model; with
    // no popup it is false.
    MLevelLayer* popup = MLevelLayer::getInstance();
    MLevelLayer::show(GameModelController::getInstance()->getGameLevel(), LevelLayerType_Retry, true, true, nullptr,
                      popup && popup->isChampionPlay());
}

void MGameOverWinBtn::onNextClick(engine::Ref* sender, engine::Control::EventType) {
    pressButton(sender);
    TQSceneMng::getInstance()->startScene(SceneType_Home);
}

void MGameOverWinBtn::onRetryClick(engine::Ref* sender, engine::Control::EventType) {
    pressButton(sender);
    retryLevel();
}

// Goes to the home scene, whereas the handler of the same name in MGameOverLayer starts a game
// scene.
void MGameOverWinBtn::onHomeClick(engine::Ref* sender, engine::Control::EventType) {
    pressButton(sender);
    TQSceneMng::getInstance()->startScene(SceneType_Home);
}

zuvream::ControlHandler MGameOverWinBtn::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    // Names that do not match, and other targets, are left to the base class.
    if (target == this) {
        if (name == "onNextClick") return static_cast<zuvream::ControlHandler>(&MGameOverWinBtn::onNextClick);
        if (name == "onRetryClick")
            return static_cast<zuvream::ControlHandler>(&MGameOverWinBtn::onRetryClick);
        if (name == "onHomeClick") return static_cast<zuvream::ControlHandler>(&MGameOverWinBtn::onHomeClick);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}
