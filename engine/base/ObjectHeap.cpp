/*
 * Does the less frequent work behind the inline allocate and free paths: reserving the address
 * range, cutting it into slabs and moving slabs between their states. addSlab lays out a slab when
 * a size class has no room, gainedRoom lists it for takeSlot, and releaseEmptySlabs takes empty
 * ones off that list and keeps their indices for addSlab to reuse. Slab headers and bitmaps are
 * touched by the owner thread alone, without a lock; other threads go through _remoteFrees and its
 * mutex.
 */
#include "engine/base/ObjectHeap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define ENGINE_OBJECT_HEAP_MAPS 1
#endif

namespace engine {

namespace {
constexpr size_t kSlabHeaderBytes = 32;
constexpr size_t kCacheLine = 64;
constexpr size_t kLineSlotsFrom = 256;
constexpr size_t kLargePageBytes = size_t(2) << 20;

size_t roundUp(size_t n, size_t to) {
    return (n + to - 1) / to * to;
}

// Slabs in withRoom lists run from the highest address down.
bool higherFirst(const void* a, const void* b) {
    return std::greater<const void*>()(a, b);
}
}  // namespace

ObjectHeap::ObjectHeap(size_t regionBytes) {
    static_assert(sizeof(Slab) == kSlabHeaderBytes, "slab header layout");
    // Slots past kLineSlotsFrom bytes take whole cache lines, so each such
    // object starts on a line (slots start on one): a drawn node's hot fields
    // then lie in its first line, not across two.
    for (size_t i = 0; i < kMaxSlotBytes / kGranule; ++i) {
        const size_t bytes = (i + 1) * kGranule;
        // The 256-byte class keeps 256, while the 272-byte class gets 320-byte slots. The classes
        // for 288, 304 and 320 get 320 too, but each fills slabs of its own.
        _classes[i].slotBytes =
            static_cast<uint32_t>(bytes > kLineSlotsFrom ? roundUp(bytes, kCacheLine) : bytes);
    }
#if ENGINE_OBJECT_HEAP_MAPS
    regionBytes = roundUp(regionBytes, kSlabBytes);
    if (regionBytes == 0) return;
    // Room to start the range on a large-page boundary (a slab boundary too).
    const size_t mappingBytes = regionBytes + kLargePageBytes;
    void* mapping = mmap(nullptr, mappingBytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // With _regionBytes left at 0, owns() is false for every pointer and claim() refuses, so
    // allocate() falls back to operator new.
    if (mapping == MAP_FAILED) return;
    _mapping = mapping;
    _mappingBytes = mappingBytes;
    // putSlot finds a slab's header by masking the slot's address, so slabs must sit on kSlabBytes
    // boundaries. Rounding up skips less than the extra large page mapped above.
    _base = roundUp(reinterpret_cast<uintptr_t>(mapping), kLargePageBytes);
    _regionBytes = regionBytes;
#if defined(MADV_HUGEPAGE)
    // A scene's objects spread over megabytes: in large pages a walk over them
    // does not miss the address cache at every few objects. A hint only.
    madvise(reinterpret_cast<void*>(_base), _regionBytes, MADV_HUGEPAGE);
#endif
#else
    (void)regionBytes;
#endif
}

ObjectHeap::~ObjectHeap() {
#if ENGINE_OBJECT_HEAP_MAPS
    if (_mapping) munmap(_mapping, _mappingBytes);
#endif
}

ObjectHeap* ObjectHeap::makeEngineHeap() {
    auto* heap = new ObjectHeap(kEngineRegionBytes);
    // Release pairs with the acquire loads on the free path: a thread that sees the pointer sees
    // the finished heap.
    s_engineHeap.store(heap, std::memory_order_release);
    return heap;
}

void ObjectHeap::freeEngineObjectSlowly(void* p) {
    if (ObjectHeap* heap = s_engineHeap.load(std::memory_order_acquire)) {
        heap->deallocate(p);
    } else {
        ::operator delete(p);
    }
}

void ObjectHeap::deallocateSlowly(void* p) {
    if (!owns(p)) {
        ::operator delete(p);
    } else if (_owner.load(std::memory_order_relaxed) == threadMark()) {
        putSlot(p);
    } else {
        putSlotFromAnotherThread(p);
    }
}

void ObjectHeap::slabFilledOrEmptied(Slab* s, uint32_t freeBefore) {
    if (freeBefore == 0) gainedRoom(s);
    if (s->freeCount == s->slotCount) ++_emptySlabs;
}

bool ObjectHeap::claim() {
    const void* none = nullptr;
    return _regionBytes != 0 && _owner.compare_exchange_strong(none, threadMark());
}

bool ObjectHeap::addSlab(SizeClass& c) {
    size_t index;
    if (!_returnedSlabs.empty()) {
        index = _returnedSlabs.back();
        _returnedSlabs.pop_back();
    } else if ((_slabsUsed + 1) * kSlabBytes <= _regionBytes) {
        index = _slabsUsed++;
    } else {
        return false;
    }
    Slab* s = reinterpret_cast<Slab*>(_base + index * kSlabBytes);
    const size_t slotBytes = c.slotBytes;
    // The slot count depends on the bitmap's size and the reverse, so the bitmap is sized for
    // slightly too many slots. For 16-byte slots: 4092 at most, 64 words, data at 576, and 4060
    // real slots.
    const size_t words = roundUp((kSlabBytes - 64) / slotBytes, 64) / 64;
    const size_t dataOffset = roundUp(kSlabHeaderBytes + words * sizeof(uint64_t), 64);
    const size_t slots = (kSlabBytes - dataOffset) / slotBytes;
    s->slotBytes = static_cast<uint32_t>(slotBytes);
    s->slotCount = static_cast<uint32_t>(slots);
    s->freeCount = static_cast<uint32_t>(slots);
    s->firstFreeWord = 0;
    // Rounded up, so that a multiple of slotBytes never lands just below its index. For 48 bytes
    // this is 89478486; offset 96 times that, shifted right by 32, gives 2.
    s->reciprocal = ((uint64_t(1) << 32) / slotBytes) + 1;
    s->sizeClass = static_cast<uint32_t>(&c - _classes);
    s->dataOffset = static_cast<uint32_t>(dataOffset);
    for (size_t w = 0; w < words; ++w) {
        const size_t left = slots > w * 64 ? slots - w * 64 : 0;
        // Bits past the last slot stay 0, or takeSlot would hand out memory beyond the slab. A
        // full word is its own case because shifting a 64-bit value by 64 is undefined.
        freeBits(s)[w] = left >= 64 ? ~uint64_t(0) : (uint64_t(1) << left) - 1;
    }
    ++_slabsInUse;
    ++_emptySlabs;
    gainedRoom(s);
    return true;
}

void ObjectHeap::gainedRoom(Slab* s) {
    std::vector<Slab*>& room = _classes[s->sizeClass].withRoom;
    room.insert(std::upper_bound(room.begin(), room.end(), s, higherFirst), s);
}

void ObjectHeap::releaseEmptySlabs(size_t keepBytes, size_t maxBytes) {
    if (_owner.load(std::memory_order_relaxed) != threadMark()) return;
    std::vector<Slab*> empty;
    for (SizeClass& c : _classes) {
        for (Slab* s : c.withRoom)
            if (s->freeCount == s->slotCount) empty.push_back(s);
    }
    std::sort(empty.begin(), empty.end(), higherFirst);
    size_t released = 0;
    for (Slab* s : empty) {
        // With 5 empty slabs and both bounds at 128 KiB, two go and three stay. A keepBytes that
        // is no multiple of the slab size can be undercut by less than one slab.
        if (_emptySlabs * kSlabBytes <= keepBytes || released + kSlabBytes > maxBytes) break;
        std::vector<Slab*>& room = _classes[s->sizeClass].withRoom;
        room.erase(std::lower_bound(room.begin(), room.end(), s, higherFirst));
        const uint32_t index = static_cast<uint32_t>((reinterpret_cast<uintptr_t>(s) - _base) / kSlabBytes);
#if ENGINE_OBJECT_HEAP_MAPS
        // The range stays mapped but the header may be lost here, so its sizeClass is read before
        // this. addSlab writes a new one.
        madvise(s, kSlabBytes, MADV_DONTNEED);
#endif
        _returnedSlabs.insert(
            std::upper_bound(_returnedSlabs.begin(), _returnedSlabs.end(), index, std::greater<uint32_t>()),
            index);
        --_slabsInUse;
        --_emptySlabs;
        ++_slabsReturnedTotal;
        released += kSlabBytes;
    }
}

void ObjectHeap::putSlotFromAnotherThread(void* p) {
    std::lock_guard<std::mutex> lock(_remoteMutex);
    _remoteFrees.push_back(p);
    _remotePending.store(true, std::memory_order_release);
}

void ObjectHeap::takeRemoteFrees() {
    std::vector<void*> frees;
    {
        std::lock_guard<std::mutex> lock(_remoteMutex);
        frees.swap(_remoteFrees);
        // Cleared under the same lock as the swap; otherwise a free queued in between could have
        // its flag wiped and wait unseen.
        _remotePending.store(false, std::memory_order_relaxed);
    }
    for (void* p : frees) putSlot(p);
}

void ObjectHeap::doubleFree(void* p) {
    std::fprintf(stderr, "engine object memory %p freed twice\n", p);
    std::abort();
}

ObjectHeap::Stats ObjectHeap::stats() const {
    Stats stats;
    stats.slabsInUse = _slabsInUse;
    stats.emptySlabs = _emptySlabs;
    stats.slabsReturned = _slabsReturnedTotal;
    return stats;
}

}  // namespace engine
