#pragma once
// Field reader of the bit-packed UI-file layout: Elias-gamma integers that end
// on a byte boundary, whole bytes, typed floats and length-prefixed strings.
// Every read is bounded; the first failure sticks (later reads answer zero)
// and keeps a description for the log. Shared by the game's UI-file reader,
// the engine's builder-format reader and the tools.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/BoundedReader.h"

namespace engine::builder {

// The value of a code that starts at bit 0 and ends in that byte, by the
// byte; 0 when the code runs on. Most counts, types, string indexes and small
// integers are such codes.
struct BuilderByteCodeTable {
    uint8_t value[256];
    constexpr BuilderByteCodeTable() : value() {
        for (int b = 1; b < 256; ++b) {
            int zeros = 0;
            while (!(b & (1 << zeros))) ++zeros;
            if (2 * zeros + 1 > 8) continue;
            int v = 1;  // payload bits follow the 1, most significant first
            for (int i = 0; i < zeros; ++i) v = (v << 1) | ((b >> (zeros + 1 + i)) & 1);
            value[b] = static_cast<uint8_t>(v);
        }
    }
};
inline constexpr BuilderByteCodeTable kBuilderByteCodes{};

class BuilderBitReader {
public:
    BuilderBitReader() : _in(nullptr, 0) {}
    BuilderBitReader(const uint8_t* data, size_t size) : _in(data, size) {}

    // Starts over on other bytes (positions 0, failure cleared).
    void reset(const uint8_t* data, size_t size);

    bool ok() const { return _error.empty(); }
    // What failed first and where; empty while ok.
    const std::string& error() const { return _error; }
    size_t bytePosition() const { return _in.position(); }
    int bitPosition() const { return _bit; }
    size_t size() const { return _in.size(); }

    bool getBit();
    // Moves to the next byte unless the bit position is already 0.
    void alignBits();
    // The integer code; unsigned gives v - 1, signed maps odd v to v / 2 and
    // even v to -(v / 2). A code whose value does not fit 32 bits fails.
    int32_t readInt(bool isSigned) {
        unsigned v = 0;
        if (!readByteCode(&v)) return readLongInt(isSigned);
        if (!isSigned) return static_cast<int32_t>(v - 1);
        return (v & 1u) ? static_cast<int32_t>(v / 2) : -static_cast<int32_t>(v / 2);
    }
    uint32_t readUnsigned() {
        unsigned v = 0;
        if (!readByteCode(&v)) return static_cast<uint32_t>(readLongInt(false));
        return v - 1;
    }
    int32_t readSigned() { return readInt(true); }
    uint8_t readByte() {
        if (_in.remaining() == 0 || !_in.ok()) return failByte();
        return _in.u8();
    }
    bool readBool() { return readByte() != 0; }
    float readFloat() {
        // Type byte, then nothing, an integer code or four bytes.
        if (_in.remaining() >= 5 && _in.ok()) {
            const uint8_t* p = _in.data() + _in.position();
            switch (p[0]) {
                case 0:
                case 1:
                case 2:
                case 3:
                    _in.skip(1);
                    return kFloatConstants[p[0]];
                case 4:
                    _in.skip(1);
                    return static_cast<float>(readInt(true));
                default:
                    _in.skip(1);
                    return _in.f32le();
            }
        }
        return readFloatNearEnd();
    }
    // 16-bit big-endian length, then the bytes; a NUL ends the text early but
    // the whole length is consumed.
    std::string readUTF8();
    // Copies n raw bytes (the tag).
    std::string readBytes(size_t n);

    // Marks the reader failed (first message wins).
    void fail(const std::string& what);

private:
    // Floats of type bytes 0 to 3.
    static constexpr float kFloatConstants[4] = {0.f, 1.f, -1.f, 0.5f};

    bool readByteCode(unsigned* value) {
        if (_bit != 0 || _in.remaining() == 0 || !_in.ok()) return false;
        const unsigned v = kBuilderByteCodes.value[_in.data()[_in.position()]];
        if (v == 0) return false;
        _in.skip(1);
        *value = v;
        return true;
    }
    int32_t readLongInt(bool isSigned);
    bool readCode(uint64_t* value);
    uint8_t failByte();
    float readFloatNearEnd();

    engine::BoundedReader _in;
    int _bit = 0;
    std::string _error;
};

}  // namespace engine::builder
