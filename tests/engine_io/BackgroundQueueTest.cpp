#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "IoTestSupport.h"
#include "engine/base/BackgroundQueue.h"
#include "support/LoopbackServer.h"

using engine::BackgroundQueue;

class BackgroundQueueTest : public IoTest {};

// Jobs run one after another on the queue's own thread; each outcome reaches
// the engine thread only at a frame step, in order, with what its job answered.
TEST_F(BackgroundQueueTest, JobsRunOffTheEngineThreadAndAnswerOnItInOrder) {
    const std::thread::id engineThread = std::this_thread::get_id();
    BackgroundQueue queue;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<std::thread::id> ranOn;
    std::vector<std::string> outcomes;
    queue.run(
        [&] {
            released.wait();  // holds the queue until the engine side has looked
            ranOn.push_back(std::this_thread::get_id());
            return true;
        },
        [&](bool ok) {
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            outcomes.push_back(ok ? "first ok" : "first failed");
        });
    queue.run(
        [&] {
            ranOn.push_back(std::this_thread::get_id());
            return false;
        },
        [&](bool ok) { outcomes.push_back(ok ? "second ok" : "second failed"); });
    EXPECT_EQ(queue.pending(), 2u);
    engine::Director::getInstance()->stepFrame(0.f);
    EXPECT_TRUE(outcomes.empty()) << "nothing answers before the job has run";
    release.set_value();
    ASSERT_TRUE(stepFramesUntil([&] { return queue.pending() == 0; }));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"first ok", "second failed"}));
    ASSERT_EQ(ranOn.size(), 2u);
    EXPECT_NE(ranOn[0], engineThread);
    EXPECT_EQ(ranOn[0], ranOn[1]) << "one worker thread";
}

// A queue destroyed while a job runs waits for it to finish, and no outcome
// arrives afterwards.
TEST_F(BackgroundQueueTest, DestroyingTheQueueWaitsForTheRunningJobAndDropsEveryOutcome) {
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    int ran = 0;
    int answered = 0;
    auto queue = std::make_unique<BackgroundQueue>();
    queue->run(
        [&] {
            started.set_value();
            released.wait();
            ++ran;
            return true;
        },
        [&](bool) { ++answered; });
    queue->run(
        [&] {
            ++ran;
            return true;
        },
        [&](bool) { ++answered; });
    started.get_future().wait();
    std::thread releaser([&] { release.set_value(); });
    queue.reset();
    releaser.join();
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->stepFrame(0.f);
    EXPECT_GE(ran, 1) << "the running job finished";
    EXPECT_EQ(answered, 0);
}
