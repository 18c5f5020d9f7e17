// The aim line follows the aim: segments, their scales and uniforms, the two
// emitters and their pictures, the textures of colours and boosters; and the
// collision walk's step.
#include <cmath>
#include <vector>

#include "ExtensionsFixture.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/SkillsModule/SkillType.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "extesions/AimLine.h"
#include "extesions/MLineFunction.h"

namespace {

using engine::Vec2;
using extesions_test::ExtensionsTest;

// A level scene whose playfield sits 100 points up the screen, with the aim
// line on the shooter's spot (320, 150) of the scene.
class AimLineTest : public ExtensionsTest {
protected:
    // The order counts: the pictures exist before the cache loads them, and one frame is stepped
    // after replaceScene so that the new scene is running before the scene manager and the line
    // are given it. The line becomes a child of the scene, not of the wrapper layer, so path
    // points need the conversion done by local().
    void SetUp() override {
        ExtensionsTest::SetUp();
        writePictures({"aim_line_0_top.png", "aiming_line_mask.jpg", "frames.png"});
        // These are the texture sets the tests reach: 2 and 3 for yellow and green, 100 for the
        // rainbow booster, 0 for a booster that is not known.
        for (int index : {0, 2, 3, 100})
            writePictures({"aim_line_" + std::to_string(index) + "_top.png",
                           "aim_line_" + std::to_string(index) + "_base.png"});
        frames = engine::TextureCache::getInstance()->addImage("frames.png");
        // Frame c starts at x = 8c of one shared picture, so all eight frames have the same
        // texture. Comparing an emitter's texture with frames therefore shows that a colour frame
        // was used, but not which one.
        for (int c = 0; c < 8; ++c)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(frames, engine::Rect(float(c) * 8, 0, 8, 8)),
                "game_ui_upline_" + std::to_string(c) + ".png");
        game = MNorGameScene::create();
        game->getGameWrapperLayer()->setPosition(Vec2(0, 100));
        director()->replaceScene(game);
        stepFrames(1);
        TQSceneMng::getInstance()->setGameScene(game);
        line = AimLine::create();
        ASSERT_NE(line, nullptr);
        line->setPosition(Vec2(320, 150));
        game->addChild(line);
    }
    void TearDown() override {
        // The singleton outlives the test, so it has to let go of the scene before the base class
        // tears things down.
        TQSceneMng::getInstance()->setGameScene(nullptr);
        ExtensionsTest::TearDown();
    }
    // A playfield point in the aim line's space.
    static Vec2 local(const Vec2& p) { return p + Vec2(0, 100) - Vec2(320, 150); }
    // Reads only the first float of the value. An unset uniform gives NAN, which equals nothing,
    // so the float comparison fails instead of the test crashing.
    static float uniform(engine::Sprite* s, const char* name) {
        const auto* v = s->getGLProgramState()->getUniformValue(name);
        return v ? v->v[0] : NAN;
    }
    engine::Node* endEmitter() const { return line->getEndHolder()->getChildren().at(0); }
    // The cast gives null if the holder's first child is not a quad particle system, so the
    // emitter has to stay the first child.
    engine::ParticleSystemQuad* emitter(engine::Node* holder) const {
        return dynamic_cast<engine::ParticleSystemQuad*>(holder->getChildren().at(0));
    }

    engine::Texture2D* frames = nullptr;
    MNorGameScene* game = nullptr;
    AimLine* line = nullptr;
};

// Checks the state before any path has been set: both segments and both holders are hidden, and
// the texture index -1 means no set has been picked yet.
TEST_F(AimLineTest, StartsHiddenWithItsProgramAndEmitters) {
    for (size_t i = 0; i < 2; ++i) {
        engine::Sprite* s = line->getSegment(i);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->isVisible());
        ASSERT_NE(s->getGLProgramState(), nullptr);
        EXPECT_NE(s->getGLProgramState()->getGLProgram()->getVertexFile().find("aim_line.vert"),
                  std::string::npos);
        EXPECT_FLOAT_EQ(uniform(s, "u_factor"), 0.15f);
        EXPECT_FLOAT_EQ(uniform(s, "u_y_repeat"), 1.f);
        // Repeat wrapping goes with u_y_repeat: values above 1 tile the picture along the segment
        // instead of smearing its last row.
        EXPECT_EQ(s->getTexture()->getTexParameters().wrapS, engine::gl::REPEAT);
    }
    EXPECT_FALSE(line->getBounceHolder()->isVisible());
    EXPECT_FALSE(line->getEndHolder()->isVisible());
    EXPECT_EQ(emitter(line->getEndHolder())->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
    EXPECT_EQ(line->getTextureIndex(), -1);
}

