/*
 * Covers a loaded screen with a QCoreButton that scales the whole screen when pressed. The button
 * exists only after onNodeLoaded, so a callback or enabled state set earlier is dropped, not
 * remembered.
 */
#include "ccb/QCoreBtnScale.h"

#include "ccb/ScreenLoaderRegistry.h"

QCoreBtnScale::~QCoreBtnScale() = default;

void QCoreBtnScale::onNodeLoaded(engine::Node*, zuvream::NodeLoader*) {
    QCoreButton* button = QCoreButton::create();
    if (!button) return;
    coreButton = button;
    addChild(button);
    button->setScaleRatio(0.95f);
    button->setScaleTarget(this);
    // A 200 x 100 screen gets a 200 x 100 button positioned at (100, 50).
    const engine::Size& size = getContentSize();
    button->setContentSize(size);
    button->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

void QCoreBtnScale::setClickCallBack(const QCoreButton::ClickCallback& callback) {
    if (QCoreButton* button = coreButton.get()) button->clickCallBack = callback;
}

void QCoreBtnScale::resetButton() {
    if (QCoreButton* button = coreButton.get()) button->resetButton();
}

void QCoreBtnScale::setEnabled(bool enabled) {
    if (QCoreButton* button = coreButton.get()) button->setEnabled(enabled);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<QCoreBtnScaleLoader>("QCoreBtnScale");
}  // namespace
