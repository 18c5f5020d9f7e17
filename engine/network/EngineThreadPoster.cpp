/*
 * Keeps one retained scheduler and queues closures on it, with _mutex covering both rebinding and
 * posting.
 */
#include "engine/network/EngineThreadPoster.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace engine {

EngineThreadPoster::~EngineThreadPoster() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_scheduler) _scheduler->release();
    _scheduler = nullptr;
}

void EngineThreadPoster::bindToCurrentScheduler() {
    Scheduler* current = Director::getInstance()->getScheduler();
    Scheduler* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (current == _scheduler) return;
        if (current) current->retain();
        old = _scheduler;
        _scheduler = current;
    }
    // Released outside the lock, so anything its destruction sets off can use this poster without
    // deadlock.
    if (old) old->release();
}

bool EngineThreadPoster::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_scheduler) return false;
    // Called under the lock so that a rebind can't release the scheduler halfway through.
    _scheduler->runOnEngineThread(std::move(fn));
    return true;
}

}  // namespace engine
