#pragma once
// A weak reference to an engine object: it does not keep the object alive and
// answers none once the object is gone. Holders of nodes they do not own
// (managers, bindings, board maps) keep one of these and check it before use.
// Engine-thread only, like the reference count itself.
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class WeakRef {
    static_assert(std::is_base_of<Ref, T>::value, "WeakRef holds engine objects");

public:
    WeakRef() = default;
    WeakRef(T* object) : _control(object ? Ref::weakControlOf(object) : nullptr) { acquire(); }
    WeakRef(const WeakRef& other) : _control(other._control) { acquire(); }
    WeakRef(WeakRef&& other) noexcept : _control(other._control) { other._control = nullptr; }
    WeakRef& operator=(const WeakRef& other) {
        if (this != &other) {
            WeakRef copy(other);
            swap(copy);
        }
        return *this;
    }
    WeakRef& operator=(WeakRef&& other) noexcept {
        if (this != &other) {
            releaseControl();
            _control = other._control;
            other._control = nullptr;
        }
        return *this;
    }
    WeakRef& operator=(T* object) {
        WeakRef copy(object);
        swap(copy);
        return *this;
    }
    ~WeakRef() { releaseControl(); }

    // The object, or none once it has been deleted.
    T* get() const { return _control ? static_cast<T*>(_control->target) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True once the object this pointed at is gone (false for an empty reference).
    bool expired() const { return _control && !_control->target; }
    void reset() { releaseControl(); }
    void swap(WeakRef& other) noexcept {
        Ref::WeakControl* c = _control;
        _control = other._control;
        other._control = c;
    }

private:
    void acquire() {
        if (_control) ++_control->weakCount;
    }
    void releaseControl() {
        if (_control) {
            Ref::dropWeakControl(_control);
            _control = nullptr;
        }
    }

    Ref::WeakControl* _control = nullptr;
};

template <class T, class U>
inline bool operator==(const WeakRef<T>& a, const U* b) {
    return a.get() == b;
}

}  // namespace engine
