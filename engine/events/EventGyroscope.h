#pragma once
// One reading of the device's gyroscope: rotation rates about the three axes
// (radians per second) and the reading's time stamp (seconds).
#include "engine/events/Event.h"

namespace engine {

struct GyroscopeReading {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class EventGyroscope : public Event {
public:
    explicit EventGyroscope(const GyroscopeReading& reading) : Event(Type::GYROSCOPE), _reading(reading) {}
    const GyroscopeReading& getReading() const { return _reading; }

private:
    GyroscopeReading _reading;
};

}  // namespace engine
