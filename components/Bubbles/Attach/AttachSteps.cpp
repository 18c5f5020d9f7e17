#include "components/Bubbles/Attach/AttachSteps.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/base/Log.h"

AttachSteps* AttachSteps::create() {
    auto* steps = new (std::nothrow) AttachSteps();
    return steps ? engine::finishCreate(steps, steps->initWithDuration(0.f)) : nullptr;
}

AttachSteps::~AttachSteps() {
    for (size_t i = 0; i < _count; ++i) {
        if (at(i).action) at(i).action->release();
        at(i).~Step();
    }
}

AttachSteps::Step* AttachSteps::add(float length) {
    if (_count == kRoom) {
        engine::log("AttachSteps: no room for a step past %zu; left out", kRoom);
        return nullptr;
    }
    Step& step = *new (_room + _count * sizeof(Step)) Step();
    ++_count;
    step.length = length;
    _total += length;
    step.end = _total;
    _duration = std::max(0.f, _total);
    return &step;
}

AttachSteps* AttachSteps::wait(float seconds) {
    add(std::max(0.f, seconds));
    return this;
}

AttachSteps* AttachSteps::call(std::function<void()>&& function) {
    if (Step* step = add(0.f)) step->function = std::move(function);
    return this;
}

AttachSteps* AttachSteps::run(engine::FiniteTimeAction* action) {
    if (!action) return this;
    if (Step* step = add(action->getDuration())) {
        action->retain();
        step->action = action;
    }
    return this;
}

AttachSteps* AttachSteps::clone() const {
    AttachSteps* copy = create();
    if (!copy) return nullptr;
    for (size_t i = 0; i < _count; ++i) {
        const Step& step = at(i);
        if (step.action)
            copy->run(step.action->clone());
        else if (step.function)
            copy->call(std::function<void()>(step.function));
        else
            copy->wait(step.length);
    }
    return copy;
}

void AttachSteps::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _finished = 0;
    _running = -1;
}

void AttachSteps::stop() {
    if (_running >= 0) at(static_cast<size_t>(_running)).action->stop();
    _running = -1;
    ActionInterval::stop();
}

void AttachSteps::update(float time) {
    engine::Node* target = _target;
    if (!target) return;
    const size_t n = _count;
    const float now = time >= 1.f ? _duration : time * _duration;
    // The step that holds `now`: the first whose end lies ahead.
    size_t current = n;
    if (time < 1.f) {
        for (size_t i = 0; i < n; ++i) {
            if (now + engine::kActionTimeSlack < at(i).end) {
                current = i;
                break;
            }
        }
    }
    if (current < _finished) {
        // Time ran backwards (an easing overshoot): start that step afresh.
        if (_running >= 0) at(static_cast<size_t>(_running)).action->stop();
        _running = -1;
        _finished = current;
    }
    while (_finished < current) {
        Step& step = at(_finished);
        if (step.action) {
            if (_running != static_cast<int>(_finished)) {
                step.action->startWithTarget(target);
                _running = static_cast<int>(_finished);
            }
            step.action->update(1.f);
            // A step may stop the whole run (a removal, a cleanup).
            if (!_target) return;
            step.action->stop();
            _running = -1;
        } else if (step.function) {
            step.function();
            if (!_target) return;
        }
        ++_finished;
    }
    // A call takes no time, so the step holding `now` is a wait or an action.
    if (current < n && at(current).action) {
        engine::FiniteTimeAction* a = at(current).action;
        if (_running != static_cast<int>(current)) {
            a->startWithTarget(target);
            _running = static_cast<int>(current);
        }
        const float begin = current == 0 ? 0.f : at(current - 1).end;
        const float d = a->getDuration();
        a->update(d > 0.f ? std::clamp((now - begin) / d, 0.f, 1.f) : 1.f);
    }
}
