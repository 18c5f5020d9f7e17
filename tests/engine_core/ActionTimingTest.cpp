/*
 * Runs timed actions on nodes of a live scene and checks what they leave behind after a known
 * number of frames. The fixture supplies a running scene and one node in it; a test starts
 * actions, steps frames by hand and reads positions, call-back records and counts. A frame is 1/60
 * s, so a duration turns into a frame count: 0.5 s is 30 frames, and a 60-unit move over 1 s goes
 * 1 unit a frame. Several tests also compare reference counts and live objects, so the order of
 * creating, stepping and releasing there is part of the check.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/2d/Node.h"
#include "engine/actions/ActionCatmullRom.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/ActionTween.h"

namespace engine_test {
namespace {

using namespace engine;

class ActionTiming : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runningScene();
        // The scene becomes the node's owner. The fixture keeps plain pointers, so a test that
        // removes the node must not use it afterwards.
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTiming, SequenceReachesEachValueAtItsFrame) {
    std::vector<unsigned> calls;
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100)),
                                     CallFunc::create([&] { calls.push_back(director()->getTotalFrames()); }),
                                     nullptr));
    // Fifteen frames are 0.25 s, half of the first move, so x is 50.
    stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
    stepFrames(15);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 0), 1e-3f));
    // This makes 59 frames in all, one short of the two moves. The next frame both ends the second
    // move and runs the call-back, since an instant takes no frame of its own.
    stepFrames(29);
    EXPECT_TRUE(calls.empty());
    stepFrames(1);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 100), 1e-3f));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    stepFrames(10);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ActionTiming, OneLongStepRunsEveryPartInOrder) {
    std::vector<std::string> log;
    node->runAction(Sequence::create(
        MoveBy::create(0.5f, Vec2(10, 0)),
        CallFunc::create([&] { log.push_back("a at " + std::to_string(int(node->getPositionX()))); }),
        MoveBy::create(0.5f, Vec2(10, 0)),
        CallFunc::create([&] { log.push_back("b at " + std::to_string(int(node->getPositionX()))); }),
        nullptr));
    // One step of 5 s covers the whole 1 s sequence. Each move must be brought to its end before
    // the call-back after it runs, which is why they see x at 10 and then at 20 instead of 20
    // twice.
    director()->stepFrame(5.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a at 10", "b at 20"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 20.f);
}

TEST_F(ActionTiming, SpawnRunsTogetherAndEndsWithTheLongest) {
    node->runAction(Spawn::create(MoveTo::create(1.f, Vec2(60, 0)), FadeTo::create(0.5f, 0), nullptr));
    // At frame 30 the fade is over but the move is halfway. The pair still counts as one running
    // action until its longer part ends.
    stepFrames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatRunsTheGivenNumberOfTimes) {
    int count = 0;
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), CallFunc::create([&] { ++count; }), nullptr),
        3));
    // One run is 15 frames, so 15 give the first call and 45 the third. The 30 after that must add
    // none.
    stepFrames(15);
    EXPECT_EQ(count, 1);
    stepFrames(30);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    stepFrames(30);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatForeverCarriesTimeIntoTheNextRun) {
    int count = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++count; }), nullptr)));
    stepFrames(60);
    EXPECT_EQ(count, 2);
    // With the 60 frames before, this makes 150, or 2.5 s: exactly five runs of 0.5 s.
    stepFrames(90);
    EXPECT_EQ(count, 5);
    // A step over several runs fires each of them.
    director()->stepFrame(1.5f);
    // The first run uses 0.5 s of the step and hands 1 s on, which fills two more, so the count
    // goes from 5 to 8.
    EXPECT_EQ(count, 8);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, SpeedAndEaseReshapeTime) {
    Node* fast = Node::create();
    Node* eased = Node::create();
    scene->addChild(fast);
    scene->addChild(eased);
    fast->runAction(Speed::create(MoveBy::create(1.f, Vec2(100, 0)), 2.f));
    eased->runAction(EaseIn::create(MoveTo::create(1.f, Vec2(100, 0)), 2.f));
    // At double speed the 1 s move is over in 30 frames and has left the manager. The eased one is
    // at progress 0.5, which a rate of 2 turns into 0.5 squared, so x is 25.
    stepFrames(30);
    EXPECT_FLOAT_EQ(fast->getPositionX(), 100.f);
    EXPECT_EQ(fast->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(eased->getPositionX(), 25.f, 1e-2f);
    stepFrames(30);
    EXPECT_FLOAT_EQ(eased->getPositionX(), 100.f);
}

TEST_F(ActionTiming, EaseInsideSequenceOvershootsAndSettles) {
    node->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(1.f, Vec2(100, 0))),
                                     MoveBy::create(0.5f, Vec2(0, 10)), nullptr));
    float highest = 0.f;
    // The highest x is tracked frame by frame because the overshoot lies inside the curve and is
    // gone at its end. The last frame must land on 100, as the next move starts from wherever the
    // node stands.
    for (int i = 0; i < 60; ++i) {
        director()->stepFrame(kFrame);
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_GT(highest, 100.f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
    stepFrames(30);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 10), 1e-3f));
}

TEST_F(ActionTiming, RemoveSelfDropsTheNodeSafely) {
    // The count is taken before the node is made, so getting back to it shows that the node, its
    // sequence and the sequence's parts are all gone.
    const size_t before = Ref::liveObjectCount();
    Node* doomed = Node::create();
    scene->addChild(doomed);
    bool after = false;
    // The node is removed from within its own running sequence. That ends the sequence on the
    // spot, so the call-back after it never runs.
    doomed->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                       CallFunc::create([&] { after = true; }), nullptr));
    stepFrames(10);
    // The wait is 6 frames, so 10 are enough; the one child left is the fixture's node.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_FALSE(after);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(ActionTiming, ActionsRunFromACallbackStartNextFrame) {
    Node* other = Node::create();
    scene->addChild(other);
    // The new move is added while the manager is in the middle of its update. It counts as running
    // at once but gets its first step a frame later; otherwise x would already be 1 after the
    // first frame.
    node->runAction(CallFunc::create([other] { other->runAction(MoveBy::create(1.f, Vec2(60, 0))); }));
    stepFrames(1);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0.f);
    stepFrames(1);
    EXPECT_NEAR(other->getPositionX(), 1.f, 1e-4f);
}

TEST_F(ActionTiming, StoppingAllActionsInsideACallbackEndsTheSequence) {
    bool reached = false;
    // The first call-back stops the very sequence that is running it, so the sequence must not go
    // on to its next part once the call returns.
    node->runAction(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }),
                                     CallFunc::create([&] { reached = true; }), nullptr));
    // Started second, this move has not had its first step when the call-back stops everything, so
    // x stays 0.
    node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    stepFrames(5);
    EXPECT_FALSE(reached);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
}

// The manager lets go of a node once its last action ends; a later action, on
// it or on a node off the stage, starts afresh and is found, paused and stopped.
TEST_F(ActionTiming, ANodeWhoseActionsEndedRunsAndStopsNewOnes) {
    // The move lasts 3 frames and leaves the node at x = 6, which the later checks count on from.
    node->runAction(MoveBy::create(0.05f, Vec2(6, 0)));
    stepFrames(10);
    ASSERT_EQ(node->getNumberOfRunningActions(), 0u);
    node->stopAllActions();  // nothing to stop
    Node* offstage = Node::create();
    offstage->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    stepFrames(5);
    // Off the stage an action counts as running but gets no time.
    EXPECT_EQ(offstage->getNumberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 0.f);

    Action* move = node->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    move->setTag(3);
    EXPECT_EQ(node->getActionByTag(3), move);
    node->pause();
    stepFrames(10);
    // Ten paused frames leave x at 6. The ten after resuming add 1 unit each, giving 16, so paused
    // time is not made up.
    EXPECT_FLOAT_EQ(node->getPositionX(), 6.f);
    node->resume();
    stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 16.f, 1e-3f);
    node->stopAllActions();
    stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 16.f, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Among many fresh actions, one run a second time on its node is refused (it
// moves once), also after others on the node have ended.
TEST_F(ActionTiming, AnActionAlreadyRunningOnItsNodeIsNotAddedAgain) {
    for (int i = 0; i < 20; ++i) node->runAction(DelayTime::create(1.f));
    Action* move = node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    for (int i = 0; i < 20; ++i) node->runAction(DelayTime::create(1.f));
    // The action is already in the node's list, so this call must change nothing: 20 + 1 + 20 stay
    // 41, and the move ends at x = 30, not 60.
    node->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 41u);
    stepFrames(40);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);

    Node* other = Node::create();
    scene->addChild(other);
    Action* again = node->runAction(MoveBy::create(0.5f, Vec2(0, 30)));
    other->runAction(DelayTime::create(1.f));
    node->runAction(again);
    // The first move ended within the 40 frames and left 40 waits, so the new one makes 41. The
    // second call is refused even though the list has shrunk meanwhile.
    EXPECT_EQ(node->getNumberOfRunningActions(), 41u);
    stepFrames(40);
    EXPECT_NEAR(node->getPositionY(), 30.f, 1e-3f);
}

TEST_F(ActionTiming, TargetsKeepTheirOrderWhileOthersStopAndReleaseTheirNodes) {
    std::vector<int> order;
    std::vector<Node*> nodes;
    auto start = [&](Node* n, int id) {
        // A wait of one frame makes each node write its id once a frame, so the list records the
        // order in which the manager visits its targets.
        n->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(1.f / 60.f),
                             CallFunc::create([&order, id] { order.push_back(id); }), nullptr)));
    };
    for (int i = 0; i < 200; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        start(n, i);
        nodes.push_back(n);
    }
    // Every target but each seventh stops, from both ends towards the middle,
    // leaving more holes than targets.
    for (int lo = 0, hi = 199; lo < hi; ++lo, --hi) {
        for (int i : {lo, hi}) {
            // Multiples of seven keep running. From 0 to 196 there are 196 / 7 + 1 = 29 of them,
            // against 171 nodes that stop.
            if (i % 7 == 0) continue;
            Node* n = nodes[size_t(i)];
            // The manager holds one reference to a node for as long as it has actions, so stopping
            // must lower the count by exactly one, and at once.
            const auto held = n->getReferenceCount();
            n->stopAllActions();
            EXPECT_EQ(n->getReferenceCount(), held - 1) << "the action manager let go of node " << i;
        }
    }
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 29u);
    Node* late = Node::create();
    scene->addChild(late);
    // Started while the list is full of holes. It still has to come last, so a new target may not
    // be put into the place of a stopped one.
    start(late, 1000);
    order.clear();
    stepFrames(2);
    std::vector<int> expected;
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 200; i += 7) expected.push_back(i);
        expected.push_back(1000);  // started last, runs last
    }
    EXPECT_EQ(order, expected);
}

// Stopping a node's actions releases them at once; when that release stops
// another node's actions (a call-back's captured state going away), both are
// tidied, each node let go exactly once, and what runs on goes on running.
TEST_F(ActionTiming, AReleaseThatStopsAnotherNodesActionsTidiesBoth) {
    // Its destructor does the stopping, so the moment the last shared pointer goes decides when
    // the other node is touched.
    struct StopsOnDrop {
        explicit StopsOnDrop(Node* n) : other(n) {}
        ~StopsOnDrop() { other->stopAllActions(); }
        Node* other;
    };
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    other->runAction(RotateBy::create(1.f, 90.f));
    Node* runner = Node::create();
    scene->addChild(runner);
    runner->runAction(MoveBy::create(1.f, Vec2(0, 60)));
    auto guard = std::make_shared<StopsOnDrop>(other);
    node->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([guard] {}), nullptr));
    // Drops the test's own reference so that the call-back holds the last one. The destructor then
    // runs inside stopAllActions below; without this line it would run only at the end of the
    // test.
    guard.reset();
    // One frame lets the moves start, so other is at x = 1 and runner at y = 1 before the counts
    // are taken.
    stepFrames(1);
    const auto nodeHeld = node->getReferenceCount();
    const auto otherHeld = other->getReferenceCount();
    LogCapture logged;
    node->stopAllActions();
    // The message is built only when the check fails, so front is never asked of an empty list.
    EXPECT_TRUE(logged.lines().empty()) << logged.lines().front();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getReferenceCount(), nodeHeld - 1);
    EXPECT_EQ(other->getReferenceCount(), otherHeld - 1);
    // Only the runner's move is left, and it must go on: 1 + 30 frames put it at y = 31.
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 1u);
    stepFrames(30);
    EXPECT_NEAR(runner->getPositionY(), 31.f, 1e-3f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 1.f);
    // A node let go during another's stop can still take new actions: it goes on from x = 1 to 3
    // in two frames.
    other->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    stepFrames(2);
    EXPECT_NEAR(other->getPositionX(), 3.f, 1e-3f);
}

// A wait whose stop runs a call-back once.
class StopHook : public DelayTime {
public:
    // The hook is autoreleased, so the caller does not own it. Its 10 s outlast the frames stepped
    // here, so it ends by being stopped and not by running out.
    static StopHook* create(std::function<void()> onStop) {
        auto* hook = new StopHook();
        hook->initWithDuration(10.f);
        hook->_onStop = std::move(onStop);
        hook->autorelease();
        return hook;
    }
    // The base class stops first, so the call-back meets an action that is already stopped.
    void stop() override {
        DelayTime::stop();
        // The call-back is moved out of the member before it is called, so a second stop, even one
        // made from inside the call, finds nothing to run. The explicit nullptr is needed because
        // a moved-from std::function may still hold something.
        if (std::function<void()> onStop = std::move(_onStop)) {
            _onStop = nullptr;
            onStop();
        }
    }

private:
    std::function<void()> _onStop;
};

// A node's only action is stopped; its stop may start another action on the
// node, or stop another node's actions. Whatever it does, every action of the
// node ends, each node is let go exactly once and the rest runs on.
TEST_F(ActionTiming, StoppingANodesOnlyActionCopesWithWhatItsStopDoes) {
    enum Does { kNothing, kStartsAnotherOnItsNode, kStopsAnotherNode };
    for (const Does does : {kNothing, kStartsAnotherOnItsNode, kStopsAnotherNode}) {
        SCOPED_TRACE(does);
        Node* subject = Node::create();
        scene->addChild(subject);
        Node* other = Node::create();
        scene->addChild(other);
        other->runAction(MoveBy::create(1.f, Vec2(60, 0)));
        // Kept with a retain because two of the three passes never run it, and its target is read
        // after it may have been stopped. The release at the end of the pass balances this.
        Action* started = MoveBy::create(1.f, Vec2(0, 60));
        started->retain();
        subject->runAction(StopHook::create([&] {
            // Adds an action to the node while stopAllActions is still busy with that same node.
            // The newcomer must be stopped as well, so y stays 0 later.
            if (does == kStartsAnotherOnItsNode) subject->runAction(started);
            if (does == kStopsAnotherNode) other->stopAllActions();
        }));
        stepFrames(1);
        const auto subjectHeld = subject->getReferenceCount();
        const auto otherHeld = other->getReferenceCount();
        const bool otherStopped = does == kStopsAnotherNode;
        // Counted with the hook and both moves alive. Stopping frees the hook, and in the last
        // pass the other node's move too; started survives through the reference held here.
        const size_t liveBefore = Ref::liveObjectCount();
        LogCapture logged;
        subject->stopAllActions();
        EXPECT_TRUE(logged.lines().empty()) << logged.lines().front();
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(subject->getReferenceCount(), subjectHeld - 1);
        EXPECT_EQ(started->getTarget(), nullptr);  // stopped too when it was started
        // The hook goes, and the other node's move when it was stopped.
        EXPECT_EQ(Ref::liveObjectCount(), liveBefore - (otherStopped ? 2 : 1));
        EXPECT_EQ(other->getNumberOfRunningActions(), otherStopped ? 0u : 1u);
        EXPECT_EQ(other->getReferenceCount(), otherStopped ? otherHeld - 1 : otherHeld);
        stepFrames(30);
        EXPECT_FLOAT_EQ(subject->getPositionY(), 0.f);
        // One frame ran before the stop and 30 after it, so the other node is at 31 if left alone
        // and at 1 if stopped.
        EXPECT_NEAR(other->getPositionX(), otherStopped ? 1.f : 31.f, 1e-3f);
        // The node's record must be fit for use again after the stop: a new move gets its full 1
        // unit a frame.
        subject->runAction(MoveBy::create(1.f, Vec2(60, 0)));
        stepFrames(2);
        EXPECT_NEAR(subject->getPositionX(), 2.f, 1e-3f);
        started->release();
        subject->removeFromParent();
        other->removeFromParent();
    }
}

TEST_F(ActionTiming, TagsFindAndStopActions) {
    Action* a = node->runAction(DelayTime::create(1.f));
    a->setTag(7);
    Action* b = node->runAction(DelayTime::create(1.f));
    b->setTag(7);
    node->runAction(DelayTime::create(1.f))->setTag(8);
    // When several actions share a tag, the one added first is found.
    EXPECT_EQ(node->getActionByTag(7), a);
    // The list starts with one entry to show that matches are appended and the old content kept. A
    // node without actions adds nothing, so the size stays 3.
    std::vector<Action*> found{nullptr};
    director()->getActionManager()->getActionsByTag(7, node, found);
    EXPECT_EQ(found, (std::vector<Action*>{nullptr, a, b}));
    Node* idle = Node::create();
    director()->getActionManager()->getActionsByTag(7, idle, found);
    EXPECT_EQ(found.size(), 3u);
    // Stops only the first match, so b remains; stopAllActionsByTag takes the rest and spares the
    // action tagged 8.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionsByTag(7), (std::vector<Action*>{b}));
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, ActionsOfANodeOffStageWaitForItsEntry) {
    Node* offstage = Node::create();
    offstage->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    // These frames do not use up the action's time, and neither do the paused ones below: 10 + 50
    // frames on the stage make up the full 60.
    stepFrames(10);
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 0.f);
    scene->addChild(offstage);
    stepFrames(10);
    EXPECT_NEAR(offstage->getPositionX(), 10.f, 1e-3f);
    offstage->pause();
    stepFrames(10);
    EXPECT_NEAR(offstage->getPositionX(), 10.f, 1e-3f);
    offstage->resume();
    stepFrames(50);
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 60.f);
}

TEST_F(ActionTiming, ReversesWhereMeaningful) {
    LogCapture capture;
    // A move to a fixed place does not know where it came from, so it has no reverse: the result
    // is null and a message is logged. Callers must check before putting it into a sequence.
    EXPECT_EQ(MoveTo::create(1.f, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_TRUE(capture.contains("MoveTo::reverse"));
    node->setPosition(10, 10);
    auto* there =
        Sequence::create(MoveBy::create(0.5f, Vec2(30, 0)), MoveBy::create(0.5f, Vec2(0, 40)), nullptr);
    // From (10, 10) the way leads over (40, 10) to (40, 50) in 60 frames and back in another 60.
    // The reverse must be an action of its own, as both sit in the same sequence.
    node->runAction(Sequence::create(there, there->reverse(), nullptr));
    stepFrames(60);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(40, 50), 1e-3f));
    stepFrames(30);
    // The reverse undoes the last move first.
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(40, 10), 1e-3f));
    stepFrames(30);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(10, 10), 1e-3f));
}

// Sequences of one to five steps (up to two kept inside the sequence, more
// on the heap): the sequence, its copy and its reverse each arrive where the
// moves add up to, a sequence stopped part-way leaves its node where it was,
// and one dropped while running frees every object it made.
TEST_F(ActionTiming, SequencesOfAnyLengthCopyReverseStopAndEnd) {
    for (int steps : {1, 2, 3, 5}) {
        SCOPED_TRACE("steps " + std::to_string(steps));
        // Taken before this pass makes anything. At its end the nodes, the original, its copies
        // and its reverses must be gone, so whatever the pass retains has to be released before
        // the comparison.
        const size_t liveBefore = Ref::liveObjectCount();
        std::vector<FiniteTimeAction*> moves;
        Vec2 total;
        for (int i = 0; i < steps; ++i) {
            // Each step has its own length, so one left out or run twice changes the sum. Three
            // steps give (10, 5) + (20, -5) + (30, 5) = (60, 5).
            const Vec2 delta(float(10 * (i + 1)), float(i % 2 ? -5 : 5));
            moves.push_back(MoveBy::create(0.25f, delta));
            total += delta;
        }
        Sequence* original = Sequence::create(moves);
        original->retain();  // copied again after its own run ends
        ASSERT_EQ(original->getActions().size(), size_t(steps));
        EXPECT_FLOAT_EQ(original->getDuration(), 0.25f * steps);
        Node* nodes[4];
        for (Node*& n : nodes) {
            n = Node::create();
            scene->addChild(n);
        }
        nodes[0]->runAction(original);
        // Copies and the reverse must not share running state with the original, since all four
        // run at the same time on different nodes.
        nodes[1]->runAction(original->clone());
        nodes[2]->runAction(original->reverse());
        nodes[3]->runAction(RepeatForever::create(original->clone()));
        // A step is 0.25 s or 15 frames, so this brings each node to the end of one full pass, the
        // repeating one included.
        stepFrames(15 * steps);
        EXPECT_TRUE(nodes[0]->getPosition().fuzzyEquals(total, 1e-3f));
        EXPECT_TRUE(nodes[1]->getPosition().fuzzyEquals(total, 1e-3f));
        EXPECT_TRUE(nodes[2]->getPosition().fuzzyEquals(-total, 1e-3f));
        EXPECT_TRUE(nodes[3]->getPosition().fuzzyEquals(total, 1e-3f));
        // Part-way through the repeated run's next pass: stop it there.
        stepFrames(20);
        const Vec2 stoppedAt = nodes[3]->getPosition();
        nodes[3]->stopAllActions();
        stepFrames(30);
        // The tolerance is tighter than elsewhere because nothing may move the node at all: a
        // stopped sequence must neither go on nor jump to its end.
        EXPECT_TRUE(nodes[3]->getPosition().fuzzyEquals(stoppedAt, 1e-6f));
        // A running copy dropped with its node.
        nodes[1]->runAction(RepeatForever::create(original->clone()));
        stepFrames(7);
        // Two nodes still hold their positions and nodes[1] is in the middle of a run; removal
        // with cleanup has to stop that run and free the half-finished sequence.
        for (Node* n : nodes) n->removeFromParentAndCleanup(true);
        original->release();
        stepFrames(1);
        EXPECT_EQ(Ref::liveObjectCount(), liveBefore);
    }
}

// A target's running actions past the first move out of its record; one
// stopped between others leaves the rest running in their order.
TEST_F(ActionTiming, ATargetsActionsKeepTheirOrderWhenOneInTheMiddleStops) {
    std::vector<int> order;
    Action* middle = nullptr;
    // All four have the same period, so they fire in the same frame and the list shows the order
    // within a node.
    for (int i = 0; i < 4; ++i) {
        Action* a = node->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(0.5f), CallFunc::create([&order, i] { order.push_back(i); }), nullptr)));
        if (i == 1) middle = a;
    }
    stepFrames(30);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    node->stopAction(middle);
    // Added after the stop, it must run behind the others and not in the gap left by the second
    // action, hence 0, 2, 3, 4.
    node->runAction(Sequence::create(DelayTime::create(0.5f),
                                     CallFunc::create([&order] { order.push_back(4); }), nullptr));
    order.clear();
    stepFrames(30);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 4}));
    // The three repeating actions remain; the last one added ran once and ended.
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
}

TEST_F(ActionTiming, ConcurrentMovesAddUp) {
    // Both moves change the same position. Each must add its own share to where the node stands
    // now; if each wrote its start plus its progress, one would wipe out the other.
    node->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    node->runAction(MoveBy::create(1.f, Vec2(0, 30)));
    stepFrames(60);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(60, 30), 1e-3f));
}

TEST_F(ActionTiming, BezierKindsCubicQuarticAndNone) {
    BezierConfig cubic;
    cubic.controlPoint_1 = Vec2(0, 100);
    cubic.controlPoint_2 = Vec2(100, 100);
    cubic.endPosition = Vec2(100, 0);
    // At t = 1/2 the weights are 3/8, 3/8 and 1/8, so x is 37.5 + 12.5 = 50 and y is 37.5 + 37.5 =
    // 75.
    EXPECT_TRUE(bezierOffsetAt(cubic, 0.5f).fuzzyEquals(Vec2(50, 75), 1e-4f));
    // For the quartic at t = 1/2 the weights are 1/4, 3/8, 1/4 and 1/16: x is 37.5 + 25 + 6.25 =
    // 68.75 and y is 25 + 37.5 + 25 = 87.5.
    BezierConfig quartic = cubic;
    quartic.type = 3;
    quartic.controlPoint_3 = Vec2(100, 100);
    // 4t(1-t)^3 c1 + 6t^2(1-t)^2 c2 + 4t^3(1-t) c3 + t^4 end at t = 1/2.
    EXPECT_TRUE(bezierOffsetAt(quartic, 0.5f).fuzzyEquals(Vec2(68.75f, 87.5f), 1e-4f));
    BezierConfig none = cubic;
    // A type that names no curve gives a zero offset at the middle, not a straight line to the
    // end.
    none.type = 5;
    EXPECT_EQ(bezierOffsetAt(none, 0.5f), Vec2::ZERO);

    // The points are offsets from the start, so a node at (10, 10) passes (60, 85) halfway and
    // ends at (110, 10).
    node->setPosition(10, 10);
    node->runAction(BezierBy::create(1.f, cubic));
    stepFrames(30);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(60, 85), 1e-2f));
    stepFrames(30);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(110, 10), 1e-3f));
}

TEST_F(ActionTiming, CardinalSplinePassesThroughItsPoints) {
    PointArray* points = PointArray::create();
    points->addControlPoint(Vec2(0, 0));
    points->addControlPoint(Vec2(100, 0));
    points->addControlPoint(Vec2(100, 100));
    node->runAction(CardinalSplineTo::create(1.f, points, 0.5f));
    // Three points make two stretches of equal time, so the middle point is reached at half the
    // duration.
    stepFrames(30);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 0), 1e-2f));
    stepFrames(30);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 100), 1e-3f));
    LogCapture capture;
    PointArray* one = PointArray::create();
    one->addControlPoint(Vec2(1, 1));
    // One point makes no stretch to travel, so creation fails with null and a logged message.
    EXPECT_EQ(CatmullRomTo::create(1.f, one), nullptr);
    EXPECT_TRUE(capture.contains("at least two"));
}

TEST_F(ActionTiming, JumpsRotationsAndTints) {
    Node* jumper = Node::create();
    Node* turner = Node::create();
    Node* tinted = Node::create();
    for (Node* n : {jumper, turner, tinted}) scene->addChild(n);
    // A single jump of height 50 is at its top halfway through, with half of the 100 units
    // covered.
    jumper->runAction(JumpBy::create(1.f, Vec2(100, 0), 50.f, 1));
    turner->setRotation(350.f);
    // From 350 to 10 the shorter way is 20 degrees forward. The angle passes 360 halfway and ends
    // at 370; it is not wrapped back to 10, so code comparing angles must allow for that.
    turner->runAction(RotateTo::create(1.f, 10.f));
    tinted->runAction(TintTo::create(1.f, 0, 128, 255));
    stepFrames(30);
    EXPECT_TRUE(jumper->getPosition().fuzzyEquals(Vec2(50, 50), 1e-2f));
    EXPECT_NEAR(turner->getRotation(), 360.f, 1e-2f);
    stepFrames(30);
    EXPECT_TRUE(jumper->getPosition().fuzzyEquals(Vec2(100, 0), 1e-3f));
    EXPECT_NEAR(turner->getRotation(), 370.f, 1e-3f);
    EXPECT_EQ(tinted->getColor(), Color3B(0, 128, 255));
}

TEST_F(ActionTiming, ASecondManagerKeepsItsOwnRecordOfANode) {
    // The director's manager holds the node's record in the node; a second
    // manager finds its own by address, and each drops only its own.
    auto* second = new ActionManager();
    node->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    auto* extra = MoveBy::create(1.f, Vec2(0, 10));
    extra->setTag(3);
    second->addAction(extra, node, false);
    ASSERT_EQ(second->getNumberOfRunningActionsInTarget(node), 1u);
    EXPECT_EQ(second->getActionByTag(3, node), extra);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Stopping through the node reaches the director's manager only; the action in the second one
    // stays.
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(second->getNumberOfRunningActionsInTarget(node), 1u);
    // No frames are stepped in this test, so the second manager moves only when it is updated by
    // hand: half of a 1 s move gives y = 5.
    second->update(0.5f);
    EXPECT_NEAR(node->getPositionY(), 5.f, 1e-3f);
    // The director's manager takes the node again after the second one let go.
    second->removeAllActionsFromTarget(node);
    EXPECT_EQ(second->getNumberOfRunningActionsInTarget(node), 0u);
    node->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(second->getNumberOfRunningActionsInTarget(node), 0u);
    // Made with new and not autoreleased, so the test has to let it go itself.
    second->release();
}

TEST_F(ActionTiming, InstantsAndVisibility) {
    // Instants take no time, so both take effect within the first frame.
    node->runAction(Sequence::create(Hide::create(), Place::create(Vec2(5, 6)), nullptr));
    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    // The node is hidden at this point, so toggling shows it. The call-back is given the node the
    // sequence runs on.
    node->runAction(Sequence::create(ToggleVisibility::create(),
                                     CallFuncN::create([](Node* n) { n->setTag(42); }), nullptr));
    stepFrames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getTag(), 42);
}

TEST_F(ActionTiming, TargetedActionMovesItsOwnTargetAndKeepsItAlive) {
    Node* carrier = Node::create();
    scene->addChild(carrier);
    Node* other = Node::create();
    // This node never joins the scene, so the test has to hold it itself in order to read its
    // count and position after the action has gone.
    other->retain();
    carrier->runAction(Sequence::create(DelayTime::create(0.5f),
                                        TargetedAction::create(other, Place::create(Vec2(7, 8))), nullptr));
    stepFrames(1);
    EXPECT_EQ(other->getReferenceCount(), 2u);  // ours and the action's
    // With the first frame this is 0.5 s: the wait ends, the place acts on other and not on
    // carrier, and the finished sequence gives up its hold, leaving one reference.
    stepFrames(29);
    EXPECT_EQ(other->getPosition(), Vec2(7, 8));
    EXPECT_EQ(carrier->getPosition(), Vec2::ZERO);
    EXPECT_EQ(other->getReferenceCount(), 1u);
    other->release();
}

TEST_F(ActionTiming, EaseReversesSwapInAndOut) {
    auto* in = EaseSineIn::create(MoveBy::create(1.f, Vec2(10, 0)));
    // Played backwards, a curve that starts slowly ends slowly, so the reverse of an "in" ease is
    // the "out" ease around the reversed inner action. The elastic kinds pass their period on.
    EXPECT_NE(dynamic_cast<EaseSineOut*>(in->reverse()), nullptr);
    auto* elastic = EaseElasticOut::create(MoveBy::create(1.f, Vec2(10, 0)), 0.4f);
    auto* back = dynamic_cast<EaseElasticIn*>(elastic->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getPeriod(), 0.4f);
    // The inner move has no reverse, so the ease has none either and returns null instead of
    // wrapping nothing.
    EXPECT_EQ(EaseSineIn::create(MoveTo::create(1.f, Vec2(1, 1)))->reverse(), nullptr);
}

TEST_F(ActionTiming, EaseBezierShapesProgressByItsFourValues) {
    auto* ease = EaseBezierAction::create(MoveTo::create(1.f, Vec2(100, 0)));
    ease->setBezierParamer(0.f, 0.5f, 0.5f, 1.f);
    node->runAction(ease);
    stepFrames(15);
    // The four values are weighted as a cubic curve. At t = 0.25 the terms are 0 + 0.2109375 +
    // 0.0703125 + 0.015625 = 0.296875, which on a way of 100 is 29.6875.
    EXPECT_NEAR(node->getPositionX(), 29.6875f, 1e-2f);
    stepFrames(45);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
}

// Takes tweened values by key.
class TweenTarget : public Node, public ActionTweenDelegate {
public:
    static TweenTarget* create() {
        auto* t = new TweenTarget();
        t->autorelease();
        return t;
    }
    // Keeps only the latest key and value, so a test sees the state after the last frame and not
    // the steps between.
    void updateTweenAction(float value, const std::string& key) override {
        lastKey = key;
        lastValue = value;
    }
    std::string lastKey;
    // Lies outside the tween's range of 100 to 200, so a target that was never fed can be told
    // apart.
    float lastValue = -1.f;
};

TEST_F(ActionTiming, TweenFeedsItsDelegate) {
    TweenTarget* target = TweenTarget::create();
    scene->addChild(target);
    // The node is its own delegate, which is why the class derives from both. The values run
    // downwards, so halfway gives 150 and the end must be exactly 100.
    target->runAction(ActionTween::create(1.f, "offset", 200.f, 100.f));
    stepFrames(30);
    EXPECT_EQ(target->lastKey, "offset");
    EXPECT_NEAR(target->lastValue, 150.f, 1e-2f);
    stepFrames(30);
    EXPECT_FLOAT_EQ(target->lastValue, 100.f);
}

}  // namespace
}  // namespace engine_test
