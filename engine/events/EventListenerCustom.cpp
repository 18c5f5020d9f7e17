/*
 * Adapts a callback taking EventCustom to the generic event callback that the dispatcher calls.
 */
#include "engine/events/EventListenerCustom.h"

#include "engine/events/EventCustom.h"

namespace engine {

// The base is built before _onCustomEvent, so the lambda reads that member through this only when
// called. The cast relies on dispatch matching the listener's type as well as its name.
EventListenerCustom::EventListenerCustom(const std::string& eventName,
                                         const std::function<void(EventCustom*)>& callback)
    : EventListener(Type::CUSTOM, eventName,
                    [this](Event* event) {
                        if (_onCustomEvent) _onCustomEvent(static_cast<EventCustom*>(event));
                    }),
      _onCustomEvent(callback) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    auto* listener = new EventListenerCustom(eventName, callback);
    listener->autorelease();
    return listener;
}

bool EventListenerCustom::checkAvailable() const {
    return static_cast<bool>(_onCustomEvent);
}

// Goes through create so that the copy's lambda captures the copy, not this listener.
EventListenerCustom* EventListenerCustom::clone() const {
    return create(getListenerID(), _onCustomEvent);
}

}  // namespace engine
