#pragma once
// Time sources of the engine. Wall time (seconds since the Unix epoch) and
// processor time (what clock() reads) are real unless a test freezes them;
// engine time advances only with the director's frame steps, so everything
// scheduled is deterministic.
#include <cstdint>

namespace engine {

class Clock {
public:
    static Clock& getInstance();
    static void resetForTest();

    // Seconds since the Unix epoch: the device clock, or the frozen test value.
    double unixTime() const;
    int64_t unixTimeSeconds() const { return static_cast<int64_t>(unixTime()); }
    // Milliseconds since the Unix epoch.
    int64_t unixTimeMillis() const { return static_cast<int64_t>(unixTime() * 1000.0); }

    // Freezes wall time at t; later calls to advanceWallTime move it on.
    void setUnixTimeForTest(double t);
    void advanceWallTime(double seconds);
    bool isFrozen() const { return _frozen; }
    void useRealTime() { _frozen = false; }

    // Processor time in clock() ticks (CLOCKS_PER_SEC to the second): the
    // process's own, or the frozen test value. Game code reads it here, never
    // through clock() itself.
    long processorClock() const;
    // Freezes processor time at ticks; it then moves with advanceProcessorClock
    // and with the engine's frame steps.
    void setProcessorClockForTest(long ticks);
    void advanceProcessorClock(long ticks);

    // Seconds of engine time stepped since start.
    double engineTime() const { return _engineTime; }
    void advanceEngineTime(double dt);

private:
    bool _frozen = false;
    double _frozenUnixTime = 0.0;
    // While frozen, wall time also follows the engine steps.
    bool _wallFollowsEngine = true;
    double _engineTime = 0.0;
    bool _processorFrozen = false;
    // Whole ticks, with the fraction of a tick the frame steps left over.
    double _frozenProcessorTicks = 0.0;
};

}  // namespace engine
