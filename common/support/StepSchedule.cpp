#include "StepSchedule.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "SingletonRegistry.h"
#include "engine/2d/Node.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"

namespace {

// What a step that is not a plain call carries, kept beside the steps so
// that the common plain step stays small.
// A closure, or a plain function with its arguments; either runs the step or
// builds its action.
struct Payload {
    std::function<void()> run;
    std::function<engine::FiniteTimeAction*()> make;
    void (*runWith)(engine::Node*, const StepArgs&) = nullptr;
    engine::FiniteTimeAction* (*makeWith)(engine::Node*, const StepArgs&) = nullptr;
    StepArgs args;

    bool makesAction() const { return make || makeWith; }
    void runOn(engine::Node* owner) const {
        if (run)
            run();
        else if (runWith)
            runWith(owner, args);
    }
    engine::FiniteTimeAction* buildFor(engine::Node* owner) const {
        if (make) return make();
        return makeWith ? makeWith(owner, args) : nullptr;
    }
};

constexpr uint32_t kNoPayload = UINT32_MAX;

struct Step {
    float at = 0.f;
    // What cancels it: a cleanup of the owner for a call, any stop of the owner's
    // actions for an action run on it.
    unsigned cancels = 0;
    engine::WeakRef<engine::Node> owner;
    void (*call)(engine::Node*) = nullptr;
    uint32_t payload = kNoPayload;
    bool action = false;
};

struct Lists {
    std::vector<Step> steps;
    std::vector<Payload> payloads;
};

unsigned cancelsOf(const engine::Node* owner, bool action) {
    return action ? owner->getStopAllActionsCount() : owner->getCleanupCount();
}

int g_depth = 0;
Lists g_open;
// Lists of ended batches, kept with their room for the next ones. Never freed:
// batches may end during the engine's teardown at exit.
std::vector<Lists>& spareLists() {
    static auto* lists = new std::vector<Lists>();
    return *lists;
}
size_t g_pending = 0;
// Moves on at each reset: a batch of an earlier count, still alive after the
// reset (an autoreleased one), no longer takes its steps off the new count.
unsigned g_countGeneration = 0;
// Carries the started batches. It stands outside every scene, so a scene's
// own action stops leave the steps be; each step checks its owner instead.
engine::Node* g_runner = nullptr;

// One batch: its steps in scheduling order, each with the time it falls due.
class BatchAction : public engine::ActionInterval {
public:
    static BatchAction* create(Lists lists) {
        auto* a = new BatchAction();
        a->_lists = std::move(lists);
        a->_generation = g_countGeneration;
        a->_live.resize(a->_lists.steps.size());
        for (uint32_t i = 0; i < a->_live.size(); ++i) a->_live[i] = i;
        return engine::finishCreate(a, a->initWithDuration(0.f));
    }
    ~BatchAction() override {
        uncount(_live.size());
        if (spareLists().size() < 4 && _lists.steps.capacity() > 1) {
            _lists.steps.clear();
            _lists.payloads.clear();
            spareLists().push_back(std::move(_lists));
        }
    }
    BatchAction* clone() const override { return nullptr; }
    BatchAction* reverse() const override { return nullptr; }
    bool isDone() const override { return _live.empty(); }
    void update(float) override {}

    void step(float dt) override {
        _elapsed += dt;
        std::vector<uint32_t>& live = _walked;
        live.clear();
        live.swap(_live);
        size_t k = 0;
        for (; k < live.size(); ++k) {
            Step& s = _lists.steps[live[k]];
            engine::Node* owner = s.owner.get();
            if (!owner || cancelsOf(owner, s.action) != s.cancels) {
                finish(s);
                continue;
            }
            if (!owner->isRunning()) {
                // Off the stage its wait is paused, as an action under the owner would be.
                s.at += dt;
                _live.push_back(live[k]);
                continue;
            }
            if (_elapsed + engine::kActionTimeSlack < s.at) {
                _live.push_back(live[k]);
                continue;
            }
            const float late = std::max(0.f, _elapsed - s.at);
            void (*call)(engine::Node*) = s.call;
            Payload payload;
            if (s.payload != kNoPayload) payload = std::move(_lists.payloads[s.payload]);
            finish(s);
            owner->retain();
            if (call) {
                call(owner);
            } else if (payload.makesAction()) {
                if (engine::FiniteTimeAction* action = payload.buildFor(owner)) {
                    owner->runAction(action);
                    // Where the whole sequence would stand at the end of this frame.
                    if (action->getTarget() == owner) action->step(late);
                }
            } else {
                payload.runOn(owner);
            }
            owner->release();
            if (!_target) {
                ++k;
                break;
            }
        }
        // Stopped by a step: what was not reached stays counted until the action goes.
        for (; k < live.size(); ++k) _live.push_back(live[k]);
    }

private:
    void finish(Step& s) {
        s.call = nullptr;
        if (s.payload != kNoPayload) {
            _lists.payloads[s.payload] = Payload();
            s.payload = kNoPayload;
        }
        s.owner = engine::WeakRef<engine::Node>();
        uncount(1);
    }
    void uncount(size_t steps) const {
        if (_generation == g_countGeneration) g_pending -= steps;
    }

