// Base-62 numbers of the level-progress string and the play records.
#include <gtest/gtest.h>

#include "CoreFunc.h"

namespace {

// Checks the base-62 conversions in both directions against fixed tables, then sends values
// through both and back.
TEST(Base62Test, NumbersToText) {
    struct Case {
        int value;
        int width;
        const char* text;
    };
    // Digits run 0-9, A-Z, a-z, so 35 is Z and 61 is z. Width is only a minimum: 62 at width 1
    // still gives "10", while zero and negative values give nothing but padding.
    const Case cases[] = {
        {0, 3, "000"}, {62, 1, "10"}, {3844, 2, "100"}, {61, 1, "z"}, {35, 2, "0Z"},
        {-5, 2, "00"}, {0, 0, ""},    {3843, 0, "zz"},  {1, -1, "1"}, {2147483647, 1, "2LKcb1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreFunc::convert10To62(c.value, c.width), c.text) << c.value << " width " << c.width;
    }
}

TEST(Base62Test, TextToNumbers) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"zz", 3843},           {"", 0},   {"10", 62},   {"000", 0}, {"a b", -1},
        {"2LKcb1", 2147483647}, {"A", 10}, {"\x80", -1}, {"{", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(CoreFunc::convert62To10(c.text), c.value) << c.text;
}

TEST(Base62Test, EveryDigitRoundTrips) {
    for (int v = 0; v < 62; ++v) EXPECT_EQ(CoreFunc::zuv62num(CoreFunc::zuv62char(v)), v);
    // 238327 is 62^3 - 1, the largest value of three digits; 238328 already needs a fourth.
    for (int v : {1, 61, 62, 999, 238327, 238328, 1000000}) {
        EXPECT_EQ(CoreFunc::convert62To10(CoreFunc::convert10To62(v, 3)), v);
    }
    EXPECT_EQ(CoreFunc::zuv62char(62), '0');
    EXPECT_EQ(CoreFunc::zuv62char(-1), '0');
}

}  // namespace
