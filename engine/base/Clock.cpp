#include "engine/base/Clock.h"

#include <chrono>

namespace engine {

namespace {
Clock* g_clock = nullptr;
}

Clock& Clock::getInstance() {
    if (!g_clock) g_clock = new Clock();
    return *g_clock;
}

void Clock::resetForTest() {
    delete g_clock;
    g_clock = new Clock();
}

double Clock::unixTime() const {
    if (_frozen) return _frozenUnixTime;
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

void Clock::setUnixTimeForTest(double t) {
    _frozen = true;
    _frozenUnixTime = t;
}

void Clock::advanceWallTime(double seconds) {
    if (_frozen) _frozenUnixTime += seconds;
}

void Clock::advanceEngineTime(double dt) {
    _engineTime += dt;
    if (_frozen && _wallFollowsEngine) _frozenUnixTime += dt;
}

}  // namespace engine
