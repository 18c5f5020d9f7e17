#include <memory>

#include "engine/2d/Node.h"
#include "engine/base/WeakKeyMap.h"
#include "engine_core/EngineFixture.h"

namespace {

using engine::Node;
using engine_test::EngineFixture;

class WeakKeyMapTest : public EngineFixture {};

TEST_F(WeakKeyMapTest, EntriesOfDeletedNodesAreNeverAnsweredAndTheirValuesAreFreed) {
    engine::Scene* scene = runningScene();
    Node* kept = Node::create();
    Node* dropped = Node::create();
    scene->addChild(kept);
    scene->addChild(dropped);
    auto payload = std::make_shared<int>(7);

    engine::WeakKeyMap<Node, std::shared_ptr<int>> map;
    map[kept] = std::make_shared<int>(1);
    map[dropped] = payload;
    EXPECT_EQ(payload.use_count(), 2);
    ASSERT_EQ(map.liveKeys().size(), 2u);

    scene->removeChild(dropped);
    stepFrames(1);
    const engine::WeakKeyMap<Node, std::shared_ptr<int>>& constMap = map;
    EXPECT_EQ(constMap.find(dropped), nullptr);
    // The walk skips the gone node and drops its entry, value included.
    const auto keys = map.liveKeys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].get(), kept);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(payload.use_count(), 1);
    ASSERT_NE(map.find(kept), nullptr);
    EXPECT_EQ(**map.find(kept), 1);

    // take moves a live value out; erase of a gone or unknown key answers false.
    std::shared_ptr<int> out;
    EXPECT_TRUE(map.take(kept, out));
    EXPECT_EQ(*out, 1);
    EXPECT_FALSE(map.erase(kept));
    EXPECT_EQ(map.size(), 0u);
}

}  // namespace
