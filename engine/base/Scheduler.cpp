#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cstring>

#include "engine/2d/Node.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Slack for float steps: 60 steps of 1/60 s reach a 1 s timer.
constexpr double kTimeSlack = 1e-6;
}  // namespace

struct Scheduler::Timer {
    SchedulerFunc callback;
    void* target = nullptr;
    std::string key;
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    bool useDelay = false;
    bool paused = false;
    bool removed = false;
    // Timers created during an update wait for the next one.
    bool fresh = false;
};

struct Scheduler::UpdateEntry {
    // What the walk reads first, side by side.
    UpdateFunction function = nullptr;  // called instead of callback when set
    void* target = nullptr;
    bool paused = false;
    bool removed = false;
    float sleepDt = 0.f;
    UpdateSleep* sleep = nullptr;  // while asleep
    const std::atomic<unsigned long long>* watch = nullptr;
    unsigned long long watchSeen = 0;
    unsigned long long framesAsleep = 0;
    SchedulerFunc callback;
    int priority = 0;
    unsigned sequence = 0;
};

namespace {
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

void Scheduler::wakeEntry(UpdateEntry* entry) {
    UpdateSleep* sleep = entry->sleep;
    if (!sleep) return;
    *sleep->frames += entry->framesAsleep;
    sleep->entry = nullptr;
    entry->framesAsleep = 0;
    entry->sleep = nullptr;
}

void wakeSleepingUpdate(UpdateSleep& sleep) {
    if (sleep.entry) Scheduler::wakeEntry(static_cast<Scheduler::UpdateEntry*>(sleep.entry));
}

bool Scheduler::sleepCurrentUpdate(const void* target, const std::atomic<unsigned long long>* watch,
                                   UpdateSleep& sleep) {
    UpdateEntry* u = _calling;
    if (!u || u->target != target || u->removed || !watch || !sleep.frames || sleep.entry) return false;
    u->sleep = &sleep;
    u->sleepDt = _walkDt;
    u->watch = watch;
    u->watchSeen = watch->load(std::memory_order_relaxed);
    u->framesAsleep = 0;
    sleep.entry = u;
    return true;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (Timer* t : _timers) delete t;
    for (UpdateEntry* u : _updates) {
        wakeEntry(u);
        delete u;
    }
    for (UpdateEntry* u : _updatesAddedWhileUpdating) delete u;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    if (!hasEntries(target)) return nullptr;
    for (Timer* t : _timers) {
        if (!t->removed && t->target == target && t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || key.empty()) {
        log("Scheduler::schedule: missing callback or key (key '%s')", key.c_str());
        return;
    }
    if (Timer* existing = findTimer(key, target)) {
        existing->interval = std::max(0.f, interval);
        return;
    }
    auto* t = new Timer();
    t->callback = callback;
    t->target = target;
    t->key = key;
    t->interval = std::max(0.f, interval);
    t->delay = std::max(0.f, delay);
    t->useDelay = delay > 0.f;
    t->repeat = repeat;
    TargetState& state = stateOf(target);
    t->paused = paused || state.paused;
    t->fresh = _updating;
    _timers.push_back(t);
    ++state.entries;
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) {
        t->removed = true;
        _needsPurge = true;
    }
    if (!_updating) purgeRemoved();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (unpauseHasEntries(target)) removeEntriesOf(target);
}

void Scheduler::removeEntriesOf(void* target) {
    for (Timer* t : _timers) {
        if (t->target == target && !t->removed) {
            t->removed = true;
            _needsPurge = true;
        }
    }
    unscheduleUpdate(target);
    if (!_updating) purgeRemoved();
}

void Scheduler::unscheduleAll() {
    for (Timer* t : _timers) t->removed = true;
    for (UpdateEntry* u : _updates) {
        wakeEntry(u);
        u->removed = true;
    }
    for (UpdateEntry* u : _updatesAddedWhileUpdating) u->removed = true;
    std::vector<const void*> idle;
    _targets.forEach([&idle](const void* target, TargetState& state) {
        state.paused = false;
        if (state.entries == 0) idle.push_back(target);
    });
    for (const void* target : idle) _targets.erase(target);
    _needsPurge = true;
    if (!_updating) purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::insertUpdate(UpdateEntry* entry) {
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), entry,
                                [](const UpdateEntry* a, const UpdateEntry* b) {
                                    if (a->priority != b->priority) return a->priority < b->priority;
                                    return a->sequence < b->sequence;
                                });
    _updates.insert(pos, entry);
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& update) {
    if (!update) return;
    if (UpdateEntry* u = addUpdate(target, priority, paused)) u->callback = update;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, UpdateFunction update) {
    if (!update) return;
    if (UpdateEntry* u = addUpdate(target, priority, paused)) u->function = update;
}

