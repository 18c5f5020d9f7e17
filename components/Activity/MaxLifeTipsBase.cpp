/*
 * Closes a popup in two steps, the callback first and the "out" animation after it.
 */
#include "components/Activity/MaxLifeTipsBase.h"

#include "ccb/ModalScreen.h"

void MaxLifeTipsBase::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    ModalScreen::fitPanel(this, "control");
}

void MaxLifeTipsBase::runCloseCallback() {
    // Moved out before the call, so a callback that calls close again finds _onClose empty.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
}

void MaxLifeTipsBase::close() {
    runCloseCallback();
    playAnim("out", nullptr, true);
}
