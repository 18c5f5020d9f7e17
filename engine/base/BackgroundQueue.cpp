/*
 * Runs jobs one at a time on a worker thread and posts each outcome back through the poster. Jobs
 * wait in a deque guarded by the mutex, while the pending count and the alive flag sit in a shared
 * block that posted outcomes keep alive by themselves.
 */
#include "engine/base/BackgroundQueue.h"

#include <utility>

namespace engine {

BackgroundQueue::BackgroundQueue() : _shared(std::make_shared<Shared>()) {}

BackgroundQueue::~BackgroundQueue() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _waiting.clear();
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
    // Cleared only after the join, so an outcome posted by the last job also finds it false and
    // leaves its callback unrun.
    _shared->alive = false;
}

void BackgroundQueue::run(std::function<bool()> work, std::function<void(bool)> done) {
    _poster.bindToCurrentScheduler();
    ++_shared->pending;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _waiting.push_back(Job{std::move(work), std::move(done)});
        if (!_thread.joinable()) _thread = std::thread([this] { workerLoop(); });
    }
    _wake.notify_one();
}

size_t BackgroundQueue::pending() const {
    return _shared->pending.load();
}

bool BackgroundQueue::onWorkerThread() const {
    return std::this_thread::get_id() == _workerId.load();
}

void BackgroundQueue::workerLoop() {
    _workerId = std::this_thread::get_id();
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            if (_stopping) return;
            job = std::move(_waiting.front());
            _waiting.pop_front();
        }
        // The lock is released by now, so run() can queue more jobs during a long one. A job
        // without work counts as failed.
        const bool ok = job.work ? job.work() : false;
        std::shared_ptr<Shared> shared = _shared;
        _poster.post([shared, done = std::move(job.done), ok] {
            if (!shared->alive) return;
            --shared->pending;
            if (done) done(ok);
        });
    }
}

}  // namespace engine
