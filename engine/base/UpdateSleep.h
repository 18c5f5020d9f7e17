#pragma once
// A sleeping per-frame update's record, kept with its target (see
// Scheduler::sleepCurrentUpdate): the scheduler's entry while asleep and where
// the frames it was passed by are added when it wakes.
namespace engine {

struct UpdateSleep {
    void* entry = nullptr;  // the scheduler's entry while asleep; none while awake
    unsigned long long* frames = nullptr;
    bool asleep() const { return entry != nullptr; }
};

// Wakes it now, its frames added (Scheduler.cpp).
void wakeSleepingUpdate(UpdateSleep& sleep);
inline void wakeUpdate(UpdateSleep* sleep) {
    if (sleep && sleep->entry) wakeSleepingUpdate(*sleep);
}

}  // namespace engine
