#include "uifile/ZUVNodeButton.h"

#include "engine/actions/ActionInterval.h"

namespace zuvream {

using EventType = engine::Control::EventType;

ZUVNodeButton* ZUVNodeButton::create() {
    auto* button = new ZUVNodeButton();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool ZUVNodeButton::init() {
    if (!Control::init()) return false;
    _pushed = false;
    setPreferredSize(engine::Size(0.f, 0.f));
    _zoomOnTouchDown = true;
    _scaleRatio = 1.1f;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setColor(engine::Color3B::WHITE);
    setOpacity(255);
    needsLayout();
    return true;
}

void ZUVNodeButton::setPreferredSize(const engine::Size& size) {
    _preferredSize = size;
    setContentSize(size);
    needsLayout();
}

void ZUVNodeButton::setContentSize(const engine::Size& size) {
    Node::setContentSize(size);
}

void ZUVNodeButton::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (!_zoomOnTouchDown) return;
    const float scale = (isHighlighted() && isEnabled() && !isSelected()) ? _scaleRatio : 1.f;
    engine::Action* zoom = engine::ScaleTo::create(0.05f, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

bool ZUVNodeButton::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    _pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ZUVNodeButton::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!isEnabled() || !_pushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    if (inside) {
        if (!isHighlighted()) {
            setHighlighted(true);
            sendActionsForControlEvents(EventType::DRAG_ENTER);
        } else {
            sendActionsForControlEvents(EventType::DRAG_INSIDE);
        }
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ZUVNodeButton::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE
                                                     : EventType::TOUCH_UP_OUTSIDE);
}

void ZUVNodeButton::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

}  // namespace zuvream
