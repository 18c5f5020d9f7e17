#include "engine/platform/FileWriteQueue.h"

#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

// The queue of this process. A parent's queue in a forked child has no
// thread and its lock may be held: it is never touched there (kept
// reachable, not freed).
FileWriteQueue* g_queue = nullptr;
pid_t g_queueOwner = 0;

void drainAtExit() {
    if (g_queue && g_queueOwner == ::getpid()) g_queue->drain();
}

}  // namespace

FileWriteQueue& FileWriteQueue::shared() {
    if (!g_queue || g_queueOwner != ::getpid()) {
        // Left to the end of the process: the exit drains it, and a store
        // flushed later in the exit still finds it.
        g_queue = new FileWriteQueue();
        g_queueOwner = ::getpid();
        static const bool registered = std::atexit(&drainAtExit) == 0;
        (void)registered;
    }
    return *g_queue;
}

FileWriteQueue::FileWriteQueue() = default;

FileWriteQueue::~FileWriteQueue() {
    if (!_thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void FileWriteQueue::post(Write write) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _writes.push_back(std::move(write));
    }
    if (!_thread.joinable()) _thread = std::thread([this] { run(); });
    _wake.notify_one();
}

void FileWriteQueue::drain() {
    std::unique_lock<std::mutex> lock(_mutex);
    _ran.wait(lock, [&] { return _writes.empty() && !_running; });
}

void FileWriteQueue::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return !_writes.empty() || _stopping; });
        if (_writes.empty()) return;  // stopping with nothing left
        Write write = std::move(_writes.front());
        _writes.pop_front();
        _running = true;
        lock.unlock();
        write();
        lock.lock();
        _running = false;
        _ran.notify_all();
    }
}

}  // namespace engine
