#pragma once
// Narrowing of numbers that come from outside (files, documents, the network):
// a float or a wider integer becomes the target integer type clamped to its
// range, since converting an out-of-range float straight to an integer is
// undefined behaviour, not just a wrong number. Every loader narrows through
// clampedCast.
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

// value truncated toward zero and clamped to To's range; NaN reads 0.
template <class To, class From>
constexpr To clampedCast(From value) {
    static_assert(std::is_integral_v<To> && std::is_arithmetic_v<From>);
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (!(value == value)) return 0;
        // The bounds as From: the top one rounds up (2^31 for int) and is never reached.
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
        return static_cast<To>(value);
    } else if constexpr (std::is_signed_v<From> == std::is_signed_v<To>) {
        if constexpr (sizeof(From) > sizeof(To)) {
            if (value < static_cast<From>(Limits::min())) return Limits::min();
            if (value > static_cast<From>(Limits::max())) return Limits::max();
        }
        return static_cast<To>(value);
    } else if constexpr (std::is_signed_v<From>) {
        // Signed into unsigned.
        if (value < 0) return 0;
        using Wide = std::make_unsigned_t<From>;
        if (static_cast<Wide>(value) > Limits::max()) return Limits::max();
        return static_cast<To>(value);
    } else {
        // Unsigned into signed.
        if (value > static_cast<std::make_unsigned_t<To>>(Limits::max())) return Limits::max();
        return static_cast<To>(value);
    }
}

}  // namespace engine
