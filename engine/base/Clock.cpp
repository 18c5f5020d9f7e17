/*
 * Supplies wall, processor and engine time from one lazily made object. Each setter for tests
 * freezes its own source, and from then on the advance methods move the stored value instead of
 * the system being read.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
Clock* g_clock = nullptr;
}

Clock& Clock::getInstance() {
    if (!g_clock) g_clock = new Clock();
    return *g_clock;
}

// Replaces the object, so a reference kept from an earlier getInstance() dangles after this call.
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
    // With CLOCKS_PER_SEC at 1000000, a 1/60 s step adds about 16666.67 ticks; keeping the
    // fraction stops many small steps from losing time.
    if (_processorFrozen) _frozenProcessorTicks += dt * CLOCKS_PER_SEC;
}

long Clock::processorClock() const {
    if (_processorFrozen) return static_cast<long>(_frozenProcessorTicks);
    return static_cast<long>(std::clock());
}

void Clock::setProcessorClockForTest(long ticks) {
    _processorFrozen = true;
    _frozenProcessorTicks = static_cast<double>(ticks);
}

void Clock::advanceProcessorClock(long ticks) {
    if (_processorFrozen) _frozenProcessorTicks += static_cast<double>(ticks);
}

}  // namespace engine