TEST_F(AimLineTest, SegmentsScalesAndEmittersFollowThePath) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        bool bank;
        // The bank rows fit one rule: factor0 is the second leg's share of the two drawn legs, but
        // at least 0.5. Legs of 300 and 100 give 0.25, raised to 0.5; legs of 100 and 300 give
        // 0.75. The second segment is as wide as factor0, and factor1 is three quarters of it,
        // 0.75 * 0.75 = 0.5625.
        float width0, factor0, width1, factor1;
        // It is the heading of the last drawn leg: 90 for a leg to the right, 180 for one going
        // down.
        float heading;  // of the end emitter
    };
    // All rows run on the same line object, so each call has to replace what the row before it
    // left. The zeros in the straight row are fillers, as the loop leaves before reading them.
    const Case cases[] = {
        {"straight shot", {{320, 100}, {320, 600}}, false, 1, 0.3f, 0, 0, 0},
        {"bank 300 then 100", {{320, 100}, {320, 400}, {420, 400}}, true, 1, 0.5f, 0.5f, 0.375f, 90},
        {"bank 100 then 300", {{320, 100}, {420, 100}, {420, 400}}, true, 1, 0.75f, 0.75f, 0.5625f, 0},
        {"legs past the second are not drawn", {{320, 100}, {220, 100}, {220, 0}, {0, 0}}, true, 1, 0.5f,
         0.5f, 0.375f, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        line->setLinePosition(c.path, BubColor_Red, -1);
        engine::Sprite* s0 = line->getSegment(0);
        engine::Sprite* s1 = line->getSegment(1);
        EXPECT_TRUE(s0->isVisible());
        EXPECT_EQ(s1->isVisible(), c.bank);
        EXPECT_EQ(line->getBounceHolder()->isVisible(), c.bank);
        EXPECT_TRUE(line->getEndHolder()->isVisible());
        // With a bank the line ends at the third point even when the path goes on. In the last row
        // that is (220, 0), and (0, 0) is ignored.
        const Vec2 end = local(c.path[c.bank ? 2 : 1]);
        EXPECT_EQ(line->getEndHolder()->getPosition(), end);
        if (c.bank) EXPECT_EQ(line->getBounceHolder()->getPosition(), local(c.path[1]));
        EXPECT_FLOAT_EQ(endEmitter()->getRotation(), c.heading);

        const float d0 = c.path[0].distance(c.path[1]);
        EXPECT_FLOAT_EQ(s0->getScaleX(), c.width0);
        // The scale divides by 256, the length one unscaled segment covers. A 500 point leg is
        // scaled by 500 / 256 = 1.953, and u_y_repeat gets the same number, so the pattern keeps
        // its size however long the leg is.
        EXPECT_FLOAT_EQ(s0->getScaleY(), d0 / 256.f);
        EXPECT_FLOAT_EQ(uniform(s0, "u_factor"), c.factor0);
        EXPECT_FLOAT_EQ(uniform(s0, "u_y_repeat"), d0 / 256.f);
        // A segment sits on the middle of its leg. For the straight shot the local ends are (0,
        // 50) and (0, 550), so its position is (0, 300).
        EXPECT_EQ(s0->getPosition(), (local(c.path[0]) + local(c.path[1])) * 0.5f);
        EXPECT_FLOAT_EQ(s0->getRotation(), AimLine::headingOf(c.path[1] - c.path[0]));
        if (!c.bank) continue;
        EXPECT_FLOAT_EQ(s1->getScaleX(), c.width1);
        EXPECT_FLOAT_EQ(uniform(s1, "u_factor"), c.factor1);
        EXPECT_FLOAT_EQ(s1->getScaleY(), c.path[1].distance(c.path[2]) / 256.f);
    }
}

