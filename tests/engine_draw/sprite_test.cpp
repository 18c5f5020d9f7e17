// Sprites: content size and quad from frames, flips, rectangles and frame
// animations under stepped time.
#include "engine/2d/Sprite.h"

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Vec2;

namespace {

// Checks how sprites turn a frame or rectangle into a content size, an offset and a textured quad,
// and how an animation and the renderer use them. The helper puts a 64 x 32 picture in place and
// returns its texture, so texture coordinates are pixels divided by 64 across and by 32 down.
// Tests that need time or drawing start a scene and step it once before they measure anything.
// Later steps then run the actions and hand the quads to the renderer.
class SpriteTest : public drawtest::DrawTest {
protected:
    engine::Texture2D* sheet() {
        writeFile("sheet.png", drawtest::kPng64x32);
        return engine::TextureCache::getInstance()->addImage("sheet.png");
    }
};

TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffsetInsideTheOriginalSize) {
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(sheet(), Rect(0, 0, 30, 20), false, Vec2(1, -2), Size(34, 26));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(34, 26));
    // The trimmed part is centred in the original size and then moved by the frame's offset: (34 -
    // 30) / 2 + 1 = 3 and (26 - 20) / 2 - 2 = 1. The top right corner is therefore at 3 + 30 = 33
    // and 1 + 20 = 21.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(3, 1));
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.vertices.x, 33.f);
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.vertices.y, 21.f);
    // v grows downwards in the picture, so the bottom edge of the quad has the larger value.
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.v, 20.f / 32.f);
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.texCoords.u, 30.f / 64.f);

    sprite->setFlippedX(true);
    // A flip turns the sign of the offset on its axis: 2 - 1 = 1 across and, further down, 3 + 2 =
    // 5 up. The corners stay in order, and the texture coordinates change sides instead.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.u, 30.f / 64.f);
    EXPECT_FLOAT_EQ(sprite->getQuad().br.texCoords.u, 0.f);
    sprite->setFlippedY(true);
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(1, 5));
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.v, 0.f);
}

TEST_F(SpriteTest, RotatedFrameTakesItsTexCoordsSideways) {
    Sprite* sprite = Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(sheet(), Rect(32, 0, 20, 30), true, Vec2::ZERO, Size(20, 30)));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(20, 30));
    // The 20 x 30 picture is stored 30 wide and 20 high from (32, 0).
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.u, 32.f / 64.f);
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.v, 0.f);
    // On the sheet the width and height trade places: u runs over 30 pixels, from 32 to 62, and v
    // over 20. The content size stays upright at 20 x 30.
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.texCoords.u, 62.f / 64.f);
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.texCoords.v, 20.f / 32.f);
}

TEST_F(SpriteTest, TextureRectAndFilesAndMissingPictures) {
    Sprite* sprite = Sprite::createWithTexture(sheet(), Rect(8, 4, 16, 8));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    sprite->setTextureRect(Rect(0, 0, 64, 32));
    // A new rectangle also sets the content size, so layout that depends on it changes too.
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getBlendFunc(), engine::blend::ALPHA_PREMULTIPLIED);  // png with alpha

    engine::LogCapture capture;
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nowhere_frame.png"), nullptr);
    EXPECT_TRUE(capture.contains("nowhere_frame.png"));
    Sprite* whole = Sprite::create("sheet.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getTextureRect(), Rect(0, 0, 64, 32));
    whole->setSpriteFrame("nowhere_frame.png");  // logged, unchanged
    EXPECT_EQ(whole->getTextureRect(), Rect(0, 0, 64, 32));
}

TEST_F(SpriteTest, AnimateShowsEachFrameFromItsShareOfTheDelayUnits) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    engine::Texture2D* texture = sheet();
    std::vector<engine::AnimationFrame*> frames = {
        engine::AnimationFrame::create(SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8)), 1.f, {}),
        engine::AnimationFrame::create(SpriteFrame::createWithTexture(texture, Rect(8, 0, 8, 8)), 3.f, {}),
    };
    // With 0.1 s a unit, the first frame is shown up to 0.1 s and the second for three units, up
    // to 0.4 s.
    engine::Animation* animation = engine::Animation::create(frames, 0.1f, 1);
    animation->setRestoreOriginalFrame(true);
    // The starting rectangle differs from both animation frames, so its return at the end cannot
    // be mistaken for either of them.
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(32, 16, 4, 4));
    scene->addChild(sprite);
    sprite->runAction(engine::Animate::create(animation));

    // The checkpoints keep clear of the frame borders. If the action began one step late, the
    // times would be 0.05, 0.125 and 0.425 s, and the same pictures would be expected.
    stepFrames(3, 0.025f);  // 0.075 s: first frame
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 8, 8));
    stepFrames(3, 0.025f);  // about 0.15 s: second frame (from 0.1 s)
    EXPECT_EQ(sprite->getTextureRect(), Rect(8, 0, 8, 8));
    stepFrames(12, 0.025f);  // past 0.4 s: done, original frame back
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getTextureRect(), Rect(32, 16, 4, 4));
}

TEST_F(SpriteTest, VisitedSpriteHandsOneQuadToTheRenderer) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    engine::Texture2D* texture = sheet();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(100, 50);
    scene->addChild(sprite);
    engine::Renderer* renderer = engine::Renderer::getInstance();
    // The count runs on from frame to frame, so the test compares it with the value before the
    // step and not with a fixed number.
    const size_t before = renderer->quadCommandCount();
    stepFrames(1);
    EXPECT_EQ(renderer->quadCommandCount(), before + 1);
    EXPECT_EQ(renderer->lastQuadCommand().textureName, texture->getName());
    EXPECT_EQ(renderer->lastQuadCommand().quadCount, 1u);
    // The transform places the bottom left corner: the anchor is in the middle of the 64 wide
    // picture, so 32 is taken off the position.
    EXPECT_FLOAT_EQ(renderer->lastQuadCommand().transform.tx, 100.f - 32.f);
    sprite->setVisible(false);
    stepFrames(1);
    // A hidden sprite is not drawn, so the step adds no command.
    EXPECT_EQ(renderer->quadCommandCount(), before + 1);
}

TEST_F(SpriteTest, NineSliceKeepsInsetsAndPreferredSize) {
    writeFile("panel.png", drawtest::kPng64x32);
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOriginalSize(), Size(64, 32));
    EXPECT_EQ(panel->getPreferredSize(), Size(64, 32));
    // Zero insets cut into thirds.
    EXPECT_FLOAT_EQ(panel->getInsetLeft(), 64.f / 3.f);
    panel->setCapInsets(Rect(10, 6, 40, 20));
    // The insets left over follow from the picture's size: 64 - 10 - 40 = 14 on the right and 32 -
    // 6 - 20 = 6 at the bottom.
    EXPECT_FLOAT_EQ(panel->getInsetRight(), 14.f);
    EXPECT_FLOAT_EQ(panel->getInsetBottom(), 6.f);
    panel->setInsetLeft(4);
    // Moving one inset keeps the other three, so the middle part grows to 64 - 4 - 14 = 46.
    EXPECT_EQ(panel->getCapInsets(), Rect(4, 6, 46, 20));
    panel->setPreferredSize(Size(300, 90));
    EXPECT_EQ(panel->getContentSize(), Size(300, 90));
    EXPECT_EQ(engine::Scale9Sprite::create("no_panel.png"), nullptr);
}

}  // namespace
