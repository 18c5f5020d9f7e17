// Streaks, shock waves and beams: what each draws with, where it goes frame
// by frame, and when it lets go.
#include <cmath>

#include "ExtensionsFixture.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/RenderTexture.h"
#include "engine/base/WeakRef.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "common/support/spine/QCoreSpine.h"
#include "extesions/CensLaser.h"
#include "extesions/MotionStreakUtils.h"
#include "extesions/SockWave.h"
#include "extesions/SockWaveNode.h"

namespace {

using engine::Vec2;
using extesions_test::ExtensionsTest;
using extesions_test::kFrame;

// The driver sits in the scene while its ribbon goes to the bubble's own parent, so the two are
// watched separately. The bubble moves 10 points a frame, past the 1-point minimum segment, and
// ten frames (about 0.17 s) end well inside the 0.5 s fade, so the first points are still there to
// count.
TEST_F(ExtensionsTest, StreakDriverLaysTheRibbonBehindItsTargetOnlyWhileStarted) {
    writePictures({"_motionStreak.png"});
    engine::Node* board = engine::Node::create();
    scene->addChild(board);
    engine::Node* bubble = engine::Node::create();
    board->addChild(bubble);
    engine::WeakRef<engine::Node> held(bubble);
    MotionStreakData data;
    data.fade = 0.5f;
    data.minSegment = 1.f;
    data.stroke = 20.f;
    data.texturePath = "_motionStreak.png";
    data.color = engine::Color3B(255, 200, 0);
    MotionStreakUtils* driver = MotionStreakUtils::createWithData(data, bubble);
    ASSERT_NE(driver, nullptr);
    engine::MotionStreak* streak = driver->getMotionStreak();
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getParent(), board);
    EXPECT_EQ(driver->getParent(), scene);
    stepFrames(10);
    EXPECT_TRUE(streak->getPoints().empty()) << "nothing moves the streak before start";

    driver->start();
    for (int i = 1; i <= 10; ++i) {
        bubble->setPosition(Vec2(0, 10.f * float(i)));
        stepFrames(1);
    }
    ASSERT_FALSE(streak->getPoints().empty());
    // The last of the ten steps puts the bubble at 10 × 10 = 100, and the newest point is at the
    // back of the list.
    EXPECT_EQ(streak->getPoints().back().position, Vec2(0, 100));
    const size_t points = streak->getPoints().size();
    EXPECT_LE(points, 10u) << "one point a frame: the streak's own update stays off";

    // The driver holds the bubble until it leaves the scene.
    bubble->removeFromParent();
    stepFrames(1);
    EXPECT_NE(held.get(), nullptr);
    // Both raw pointers may dangle after end(), so they are handed to weak references while they
    // are still valid.
    engine::WeakRef<MotionStreakUtils> alive(driver);
    engine::WeakRef<engine::MotionStreak> ribbon(streak);
    driver->end();
    stepFrames(1);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(ribbon.get(), nullptr) << "the ribbon left the board with the driver";
    EXPECT_EQ(board->getChildrenCount(), 0u);
    EXPECT_EQ(held.get(), nullptr);
}

// Each case puts a bubble to the right of a wave origin at (100, 300) and follows it until the
// shaker removes itself. The expected waits are distance / 400: 30 / 400 = 0.075 s, 630 / 400 =
// 1.575 s. The amplitudes fit 30 less 0.05 for each point beyond 30: 30 − 0.05 × 70 = 26.5 at 100
// points, 30 − 0.05 × 600 = 0 at 630.
TEST_F(ExtensionsTest, WaveNodesSwingWhenTheWaveArrivesAndRestAfter) {
    struct Case {
        const char* what;
        float distance;
        float amplitude;
        float wait;
    };
    for (const Case& c : {Case{"at 30 points", 30, 30, 0.075f}, Case{"at 100 points", 100, 26.5f, 0.25f},
                          Case{"at 630 points", 630, 0, 1.575f}}) {
        SCOPED_TRACE(c.what);
        engine::Node* bubble = engine::Node::create();
        bubble->setPosition(Vec2(100 + c.distance, 300));
        scene->addChild(bubble);
        SockWaveNode* shaker = SockWaveNode::create();
        scene->addChild(shaker);
        engine::WeakRef<SockWaveNode> alive(shaker);
        shaker->setup(Vec2(100, 300), bubble);
        EXPECT_FLOAT_EQ(shaker->getAmplitude(), c.amplitude);
        EXPECT_FLOAT_EQ(shaker->getWaitTime(), c.wait);
        int swung = 0;
        float furthest = 0.f;
        // 300 frames are 5 s, well past the longest wait of 1.575 s. The weak reference ends the
        // loop as soon as the shaker is gone, and the cap keeps a shaker that stays from looping
        // forever.
        for (int frame = 0; frame < 300 && alive.get(); ++frame) {
            stepFrames(1);
            const Vec2 p = bubble->getPosition();
            EXPECT_FLOAT_EQ(p.y, 300.f) << "the swing runs along the line from the origin";
            if (p.x != 100 + c.distance) ++swung;
            furthest = std::max(furthest, std::fabs(p.x - (100 + c.distance)));
        }
        EXPECT_EQ(alive.get(), nullptr) << "removes itself once the swing has died out";
        EXPECT_EQ(bubble->getPosition(), Vec2(100 + c.distance, 300)) << "back at rest";
        EXPECT_LE(furthest, c.amplitude + 1e-3f);
        // A swing is required where the amplitude is above 0 and forbidden where it is 0, so the
        // bubble at 630 points must stay exactly still.
        EXPECT_EQ(swung > 0, c.amplitude > 0);
    }
}

