#pragma once
// Dispatches touches, keys and custom events to listeners. Touch listeners
// bound to nodes are hit in scene-graph order (topmost first); fixed-priority
// listeners run by priority.
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class EventListener;
class Event;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // The listener runs while node is running; hit order follows the scene graph.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0; lower runs first.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    // Sends an EventCustom named eventName with optional user data.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

private:
    struct Impl;
    Impl* _impl;
    bool _enabled = true;
};

}  // namespace engine
