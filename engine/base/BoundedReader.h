#pragma once
// The one reader of outside bytes: every read is checked against the end of
// the buffer. A failed read leaves the reader failed; later reads answer zero.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

class BoundedReader {
public:
    BoundedReader(const uint8_t* data, size_t size) : _data(data), _size(data ? size : 0) {}
    explicit BoundedReader(std::string_view bytes)
        : _data(reinterpret_cast<const uint8_t*>(bytes.data())), _size(bytes.size()) {}

    bool ok() const { return !_failed; }
    size_t position() const { return _pos; }
    size_t size() const { return _size; }
    size_t remaining() const { return _size - _pos; }
    bool atEnd() const { return _pos >= _size; }
    const uint8_t* data() const { return _data; }

    // True when n more bytes are available; otherwise the reader fails.
    bool require(size_t n) {
        if (_failed || n > _size - _pos) {
            _failed = true;
            return false;
        }
        return true;
    }
    bool seek(size_t pos) {
        if (pos > _size) {
            _failed = true;
            return false;
        }
        _pos = pos;
        return true;
    }
    bool skip(size_t n) {
        if (!require(n)) return false;
        _pos += n;
        return true;
    }
    uint8_t u8() {
        if (!require(1)) return 0;
        return _data[_pos++];
    }
    uint16_t u16be() { return static_cast<uint16_t>(readBE(2)); }
    uint32_t u32be() { return static_cast<uint32_t>(readBE(4)); }
    uint16_t u16le() { return static_cast<uint16_t>(readLE(2)); }
    uint32_t u32le() { return static_cast<uint32_t>(readLE(4)); }
    uint64_t u64le() { return readLE(8); }
    float f32le() {
        uint32_t raw = u32le();
        float f;
        std::memcpy(&f, &raw, 4);
        return f;
    }
    // Copies n bytes; empty (and failed) when they run past the end.
    std::string bytes(size_t n) {
        if (!require(n)) return std::string();
        std::string out(reinterpret_cast<const char*>(_data + _pos), n);
        _pos += n;
        return out;
    }
    // A view of the next n bytes without copying.
    std::string_view view(size_t n) {
        if (!require(n)) return std::string_view();
        std::string_view out(reinterpret_cast<const char*>(_data + _pos), n);
        _pos += n;
        return out;
    }
    void fail() { _failed = true; }

private:
    uint64_t readBE(int n) {
        if (!require(static_cast<size_t>(n))) return 0;
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | _data[_pos++];
        return v;
    }
    uint64_t readLE(int n) {
        if (!require(static_cast<size_t>(n))) return 0;
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(_data[_pos++]) << (8 * i);
        return v;
    }

    const uint8_t* _data;
    size_t _size;
    size_t _pos = 0;
    bool _failed = false;
};

}  // namespace engine