// Prepares what a beam draws with before a test creates one: the five pictures and a program
// cached as "laser". The base SetUp has to run first, since it empties the program cache and makes
// the folder that the pictures are written to.
class BeamTest : public ExtensionsTest {
protected:
    void SetUp() override {
        ExtensionsTest::SetUp();
        writePictures({"mask.png", "mask2.png", "noise.png", "noise2.png"});
        // light2.png: a PNG header of 50 × 20.
        drawtest::Bytes light = drawtest::kPng64x32;
        // A PNG header stores width and height as big-endian 32-bit numbers in bytes 16–19 and
        // 20–23. Both 64 and 32 fit in the last byte, so changing bytes 19 and 23 is enough.
        light[19] = 50;
        light[23] = 20;
        writeBytes("light2.png", light);
        engine::GLProgram* laser = engine::GLProgram::createWithByteArrays(
            "attribute vec4 a_position; void main() { gl_Position = a_position; }",
            "uniform sampler2D u_maskTex; uniform sampler2D u_maskTex2; uniform sampler2D u_noiseTex;\n"
            "uniform sampler2D u_noiseTex2; uniform float u_time; void main() { gl_FragColor = vec4(u_time); }");
        engine::GLProgramCache::getInstance()->addGLProgram(laser, "laser");
    }
};

