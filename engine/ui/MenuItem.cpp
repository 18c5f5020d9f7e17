/*
 * Base behaviour of a menu entry: create makes an autoreleased item through initWithCallback,
 * which enables it, and activate then calls the stored callback with the item as sender.
 * Subclasses override the state methods and call these to keep the two flags.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create() {
    return create(MenuCallback());
}

MenuItem* MenuItem::create(const MenuCallback& callback) {
    auto* item = new MenuItem();
    if (!item->initWithCallback(callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may remove the item from its menu.
    retain();
    _callback(this);
    release();
}

void MenuItem::selected() {
    _selected = true;
}

void MenuItem::unselected() {
    _selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
}

// Content size is unscaled here: an item at (100, 50) sized 40×20 with a middle anchor gives
// origin (80, 40).
Rect MenuItem::rect() const {
    const Size& size = getContentSize();
    const Vec2 anchor = getAnchorPointInPoints();
    return Rect(getPosition().x - anchor.x, getPosition().y - anchor.y, size.width, size.height);
}

}  // namespace engine
