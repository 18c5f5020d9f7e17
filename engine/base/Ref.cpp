#include "engine/base/Ref.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ObjectHeap.h"

namespace engine {

namespace {
// The live count is kept per thread, so making and dropping an object costs a
// plain add (a locked add waits for every pending store: it showed at scene
// build and teardown). An object may end on another thread than it began: only
// the sum means anything.
struct LiveCounter {
    std::atomic<long long> count{0};
};
struct LiveCounters {
    std::mutex mutex;
    std::vector<LiveCounter*> threads;
    // Counts of threads that ended, and changes made while a thread was ending.
    std::atomic<long long> ended{0};
};
LiveCounters& liveCounters() {
    static LiveCounters* const counters = new LiveCounters;  // objects may end after exit
    return *counters;
}
thread_local LiveCounter* t_liveCounter = nullptr;
thread_local bool t_liveCounterGone = false;

// Hands a thread's count over when the thread ends.
struct LiveCounterOwner {
    LiveCounter counter;
    LiveCounterOwner() {
        LiveCounters& all = liveCounters();
        std::lock_guard<std::mutex> lock(all.mutex);
        all.threads.push_back(&counter);
    }
    ~LiveCounterOwner() {
        LiveCounters& all = liveCounters();
        std::lock_guard<std::mutex> lock(all.mutex);
        all.threads.erase(std::find(all.threads.begin(), all.threads.end(), &counter));
        all.ended += counter.count.load(std::memory_order_relaxed);
        t_liveCounter = nullptr;
        t_liveCounterGone = true;
    }
};

void countLiveSlow(long long change) {
    if (t_liveCounterGone) {
        liveCounters().ended += change;
        return;
    }
    static thread_local LiveCounterOwner owner;
    t_liveCounter = &owner.counter;
    t_liveCounter->count.fetch_add(change, std::memory_order_relaxed);
}

inline void countLive(long long change) {
    if (LiveCounter* c = t_liveCounter) {
        // Only this thread writes it: a plain add, read whole by liveObjectCount().
        c->count.store(c->count.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
    } else {
        countLiveSlow(change);
    }
}

// Spent weak-reference blocks kept for reuse, per thread: the board makes and
// drops hundreds of weak references a shot.
struct SpareWeakControls {
    std::vector<Ref::WeakControl*> blocks;
    ~SpareWeakControls();
};
thread_local SpareWeakControls t_spare;
// Objects may outlive the list at thread or program exit; then blocks are freed at once.
thread_local bool t_spareGone = false;
SpareWeakControls::~SpareWeakControls() {
    t_spareGone = true;
    for (Ref::WeakControl* c : blocks) delete c;
    blocks.clear();
}
constexpr size_t kMaxSpareWeakControls = 1024;

Ref::WeakControl* newWeakControl() {
    if (t_spareGone || t_spare.blocks.empty()) return new Ref::WeakControl;
    std::vector<Ref::WeakControl*>& spare = t_spare.blocks;
    Ref::WeakControl* c = spare.back();
    spare.pop_back();
    return c;
}

void deleteWeakControl(Ref::WeakControl* c) {
    if (t_spareGone || t_spare.blocks.size() >= kMaxSpareWeakControls) {
        delete c;
        return;
    }
    *c = Ref::WeakControl();
    t_spare.blocks.push_back(c);
}
}  // namespace

void* Ref::operator new(std::size_t bytes) {
    return allocateEngineObjectMemory(bytes);
}

void Ref::operator delete(void* p, std::size_t) {
    freeEngineObjectMemory(p);
}

void* Ref::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return operator new(bytes);
    } catch (...) {
        return nullptr;
    }
}

// Only called when a constructor of a nothrow new throws.
void Ref::operator delete(void* p, const std::nothrow_t&) noexcept {
    freeEngineObjectMemory(p);
}

Ref::Ref() {
    countLive(1);
}

namespace {
// Out of line: most objects never had a weak reference, and their end stays short.
__attribute__((noinline)) void forgetTarget(Ref::WeakControl* weak) {
    weak->target = nullptr;
    if (weak->weakCount == 0) deleteWeakControl(weak);
}
}  // namespace

Ref::~Ref() {
    if (_weak) forgetTarget(_weak);
    countLive(-1);
}

Ref::WeakControl* Ref::weakControlOf(Ref* object) {
    if (!object->_weak) {
        object->_weak = newWeakControl();
        object->_weak->target = object;
    }
    return object->_weak;
}

void Ref::dropWeakControl(WeakControl* control) {
    if (--control->weakCount == 0 && !control->target) deleteWeakControl(control);
}

// release() comes here with one reference left, or none.
void Ref::releaseLast() {
    if (_referenceCount == 0) {
        log("Ref::release on an object with no references left");
        return;
    }
    _referenceCount = 0;
    delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

size_t Ref::liveObjectCount() {
    LiveCounters& all = liveCounters();
    std::lock_guard<std::mutex> lock(all.mutex);
    long long sum = all.ended.load();
    for (const LiveCounter* c : all.threads) sum += c->count.load(std::memory_order_relaxed);
    return sum > 0 ? static_cast<size_t>(sum) : 0;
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
