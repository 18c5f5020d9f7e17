#pragma once
// An ordered map that holds one reference on every object it stores. A key may
// stay with no object (an emptied cell); walks skip such entries themselves.
#include <map>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

template <class K, class T>
class CustomMap {
public:
    using Map = std::map<K, T*>;
    using const_iterator = typename Map::const_iterator;
    using const_reverse_iterator = typename Map::const_reverse_iterator;

    CustomMap() = default;
    CustomMap(const CustomMap&) = delete;
    CustomMap& operator=(const CustomMap&) = delete;
    ~CustomMap() { clear(); }

    // Releases what the key held, then stores object (none leaves the key empty).
    void insert(const K& key, T* object) {
        static_assert(std::is_base_of<engine::Ref, T>::value, "holds engine objects only");
        if (object) object->retain();
        T* old = nullptr;
        auto it = _map.find(key);
        if (it != _map.end()) {
            old = it->second;
            it->second = object;
        } else {
            it = _map.emplace(key, object).first;
        }
        setDense(key, object, it);
        // Last: a release may come back here.
        if (old) old->release();
    }
    // Releases the object and keeps the key with no object; nothing for an absent key.
    void empty(const K& key) {
        typename Map::iterator it;
        if (inDenseRange(key)) {
            // A key holding an object has its place in the flat copy.
            const size_t i = static_cast<size_t>(key);
            if (i >= _dense.size() || !_dense[i]) return;
            it = _denseNodes[i];
        } else {
            it = _map.find(key);
            if (it == _map.end() || !it->second) return;
        }
        T* old = it->second;
        it->second = nullptr;
        setDense(key, nullptr, it);
        old->release();
    }
    // Releases the object and forgets the key.
    void erase(const K& key) {
        auto it = _map.find(key);
        if (it == _map.end()) return;
        T* old = it->second;
        setDense(key, nullptr, it);
        _map.erase(it);
        if (old) old->release();
    }
    void clear() {
        Map map;
        map.swap(_map);
        _dense.clear();
        _denseNodes.clear();
        for (auto& entry : map)
            if (entry.second) entry.second->release();
    }

    // None for an absent or empty key.
    T* at(const K& key) const {
        if (inDenseRange(key)) {
            const size_t i = static_cast<size_t>(key);
            return i < _dense.size() ? _dense[i] : nullptr;
        }
        auto it = _map.find(key);
        return it == _map.end() ? nullptr : it->second;
    }
    bool hasKey(const K& key) const { return _map.count(key) != 0; }
    size_t size() const { return _map.size(); }
    const_iterator begin() const { return _map.begin(); }
    const_iterator end() const { return _map.end(); }
    const_reverse_iterator rbegin() const { return _map.rbegin(); }
    const_reverse_iterator rend() const { return _map.rend(); }
    // Calls f with every stored object in key order (empty keys skipped),
    // through the flat copy when every key lies in its range.
    template <class F>
    void forEachObject(F&& f) const {
        if (_map.empty()) return;
        if (denseCoversAll()) {
            for (T* object : _dense)
                if (object) f(object);
            return;
        }
        for (const auto& entry : _map)
            if (entry.second) f(entry.second);
    }
    // The same, last key first.
    template <class F>
    void forEachObjectBackward(F&& f) const {
        if (_map.empty()) return;
        if (denseCoversAll()) {
            for (auto it = _dense.rbegin(); it != _dense.rend(); ++it)
                if (*it) f(*it);
            return;
        }
        for (auto it = _map.rbegin(); it != _map.rend(); ++it)
            if (it->second) f(it->second);
    }
    // The object under the greatest key that holds one; none when all are empty.
    T* lastObject() const {
        if (_map.empty()) return nullptr;
        // The flat copy ends with an object: trailing empties are trimmed.
        if (denseCoversAll()) return _dense.empty() ? nullptr : _dense.back();
        for (auto it = _map.rbegin(); it != _map.rend(); ++it)
            if (it->second) return it->second;
        return nullptr;
    }

private:
    // Small non-negative integer keys (grid indexes) are also kept in a vector,
    // so a lookup costs no tree walk.
    static constexpr long kDenseLimit = 1L << 15;
    static bool inDenseRange(const K& key) {
        if constexpr (std::is_integral<K>::value)
            return key >= 0 && static_cast<long>(key) < kDenseLimit;
        else
            return false;
    }
    bool denseCoversAll() const {
        return inDenseRange(_map.begin()->first) && inDenseRange(_map.rbegin()->first);
    }
    void setDense(const K& key, T* object, typename Map::iterator node) {
        if (!inDenseRange(key)) return;
        const size_t i = static_cast<size_t>(key);
        if (i >= _dense.size()) {
            if (!object) return;
            _dense.resize(i + 1, nullptr);
            _denseNodes.resize(i + 1);
        }
        _dense[i] = object;
        _denseNodes[i] = node;
        while (!_dense.empty() && !_dense.back()) {
            _dense.pop_back();
            _denseNodes.pop_back();
        }
    }

    Map _map;
    std::vector<T*> _dense;
    // Where each flat entry holding an object sits in the map.
    std::vector<typename Map::iterator> _denseNodes;
};
