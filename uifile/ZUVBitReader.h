#pragma once
// Field reader of the bit-packed UI-file layout: Elias-gamma integers that end
// on a byte boundary, whole bytes, typed floats and length-prefixed strings.
// Every read is bounded; the first failure sticks (later reads answer zero)
// and keeps a description for the log. Shared by both UI-file readers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/BoundedReader.h"

namespace zuvream {

class ZUVBitReader {
public:
    ZUVBitReader() : _in(nullptr, 0) {}
    ZUVBitReader(const uint8_t* data, size_t size) : _in(data, size) {}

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
    int32_t readInt(bool isSigned);
    uint32_t readUnsigned() {
        // Most counts, types and string indexes are codes of one or three bits
        // at the start of a byte: 1 (v=1), or 0,1,x (v=2, 3).
        if (_bit == 0 && _in.remaining() != 0 && _error.empty()) {
            const unsigned byte = _in.data()[_in.position()];
            if (byte & 1u) {
                _in.skip(1);
                return 0;
            }
            if ((byte & 3u) == 2u) {
                _in.skip(1);
                return (byte & 4u) ? 2 : 1;
            }
        }
        return static_cast<uint32_t>(readInt(false));
    }
    int32_t readSigned() { return readInt(true); }
    uint8_t readByte();
    bool readBool() { return readByte() != 0; }
    float readFloat();
    // 16-bit big-endian length, then the bytes; a NUL ends the text early but
    // the whole length is consumed.
    std::string readUTF8();
    // Copies n raw bytes (the tag).
    std::string readBytes(size_t n);

    // Marks the reader failed (first message wins).
    void fail(const std::string& what);

private:
    bool readCode(uint64_t* value);

    engine::BoundedReader _in;
    int _bit = 0;
    std::string _error;
};

}  // namespace zuvream
