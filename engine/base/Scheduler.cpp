/*
 * Advances per-frame updates and keyed timers by a scaled frame step. A schedule call creates an
 * entry, links it into a list and counts it in its target's state, through which pausing and
 * removal find it by address. Removal only marks an entry; purgeRemoved() unlinks and deletes it,
 * at once outside update() and at the end of the step otherwise, so callbacks can change the
 * schedule during a walk. Each step runs the queued engine-thread calls, the updates and the
 * timers, then links what was added and purges. Only that queue is locked.
 */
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

// One keyed timer, linked in scheduling order and also listed in its target's state. It outlives a
// callback that unschedules it during an update, because deletion waits for the purge.
struct Scheduler::Timer {
    SchedulerFunc callback;
    void* target = nullptr;
    std::string key;
    double interval = 0.0;
    double delay = 0.0;
    // Time not yet used up by a run: a delayed or interval run subtracts its share and the
    // remainder carries over.
    double elapsed = 0.0;
    unsigned repeat = 0;
    // Counts the delayed first run too: with repeat 2 the timer is finished when this reaches 3.
    unsigned timesExecuted = 0;
    bool useDelay = false;
    bool paused = false;
    bool removed = false;
    // Timers created during an update wait for the next one.
    bool fresh = false;
    Timer* prev = nullptr;
    Timer* next = nullptr;
};

struct Scheduler::UpdateEntry {
    // What the walk reads first, side by side.
    UpdateFunction function = nullptr;  // called instead of callback when set
    void* target = nullptr;
    bool paused = false;
    bool removed = false;
    float sleepDt = 0.f;
    UpdateSleep* sleep = nullptr;  // while asleep
    // Read in the frames passed by, so it must stay valid for as long as the entry sleeps.
    const std::atomic<unsigned long long>* watch = nullptr;
    unsigned long long watchSeen = 0;
    // Added to *sleep->frames only on waking, so that counter lags behind until then.
    unsigned long long framesAsleep = 0;
    UpdateEntry* next = nullptr;
    SchedulerFunc callback;
    int priority = 0;
    // False while the entry waits in _updatesAddedWhileUpdating; tells unlinkUpdate() which
    // container holds it.
    bool linked = false;
    UpdateEntry* prev = nullptr;
};

namespace {
// Compares representations, not values: 0.0f and -0.0f differ, while a NaN matches an identical
// NaN.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

// Settles the frame count and cuts the links on both sides, so a second call returns at once. A
// counter at 10 with 5 frames passed by becomes 15. The update itself is not called from here.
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

// _calling is set only while the update walk runs a callback, so a request from a timer, a queued
// call or outside update() is refused. The dt and watch value recorded here are what the next walk
// compares against.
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

// Entries marked removed but not yet purged are still linked, so walking the lists frees them too.
// Waking a sleeper before deleting it hands over its frames and clears the pointer its UpdateSleep
// holds to the entry.
Scheduler::~Scheduler() {
    for (Timer* t = _timerHead; t;) {
        Timer* next = t->next;
        delete t;
        t = next;
    }
    for (auto& bucket : _updates) {
        for (UpdateEntry* u = bucket.second.head; u;) {
            UpdateEntry* next = u->next;
            wakeEntry(u);
            delete u;
            u = next;
        }
    }
    for (UpdateEntry* u : _updatesAddedWhileUpdating) delete u;
}

// Removed timers stay in the target's list until the purge and are skipped here. A callback can
// therefore unschedule a key and schedule it again in the same step, which makes a new Timer with
// its own count.
Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    const TargetState* state = _targets.find(target);
    if (!state) return nullptr;
    for (Timer* t : state->timers) {
        if (!t->removed && t->key == key) return t;
    }
    return nullptr;
}

// The early return keeps an entry from being queued twice, which would unlink and delete it twice
// in the purge.
void Scheduler::markRemoved(Timer* timer) {
    if (timer->removed) return;
    timer->removed = true;
    _deadTimers.push_back(timer);
    _needsPurge = true;
}

void Scheduler::markRemoved(UpdateEntry* entry) {
    if (entry->removed) return;
    wakeEntry(entry);  // the frames it slept through are its own
    entry->removed = true;
    _deadUpdates.push_back(entry);
    _needsPurge = true;
}

void Scheduler::unlinkTimer(Timer* timer) {
    (timer->prev ? timer->prev->next : _timerHead) = timer->next;
    (timer->next ? timer->next->prev : _timerTail) = timer->prev;
    timer->prev = timer->next = nullptr;
    --_timerCount;
}

