#include "engine/base/PointerSet.h"

namespace engine {

size_t PointerSet::home(uintptr_t key) const {
    // Objects are at least 8-byte aligned; mix the rest so neighbours spread.
    const uint64_t mixed = (static_cast<uint64_t>(key) >> 3) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> 32) & (_slots.size() - 1);
}

size_t PointerSet::find(uintptr_t key) const {
    if (_slots.empty()) return 0;
    const size_t mask = _slots.size() - 1;
    for (size_t i = home(key);; i = (i + 1) & mask) {
        if (_slots[i] == key) return i;
        if (_slots[i] == kEmpty) return _slots.size();
    }
}

bool PointerSet::insert(const void* p) {
    const auto key = reinterpret_cast<uintptr_t>(p);
    if (key == kEmpty) {
        const bool added = !_hasNull;
        _hasNull = true;
        return added;
    }
    // Kept at most three quarters full, and at most a quarter removal marks,
    // so a probe meets an empty slot soon.
    if ((_used + 1) * 4 > _slots.size() * 3 || (_used - _size) * 4 > _slots.size()) rebuild(_size + 1);
    const size_t mask = _slots.size() - 1;
    size_t reuse = _slots.size();
    for (size_t i = home(key);; i = (i + 1) & mask) {
        const uintptr_t held = _slots[i];
        if (held == key) return false;
        if (held == kRemoved && reuse == _slots.size()) reuse = i;
        if (held == kEmpty) {
            if (reuse == _slots.size()) {
                reuse = i;
                ++_used;
            }
            _slots[reuse] = key;
            ++_size;
            return true;
        }
    }
}

bool PointerSet::erase(const void* p) {
    const auto key = reinterpret_cast<uintptr_t>(p);
    if (key == kEmpty) {
        const bool had = _hasNull;
        _hasNull = false;
        return had;
    }
    const size_t at = find(key);
    if (at == _slots.size()) return false;
    _slots[at] = kRemoved;
    --_size;
    if (_size == 0) {
        // The last key gone: drop the marks at once.
        _slots.assign(_slots.size(), kEmpty);
        _used = 0;
    }
    return true;
}

bool PointerSet::contains(const void* p) const {
    const auto key = reinterpret_cast<uintptr_t>(p);
    if (key == kEmpty) return _hasNull;
    return find(key) != _slots.size();
}

void PointerSet::clear() {
    _slots.assign(_slots.size(), kEmpty);
    _size = 0;
    _used = 0;
    _hasNull = false;
}

void PointerSet::rebuild(size_t keys) {
    // Room for twice the keys: removal marks are dropped on the way.
    size_t capacity = 16;
    while (capacity < keys * 2) capacity *= 2;
    std::vector<uintptr_t> old;
    old.swap(_slots);
    _slots.assign(capacity, kEmpty);
    _size = 0;
    _used = 0;
    const size_t mask = capacity - 1;
    for (uintptr_t key : old) {
        if (key == kEmpty || key == kRemoved) continue;
        size_t i = home(key);
        while (_slots[i] != kEmpty) i = (i + 1) & mask;
        _slots[i] = key;
        ++_size;
        ++_used;
    }
}

}  // namespace engine
