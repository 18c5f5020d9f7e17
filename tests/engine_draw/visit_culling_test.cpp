// The visit against the screen: a sprite off the screen is not drawn, a subtree
// whose drawing stays off it is not walked, and both come back as soon as a
// move, a new child, a new frame or a shown node brings them on; updates,
// actions and touches go on for them all the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInjector.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

// The screen is the default design size, 640 x 1136, from the origin.
constexpr float kBelow = -500.f;

// Counts its updates.
class CountingSprite : public Sprite {
public:
    // Builds the sprite in two steps: a failed init deletes it and returns null, a good one goes
    // to the autorelease pool. The caller gets a borrowed pointer and must add the sprite to a
    // parent, or retain it, to keep it past the pool's next clearing.
    static CountingSprite* create(engine::Texture2D* texture) {
        auto* s = new CountingSprite();
        if (!s->initWithTexture(texture, Rect(0, 0, 32, 32), false)) {
            delete s;
            return nullptr;
        }
        s->autorelease();
        s->scheduleUpdate();
        return s;
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

// Gives each test a running scene and a shared 64 x 32 sheet, with helpers that build layers of
// sprites and measure a single frame. Nodes are owned by their parents; the pointers held here are
// borrowed.
class VisitCullingTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        writeFile("sheet.png", drawtest::kPng64x32);
        _texture = engine::TextureCache::getInstance()->addImage("sheet.png");
        // A fatal failure in SetUp keeps googletest from running the test body, which could not
        // build its sprites without the sheet.
        ASSERT_NE(_texture, nullptr);
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        frame();
    }
    // The step is a fixed 1/60 s, so the progress of actions depends on the number of frames and
    // not on the clock.
    static void frame() { engine::Director::getInstance()->stepFrame(1.f / 60.f); }
    // Quads drawn and nodes walked in one frame.
    static std::pair<size_t, size_t> drawnAndWalked() {
        engine::Renderer* renderer = engine::Renderer::getInstance();
        // The quad count runs on from frame to frame, so the drawing of one frame is the
        // difference around it. The visited node count is read as it stands after the frame.
        const size_t before = renderer->quadCommandCount();
        frame();
        return {renderer->quadCommandCount() - before,
                engine::Director::getInstance()->getVisitedNodeCount()};
    }
    CountingSprite* sprite(Node* parent, const Vec2& at) {
        CountingSprite* s = CountingSprite::create(_texture);
        s->setPosition(at);
        parent->addChild(s);
        return s;
    }
    // A layer holding rows of sprites; the layer itself draws nothing.
    Node* layerOfSprites(const Vec2& at, int count) {
        Node* layer = Node::create();
        layer->setPosition(at);
        // Index i gives column i % 10 and row i / 10, rows going downwards: sprite 13 stands at
        // (120, -40) in the layer.
        for (int i = 0; i < count; ++i) sprite(layer, Vec2(40.f * (i % 10), -40.f * (i / 10)));
        _scene->addChild(layer);
        return layer;
    }

    engine::Texture2D* _texture = nullptr;
    engine::Scene* _scene = nullptr;
};

