#pragma once
// Counts what this thread allocates through operator new while a meter is alive:
// the peak of the bytes held beyond what was held when it started. This test
// room's operator new and delete are replaced to keep the count (AllocationMeter.cpp).
#include <cstddef>

class AllocationMeter {
public:
    AllocationMeter();
    ~AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    // The most bytes held at once beyond the start, so far.
    size_t peakBytes() const;
};
