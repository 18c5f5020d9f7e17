#pragma once
// Delayed steps without a node and an action sequence for each. A step runs in
// the frame its delay ends, exactly as a DelayTime + CallFunc run under its
// owner at the same moment would: never once the owner was deleted or cleaned
// up, and not while the owner is off the stage. Steps scheduled while a
// StepBatch is open share one action, started when the outermost batch
// closes; steps due in the same frame run in the order they were scheduled.
// Engine-thread only.
//
//   {
//       StepBatch batch;  // one shot's pops and drops
//       for (MBubble* b : falling) StepSchedule::after(b, b->delay(), [..] { .. });
//   }
#include <functional>

#include "engine/base/Types.h"
#include "engine/base/WeakRef.h"

namespace engine {
class FiniteTimeAction;
class Node;
}

// Small arguments a step carries without a closure to allocate.
struct StepArgs {
    engine::Vec2 point;
    int first = 0;
    int second = 0;
    // Answers none once the object is deleted.
    engine::WeakRef<engine::Ref> subject;
};

class StepSchedule {
public:
    // Runs step after delay seconds of engine time, under owner. An owner not on
    // the stage gets its own waiting action, which starts when it enters. A step
    // runs only while its owner lives (held for the call), so it may use it.
    static void after(engine::Node* owner, float delay, std::function<void()> step);
    // The same for a step that needs nothing but its owner (no closure to keep).
    static void after(engine::Node* owner, float delay, void (*step)(engine::Node* owner));
    // Runs the action make() builds on owner as Sequence(DelayTime(delay), action)
    // run on owner now would: built when the delay ends and stepped at once by
    // the time that frame went past it; never once owner's actions were stopped
    // (or it was cleaned up) in the meantime.
    static void runAfter(engine::Node* owner, float delay, std::function<engine::FiniteTimeAction*()> make);
    // The same two, with their arguments in args instead of a closure.
    static void after(engine::Node* owner, float delay, void (*step)(engine::Node* owner, const StepArgs& args),
                      StepArgs args);
    static void runAfter(engine::Node* owner, float delay,
                         engine::FiniteTimeAction* (*make)(engine::Node* owner, const StepArgs& args), StepArgs args);
    // Steps waiting in batches that have not closed yet, and in started batches.
    static size_t pendingCount();
    static void resetForTest();

private:
    friend class StepBatch;
    static void open();
    static void close();
};

// Collects the steps scheduled while it lives into one action (nestable).
class StepBatch {
public:
    StepBatch() { StepSchedule::open(); }
    ~StepBatch() { StepSchedule::close(); }
    StepBatch(const StepBatch&) = delete;
    StepBatch& operator=(const StepBatch&) = delete;
};
