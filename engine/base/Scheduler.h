#pragma once
// Per-frame updates and keyed timers, driven by the director's frame step.
// Also the queue through which other threads hand work to the engine thread.
//
// Timing under stepped frames: a timer accumulates the time of every update
// after it was scheduled. Once the accumulated time reaches the delay (first
// run) or the interval (later runs) it fires and the interval is subtracted,
// so a step longer than the interval fires the timer several times in that
// update (each call is handed the interval). Interval 0 fires once per update
// with that update's dt. Timers and updates scheduled from inside a callback
// start with the next update; ones removed inside a callback never run again.
#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/AddressMap.h"
#include "engine/base/Ref.h"
#include "engine/base/UpdateSleep.h"

namespace engine {

class Node;
using SchedulerFunc = std::function<void(float)>;

class Scheduler : public Ref {
public:
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max() - 1;
    // Priority used by the action manager: it runs before every node update.
    static constexpr int PRIORITY_SYSTEM = std::numeric_limits<int>::min();

    Scheduler();
    ~Scheduler() override;

    // Runs the engine-thread queue, then advances every timer and update by
    // dt × time scale.
    void update(float dt);

    // interval 0 fires every frame; repeat counts extra runs after the first.
    // Scheduling a key the target already has changes its interval and keeps its count.
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame update of a target; lower priority first, then order of scheduling.
    // A target has at most one update; scheduling again changes nothing.
    void scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& update);
    // The same with a plain function of the target (no std::function call a frame).
    using UpdateFunction = void (*)(void* target, float dt);
    void scheduleUpdate(void* target, int priority, bool paused, UpdateFunction update);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    // An update with nothing to do but count its frames may sleep: the walk
    // then passes it by, counting each frame it passes, while the frame's dt
    // is bit for bit the one it fell asleep in and *watch reads what it read
    // then; the first frame that differs wakes it and calls it. Waking (that,
    // wakeUpdate, or its removal) adds the frames passed by to *sleep.frames.
    // From inside target's own update called by this scheduler's walk (else
    // false and nothing changes): sleeps from the next frame on.
    bool sleepCurrentUpdate(const void* target, const std::atomic<unsigned long long>* watch,
                            UpdateSleep& sleep);

    // Pausing holds a target's timers and update, including ones scheduled later.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // A node as target: the scheduler learns of it at its first registration,
    // so pausing, resuming and dropping a node that never scheduled anything
    // costs no lookup here. Pass nodes as Node* (not as a plain address), or
    // their pause is not seen.
    void schedule(const SchedulerFunc& callback, Node* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, Node* target, float interval, bool paused,
                  const std::string& key);
    void scheduleUpdate(Node* target, int priority, bool paused, const SchedulerFunc& update);
    void scheduleUpdate(Node* target, int priority, bool paused, UpdateFunction update);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    void unscheduleAllForTarget(Node* target);
    // True while no address has been taken in since unscheduleAllForTarget
    // found a node unknown and noted the count in its mark: dropping it again
    // would find nothing.
    static bool stillUnknown(unsigned mark) { return mark == s_addressesTaken; }

    // Timers and updates held (live or awaiting removal), and the targets known.
    size_t entryCount() const { return _timerCount + _linkedUpdateCount + _updatesAddedWhileUpdating.size(); }
    size_t targetCount() const { return _targets.size(); }

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Thread-safe: runs fn on the engine thread at the start of the next update.
    void runOnEngineThread(std::function<void()> fn);
    size_t pendingEngineThreadCalls() const;
    // Runs the queued calls now (the director does this on paused frames too).
    void runPendingEngineThreadCalls();

private:
    struct Timer;
    struct UpdateEntry;
    static void wakeEntry(UpdateEntry* entry);
    friend void wakeSleepingUpdate(UpdateSleep& sleep);
    Timer* findTimer(const std::string& key, const void* target) const;
    void fireTimer(Timer& timer, double dt);
    void purgeRemoved();
    // Takes over a node's own pause before its first registration.
    void adopt(Node* node);
    bool hasEntries(const void* target) const;
    void insertUpdate(UpdateEntry* entry);
    // A new update entry for target, listed; none when it has one already.
    UpdateEntry* addUpdate(void* target, int priority, bool paused);
    // Marking removed queues the entry for the next purge (once).
    void markRemoved(Timer* timer);
    void markRemoved(UpdateEntry* entry);
    void unlinkTimer(Timer* timer);
    void unlinkUpdate(UpdateEntry* entry);

    // Timers in order of scheduling, and updates in one list per priority (in
    // order of scheduling), both linked through the entries: a removal unlinks
    // one entry and walks nothing else.
    struct UpdateList {
        UpdateEntry* head = nullptr;
        UpdateEntry* tail = nullptr;
    };
    Timer* _timerHead = nullptr;
    Timer* _timerTail = nullptr;
    size_t _timerCount = 0;
    std::map<int, UpdateList> _updates;
    size_t _linkedUpdateCount = 0;
    std::vector<UpdateEntry*> _updatesAddedWhileUpdating;
    // Timers made during an update (their wait ends with it).
    std::vector<Timer*> _freshTimers;
    // Entries marked removed, awaiting the purge.
    std::vector<Timer*> _deadTimers;
    std::vector<UpdateEntry*> _deadUpdates;
    // What the scheduler knows of a target: its entries (live or awaiting
    // purge) with its timers and live update, so every call about one target
    // looks at that target's entries only, and whether it is paused. Held
    // while either is set.
    struct TargetState {
        unsigned entries = 0;
        bool paused = false;
        UpdateEntry* update = nullptr;
        std::vector<Timer*> timers;
    };
    // target's state, added when it has none.
    TargetState& stateOf(const void* target) {
        if (s_addressesTaken != kAddressesTakenMax) ++s_addressesTaken;
        return _targets[target];
    }
    // One entry of target purged: its count drops, and an idle target is forgotten.
    void forgetEntry(const void* target, const Timer* timer);
    // Marks every entry of a target removed.
    void removeEntriesOf(void* target);
    // unscheduleAllForTarget(Node*) past its early end.
    __attribute__((noinline)) void unscheduleAllForNode(Node* target);
    // Counts calls that may add an address to any scheduler's table (it stops
    // at its maximum, and then proves nothing): a node found unknown when the
    // count stood where it stands now is still unknown.
    static constexpr unsigned kAddressesTakenMax = ~0u;
    static inline unsigned s_addressesTaken = 1;
    // Drops target's state once it has no entries and is not paused.
    void forgetIfIdle(const void* target, const TargetState& state);
    // Clears target's pause; false when it has no entries (it is then forgotten).
    bool unpauseHasEntries(const void* target);
    AddressMap<TargetState> _targets;
    float _timeScale = 1.f;
    bool _updating = false;
    // The walk's entry being called and the dt it hands out.
    UpdateEntry* _calling = nullptr;
    float _walkDt = 0.f;
    bool _needsPurge = false;
    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _engineThreadQueue;
};

}  // namespace engine