void Scheduler::unlinkUpdate(UpdateEntry* entry) {
    if (!entry->linked) {
        auto& pending = _updatesAddedWhileUpdating;
        pending.erase(std::remove(pending.begin(), pending.end(), entry), pending.end());
        return;
    }
    auto bucket = _updates.find(entry->priority);
    UpdateList& list = bucket->second;
    (entry->prev ? entry->prev->next : list.head) = entry->next;
    (entry->next ? entry->next->prev : list.tail) = entry->prev;
    entry->prev = entry->next = nullptr;
    entry->linked = false;
    --_linkedUpdateCount;
    // An emptied priority leaves the map. This cannot disturb the walk in update(), since
    // purgeRemoved() returns early while that runs.
    if (!list.head) _updates.erase(bucket);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || key.empty()) {
        log("Scheduler::schedule: missing callback or key (key '%s')", key.c_str());
        return;
    }
    // For a live key the new callback, repeat, delay and paused flag are ignored. Elapsed time is
    // kept, so a shorter interval may come due in the very next update.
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
    // Without a delay the first run comes after one full interval.
    t->useDelay = delay > 0.f;
    t->repeat = repeat;
    TargetState& state = stateOf(target);
    // The target's pause wins over a false argument, so a timer added to a paused target is held
    // until resumeTarget().
    t->paused = paused || state.paused;
    t->fresh = _updating;
    if (t->fresh) _freshTimers.push_back(t);
    t->prev = _timerTail;
    (_timerTail ? _timerTail->next : _timerHead) = t;
    _timerTail = t;
    ++_timerCount;
    state.timers.push_back(t);
    ++state.entries;
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) markRemoved(t);
    if (!_updating) purgeRemoved();
}

// The pause is cleared first because forgetIfIdle() keeps a paused state, and the purge would then
// leave the target in the table.
void Scheduler::unscheduleAllForTarget(void* target) {
    if (unpauseHasEntries(target)) removeEntriesOf(target);
}

// Marking leaves the timer list and entry count alone; forgetEntry() adjusts them during the
// purge. That may erase the state, so nothing reads it afterwards. The update pointer is cleared
// at once, so a new update can be scheduled before the purge.
void Scheduler::removeEntriesOf(void* target) {
    if (TargetState* state = _targets.find(target)) {
        for (Timer* t : state->timers) markRemoved(t);
        if (state->update) {
            markRemoved(state->update);
            state->update = nullptr;
        }
    }
    if (!_updating) purgeRemoved();
}

// Drops pauses along with the entries. States with entries stay until the purge has counted them
// down; the purge would not visit those without, so they are gathered in the walk and erased after
// it.
void Scheduler::unscheduleAll() {
    for (Timer* t = _timerHead; t; t = t->next) markRemoved(t);
    for (auto& bucket : _updates) {
        for (UpdateEntry* u = bucket.second.head; u; u = u->next) markRemoved(u);
    }
    for (UpdateEntry* u : _updatesAddedWhileUpdating) markRemoved(u);
    std::vector<const void*> idle;
    _targets.forEach([&idle](const void* target, TargetState& state) {
        state.paused = false;
        state.update = nullptr;
        if (state.entries == 0) idle.push_back(target);
    });
    for (const void* target : idle) _targets.erase(target);
    if (!_updating) purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::insertUpdate(UpdateEntry* entry) {
    // Entries come in order of scheduling, so each joins the end of its priority.
    UpdateList& list = _updates[entry->priority];
    entry->prev = list.tail;
    entry->next = nullptr;
    (list.tail ? list.tail->next : list.head) = entry;
    list.tail = entry;
    entry->linked = true;
    ++_linkedUpdateCount;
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
    TargetState& state = stateOf(target);
    u->paused = paused || state.paused;
    ++state.entries;
    state.update = u;
    // Linked now, an entry with a priority the walk has not reached yet would already run in this
    // step.
    if (_updating) {
        _updatesAddedWhileUpdating.push_back(u);
    } else {
        insertUpdate(u);
    }
    return u;
}

void Scheduler::unscheduleUpdate(void* target) {
    TargetState* state = _targets.find(target);
    if (!state || !state->update) return;
    markRemoved(state->update);
    state->update = nullptr;
    if (!_updating) purgeRemoved();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    const TargetState* state = _targets.find(target);
    return state && state->update;
}

// stateOf() creates a state even for a target with no entries, so a pause set early is remembered
// for what is scheduled later.
void Scheduler::pauseTarget(void* target) {
    TargetState& state = stateOf(target);
    state.paused = true;
    for (Timer* t : state.timers) t->paused = true;
    if (state.update) state.update->paused = true;
}

// Clears the flag on every listed entry, including those that were scheduled with paused set.
// Without entries the pause was the only reason to keep the state, so it is erased.
void Scheduler::resumeTarget(void* target) {
    TargetState* state = _targets.find(target);
    if (!state) return;
    state->paused = false;
    if (state->entries == 0) {
        _targets.erase(target);
        return;
    }
    for (Timer* t : state->timers) t->paused = false;
    if (state->update) state->update->paused = false;
}

// Has to run before the entry is created: it moves the node's own pause into the state, where
// schedule() and addUpdate() read it. From then on the table holds the pause and the node's flag
// is no longer consulted.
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

// Until adopt() has run, the pause lives in the node's flag alone. A null node goes on to the
// address version.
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
        // If the count was 7 when the node was found absent and is still 7, the lookup is skipped;
        // a single stateOf() call for any target makes it 8, and the table is asked again.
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
    // Reached only when the target has no state left, which is the fact the mark records.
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

// Called once per purged entry, with a null timer for an update. Firing order comes from the
// linked list, not from state->timers, so the gap is filled with the last element. The state may
// be gone on return.
void Scheduler::forgetEntry(const void* target, const Timer* timer) {
    TargetState* state = _targets.find(target);
    if (!state || state->entries == 0) return;
    if (timer) {
        auto& timers = state->timers;
        auto it = std::find(timers.begin(), timers.end(), timer);
        if (it != timers.end()) {
            *it = timers.back();
            timers.pop_back();
        }
    }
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

// The calls run outside the lock, so one may queue another without deadlock; the new one lands in
// the emptied queue and waits for the next round.
void Scheduler::runPendingEngineThreadCalls() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        calls.swap(_engineThreadQueue);
    }
    for (auto& fn : calls) fn();
}

