// The address map behind the scheduler's targets, checked against the
// standard map over long runs of adds, changes and removals (growth, removals
// that shift the keys after them back across the table's end, the null address).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/base/AddressMap.h"

namespace {

TEST(AddressMap, AgreesWithTheStandardMapOverMixedRuns) {
    struct Case {
        const char* what;
        size_t addresses;  // distinct addresses drawn from
        int insertPercent;
        size_t stride;  // bytes between addresses: 8 packs neighbours into one run of slots
    };
    const Case cases[] = {
        {"few addresses, many repeats", 8, 50, 16},
        {"growing", 5000, 80, 16},
        {"shrinking", 5000, 30, 16},
        {"balanced churn", 700, 50, 16},
        {"dense neighbours, balanced churn", 3000, 50, 8},
    };
    for (const Case& c : cases) {
        std::mt19937 rng(7);
        std::vector<unsigned char> pool(c.addresses * c.stride);
        engine::AddressMap<unsigned> map;
        std::unordered_map<const void*, unsigned> want;
        for (int step = 0; step < 40000; ++step) {
            const size_t pick = rng() % (c.addresses + 1);
            // The last pick stands for the null address.
            const void* p = pick == c.addresses ? nullptr : &pool[pick * c.stride];
            if (static_cast<int>(rng() % 100) < c.insertPercent) {
                const unsigned value = static_cast<unsigned>(step);
                const bool fresh = want.count(p) == 0;
                unsigned& held = map[p];
                if (fresh) {
                    ASSERT_EQ(held, 0u) << c.what << " step " << step << ": a new key starts at V()";
                }
                ASSERT_EQ(held, want[p]) << c.what << " step " << step;
                held = value;
                want[p] = value;
            } else {
                ASSERT_EQ(map.erase(p), want.erase(p) == 1) << c.what << " step " << step;
            }
            ASSERT_EQ(map.size(), want.size()) << c.what << " step " << step;
        }
        for (size_t i = 0; i <= c.addresses; ++i) {
            const void* p = i == c.addresses ? nullptr : &pool[i * c.stride];
            const unsigned* found = map.find(p);
            ASSERT_EQ(found != nullptr, want.count(p) == 1) << c.what;
            if (found) {
                EXPECT_EQ(*found, want[p]) << c.what;
            }
        }
        size_t visited = 0;
        map.forEach([&](const void* p, unsigned& value) {
            ++visited;
            EXPECT_EQ(want.count(p), 1u) << c.what;
            EXPECT_EQ(value, want[p]) << c.what;
        });
        EXPECT_EQ(visited, want.size()) << c.what;
        map.clear();
        EXPECT_EQ(map.size(), 0u);
        EXPECT_FALSE(map.contains(&pool[0]));
        EXPECT_FALSE(map.contains(nullptr));
        map[&pool[0]] = 3;
        EXPECT_EQ(*map.find(&pool[0]), 3u);
    }
}

}  // namespace
