// The quad renderer of the JSON particle system: frames cut from one sheet
// (plain, trimmed, rotated), quad corners and colours, the frame table's
// limit, drawing, and the factory that builds systems from particle files.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreFunc.h"
#include "ParticleTestSupport.h"
#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "particles/KWTParticleSystemQuad.h"

using json11::Json;
using particletest::document;

namespace {

// Gives the tests a sprite frame cache already filled from the sheet, and a short way to get a
// system whose single quad can be checked by hand.
class QuadRendererTest : public particletest::ParticleTest {
protected:
    // The base set-up comes first because the files are written to the scratch folder it makes.
    // Picture and plist must both be there before the frames are loaded; if loading fails, the
    // fatal assertion keeps the test body from running.
    void SetUp() override {
        ParticleTest::SetUp();
        // The sheet beside its picture in the scratch folder.
        writeFile("sparks.png", drawtest::kPng64x32);
        writeText("sparks.plist", engine::FileUtils::getInstance()->getStringFromFile(
                                      drawtest::fixturesDir() + "sparks.plist"));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sparks.plist"));
    }
    // One particle at (100, 50), 20 x 10, of the given frame.
    KWTParticleSystemQuad* oneParticle(const char* frame, float rotation = 0.f) {
        // Equal start and end rotation keeps the angle constant over life. The frame is added
        // before the particle, and the update of zero seconds fills the quad without ageing or
        // moving anything, so the corners can be worked out from the centre (100, 50) and the size
        // alone.
        KWTParticleSystemQuad* system = KWTParticleSystemQuad::createWithJsonString(
            document({{"rotationStart", rotation}, {"rotationEnd", rotation}}));
        system->addSpriteFrame(frame);
        system->setSourcePosition(engine::Vec2(100, 50));
        system->addParticles(1);
        system->update(0.f);
        return system;
    }
};

// Positions are compared in points to 1e-4 and texture coordinates to 1e-6. One pixel of the
// 64-wide sheet is about 0.0156 in u, so a corner that is off by a single pixel fails.
void expectCorner(const engine::V3F_C4B_T2F& corner, float x, float y, float u, float v, const char* what) {
    EXPECT_NEAR(corner.vertices.x, x, 1e-4) << what;
    EXPECT_NEAR(corner.vertices.y, y, 1e-4) << what;
    EXPECT_NEAR(corner.texCoords.u, u, 1e-6) << what;
    EXPECT_NEAR(corner.texCoords.v, v, 1e-6) << what;
}

// Checks the whole path from a frame's entry in the sheet to the four vertices of a quad. The
// particle's 20 x 10 box stands for the untrimmed picture, so a trimmed frame must fill just its
// share of that box.
TEST_F(QuadRendererTest, PlainTrimmedAndRotatedFramesGiveTheirCornersAndTextureCoordinates) {
    struct Case {
        const char* frame;
        // Corners bl, br, tl, tr: x, y, u, v.
        float corners[4][4];
    };
    // For spark_2.png, 16 of 32 pixels each way leaves a 10 x 5 quad. The offset scales with the
    // box: 4 * 20 / 32 = 2.5 right and 2 * 10 / 32 = 0.625 down, so its centre is (102.5, 49.375).
    // For spark_3.png, going right on the quad goes down the sheet: v runs from 16 / 32 to 32 /
    // 32, while u runs from 0 to 8 / 64 going up.
    const Case cases[] = {
        // 32 x 16 at the sheet's origin: the whole 20 x 10 box.
        {"spark_1.png", {{90, 45, 0, 0.5f}, {110, 45, 0.5f, 0.5f}, {90, 55, 0, 0}, {110, 55, 0.5f, 0}}},
        // 16 x 16 of a 32 x 32 picture, offset (4, -2): a quarter of the box
        // across (2.5 right of centre) and half of it up (1.25 below centre).
        {"spark_2.png",
         {{97.5f, 46.875f, 0.5f, 0.5f},
          {107.5f, 46.875f, 0.75f, 0.5f},
          {97.5f, 51.875f, 0.5f, 0},
          {107.5f, 51.875f, 0.75f, 0}}},
        // Rotated in the sheet: 8 across by 16 down from (0, 16); the corners
        // take the turned coordinates so the picture shows upright.
        {"spark_3.png", {{90, 45, 0, 0.5f}, {110, 45, 0, 1}, {90, 55, 0.125f, 0.5f}, {110, 55, 0.125f, 1}}},
    };
    for (const Case& c : cases) {
        KWTParticleSystemQuad* system = oneParticle(c.frame);
        ASSERT_EQ(system->getFrameCount(), 1) << c.frame;
        const engine::V3F_C4B_T2F_Quad& quad = system->getQuads()[0];
        // The order must match the rows of the case table: bl, br, tl, tr.
        const engine::V3F_C4B_T2F* corners[] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
        for (int i = 0; i < 4; ++i)
            expectCorner(*corners[i], c.corners[i][0], c.corners[i][1], c.corners[i][2], c.corners[i][3],
                         c.frame);
    }
}

// The first half checks the direction of rotation, the second how opacity, tint and particle alpha
// combine into the vertex bytes. Channels are truncated, not rounded: 0.5 * 255 = 127.5 is stored
// as 127.
TEST_F(QuadRendererTest, RotationTurnsTheQuadClockwiseAndOpacityScalesTheColourBytes) {
    KWTParticleSystemQuad* turned = oneParticle("spark_1.png", 90.f);
    const engine::V3F_C4B_T2F_Quad& quad = turned->getQuads()[0];
    // The bottom-right corner (+10, -5) turned a quarter clockwise: (-5, -10).
    EXPECT_NEAR(quad.br.vertices.x, 95.f, 1e-4);
    // The turn maps an offset (x, y) to (y, -x), so (10, -5) becomes (-5, -10) and the corner
    // lands at (100 - 5, 50 - 10).
    EXPECT_NEAR(quad.br.vertices.y, 40.f, 1e-4);
    EXPECT_EQ(quad.br.vertices.z, 0.f);

    struct Case {
        const char* what;
        uint8_t opacity;
        engine::Color3B color;
        bool premultiplied;
        engine::Color4B expected;
    };
    // Particle colour (1, 0.5, 0.25) at alpha 0.5.
    const Case cases[] = {
        {"full", 255, {255, 255, 255}, false, {255, 127, 63, 127}},
        {"faded to 128: alpha byte halves", 128, {255, 255, 255}, false, {128, 64, 32, 64}},
        {"tinted red 128", 255, {128, 255, 255}, false, {128, 127, 63, 127}},
        {"opacity modifies colour: alpha multiplies in", 255, {255, 255, 255}, true, {127, 63, 31, 127}},
    };
    // Start and finish colours agree, so the age of the particle plays no part. At opacity 128
    // green is 0.5 * 128 = 64 and alpha also 64: opacity scales the colour bytes even without the
    // premultiplied flag. With the flag, the particle's own alpha multiplies in too, so green is
    // 0.5 * 0.5 * 255 = 63.75, stored as 63.
    for (const Case& c : cases) {
        KWTParticleSystemQuad* system =
            KWTParticleSystemQuad::createWithJsonString(document({{"startColorGreen", 0.5},
                                                                  {"startColorBlue", 0.25},
                                                                  {"startColorAlpha", 0.5},
                                                                  {"finishColorGreen", 0.5},
                                                                  {"finishColorBlue", 0.25},
                                                                  {"finishColorAlpha", 0.5}}));
        system->addSpriteFrame("spark_1.png");
        system->setOpacity(c.opacity);
        system->setColor(c.color);
        system->setOpacityModifyRGB(c.premultiplied);
        system->addParticles(1);
        system->update(0.f);
        const engine::Color4B& got = system->getQuads()[0].tl.colors;
        // The casts to int make a failing byte print as a plain number rather than a character.
        EXPECT_EQ(int(got.r), int(c.expected.r)) << c.what;
        EXPECT_EQ(int(got.g), int(c.expected.g)) << c.what;
        EXPECT_EQ(int(got.b), int(c.expected.b)) << c.what;
        EXPECT_EQ(int(got.a), int(c.expected.a)) << c.what;
    }
}

// Follows a system from empty to drawn. Drawing sends a command for the living particles, while
// the index list covers the full capacity of 8.
TEST_F(QuadRendererTest, DrawsOneQuadCommandWithItsTextureProgramAndBlending) {
    KWTParticleSystemQuad* system = KWTParticleSystemQuad::createWithJsonString(
        document({{"maxParticles", 8}, {"blendFuncSource", 770}, {"blendFuncDestination", 1}}));
    system->addSpriteFrame("spark.png");
    // Clears the command count, so the zero expected below belongs to this draw alone.
    engine::Renderer::getInstance()->resetForTest();
    system->draw();
    EXPECT_EQ(engine::Renderer::getInstance()->quadCommandCount(), 0u) << "nothing alive, nothing drawn";
    system->addParticles(3);
    system->update(0.f);
    // The vertices are uploaded by the update, once for all three particles, before any draw that
    // uses them.
    EXPECT_EQ(system->getUploadCount(), 1);
    system->draw();
    const engine::QuadCommand& command = engine::Renderer::getInstance()->lastQuadCommand();
    EXPECT_EQ(command.quadCount, 3u);
    EXPECT_EQ(command.textureName, engine::TextureCache::getInstance()->addImage("sparks.png")->getName());
    EXPECT_EQ(command.blendFunc.src, 770u);
    EXPECT_EQ(command.blendFunc.dst, 1u);
    ASSERT_NE(command.programState, nullptr);
    // Compares the programs behind the two states, so a separate state object with the same
    // program passes as well.
    EXPECT_EQ(command.programState->getGLProgram(),
              engine::GLProgramState::getOrCreateWithGLProgramName(
                  engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP)
                  ->getGLProgram());
    // Six indices for each of the 8 particle slots, living or not: 8 * 6 = 48.
    EXPECT_EQ(system->getIndices().size(), 48u);
    EXPECT_EQ(system->getIndices()[6 + 3], 7);  // 4i+3 of particle 1
    EXPECT_EQ(system->getDescription(), "<KWTParticleSystemQuad | Tag = -1, Total Particles = 8>");
}

// The first system checks the upper limit of the frame table; the second checks that enlarging the
// particle storage resizes everything that depends on it and leaves the frames alone.
TEST_F(QuadRendererTest, TheFrameTableHoldsOneHundredFramesAndGrowingKeepsThem) {
    KWTParticleSystemQuad* system = KWTParticleSystemQuad::createWithJsonString(document({}));
    // Must exist before the loop, since it has to catch the message logged when frame 101 is
    // refused.
    engine::LogCapture log;
    for (int i = 0; i < 105; ++i) system->addSpriteFrame("spark_1.png");
    EXPECT_EQ(system->getFrameCount(), 100);
    EXPECT_TRUE(log.contains("frame table full"));
    system->addSpriteFrame("no_such_frame.png");
    EXPECT_EQ(system->getFrameCount(), 100);

    KWTParticleSystemQuad* growing = KWTParticleSystemQuad::createWithJsonString(document({}));
    growing->addSpriteFrame("spark_2.png");
    // The base document allows one particle, so this call has to grow the storage. Quads,
    // expansion data and allocation must reach 40 together, or particles past the first would have
    // no slot to write to.
    growing->setTotalParticles(40);
    EXPECT_EQ(growing->getAllocatedParticles(), 40);
    EXPECT_EQ(growing->getExpansion().capacity, 40);
    EXPECT_EQ(growing->getQuads().size(), 40u);
    EXPECT_EQ(growing->getFrameCount(), 1);
    EXPECT_FLOAT_EQ(growing->getEmissionRate(), 20.f);  // 40 / 2 s
    // Filling all 40 slots and updating proves that the enlarged storage is really used, not just
    // reported.
    growing->addParticles(40);
    growing->update(0.f);
    EXPECT_EQ(growing->getParticleCount(), 40);
}

// The factory, on particle files next to the sheet.
TEST_F(QuadRendererTest, TheFactoryAddsNumberedFramesTheSingleFrameOrTheImage) {
    struct Case {
        const char* what;
        Json::object keys;
        bool made;
        int frames;
        // u of the bottom-right corner of each frame (tells the frames apart).
        std::vector<float> rightU;
    };
    // The right-hand u identifies a frame: 0.5 is spark_1.png, 0.75 is spark_2.png and 1 is the
    // whole image. The rotated spark_3.png has 0 there, because its bottom-right corner takes u
    // from the left edge of its place in the sheet.
    const Case cases[] = {
        {"stem _1.png, indices 1 to 3: three frames in order",
         {{"tq_spriteFrameName", "spark_1.png"}, {"tq_minIndex", 1}, {"tq_maxIndex", 3}},
         true,
         3,
         {0.5f, 0.75f, 0.f}},
        {"first index not below the last: the exact name alone",
         {{"tq_spriteFrameName", "spark_2.png"}, {"tq_minIndex", 3}, {"tq_maxIndex", 3}},
         true,
         1,
         {0.75f}},
        {"a name without an underscore makes no system", {{"tq_spriteFrameName", "spark.png"}}, false, 0, {}},
        {"no frame name: the image is the only frame", {{"tq_imagePath", "sparks.png"}}, true, 1, {1.f}},
        {"neither: no texture and no frame", {}, true, 0, {}},
    };
    for (const Case& c : cases) {
        // The same file name is rewritten for each case, so the factory has to read the file
        // afresh on each call.
        writeText("effect.json", document(c.keys));
        KWTParticleSystemQuad* system = CoreFunc::createKWTParticle("effect.json");
        ASSERT_EQ(system != nullptr, c.made) << c.what;
        if (!system) continue;
        EXPECT_EQ(system->getFrameCount(), c.frames) << c.what;
        // A texture must be present exactly when the system has at least one frame.
        EXPECT_EQ(system->getTexture() != nullptr, c.frames > 0) << c.what;
        for (size_t i = 0; i < c.rightU.size(); ++i)
            EXPECT_FLOAT_EQ(system->getFrame(int(i)).br.u, c.rightU[i]) << c.what << " frame " << i;
    }
    EXPECT_EQ(CoreFunc::createKWTParticle("missing.json"), nullptr);
    // The text stops after a comma, so parsing fails; like a missing file, this must give null and
    // not a half-built system.
    writeText("broken.json", "{\"maxParticles\": 3,");
    EXPECT_EQ(CoreFunc::createKWTParticle("broken.json"), nullptr);
}

}  // namespace

