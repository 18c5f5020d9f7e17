// An attachment's steps (waits, calls, actions kept in one action) against the
// engine's sequence of DelayTime, CallFunc and the same actions: every call
// comes in the same frame, in the same order, and the actions move the node alike.
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "components/Bubbles/Attach/AttachSteps.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace boardtest {
namespace {

// A step: 'w' waits, 'c' calls (logs its number), 'm' moves the node by 10 to the
// right over the seconds, 's' calls and stops every action of the node.
struct Step {
    // A letter other than 'w' and 'm' is treated as a call, and the seconds of 'c' and 's' are
    // ignored.
    char kind;
    float seconds;
};

class AttachStepsTest : public BoardFixture {
protected:
    // Each run takes new nodes, since the moves are reckoned from x 0.
    engine::Node* node() {
        engine::Node* n = engine::Node::create();
        gameLayer()->addChild(n);
        return n;
    }
    // The pointers are captured, not what they point to, so the frame number is read when the call
    // happens. Step 1 called in frame 25 logs "25:1 ".
    static std::function<void()> callOf(char kind, int number, engine::Node* n, std::string* log,
                                        int* frame) {
        return [=] {
            *log += std::to_string(*frame) + ":" + std::to_string(number) + " ";
            // This stops the very action that is making the call. The entry is logged first, so
            // both logs hold the stop itself and nothing after it.
            if (kind == 's') n->stopAllActions();
        };
    }
    // The target is absolute, so the caller passes where the previous move ended. Each side needs
    // its own action object, since a running action keeps its own progress.
    static engine::FiniteTimeAction* moveOf(const Step& s, float from) {
        return engine::MoveTo::create(s.seconds, engine::Vec2(from + 10.f, 0.f));
    }
};

TEST_F(AttachStepsTest, CallsComeInTheFramesASequenceOfTheSameStepsGives) {
    const float f = kFrame;
    const struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"an icing: wait, call, wait, call", {{'w', 0.4f}, {'c', 0}, {'w', 0.5f}, {'c', 0}}},
        {"nothing to wait first", {{'w', 0.f}, {'c', 0}, {'w', 0.5f}, {'c', 0}}},
        {"waits ending on frames", {{'w', 3 * f}, {'c', 0}, {'w', 2 * f}, {'c', 0}, {'c', 0}}},
        {"a walk: wait, move, call, call, move, call",
         {{'w', 0.3f}, {'m', 0.25f}, {'c', 0}, {'c', 0}, {'m', 0.45f}, {'c', 0}}},
        {"a walk with nothing to wait", {{'w', 0.f}, {'c', 0}, {'m', 0.45f}, {'c', 0}}},
        {"a call stops it all", {{'w', 0.2f}, {'c', 0}, {'s', 0}, {'w', 0.2f}, {'c', 0}}},
        {"stopped while moving", {{'w', 0.1f}, {'m', 0.3f}, {'s', 0}, {'m', 0.3f}, {'c', 0}}},
        {"a call alone", {{'c', 0}}},
        // The second end is reached a hair short of it, in frame 60.
        {"three half seconds", {{'w', 0.5f}, {'c', 0}, {'w', 0.5f}, {'c', 0}, {'w', 0.5f}, {'c', 0}}},
    };
    for (const Case& c : cases) {
        for (int copy = 0; copy < 2; ++copy) {
            // The callbacks hold this variable's address, so the frame loop below must count in it
            // and not in one of its own.
            int frame = 0;
            std::string byEngine, bySteps;
            engine::Node* a = node();
            engine::Node* b = node();
            std::vector<engine::FiniteTimeAction*> sequence;
            AttachSteps* steps = AttachSteps::create();
            ASSERT_NE(steps, nullptr);
            // Where the last move ended: the first move goes from 0 to 10, the second from 10 to
            // 20.
            float x = 0.f;
            for (size_t i = 0; i < c.steps.size(); ++i) {
                const Step& s = c.steps[i];
                // Waits count too, so the icing case logs the numbers 1 and 3.
                const int number = static_cast<int>(i);
                if (s.kind == 'w') {
                    sequence.push_back(engine::DelayTime::create(s.seconds));
                    steps->wait(s.seconds);
                } else if (s.kind == 'm') {
                    sequence.push_back(moveOf(s, x));
                    steps->run(moveOf(s, x));
                    x += 10.f;
                } else {
                    sequence.push_back(
                        engine::CallFunc::create(callOf(s.kind, number, a, &byEngine, &frame)));
                    steps->call(callOf(s.kind, number, b, &bySteps, &frame));
                }
            }
            // A wait of zero seconds must count as a step as well.
            ASSERT_EQ(steps->stepCount(), c.steps.size()) << c.what;
            engine::Sequence* reference = engine::Sequence::create(sequence);
            // Compared exactly: the lengths must be summed with the same rounding, or an end close
            // to a frame's edge could fall in another frame.
            EXPECT_EQ(steps->getDuration(), reference->getDuration()) << c.what;
            a->runAction(reference);
            // The second pass runs a copy taken before the start, so the clone must carry every
            // step and callback.
            b->runAction(copy ? steps->clone() : steps);
            for (frame = 1; frame <= 90; ++frame) {
                engine::Director::getInstance()->stepFrame(kFrame);
                // The whole log so far is compared after each frame, so a call one frame late
                // fails in the frame where it was due.
                ASSERT_EQ(bySteps, byEngine) << c.what << (copy ? " (a copy)" : "") << ", frame " << frame;
                ASSERT_EQ(b->getPositionX(), a->getPositionX()) << c.what << ", frame " << frame;
                // Both sides must also finish, or be stopped, in the same frame.
                ASSERT_EQ(b->getNumberOfRunningActions(), a->getNumberOfRunningActions())
                    << c.what << ", frame " << frame;
            }
            // Two empty logs would match as well, so at least one call must have come.
            EXPECT_FALSE(byEngine.empty()) << c.what;
            a->removeFromParent();
            b->removeFromParent();
        }
    }
}

TEST_F(AttachStepsTest, StepsPastItsRoomAreLeftOut) {
    AttachSteps* steps = AttachSteps::create();
    ASSERT_NE(steps, nullptr);
    int calls = 0;
    // This adds 2 * kRoom + 4 steps. If kRoom were 8, ten pairs would be offered and the first
    // four kept: four waits and four calls.
    for (size_t i = 0; i < AttachSteps::kRoom + 2; ++i) steps->wait(0.1f)->call([&calls] { ++calls; });
    EXPECT_EQ(steps->stepCount(), AttachSteps::kRoom);
    // Waits that were left out add nothing to the duration.
    EXPECT_FLOAT_EQ(steps->getDuration(), 0.1f * AttachSteps::kRoom / 2);
    engine::Node* n = node();
    n->runAction(steps);
    // The frames must outlast 0.1 s times kRoom / 2, so a much larger room needs more of them.
    stepFrames(60);
    EXPECT_EQ(calls, static_cast<int>(AttachSteps::kRoom / 2));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace boardtest
