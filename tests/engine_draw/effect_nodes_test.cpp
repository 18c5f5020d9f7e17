// Primitive drawing, motion streaks, render targets, progress timers and
// clipping nodes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DrawTestSupport.h"
#include "engine/2d/ActionProgressTimer.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/PolygonSprite.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/ImageHeader.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"

using engine::Vec2;

namespace {

class EffectNodesTest : public drawtest::DrawTest {};

TEST_F(EffectNodesTest, DrawNodeRecordsPrimitivesUntilCleared) {
    engine::DrawNode* node = engine::DrawNode::create();
    const engine::Color4F red(1, 0, 0, 1);
    node->drawDot(Vec2(1, 2), 3.f, red);
    node->drawSegment(Vec2(0, 0), Vec2(10, 0), 2.f, red);
    const Vec2 triangle[] = {Vec2(0, 0), Vec2(5, 0), Vec2(0, 5)};
    node->drawPolygon(triangle, 3, red, 1.f, engine::Color4F(0, 0, 1, 1));
    // Eight segments give eight points, with the first not repeated at the end. Point 2 lies at 2
    // * 360 / 8 = 90 degrees, hence y = 10 below.
    node->drawCircle(Vec2(0, 0), 10.f, 0.f, 8, false, red);
    ASSERT_EQ(node->getPrimitives().size(), 4u);
    EXPECT_EQ(node->getPrimitives()[0].type, engine::DrawNode::PrimitiveType::DOT);
    EXPECT_FLOAT_EQ(node->getPrimitives()[0].radius, 3.f);
    EXPECT_EQ(node->getPrimitives()[2].points.size(), 3u);
    EXPECT_EQ(node->getPrimitives()[3].points.size(), 8u);
    EXPECT_NEAR(node->getPrimitives()[3].points[2].y, 10.f, 1e-4f);
    node->clear();
    EXPECT_TRUE(node->getPrimitives().empty());
}

TEST_F(EffectNodesTest, APolygonSpriteTakesWholeTrianglesOnlyAndDrawsTexturedAtItsMeshSize) {
    engine::PolygonInfo square;
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {100.f, 0.f}, {100.f, 100.f}, {0.f, 100.f}}) {
        engine::V3F_C4B_T2F vertex;
        vertex.vertices = {x, y, 0.f};
        vertex.texCoords = {x / 100.f, y / 100.f};
        square.vertices.push_back(vertex);
    }
    // The three lists are empty, not a multiple of three, and a full triangle whose index 4 is
    // past the last vertex, 3.
    for (const std::vector<unsigned short>& bad : {std::vector<unsigned short>{}, {0, 1}, {0, 1, 4}}) {
        engine::PolygonInfo broken = square;
        broken.indices = bad;
        EXPECT_EQ(engine::PolygonSprite::create(broken), nullptr) << bad.size() << " indices";
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    square.indices = {0, 1, 2, 2, 3, 0};
    engine::PolygonSprite* sprite = engine::PolygonSprite::create(square);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTriangleCount(), 2u);
    // The picture is 64 x 32 and the mesh 100 x 100, so the size check below can tell which one
    // the sprite keeps.
    writeFile("mesh.png", drawtest::kPng64x32);
    sprite->setTexture("mesh.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100.f, 100.f)) << "the picture's size does not replace the mesh's";
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(sprite);
    stepFrames(1);
    // The count runs on from frame to frame, so one frame's share is the difference.
    const size_t before = engine::Renderer::getInstance()->customCommandCount();
    stepFrames(1);
    EXPECT_EQ(engine::Renderer::getInstance()->customCommandCount(), before + 1);
}