TEST_F(AimLineTest, ColoursAndBoostersPickTexturesAndFrames) {
    auto texturePath = [&](size_t i) { return line->getSegment(i)->getTexture()->getPath(); };
    // Asks the cache for the base picture of the current index and compares its GL name with the
    // texture bound to u_add0. Call it only after setLinePosition, when both the index and the
    // uniform have been set.
    auto basePath = [&](size_t i) {
        const auto* v = line->getSegment(i)->getGLProgramState()->getUniformValue("u_add0");
        return engine::TextureCache::getInstance()->addImage("aim_line_" + std::to_string(line->getTextureIndex()) +
                                                             "_base.png")
                   ->getName() == v->textureName;
    };
    const std::vector<Vec2> path = {{320, 100}, {320, 600}};
    line->setLinePosition(path, BubColor_Yellow, -1);  // colour index 2
    EXPECT_EQ(line->getTextureIndex(), 2);
    EXPECT_NE(texturePath(0).find("aim_line_2_top.png"), std::string::npos);
    EXPECT_NE(texturePath(1).find("aim_line_2_top.png"), std::string::npos);
    EXPECT_TRUE(basePath(0));
    EXPECT_EQ(emitter(line->getEndHolder())->getTexture(), frames);

    // The same colour again swaps nothing: a texture set in between stays.
    engine::Texture2D* other = engine::TextureCache::getInstance()->addImage("frames.png");
    // The cache hands back the frames texture, which is not the top picture of set 2, so a
    // needless reload would show up as a changed pointer.
    line->getSegment(0)->setTexture(other);
    line->setLinePosition(path, BubColor_Yellow, -1);
    EXPECT_EQ(line->getSegment(0)->getTexture(), other);

    struct Case {
        const char* what;
        int booster;
        int index;
    };
    // The index goes from 2 to 100, 3 and 0, so each row forces a real swap. A known booster
    // overrides the colour, -1 leaves the choice to the colour, and an unknown booster falls back
    // to 0 and not to green's 3.
    for (const Case& c : {Case{"rainbow", SkillType_Rainbow, 100}, Case{"no booster", -1, 3},
                          Case{"unknown booster", 7, 0}}) {
        SCOPED_TRACE(c.what);
        line->setLinePosition(path, BubColor_Green, c.booster);  // colour index 3
        EXPECT_EQ(line->getTextureIndex(), c.index);
        EXPECT_NE(texturePath(0).find("aim_line_" + std::to_string(c.index) + "_top.png"), std::string::npos);
    }
    // The emitters keep the colour's frame whatever aims.
    line->setLinePosition(path, BubColor_Green, SkillType_Rainbow);
    EXPECT_EQ(emitter(line->getEndHolder())->getTexture(), frames);
    EXPECT_EQ(emitter(line->getBounceHolder())->getTexture(), frames);
}

TEST_F(AimLineTest, HeadingIsClockwiseFromStraightUp) {
    struct Case {
        Vec2 d;
        float heading;
    };
    // The expected values lie in (-180, 180], as atan2(x, y) in degrees would give: straight down
    // is +180 and left is -90. The zero vector counts as straight up, so a leg without length
    // still gets a usable rotation.
    for (const Case& c : {Case{{0, 1}, 0}, Case{{0, 0}, 0}, Case{{0, -1}, 180}, Case{{1, 0}, 90}, Case{{-1, 0}, -90},
                          Case{{1, 1}, 45}, Case{{-1, 1}, -45}, Case{{-1, -1}, -135}, Case{{1, -1}, 135}}) {
        EXPECT_NEAR(AimLine::headingOf(c.d), c.heading, 1e-3f) << c.d.x << "," << c.d.y;
    }
}

TEST(MLineFunctionTest, StepsAtMostOneBubbleRadius) {
    // The instance is shared by the whole process, so one left over with another size has to be
    // dropped first.
    MLineFunction::resetForTest();
    // The sizes are cut to whole numbers, not rounded: 1136.9 becomes 1136.
    MLineFunction::makeInstance(640.5f, 1136.9f);
    MLineFunction* walk = MLineFunction::getInstance();
    EXPECT_EQ(walk->getWidth(), 640);
    EXPECT_EQ(walk->getHeight(), 1136);
    struct Case {
        Vec2 from, to, step;
    };
    // A step covers 29 points towards the target, or lands on it when it is nearer, so 20 points
    // away gives the target itself. With both points equal the walk stays put, where scaling by a
    // zero length would give NaN.
    for (const Case& c : {Case{{0, 0}, {100, 0}, {29, 0}}, Case{{0, 0}, {20, 0}, {20, 0}},
                          Case{{5, 5}, {5, 5}, {5, 5}}, Case{{0, 0}, {0, -290}, {0, -29}}}) {
        EXPECT_EQ(walk->goAStep(c.from, c.to), c.step);
        EXPECT_EQ(walk->backAStep(c.from, c.to), c.step);
    }
}

}  // namespace