Scheduler::UpdateEntry* Scheduler::addUpdate(void* target, int priority, bool paused) {
    if (isUpdateScheduled(target)) return nullptr;
    auto* u = new UpdateEntry();
    u->target = target;
    u->priority = priority;
    u->sequence = _sequence++;
    TargetState& state = stateOf(target);
    u->paused = paused || state.paused;
    ++state.entries;
    if (_updating) {
        _updatesAddedWhileUpdating.push_back(u);
    } else {
        insertUpdate(u);
    }
    return u;
}

void Scheduler::unscheduleUpdate(void* target) {
    if (!hasEntries(target)) return;
    for (auto* list : {&_updates, &_updatesAddedWhileUpdating}) {
        for (UpdateEntry* u : *list) {
            if (u->target == target && !u->removed) {
                wakeEntry(u);  // the frames it slept through are its own
                u->removed = true;
                _needsPurge = true;
            }
        }
    }
    if (!_updating) purgeRemoved();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    if (!hasEntries(target)) return false;
    for (const auto* list : {&_updates, &_updatesAddedWhileUpdating}) {
        for (const UpdateEntry* u : *list) {
            if (u->target == target && !u->removed) return true;
        }
    }
    return false;
}

void Scheduler::pauseTarget(void* target) {
    TargetState& state = stateOf(target);
    state.paused = true;
    if (state.entries == 0) return;
    for (Timer* t : _timers) {
        if (t->target == target) t->paused = true;
    }
    for (auto* list : {&_updates, &_updatesAddedWhileUpdating}) {
        for (UpdateEntry* u : *list) {
            if (u->target == target) u->paused = true;
        }
    }
}

void Scheduler::resumeTarget(void* target) {
    if (!unpauseHasEntries(target)) return;
    for (Timer* t : _timers) {
        if (t->target == target) t->paused = false;
    }
    for (auto* list : {&_updates, &_updatesAddedWhileUpdating}) {
        for (UpdateEntry* u : *list) {
            if (u->target == target) u->paused = false;
        }
    }
}

void Scheduler::adopt(Node* node) {
    if (!node || node->_knownToScheduler) return;
    node->_knownToScheduler = true;
    if (node->_pausedForScheduler) pauseTarget(static_cast<void*>(node));
    node->_pausedForScheduler = false;
}

void Scheduler::schedule(const SchedulerFunc& callback, Node* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    adopt(target);
    schedule(callback, static_cast<void*>(target), interval, repeat, delay, paused, key);
}

void Scheduler::schedule(const SchedulerFunc& callback, Node* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused, const SchedulerFunc& update) {
    adopt(target);
    scheduleUpdate(static_cast<void*>(target), priority, paused, update);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused, UpdateFunction update) {
    adopt(target);
    scheduleUpdate(static_cast<void*>(target), priority, paused, update);
}

void Scheduler::pauseTarget(Node* target) {
    if (target && !target->_knownToScheduler) {
        target->_pausedForScheduler = true;
        return;
    }
    pauseTarget(static_cast<void*>(target));
}

void Scheduler::resumeTarget(Node* target) {
    if (target && !target->_knownToScheduler) {
        target->_pausedForScheduler = false;
        return;
    }
    resumeTarget(static_cast<void*>(target));
}

bool Scheduler::isTargetPaused(const Node* target) const {
    if (target && !target->_knownToScheduler) return target->_pausedForScheduler;
    return isTargetPaused(static_cast<const void*>(target));
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    // Dropping clears the pause. The address is still asked after, for entries
    // made with the node as a plain address, unless it was found unknown and
    // no address has been taken in since (a cleaned-up node's end).
    if (target && !target->_knownToScheduler) {
        target->_pausedForScheduler = false;
        if (stillUnknown(target->_absentFromSchedulerSince)) return;
    }
    unscheduleAllForNode(target);
}

void Scheduler::unscheduleAllForNode(Node* target) {
    if (TargetState* state = _targets.find(target)) {
        // unpauseHasEntries(), with the miss (the common answer) kept short.
        state->paused = false;
        if (state->entries > 0) {
            removeEntriesOf(target);
            return;
        }
        _targets.erase(target);
    }
    if (target && !target->_knownToScheduler && s_addressesTaken != kAddressesTakenMax) {
        target->_absentFromSchedulerSince = s_addressesTaken;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    const TargetState* state = _targets.find(target);
    return state && state->paused;
}

bool Scheduler::hasEntries(const void* target) const {
    const TargetState* state = _targets.find(target);
    return state && state->entries > 0;
}

void Scheduler::forgetEntry(const void* target) {
    TargetState* state = _targets.find(target);
    if (!state || state->entries == 0) return;
    --state->entries;
    forgetIfIdle(target, *state);
}

bool Scheduler::unpauseHasEntries(const void* target) {
    TargetState* state = _targets.find(target);
    if (!state) return false;
    state->paused = false;
    if (state->entries > 0) return true;
    _targets.erase(target);
    return false;
}

void Scheduler::forgetIfIdle(const void* target, const TargetState& state) {
    if (state.entries == 0 && !state.paused) _targets.erase(target);
}

void Scheduler::runOnEngineThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(_queueMutex);
    _engineThreadQueue.push_back(std::move(fn));
}