// A half is centred on the middle of the beam and stretched to its length over the 50-point
// picture width: 100 / 50 = 2, 125 / 50 = 2.5. The colour carries that stretch, red the whole part
// and green the hundredths, so 2.5 gives red 2 and green 50. Rotation is clockwise in degrees, so
// a beam pointing straight up has 270 rather than 90.
TEST_F(BeamTest, HalvesSpanTheBeamAndTellTheShaderTheirStretch) {
    struct Case {
        const char* what;
        Vec2 start, end;
        Vec2 position;
        float rotation, scaleX;
        engine::Color3B color;  // of the first half
    };
    const Case cases[] = {
        {"to the right", {0, 0}, {100, 0}, {50, 0}, 0, 2, {2, 0, 30}},
        {"straight up", {0, 0}, {0, 100}, {0, 50}, 270, 2, {2, 0, 30}},
        {"down and left", {0, 0}, {-60, -80}, {-30, -40}, 126.869896f, 2, {2, 0, 30}},
        {"a stretch of 2.5", {10, 10}, {135, 10}, {72.5f, 10}, 0, 2.5f, {2, 50, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CensLaser* beam = CensLaser::create();
        ASSERT_NE(beam, nullptr);
        beam->setStart(c.start);
        beam->setEnd(c.end);
        // The halves share place, turn and stretch; the sign from getPorN() and the blue value, 30
        // or 40, tell them apart.
        for (int i = 0; i < 2; ++i) {
            CensHalfLaser* half = beam->getHalf(i);
            EXPECT_EQ(half->getPosition(), c.position);
            EXPECT_NEAR(half->getRotation(), c.rotation, 1e-3f);
            EXPECT_NEAR(half->getScaleX(), c.scaleX, 1e-5f);
            EXPECT_FLOAT_EQ(half->getScaleY(), 0.4f);
            EXPECT_EQ(half->getBlendFunc(), (engine::BlendFunc{engine::gl::ONE, engine::gl::ONE}));
            EXPECT_EQ(half->getPorN(), i == 0 ? 1 : -1);
            engine::Color3B expected = c.color;
            expected.b = i == 0 ? 30 : 40;
            EXPECT_EQ(half->getColor(), expected);
        }
    }
}

TEST_F(BeamTest, HalvesRunTheLaserProgramWithTheirTexturesAndAWrappingClock) {
    CensLaser* beam = CensLaser::create();
    scene->addChild(beam);
    CensHalfLaser* half = beam->getHalf(0);
    engine::GLProgramState* state = half->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getGLProgram(), engine::GLProgramCache::getInstance()->getGLProgram("laser"));
    for (const char* name : {"u_maskTex", "u_maskTex2", "u_noiseTex", "u_noiseTex2"}) {
        const auto* value = state->getUniformValue(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(value->type, engine::GLProgramState::UniformValue::Type::TEXTURE) << name;
    }
    stepFrames(6);
    EXPECT_NEAR(state->getUniformValue("u_time")->v[0], 0.1f, 1e-4f);
    // Six frames have brought the clock to 0.1, and 0.1 + 9999.95 is just over 10000, so this one
    // step must set it back to exactly 0 instead of carrying the rest over.
    half->update(9999.95f);
    EXPECT_EQ(half->getElapsed(), 0.f) << "the clock restarts before it reaches 10000";
    beam->stopUpdate();
    stepFrames(6);
    EXPECT_EQ(half->getElapsed(), 0.f);
}

// Capturing depends on two things at once: the wave is playing and the scene manager has a game
// scene. The test takes away the first by letting the animation run out and the second by clearing
// the scene, and each time the count of captures must stand still.
TEST_F(ExtensionsTest, ShockWaveCapturesTheLevelWhilePlayingAndFramesItsRing) {
    MNorGameScene* game = MNorGameScene::create();
    director()->replaceScene(game);
    stepFrames(1);
    TQSceneMng::getInstance()->setGameScene(game);
    engine::Layer* battle = game->getMGameLayer()->getBattleLayer();
    battle->setPosition(Vec2(20, 200));

    SockWave* wave = SockWave::create();
    game->addChild(wave);
    wave->setup();
    ASSERT_NE(wave->getRenderTarget(), nullptr);
    ASSERT_NE(wave->getWaveAnimation(), nullptr);
    EXPECT_FALSE(wave->isVisible());
    EXPECT_FLOAT_EQ(wave->getWaveAnimation()->getRotationSkewX(), 180.f);
    engine::GLProgramState* state = wave->getWaveAnimation()->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getUniformValue("u_add0")->textureName,
              wave->getRenderTarget()->getSprite()->getTexture()->getName());

    wave->bind2battleLayer(Vec2(320, 600));
    // The battle layer sits at (20, 200), so the point (320, 600) is (320 − 20, 600 − 200) = (300,
    // 400) inside it.
    EXPECT_EQ(wave->getBattlePoint(), Vec2(300, 400));
    wave->play();
    EXPECT_TRUE(wave->isVisible());
    stepFrames(2);
    EXPECT_GE(wave->getRenderTarget()->getBeginCount(), 1);
    EXPECT_EQ(wave->getRenderTarget()->getBeginCount(), wave->getRenderTarget()->getEndCount());
    EXPECT_EQ(wave->getWaveAnimation()->getPosition(), Vec2(320, 600));
    const engine::Size screen = director()->getWinSize();
    const auto* box = state->getUniformValue("u_min_max");
    ASSERT_NE(box, nullptr);
    // The box is a square around (320, 600), 100 points to each side at this moment, given as
    // fractions of the window: x from 320 − 100 = 220 to 420, y from 500 to 700.
    EXPECT_FLOAT_EQ(box->v[0], 220.f / screen.width);
    EXPECT_FLOAT_EQ(box->v[1], 500.f / screen.height);
    EXPECT_FLOAT_EQ(box->v[2], 420.f / screen.width);
    EXPECT_FLOAT_EQ(box->v[3], 700.f / screen.height);

    // "wave_1" lasts 0.6 s; then the wave hides and stops capturing.
    stepFrames(40);
    EXPECT_FALSE(wave->isVisible());
    const int captures = wave->getRenderTarget()->getBeginCount();
    stepFrames(5);
    EXPECT_EQ(wave->getRenderTarget()->getBeginCount(), captures);

    // Outside a level the update draws nothing.
    TQSceneMng::getInstance()->setGameScene(nullptr);
    wave->play();
    stepFrames(2);
    EXPECT_EQ(wave->getRenderTarget()->getBeginCount(), captures);
    wave->removeFromParent();
}

}  // namespace
