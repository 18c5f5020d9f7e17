/*
 * Passes the reading inside a gyroscope event, along with the event itself, to a public callback
 * that can be replaced at any time.
 */
#include "engine/events/EventListenerGyroscope.h"

namespace engine {

const EventListener::ListenerID EventListenerGyroscope::LISTENER_ID = "__gyroscope";

// The lambda looks up onGyroscopeEvent at each call, so create can set it after construction.
EventListenerGyroscope::EventListenerGyroscope()
    : EventListener(Type::GYROSCOPE, LISTENER_ID, [this](Event* event) {
          if (onGyroscopeEvent) onGyroscopeEvent(static_cast<EventGyroscope*>(event)->getReading(), event);
      }) {}

EventListenerGyroscope* EventListenerGyroscope::create(
    std::function<void(const GyroscopeReading&, Event*)> callback) {
    auto* listener = new EventListenerGyroscope();
    listener->onGyroscopeEvent = std::move(callback);
    listener->autorelease();
    return listener;
}

EventListenerGyroscope* EventListenerGyroscope::clone() const {
    return create(onGyroscopeEvent);
}

}  // namespace engine
