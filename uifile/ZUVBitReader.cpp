/*
 * Decodes bit-packed integers, floats, strings and raw bytes from a bounded buffer, using a byte
 * position plus a bit offset that counts from the least significant bit. Failure is sticky: fail()
 * keeps the first message, and from then on reads answer zero, false or empty. Such answers can
 * also be genuine values, so callers check ok() to tell them apart.
 */
#include "uifile/ZUVBitReader.h"

#include <cstring>

namespace zuvream {

void ZUVBitReader::reset(const uint8_t* data, size_t size) {
    _in = engine::BoundedReader(data, size);
    _bit = 0;
    _error.clear();
}

void ZUVBitReader::fail(const std::string& what) {
    if (_error.empty()) _error = what + " at byte " + std::to_string(_in.position()) + " of " + std::to_string(_in.size());
    _in.fail();
}

bool ZUVBitReader::getBit() {
    if (!ok()) return false;
    if (!_in.require(1)) {
        fail("bit runs past the end");
        return false;
    }
    const bool bit = (_in.data()[_in.position()] >> _bit) & 1u;
    // The byte position moves only after the eighth bit, so after loose bits alignBits must run
    // before a byte-wise read.
    if (++_bit == 8) {
        _bit = 0;
        _in.skip(1);
    }
    return bit;
}

void ZUVBitReader::alignBits() {
    if (_bit == 0) return;
    _bit = 0;
    _in.skip(1);
}

// A code is N zero bits, a 1 bit, then N more bits, highest first. Byte 0x14 gives the bits
// 0,0,1,0,1: N is 2, and v grows 1, 2, 5.
bool ZUVBitReader::readCode(uint64_t* value) {
    if (!ok()) return false;
    // Zero count, a whole byte at a time where possible.
    int zeros = 0;
    for (;;) {
        if (!_in.require(1)) {
            fail("integer code runs past the end");
            return false;
        }
        // The shift drops bits already used, so zeros counts only the unread part of this byte.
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
        // Ends the scan on long runs of zeros; with at most 32 of them, v needs no more than 33
        // bits.
        if (zeros > 32) break;
    }
    if (zeros > 32) {
        fail("integer code longer than 32 bits");
        return false;
    }
    uint64_t v = 1;
    for (int i = 0; i < zeros; ++i) {
        const bool bit = getBit();
        if (!ok()) return false;
        v = (v << 1) | (bit ? 1u : 0u);
    }
    // Each code takes whole bytes; the unused bits of its last byte are dropped.
    alignBits();
    *value = v;
    return true;
}

// Unsigned values are stored plus one, so code 5 means 4. Signed codes alternate: 1 is 0, 2 is -1,
// 3 is 1, 4 is -2, 5 is 2.
int32_t ZUVBitReader::readInt(bool isSigned) {
    uint64_t v = 0;
    if (!readCode(&v)) return 0;
    if (!isSigned) {
        // v starts at 1 and only grows, so the subtraction cannot wrap.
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
    // The negative side reaches one further: code 2^32 gives -2147483648, which is why the
    // negation is done in 64 bits.
    if (half > 0x80000000ull) {
        fail("integer code longer than 32 bits");
        return 0;
    }
    return static_cast<int32_t>(-static_cast<int64_t>(half));
}

uint32_t ZUVBitReader::readUnsigned() {
    return static_cast<uint32_t>(readInt(false));
}

uint8_t ZUVBitReader::readByte() {
    if (!ok()) return 0;
    if (!_in.require(1)) {
        fail("byte runs past the end");
        return 0;
    }
    return _in.u8();
}

float ZUVBitReader::readFloat() {
    const uint8_t type = readByte();
    if (!ok()) return 0.f;
    switch (type) {
        case 0: return 0.f;
        case 1: return 1.f;
        case 2: return -1.f;
        case 3: return 0.5f;
        case 4: return static_cast<float>(readInt(true));
        default: {
            if (!_in.require(4)) {
                fail("float runs past the end");
                return 0.f;
            }
            return _in.f32le();
        }
    }
}

std::string ZUVBitReader::readUTF8() {
    const uint8_t hi = readByte();
    const uint8_t lo = readByte();
    if (!ok()) return std::string();
    // The length is big-endian: bytes 1 and 2 mean 258.
    const size_t length = (static_cast<size_t>(hi) << 8) | lo;
    if (!_in.require(length)) {
        fail("string of " + std::to_string(length) + " bytes runs past the end");
        return std::string();
    }
    const char* start = reinterpret_cast<const char*>(_in.data() + _in.position());
    const void* nul = std::memchr(start, 0, length);
    std::string text(start, nul ? static_cast<const char*>(nul) - start : length);
    // Skips the full stored length even when the text was cut at a zero byte, so the next field
    // starts in the right place.
    _in.skip(length);
    return text;
}

std::string ZUVBitReader::readBytes(size_t n) {
    if (!ok()) return std::string();
    if (!_in.require(n)) {
        fail(std::to_string(n) + " bytes run past the end");
        return std::string();
    }
    return _in.bytes(n);
}

}  // namespace zuvream
