// The address set behind the scheduler's paused targets, checked against the
// standard set over long runs of adds and removals (removal marks, growth,
// reuse of marked slots, the null address).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/base/PointerSet.h"

namespace {

TEST(PointerSet, AgreesWithTheStandardSetOverMixedRuns) {
    struct Case {
        const char* what;
        size_t addresses;  // distinct addresses drawn from
        int insertPercent;
    };
    const Case cases[] = {
        {"few addresses, many repeats", 8, 50},
        {"growing", 5000, 80},
        {"shrinking through removal marks", 5000, 30},
        {"balanced churn", 700, 50},
    };
    for (const Case& c : cases) {
        std::mt19937 rng(7);
        std::vector<unsigned char> pool(c.addresses * 16);
        engine::PointerSet set;
        std::unordered_set<const void*> want;
        for (int step = 0; step < 40000; ++step) {
            const size_t pick = rng() % (c.addresses + 1);
            // The last pick stands for the null address.
            const void* p = pick == c.addresses ? nullptr : &pool[pick * 16];
            if (static_cast<int>(rng() % 100) < c.insertPercent) {
                ASSERT_EQ(set.insert(p), want.insert(p).second) << c.what << " step " << step;
            } else {
                ASSERT_EQ(set.erase(p), want.erase(p) == 1) << c.what << " step " << step;
            }
            ASSERT_EQ(set.size(), want.size()) << c.what << " step " << step;
        }
        for (size_t i = 0; i <= c.addresses; ++i) {
            const void* p = i == c.addresses ? nullptr : &pool[i * 16];
            EXPECT_EQ(set.contains(p), want.count(p) == 1) << c.what;
        }
        set.clear();
        EXPECT_EQ(set.size(), 0u);
        EXPECT_FALSE(set.contains(&pool[0]));
        EXPECT_TRUE(set.insert(&pool[0]));
    }
}

}  // namespace
