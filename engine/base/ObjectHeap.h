#pragma once
// Storage for engine objects: slabs of equal slots, one slot size per slab, in
// one reserved address range. A slot is taken from the lowest-addressed slab
// with room and, within it, the lowest free slot, so a scene built in order
// lies together in memory and freeing it is a bit set per object.
//
// One thread owns a heap: the first to allocate from it. Other threads get the
// C library's memory; a slot freed on another thread is handed back to the
// owner, which reuses it at its next allocation. Every operation may be called
// from any thread.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// Under AddressSanitizer engine objects come from the C library, so every
// object is watched.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_OBJECT_HEAP_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_OBJECT_HEAP_BYPASSED 1
#endif
#endif

#if defined(__has_builtin)
#if __has_builtin(__builtin_thread_pointer)
#define ENGINE_OBJECT_HEAP_THREAD_POINTER 1
#endif
#endif

namespace engine {

class ObjectHeap {
public:
    static constexpr size_t kSlabBytes = size_t(64) << 10;
    static constexpr size_t kGranule = 16;
    // Larger objects come from the C library.
    static constexpr size_t kMaxSlotBytes = 4096;
    // The address space forEngineObjects() reserves.
    static constexpr size_t kEngineRegionBytes = sizeof(void*) >= 8 ? size_t(1) << 30 : size_t(256) << 20;

    // Reserves regionBytes of address space (no memory until slots are used).
    explicit ObjectHeap(size_t regionBytes);
    ~ObjectHeap();
    ObjectHeap(const ObjectHeap&) = delete;
    ObjectHeap& operator=(const ObjectHeap&) = delete;

    // The heap behind engine objects (never destroyed: objects may be freed at exit).
    static ObjectHeap& forEngineObjects() {
        static ObjectHeap* const heap = makeEngineHeap();
        return *heap;
    }
    // Frees p, from forEngineObjects() or, before that heap was made, from the C library.
    static void freeEngineObject(void* p) {
        ObjectHeap* heap = s_engineHeap.load(std::memory_order_acquire);
        if (heap && heap->tryPutOwnSlot(p)) return;
        freeEngineObjectSlowly(p);
    }

    void* allocate(size_t bytes) {
        if (bytes - 1 < kMaxSlotBytes && _owner.load(std::memory_order_relaxed) == threadMark()) {
            if (_remotePending.load(std::memory_order_relaxed)) takeRemoteFrees();
            if (void* p = takeSlot(_classes[(bytes - 1) / kGranule])) return p;
        } else if (bytes - 1 < kMaxSlotBytes && claim()) {
            return allocate(bytes);
        }
        return ::operator new(bytes);
    }
    // p from allocate() of this heap; a slot's size is read from its slab.
    void deallocate(void* p) {
        if (!tryPutOwnSlot(p)) deallocateSlowly(p);
    }
    bool owns(const void* p) const { return reinterpret_cast<uintptr_t>(p) - _base < _regionBytes; }

    // Hands the memory of empty slabs beyond keepBytes back to the system, at
    // most maxBytes of it a call (highest addresses first). Engine thread.
    void releaseSpare(size_t keepBytes, size_t maxBytes) {
        if (_emptySlabs * kSlabBytes > keepBytes) releaseEmptySlabs(keepBytes, maxBytes);
    }

    struct Stats {
        size_t slabsInUse = 0;     // slabs holding a slot size (empty ones included)
        size_t emptySlabs = 0;     // of those, with no object
        size_t slabsReturned = 0;  // handed back to the system so far
    };
    Stats stats() const;

private:
    struct Slab {
        uint32_t slotBytes;
        uint32_t slotCount;
        uint32_t freeCount;
        uint32_t firstFreeWord;  // no free slot below this bitmap word
        uint64_t reciprocal;     // offset * reciprocal >> 32 == slot index
        uint32_t sizeClass;
        uint32_t dataOffset;
        // Followed by the free-slot bitmap (1 = free), then the slots.
    };
    static uint64_t* freeBits(Slab* s) { return reinterpret_cast<uint64_t*>(s + 1); }
    struct SizeClass {
        uint32_t slotBytes = 0;
        // Slabs with a free slot, highest address first: the next slot comes from back().
        std::vector<Slab*> withRoom;
    };

