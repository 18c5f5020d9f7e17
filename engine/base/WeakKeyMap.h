#pragma once
// A map keyed by engine objects it does not keep alive. An entry whose object
// has been deleted is never answered: lookups drop it (a new object at the same
// address starts empty) and walks skip it. Values are destroyed with their
// entry, so a value that holds references releases them in its destructor.
// Engine-thread only.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/WeakRef.h"

namespace engine {

template <class K, class V>
class WeakKeyMap {
public:
    // The value kept for object, or none (a stale entry under its address is dropped).
    V* find(const K* object) {
        auto it = _entries.find(object);
        if (it == _entries.end()) return nullptr;
        if (it->second.object.get() != object) {
            _entries.erase(it);
            return nullptr;
        }
        return &it->second.value;
    }
    const V* find(const K* object) const {
        auto it = _entries.find(object);
        if (it == _entries.end() || it->second.object.get() != object) return nullptr;
        return &it->second.value;
    }
    // The value for object, made empty when there was none; object must not be none.
    V& operator[](K* object) {
        if (V* value = find(object)) return *value;
        Entry& entry = _entries[object];
        entry.object = object;
        return entry.value;
    }
    // Takes the value out of the map (none when there was no live entry).
    bool take(const K* object, V& out) {
        V* value = find(object);
        if (!value) return false;
        out = std::move(*value);
        _entries.erase(object);
        return true;
    }
    bool erase(const K* object) {
        if (!find(object)) return false;
        _entries.erase(object);
        return true;
    }
    // Drops every entry whose object is gone.
    void dropExpired() {
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (it->second.object.get()) {
                ++it;
            } else {
                it = _entries.erase(it);
            }
        }
    }
    // Weak references to the live keys in key order, expired entries dropped
    // first: a snapshot, so the map may change while the caller walks it.
    std::vector<WeakRef<K>> liveKeys() {
        dropExpired();
        std::vector<WeakRef<K>> keys;
        keys.reserve(_entries.size());
        for (auto& entry : _entries) keys.push_back(entry.second.object);
        return keys;
    }
    // Entries held, expired ones included until dropped.
    size_t size() const { return _entries.size(); }
    void clear() { _entries.clear(); }

private:
    struct Entry {
        WeakRef<K> object;
        V value{};
    };
    std::map<const K*, Entry> _entries;
};

}  // namespace engine
