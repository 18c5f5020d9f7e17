// Weighted and ranged draws on the C library's rand(), in the order replays rely on.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <set>

#include "CoreFunc.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Clock.h"

namespace {

// The n-th rand() value after srand(seed).
int randAt(unsigned seed, int n) {
    srand(seed);
    int v = 0;
    for (int i = 0; i <= n; ++i) v = rand();
    return v;
}

TEST(RandomDrawTest, RatioDrawsFollowTheirWeights) {
    struct Case {
        const char* name;
        std::vector<int> ratios;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {"only the last has weight", {0, 0, 5}, {2}},
        {"only the first has weight", {9, 0, 0}, {0}},
        {"all zero", {0, 0, 0}, {-1}},
        {"empty", {}, {-1}},
        {"negative sum", {-3, 1}, {-1}},
        {"two live entries", {1, 0, 1}, {0, 2}},
    };
    srand(11);
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            const int index = CoreFunc::getRandomIndexForRatioArray1(c.ratios);
            ASSERT_TRUE(c.allowed.count(index)) << c.name << " drew " << index;
        }
    }
}

TEST(RandomDrawTest, RatioDrawUsesTwoRandCallsInOrder) {
    const int first = randAt(5, 0), second = randAt(5, 1), third = randAt(5, 2);
    const int ratios[] = {3, 5, 2};
    srand(5);
    const int index = CoreFunc::getRandomIndexForRatioArray(ratios, 3);
    EXPECT_EQ(rand(), third);
    // The first value picks the point, the second the scan direction.
    const int v = first % 10;
    int expected;
    if (second & 1) {
        expected = v >= 7 ? 0 : (v >= 2 ? 1 : 2);
    } else {
        expected = v < 3 ? 0 : (v < 8 ? 1 : 2);
    }
    EXPECT_EQ(index, expected);
}

TEST(RandomDrawTest, FloatRatioDrawBelowOneNeverPicks) {
    // Kept as designed: with a sum below 1 the point is a raw rand() value.
    srand(3);
    int picked = 0;
    for (int i = 0; i < 200; ++i) picked += CoreFunc::getRandomIndexForRatioArray2({0.5f, 0.4f}) >= 0;
    EXPECT_LE(picked, 1);
    for (int i = 0; i < 200; ++i) {
        const int index = CoreFunc::getRandomIndexForRatioArray2({0.f, 2.5f, 0.f});
        ASSERT_EQ(index, 1);
    }
}

TEST(RandomDrawTest, WeightedIndex) {
    srand(9);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(CoreFunc::randomIndex({0, 100, 0, 0, 0}), 1);
    EXPECT_EQ(CoreFunc::randomIndex({0, 0, 0}), 0);
    EXPECT_EQ(CoreFunc::randomIndex({}), -1);
    // One rand() call per draw.
    const int second = randAt(4, 1);
    srand(4);
    CoreFunc::randomIndex({1, 2, 3});
    EXPECT_EQ(rand(), second);
}

TEST(RandomDrawTest, RangesInEitherOrder) {
    srand(2);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int v = CoreFunc::randomInt(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        seen.insert(v);
        const int w = CoreFunc::randomRange(-3, -1);
        ASSERT_GE(w, -3);
        ASSERT_LE(w, -1);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(CoreFunc::randomInt(7, 7), 7);
    EXPECT_EQ(CoreFunc::randomString("lv", 4, 4), "lv4");
    srand(2);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(CoreFunc::randomString("g", {14, 18}, {0, 1}), "g18");
}

TEST(RandomDrawTest, BitFlags) {
    int flags = 0;
    EXPECT_EQ(CoreFunc::setIsUnlock(3, flags, true), 8);
    EXPECT_TRUE(CoreFunc::isUnlock(3, flags));
    EXPECT_EQ(CoreFunc::setIsUnlock(31, flags, true), static_cast<int>(0x80000008u));
    EXPECT_TRUE(CoreFunc::isUnlock(31, flags));
    EXPECT_EQ(CoreFunc::setIsUnlock(3, flags, false), static_cast<int>(0x80000000u));
    EXPECT_FALSE(CoreFunc::isUnlock(3, flags));
    EXPECT_FALSE(CoreFunc::isUnlock(40, -1));
}

}  // namespace

namespace {

// The SDK tool's own stream is the Park-Miller minimal-standard generator, seeded
// from the clock's milliseconds when the tool is made.
TEST(RandomDrawTest, ToolStreamIsTheMinimalStandardGenerator) {
    engine::Clock::resetForTest();
    QuorvidTool::resetForTest();
    engine::Clock::getInstance().setUnixTimeForTest(0.001);  // seed 1
    QuorvidTool* tool = QuorvidTool::getInstance();
    // The full range answers the state itself: 48271, then 48271^2 mod (2^31 - 1).
    EXPECT_EQ(tool->randomIntEx(0, INT_MAX - 1), 48271);
    EXPECT_EQ(tool->randomIntEx(0, INT_MAX - 1), 182605794);
    for (int i = 3; i < 10000; ++i) tool->randomIntEx(0, 1);
    // The 10000th state of the generator from seed 1, as the C++ standard fixes it.
    EXPECT_EQ(tool->randomIntEx(0, INT_MAX - 1), 399268537);

    // A range takes the state modulo its width; an empty range answers min but still steps.
    QuorvidTool::resetForTest();
    engine::Clock::getInstance().setUnixTimeForTest(5.0);  // seed 5000
    tool = QuorvidTool::getInstance();
    std::minstd_rand reference(5000);
    const struct { int min, max; } ranges[] = {{1, 6}, {-10, 10}, {7, 7}, {9, 3}, {0, 99}};
    for (const auto& r : ranges) {
        const long long state = reference();
        const int expected = r.max < r.min ? r.min : static_cast<int>(r.min + state % (r.max - r.min + 1));
        EXPECT_EQ(tool->randomIntEx(r.min, r.max), expected) << r.min << ".." << r.max;
    }
    QuorvidTool::resetForTest();
    engine::Clock::resetForTest();
}

}  // namespace
