// Delayed steps of one batch on one action: they run in the frames a delay
// and call sequence run on their owners would, and are cancelled the same way.
#include <string>
#include <vector>

#include "../support/EngineTestFixture.h"
#include "StepSchedule.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"

namespace {

// The schedule is reset on both sides of a test because its pending count is shared static state:
// steps left by one test would otherwise show in the counts of the next.
class StepScheduleTest : public EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        StepSchedule::resetForTest();
        scene = runningScene();
    }
    void TearDown() override {
        // Comes before the base teardown, so leftover steps are dropped before the base fixture
        // takes down its own state.
        StepSchedule::resetForTest();
        EngineTestFixture::TearDown();
    }
    // The node is autoreleased by create, and the scene's child list keeps it alive afterwards, so
    // a test that takes it off the scene and needs it later must retain it first.
    engine::Node* addNode() {
        engine::Node* n = engine::Node::create();
        scene->addChild(n);
        return n;
    }
    engine::Scene* scene = nullptr;
};

// Each delay gets two nodes, one running a real delay and call sequence and one given a step. The
// test compares the frame numbers in which the two fire, so no expected frame is written by hand.
TEST_F(StepScheduleTest, StepsRunInTheFramesADelayAndCallWould) {
    const float delays[] = {0.f, 1.f / 60.f, 0.05f, 0.1f, 0.25f, 1.f / 3.f, 0.5f, 0.7f, 1.f};
    const struct {
        const char* name;
        float dt;
    } frames[] = {{"60 fps", 1.f / 60.f}, {"30 fps", 1.f / 30.f}, {"long frames", 0.07f}, {"tenths", 0.1f}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        // -1 stands for "never ran". Frame is still 0 while scheduling, so a step run at once
        // inside after would record 0 and differ from one run in the first frame.
        std::vector<int> expected(std::size(delays), -1), got(std::size(delays), -1);
        int frame = 0;
        {
            // The inner braces close the batch before the first frame, since its steps start at
            // that point.
            StepBatch batch;
            for (size_t i = 0; i < std::size(delays); ++i) {
                engine::Node* reference = addNode();
                reference->runAction(engine::Sequence::create(engine::DelayTime::create(delays[i]),
                                                              engine::CallFunc::create([&, i] { expected[i] = frame; })));
                StepSchedule::after(addNode(), delays[i], [&, i] { got[i] = frame; });
            }
        }
        // At the shortest frame, 80 frames make 1.33 s, which is past the longest delay of 1 s.
        // The closures read this same frame variable by reference.
        for (frame = 1; frame <= 80; ++frame) director()->stepFrame(f.dt);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(StepSchedule::pendingCount(), 0u);
    }
}

// Steps due in the same frame run in the order they were scheduled, not in the order of their
// delays.
TEST_F(StepScheduleTest, AFrameOverSeveralEndsRunsThemInSchedulingOrder) {
    std::string order;
    {
        StepBatch batch;
        StepSchedule::after(addNode(), 0.3f, [&] { order += "a"; });
        StepSchedule::after(addNode(), 0.2f, [&] { order += "b"; });
        StepSchedule::after(addNode(), 0.6f, [&] { order += "c"; });
        StepSchedule::after(addNode(), 0.1f, [&] { order += "d"; });
    }
    // The first frame counts in full: 0.35 s passes 0.3, 0.2 and 0.1 but not 0.6, giving "abd"
    // where sorting by delay would give "dba". The second frame brings the total to 0.7 s and lets
    // "c" run.
    director()->stepFrame(0.35f);
    EXPECT_EQ(order, "abd");
    director()->stepFrame(0.35f);
    EXPECT_EQ(order, "abdc");
}

TEST_F(StepScheduleTest, ABatchIsOneActionStartedWhenItCloses) {
    engine::ActionManager* actions = director()->getActionManager();
    // Other actions may already be running, so the checks below compare with this number instead
    // of with zero.
    const size_t before = actions->getNumberOfRunningActions();
    int ran = 0;
    {
        StepBatch outer;
        for (int i = 0; i < 50; ++i) StepSchedule::after(addNode(), 0.01f * static_cast<float>(i), [&] { ++ran; });
        {
            // A nested batch starts nothing when it closes: its step joins the outer one, so the
            // count below is 50 + 1 while no action is running yet.
            StepBatch inner;
            StepSchedule::after(addNode(), 0.f, [&] { ++ran; });
        }
        EXPECT_EQ(actions->getNumberOfRunningActions(), before) << "nothing starts before the outer batch closes";
        EXPECT_EQ(StepSchedule::pendingCount(), 51u);
    }
    EXPECT_EQ(actions->getNumberOfRunningActions(), before + 1);
    stepFrames(60);
    EXPECT_EQ(ran, 51);
    EXPECT_EQ(actions->getNumberOfRunningActions(), before) << "the batch ends with its last step";
}

