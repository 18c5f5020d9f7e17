#pragma once
// Reference counting for engine objects: create() hands out an autoreleased
// object; a parent (or a retain) keeps it alive past the frame.
#include <cstddef>
#include <new>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Engine objects live in the engine's object heap (see ObjectHeap.h); under
    // AddressSanitizer they come from the C library, so every object is watched.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes);
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, const std::nothrow_t&) noexcept;

    void retain() { ++_referenceCount; }
    // Deletes the object when the count drops to zero.
    void release() {
        if (_referenceCount > 1) {
            --_referenceCount;
            return;
        }
        releaseLast();
    }
    // Adds the object to the current autorelease pool; released when the pool drains.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    // Live engine objects in the process; tests use it to find leaks.
    static size_t liveObjectCount();

    // The shared block behind weak references (see WeakRef.h): it outlives the
    // object while any weak reference points at it.
    struct WeakControl {
        Ref* target = nullptr;
        unsigned int weakCount = 0;
    };
    static WeakControl* weakControlOf(Ref* object);
    static void dropWeakControl(WeakControl* control);

protected:
    Ref();

private:
    // The release that deletes the object (or finds no reference left).
    void releaseLast();

    unsigned int _referenceCount = 1;
    WeakControl* _weak = nullptr;
};

// The pool drained by the director at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    // Releases every object added since the last drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

// The tail of a create(): the object autoreleased when its init succeeded,
// otherwise released and none.
template <class T>
inline T* finishCreate(T* object, bool initialised) {
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

template <class T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

}  // namespace engine
