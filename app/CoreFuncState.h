#pragma once
// The load-time state CoreFunc's topic files keep, reset by CoreFunc::resetForTest.
// Only CoreFunc's own files include this.
struct CoreFuncState {
    // The parallel group back to "not drawn yet".
    static void resetDraws();
    // The delaySchedule key counter and the interval-check clock readings.
    static void resetDelays();
};
