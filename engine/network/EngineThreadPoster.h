#pragma once
// Hands work from a worker thread to the engine thread through the director's
// scheduler. The owner binds it on the engine thread (before starting work);
// the scheduler is retained, so a post never reaches a freed scheduler even
// when the director is torn down meanwhile.
#include <functional>
#include <mutex>

namespace engine {

class Scheduler;

class EngineThreadPoster {
public:
    EngineThreadPoster() = default;
    EngineThreadPoster(const EngineThreadPoster&) = delete;
    EngineThreadPoster& operator=(const EngineThreadPoster&) = delete;
    // Engine thread: releases the scheduler.
    ~EngineThreadPoster();

    // Engine thread: follows the director's current scheduler.
    void bindToCurrentScheduler();
    // Any thread: queues fn for the next frame step; false when never bound.
    bool post(std::function<void()> fn);

private:
    std::mutex _mutex;
    Scheduler* _scheduler = nullptr;
};

}  // namespace engine
