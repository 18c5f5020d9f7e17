/*
 * Reads a popup screen, makes it modal and carries it from the close press to its removal. The
 * press starts the "out" timeline through playCloseAnim, and the end of that timeline has the
 * controller finish the closing. onExit reports the popup as gone on every exit, whether or not
 * "out" was played.
 */
#include "components/PromptBox/WarnLayer.h"

#include "ccb/ModalScreen.h"
#include "components/PromptBox/PromptBoxController.h"

WarnLayer* WarnLayer::Layer(const char* name) {
    const std::string file = std::string(name ? name : "") + ".zuvream";
    // The loader is registered under the file's own stem; a root of another type makes the cast
    // null and counts as not read.
    auto* popup =
        dynamic_cast<WarnLayer*>(readScreenWith(file, {{name ? name : "", WarnLayerLoader::create()}}));
    if (!popup) {
        engine::log("warning popup: its screen %s did not read", file.c_str());
        return nullptr;
    }
    popup->setContent();
    return popup;
}

void WarnLayer::setContent() {
    ModalScreen::swallowEveryTouch(this);
}

void WarnLayer::playCloseAnim() {
    if (_closing) return;
    _closing = true;
    playAnim(kAnimOut);
}

zuvream::ControlHandler WarnLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                 const std::string& name) {
    // Other targets and names go on to the base class.
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&WarnLayer::onCloseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void WarnLayer::onCloseClick(engine::Ref*, engine::Control::EventType) {
    playCloseAnim();
}

void WarnLayer::completedAnimationSequenceNamed(const std::string& name) {
    retain();  // the finish may drop the last holder
    QCoreLayer::completedAnimationSequenceNamed(name);
    if (name == kAnimOut) PromptBoxController::getController()->closeWarnLayerFinish();
    release();
}

void WarnLayer::onExit() {
    PromptBoxController::popupLeft(this);
    QCoreLayer::onExit();
}