namespace {

TEST_F(QuadRendererTest, TheSampleDocumentsBuildTheirSystems) {
    engine::FileUtils::getInstance()->addSearchPath(std::string(TEST_DATA_DIR) + "/particles/");
    struct Case {
        const char* file;
        int frames;
        float emissionRate;
    };
    // The expected rates come to 85 and about 56.67 particles a second.
    const Case cases[] = {
        {"sparks_burst.json", 3, float(120 / 1.2 * 0.85)},
        {"ring_flash.json", 1, float(40 / 0.6 * 0.85)},
    };
    for (const Case& c : cases) {
        KWTParticleSystemQuad* system = CoreFunc::createKWTParticle(c.file);
        ASSERT_NE(system, nullptr) << c.file;
        EXPECT_EQ(system->getFrameCount(), c.frames) << c.file;
        EXPECT_FLOAT_EQ(system->getEmissionRate(), c.emissionRate) << c.file;
        for (int i = 0; i < 120; ++i) system->update(1.f / 60.f);
        // Stepping covers 120 / 60 = 2 seconds. A stopped system contributes 1 to the sum, so it
        // may be empty; the check fails just when a system is still active but has no particles.
        EXPECT_GT(system->getParticleCount() + (system->isActive() ? 0 : 1), 0) << c.file;
    }
}

}  // namespace

