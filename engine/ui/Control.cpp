/*
 * Turns touches on a layer into control events and passes them to registered targets and
 * callbacks. The touch handlers update the pushed and highlighted flags first and then send an
 * event, so handlers see the new state. Event types are bits, which lets one registration cover
 * several of them.
 */
#include "engine/ui/Control.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace engine {

// The returned control is autoreleased, so a caller that wants to keep it must retain it or add it
// to a parent.
Control* Control::create() {
    auto* control = new Control();
    if (!control->init()) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    return control;
}

bool Control::init() {
    if (!Layer::init()) return false;
    _enabled = true;
    _selected = false;
    _highlighted = false;
    _pushed = false;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    needsLayout();
}

// The flags are independent, and the order of the tests ranks them: a control that is both
// selected and highlighted reports HIGHLIGHTED, and a disabled one reports DISABLED whatever else
// is set.
Control::State Control::getState() const {
    if (!_enabled) return State::DISABLED;
    if (_highlighted) return State::HIGHLIGHTED;
    if (_selected) return State::SELECTED;
    return State::NORMAL;
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    if (!action) return;
    _registrations.push_back({target, action, nullptr, static_cast<uint32_t>(events)});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    const uint32_t bits = static_cast<uint32_t>(events);
    for (auto it = _registrations.begin(); it != _registrations.end();) {
        if (it->target == target && it->action == action) {
            // Clears just the given bits and erases the entry once none are left. An entry for
            // bits 011 stays as 010 after 001 is removed.
            it->events &= ~bits;
            if (it->events == 0) {
                it = _registrations.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void Control::addHandlerForControlEvents(const Callback& callback, EventType events) {
    if (!callback) return;
    _registrations.push_back({nullptr, nullptr, callback, static_cast<uint32_t>(events)});
}

void Control::removeAllHandlers() {
    _registrations.clear();
}

void Control::sendActionsForControlEvents(EventType events) {
    // Handlers may remove registrations or the control itself.
    retain();
    const uint32_t bits = static_cast<uint32_t>(events);
    // Sends one bit at a time, lowest first: 101 gives 001, then 100. The test for 0 ends the loop
    // when the highest bit is shifted out, as 0 would otherwise pass the comparison forever.
    for (uint32_t bit = 1; bit != 0 && bit <= bits; bit <<= 1) {
        if (!(bits & bit)) continue;
        // Walks a copy, since a handler that adds or removes registrations would invalidate
        // iterators into the real list. It is taken anew for each bit, so changes count from the
        // next bit on.
        const std::vector<Registration> snapshot = _registrations;
        for (const Registration& r : snapshot) {
            if (!(r.events & bit)) continue;
            const auto event = static_cast<EventType>(bit);
            if (r.callback)
                r.callback(this, event);
            else if (r.target)
                (r.target->*r.action)(this, event);
        }
    }
    release();
}

void Control::setControlSwallowTouches(bool swallow) {
    setSwallowsTouches(swallow);
}

bool Control::isControlSwallowTouches() const {
    return isSwallowsTouches();
}

Vec2 Control::getTouchLocation(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

bool Control::isTouchInside(const Touch* touch) const {
    const Vec2 world = touch->getLocation();
    // The bounding box is in the parent's coordinates, so the touch is converted to that space and
    // not to the control's own.
    const Vec2 inParent = getParent() ? getParent()->convertToNodeSpace(world) : world;
    return getBoundingBox().containsPoint(inParent);
}

bool Control::hasVisibleParents() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool Control::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    _pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void Control::onTouchMoved(Touch* touch, Event*) {
    if (!isEnabled() || !_pushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    // The highlighted flag remembers whether the previous position was inside. Sliding out sends
    // DRAG_EXIT once and then DRAG_OUTSIDE; coming back sends DRAG_ENTER once and then
    // DRAG_INSIDE.
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void Control::onTouchEnded(Touch* touch, Event*) {
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE
                                                     : EventType::TOUCH_UP_OUTSIDE);
}

void Control::onTouchCancelled(Touch*, Event*) {
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

}  // namespace engine
