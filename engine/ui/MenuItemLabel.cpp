/*
 * Wraps one label node as a menu item, takes its size from it, and gives feedback by scaling the
 * item and recolouring the label. selected and unselected run tagged ScaleTo actions around
 * _originalScale, and activate cuts a running one short before the callback. While the item is
 * disabled these three do nothing.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/2d/Label.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

namespace {
const float kZoomDuration = 0.1f;
const float kZoomFactor = 1.2f;
}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
    auto* item = new MenuItemLabel();
    if (!item->initWithLabel(label, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    _originalScale = 1.f;
    _colorBackup = Color3B::WHITE;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == _label) return;
    if (label) {
        addChild(label);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(Vec2::ZERO);
        setContentSize(label->getContentSize());
    }
    if (_label) removeChild(_label, true);
    _label = label;
}

// Does nothing when the label is not a Label; otherwise the item's size follows the new text.
void MenuItemLabel::setString(const std::string& text) {
    auto* label = dynamic_cast<Label*>(_label);
    if (!label) return;
    label->setString(text);
    setContentSize(label->getContentSize());
}

std::string MenuItemLabel::getString() const {
    auto* label = dynamic_cast<Label*>(_label);
    return label ? label->getString() : std::string();
}

void MenuItemLabel::activate() {
    if (!_enabled) return;
    stopAllActionsByTag(ZOOM_ACTION_TAG);
    setScale(_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!_enabled) return;
    MenuItem::selected();
    // The resting scale is read just when no zoom runs. Read during one, say at 1.1, it would make
    // the next target 1.32 instead of 1.2, and the item would grow with repeated touches.
    if (getActionByTag(ZOOM_ACTION_TAG))
        stopActionByTag(ZOOM_ACTION_TAG);
    else
        _originalScale = getScaleX();
    Action* zoom = ScaleTo::create(kZoomDuration, _originalScale * kZoomFactor);
    zoom->setTag(ZOOM_ACTION_TAG);
    runAction(zoom);
}

void MenuItemLabel::unselected() {
    if (!_enabled) return;
    MenuItem::unselected();
    stopActionByTag(ZOOM_ACTION_TAG);
    Action* zoom = ScaleTo::create(kZoomDuration, _originalScale);
    zoom->setTag(ZOOM_ACTION_TAG);
    runAction(zoom);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Colours change just on a real switch: disabling twice would otherwise save the disabled
    // colour as the backup, and enabling would then restore that.
    if (_enabled != enabled && _label) {
        if (!enabled) {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        } else {
            _label->setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
