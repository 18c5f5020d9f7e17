#include "engine/base/Ref.h"

#include <algorithm>
#include <atomic>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::atomic<size_t> g_liveObjects{0};
}

Ref::Ref() {
    ++g_liveObjects;
}

Ref::~Ref() {
    --g_liveObjects;
    if (_weak) {
        _weak->target = nullptr;
        if (_weak->weakCount == 0) delete _weak;
    }
}

Ref::WeakControl* Ref::weakControlOf(Ref* object) {
    if (!object->_weak) {
        object->_weak = new WeakControl;
        object->_weak->target = object;
    }
    return object->_weak;
}

void Ref::dropWeakControl(WeakControl* control) {
    if (--control->weakCount == 0 && !control->target) delete control;
}

void Ref::retain() {
    ++_referenceCount;
}

void Ref::release() {
    if (_referenceCount == 0) {
        log("Ref::release on an object with no references left");
        return;
    }
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

size_t Ref::liveObjectCount() {
    return g_liveObjects.load();
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    if (_clearing) return;
    _clearing = true;
    // Objects released here may autorelease others; drain until empty. The
    // drained batch hands its storage back, so a steady frame allocates nothing.
    std::vector<Ref*> batch;
    while (!_objects.empty()) {
        batch.swap(_objects);
        for (Ref* obj : batch) obj->release();
        batch.clear();
        if (_objects.empty()) _objects.swap(batch);
    }
    _clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
