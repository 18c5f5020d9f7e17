/*
 * Builds and plays a fixed-capacity list of timed steps. wait, call and run append through add,
 * which places each step in the raw buffer and records when it ends; startWithTarget, update and
 * stop then leave the playing to _run, which reads those times, actions and functions.
 */
#include "components/Bubbles/Attach/AttachSteps.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/base/Log.h"

AttachSteps* AttachSteps::create() {
    auto* steps = new (std::nothrow) AttachSteps();
    return steps ? engine::finishCreate(steps, steps->initWithDuration(0.f)) : nullptr;
}

// Steps are built by placement new in a byte buffer, so their destructors must be called by hand;
// release balances the retain in run.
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
    // The running total is each step's end: a wait of 0.5, a call and an action of 0.25 end at
    // 0.5, 0.5 and 0.75.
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
    // Retained only once a step has been made, so a full list takes no reference.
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
    _run.restart();
}

void AttachSteps::stop() {
    _run.stop([this](size_t i) { return at(i).action; });
    ActionInterval::stop();
}

void AttachSteps::update(float time) {
    _run.update(
        *this, time, _duration, _count, [this](size_t i) { return at(i).end; },
        [this](size_t i) { return at(i).action; },
        [this](size_t i) {
            if (at(i).function) at(i).function();
        });
}
