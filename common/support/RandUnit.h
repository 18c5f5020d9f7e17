#pragma once
// One draw of the C library generator (seeded at launch) scaled into [0, 1).
#include <cstdlib>

inline float randUnit() {
    return static_cast<float>(static_cast<double>(std::rand()) / 2147483648.0);
}
