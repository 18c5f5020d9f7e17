#pragma once
// Dispatches touches, keys and custom events to listeners. Listeners bound to
// nodes are called topmost first: higher global z, then the drawing order (z,
// arrival, children above their parent). Fixed-priority listeners run by
// priority: negative ones before the scene graph, positive ones after.
// Listeners of nodes that are not running, or that are paused, are skipped;
// visibility is left to the listener. Callbacks may add or remove listeners
// while a dispatch runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;
class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // The listener runs while node is running; hit order follows the scene graph.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0; lower runs first.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // A custom-event listener at fixed priority 1; the dispatcher keeps it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& listenerID) const;
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    // Sends an EventCustom named eventName with optional user data.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

private:
    // node set: scene-graph priority; none: the fixed priority given.
    void registerListener(EventListener* listener, Node* node, int fixedPriority);
    // A kept order is replaced, never edited: a dispatch holds on to the one it started with.
    using ListenerList = std::shared_ptr<const std::vector<EventListener*>>;
    // Kept from one dispatch to the next while neither the listeners of the ID
    // nor the scene graph's drawing order change; empty for an ID nobody listens
    // to. The reference lasts until the next registration or removal.
    const ListenerList& orderedListeners(const std::string& listenerID, EventListener::Type type) const;
    std::vector<EventListener*> buildOrder(const std::string& listenerID, EventListener::Type type,
                                           bool& followsDrawingOrder) const;
    // Calls the listeners in order until one stops the event; touches have their own routing.
    void dispatchToListeners(Event* event, const ListenerList& listeners);
    void dispatchTouchEvent(EventTouch* event);
    void forEachListenerOf(Node* target, bool recursive, const std::function<void(EventListener*)>& fn);
    // Any scene-graph listener bound to target (in any dispatcher).
    static bool hasOwnListeners(const Node* target);
    static bool isCallable(const EventListener* listener);

    struct Impl;
    Impl* _impl;
    bool _enabled = true;
};

}  // namespace engine
