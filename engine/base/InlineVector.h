#pragma once
// A short list kept inside its owner: up to N items need no memory of their
// own; a longer list moves to the engine heap (see ObjectHeap.h). For the small
// lists of engine objects (a sequence's steps, a target's running actions),
// which rarely pass N. Items are plain values (pointers, numbers, small
// records). Not copyable; engine-thread only, like its owner.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/base/ObjectHeap.h"

namespace engine {

template <class T, size_t N>
class InlineVector {
    static_assert(N > 0, "at least one item inside");
    static_assert(std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value,
                  "plain values only");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    ~InlineVector() {
        if (!isInline()) freeEngineObjectMemory(_data);
    }
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    size_t capacity() const { return _capacity; }
    T* data() { return _data; }
    const T* data() const { return _data; }
    T* begin() { return _data; }
    T* end() { return _data + _size; }
    const T* begin() const { return _data; }
    const T* end() const { return _data + _size; }
    T& operator[](size_t i) { return _data[i]; }
    const T& operator[](size_t i) const { return _data[i]; }

    void push_back(const T& value) {
        if (_size == _capacity) {
            const T copy = value;  // value may lie in the room being replaced
            grow(_size + 1);
            _data[_size++] = copy;
            return;
        }
        _data[_size++] = value;
    }
    void reserve(size_t count) {
        if (count > _capacity) grow(count);
    }
    // Empties the list; its room stays for the next items.
    void clear() { _size = 0; }
    // Drops the items pred answers true for, keeping the others in order.
    template <class Pred>
    void eraseIf(Pred pred) {
        size_t kept = 0;
        for (size_t i = 0; i < _size; ++i) {
            if (!pred(_data[i])) _data[kept++] = _data[i];
        }
        _size = static_cast<uint32_t>(kept);
    }

private:
    bool isInline() const { return _data == _inline; }
    void grow(size_t atLeast) {
        size_t room = size_t(_capacity) * 2;
        if (room < atLeast) room = atLeast;
        T* fresh = static_cast<T*>(allocateEngineObjectMemory(room * sizeof(T)));
        if (_size != 0) std::memcpy(static_cast<void*>(fresh), _data, _size * sizeof(T));
        if (!isInline()) freeEngineObjectMemory(_data);
        _data = fresh;
        _capacity = static_cast<uint32_t>(room);
    }

    T* _data = _inline;
    uint32_t _size = 0;
    uint32_t _capacity = N;
    T _inline[N];
};

}  // namespace engine
