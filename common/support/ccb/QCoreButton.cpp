/*
 * Fires a click callback once per reset and shows presses by scaling another node. The click
 * handler is registered on entering the stage and removed on leaving it. Highlight changes start a
 * short zoom on the scale target, which is held weakly, so it is looked up and tested before each
 * use.
 */
#include "ccb/QCoreButton.h"

#include <new>

#include "engine/actions/ActionInterval.h"

QCoreButton* QCoreButton::create() {
    auto* button = new (std::nothrow) QCoreButton();
    return button ? engine::finishCreate(button, button->init()) : nullptr;
}

QCoreButton::~QCoreButton() = default;

void QCoreButton::onButtonClick(engine::Ref* sender, engine::Control::EventType event) {
    if (!clickable) return;
    // Disarmed first, so a resetButton call inside the callback still counts.
    clickable = false;
    if (clickCallBack) {
        const ClickCallback callback = clickCallBack;
        callback(sender, event);
    }
}

void QCoreButton::setHighlighted(bool highlighted) {
    engine::Control::setHighlighted(highlighted);
    engine::Node* target = scaleTarget.get();
    if (!target) return;
    // Ends the zoom still running, so a quick press and release do not leave two actions pulling
    // the scale different ways.
    target->stopActionByTag(ZOOM_ACTION_TAG);
    if (!getZoomOnTouchDown()) return;
    const float scale = isHighlighted() && isEnabled() && !isSelected() ? getScaleRatio() : 1.f;
    engine::Action* zoom = engine::ScaleTo::create(0.05f, scale);
    zoom->setTag(ZOOM_ACTION_TAG);
    target->runAction(zoom);
}

void QCoreButton::onEnter() {
    engine::ControlButton::onEnter();
    // Undoes a press zoom that was cut short when the button last left the stage.
    if (engine::Node* target = scaleTarget.get()) target->setScale(1.f);
    addTargetWithActionForControlEvents(this,
                                        static_cast<engine::Control::Handler>(&QCoreButton::onButtonClick),
                                        engine::Control::EventType::TOUCH_UP_INSIDE);
}

void QCoreButton::onExit() {
    engine::ControlButton::onExit();
    removeTargetWithActionForControlEvents(this,
                                           static_cast<engine::Control::Handler>(&QCoreButton::onButtonClick),
                                           engine::Control::EventType::TOUCH_UP_INSIDE);
}