// Runs one timer as often as its time allows. With delay 1, interval 0.5 and repeat 2, a step of
// 2.1 runs it once for the delay (1.1 left) and twice for the interval (0.6, then 0.1 left); the
// third run exceeds repeat and ends it.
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
            markRemoved(&timer);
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
        if (finished()) markRemoved(&timer);
        return;
    }
    // A callback may remove or pause the timer, or change its interval through schedule(), so all
    // of this is read again before each run. Time left when it is paused stays in elapsed.
    while (!timer.removed && !timer.paused && timer.elapsed + kTimeSlack >= timer.interval) {
        timer.elapsed -= timer.interval;
        ++timer.timesExecuted;
        timer.callback(static_cast<float>(timer.interval));
        if (finished()) markRemoved(&timer);
    }
}

void Scheduler::update(float rawDt) {
    // Done before _updating is set, so entries scheduled by these calls take part in this same
    // step.
    runPendingEngineThreadCalls();
    const float dt = rawDt * _timeScale;
    _updating = true;

    // Updates, in priority order; callbacks may (un)schedule freely. Nothing
    // is unlinked while updating, and entries added wait aside.
    _walkDt = dt;
    for (auto& bucket : _updates) {
        for (UpdateEntry* u = bucket.second.head; u; u = u->next) {
            // Paused sleepers are skipped before the count below, so paused frames are not added
            // to their sleep.
            if (u->removed || u->paused) continue;
            if (u->sleep) {
                // dt is already scaled here, so a changed time scale normally wakes sleepers too.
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
    }
    // From here on sleepCurrentUpdate() refuses, as no update is being called.
    _calling = nullptr;

    // Timers, in order of scheduling; ones made during this update join the
    // end and wait.
    for (Timer* t = _timerHead; t; t = t->next) {
        if (t->removed || t->paused || t->fresh) continue;
        fireTimer(*t, dt);
    }

    _updating = false;
    std::vector<UpdateEntry*> added;
    added.swap(_updatesAddedWhileUpdating);
    // Entries removed again within the step are linked as well; the purge then takes them out like
    // the rest.
    for (UpdateEntry* u : added) insertUpdate(u);
    // The fresh list has to be emptied before the purge, which may delete timers it still names.
    for (Timer* t : _freshTimers) t->fresh = false;
    _freshTimers.clear();
    purgeRemoved();
}

// Deleting an entry destroys its callback and what that captured, which can call back in here. The
// dead lists are swapped out and the flag cleared by then, so such a removal gets a nested purge
// of its own and leaves the entries being deleted here alone.
void Scheduler::purgeRemoved() {
    if (!_needsPurge || _updating) return;
    _needsPurge = false;
    // Callbacks may own objects whose destruction unschedules more; collect
    // first, destroy after the lists are consistent.
    std::vector<Timer*> deadTimers;
    std::vector<UpdateEntry*> deadUpdates;
    deadTimers.swap(_deadTimers);
    deadUpdates.swap(_deadUpdates);
    for (Timer* x : deadTimers) {
        unlinkTimer(x);
        forgetEntry(x->target, x);
    }
    for (UpdateEntry* x : deadUpdates) {
        unlinkUpdate(x);
        forgetEntry(x->target, nullptr);
    }
    for (Timer* x : deadTimers) delete x;
    for (UpdateEntry* x : deadUpdates) delete x;
}

}  // namespace engine
