#pragma once
// The SDK's tool helper: random numbers, its log switch. Created on first use;
// creating it seeds its own generator from the clock (never the C library's: the launch seeds that once).
#include <cstdint>
#include <memory>

class QuorvidTool {
public:
    static QuorvidTool* getInstance();
    static void resetForTest();

    static void SetLogMode(bool on);
    static bool IsLogMode();
    // Seconds since the epoch, of the device clock.
    static int64_t getCurTimeSec();

    // a + rand() % (b - a + 1), for a <= b.
    int randomInt(int a, int b) const;
    // The tool's own generator (multiplicative, 48271 mod 2147483647), min to max inclusive.
    int randomIntEx(int min, int max);

    QuorvidTool();

private:
    uint32_t _randomState = 1;
    static bool s_logMode;
};