    Lists _lists;
    unsigned _generation = 0;
    std::vector<uint32_t> _live;  // unfinished steps, in scheduling order
    std::vector<uint32_t> _walked;
};

engine::Node* runner() {
    if (!g_runner) {
        g_runner = engine::Node::create();
        g_runner->retain();
        g_runner->onEnter();
    }
    return g_runner;
}

void start(Lists lists) {
    if (lists.steps.empty()) return;
    runner()->runAction(BatchAction::create(std::move(lists)));
}

// An owner off the stage: a waiting child of its own, paused with it.
void afterOnOwner(engine::Node* owner, float delay, const std::function<void()>& step) {
    engine::Node* carrier = engine::Node::create();
    owner->addChild(carrier);
    carrier->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(step),
                                                engine::RemoveSelf::create()));
}

Step stepOf(engine::Node* owner, float delay, bool action) {
    Step s;
    s.at = delay;
    s.owner = engine::WeakRef<engine::Node>(owner);
    s.cancels = cancelsOf(owner, action);
    s.action = action;
    return s;
}

void schedule(Step&& s, Payload* payload = nullptr) {
    ++g_pending;
    if (g_depth > 0) {
        if (payload) {
            s.payload = static_cast<uint32_t>(g_open.payloads.size());
            g_open.payloads.push_back(std::move(*payload));
        }
        g_open.steps.push_back(std::move(s));
        return;
    }
    Lists one;
    if (payload) {
        s.payload = 0;
        one.payloads.push_back(std::move(*payload));
    }
    one.steps.push_back(std::move(s));
    start(std::move(one));
}

}  // namespace

REGISTER_STATIC_STATE_RESET(StepSchedule);

namespace {

// A step with a payload: an owner off the stage gets a waiting child of its own.
void afterWith(engine::Node* owner, float delay, Payload&& payload) {
    if (!owner->isRunning()) {
        afterOnOwner(owner, delay, [owner, payload] { payload.runOn(owner); });
        return;
    }
    schedule(stepOf(owner, delay, false), &payload);
}

// An action built when the delay ends; off the stage it is built now and waits
// paused with its owner, as it always was.
void runAfterWith(engine::Node* owner, float delay, Payload&& payload) {
    if (!owner->isRunning()) {
        if (engine::FiniteTimeAction* action = payload.buildFor(owner))
            owner->runAction(engine::Sequence::create(engine::DelayTime::create(delay), action));
        return;
    }
    schedule(stepOf(owner, delay, true), &payload);
}

}  // namespace

void StepSchedule::after(engine::Node* owner, float delay, std::function<void()> step) {
    if (!owner || !step) return;
    Payload payload;
    payload.run = std::move(step);
    afterWith(owner, delay, std::move(payload));
}

void StepSchedule::after(engine::Node* owner, float delay, void (*step)(engine::Node* owner)) {
    if (!owner || !step) return;
    if (!owner->isRunning()) {
        afterOnOwner(owner, delay, [owner, step] { step(owner); });
        return;
    }
    Step s = stepOf(owner, delay, false);
    s.call = step;
    schedule(std::move(s));
}

void StepSchedule::after(engine::Node* owner, float delay, void (*step)(engine::Node* owner, const StepArgs& args),
                         StepArgs args) {
    if (!owner || !step) return;
    Payload payload;
    payload.runWith = step;
    payload.args = std::move(args);
    afterWith(owner, delay, std::move(payload));
}

void StepSchedule::runAfter(engine::Node* owner, float delay, std::function<engine::FiniteTimeAction*()> make) {
    if (!owner || !make) return;
    Payload payload;
    payload.make = std::move(make);
    runAfterWith(owner, delay, std::move(payload));
}

void StepSchedule::runAfter(engine::Node* owner, float delay,
                            engine::FiniteTimeAction* (*make)(engine::Node* owner, const StepArgs& args),
                            StepArgs args) {
    if (!owner || !make) return;
    Payload payload;
    payload.makeWith = make;
    payload.args = std::move(args);
    runAfterWith(owner, delay, std::move(payload));
}

size_t StepSchedule::pendingCount() {
    return g_pending;
}

void StepSchedule::open() {
    // A shot schedules a few hundred steps.
    if (g_depth++ > 0 || g_open.steps.capacity() > 0) return;
    if (!spareLists().empty()) {
        g_open = std::move(spareLists().back());
        spareLists().pop_back();
    } else {
        g_open.steps.reserve(512);
        g_open.payloads.reserve(256);
    }
}

void StepSchedule::close() {
    if (g_depth == 0 || --g_depth > 0) return;
    Lists lists;
    std::swap(lists, g_open);
    start(std::move(lists));
}

void StepSchedule::resetForTest() {
    ++g_countGeneration;
    g_open.steps.clear();
    g_open.payloads.clear();
    spareLists().clear();
    g_depth = 0;
    if (g_runner) {
        g_runner->stopAllActions();
        g_runner->onExit();
        engine::safeRelease(g_runner);
    }
    g_pending = 0;
}
