#pragma once
// Where an action made of steps in order stands, and the walk that brings it
// to a time: each step is an action of its own or, taking no time, a call. A
// step ends, starts and is stopped when it would as a step of a sequence, and
// every step whose end has passed is finished in order, even when one long
// frame jumps over several. Held by the action that owns the steps.
#include <algorithm>
#include <cstddef>

#include "engine/actions/Action.h"

namespace engine {

class StepRun {
public:
    // From the first step again (the owner starts on a target).
    void restart() {
        _finished = 0;
        _running = -1;
    }
    // Stops the started step's action, if one runs; actionAt(i) is step i's action.
    template <class ActionAt>
    void stop(ActionAt&& actionAt) {
        if (_running >= 0) actionAt(static_cast<size_t>(_running))->stop();
        _running = -1;
    }
    // Brings count steps to time (0 to 1 of duration) on owner's target.
    // endAt(i): the time from the start at which step i ends; actionAt(i): its
    // action, or none for a call, which callAt(i) runs.
    template <class EndAt, class ActionAt, class CallAt>
    void update(const Action& owner, float time, float duration, size_t count, EndAt&& endAt,
                ActionAt&& actionAt, CallAt&& callAt);

private:
    // Steps before _finished are done; _running is the started step not done (or -1).
    size_t _finished = 0;
    int _running = -1;
};

template <class EndAt, class ActionAt, class CallAt>
void StepRun::update(const Action& owner, float time, float duration, size_t count, EndAt&& endAt,
                     ActionAt&& actionAt, CallAt&& callAt) {
    Node* target = owner.getTarget();
    if (!target) return;
    const float now = time >= 1.f ? duration : time * duration;
    // The step that holds `now`: the first whose end lies ahead.
    size_t current = count;
    if (time < 1.f) {
        for (size_t i = 0; i < count; ++i) {
            if (now + kActionTimeSlack < endAt(i)) {
                current = i;
                break;
            }
        }
    }
    if (current < _finished) {
        // Time ran backwards (an easing overshoot): start that step afresh.
        stop(actionAt);
        _finished = current;
    }
    while (_finished < current) {
        if (FiniteTimeAction* a = actionAt(_finished)) {
            if (_running != static_cast<int>(_finished)) {
                a->startWithTarget(target);
                _running = static_cast<int>(_finished);
            }
            a->update(1.f);
            // A step may stop the whole run (a removal, a cleanup).
            if (!owner.getTarget()) return;
            a->stop();
            _running = -1;
        } else {
            callAt(_finished);
            if (!owner.getTarget()) return;
        }
        ++_finished;
    }
    // A call takes no time, so the step holding `now` is a wait or an action.
    if (current < count) {
        if (FiniteTimeAction* a = actionAt(current)) {
            if (_running != static_cast<int>(current)) {
                a->startWithTarget(target);
                _running = static_cast<int>(current);
            }
            const float begin = current == 0 ? 0.f : endAt(current - 1);
            const float d = a->getDuration();
            a->update(d > 0.f ? std::clamp((now - begin) / d, 0.f, 1.f) : 1.f);
        }
    }
}

}  // namespace engine
