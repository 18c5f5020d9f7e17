// Narrowing of outside numbers: clamped to the target's range, NaN 0, the
// rest truncated toward zero.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/ClampedCast.h"

namespace {

using engine::clampedCast;

// The table holds results already cast, one row for each kind of input: too large, too small, NaN,
// fractional, negative into unsigned, and a value that fits.
TEST(ClampedCastTest, FloatsAndWideIntegersLandInsideTheTargetRange) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        // Wide enough for both INT_MIN and 4000000000, so signed and unsigned targets share one
        // column without wrapping.
        long long got;
        long long expected;
    };
    // The float rows matter at the edges: float(INT_MAX) rounds up to 2147483648, one past the
    // largest int, so it must clamp, while 4e9f is exact and passes unchanged into uint32_t.
    const Case cases[] = {
        {"1e30 to int", clampedCast<int>(1e30), INT_MAX},
        {"-1e30 to int", clampedCast<int>(-1e30f), INT_MIN},
        {"NaN to int", clampedCast<int>(std::nanf("")), 0},
        {"infinity to int", clampedCast<int>(inf), INT_MAX},
        {"INT_MAX as a float (2^31) to int", clampedCast<int>(float(INT_MAX)), INT_MAX},
        {"-2.9 truncates toward zero", clampedCast<int>(-2.9), -2},
        {"4e9 to int", clampedCast<int>(4e9f), INT_MAX},
        {"4e9 to uint32", clampedCast<uint32_t>(4e9f), 4000000000LL},
        {"-1 to uint32", clampedCast<uint32_t>(-1.0), 0},
        {"300 to a byte", clampedCast<uint8_t>(300.f), 255},
        {"2^40 to int", clampedCast<int>(int64_t(1) << 40), INT_MAX},
        {"-2^40 to int", clampedCast<int>(-(int64_t(1) << 40)), INT_MIN},
        {"-3 to uint32", clampedCast<uint32_t>(int64_t(-3)), 0},
        {"UINT32_MAX to int", clampedCast<int>(UINT32_MAX), INT_MAX},
        {"a small value passes", clampedCast<int16_t>(int64_t(-7)), -7},
    };
    // The label names the failing row, and EXPECT lets the remaining rows run.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
