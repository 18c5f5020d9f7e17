#pragma once
// Base of the listeners registered with the EventDispatcher. A listener is bound
// either to a node (scene-graph priority) or to a fixed priority; the dispatcher
// retains it while it is registered.
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM, GYROSCOPE };
    using ListenerID = std::string;

    // A listener that is not available (no callbacks set) is refused at registration.
    virtual bool checkAvailable() const = 0;
    // A fresh, autoreleased listener with the same callbacks and settings.
    virtual EventListener* clone() const = 0;

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    // A disabled listener stays registered but is not called.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }
    bool isPaused() const { return _paused; }
    // The node of a scene-graph listener, or none for fixed priority.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

protected:
    EventListener(Type type, const ListenerID& listenerID, std::function<void(Event*)> onEvent);

    // Called by the dispatcher for event kinds that do not need special routing.
    std::function<void(Event*)> _onEvent;

private:
    friend class EventDispatcher;
    Type _type;
    ListenerID _listenerID;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
};

}  // namespace engine