size_t Scheduler::pendingEngineThreadCalls() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _engineThreadQueue.size();
}

void Scheduler::runPendingEngineThreadCalls() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        calls.swap(_engineThreadQueue);
    }
    for (auto& fn : calls) fn();
}

void Scheduler::fireTimer(Timer& timer, double dt) {
    timer.elapsed += dt;
    auto finished = [&timer]() {
        return timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat;
    };
    if (timer.useDelay) {
        if (timer.elapsed + kTimeSlack < timer.delay) return;
        timer.elapsed -= timer.delay;
        timer.useDelay = false;
        ++timer.timesExecuted;
        timer.callback(static_cast<float>(timer.delay));
        if (finished()) {
            timer.removed = true;
            _needsPurge = true;
            return;
        }
        // An every-frame timer takes its next run in the next update.
        if (timer.interval <= 0.0) {
            timer.elapsed = 0.0;
            return;
        }
    }
    if (timer.interval <= 0.0) {
        // Every frame: one call per update with the update's dt.
        if (timer.removed || timer.paused) return;
        if (timer.elapsed + kTimeSlack < 0.0) return;
        timer.elapsed = 0.0;
        ++timer.timesExecuted;
        timer.callback(static_cast<float>(dt));
        if (finished()) {
            timer.removed = true;
            _needsPurge = true;
        }
        return;
    }
    while (!timer.removed && !timer.paused && timer.elapsed + kTimeSlack >= timer.interval) {
        timer.elapsed -= timer.interval;
        ++timer.timesExecuted;
        timer.callback(static_cast<float>(timer.interval));
        if (finished()) {
            timer.removed = true;
            _needsPurge = true;
        }
    }
}

void Scheduler::update(float rawDt) {
    runPendingEngineThreadCalls();
    const float dt = rawDt * _timeScale;
    _updating = true;

    // Updates, in priority order; callbacks may (un)schedule freely.
    _walkDt = dt;
    const size_t updateCount = _updates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* u = _updates[i];
        if (u->removed || u->paused) continue;
        if (u->sleep) {
            if (sameBits(u->sleepDt, dt) && u->watch->load(std::memory_order_relaxed) == u->watchSeen) {
                ++u->framesAsleep;
                continue;
            }
            wakeEntry(u);
        }
        _calling = u;
        if (u->function)
            u->function(u->target, dt);
        else
            u->callback(dt);
    }
    _calling = nullptr;

    // Timers, in order of scheduling; ones made during this update wait.
    for (size_t i = 0; i < _timers.size(); ++i) {
        Timer* t = _timers[i];
        if (t->removed || t->paused || t->fresh) continue;
        // The callback may schedule new timers, growing the vector; hold the
        // timer by pointer, not by reference into the vector.
        fireTimer(*t, dt);
    }

    _updating = false;
    for (UpdateEntry* u : _updatesAddedWhileUpdating) insertUpdate(u);
    _updatesAddedWhileUpdating.clear();
    for (Timer* t : _timers) t->fresh = false;
    purgeRemoved();
}

void Scheduler::purgeRemoved() {
    if (!_needsPurge || _updating) return;
    _needsPurge = false;
    // Callbacks may own objects whose destruction unschedules more; collect
    // first, destroy after the lists are consistent.
    std::vector<Timer*> deadTimers;
    std::vector<UpdateEntry*> deadUpdates;
    auto t = std::stable_partition(_timers.begin(), _timers.end(), [](Timer* x) { return !x->removed; });
    deadTimers.assign(t, _timers.end());
    _timers.erase(t, _timers.end());
    auto u =
        std::stable_partition(_updates.begin(), _updates.end(), [](UpdateEntry* x) { return !x->removed; });
    deadUpdates.assign(u, _updates.end());
    _updates.erase(u, _updates.end());
    auto w = std::stable_partition(_updatesAddedWhileUpdating.begin(), _updatesAddedWhileUpdating.end(),
                                   [](UpdateEntry* x) { return !x->removed; });
    deadUpdates.insert(deadUpdates.end(), w, _updatesAddedWhileUpdating.end());
    _updatesAddedWhileUpdating.erase(w, _updatesAddedWhileUpdating.end());
    for (Timer* x : deadTimers) forgetEntry(x->target);
    for (UpdateEntry* x : deadUpdates) forgetEntry(x->target);
    for (Timer* x : deadTimers) delete x;
    for (UpdateEntry* x : deadUpdates) delete x;
}

}  // namespace engine
