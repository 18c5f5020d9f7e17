// The scene bases' layout helpers and the home scene's caches after loading.
#include <gtest/gtest.h>

#include "MMainUsedScene.h"
#include "ScenesFixture.h"
#include "TQSceneMng.h"
#include "common/support/spine/SpineCache.h"
#include "components/HomeUI/Map/MapItemCell.h"
#include "components/HomeUI/Map/MapItemLayer.h"
#include "core/gamedata/MMapData.h"
#include "engine/2d/Camera.h"
#include "engine/2d/Scene.h"
#include "engine/renderer/Renderer.h"

namespace {

// Checks the layout helpers on a scene that is never run, then launches the game and reads what
// loading leaves in the shared caches and which projection the renderer draws with. Expected
// positions assume a window of 640 by 1136. The launching tests step frames until the home scene
// reports itself loaded or running, because startGame returns before that work is done.
class HomeSceneTest : public ScenesFixture {};

TEST_F(HomeSceneTest, LayoutHelpersPlaceOnlyWithinTheWindow) {
    MNorUIScene* scene = MNorUIScene::create();
    struct Case {
        const char* what;
        float fx, fy;
        bool moves;
    };
    const Case cases[] = {
        {"centre", 0.5f, 0.5f, true},
        {"corner", 0.f, 1.f, true},
        {"x beyond the window", 1.2f, 0.5f, false},
        {"y below it", 0.5f, -0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* node = engine::Node::create();
        // A start away from the origin tells a node left alone from one that was placed at zero.
        node->setPosition(7.f, 9.f);
        MNorUIScene::adjustCenterNodePosition(node, c.fx, c.fy);  // no parent yet: unchanged
        EXPECT_EQ(node->getPosition(), engine::Vec2(7.f, 9.f));
        // A fraction outside 0 to 1 refuses the whole call: at 1.2 the node gets neither parent
        // nor position. The ends count as inside, so the corner case (0, 1) lands at (0, 1136).
        scene->addChildToCenter(node, 3, c.fx, c.fy);
        EXPECT_EQ(node->getParent() == scene, c.moves);
        EXPECT_EQ(node->getPosition(),
                  c.moves ? engine::Vec2(c.fx * 640.f, c.fy * 1136.f) : engine::Vec2(7.f, 9.f));
    }
    engine::Node* top = engine::Node::create();
    scene->addChild(top);
    // The anchor moves to the node's top edge, so the distance is measured from the window's top:
    // 1136 - 100 = 1036.
    MNorUIScene::adjustTopNodePosition(top, 100.f);
    EXPECT_EQ(top->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
    EXPECT_FLOAT_EQ(top->getPosition().y, 1036.f);
    // Reuses the node to show that the anchor set for the top is replaced; otherwise 40 would
    // place its upper edge.
    MNorUIScene::adjustBottomNodePosition(top, 40.f);
    EXPECT_EQ(top->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    EXPECT_FLOAT_EQ(top->getPosition().y, 40.f);
    EXPECT_EQ(scene->getHighestNode(), nullptr);
}

TEST_F(HomeSceneTest, LoadingFillsTheLevelNodeAndBubbleFrameCaches) {
    TQSceneMng::getInstance()->startGame();
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    // Read before any frame is stepped, so the 60 nodes found later come from loading and not from
    // startGame itself.
    EXPECT_EQ(MMapData::getInstance()->getLevelNodeCacheSize(), 0u);
    EXPECT_EQ(home->getHighestNode(), nullptr);
    EXPECT_EQ(home->getLevel(), -1);
    ASSERT_TRUE(stepUntil([home] { return home->isLoaded(); }, 3.f));
    // The bubble atlas's regions are sprite frames from now on.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bubble_glow.png"), nullptr);
    // The level popup's file and the first 60 level nodes are read ahead; the
    // title, read at once, built the home screen, whose map borrowed its buttons from them.
    size_t borrowed = 0;
    MapItemLayer* map = home->getMHomeLayer() ? home->getMHomeLayer()->getMapItemLayer() : nullptr;
    ASSERT_NE(map, nullptr);
    for (engine::TableViewCell* cell : map->getTableView()->getUsingCell())
        borrowed += static_cast<size_t>(static_cast<MapItemCell*>(cell)->getLevelNum());
    // Without this the sum below would also hold for a map that took nothing from the cache.
    EXPECT_GT(borrowed, 0u);
    // Borrowed nodes leave the cache, so only the two counts together stay at 60: with 12 in the
    // map's cells, 48 remain.
    EXPECT_EQ(MMapData::getInstance()->getLevelNodeCacheSize() + borrowed, 60u);
    EXPECT_TRUE(engine::AudioEngine::isPreloaded("sg_star_111.mp3"));
}

TEST_F(HomeSceneTest, TheRunningHomeSceneIsSeenThroughItsPerspectiveCamera) {
    engine::Renderer* renderer = engine::Renderer::getInstance();
    EXPECT_FALSE(renderer->getProjection().perspective);
    TQSceneMng::getInstance()->startGame();
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    ASSERT_TRUE(stepUntil([home] { return home->isRunning(); }, 3.f));
    // One more frame, so that the renderer has drawn with the scene's camera and not merely seen
    // the scene start running.
    step(1.f / 60.f);
    const engine::CameraProjection& seen = renderer->getProjection();
    EXPECT_TRUE(seen.perspective);
    EXPECT_FLOAT_EQ(seen.fieldOfView, 60.f);
    EXPECT_FLOAT_EQ(seen.aspect, 640.f / 1136.f);
    EXPECT_FLOAT_EQ(seen.nearPlane, 10.f);
    // 1.1547005 is twice the tangent of 30 degrees, so the first term is the distance, about
    // 983.8, from which a 60 degree view spans the height of 1136. With half the height and 1000
    // added, the far plane lies near 2551.8.
    EXPECT_FLOAT_EQ(seen.farPlane, 1136.f / 1.1547005f + 568.f + 1000.f);
    EXPECT_EQ(seen, home->getDefaultCamera()->getProjection());

    // A projection that cannot be made is refused and the camera keeps its own.
    struct Case {
        const char* what;
        float fov, aspect, nearPlane, farPlane;
    };
    // Each row spoils one rule and sits right on its limit, such as far equal to near, so a check
    // that let the limit itself through would fail.
    const Case refused[] = {
        {"no field of view", 0.f, 1.f, 10.f, 100.f}, {"a straight angle", 180.f, 1.f, 10.f, 100.f},
        {"no aspect", 60.f, 0.f, 10.f, 100.f},       {"near at the eye", 60.f, 1.f, 0.f, 100.f},
        {"far before near", 60.f, 1.f, 10.f, 10.f},
    };
    // One camera serves all rows: it starts without perspective, and a refused call must leave it
    // so.
    engine::Camera* camera = engine::Camera::create();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(camera->initPerspective(c.fov, c.aspect, c.nearPlane, c.farPlane));
        EXPECT_FALSE(camera->getProjection().perspective);
    }
}

}  // namespace
