#pragma once
// An ordered list of engine objects that holds one reference on each: the
// engine's array of results. Copies share the objects (each copy retains). Up
// to eight objects are kept inline, so the short lists that board queries
// answer cost no allocation.
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class RefVector {
public:
    using const_iterator = T* const*;

    RefVector() = default;
    explicit RefVector(size_t capacity) { reserve(capacity); }
    RefVector(std::initializer_list<T*> items) {
        for (T* item : items) pushBack(item);
    }
    RefVector(const RefVector& other) { pushBack(other); }
    RefVector(RefVector&& other) noexcept { take(other); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            RefVector copy(other);
            clear();
            take(copy);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            clear();
            take(other);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    // None is not stored.
    void pushBack(T* item) {
        static_assert(std::is_base_of<Ref, T>::value, "holds engine objects only");
        if (!item) return;
        item->retain();
        if (_heap.empty() && _size < kInline) {
            _inline[_size++] = item;
            return;
        }
        if (_heap.empty()) _heap.assign(_inline, _inline + _size);
        _heap.push_back(item);
        ++_size;
    }
    void pushBack(const RefVector& other) {
        for (T* item : other) pushBack(item);
    }
    // Removes the first occurrence; false when absent.
    bool eraseObject(T* item) {
        T** items = raw();
        T** end = items + _size;
        T** it = std::find(items, end, item);
        if (it == end) return false;
        std::move(it + 1, end, it);
        --_size;
        if (!_heap.empty()) _heap.pop_back();
        item->release();
        return true;
    }
    void clear() {
        const size_t n = _size;
        T* local[kInline];
        std::vector<T*> heap;
        if (_heap.empty())
            std::copy(_inline, _inline + n, local);
        else
            heap.swap(_heap);
        _size = 0;
        for (size_t i = 0; i < n; ++i) (heap.empty() ? local[i] : heap[i])->release();
    }
    // Room for capacity objects past the inline ones (the heap is used from the ninth).
    void reserve(size_t capacity) {
        if (capacity > kInline) _heap.reserve(capacity);
    }

    bool contains(const T* item) const { return std::find(begin(), end(), item) != end(); }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* at(size_t i) const { return i < _size ? raw()[i] : nullptr; }
    T* operator[](size_t i) const { return raw()[i]; }
    T* front() const { return raw()[0]; }
    T* back() const { return raw()[_size - 1]; }
    const_iterator begin() const { return raw(); }
    const_iterator end() const { return raw() + _size; }
    // A plain copy of the list (the objects are not retained by it).
    std::vector<T*> data() const { return std::vector<T*>(begin(), end()); }

private:
    static constexpr size_t kInline = 8;
    T** raw() const { return _heap.empty() ? const_cast<T**>(_inline) : const_cast<T**>(_heap.data()); }
    void take(RefVector& other) {
        _size = other._size;
        std::copy(other._inline, other._inline + (other._heap.empty() ? other._size : 0), _inline);
        _heap.swap(other._heap);
        other._heap.clear();
        other._size = 0;
    }

    T* _inline[kInline] = {};
    std::vector<T*> _heap;
    size_t _size = 0;
};

}  // namespace engine
