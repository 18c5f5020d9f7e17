#pragma once
// One worker thread of its own that runs jobs in the order they are handed
// over, and hands each job's outcome back to the engine thread at a later
// frame step. For work that must not hold up a frame: unpacking archives,
// syncing folders. Made, used and destroyed on the engine thread; the thread
// starts with the first job. The destructor lets a running job finish, drops
// the jobs still waiting, joins the thread, and an outcome that had not
// reached the engine thread by then is dropped too.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/network/EngineThreadPoster.h"

namespace engine {

class BackgroundQueue {
public:
    BackgroundQueue();
    ~BackgroundQueue();
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;

    // Engine thread. work runs on the worker thread; done(what it answered)
    // then runs on the engine thread.
    void run(std::function<bool()> work, std::function<void(bool)> done);
    // Engine thread: jobs handed over whose done has not run yet.
    size_t pending() const;
    // Any thread: whether the caller is this queue's worker thread.
    bool onWorkerThread() const;

private:
    struct Job {
        std::function<bool()> work;
        std::function<void(bool)> done;
    };
    // What an outcome on its way to the engine thread still reaches.
    struct Shared {
        std::atomic<bool> alive{true};
        std::atomic<size_t> pending{0};
    };
    void workerLoop();

    std::shared_ptr<Shared> _shared;
    EngineThreadPoster _poster;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _waiting;
    bool _stopping = false;
    std::thread _thread;
    std::atomic<std::thread::id> _workerId{};
};

}  // namespace engine