    // Tells threads apart: the thread pointer where the compiler gives it (a
    // register read), else the address of a thread-local.
    static const void* threadMark() {
#if ENGINE_OBJECT_HEAP_THREAD_POINTER
        return __builtin_thread_pointer();
#else
        static thread_local char mark;
        return &mark;
#endif
    }
    bool claim();
    void* takeSlot(SizeClass& c) {
        if (c.withRoom.empty() && !addSlab(c)) return nullptr;
        Slab* s = c.withRoom.back();
        uint64_t* const words = freeBits(s);
        uint32_t w = s->firstFreeWord;
        while (words[w] == 0) ++w;
        const uint64_t bits = words[w];
        const uint32_t slot = w * 64 + static_cast<uint32_t>(__builtin_ctzll(bits));
        words[w] = bits & (bits - 1);
        s->firstFreeWord = w;
        if (s->freeCount-- == s->slotCount) --_emptySlabs;
        if (s->freeCount == 0) c.withRoom.pop_back();
        return reinterpret_cast<char*>(s) + s->dataOffset + size_t(slot) * s->slotBytes;
    }
    void putSlot(void* p) {
        Slab* s = reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(p) & ~(uintptr_t(kSlabBytes) - 1));
        const uint64_t offset = uint64_t(static_cast<char*>(p) - reinterpret_cast<char*>(s) - s->dataOffset);
        const uint32_t slot = static_cast<uint32_t>((offset * s->reciprocal) >> 32);
        const uint32_t w = slot / 64;
        const uint64_t bit = uint64_t(1) << (slot % 64);
        uint64_t* const words = freeBits(s);
        if (words[w] & bit) {
            doubleFree(p);
            return;
        }
        words[w] |= bit;
        if (w < s->firstFreeWord) s->firstFreeWord = w;
        const uint32_t freeBefore = s->freeCount++;
        if (freeBefore == 0 || freeBefore + 1 == s->slotCount) slabFilledOrEmptied(s, freeBefore);
    }
    // The common free, with no call on its way: a slot of this thread's whose
    // slab neither was full nor empties. False (nothing done) for every other
    // case, a double free included, which deallocate() then handles.
    bool tryPutOwnSlot(void* p) {
        if (!owns(p) || _owner.load(std::memory_order_relaxed) != threadMark()) return false;
        Slab* s = reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(p) & ~(uintptr_t(kSlabBytes) - 1));
        const uint32_t freeBefore = s->freeCount;
        if (freeBefore == 0 || freeBefore + 1 == s->slotCount) return false;
        const uint64_t offset = uint64_t(static_cast<char*>(p) - reinterpret_cast<char*>(s) - s->dataOffset);
        const uint32_t slot = static_cast<uint32_t>((offset * s->reciprocal) >> 32);
        const uint32_t w = slot / 64;
        const uint64_t bit = uint64_t(1) << (slot % 64);
        uint64_t* const words = freeBits(s);
        if (words[w] & bit) return false;
        words[w] |= bit;
        if (w < s->firstFreeWord) s->firstFreeWord = w;
        s->freeCount = freeBefore + 1;
        return true;
    }
    static void freeEngineObjectSlowly(void* p);
    static ObjectHeap* makeEngineHeap();
    // The rare ends of putSlot: a full slab gained room, or a slab emptied.
    void slabFilledOrEmptied(Slab* s, uint32_t freeBefore);
    // Every free tryPutOwnSlot leaves: a slab's standing changes, a double
    // free, another thread's free, the C library's memory.
    void deallocateSlowly(void* p);
    bool addSlab(SizeClass& c);
    void releaseEmptySlabs(size_t keepBytes, size_t maxBytes);
    void gainedRoom(Slab* s);
    void putSlotFromAnotherThread(void* p);
    void takeRemoteFrees();
    // Aborts. Not marked noreturn, so the call stays a jump and the free path saves no registers.
    static void doubleFree(void* p);

    uintptr_t _base = 0;
    size_t _regionBytes = 0;  // 0 when the range could not be reserved
    void* _mapping = nullptr;
    size_t _mappingBytes = 0;
    std::atomic<const void*> _owner{nullptr};
    SizeClass _classes[kMaxSlotBytes / kGranule];
    size_t _slabsUsed = 0;                 // bump mark: slabs below it were handed out once
    std::vector<uint32_t> _returnedSlabs;  // indices free for any slot size, lowest at back()
    size_t _slabsInUse = 0;
    size_t _emptySlabs = 0;
    size_t _slabsReturnedTotal = 0;

    std::mutex _remoteMutex;
    std::vector<void*> _remoteFrees;
    std::atomic<bool> _remotePending{false};

    static inline std::atomic<ObjectHeap*> s_engineHeap{nullptr};
};

// The engine heap's memory, for engine objects and the small lists they own.
inline void* allocateEngineObjectMemory(size_t bytes) {
#if ENGINE_OBJECT_HEAP_BYPASSED
    return ::operator new(bytes);
#else
    return ObjectHeap::forEngineObjects().allocate(bytes);
#endif
}

inline void freeEngineObjectMemory(void* p) {
#if ENGINE_OBJECT_HEAP_BYPASSED
    ::operator delete(p);
#else
    ObjectHeap::freeEngineObject(p);
#endif
}

// A base that puts a class's objects in the engine heap.
struct InEngineObjectHeap {
    static void* operator new(size_t bytes) { return allocateEngineObjectMemory(bytes); }
    static void operator delete(void* p) { freeEngineObjectMemory(p); }
};

// A standard allocator over the engine heap, for lists an engine object owns.
template <class T>
struct EngineObjectAllocator {
    using value_type = T;
    EngineObjectAllocator() = default;
    template <class U>
    EngineObjectAllocator(const EngineObjectAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(allocateEngineObjectMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t) { freeEngineObjectMemory(p); }
    template <class U>
    bool operator==(const EngineObjectAllocator<U>&) const {
        return true;
    }
    template <class U>
    bool operator!=(const EngineObjectAllocator<U>&) const {
        return false;
    }
};

}  // namespace engine
