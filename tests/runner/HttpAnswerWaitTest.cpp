// The runner's wait for HTTP answers, on a scripted client and a stepped wall
// clock: an answer within the run's budget lands before the frame, and a slow
// server costs the budget once, not a wait every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless/HttpAnswerWait.h"
#include "engine/base/Log.h"

namespace {

// Answers due at given seconds of a wall clock that moves half a second a pause.
struct ScriptedClient {
    explicit ScriptedClient(std::vector<double> due) : dueAt(std::move(due)), landed(dueAt.size(), 0) {}

    HttpAnswerWait waitWith(double budget) {
        return HttpAnswerWait(
            budget, [this] { return now; },
            [this] {
                size_t out = 0;
                for (int n : landed) out += n == 0;
                return out;
            },
            [this] {
                for (size_t i = 0; i < dueAt.size(); ++i)
                    if (landed[i] == 0 && dueAt[i] <= now) landed[i] = ++landings;
            },
            [this] { now += kPause; });
    }
    bool allLandedOnce() const {
        for (int n : landed)
            if (n == 0) return false;
        return true;
    }

    static constexpr double kPause = 0.5;
    double now = 0.0;
    std::vector<double> dueAt;
    std::vector<int> landed;  // the order each answer reached its callback in; 0: not yet
    int landings = 0;
};

TEST(HttpAnswerWaitTest, AnAnswerWithinTheBudgetLandsBeforeTheFrame) {
    struct Case {
        const char* what;
        std::vector<double> due;
        int pauses;
        double left;
    };
    const Case cases[] = {
        {"nothing under way", {}, 0, 60.0},
        {"an answer that has come", {0.0}, 0, 60.0},
        {"a server taking 3 s", {3.0}, 6, 57.0},
        {"two answers, the later at 20 s", {2.0, 20.0}, 40, 40.0},
        {"a transfer that runs to its 60 s limit", {60.0}, 120, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedClient client(c.due);
        HttpAnswerWait wait = client.waitWith(HttpAnswerWait::kRunBudgetSeconds);
        engine::LogCapture log;
        EXPECT_EQ(wait.landBeforeFrame(), c.pauses);
        EXPECT_TRUE(client.allLandedOnce());
        EXPECT_DOUBLE_EQ(wait.secondsLeft(), c.left);
        EXPECT_FALSE(log.contains("no longer wait")) << "every answer came within the budget";
    }
}

TEST(HttpAnswerWaitTest, ASlowServerCostsTheBudgetOnceNotAWaitEveryFrame) {
    // Three transfers to a server that trickles, each ended by its own time
    // limit 30 s after the one before.
    ScriptedClient client({30.0, 60.0, 90.0});
    HttpAnswerWait wait = client.waitWith(HttpAnswerWait::kRunBudgetSeconds);
    engine::LogCapture log;
    std::vector<int> pauses;
    for (int frame = 0; frame < 100; ++frame) {
        pauses.push_back(wait.landBeforeFrame());
        // A frame of the runner takes a little wall time of its own.
        client.now += 0.25;
    }
    EXPECT_EQ(pauses[0], 120) << "the first frame waits while answers are out, until the budget is spent";
    EXPECT_EQ(client.landed[0], 1) << "at its time limit";
    EXPECT_EQ(client.landed[1], 2) << "at the budget's last pause";
    for (size_t frame = 1; frame < pauses.size(); ++frame) ASSERT_EQ(pauses[frame], 0) << "frame " << frame;
    EXPECT_TRUE(wait.spent());
    EXPECT_DOUBLE_EQ(wait.secondsWaited(), HttpAnswerWait::kRunBudgetSeconds);
    // The third still comes, by its own time limit, in the frame it comes.
    EXPECT_EQ(client.landed[2], 0);
    client.now = 90.0;
    EXPECT_EQ(wait.landBeforeFrame(), 0);
    EXPECT_EQ(client.landed[2], 3);
    size_t told = 0;
    for (const std::string& line : log.lines()) told += line.find("no longer wait") != std::string::npos;
    EXPECT_EQ(told, 1u) << "the run says once that its frames stopped waiting";
}

TEST(HttpAnswerWaitTest, AClockThatStepsBackDrawsNothing) {
    ScriptedClient client({2.0});
    HttpAnswerWait wait(
        10.0, [&client] { return client.now; },
        [&client] { return client.landed[0] == 0 ? size_t(1) : size_t(0); },
        [&client] {
            if (client.now >= 2.0) client.landed[0] = 1;
        },
        // Back a second on the first pause, then on by one.
        [&client, first = true]() mutable {
            client.now += first ? -1.0 : 1.0;
            first = false;
        });
    EXPECT_EQ(wait.landBeforeFrame(), 4);
    EXPECT_DOUBLE_EQ(wait.secondsLeft(), 7.0) << "from -1 s to 2 s";
}

}  // namespace
