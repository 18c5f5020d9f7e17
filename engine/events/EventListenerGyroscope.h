#pragma once
// Gyroscope readings as the host delivers them (EventGyroscope).
#include <functional>

#include "engine/events/EventGyroscope.h"
#include "engine/events/EventListener.h"

namespace engine {

class EventListenerGyroscope : public EventListener {
public:
    // Unique among the engine's listener ids; custom events never use it.
    static const ListenerID LISTENER_ID;

    static EventListenerGyroscope* create(std::function<void(const GyroscopeReading&, Event*)> callback);

    bool checkAvailable() const override { return static_cast<bool>(onGyroscopeEvent); }
    EventListenerGyroscope* clone() const override;

    std::function<void(const GyroscopeReading&, Event*)> onGyroscopeEvent;

private:
    EventListenerGyroscope();
};

}  // namespace engine
