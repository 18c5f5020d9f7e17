#include "Tool/RepeatingTick.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

void RepeatingTick::start(void* target, float interval, std::function<void(float)> tick) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (_scheduler != scheduler || _target != target) {
        stop();
        _scheduler = scheduler;
        _scheduler->retain();
        _target = target;
    }
    _scheduler->unschedule(_key, _target);
    _scheduler->schedule(std::move(tick), _target, interval, false, _key);
}

void RepeatingTick::stop() {
    if (!_scheduler) return;
    _scheduler->unschedule(_key, _target);
    _scheduler->release();
    _scheduler = nullptr;
    _target = nullptr;
}

bool RepeatingTick::isRunning() const {
    return _scheduler && _scheduler->isScheduled(_key, _target);
}
