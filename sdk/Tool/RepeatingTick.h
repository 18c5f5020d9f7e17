#pragma once
// A tick repeating without end on the director's scheduler, under one key and
// target. The scheduler it runs on is retained, so the tick can always be
// taken off it, also after the director changed. Engine thread.
#include <functional>
#include <string>

namespace engine {
class Scheduler;
}

class RepeatingTick {
public:
    explicit RepeatingTick(std::string key) : _key(std::move(key)) {}
    ~RepeatingTick() { stop(); }
    RepeatingTick(const RepeatingTick&) = delete;
    RepeatingTick& operator=(const RepeatingTick&) = delete;

    // (Re)starts the tick on the current director's scheduler.
    void start(void* target, float interval, std::function<void(float)> tick);
    void stop();
    bool isRunning() const;

private:
    std::string _key;
    void* _target = nullptr;
    engine::Scheduler* _scheduler = nullptr;  // retained while the tick is on it
};
