// CoreFunc: base-62 numbers and bit flags.
#include <cstdint>

#include "CoreFunc.h"
#include "engine/base/Log.h"

namespace {

const char kBase62Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

// ---- base-62 --------------------------------------------------------------------

char CoreFunc::zuv62char(int value) {
    if (value < 0 || value > 61) {
        engine::log("zuv62char: %d is not a base-62 digit", value);
        return '0';
    }
    return kBase62Digits[value];
}

int CoreFunc::zuv62num(char character) {
    // Going through signed char makes bytes above 127 negative on every platform, so they fall in
    // the first range and give a negative digit.
    const int b = static_cast<signed char>(character);
    // The offsets follow the order of kBase62Digits: '0' (48) gives 0, 'A' (65) gives 10, 'a' (97)
    // gives 36 and 'z' (122) gives 61.
    if (b <= 64) return b - 48;
    if (b <= 96) return b - 55;
    if (b <= 122) return b - 61;
    return -1;
}

int CoreFunc::convert62To10(const std::string& text) {
    // Unsigned arithmetic: an over-long text wraps instead of overflowing.
    uint32_t value = 0;
    for (const char c : text) {
        const int digit = zuv62num(c);
        if (digit < 0) return -1;
        // Most significant digit first: "1A" gives 1 * 62 + 10 = 72. An empty text gives 0.
        value = value * 62u + static_cast<uint32_t>(digit);
    }
    return static_cast<int>(value);
}

std::string CoreFunc::convert10To62(int value, int width) {
    std::string digits;
    while (value > 0) {
        digits.insert(digits.begin(), kBase62Digits[value % 62]);
        value /= 62;
    }
    // Zero produces no digits in the loop, so it is an empty string unless a width pads it: width
    // 3 gives "000", and 62 at width 4 gives "0010". A longer number is not cut.
    if (width > 0 && static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// ---- bit flags --------------------------------------------------------------------

bool CoreFunc::isUnlock(int bit, int flags) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such bits
    // read as locked.
    if (bit < 0 || bit > 31) return false;
    return (static_cast<uint32_t>(flags) >> bit) & 1u;
}

int CoreFunc::setIsUnlock(int bit, int& flags, bool on) {
    if (bit < 0 || bit > 31) return flags;
    // The mask is unsigned so that bit 31, the sign bit of flags, can be set and cleared like the
    // others.
    const uint32_t mask = 1u << bit;
    const uint32_t value =
        on ? (static_cast<uint32_t>(flags) | mask) : (static_cast<uint32_t>(flags) & ~mask);
    flags = static_cast<int>(value);
    return flags;
}
