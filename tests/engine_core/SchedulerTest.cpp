/*
 * Drives a scheduler by hand, one frame at a time, and checks which callbacks run, in which frame
 * and in what order. Tests register lambdas against the addresses of plain ints, call step() to
 * move the frame counter and the scheduler on together, then compare what the lambdas recorded.
 * The cases go from timer arithmetic and update priority through schedule changes made inside
 * callbacks, pausing, time scale and sleeping updates to work queued by another thread. Many
 * lambdas capture test locals by reference, so no frame may be stepped once those locals are gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Scheduler.h"

namespace {

using engine::Scheduler;
constexpr float kFrame = 1.f / 60.f;

// A scheduler of its own per test; targets are plain addresses.
class SchedulerTest : public ::testing::Test {
protected:
    void TearDown() override { scheduler->release(); }
    // The counter rises before the update, so a callback in the first step sees frame 1, and
    // expected frames count from 1.
    void step(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            scheduler->update(dt);
        }
    }
    Scheduler* scheduler = new Scheduler();
    int frame = 0;
    // Only the addresses serve, as keys that tell targets apart; the values are not read.
    int targetA = 0, targetB = 0, targetC = 0;
};

struct TimerCase {
    const char* name;
    float interval;
    // Runs after the first one: 0 fires once, 2 fires three times.
    unsigned repeat;
    // Seconds to the first run, in place of the first interval: a delay of 1 with an interval of
    // 0.5 fires at frames 60 and 90, not 90 and 120.
    float delay;
    float dt;
    int frames;
    // One entry for each run, so a frame repeats when a step spans several intervals: a dt of 1
    // over an interval of 0.1 lists frame 1 ten times.
    std::vector<int> expectedFireFrames;
};

TEST_F(SchedulerTest, TimersFireAtTheirFramesUnderSteppedTime) {
    const TimerCase cases[] = {
        {"every half second", 0.5f, Scheduler::REPEAT_FOREVER, 0.f, kFrame, 65, {30, 60}},
        {"three runs then stop", 0.5f, 2, 0.f, kFrame, 200, {30, 60, 90}},
        {"every frame", 0.f, Scheduler::REPEAT_FOREVER, 0.f, kFrame, 3, {1, 2, 3}},
        {"once after a second", 0.f, 0, 1.f, kFrame, 120, {60}},
        {"delay then interval", 0.5f, 1, 1.f, kFrame, 200, {60, 90}},
        {"every frame after a delay", 0.f, 2, 0.5f, kFrame, 60, {30, 31, 32}},
        {"a long step catches up",
         0.1f,
         Scheduler::REPEAT_FOREVER,
         0.f,
         1.f,
         1,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"a long step stops at the repeat count", 0.1f, 3, 0.f, 1.f, 2, {1, 1, 1, 1}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> fired;
        scheduler->schedule([&](float) { fired.push_back(frame); }, &targetA, c.interval, c.repeat, c.delay,
                            false, "timer");
        step(c.frames, c.dt);
        EXPECT_EQ(fired, c.expectedFireFrames);
        // Endless timers hold a reference to this round's vector and share one target and key with
        // the next round, so they must go before the vector does.
        scheduler->unscheduleAll();
        frame = 0;
    }
}

TEST_F(SchedulerTest, FinishedTimersAreNoLongerScheduled) {
    // A delay of 0.1 s is six frames, so the ten stepped below carry the timer past its single
    // run.
    scheduler->schedule([](float) {}, &targetA, 0.f, 0, 0.1f, false, "once");
    EXPECT_TRUE(scheduler->isScheduled("once", &targetA));
    EXPECT_FALSE(scheduler->isScheduled("once", &targetB));
    step(10);
    EXPECT_FALSE(scheduler->isScheduled("once", &targetA));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrival) {
    std::vector<std::string> order;
    auto record = [&](const char* name) { return [&order, name](float) { order.push_back(name); }; };
    int d = 0, e = 0;
    scheduler->scheduleUpdate(&targetA, 5, false, record("p5"));
    scheduler->scheduleUpdate(&targetB, -3, false, record("p-3"));
    scheduler->scheduleUpdate(&targetC, 0, false, record("p0 first"));
    scheduler->scheduleUpdate(&d, 0, false, record("p0 second"));
    scheduler->scheduleUpdate(&e, Scheduler::PRIORITY_SYSTEM, false, record("system"));
    step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"system", "p-3", "p0 first", "p0 second", "p5"}));
}

TEST_F(SchedulerTest, CallbacksMayChangeTheScheduleSafely) {
    std::vector<std::string> calls;
    scheduler->scheduleUpdate(&targetA, 0, false, [&](float) {
        calls.push_back("a");
        // The update of targetB sits later in this same walk (priority 1 after 0), so it must be
        // skipped although it was scheduled when the frame began.
        scheduler->unscheduleUpdate(&targetB);
        // The lambda goes on to use its captures after removing its own entry, so the callback has
        // to stay alive until it returns.
        scheduler->unscheduleUpdate(&targetA);
        scheduler->scheduleUpdate(&targetC, -1, false, [&](float) { calls.push_back("c"); });
        scheduler->schedule([&](float) { calls.push_back("from update"); }, &targetC, 0.f, false, "u");
    });
    scheduler->scheduleUpdate(&targetB, 1, false, [&](float) { calls.push_back("b"); });
    scheduler->schedule(
        [&](float) {
            calls.push_back("t");
            scheduler->unschedule("self", &targetA);
            scheduler->schedule([&](float) { calls.push_back("late"); }, &targetB, 0.f, false, "late");
        },
        &targetA, 0.f, false, "self");
    step(1);
    // Updates run ahead of timers, and nothing scheduled during a frame runs in that frame, not
    // even the zero-interval timer added before the timers had their turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "t"}));
    step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "t", "c", "from update", "late"}));
}

TEST_F(SchedulerTest, PausedTargetsHoldTheirTime) {
    int fired = 0;
    scheduler->schedule([&](float) { ++fired; }, &targetA, 0.5f, false, "tick");
    step(20);
    scheduler->pauseTarget(&targetA);
    EXPECT_TRUE(scheduler->isTargetPaused(&targetA));
    step(100);
    EXPECT_EQ(fired, 0);
    scheduler->resumeTarget(&targetA);
    // The 20 frames before the pause still count: 9 more make 29, one short of the half second,
    // and the next one fires.
    step(9);
    EXPECT_EQ(fired, 0);
    step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, SchedulingForAPausedTargetStartsPaused) {
    int fired = 0;
    // The target has no entries yet; the pause is remembered by address and applies to the timer
    // and the update added next.
    scheduler->pauseTarget(&targetA);
    scheduler->schedule([&](float) { ++fired; }, &targetA, 0.f, false, "tick");
    scheduler->scheduleUpdate(&targetA, 0, false, [&](float) { ++fired; });
    step(5);
    EXPECT_EQ(fired, 0);
    scheduler->resumeTarget(&targetA);
    step(1);
    EXPECT_EQ(fired, 2);
}

// Pausing and dropping go by a per-target index; it must follow entries that
// are removed, purged and scheduled again, inside and outside an update.
TEST_F(SchedulerTest, PauseAndDropFollowEntriesThroughPurges) {
    int a = 0, b = 0;
    scheduler->schedule([&](float) { ++a; }, &targetA, 0.f, false, "tick");
    scheduler->unschedule("tick", &targetA);
    step(1);
    EXPECT_FALSE(scheduler->isScheduled("tick", &targetA));
    scheduler->schedule([&](float) { ++a; }, &targetA, 0.f, false, "tick");
    scheduler->pauseTarget(&targetA);
    step(2);
    EXPECT_EQ(a, 0);
    // Dropping a target clears its pause: what it schedules next runs.
    scheduler->unscheduleAllForTarget(&targetA);
    EXPECT_FALSE(scheduler->isTargetPaused(&targetA));
    scheduler->schedule([&](float) { ++a; }, &targetA, 0.f, false, "tick");
    step(1);
    EXPECT_EQ(a, 1);
    // An update that drops its own target and schedules another.
    scheduler->scheduleUpdate(&targetB, 0, false, [&](float) {
        ++b;
        scheduler->unscheduleAllForTarget(&targetB);
        scheduler->scheduleUpdate(&targetC, 0, false, [&](float) { ++b; });
    });
    step(1);
    EXPECT_FALSE(scheduler->isUpdateScheduled(&targetB));
    EXPECT_TRUE(scheduler->isUpdateScheduled(&targetC));
    scheduler->pauseTarget(&targetC);
    step(3);
    // One from targetB's only call; targetC was scheduled during that frame and then paused, so it
    // has not run yet.
    EXPECT_EQ(b, 1);
    scheduler->resumeTarget(&targetC);
    step(1);
    EXPECT_EQ(b, 2);
    // The timer of targetA ran throughout: 1 before this update, 1 with it, 3 while targetC was
    // paused and 1 after.
    EXPECT_EQ(a, 6);
}

TEST_F(SchedulerTest, TimeScaleSpeedsTimersUp) {
    int fired = 0;
    scheduler->setTimeScale(2.f);
    scheduler->schedule([&](float) { ++fired; }, &targetA, 1.f, false, "tick");
    // 30 frames are half a second, doubled by the scale to the full interval.
    step(30);
    EXPECT_EQ(fired, 1);
}

// An update asleep is passed by and counted while each frame's dt and the
// watched count stay as they were; a different dt, a changed count, waking,
// removal and the scheduler's end each give it its frames once. It can only
// fall asleep from inside its own call.
TEST_F(SchedulerTest, ASleepingUpdateCountsTheFramesItIsPassedBy) {
    std::atomic<unsigned long long> watch{0};
    unsigned long long frames = 0;
    // Frames slept through are added to the pointed-to counter on waking, so both locals must
    // outlive the sleep.
    engine::UpdateSleep sleep{nullptr, &frames};
    int calls = 0;
    scheduler->scheduleUpdate(&targetA, 0, false, [&](float) {
        ++calls;
        EXPECT_TRUE(scheduler->sleepCurrentUpdate(&targetA, &watch, sleep));
    });
    int callsB = 0;
    scheduler->scheduleUpdate(&targetB, 1, false, [&](float) {
        ++callsB;
        EXPECT_FALSE(scheduler->sleepCurrentUpdate(&targetA, &watch, sleep)) << "not its own call";
    });
    EXPECT_FALSE(scheduler->sleepCurrentUpdate(&targetA, &watch, sleep)) << "outside the walk";

    step(5);
    // Called in the first frame only; the other four are the ones added to frames on waking below.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callsB, 5);
    EXPECT_TRUE(sleep.asleep());
    EXPECT_EQ(frames, 0u) << "counted in its entry, added when it wakes";
    engine::wakeUpdate(&sleep);
    EXPECT_EQ(frames, 4u);
    EXPECT_FALSE(sleep.asleep());

    const struct {
        const char* what;
        std::function<void()> wake;  // before a frame
        float dt;
        int calls;                  // that frame
        unsigned long long frames;  // added by then
    } cases[] = {
        {"a frame of another dt", [] {}, 2 * kFrame, 1, 2},
        {"the watched count moved", [&] { ++watch; }, kFrame, 1, 2},
        {"woken", [&] { engine::wakeUpdate(&sleep); }, kFrame, 1, 2},
        {"a frame of no time", [] {}, 0.f, 1, 2},
        {"a paused frame, not counted", [&] { scheduler->pauseTarget(&targetA); }, kFrame, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes a pause left by an earlier case, so a pausing case may stand anywhere in the
        // table.
        scheduler->resumeTarget(&targetA);
        step(3);  // falls asleep in the first, passed by in two
        calls = 0;
        // Clears only what was already handed over; the two frames just slept through are still
        // held in the entry and arrive with the next wake.
        frames = 0;
        c.wake();
        step(1, c.dt);
        EXPECT_EQ(calls, c.calls);
        // Hands over a count still held, as in the paused case. Where the update was called it has
        // dozed off again with nothing counted, so the total stays 2. It also leaves the update
        // awake for the next case's first step.
        engine::wakeUpdate(&sleep);
        EXPECT_EQ(frames, c.frames);
    }
    scheduler->resumeTarget(&targetA);
    step(3);
    frames = 0;
    scheduler->unscheduleUpdate(&targetA);
    EXPECT_FALSE(sleep.asleep());
    EXPECT_EQ(frames, 2u) << "removal hands over the frames asleep";
    step(2);
    EXPECT_EQ(frames, 2u);

    scheduler->scheduleUpdate(&targetC, 0, false, [&](float) {
        EXPECT_TRUE(scheduler->sleepCurrentUpdate(&targetC, &watch, sleep));
    });
    step(4);
    frames = 0;
    // Ended here, not in TearDown, while sleep and frames still exist to be written to; the
    // replacement gives TearDown something to release.
    scheduler->release();
    scheduler = new Scheduler();
    EXPECT_FALSE(sleep.asleep()) << "a scheduler's end wakes its sleepers";
    EXPECT_EQ(frames, 3u);
}

TEST_F(SchedulerTest, WorkFromOtherThreadsRunsInOrderOnTheNextUpdate) {
    std::vector<int> ran;
    std::thread worker([&] {
        // The index is copied because the call runs long after the loop has moved on.
        for (int i = 0; i < 5; ++i) scheduler->runOnEngineThread([&ran, i] { ran.push_back(i); });
    });
    // Joining first makes the pending count exact, and ran is touched on the test's thread alone.
    worker.join();
    EXPECT_EQ(scheduler->pendingEngineThreadCalls(), 5u);
    EXPECT_TRUE(ran.empty());
    step(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(scheduler->pendingEngineThreadCalls(), 0u);
}

}  // namespace
