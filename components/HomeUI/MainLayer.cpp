#include "MainLayer.h"

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/PromptBox/PromptBoxController.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
constexpr float kStartFadeSeconds = 8.f;
}  // namespace

MainLayer* MainLayer::loadFromCCBI() {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader("MainLayer", MainLayerLoader::create());
    QCoreLayer* screen = readScreen(library, std::string(kFileName) + ".zuvream", nullptr, kFileName);
    auto* layer = dynamic_cast<MainLayer*>(screen);
    if (screen && !layer) engine::log("title layer: %s is not a title layer", kFileName);
    return layer;
}

zuvream::ControlHandler MainLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                 const std::string& name) {
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "onStartClick") return static_cast<zuvream::ControlHandler>(&MainLayer::onStartClick);
    if (name == "onExitClick") return static_cast<zuvream::ControlHandler>(&MainLayer::onExitClick);
    return nullptr;
}

void MainLayer::playEnterAnim() {
    playAnim(kEnterSequence);
}

void MainLayer::starPlay() {
    MapLevelController::getInstance()->setIsLevelStart(true);
    inAnimFinished();
}

void MainLayer::inAnimFinished() {
    retain();  // the home scene lets this layer go
    if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene()) {
        // A second start (the button after the automatic one) must not build a second pager.
        if (!home->getHomePage()) home->showStory();
        if (home->getMainLayer() == this) home->removeMainLayer();
    }
    release();
}

void MainLayer::onStartClick(engine::Ref* sender, engine::Control::EventType) {
    Sound::shared()->playAllFadeOut(kStartFadeSeconds);
    CoreFunc::playBtnEfx();
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    starPlay();
}

void MainLayer::onExitClick(engine::Ref*, engine::Control::EventType) {
    PromptBoxController::getController()->openExitWarnBlock();
}

void MainLayer::completedAnimationSequenceNamed(const std::string& name) {
    retain();
    QCoreLayer::completedAnimationSequenceNamed(name);
    if (name == kEnterSequence) starPlay();
    release();
}