namespace {

// Moves a system into a batch and out again. Inside, its vertices live in the batch's atlas and
// its own quad list is empty; outside, it owns quads again.
TEST_F(QuadRendererTest, UnderABatchNodeTheQuadsGoToTheBatchAtlas) {
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage("sparks.png");
    engine::ParticleBatchNode* batch = engine::ParticleBatchNode::createWithTexture(sheet, 10);
    KWTParticleSystemQuad* system =
        KWTParticleSystemQuad::createWithJsonString(document({{"maxParticles", 3}}));
    // The frame is added before joining, so the system already uses the sheet's texture that the
    // batch was made with.
    system->addSpriteFrame("spark_1.png");
    batch->addChild(system);
    ASSERT_EQ(system->getBatchNode(), batch);
    EXPECT_TRUE(system->getQuads().empty());
    system->setSourcePosition(engine::Vec2(10, 20));
    system->setPosition(engine::Vec2(5, 5));
    system->addParticles(2);
    system->update(0.f);
    EXPECT_EQ(system->getUploadCount(), 0) << "the batch uploads, not the system";
    // The system's quads start at its atlas index, so the first particle is read from there and
    // not from a fixed slot.
    const engine::V3F_C4B_T2F_Quad& quad = batch->getTextureAtlas()->getQuads()[system->getAtlasIndex()];
    // Grouped particles under a batch are offset by the system's position.
    EXPECT_NEAR((quad.bl.vertices.x + quad.tr.vertices.x) / 2.f, 15.f, 1e-4);
    // The middle of two opposite corners is the particle's centre: source (10, 20) plus position
    // (5, 5) gives (15, 25).
    EXPECT_NEAR((quad.bl.vertices.y + quad.tr.vertices.y) / 2.f, 25.f, 1e-4);
    EXPECT_FLOAT_EQ(quad.tr.texCoords.u, 0.5f);
    // Out of the batch the system draws its own quads again.
    batch->removeChild(system, false);
    EXPECT_EQ(system->getBatchNode(), nullptr);
    // Leaving the batch restores room for all 3 particle slots, not just the 2 living ones.
    EXPECT_EQ(system->getQuads().size(), 3u);
    // The restored quads need an update to be filled. The centre's x is then 10 again, without the
    // 5 from the system's position.
    system->update(0.f);
    EXPECT_NEAR((system->getQuads()[0].bl.vertices.x + system->getQuads()[0].tr.vertices.x) / 2.f, 10.f,
                1e-4);
}

}  // namespace
