/*
 * Replaces the global new and delete so that allocations can be weighed while a meter lives on the
 * calling thread. The operators end in two helpers, one taking from malloc or aligned_alloc and
 * one giving back through free, and both adjust the thread's held bytes. The peak follows the held
 * bytes upwards only. With no meter alive the helpers just pass the memory on.
 */
#include "AllocationMeter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// Per thread, so the engine's or the test runner's other threads never count.
thread_local int t_meters = 0;
// Goes below zero when a block from before the meter's start is freed, hence a signed type.
thread_local long long t_held = 0;  // bytes, from the first meter's start
thread_local long long t_peak = 0;

void* take(std::size_t bytes, std::size_t alignment) {
    if (bytes == 0) bytes = 1;
    // aligned_alloc wants a multiple of the alignment, so 100 bytes at 64 become 128. Plain forms
    // pass 0 and take malloc.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment)
                  : std::malloc(bytes);
    if (p && t_meters > 0) {
        // The usable size is counted, since give can ask for the same number again without a
        // stored size.
        t_held += static_cast<long long>(malloc_usable_size(p));
        if (t_held > t_peak) t_peak = t_held;
    }
    return p;
}

void give(void* p) {
    if (!p) return;
    if (t_meters > 0) t_held -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

void* takeOrThrow(std::size_t bytes, std::size_t alignment) {
    void* p = take(bytes, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

AllocationMeter::AllocationMeter() {
    // Only the outermost meter zeroes the counts; one started inside it goes on with them.
    if (t_meters++ == 0) t_held = t_peak = 0;
}

AllocationMeter::~AllocationMeter() {
    --t_meters;
}

size_t AllocationMeter::peakBytes() const {
    // The peak starts at 0 and never falls, so the cast meets no negative value.
    return static_cast<size_t>(t_peak);
}

// Every form of the global operators, so no allocation meets a free of another kind.
void* operator new(std::size_t n) {
    return takeOrThrow(n, 0);
}
void* operator new[](std::size_t n) {
    return takeOrThrow(n, 0);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return take(n, 0);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return take(n, 0);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return takeOrThrow(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return takeOrThrow(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return take(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return take(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept {
    give(p);
}
void operator delete[](void* p) noexcept {
    give(p);
}
void operator delete(void* p, std::size_t) noexcept {
    give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    give(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    give(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    give(p);
}
// Size and alignment can be ignored, because free takes blocks of malloc and aligned_alloc alike.
void operator delete(void* p, std::align_val_t) noexcept {
    give(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    give(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    give(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    give(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    give(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    give(p);
}
