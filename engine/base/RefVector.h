#pragma once
// An ordered list of engine objects that holds one reference on each: the
// engine's array of results. Copies share the objects (each copy retains).
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class RefVector {
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    RefVector() = default;
    explicit RefVector(size_t capacity) { _items.reserve(capacity); }
    RefVector(std::initializer_list<T*> items) {
        for (T* item : items) pushBack(item);
    }
    RefVector(const RefVector& other) : _items(other._items) {
        for (T* item : _items) item->retain();
    }
    RefVector(RefVector&& other) noexcept : _items(std::move(other._items)) { other._items.clear(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            RefVector copy(other);
            swap(copy);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            clear();
            _items.swap(other._items);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    // None is not stored.
    void pushBack(T* item) {
        static_assert(std::is_base_of<Ref, T>::value, "holds engine objects only");
        if (!item) return;
        item->retain();
        _items.push_back(item);
    }
    void pushBack(const RefVector& other) {
        for (T* item : other._items) pushBack(item);
    }
    // Removes the first occurrence; false when absent.
    bool eraseObject(T* item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        _items.erase(it);
        item->release();
        return true;
    }
    void clear() {
        std::vector<T*> items;
        items.swap(_items);
        for (T* item : items) item->release();
    }
    void swap(RefVector& other) noexcept { _items.swap(other._items); }

    bool contains(const T* item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    T* at(size_t i) const { return _items.at(i); }
    T* operator[](size_t i) const { return _items[i]; }
    T* front() const { return _items.front(); }
    T* back() const { return _items.back(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    const std::vector<T*>& data() const { return _items; }

private:
    std::vector<T*> _items;
};

}  // namespace engine
