#pragma once
// A float from outside or from arithmetic, as an integer: clamped into the
// target type's range first (an out-of-range float to int conversion is
// undefined behaviour); NaN gives 0.
#include <cmath>
#include <limits>
#include <type_traits>

template <class To, class From>
To clampedCast(From value) {
    static_assert(std::is_integral_v<To> && std::is_floating_point_v<From>, "a float to an integer");
    if (std::isnan(value)) return To(0);
    if (value <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

// Rounded to the nearest integer, halves away from zero, then clamped.
template <class To, class From>
To clampedRound(From value) {
    return clampedCast<To>(std::round(value));
}
