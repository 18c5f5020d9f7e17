// The engine objects' heap: slots handed out lowest address first and taken
// back in any order, empty slabs handed back to the system, frees from other
// threads, and engine objects placed in it.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/ObjectHeap.h"

namespace {

using engine::ObjectHeap;

constexpr size_t kTestRegion = size_t(32) << 20;

size_t slotBytesOf(size_t bytes) {
    return (bytes + ObjectHeap::kGranule - 1) / ObjectHeap::kGranule * ObjectHeap::kGranule;
}

// Whether any page of [p, p + bytes) is in memory.
bool anyPageResident(const void* p, size_t bytes) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = reinterpret_cast<uintptr_t>(p) & ~(page - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(p) + bytes;
    std::vector<unsigned char> resident((end - first + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) return true;
    for (unsigned char r : resident)
        if (r & 1) return true;
    return false;
}

TEST(ObjectHeap, EachSlotComesFromTheLowestFreeAddressOfItsSize) {
    // Sizes of engine objects and of the small lists they own, mixed.
    const size_t sizes[] = {8, 24, 64, 80, 120, 384, 544, 1000, 4096};
    struct Case {
        const char* what;
        int allocatePercent;
    };
    const Case cases[] = {{"growing", 75}, {"balanced churn", 50}, {"shrinking", 30}};
    for (const Case& c : cases) {
        ObjectHeap heap(kTestRegion);
        std::mt19937 rng(29);
        // Per slot size: the live slots, and the freed ones not taken again.
        std::map<size_t, std::vector<char*>> live;
        std::map<size_t, std::set<char*>> freed;
        std::map<size_t, char*> highest;
        for (int step = 0; step < 30000; ++step) {
            const size_t bytes = sizes[rng() % (sizeof(sizes) / sizeof(sizes[0]))];
            const size_t slot = slotBytesOf(bytes);
            std::vector<char*>& mine = live[slot];
            if (mine.empty() || static_cast<int>(rng() % 100) < c.allocatePercent) {
                char* p = static_cast<char*>(heap.allocate(bytes));
                ASSERT_TRUE(heap.owns(p)) << c.what << " step " << step;
                ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
                std::set<char*>& holes = freed[slot];
                if (!holes.empty()) {
                    ASSERT_EQ(p, *holes.begin()) << c.what << " step " << step << " size " << bytes;
                    holes.erase(holes.begin());
                } else {
                    // Nothing freed: a fresh slot above every slot of this size so far.
                    ASSERT_GT(p, highest[slot]) << c.what << " step " << step << " size " << bytes;
                    highest[slot] = p;
                }
                std::memset(p, 0xA5, bytes);
                mine.push_back(p);
            } else {
                const size_t at = rng() % mine.size();
                char* p = mine[at];
                mine[at] = mine.back();
                mine.pop_back();
                heap.deallocate(p);
                freed[slot].insert(p);
            }
        }
        for (auto& entry : live)
            for (char* p : entry.second) heap.deallocate(p);
        const ObjectHeap::Stats stats = heap.stats();
        EXPECT_EQ(stats.emptySlabs, stats.slabsInUse) << c.what;
    }
}

TEST(ObjectHeap, ObjectsMadeInOrderLieTogether) {
    ObjectHeap heap(kTestRegion);
    std::vector<char*> nodes, actions;
    for (int i = 0; i < 2000; ++i) {
        nodes.push_back(static_cast<char*>(heap.allocate(384)));
        actions.push_back(static_cast<char*>(heap.allocate(80)));
    }
    size_t adjacent = 0;
    for (size_t i = 1; i < nodes.size(); ++i) adjacent += nodes[i] == nodes[i - 1] + 384;
    // Only slab boundaries break the run.
    EXPECT_GE(adjacent, nodes.size() - nodes.size() * 384 / ObjectHeap::kSlabBytes - 2);
    for (size_t i = 1; i < actions.size(); ++i) ASSERT_GT(actions[i], actions[i - 1]);
    // Torn down from the front and built again: the same rooms, in the same order.
    for (char* p : nodes) heap.deallocate(p);
    for (char* p : actions) heap.deallocate(p);
    for (size_t i = 0; i < nodes.size(); ++i) {
        ASSERT_EQ(heap.allocate(384), nodes[i]);
        ASSERT_EQ(heap.allocate(80), actions[i]);
    }
}

TEST(ObjectHeap, LargeObjectsStartOnCacheLinesSmallOnesStayPacked) {
    // Drawn nodes are past 256 bytes: each takes whole lines from a line start;
    // small objects (actions, lists) keep 16-byte rooms.
    struct Case {
        size_t bytes;
        size_t stride;
    };
    const Case cases[] = {{80, 80},   {120, 128}, {256, 256}, {264, 320},
                          {376, 384}, {528, 576}, {584, 640}, {1000, 1024}};
    ObjectHeap heap(kTestRegion);
    std::map<size_t, std::vector<char*>> made;
    for (int round = 0; round < 200; ++round) {
        for (const Case& c : cases) made[c.bytes].push_back(static_cast<char*>(heap.allocate(c.bytes)));
    }
    for (const Case& c : cases) {
        const std::vector<char*>& mine = made[c.bytes];
        size_t strided = 0;
        for (size_t i = 0; i < mine.size(); ++i) {
            if (c.bytes > 256)
                ASSERT_EQ(reinterpret_cast<uintptr_t>(mine[i]) % 64, 0u) << c.bytes << " #" << i;
            if (i > 0) strided += mine[i] == mine[i - 1] + c.stride;
        }
        // Consecutive rooms, but at slab boundaries.
        EXPECT_GE(strided, mine.size() - 1 - mine.size() * c.stride / ObjectHeap::kSlabBytes - 1) << c.bytes;
    }
    for (auto& entry : made)
        for (char* p : entry.second) heap.deallocate(p);
}

uintptr_t slabOf(const void* p) {
    return reinterpret_cast<uintptr_t>(p) & ~(uintptr_t(ObjectHeap::kSlabBytes) - 1);
}

TEST(ObjectHeap, EmptySlabsPastTheReserveGoBackToTheSystem) {
    ObjectHeap heap(kTestRegion);
    const size_t perSlab = ObjectHeap::kSlabBytes / 512;
    std::vector<void*> slots;
    for (size_t i = 0; i < perSlab * 20; ++i) {
        void* p = heap.allocate(512);
        std::memset(p, 1, 512);
        slots.push_back(p);
    }
    const size_t slabs = heap.stats().slabsInUse;
    ASSERT_GE(slabs, 20u);
    // Objects still live: nothing to hand back.
    heap.releaseSpare(0, SIZE_MAX);
    EXPECT_EQ(heap.stats().slabsReturned, 0u);

    for (void* p : slots) heap.deallocate(p);
    EXPECT_EQ(heap.stats().emptySlabs, slabs);
    // Within the reserve: kept.
    heap.releaseSpare(slabs * ObjectHeap::kSlabBytes, SIZE_MAX);
    EXPECT_EQ(heap.stats().slabsReturned, 0u);
    // Past it: at most the amount asked a call, highest addresses first.
    heap.releaseSpare(4 * ObjectHeap::kSlabBytes, 3 * ObjectHeap::kSlabBytes);
    EXPECT_EQ(heap.stats().slabsReturned, 3u);
    EXPECT_FALSE(anyPageResident(slots.back(), 512));
    EXPECT_TRUE(anyPageResident(slots.front(), 512));
    heap.releaseSpare(4 * ObjectHeap::kSlabBytes, SIZE_MAX);
    EXPECT_EQ(heap.stats().slabsReturned, slabs - 4);
    EXPECT_EQ(heap.stats().slabsInUse, 4u);
    EXPECT_EQ(heap.stats().emptySlabs, 4u);

    // The kept slabs (the lowest four) serve first; then returned slabs, lowest
    // first, for any size.
    std::vector<uintptr_t> bases;
    for (void* p : slots) {
        const uintptr_t base = slabOf(p);
        if (bases.empty() || bases.back() != base) bases.push_back(base);
    }
    for (void* p : slots) {
        if (slabOf(p) > bases[3]) break;
        ASSERT_EQ(heap.allocate(512), p);
    }
    char* next = static_cast<char*>(heap.allocate(100));
    EXPECT_EQ(slabOf(next), bases[4]);
    std::memset(next, 2, 100);
}

TEST(ObjectHeap, OtherThreadsUseTheLibraryAndHandFreedSlotsBack) {
    ObjectHeap heap(kTestRegion);
    std::vector<void*> mine;
    for (int i = 0; i < 4000; ++i) mine.push_back(heap.allocate(48));
    // Another thread's own objects do not come from this heap.
    std::vector<void*> theirs(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < theirs.size(); ++t) {
        threads.emplace_back([&heap, &theirs, &mine, t] {
            theirs[t] = heap.allocate(48);
            // Every fourth slot of the owner's, freed here.
            for (size_t i = t; i < mine.size(); i += 4) heap.deallocate(mine[i]);
        });
    }
    for (std::thread& t : threads) t.join();
    for (void* p : theirs) {
        EXPECT_FALSE(heap.owns(p));
        heap.deallocate(p);
    }
    // The owner takes the slots back, lowest address first.
    for (size_t i = 0; i < mine.size(); ++i) ASSERT_EQ(heap.allocate(48), mine[i]) << i;
    EXPECT_EQ(heap.stats().emptySlabs, 0u);
}

TEST(ObjectHeap, LargeObjectsComeFromTheLibrary) {
    ObjectHeap heap(kTestRegion);
    void* small = heap.allocate(ObjectHeap::kMaxSlotBytes);
    void* large = heap.allocate(ObjectHeap::kMaxSlotBytes + 1);
    EXPECT_TRUE(heap.owns(small));
    EXPECT_FALSE(heap.owns(large));
    heap.deallocate(large);
    heap.deallocate(small);
}

TEST(ObjectHeap, EngineObjectsLiveInTheEngineHeap) {
#if ENGINE_OBJECT_HEAP_BYPASSED
    GTEST_SKIP() << "engine objects use the C library under AddressSanitizer";
#else
    ObjectHeap& heap = ObjectHeap::forEngineObjects();
    engine::Node* node = engine::Node::create();
    node->retain();
    engine::Sequence* sequence =
        engine::Sequence::create(engine::DelayTime::create(1.f), engine::DelayTime::create(2.f), nullptr);
    sequence->retain();
    EXPECT_TRUE(heap.owns(node));
    EXPECT_TRUE(heap.owns(sequence));
    EXPECT_TRUE(heap.owns(sequence->getActions().data()));
    node->release();
    sequence->release();
#endif
}

}  // namespace