TEST_F(EffectNodesTest, MotionStreakAddsPointsAsItsHeadMovesAndFadesThem) {
    writeFile("_motionStreak.png", drawtest::kPng64x32);
    engine::MotionStreak* streak =
        engine::MotionStreak::create(0.5f, 10.f, 30.f, engine::Color3B(255, 0, 0), "_motionStreak.png");
    ASSERT_NE(streak, nullptr);
    streak->update(0.1f);
    EXPECT_TRUE(streak->getPoints().empty());  // no position yet
    // A new point needs at least 10 units from the last one. The head at 5 adds none, at 12 it is
    // 12 away from the first point, and at 30 it is 18 away from the second.
    const struct {
        Vec2 head;
        size_t points;
    } steps[] = {{Vec2(0, 0), 1}, {Vec2(5, 0), 1}, {Vec2(12, 0), 2}, {Vec2(30, 0), 3}};
    for (const auto& step : steps) {
        streak->setPosition(step.head);
        streak->update(0.1f);
        EXPECT_EQ(streak->getPoints().size(), step.points);
    }
    EXPECT_EQ(streak->getPosition(), Vec2::ZERO);  // the node itself stays put
    // Points last 0.5 s. The one at 12 is 0.1 s old and reaches 0.55, so it goes; the one at 30 is
    // new and reaches only 0.45.
    streak->update(0.45f);                         // older points faded out; the head stays
    ASSERT_EQ(streak->getPoints().size(), 1u);
    EXPECT_EQ(streak->getPoints()[0].position, Vec2(30, 0));
    // A picture that cannot be found gives no streak at all.
    EXPECT_EQ(engine::MotionStreak::create(0.5f, 10.f, 30.f, engine::Color3B(), "no_streak.png"), nullptr);
}

TEST_F(EffectNodesTest, RenderTextureRecordsDrawingAndSavesAPictureOfItsSize) {
    engine::RenderTexture* target =
        engine::RenderTexture::create(40, 30, engine::Texture2D::PixelFormat::RGB888);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->getSprite(), nullptr);
    EXPECT_EQ(target->getSprite()->getTexture()->getPixelsWide(), 40);
    target->beginWithClear(0, 0, 0, 0);
    // A bare node draws nothing itself but still counts as one node drawn.
    target->drawNode(engine::Node::create());
    target->end();
    EXPECT_EQ(target->getBeginCount(), 1);
    EXPECT_EQ(target->getNodesDrawn(), 1);

    // Filled by the callback. No frame is stepped before the path is used, so the save has to
    // finish within the call.
    std::string savedPath;
    ASSERT_TRUE(
        target->saveToFile("capture.png", engine::RenderTexture::ImageFormat::PNG, false,
                           [&](engine::RenderTexture*, const std::string& path) { savedPath = path; }));
    std::ifstream in(savedPath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::ImageInfo info;
    std::string error;
    ASSERT_TRUE(engine::readImageHeader(bytes.data(), bytes.size(), info, error)) << error;
    EXPECT_EQ(info.width, 40);
    EXPECT_EQ(info.height, 30);
    // The target was made as RGB888, so the saved file has no alpha channel.
    EXPECT_FALSE(info.hasAlpha);
    EXPECT_FALSE(target->saveToFile("a1b2c1.jpg", engine::RenderTexture::ImageFormat::JPEG));
    EXPECT_EQ(engine::RenderTexture::create(0, 10), nullptr);
}

TEST_F(EffectNodesTest, ProgressTimerClampsAndProgressActionsRunUnderSteppedTime) {
    writeFile("bar.png", drawtest::kPng64x32);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    engine::ProgressTimer* timer = engine::ProgressTimer::create(engine::Sprite::create("bar.png"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getContentSize(), engine::Size(64, 32));
    timer->setType(engine::ProgressTimer::Type::BAR);
    // Each coordinate is clamped to at most 1 on its own: y falls from 2 to 1 while x stays 0.
    timer->setMidpoint(Vec2(0, 2));
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
    timer->setPercentage(140.f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100.f);
    scene->addChild(timer);
    timer->runAction(engine::ProgressFromTo::create(1.f, 0.f, 50.f));
    // Thirty steps of 1/30 s add up to the action's one second; the tolerance takes up the
    // rounding of the sum.
    stepFrames(30, 1.f / 30.f);
    EXPECT_NEAR(timer->getPercentage(), 50.f, 1e-3f);
    // Takes no start value and goes on from the 50 reached above. It needs 15 frames, so 20 leave
    // some to spare and show that the value stays at 10.
    timer->runAction(engine::ProgressTo::create(0.5f, 10.f));
    stepFrames(20, 1.f / 30.f);
    EXPECT_NEAR(timer->getPercentage(), 10.f, 1e-3f);
}

// The stencil is handed to the clipping node and not added as a child, so it runs only because the
// clip passes on its own enter and exit.
TEST_F(EffectNodesTest, ClippingNodeEntersItsStencilWithItself) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    engine::DrawNode* stencil = engine::DrawNode::create();
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.05f);
    // Being made the stencil does not start it; the clip has to enter a running scene first.
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    // Leaving takes effect within the removal, as no frame is stepped before the check.
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
}

}  // namespace
