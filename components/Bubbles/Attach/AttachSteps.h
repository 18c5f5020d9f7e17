#pragma once
// Steps an attachment runs on itself, in order: waits, calls and actions. The
// waits and calls are kept inside this one action instead of as actions of
// their own; each step ends, starts and is stopped at the time it would as a
// step of a Sequence of DelayTime, CallFunc and the actions.
#include <cstddef>
#include <functional>
#include <new>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/StepRun.h"

class AttachSteps : public engine::ActionInterval {
public:
    static constexpr size_t kRoom = 6;

    static AttachSteps* create();
    ~AttachSteps() override;

    // Each adds a step after the last (none past kRoom: logged and left out).
    AttachSteps* wait(float seconds);
    AttachSteps* call(std::function<void()>&& function);
    // The action is retained while the steps hold it.
    AttachSteps* run(engine::FiniteTimeAction* action);

    size_t stepCount() const { return _count; }

    AttachSteps* clone() const override;
    // Steps backwards have no meaning for an attachment: none.
    AttachSteps* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    AttachSteps() = default;
    struct Step {
        engine::FiniteTimeAction* action = nullptr;
        std::function<void()> function;
        float length = 0.f;
        // The time from the start at which the step ends.
        float end = 0.f;
    };
    Step* add(float length);
    Step& at(size_t i) { return *std::launder(reinterpret_cast<Step*>(_room) + i); }
    const Step& at(size_t i) const { return *std::launder(reinterpret_cast<const Step*>(_room) + i); }

    // Room for the steps; the first _count are made.
    alignas(Step) unsigned char _room[kRoom * sizeof(Step)];
    size_t _count = 0;
    float _total = 0.f;
    engine::StepRun _run;
};
