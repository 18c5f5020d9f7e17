/*
 * Builds an autoreleased control with a centred anchor and plays its touch feedback as a short
 * scale action. setPreferredSize() keeps the content size in step, and each change of highlight
 * replaces the running zoom instead of adding a second one.
 */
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
    // The target is absolute: with the starting ratio of 1.1 an enabled, unselected button goes to
    // 1.1 while held and to 1 on release.
    const float scale = (isHighlighted() && isEnabled() && !isSelected()) ? _scaleRatio : 1.f;
    engine::Action* zoom = engine::ScaleTo::create(0.05f, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

}  // namespace zuvream
