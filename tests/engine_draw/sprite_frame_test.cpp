// Sprite sheets into the sprite-frame cache, single pictures as frames, and
// animations from property lists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DrawTestSupport.h"
#include "engine/2d/Animation.h"
#include "engine/2d/AnimationCache.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/Texture2D.h"

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

// Loads sprite sheets, single pictures and animation lists and checks the frames that land in the
// shared caches. A sheet and its picture must both be in the scratch folder before the cache is
// asked to load them, which the helper sees to. Frames are then looked up by name, and animations
// refer to those same names, so the sheet has to be loaded ahead of the animation list. The caches
// are singletons, so a test that counts frames needs them to be empty when it starts.
class SpriteFrameTest : public drawtest::DrawTest {
protected:
    // The sheet beside its picture in the scratch folder.
    void installSheet(const std::string& plist) {
        std::ifstream in(drawtest::fixturesDir() + plist);
        std::stringstream text;
        text << in.rdbuf();
        writeText(plist, text.str());
        writeFile("sheet.png", drawtest::kPng64x32);
    }
};

TEST_F(SpriteFrameTest, Format2SheetLoadsFramesAndSkipsUnreadableGeometry) {
    installSheet("sheet2.plist");
    // Starts before the load, because the message about the unreadable frame is written during it.
    engine::LogCapture capture;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // One bad entry does not fail the sheet: the call succeeds, the entry is logged and left out,
    // and the others can be used.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet2.plist"));
    EXPECT_TRUE(capture.contains("broken.png"));
    EXPECT_EQ(cache->getSpriteFrameByName("broken.png"), nullptr);
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet2.plist"));

    SpriteFrame* red = cache->getSpriteFrameByName("ball_red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getRect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(red->getOffset(), Vec2(1, -2));
    EXPECT_EQ(red->getOriginalSize(), Size(34, 26));
    EXPECT_FALSE(red->isRotated());
    ASSERT_NE(red->getTexture(), nullptr);
    EXPECT_EQ(red->getTexture()->getPixelsWide(), 64);

    SpriteFrame* blue = cache->getSpriteFrameByName("ball_blue.png");
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(blue->isRotated());
    // Frames of one sheet share one texture object.
    EXPECT_EQ(blue->getTexture(), red->getTexture());

    cache->removeSpriteFramesFromFile("sheet2.plist");
    // Removing the sheet takes its frames out of the cache, so the pointers fetched above are not
    // used from here on.
    EXPECT_EQ(cache->getSpriteFrameByName("ball_red.png"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet2.plist"));
}

TEST_F(SpriteFrameTest, Format3SheetReadsTextureRectAndAliases) {
    installSheet("sheet3.plist");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet3.plist"));
    SpriteFrame* star = cache->getSpriteFrameByName("star.png");
    ASSERT_NE(star, nullptr);
    // The rectangle keeps the picture's upright size of 10 x 12, although the frame is stored
    // rotated.
    EXPECT_EQ(star->getRect(), Rect(40, 4, 10, 12));
    EXPECT_EQ(star->getOffset(), Vec2(2, 3));
    EXPECT_EQ(star->getOriginalSize(), Size(16, 18));
    EXPECT_TRUE(star->isRotated());
    // An alias is a second name for the same frame object, not a copy.
    EXPECT_EQ(cache->getSpriteFrameByName("star_alias.png"), star);
}

TEST_F(SpriteFrameTest, SheetWhosePictureIsMissingAddsNothing) {
    std::ifstream in(drawtest::fixturesDir() + "sheet2.plist");
    std::stringstream text;
    text << in.rdbuf();
    // The text of a good sheet under another name, without writing the picture. The missing
    // picture is thus the one reason to fail, and no frame may be left behind in the cache.
    writeText("lonely.plist", text.str());
    engine::LogCapture capture;
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("lonely.plist"));
    EXPECT_TRUE(capture.contains("sheet.png"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("no_such_sheet.plist"));
}

TEST_F(SpriteFrameTest, SingleImageBecomesAFrameOnlyWithTheSwitch) {
    writeFile("solo.png", drawtest::kPng64x32);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // With the switch off, a picture file is not taken for a frame. These failed lookups must not
    // be remembered, because the same name has to succeed once the switch is on.
    EXPECT_EQ(cache->findFrameOrSingleImage("solo.png"), nullptr);
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("solo.png"), nullptr);

    engine::EngineConfig::setAutoAddSingleImage2Cache(true);
    SpriteFrame* frame = cache->findFrameOrSingleImage("solo.png");
    ASSERT_NE(frame, nullptr);
    // The frame covers the whole 64 x 32 picture and is stored under the file name, so a plain
    // lookup finds it afterwards.
    EXPECT_EQ(frame->getRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(cache->getSpriteFrameByName("solo.png"), frame);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("solo.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    // Even with the switch on, a name without a file gives null.
    EXPECT_EQ(cache->findFrameOrSingleImage("missing.png"), nullptr);
}

TEST_F(SpriteFrameTest, AnimationPlistNamesFramesOfTheCache) {
    installSheet("sheet2.plist");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet2.plist"));
    engine::LogCapture capture;
    ASSERT_TRUE(engine::AnimationCache::getInstance()->addAnimationsWithFile("anims.plist"));
    // The unknown frame is logged and left out, while the animation is kept with the two frames
    // that were found.
    EXPECT_TRUE(capture.contains("no_such_frame.png"));
    engine::Animation* blink = engine::AnimationCache::getInstance()->getAnimation("blink");
    ASSERT_NE(blink, nullptr);
    ASSERT_EQ(blink->getFrames().size(), 2u);
    EXPECT_EQ(blink->getFrames()[1]->getSpriteFrame(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("ball_blue.png"));
    EXPECT_FLOAT_EQ(blink->getTotalDelayUnits(), 4.f);
    // 4 delay units last 0.4 s, so one unit is 0.1 s. The duration covers a single pass; with the
    // two loops counted in, it would be 0.8.
    EXPECT_FLOAT_EQ(blink->getDuration(), 0.4f);
    EXPECT_EQ(blink->getLoops(), 2u);
}

}  // namespace
