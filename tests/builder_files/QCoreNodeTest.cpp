// The base of nodes read from builder-format files: binding, the
// "onCallFunc" callback, plays with completion, delay and removal, the game's
// node classes in such files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuilderFilesTestSupport.h"
#include "common/support/ccb/QCoreNode.h"
#include "engine/2d/ParticleSystem.h"
#include "uifile/JQFrameActionSprite.h"

namespace {

// Frame counts in these tests assume 60 frames a second: "anim" lasts 1.5 s, or 90 frames, and
// "flip" 1 s, or 60. Checks sit a frame or so on either side of a boundary instead of on it.
class QCoreNodeTest : public buildertest::BuilderFilesTest {
protected:
    QCoreNode* load() {
        QCoreNode* node = QCoreNode::Layer("bf_core_node");
        // The scene takes hold of the node, so a test that removes it has to retain it first if it
        // still wants to look at it.
        if (node) scene()->addChild(node);
        return node;
    }
};

TEST_F(QCoreNodeTest, ReadsItsFileBindsItsMembersAndTakesItsOwnManager) {
    QCoreNode* node = load();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getAnimManager(), nullptr);
    // The node is itself the root of the graph its file describes, not a wrapper around it.
    EXPECT_EQ(node->getAnimManager()->getRootNode(), node);
    auto* flipbook = dynamic_cast<JQFrameActionSprite*>(node->getCoreLayer("flipbook"));
    ASSERT_NE(flipbook, nullptr) << "the first node of a name stays";
    EXPECT_EQ(flipbook->getFrameNamePrefix(), "flip_");
    EXPECT_EQ(flipbook->getFrameIndex(), 3);
    auto* sparks = dynamic_cast<engine::ParticleSystem*>(node->getCoreLayer("sparks"));
    ASSERT_NE(sparks, nullptr);
    EXPECT_FLOAT_EQ(sparks->getLife(), 2.f);
    EXPECT_FLOAT_EQ(sparks->getSpeedVar(), 10.f);
    // The inner node is a QCoreNode with no manager of its own.
    auto* inner = dynamic_cast<QCoreNode*>(node->getCoreLayer("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getAnimManager(), nullptr);
    // Without a manager the length reads as 0, so asking is allowed even on a node that can't play
    // anything.
    EXPECT_EQ(inner->iAnimTime("anim"), 0.f);
    EXPECT_EQ(node->getCoreLayer("nobody"), nullptr);
    EXPECT_FLOAT_EQ(node->iAnimTime("anim"), 1.5f);
    EXPECT_FLOAT_EQ(node->getAnimTime("flip"), 1.f);
    // A file that can't be read gives null, not an empty node.
    EXPECT_EQ(QCoreNode::Layer("no_such_node_file"), nullptr);
}

TEST_F(QCoreNodeTest, TheFrameIndexChannelStepsTheFlipBook) {
    QCoreNode* node = load();
    auto* flipbook = static_cast<JQFrameActionSprite*>(node->getCoreLayer("flipbook"));
    node->iPlayAnim("flip");
    // Half of the 60 frames, so the index is halfway to its last value: 5 of 10.
    stepFrames(30);
    EXPECT_EQ(flipbook->getFrameIndex(), 5);
    // One frame more than the half that is left, so the last keyframe has surely been reached.
    stepFrames(31);
    EXPECT_EQ(flipbook->getFrameIndex(), 10);
}

TEST_F(QCoreNodeTest, CompletionCallsBackInOrderThenRemoves) {
    QCoreNode* node = load();
    std::vector<std::string> calls;
    node->playAnim(
        "anim", [&]() { calls.push_back(node->getParent() ? "end, still placed" : "end, removed"); }, true);
    // Set after the play has begun, which is early enough because the callback is looked up when
    // its keyframe fires.
    node->callFuncCallBack = [&](engine::Node* sender) {
        calls.push_back(sender == node ? "onCallFunc" : "?");
    };
    // 1 s into 1.5 s: the "onCallFunc" keyframe has fired but the sequence hasn't ended, so the
    // completion must not be in the list yet.
    stepFrames(60);
    EXPECT_EQ(calls, std::vector<std::string>{"onCallFunc"});
    EXPECT_NEAR(static_cast<engine::ParticleSystem*>(node->getCoreLayer("sparks"))->getGravity().y, -200.f,
                1.f);
    // The completion removes the node from the scene, which may hold the last reference; this one
    // keeps getParent() below valid until release().
    node->retain();
    stepFrames(31);
    // The completion is told before the removal, so the handler still finds the node in its
    // parent.
    EXPECT_EQ(calls, (std::vector<std::string>{"onCallFunc", "end, still placed"}));
    EXPECT_EQ(node->getParent(), nullptr);
    node->release();

    // A play without removal calls the node callback with the node.
    QCoreNode* again = load();
    engine::Node* got = nullptr;
    again->playAnimN("anim", [&](engine::Node* sender) { got = sender; });
    stepFrames(91);
    EXPECT_EQ(got, again);
    // No removal was asked for, so the node stays in the scene after its sequence has ended.
    EXPECT_EQ(again->getParent(), scene());
}

TEST_F(QCoreNodeTest, ADelayedPlayHidesTheNodeUntilTheSequenceStarts) {
    QCoreNode* node = load();
    ASSERT_TRUE(node->isVisible());
    bool ended = false;
    node->playAnim(
        "anim", [&]() { ended = true; }, false, 0.5f);
    // Hidden at once by the call itself, before any frame has run.
    EXPECT_FALSE(node->isVisible());
    // The delay of 0.5 s is 30 frames: still hidden after 29, shown after 31.
    stepFrames(29);
    EXPECT_FALSE(node->isVisible());
    stepFrames(2);
    EXPECT_TRUE(node->isVisible());
    // 123 frames in all, past the 30 of the delay and the 90 of the sequence together.
    stepFrames(92);
    EXPECT_TRUE(ended);
}

TEST_F(QCoreNodeTest, PlayOnceRemovesTheNodeAfterTheSequenceAndIPlayHasNoCompletion) {
    QCoreNode* node = load();
    bool ended = false;
    node->playAnim("anim", [&]() { ended = true; });
    // Replaces the play just begun, so its removal takes effect while the earlier completion is
    // lost.
    node->iPlayAnimOnce("anim");
    node->retain();
    stepFrames(89);
    EXPECT_EQ(node->getParent(), scene());
    stepFrames(2);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(ended) << "iPlayAnim leaves the current name and drops the callbacks";
    node->release();

    QCoreNode* timed = load();
    // A negative start can't be mistaken for a reported time, so it shows that the callback hasn't
    // run yet.
    float elapsed = -1.f;
    timed->iPlayAnim(
        "flip", [&](float dt) { elapsed = dt; }, "flip_done");
    stepFrames(59);
    EXPECT_LT(elapsed, 0.f);
    stepFrames(2);
    EXPECT_GT(elapsed, 0.f);
}

TEST_F(QCoreNodeTest, TheAnimationSpeedGoesToItsManager) {
    QCoreNode* node = load();
    node->setAnimationSpeed(3.f);
    EXPECT_FLOAT_EQ(node->getAnimManager()->getAnimationSpeed(), 3.f);
    auto* flipbook = static_cast<JQFrameActionSprite*>(node->getCoreLayer("flipbook"));
    node->iPlayAnim("flip");
    // 10 frames at three times the speed cover 30 frames of "flip", the same halfway point that
    // gives index 5 at normal speed.
    stepFrames(10);
    EXPECT_EQ(flipbook->getFrameIndex(), 5);
}

}  // namespace
