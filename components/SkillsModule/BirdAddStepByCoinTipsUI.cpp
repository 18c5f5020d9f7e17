/*
 * Asks the player whether to go on and reports the answer through a callback. popup reads a new
 * window for each question and show puts it on the prompt layer. Both buttons end in close, which
 * plays the closing animation before it passes on _goOn and removes the window.
 */
#include "components/SkillsModule/BirdAddStepByCoinTipsUI.h"

#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"

// When the screen cannot be read the result is null and the callback is not run.
BirdAddStepByCoinTipsUI* BirdAddStepByCoinTipsUI::popup(const Result& callback) {
    auto* tips = dynamic_cast<BirdAddStepByCoinTipsUI*>(
        readScreenWith(kFileName, {{"BirdAddStepByCoinTipsUI", BirdAddStepByCoinTipsUILoader::create()}}));
    if (tips) tips->show(callback);
    return tips;
}

void BirdAddStepByCoinTipsUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
}

zuvream::ControlHandler BirdAddStepByCoinTipsUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                               const std::string& name) {
    // The base class resolves names first; the two names below are tried when it has no handler.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&BirdAddStepByCoinTipsUI::onCloseClick);
    if (name == "onClickContinue") {
        return static_cast<zuvream::ControlHandler>(&BirdAddStepByCoinTipsUI::onClickContinue);
    }
    return nullptr;
}

void BirdAddStepByCoinTipsUI::show(const Result& callback) {
    _callback = callback;
    ModalScreen::fitPanel(this, "controlNode");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in");
}

void BirdAddStepByCoinTipsUI::close() {
    // A second press during the closing animation would otherwise start it again.
    if (_closing) return;
    _closing = true;
    // The window may be gone before the animation ends; the callback is then skipped.
    engine::WeakRef<BirdAddStepByCoinTipsUI> self(this);
    playAnim("out", [self] {
        BirdAddStepByCoinTipsUI* tips = self.get();
        if (!tips) return;
        Result callback = std::move(tips->_callback);
        tips->_callback = nullptr;
        if (callback) callback(tips->_goOn);
        tips->removeFromParent();
    });
}

void BirdAddStepByCoinTipsUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    close();
}

void BirdAddStepByCoinTipsUI::onClickContinue(engine::Ref*, engine::Control::EventType) {
    // Once closing has begun, a late press can no longer change the answer to be reported.
    if (_closing) return;
    _goOn = true;
    close();
}
