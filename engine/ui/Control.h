#pragma once
// Base of touchable controls: enabled, selected and highlighted states, and
// handlers registered per control event. A control takes touches through its
// own one-by-one listener, which swallows the touches it claims unless told
// otherwise.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/2d/Layer.h"

namespace engine {

class Event;
class Touch;

class Control : public Layer {
public:
    enum class State : uint32_t { NORMAL = 1, HIGHLIGHTED = 2, DISABLED = 4, SELECTED = 8 };
    // Bits; several may be combined with | when registering.
    enum class EventType : uint32_t {
        TOUCH_DOWN = 1,
        DRAG_INSIDE = 2,
        DRAG_OUTSIDE = 4,
        DRAG_ENTER = 8,
        DRAG_EXIT = 16,
        TOUCH_UP_INSIDE = 32,
        TOUCH_UP_OUTSIDE = 64,
        TOUCH_CANCEL = 128,
        VALUE_CHANGED = 256,
    };
    // A member function of the target, called with the control and the event.
    using Handler = void (Ref::*)(Ref*, EventType);
    using Callback = std::function<void(Ref*, EventType)>;

    static Control* create();
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    // Disabled, else highlighted, else selected, else normal.
    State getState() const;

    // The target is not retained; a target that goes away must remove itself.
    void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    void removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    // A handler without a target; it stays until removeAllHandlers.
    void addHandlerForControlEvents(const Callback& callback, EventType events);
    void removeAllHandlers();
    // Calls the handlers of every event bit set in events.
    virtual void sendActionsForControlEvents(EventType events);

    // Whether the control's listener swallows the touches it claims (on by default).
    void setControlSwallowTouches(bool swallow);
    bool isControlSwallowTouches() const;

    // Touch location in the control's space.
    Vec2 getTouchLocation(const Touch* touch) const;
    // Whether the touch lies inside the control's bounding box.
    virtual bool isTouchInside(const Touch* touch) const;
    // False when any ancestor is hidden.
    bool hasVisibleParents() const;
    // Re-lays out the control's look after a state change.
    virtual void needsLayout() {}
    // True between a claimed touch-down and its end or cancel.
    bool isPushed() const { return _pushed; }


    // The press tracking of a button: claims a touch inside a visible, enabled
    // control and reports down, drag enter/inside/exit/outside, up and cancel.
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    Control() = default;

    bool _enabled = false;
    bool _selected = false;
    bool _highlighted = false;
    bool _pushed = false;

private:
    struct Registration {
        Ref* target;
        Handler action;
        Callback callback;
        uint32_t events;
    };
    std::vector<Registration> _registrations;
};

inline Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

}  // namespace engine
