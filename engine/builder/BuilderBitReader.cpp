/*
 * Decodes fields from a byte buffer at a cursor made of the byte position in _in and the bit
 * offset _bit, which is 0 to 7 between calls. Integers go through readCode, which tries the
 * current byte, then an eight-byte window, then single bits, and leaves the cursor on a byte
 * boundary on success; readLongInt then maps the raw value to 32 bits. Failures end in fail, which
 * sets both the text that ok() tests and the state of the byte reader that the inline reads test.
 */
#include "engine/builder/BuilderBitReader.h"

#include <endian.h>

#include <cstring>

namespace engine::builder {

namespace {

// The payload of a code comes most significant bit first, while bits are
// taken from bit 0 of each byte: the n bits must be reversed.
struct ReversedBytes {
    uint8_t table[256];
    constexpr ReversedBytes() : table() {
        for (int i = 0; i < 256; ++i) {
            int r = 0;
            for (int b = 0; b < 8; ++b)
                if (i & (1 << b)) r |= 1 << (7 - b);
            table[i] = static_cast<uint8_t>(r);
        }
    }
};
constexpr ReversedBytes kReversed;

// The low n bits of bits (n <= 32) in reverse order.
inline uint64_t reverseLow(uint64_t bits, int n) {
    if (n == 0) return 0;
    // Bits above n need no mask: reversal moves them to the low end and the shift drops them. For
    // bits 6 (110) and n 3 the table gives 0x60, and 0x60 >> 5 is 3 (011).
    if (n <= 8) return kReversed.table[bits & 0xFF] >> (8 - n);
    if (n <= 16) {
        const uint32_t r = (static_cast<uint32_t>(kReversed.table[bits & 0xFF]) << 8) |
                           static_cast<uint32_t>(kReversed.table[(bits >> 8) & 0xFF]);
        return r >> (16 - n);
    }
    const uint32_t x = static_cast<uint32_t>(bits);
    const uint32_t r = (static_cast<uint32_t>(kReversed.table[x & 0xFF]) << 24) |
                       (static_cast<uint32_t>(kReversed.table[(x >> 8) & 0xFF]) << 16) |
                       (static_cast<uint32_t>(kReversed.table[(x >> 16) & 0xFF]) << 8) |
                       static_cast<uint32_t>(kReversed.table[x >> 24]);
    return r >> (32 - n);
}

}  // namespace

void BuilderBitReader::reset(const uint8_t* data, size_t size) {
    _in = engine::BoundedReader(data, size);
    _bit = 0;
    _error.clear();
}

void BuilderBitReader::fail(const std::string& what) {
    if (_error.empty())
        _error = what + " at byte " + std::to_string(_in.position()) + " of " + std::to_string(_in.size());
    _in.fail();
}

bool BuilderBitReader::getBit() {
    if (!ok()) return false;
    if (!_in.require(1)) {
        fail("bit runs past the end");
        return false;
    }
    const bool bit = (_in.data()[_in.position()] >> _bit) & 1u;
    if (++_bit == 8) {
        _bit = 0;
        _in.skip(1);
    }
    return bit;
}

void BuilderBitReader::alignBits() {
    // At bit 0 the current byte is still unread and a skip would lose it; getBit has already moved
    // on after an eighth bit.
    if (_bit == 0) return;
    _bit = 0;
    _in.skip(1);
}

bool BuilderBitReader::readCode(uint64_t* value) {
    if (!ok()) return false;
    // Fastest path: the code ends in the current byte (values up to 15 from bit 0).
    if (_in.remaining() != 0) {
        const unsigned rest = static_cast<unsigned>(_in.data()[_in.position()]) >> _bit;
        if (rest != 0) {
            const int zeros = __builtin_ctz(rest);
            // A code is some zeros, a 1 and as many payload bits, 2 * zeros + 1 in all. Byte 0x14
            // from bit 0 has 2 zeros, the 1, then payload bits 0 and 1, which give 4 | 1 = 5.
            if (_bit + 2 * zeros + 1 <= 8) {
                const uint64_t v = (uint64_t{1} << zeros) | reverseLow(rest >> (zeros + 1), zeros);
                _in.skip(1);
                _bit = 0;
                *value = v;
                return true;
            }
        }
    }
    // Fast path: the whole code lies in the next eight bytes (codes take at
    // most 65 bits, so a code of more than 32 zeros ends here as an error).
    if (_in.remaining() >= 8) {
        uint64_t window;
        std::memcpy(&window, _in.data() + _in.position(), sizeof window);
        window = le64toh(window);
        const uint64_t bits = window >> _bit;
        // The shift filled the top with _bit zeros that are not input. As _bit is at most 7, at
        // least 57 real bits remain, so a window of nothing but zeros is already too long a code.
        const int available = 64 - _bit;
        if (bits != 0) {
            const int zeros = __builtin_ctzll(bits);
            if (zeros > 32) {
                fail("integer code longer than 32 bits");
                return false;
            }
            // A valid code can still overrun the window: 32 zeros need 65 bits. Such a code is
            // left to the loop below, with the cursor unmoved.
            if (2 * zeros + 1 <= available) {
                const uint64_t v = (uint64_t{1} << zeros) | reverseLow(bits >> (zeros + 1), zeros);
                const int used = _bit + 2 * zeros + 1;
                _in.skip(static_cast<size_t>((used + 7) / 8));  // consumed bits, then alignment
                _bit = 0;
                *value = v;
                return true;
            }
        } else if (available > 32) {
            fail("integer code longer than 32 bits");
            return false;
        }
    }
    // Near the end: bit by bit, with every read bounded.
    int zeros = 0;
    for (;;) {
        if (!_in.require(1)) {
            fail("integer code runs past the end");
            return false;
        }
        const unsigned rest = static_cast<unsigned>(_in.data()[_in.position()]) >> _bit;
        if (rest == 0) {
            zeros += 8 - _bit;
            _bit = 0;
            _in.skip(1);
        } else {
            const int run = __builtin_ctz(rest);
            zeros += run;
            _bit += run + 1;  // the terminating 1 bit
            if (_bit == 8) {
                _bit = 0;
                _in.skip(1);
            }
            break;
        }
        if (zeros > 32) break;
    }
    if (zeros > 32) {
        fail("integer code longer than 32 bits");
        return false;
    }
    // The payload arrives most significant bit first, so it is shifted in without reversal: bits 0
    // and 1 take v from 1 to 2 to 5.
    uint64_t v = 1;
    for (int i = 0; i < zeros; ++i) {
        const bool bit = getBit();
        if (!ok()) return false;
        v = (v << 1) | (bit ? 1u : 0u);
    }
    alignBits();
    *value = v;
    return true;
}

int32_t BuilderBitReader::readLongInt(bool isSigned) {
    uint64_t v = 0;
    if (!readCode(&v)) return 0;
    if (!isSigned) {
        // v is at least 1, so v - 1 cannot wrap. The largest v accepted, 2^32, gives 0xFFFFFFFF,
        // which leaves here as -1 and becomes 4294967295 again in readUnsigned.
        if (v - 1 > 0xFFFFFFFFull) {
            fail("integer code longer than 32 bits");
            return 0;
        }
        return static_cast<int32_t>(static_cast<uint32_t>(v - 1));
    }
    const uint64_t half = v / 2;
    if (v & 1u) {
        if (half > 0x7FFFFFFFull) {
            fail("integer code longer than 32 bits");
            return 0;
        }
        return static_cast<int32_t>(half);
    }
    // The negative side reaches one further: v = 2^32 gives half 0x80000000 and the result
    // -2147483648. The negation runs in 64 bits because an int32_t cannot hold that half as a
    // positive number.
    if (half > 0x80000000ull) {
        fail("integer code longer than 32 bits");
        return 0;
    }
    return static_cast<int32_t>(-static_cast<int64_t>(half));
}

uint8_t BuilderBitReader::failByte() {
    fail("byte runs past the end");
    return 0;
}

// Serves readFloat when fewer than five bytes are left or the reader has failed. Types 0 to 3 need
// no further byte and type 4 only an integer code, so a short tail can still hold a valid float.
float BuilderBitReader::readFloatNearEnd() {
    const uint8_t type = readByte();
    if (!ok()) return 0.f;
    if (type < 4) return kFloatConstants[type];
    if (type == 4) return static_cast<float>(readInt(true));
    if (!_in.require(4)) {
        fail("float runs past the end");
        return 0.f;
    }
    return _in.f32le();
}

std::string BuilderBitReader::readUTF8() {
    const uint8_t hi = readByte();
    const uint8_t lo = readByte();
    if (!ok()) return std::string();
    const size_t length = (static_cast<size_t>(hi) << 8) | lo;
    if (!_in.require(length)) {
        fail("string of " + std::to_string(length) + " bytes runs past the end");
        return std::string();
    }
    const char* start = reinterpret_cast<const char*>(_in.data() + _in.position());
    const void* nul = std::memchr(start, 0, length);
    std::string text(start, nul ? static_cast<const char*>(nul) - start : length);
    _in.skip(length);
    return text;
}

std::string BuilderBitReader::readBytes(size_t n) {
    if (!ok()) return std::string();
    if (!_in.require(n)) {
        fail(std::to_string(n) + " bytes run past the end");
        return std::string();
    }
    return _in.bytes(n);
}

}  // namespace engine::builder