// Five owners get the same 0.2 s step, and each is then treated differently. Cleanup or deletion
// cancels the step, stopAllActions leaves it alone, and being off the stage only holds its clock.
TEST_F(StepScheduleTest, OwnersCancelAndPauseTheirStepsAsTheyWouldAChild) {
    int cleaned = 0, deleted = 0, stopped = 0, moved = 0, offStage = 0;
    engine::Node* cleanedUp = addNode();
    engine::Node* gone = addNode();
    engine::Node* stoppedOwner = addNode();
    engine::Node* mover = addNode();
    // Removal from the scene drops the scene's reference, and the node must outlive 30 frames
    // before it is added again.
    mover->retain();
    engine::Node* notYetOn = engine::Node::create();
    notYetOn->retain();
    {
        StepBatch batch;
        StepSchedule::after(cleanedUp, 0.2f, [&] { ++cleaned; });
        StepSchedule::after(gone, 0.2f, [&] { ++deleted; });
        StepSchedule::after(stoppedOwner, 0.2f, [&] { ++stopped; });
        StepSchedule::after(mover, 0.2f, [&] { ++moved; });
        StepSchedule::after(notYetOn, 0.2f, [&] { ++offStage; });
    }
    // No frame has passed since the node was created, so the autorelease pool still holds it
    // between the removal and the second addChild.
    cleanedUp->removeFromParent();
    scene->addChild(cleanedUp);  // back on, but cleaned up meanwhile
    gone->removeFromParent();
    stoppedOwner->stopAllActions();  // a call under a node is not one of its actions
    // With false the node leaves the scene without cleanup, so its step is kept and waits. The
    // plain removeFromParent above cleans up and thereby cancels.
    mover->removeFromParentAndCleanup(false);
    // Far longer than 0.2 s, so a count still at 0 means cancelled or waiting, not merely early.
    stepFrames(30);
    EXPECT_EQ(cleaned, 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(moved, 0) << "off the stage it waits";
    EXPECT_EQ(offStage, 0);
    scene->addChild(mover);
    scene->addChild(notYetOn);
    // One frame short: at 60 frames a second, 0.2 s takes 12 frames, counted from the return to
    // the stage.
    stepFrames(11);
    EXPECT_EQ(moved, 0) << "the time off the stage does not count";
    EXPECT_EQ(offStage, 0);
    stepFrames(1);
    EXPECT_EQ(moved, 1) << "0.2 s on the stage";
    EXPECT_EQ(offStage, 1) << "scheduled off the stage, it counts from its entry";
    mover->release();
    notYetOn->release();
}

TEST_F(StepScheduleTest, AStepWithoutAClosureIsHandedItsOwner) {
    // Static because the two lambdas below capture nothing and so cannot reach locals. Statics
    // also keep their content if the test is repeated in one process, hence the clearing.
    static std::vector<engine::Node*> called;
    called.clear();
    static std::vector<std::string> argsSeen;
    called.clear();
    argsSeen.clear();
    const auto record = [](engine::Node* owner) { called.push_back(owner); };
    // The same, with arguments: they arrive as given, the subject none once deleted.
    const auto recordArgs = [](engine::Node* owner, const StepArgs& a) {
        called.push_back(owner);
        argsSeen.push_back(std::to_string(int(a.point.x)) + "," + std::to_string(int(a.point.y)) + " " +
                           std::to_string(a.first) + " " + std::to_string(a.second) +
                           (a.subject.get() ? " subject" : " none"));
    };
    engine::Node* on = addNode();
    engine::Node* cleaned = addNode();
    engine::Node* off = engine::Node::create();
    off->retain();
    engine::Node* withArgs = addNode();
    engine::Node* subject = engine::Node::create();
    subject->retain();
    engine::Node* gone = engine::Node::create();
    gone->retain();
    {
        StepBatch batch;
        StepSchedule::after(on, 0.1f, record);
        StepSchedule::after(cleaned, 0.1f, record);
        StepSchedule::after(off, 0.1f, record);
        StepArgs kept;
        kept.point = engine::Vec2(3.f, 4.f);
        kept.first = 7;
        kept.second = 9;
        kept.subject = engine::WeakRef<engine::Ref>(subject);
        StepSchedule::after(withArgs, 0.1f, recordArgs, kept);
        // The same StepArgs is changed after the first call, yet the first step must still report
        // its own subject, so each step has to keep a copy of its arguments.
        kept.subject = engine::WeakRef<engine::Ref>(gone);
        StepSchedule::after(withArgs, 0.1f, recordArgs, kept);
    }
    cleaned->removeFromParent();
    // The autorelease pool's reference is then the last one, and it is gone by the time the steps
    // are due, so the second recordArgs finds no subject.
    gone->release();
    stepFrames(5);
    EXPECT_TRUE(called.empty());
    stepFrames(1);
    EXPECT_EQ(called, (std::vector<engine::Node*>{on, withArgs, withArgs}));
    EXPECT_EQ(argsSeen, (std::vector<std::string>{"3,4 7 9 subject", "3,4 7 9 none"}));
    scene->addChild(off);
    stepFrames(6);
    EXPECT_EQ(called, (std::vector<engine::Node*>{on, withArgs, withArgs, off}))
        << "off the stage, it waited on the owner";
    off->release();
    subject->release();
}

// Unlike a step from after, an action scheduled with runAfter counts as one of the node's own:
// stopAllActions during the delay cancels it.
TEST_F(StepScheduleTest, AnActionRunAfterADelayStandsWhereTheWholeSequenceWould) {
    const float delays[] = {0.f, 0.05f, 0.1f, 0.2f};
    for (float delay : delays) {
        SCOPED_TRACE(delay);
        engine::Node* reference = addNode();
        engine::Node* node = addNode();
        engine::Node* stopped = addNode();
        engine::Node* byArgs = addNode();
        bool referenceEnded = false, ended = false;
        const auto move = [](bool* flag) {
            return engine::Sequence::create(engine::MoveBy::create(0.25f, engine::Vec2(100.f, 40.f)),
                                            engine::CallFunc::create([flag] { *flag = true; }));
        };
        {
            StepBatch batch;
            // Delay and move share one sequence, so time left over in the frame that ends the
            // delay goes into the move. With a delay of 0.05 and frames of 0.03, the second frame
            // stands at 0.06, 0.01 s into the 0.25 s move, so x is already 4. The nodes below must
            // match that.
            reference->runAction(engine::Sequence::create(engine::DelayTime::create(delay), move(&referenceEnded)));
            StepSchedule::runAfter(node, delay, [&] { return move(&ended); });
            // Shares its flag with node, so the position check at the end is what shows that this
            // one never moved.
            StepSchedule::runAfter(stopped, delay, [&] { return move(&ended); });
            // The closure-free form stands in the same place.
            StepArgs args;
            args.point = engine::Vec2(100.f, 40.f);
            StepSchedule::runAfter(
                byArgs, delay,
                [](engine::Node*, const StepArgs& a) -> engine::FiniteTimeAction* {
                    return engine::MoveBy::create(0.25f, a.point);
                },
                args);
        }
        stopped->stopAllActions();
        // 40 frames of 0.03 s make 1.2 s, well past the longest run of 0.2 + 0.25 s.
        for (int frame = 0; frame < 40; ++frame) {
            director()->stepFrame(0.03f);
            ASSERT_NEAR(node->getPosition().x, reference->getPosition().x, 1e-3f) << "frame " << frame;
            ASSERT_NEAR(node->getPosition().y, reference->getPosition().y, 1e-3f) << "frame " << frame;
            ASSERT_NEAR(byArgs->getPosition().x, reference->getPosition().x, 1e-3f) << "frame " << frame;
            ASSERT_EQ(ended, referenceEnded) << "frame " << frame;
        }
        // Needed beside the comparison in the loop, which would also hold if neither move ever
        // ended.
        EXPECT_TRUE(ended);
        EXPECT_EQ(stopped->getPosition(), engine::Vec2(0.f, 0.f)) << "its actions were stopped before it started";
    }
}

TEST_F(StepScheduleTest, TheCountStartsFromNoneAfterAResetWhateverOutlivesIt) {
    // A shot's batch and a lone step, both started this frame: the frame's
    // autorelease pool still holds their actions when the reset stops them.
    {
        StepBatch batch;
        for (int i = 0; i < 10; ++i) StepSchedule::after(addNode(), 0.5f, [] {});
    }
    StepSchedule::after(addNode(), 0.5f, [] {});
    ASSERT_EQ(StepSchedule::pendingCount(), 11u);
    StepSchedule::resetForTest();
    // Frees the stopped actions after the count has gone back to 0. If they still took their 11
    // steps off the count here, it would no longer be 0.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(StepSchedule::pendingCount(), 0u) << "the stopped batches let go after the reset";

    int ran = 0;
    {
        StepBatch batch;
        for (int i = 0; i < 3; ++i) StepSchedule::after(addNode(), 0.1f, [&] { ++ran; });
    }
    EXPECT_EQ(StepSchedule::pendingCount(), 3u);
    stepFrames(10);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(StepSchedule::pendingCount(), 0u);
}

}  // namespace