TEST_F(VisitCullingTest, ASpriteOffTheScreenIsNotDrawnAndAWholeLayerOffItIsNotWalked) {
    struct Case {
        const char* what;
        Vec2 at;
        // Walked at most: the scene (its box may still hold an earlier case's
        // layer), the layer and the sprites drawn.
        size_t drawn, walked;
    };
    // Sprites of 32 x 32 about their positions, 10 a row, 40 apart.
    const Case cases[] = {
        {"on the screen", Vec2(100.f, 500.f), 20, 22},
        {"below the screen", Vec2(100.f, kBelow), 0, 1},
        {"right of it", Vec2(700.f, 500.f), 0, 1},
        {"across the bottom edge: the row above it", Vec2(100.f, 20.f), 10, 12},
        {"the last column just touching the left edge", Vec2(-376.f, 500.f), 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* layer = layerOfSprites(c.at, 20);
        // The first frame with the new layer is not measured; the counts come from the next one,
        // when nothing has changed.
        drawnAndWalked();
        const auto [drawn, walked] = drawnAndWalked();
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_LE(walked, c.walked);
        // A layer left behind would add its quads to the next row's count.
        layer->removeFromParent();
    }
}

TEST_F(VisitCullingTest, WhatBringsTheDrawingBackOnTheScreenIsSeenAtTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(Node* layer, Node* firstSprite)> change;
        size_t drawn;
    };
    // The layer starts at y = -500. A sprite lifted to 900 in it stands at 400, and a scene lifted
    // to 1000 brings the layer to 500. The sprite grown to a height of 2000 stays centred at -500
    // but spans -1500 to 500, so its upper part shows.
    const Case cases[] = {
        {"the layer moves up", [](Node* layer, Node*) { layer->setPositionY(600.f); }, 20},
        {"a sprite in it moves up", [](Node*, Node* s) { s->setPositionY(900.f); }, 1},
        {"its parent moves up", [](Node* layer, Node*) { layer->getParent()->setPositionY(1000.f); }, 20},
        {"a sprite in it grows",
         [](Node*, Node* s) { static_cast<Sprite*>(s)->setTextureRect(Rect(0, 0, 32, 2000)); }, 1},
        {"a child of a sprite in it stands on the screen",
         [](Node*, Node* s) {
             // The holder draws nothing and ends up at y = 500 on the screen, while the sprite
             // above it stays at -500. Just the small sprite two levels down is drawn, so its box
             // has to reach the layer through both ancestors.
             Node* holder = Node::create();
             holder->setPosition(Vec2(0.f, 1000.f));
             s->addChild(holder);
             Sprite* top = Sprite::createWithTexture(
                 engine::TextureCache::getInstance()->addImage("sheet.png"), Rect(0, 0, 8, 8));
             holder->addChild(top);
         },
         1},
        {"something that cannot say where it draws joins it",
         [](Node* layer, Node*) { layer->addChild(engine::DrawNode::create()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* layer = layerOfSprites(Vec2(100.f, kBelow), 20);
        drawnAndWalked();
        // Every row must start from a layer that is being skipped, or the drawing after the change
        // would prove nothing.
        ASSERT_LE(drawnAndWalked().second, 1u) << "the layer off the screen first";
        c.change(layer, layer->getChildren().front());
        // The change is made between frames and measured in the very next one, with no frame to
        // settle.
        EXPECT_EQ(drawnAndWalked().first, c.drawn);
        // Three nodes are the scene, the layer and the shape node: the layer is entered now, but
        // its twenty sprites are still passed over.
        if (std::string(c.what).find("cannot say") != std::string::npos)
            EXPECT_EQ(drawnAndWalked().second, 3u) << "the layer is walked wherever it stands";
        layer->removeFromParent();
        // One row moves the scene itself, so it goes back to the origin for the rows after it.
        _scene->setPositionY(0.f);
    }
}

TEST_F(VisitCullingTest, ASpriteTakenIntoALayerOffTheScreenBringsItsBoxAlong) {
    Node* from = layerOfSprites(Vec2(100.f, kBelow), 1);
    Node* to = layerOfSprites(Vec2(100.f, 500.f), 0);
    // The target layer is on the screen, but its one sprite stands at 500 - 2000 = -1500, so its
    // drawing lies wholly off it.
    sprite(to, Vec2(0.f, -2000.f));
    drawnAndWalked();
    // Not even the scene is walked, since nothing under it reaches the screen.
    ASSERT_EQ(drawnAndWalked(), std::make_pair(size_t(0), size_t(0)));
    Node* moved = from->getChildren().front();
    // The old parent's reference goes with the removal; this one keeps the sprite alive until the
    // new parent has taken it.
    moved->retain();
    moved->removeFromParent();
    to->addChild(moved);  // where it stood in the other layer: now on the screen
    moved->release();
    EXPECT_EQ(drawnAndWalked().first, 1u);
}

TEST_F(VisitCullingTest, AHiddenNodeShownAgainIsDrawnWhereItsChildrenNowStand) {
    Node* layer = layerOfSprites(Vec2(100.f, kBelow), 1);
    Node* hidden = sprite(layer, Vec2::ZERO);
    Node* inside = sprite(hidden, Vec2::ZERO);
    hidden->setVisible(false);
    drawnAndWalked();
    // This brings the inner sprite to -500 + 1000 = 500, on the screen, but under a hidden parent
    // it must neither be drawn nor cause a walk.
    inside->setPositionY(1000.f);
    EXPECT_EQ(drawnAndWalked(), std::make_pair(size_t(0), size_t(0))) << "hidden, it changes nothing";
    // Showing the node has to take in the move made while it was hidden. The node itself still
    // stands at -500, so the inner sprite is the one quad drawn.
    hidden->setVisible(true);
    EXPECT_EQ(drawnAndWalked().first, 1u) << "the move under it came with it";
}

TEST_F(VisitCullingTest, UnderSomethingThatCannotSayWhereItDrawsASpriteStillComesAndGoes) {
    // A sprite under a drawing of shapes, itself under a layer beside one of sprites.
    Node* shapes = engine::DrawNode::create();
    _scene->addChild(shapes);
    // The shape node stays at the origin, so the heights given to this sprite are screen heights.
    Node* s = sprite(shapes, Vec2(100.f, kBelow));
    Node* layer = layerOfSprites(Vec2(100.f, kBelow), 10);
    drawnAndWalked();
    EXPECT_EQ(drawnAndWalked().first, 0u);
    const struct {
        float y;
        size_t drawn;
    } moves[] = {{500.f, 1}, {kBelow, 0}, {700.f, 1}};
    // The sprite enters, leaves and enters again, each move measured in the first frame after it,
    // so neither answer may stick.
    for (const auto& m : moves) {
        s->setPositionY(m.y);
        EXPECT_EQ(drawnAndWalked().first, m.drawn) << "at " << m.y;
    }
    // Ten sprites in a single row at y = 600 join the one left at 700, which makes 11.
    layer->setPositionY(600.f);
    EXPECT_EQ(drawnAndWalked().first, 11u) << "the layer beside it comes back too";
    shapes->removeFromParent();
    layer->removeFromParent();
}

TEST_F(VisitCullingTest, AScreenThatChangesTestsAgainWhatStandsStill) {
    // Right of a 640-wide screen, and left at rest through several frames.
    Node* layer = layerOfSprites(Vec2(700.f, 500.f), 10);
    // Several quiet frames let any remembered result settle, so that only the change of screen can
    // bring the sprites back.
    for (int i = 0; i < 3; ++i) drawnAndWalked();
    ASSERT_EQ(drawnAndWalked().first, 0u);
    // The same design height on a frame twice as wide: the visible width doubles.
    engine::GLView* view = engine::GLView::createWithRect("wide", Rect(0, 0, 1280, 1136));
    engine::Director::getInstance()->setOpenGLView(view);
    // A fixed height of 1136 on a frame 1136 high gives a scale of 1 and a visible width of 1280.
    // The sprites stand from 700 to 1060 and reach 1076 at most, so all ten fit.
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(drawnAndWalked().first, 10u) << "nothing moved, the screen grew";
    EXPECT_EQ(drawnAndWalked().first, 10u) << "and it stays drawn";
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(drawnAndWalked().first, 0u) << "back to the narrow screen";
    layer->removeFromParent();
    // The director goes back to having no view, so the one made here does not stay set after the
    // test.
    engine::Director::getInstance()->setOpenGLView(nullptr);
}

TEST_F(VisitCullingTest, UpdatesActionsAndTouchesGoOnOffTheScreen) {
    Node* layer = layerOfSprites(Vec2(100.f, kBelow), 1);
    // The cast holds because layerOfSprites fills its layers with CountingSprite objects only.
    auto* s = static_cast<CountingSprite*>(layer->getChildren().front());
    int touched = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The callback makes no hit test of its own, so it counts a touch anywhere on the screen,
    // however far the sprite is from it.
    listener->onTouchBegan = [&touched](engine::Touch*, engine::Event*) {
        ++touched;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  s);
    // Half a second is about 30 frames, so the 60 below run the action to its end. The sprite
    // rises from -500 to -490 and stays off the screen throughout.
    s->runAction(engine::MoveBy::create(0.5f, Vec2(0.f, 10.f)));
    const int updatesBefore = s->updates;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(drawnAndWalked(), std::make_pair(size_t(0), size_t(0)));
    // Sixty updates come from the loop and one from the frame inside drawnAndWalked.
    EXPECT_EQ(s->updates - updatesBefore, 61);
    EXPECT_FLOAT_EQ(s->getPositionY(), 10.f) << "its action ran to its end";
    engine::TouchInjector::getInstance()->touchBegan(1, Vec2(10.f, 10.f));
    EXPECT_EQ(touched, 1);
}

}  // namespace
