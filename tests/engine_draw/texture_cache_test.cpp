// Texture cache: sizes from headers, the missing-picture chain of the engine
// switches, asynchronous loads completing in the frame loop.
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

using engine::EngineConfig;
using engine::Texture2D;
using engine::TextureCache;

namespace {

// Runs the engine's shared TextureCache over small picture files that a test writes first, then
// checks the returned pointers, the entry count and the lookups by key. addImage gives its answer
// at once, while addImageAsync only queues a load, so the asynchronous tests must step frames
// before a callback can run. The cache, the director and the EngineConfig switches are reached
// through static calls, so a setting made early in a test governs the loads after it.
class TextureCacheTest : public drawtest::DrawTest {};

TEST_F(TextureCacheTest, LoadsSizeFromHeaderAndScalesContent) {
    writeFile("ball.png", drawtest::kPng64x32);
    engine::Director::getInstance()->setContentScaleFactor(2.f);
    Texture2D* texture = TextureCache::getInstance()->addImage("ball.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 64);
    EXPECT_EQ(texture->getPixelsHigh(), 32);
    // The content size is the pixel size divided by the scale factor set above: 64 / 2 = 32 and 32
    // / 2 = 16.
    EXPECT_EQ(texture->getContentSize(), engine::Size(32, 16));
    // A second load of the same name must hand back the same object, so the count below stays at
    // 1.
    EXPECT_EQ(TextureCache::getInstance()->addImage("ball.png"), texture);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("ball.png"), texture);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, HostilePictureGivesNoTextureAndIsLogged) {
    drawtest::Bytes hostile = drawtest::kPng64x32;
    // A PNG keeps its width big-endian in bytes 16 to 19, so 64 (0x00000040) turns into
    // 0x7F000040, over two thousand million pixels.
    hostile[16] = 0x7F;  // width far past the limit
    writeFile("huge.png", hostile);
    engine::LogCapture capture;
    EXPECT_EQ(TextureCache::getInstance()->addImage("huge.png"), nullptr);
    EXPECT_TRUE(capture.contains("huge.png"));
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

// One row of the fallback table: how the switches stand, which files exist, and which of them must
// answer for the absent hero.png.
struct MissingCase {
    const char* what;
    bool webpSwitch;
    const char* placeholder;
    std::vector<std::pair<const char*, const drawtest::Bytes*>> files;
    const char* expectedFile;  // nullptr: no texture
};

TEST_F(TextureCacheTest, MissingPictureFollowsWebpThenPlaceholderThenItsWebpTwin) {
    const MissingCase cases[] = {
        {"switches off", false, "", {{"hero.webp", &drawtest::kWebpLossless100x50}}, nullptr},
        {"webp twin", true, "", {{"hero.webp", &drawtest::kWebpLossless100x50}}, "hero.webp"},
        {"placeholder",
         true,
         "_NoImage.png",
         {{"_NoImage.png", &drawtest::kPng64x32}, {"_NoImage.webp", &drawtest::kWebpLossy320x240}},
         "_NoImage.png"},
        {"placeholder webp twin",
         true,
         "_NoImage.png",
         {{"_NoImage.webp", &drawtest::kWebpLossy320x240}},
         "_NoImage.webp"},
        {"placeholder without the webp switch",
         false,
         "_NoImage.png",
         {{"_NoImage.webp", &drawtest::kWebpLossy320x240}},
         nullptr},
        {"nothing at all", true, "_NoImage.png", {}, nullptr},
    };
    for (const MissingCase& c : cases) {
        // The fixture starts afresh for each row. The fourth row expects _NoImage.webp, and a
        // _NoImage.png left over from the third would be taken before it.
        SetUp();
        EngineConfig::setPictureReplaceWebp(c.webpSwitch);
        EngineConfig::setDefaultEmptyPic(c.placeholder);
        for (const auto& file : c.files) writeFile(file.first, *file.second);
        Texture2D* texture = TextureCache::getInstance()->addImage("hero.png");
        if (!c.expectedFile) {
            EXPECT_EQ(texture, nullptr) << c.what;
        } else {
            ASSERT_NE(texture, nullptr) << c.what;
            // The path shows which link of the chain answered; a non-null texture alone would not
            // tell the placeholder from its webp twin.
            EXPECT_EQ(texture->getPath(), scratch() + c.expectedFile) << c.what;
        }
        TearDown();
    }
}

TEST_F(TextureCacheTest, NullTiffNeverLoadsNotEvenThePlaceholder) {
    writeFile("_NoImage.png", drawtest::kPng64x32);
    EngineConfig::setDefaultEmptyPic("_NoImage.png");
    // This name is refused outright, though the placeholder is there to be had: other.png, just as
    // absent, gets it on the next line.
    EXPECT_EQ(TextureCache::getInstance()->addImage("(null).tiff"), nullptr);
    EXPECT_NE(TextureCache::getInstance()->addImage("other.png"), nullptr);
}

TEST_F(TextureCacheTest, AsyncLoadCompletesOnlyDuringAFrameStep) {
    writeFile("async.webp", drawtest::kWebpExtended1000x600);
    EngineConfig::setPictureReplaceWebp(true);
    Texture2D* delivered = nullptr;
    int calls = 0;
    // Only async.webp exists, so the request also goes through the webp replacement. The callback
    // writes to locals by reference, so they must outlive the load.
    TextureCache::getInstance()->addImageAsync("async.png", [&](Texture2D* t) {
        delivered = t;
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    // Give the worker ample time: still nothing until the next frame step.
    for (int i = 0; i < 2000 && TextureCache::getInstance()->pendingAsyncCount() > 0; ++i)
        std::this_thread::yield();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(stepUntil([&] { return calls > 0; }));
    ASSERT_EQ(calls, 1);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->getPixelsWide(), 1000);
    // The texture is filed under the full path of the file really loaded, not under the name that
    // was asked for.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(scratch() + "async.webp"), delivered);
    EXPECT_EQ(TextureCache::getInstance()->pendingAsyncCount(), 0u);
    // Further frames must not deliver the same load twice.
    stepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TextureCacheTest, AsyncMissingOrHostileDeliversNoneAndUnboundCallbacksStaySilent) {
    drawtest::Bytes broken = drawtest::kPng64x32;
    // Eighteen bytes end in the middle of the width field (bytes 16 to 19), so no size can be
    // read.
    broken.resize(18);
    writeFile("broken.png", broken);
    writeFile("fine.png", drawtest::kPng64x32);
    std::vector<std::string> results;
    auto record = [&results](const char* name) {
        return
            [&results, name](Texture2D* t) { results.push_back(std::string(name) + (t ? ":yes" : ":no")); };
    };
    TextureCache* cache = TextureCache::getInstance();
    cache->addImageAsync("missing.png", record("missing"));
    cache->addImageAsync("broken.png", record("broken"));
    cache->addImageAsync("fine.png", record("fine"));
    // Unbinding comes before any frame step, so this callback is dropped while its load is still
    // pending.
    cache->unbindImageAsync("fine.png");
    ASSERT_TRUE(stepUntil([&] { return cache->pendingAsyncCount() == 0; }));
    // Loads may finish in any order, so the results are sorted before they are compared.
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results, (std::vector<std::string>{"broken:no", "missing:no"}));
    EXPECT_NE(cache->getTextureForKey("fine.png"), nullptr);  // the load itself completed
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesHeldElsewhere) {
    writeFile("a.png", drawtest::kPng64x32);
    writeFile("b.png", drawtest::kPng64x32);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* kept = cache->addImage("a.png");
    cache->addImage("b.png");
    // This extra reference is all that sets a.png apart from b.png when unused textures are
    // dropped.
    kept->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->getTextureForKey("a.png"), kept);
    // Removal by key drops the entry even though the texture is held elsewhere; the pointer stays
    // valid until the release below.
    cache->removeTextureForKey("a.png");
    EXPECT_EQ(cache->getTextureCount(), 0u);
    kept->release();
}

}  // namespace
