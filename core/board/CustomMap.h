#pragma once
// An ordered map that holds one reference on every object it stores. A key may
// stay with no object (an emptied cell); walks skip such entries themselves.
//
// Small non-negative integer keys (grid indexes) live in flat vectors indexed
// by key, so lookups, emptying and walks cost no tree work; any other key lives
// in an ordered map beside them. Iteration gives every key in ascending order.
#include <cstddef>
#include <iterator>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

template <class K, class T>
class CustomMap {
public:
    using Map = std::map<K, T*>;
    using value_type = std::pair<const K, T*>;

    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = CustomMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        struct pointer {
            value_type entry;
            const value_type* operator->() const { return &entry; }
        };

        const_iterator() = default;
        value_type operator*() const {
            if (_inFlat) return value_type(static_cast<K>(_flat), _owner->_flat[_flat]);
            return *_sparse;
        }
        pointer operator->() const { return pointer{**this}; }
        const_iterator& operator++() {
            if (_inFlat) {
                _flat = _owner->nextFlat(_flat + 1);
                if (_flat == _owner->_flat.size()) _inFlat = false;
            } else {
                const bool wasNegative = _sparse->first < K(0);
                ++_sparse;
                // After the negative keys come the flat ones.
                if (wasNegative && (_sparse == _owner->_sparse.end() || !(_sparse->first < K(0)))) {
                    const size_t first = _owner->nextFlat(0);
                    if (first < _owner->_flat.size()) {
                        _inFlat = true;
                        _flat = first;
                    }
                }
            }
            return *this;
        }
        const_iterator& operator--() {
            if (_inFlat) {
                const size_t before = _owner->previousFlat(_flat);
                if (before != npos) {
                    _flat = before;
                } else {
                    _inFlat = false;
                    --_sparse;  // into the negative keys, which sit before the flat run
                }
                return *this;
            }
            // Stepping back from the first key above the flat run (or the end) enters it.
            const bool above = _sparse == _owner->_sparse.end() || !(_sparse->first < K(0));
            if (above && (_sparse == _owner->_sparse.begin() || std::prev(_sparse)->first < K(0))) {
                const size_t last = _owner->previousFlat(_owner->_flat.size());
                if (last != npos) {
                    _inFlat = true;
                    _flat = last;
                    return *this;
                }
            }
            --_sparse;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator copy = *this;
            ++*this;
            return copy;
        }
        const_iterator operator--(int) {
            const_iterator copy = *this;
            --*this;
            return copy;
        }
        bool operator==(const const_iterator& o) const {
            return _inFlat == o._inFlat && (_inFlat ? _flat == o._flat : _sparse == o._sparse);
        }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }

    private:
        friend class CustomMap;
        const CustomMap* _owner = nullptr;
        // Outside the flat run, the sparse position; in it, the sparse position
        // is the first key above the run.
        typename Map::const_iterator _sparse;
        size_t _flat = 0;
        bool _inFlat = false;
    };
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    CustomMap() = default;
    CustomMap(const CustomMap&) = delete;
    CustomMap& operator=(const CustomMap&) = delete;
    ~CustomMap() { clear(); }

    // Releases what the key held, then stores object (none leaves the key empty).
    void insert(const K& key, T* object) {
        static_assert(std::is_base_of<engine::Ref, T>::value, "holds engine objects only");
        noteWrite(key, false);
        ++s_inserts;
        if (object) object->retain();
        T* old = nullptr;
        if (isFlatKey(key)) {
            const size_t i = static_cast<size_t>(key);
            if (i >= _flat.size()) {
                _flat.resize(i + 1, nullptr);
                _hasKey.resize(i + 1, 0);
            }
            old = _flat[i];
            _flat[i] = object;
            if (!_hasKey[i]) {
                _hasKey[i] = 1;
                ++_flatKeys;
            }
            if (object && i + 1 > _objectsEnd) _objectsEnd = i + 1;
            if (!object) trimObjectsEnd();
        } else {
            auto it = _sparse.find(key);
            if (it != _sparse.end()) {
                old = it->second;
                it->second = object;
            } else {
                _sparse.emplace(key, object);
            }
        }
        // Last: a release may come back here.
        if (old) old->release();
    }
    // Releases the object and keeps the key with no object; nothing for an absent key.
    void empty(const K& key) {
        noteWrite(key, false);
        T* old = nullptr;
        if (isFlatKey(key)) {
            const size_t i = static_cast<size_t>(key);
            if (i >= _flat.size() || !_flat[i]) return;
            old = _flat[i];
            _flat[i] = nullptr;
            trimObjectsEnd();
        } else {
            auto it = _sparse.find(key);
            if (it == _sparse.end() || !it->second) return;
            old = it->second;
            it->second = nullptr;
        }
        old->release();
    }
    // Releases the object and forgets the key.
    void erase(const K& key) {
        noteWrite(key, false);
        T* old = nullptr;
        if (isFlatKey(key)) {
            const size_t i = static_cast<size_t>(key);
            if (i >= _flat.size() || !_hasKey[i]) return;
            old = _flat[i];
            _flat[i] = nullptr;
            _hasKey[i] = 0;
            --_flatKeys;
            trimObjectsEnd();
            while (!_hasKey.empty() && !_hasKey.back()) {
                _hasKey.pop_back();
                _flat.pop_back();
            }
        } else {
            auto it = _sparse.find(key);
            if (it == _sparse.end()) return;
            old = it->second;
            _sparse.erase(it);
        }
        if (old) old->release();
    }
    void clear() {
        noteWrite(K(), true);
        Map sparse;
        sparse.swap(_sparse);
        std::vector<T*> flat;
        flat.swap(_flat);
        _hasKey.clear();
        _flatKeys = 0;
        _objectsEnd = 0;
        for (T* object : flat)
            if (object) object->release();
        for (auto& entry : sparse)
            if (entry.second) entry.second->release();
    }

    // The count of write calls (insert, empty, erase, clear) made to every map
    // of this type: while it stands still, no such map has changed.
    static unsigned long writes() { return s_writes; }
    // The count of insert calls made to every map of this type: the only way an
    // object comes into one.
    static unsigned long inserts() { return s_inserts; }
    // Calls f(key) for the key of every write after write number from, oldest
    // first, while f answers true; false when f said no, a clear came, or the
    // log no longer reaches back.
    template <class F>
    static bool writesSince(unsigned long from, F&& f) {
        if (s_writes - from > kWriteLog) return false;
        for (unsigned long n = from + 1; n <= s_writes && n > from; ++n) {
            const WrittenKey& w = s_written[n % kWriteLog];
            if (w.all || !f(w.key)) return false;
        }
        return true;
    }

    // None for an absent or empty key.
    T* at(const K& key) const {
        if (isFlatKey(key)) {
            const size_t i = static_cast<size_t>(key);
            return i < _flat.size() ? _flat[i] : nullptr;
        }
        auto it = _sparse.find(key);
        return it == _sparse.end() ? nullptr : it->second;
    }
    bool hasKey(const K& key) const {
        if (isFlatKey(key)) {
            const size_t i = static_cast<size_t>(key);
            return i < _hasKey.size() && _hasKey[i];
        }
        return _sparse.count(key) != 0;
    }
    // The number of keys, empty ones included.
    size_t size() const { return _flatKeys + _sparse.size(); }

    const_iterator begin() const {
        const_iterator it;
        it._owner = this;
        it._sparse = _sparse.begin();
        if (it._sparse == _sparse.end() || !(it._sparse->first < K(0))) {
            const size_t first = nextFlat(0);
            if (first < _flat.size()) {
                it._inFlat = true;
                it._flat = first;
            }
        }
        return it;
    }
    const_iterator end() const {
        const_iterator it;
        it._owner = this;
        it._sparse = _sparse.end();
        return it;
    }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    // Calls f with every stored object in key order (empty keys skipped).
    template <class F>
    void forEachObject(F&& f) const {
        auto it = _sparse.begin();
        for (; it != _sparse.end() && it->first < K(0); ++it)
            if (it->second) f(it->second);
        for (size_t i = 0; i < _objectsEnd; ++i)
            if (T* object = _flat[i]) f(object);
        for (; it != _sparse.end(); ++it)
            if (it->second) f(it->second);
    }
    // Calls f(key, object) with every stored object in key order (empty keys skipped).
    template <class F>
    void forEachEntry(F&& f) const {
        auto it = _sparse.begin();
        for (; it != _sparse.end() && it->first < K(0); ++it)
            if (it->second) f(it->first, it->second);
        for (size_t i = 0; i < _objectsEnd; ++i)
            if (T* object = _flat[i]) f(static_cast<K>(i), object);
        for (; it != _sparse.end(); ++it)
            if (it->second) f(it->first, it->second);
    }
    // Whether f answers true for some stored object (key order, stops at the first).
    template <class F>
    bool anyObject(F&& f) const {
        for (const auto& entry : _sparse)
            if (entry.second && entry.first < K(0) && f(entry.second)) return true;
        for (size_t i = 0; i < _objectsEnd; ++i)
            if (T* object = _flat[i]; object && f(object)) return true;
        for (const auto& entry : _sparse)
            if (entry.second && !(entry.first < K(0)) && f(entry.second)) return true;
        return false;
    }
    // The same, last key first.
    template <class F>
    void forEachObjectBackward(F&& f) const {
        auto it = _sparse.rbegin();
        for (; it != _sparse.rend() && !(it->first < K(0)); ++it)
            if (it->second) f(it->second);
        for (size_t i = _objectsEnd; i-- > 0;)
            if (T* object = _flat[i]) f(object);
        for (; it != _sparse.rend(); ++it)
            if (it->second) f(it->second);
    }
    // One past the greatest key that holds an object (0 when no key from 0 up
    // holds one): no key at or past it holds one.
    K objectKeysEnd() const {
        for (auto it = _sparse.rbegin(); it != _sparse.rend() && !(it->first < K(0)); ++it)
            if (it->second) return it->first + K(1);
        return static_cast<K>(_objectsEnd);
    }
    // Reads many keys in a row as at() does, with the flat run's place read
    // once (a key past it goes through at()). Good until the next write.
    class Reader {
    public:
        explicit Reader(const CustomMap& map) : _map(map), _flat(map._flat.data()), _size(map._flat.size()) {}
        T* operator()(const K& key) const {
            const size_t i = static_cast<size_t>(key);
            return i < _size ? _flat[i] : _map.at(key);
        }

    private:
        const CustomMap& _map;
        T* const* _flat;
        size_t _size;
    };
    Reader reader() const { return Reader(*this); }
    // The object under the greatest key that holds one; none when all are empty.
    T* lastObject() const {
        auto it = _sparse.rbegin();
        for (; it != _sparse.rend() && !(it->first < K(0)); ++it)
            if (it->second) return it->second;
        // The flat objects end just before _objectsEnd.
        if (_objectsEnd > 0) return _flat[_objectsEnd - 1];
        for (; it != _sparse.rend(); ++it)
            if (it->second) return it->second;
        return nullptr;
    }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    static constexpr long kFlatLimit = 1L << 15;
    static bool isFlatKey(const K& key) {
        if constexpr (std::is_integral<K>::value)
            return key >= 0 && static_cast<long>(key) < kFlatLimit;
        else
            return false;
    }
    // The first flat key at or after i, or the flat size.
    size_t nextFlat(size_t i) const {
        while (i < _hasKey.size() && !_hasKey[i]) ++i;
        return i < _hasKey.size() ? i : _flat.size();
    }
    // The last flat key before i, or npos.
    size_t previousFlat(size_t i) const {
        while (i > 0) {
            --i;
            if (_hasKey[i]) return i;
        }
        return npos;
    }
    void trimObjectsEnd() {
        while (_objectsEnd > 0 && !_flat[_objectsEnd - 1]) --_objectsEnd;
    }

    static void noteWrite(const K& key, bool all) {
        ++s_writes;
        WrittenKey& w = s_written[s_writes % kWriteLog];
        w.key = key;
        w.all = all;
    }

    // The keys of the latest writes: entry n % kWriteLog is write n's.
    struct WrittenKey {
        K key{};
        bool all = false;
    };
    static constexpr unsigned long kWriteLog = 16;
    static inline unsigned long s_writes = 0;
    static inline unsigned long s_inserts = 0;
    static inline WrittenKey s_written[kWriteLog] = {};
    Map _sparse;
    std::vector<T*> _flat;
    std::vector<unsigned char> _hasKey;
    size_t _flatKeys = 0;
    // One past the greatest flat key holding an object.
    size_t _objectsEnd = 0;
};
