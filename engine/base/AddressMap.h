#pragma once
// A small value per address, in one open-addressed table (linear probing; a
// removal shifts the keys after it back, so no marks pile up and a probe
// always ends at the first empty slot). Once the table has grown to the
// map's size, adding and removing allocate nothing. The null address is a
// key like any other. Engine-thread only.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class V>
class AddressMap {
public:
    // The value of p, or none. Valid until the next add.
    V* find(const void* p) {
        const auto key = reinterpret_cast<uintptr_t>(p);
        if (key == 0) return _hasNull ? &_nullValue : nullptr;
        if (_size == 0) return nullptr;
        const size_t mask = _keys.size() - 1;
        for (size_t i = home(key);; i = (i + 1) & mask) {
            if (_keys[i] == key) return &_values[i];
            if (_keys[i] == 0) return nullptr;
        }
    }
    const V* find(const void* p) const { return const_cast<AddressMap*>(this)->find(p); }
    bool contains(const void* p) const { return find(p) != nullptr; }

    // The value of p, a fresh V() added when p had none. Valid until the next add.
    V& operator[](const void* p) {
        const auto key = reinterpret_cast<uintptr_t>(p);
        if (key == 0) {
            if (!_hasNull) {
                _hasNull = true;
                _nullValue = V();
            }
            return _nullValue;
        }
        // At most half full, so a probe meets an empty slot soon.
        if ((_size + 1) * 2 > _keys.size()) grow();
        const size_t mask = _keys.size() - 1;
        size_t i = home(key);
        for (; _keys[i] != 0; i = (i + 1) & mask) {
            if (_keys[i] == key) return _values[i];
        }
        _keys[i] = key;
        _values[i] = V();
        ++_size;
        return _values[i];
    }

    // True when p was there.
    bool erase(const void* p) {
        const auto key = reinterpret_cast<uintptr_t>(p);
        if (key == 0) {
            const bool had = _hasNull;
            _hasNull = false;
            return had;
        }
        if (_size == 0) return false;
        const size_t mask = _keys.size() - 1;
        size_t hole = home(key);
        for (; _keys[hole] != key; hole = (hole + 1) & mask) {
            if (_keys[hole] == 0) return false;
        }
        // Each later key of the run moves into the hole unless its home lies
        // after the hole (cyclically, up to where it stands).
        for (size_t i = (hole + 1) & mask; _keys[i] != 0; i = (i + 1) & mask) {
            const size_t want = home(_keys[i]);
            const bool staysPut = hole <= i ? (hole < want && want <= i) : (hole < want || want <= i);
            if (staysPut) continue;
            _keys[hole] = _keys[i];
            _values[hole] = std::move(_values[i]);
            hole = i;
        }
        _keys[hole] = 0;
        --_size;
        return true;
    }

    void clear() {
        _keys.assign(_keys.size(), 0);
        _size = 0;
        _hasNull = false;
    }
    size_t size() const { return _size + (_hasNull ? 1 : 0); }

    // Calls fn(address, value) for every key, in no particular order; fn must
    // not add or remove keys.
    template <class F>
    void forEach(F&& fn) {
        if (_hasNull) fn(static_cast<const void*>(nullptr), _nullValue);
        for (size_t i = 0; i < _keys.size(); ++i) {
            if (_keys[i] != 0) fn(reinterpret_cast<const void*>(_keys[i]), _values[i]);
        }
    }

private:
    size_t home(uintptr_t key) const {
        // Objects are at least 8-byte aligned; the multiply spreads neighbours.
        const uint64_t mixed = (static_cast<uint64_t>(key) >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & (_keys.size() - 1);
    }

    void grow() {
        std::vector<uintptr_t> oldKeys(_keys.empty() ? 16 : _keys.size() * 2, 0);
        std::vector<V> oldValues(oldKeys.size());
        oldKeys.swap(_keys);
        oldValues.swap(_values);
        const size_t mask = _keys.size() - 1;
        for (size_t k = 0; k < oldKeys.size(); ++k) {
            if (oldKeys[k] == 0) continue;
            size_t i = home(oldKeys[k]);
            while (_keys[i] != 0) i = (i + 1) & mask;
            _keys[i] = oldKeys[k];
            _values[i] = std::move(oldValues[k]);
        }
    }

    std::vector<uintptr_t> _keys;  // a power of two long, or empty; 0 = empty slot
    std::vector<V> _values;
    size_t _size = 0;  // keys held in _keys
    bool _hasNull = false;
    V _nullValue{};
};

}  // namespace engine
