/*
 * Checks that a weak reference answers null once its node is freed, whether copied, moved or
 * reassigned, and that being empty differs from being expired.
 */
#include "engine/base/WeakRef.h"

#include "engine/2d/Node.h"
#include "engine_core/EngineFixture.h"

namespace {

using engine::Node;
using engine::WeakRef;
using engine_test::EngineFixture;

class WeakRefTest : public EngineFixture {};

TEST_F(WeakRefTest, AnswersNoneOnceTheNodeIsRemovedAndFreed) {
    engine::Scene* scene = runningScene();
    Node* child = Node::create();
    scene->addChild(child);
    WeakRef<Node> weak(child);
    WeakRef<Node> copy = weak;
    EXPECT_EQ(weak.get(), child);
    EXPECT_FALSE(weak.expired());

    scene->removeChild(child);
    stepFrames(1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(static_cast<bool>(copy));
}

TEST_F(WeakRefTest, OutlivingAndOutlivedReferencesFreeTheirBlock) {
    // Weak references dropped before the node, after it, reassigned and moved:
    // the leak and address checks of the sanitizer build see nothing.
    Node* node = Node::create();
    // Holds the node without a parent until the release below.
    node->retain();
    {
        WeakRef<Node> a(node);
        WeakRef<Node> b(std::move(a));
        // Moving empties the source.
        EXPECT_EQ(a.get(), nullptr);
        EXPECT_EQ(b.get(), node);
    }
    WeakRef<Node> late(node);
    WeakRef<Node> other;
    other = late;
    other = nullptr;
    EXPECT_EQ(other.get(), nullptr);
    // Expired tells of a lost node, so a reference set to null or reset is not expired.
    EXPECT_FALSE(other.expired());
    node->release();
    stepFrames(1);
    EXPECT_TRUE(late.expired());
    late.reset();
    EXPECT_FALSE(late.expired());
}

}  // namespace
