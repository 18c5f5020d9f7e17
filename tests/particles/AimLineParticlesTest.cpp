// The aim line's particle ribbon: the front/back split by the wave's phase,
// emission and movement only while visible, the emitter's sweep, and
// documents it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleTestSupport.h"
#include "engine/2d/Scene.h"
#include "particles/KWTParticleManger.h"
#include "particles/KWTParticleSystemCircle.h"

using json11::Json;

namespace {

constexpr float kPi = 3.14159265358979f;

class AimLineParticlesTest : public particletest::ParticleTest {
protected:
    // Particles born where the emitter stands, size 12 for their 10 s life.
    static KWTParticleManger* manager(const Json::object& keys = {}) {
        // The baseline emits 4 / 10 s = 0.4 particles a second. A radius of 20 makes one wave 2 x
        // pi x 20 = 125.7 points long, so two turns span 251.3 points.
        Json::object doc = {
            {"maxParticles", 4},          {"particleLifespan", 10.0}, {"startParticleSize", 12.0},
            {"finishParticleSize", -1.0}, {"radius", 20.0},           {"len", 300.0},
            {"turnsNumber", 2.0},         {"startColorAlpha", 1.0},   {"finishColorAlpha", 1.0}};
        // Assignment replaces a baseline value as well as adding a new key; an insert would leave
        // the baseline in place for a key it already holds.
        for (const auto& [key, value] : keys) doc[key] = value;
        return KWTParticleManger::createWithJsonString(Json(doc).dump());
    }
};

// The phase is the particle's x within one wave of 125.7 points: the first half goes to the front
// renderer, the second to the back one. So x = 157.1 wraps to 31.4 and is in front, while x =
// -31.4 wraps to 94.2 and is behind.
TEST_F(AimLineParticlesTest, TheWavePhaseSplitsParticlesIntoFrontAndBackAtTheirSizes) {
    struct Case {
        const char* what;
        float x;
        bool front;
        float factor;
    };
    const float r = 20.f;
    const Case cases[] = {
        {"a quarter wave: front, full size", r * kPi / 2.f, true, 1.f},
        {"three quarters: back, two thirds", r * 3.f * kPi / 2.f, false, 2.f / 3.f},
        {"a wave and a quarter on: front again", r * 5.f * kPi / 2.f, true, 1.f},
        {"left of the origin: brought into range", -r * kPi / 2.f, false, 2.f / 3.f},
    };
    for (const Case& c : cases) {
        KWTParticleManger* ribbon = manager();
        ASSERT_NE(ribbon, nullptr) << c.what;
        ribbon->setPosition(engine::Vec2(c.x, 50));
        // The particle is born where the ribbon stands, so the position has to be set first.
        ribbon->addParticles(1);
        // Hands the particles to the two renderers without stepping time, so neither age nor
        // movement disturbs the expected place and size.
        ribbon->updatePostionAndParticles();
        KWTParticleSystemCircle* drawn = c.front ? ribbon->getFrontRenderer() : ribbon->getBackRenderer();
        KWTParticleSystemCircle* other = c.front ? ribbon->getBackRenderer() : ribbon->getFrontRenderer();
        ASSERT_EQ(drawn->getParticleCount(), 1) << c.what;
        EXPECT_EQ(other->getParticleCount(), 0) << c.what;
        // The ribbon's size of 12 is scaled on the way to the renderer: 12 in front, 12 x 2/3 = 8
        // behind.
        EXPECT_NEAR(drawn->getExpansion().width[0], 12.f * c.factor, 1e-4) << c.what;
        // The midpoint of two opposite corners is the particle's centre whatever its size, so the
        // shrunken back particles can be checked against the same x.
        const auto& quad = drawn->getQuads()[0];
        EXPECT_NEAR((quad.bl.vertices.x + quad.tr.vertices.x) / 2.f, c.x, 1e-3) << c.what;
        EXPECT_NEAR((quad.bl.vertices.y + quad.tr.vertices.y) / 2.f, 50.f, 1e-3) << c.what;
    }
}

TEST_F(AimLineParticlesTest, EmitsAtCapacityOverLifeAndOnlyMovesWhileVisible) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Node* front = engine::Node::create();
    engine::Node* back = engine::Node::create();
    scene->addChild(back);
    scene->addChild(front);
    KWTParticleManger* ribbon =
        manager({{"maxParticles", 20}, {"particleLifespan", 4.0}, {"gravityy", -50.0}});
    // 20 particles over a 4 s life give 5 a second.
    EXPECT_FLOAT_EQ(ribbon->getEmissionRate(), 5.f);
    // The ribbon itself joins the front node together with its front renderer; the back renderer
    // goes to the other node, so things can be drawn between the two halves.
    ribbon->addToParint(front, back);
    EXPECT_EQ(ribbon->getParent(), front);
    EXPECT_EQ(ribbon->getFrontRenderer()->getParent(), front);
    EXPECT_EQ(ribbon->getBackRenderer()->getParent(), back);
    stepFrames(60);
    EXPECT_EQ(ribbon->getParticleCount(), 4);  // trunc(5 / s x 1 s), a float step short of 5
    // The sum matches the live count because each particle goes to exactly one of the two
    // renderers.
    const int drawn =
        ribbon->getFrontRenderer()->getParticleCount() + ribbon->getBackRenderer()->getParticleCount();
    EXPECT_EQ(drawn, 4);
    // Gravity pulls at 0.8 of its value: direction -40 / s after a second.
    EXPECT_LT(ribbon->getParticleData().modeA.dirY[0], -30.f);

    ribbon->setVisible(false);
    const float y = ribbon->getParticleData().posy[0];
    const int live = ribbon->getParticleCount();
    // Summed over both renderers, since the phase decides which of them receives the particles.
    const int uploads =
        ribbon->getFrontRenderer()->getUploadCount() + ribbon->getBackRenderer()->getUploadCount();
    stepFrames(30);
    // Half a second at 5 a second would have added two or three particles had the ribbon been
    // visible, and none is old enough to die.
    EXPECT_EQ(ribbon->getParticleCount(), live);
    // Compared exactly: a hidden particle must not move at all, although gravity has already given
    // it speed.
    EXPECT_EQ(ribbon->getParticleData().posy[0], y);
    EXPECT_GT(ribbon->getFrontRenderer()->getUploadCount() + ribbon->getBackRenderer()->getUploadCount(),
              uploads)
        << "still handed to the renderers every frame";
}

TEST_F(AimLineParticlesTest, TheEmitterSweepsByItsMoveTypeOrStaysPut) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    // Sweep width: radius x 2 pi x turns, 251.3 points for the baseline. The height of 300 is the
    // document's len.
    const float d = 20.f * 2.f * kPi * 2.f;
    struct Case {
        int type;
        engine::Vec2 start, end;
    };
    // Each type runs along a diagonal from a different corner of the 251.3 x 300 box.
    const Case cases[] = {
        {1, {0, 0}, {d, 300}},
        {2, {d, 0}, {0, 300}},
        {3, {0, 300}, {d, 0}},
        {4, {d, 300}, {0, 0}},
    };
    for (const Case& c : cases) {
        KWTParticleManger* ribbon = manager({{"moveType", c.type}, {"moveTime", 1.0}});
        scene->addChild(ribbon);
        // The start corner is already in place before the first frame is stepped.
        EXPECT_EQ(ribbon->getPosition(), c.start) << c.type;
        // Half of the 1 s moveTime, so the emitter should be at the middle of the diagonal, near
        // (125.7, 150).
        stepFrames(30);
        EXPECT_NEAR(ribbon->getPositionX(), (c.start.x + c.end.x) / 2.f, 0.5f) << c.type;
        EXPECT_NEAR(ribbon->getPositionY(), (c.start.y + c.end.y) / 2.f, 0.5f) << c.type;
        stepFrames(31);
        // Frame 61 is just past the end of the sweep. A frame covers 251.3 / 60 = 4.2 points, so
        // the tolerance of 5 allows for one frame of the next sweep.
        EXPECT_NEAR(ribbon->getPositionX(), c.start.x, 5.f) << c.type << ": back to the start";
    }
    KWTParticleManger* still = manager();
    still->setPosition(engine::Vec2(40, 60));
    scene->addChild(still);
    stepFrames(60);
    EXPECT_EQ(still->getPosition(), engine::Vec2(40, 60));
    // Without a moveType no action is started, so a position set by the caller holds.
    EXPECT_EQ(still->getNumberOfRunningActions(), 0u);
}

TEST_F(AimLineParticlesTest, AMovingEmitterLaunchesAtFivePointsASecond) {
    KWTParticleManger* ribbon = manager({{"maxParticles", 50}, {"particleLifespan", 1.0}});
    ribbon->update(0.1f);  // not moved: launched at rest
    ASSERT_GT(ribbon->getParticleCount(), 0);
    EXPECT_EQ(ribbon->getParticleData().modeA.dirX[0], 0.f);
    // A jump of 30 points between two updates. The launch speed stays 5 and does not grow with the
    // distance moved.
    ribbon->setPosition(engine::Vec2(30, 0));
    // New particles are appended, so the old count is the index of the first one born after the
    // move. This holds because nothing dies within 0.2 s of a 1 s life.
    const int before = ribbon->getParticleCount();
    ribbon->update(0.1f);
    ASSERT_GT(ribbon->getParticleCount(), before);
    EXPECT_NEAR(ribbon->getParticleData().modeA.dirX[size_t(before)], 5.f, 1e-4);
}

TEST_F(AimLineParticlesTest, BuiltInFormsAndDocumentsItRefuses) {
    KWTParticleManger* sweep = KWTParticleManger::createWithAll(30, 10.f, 200.f, 1.f);
    ASSERT_NE(sweep, nullptr);
    EXPECT_FLOAT_EQ(sweep->getEmissionRate(), 30.f);
    EXPECT_EQ(sweep->getNumberOfRunningActions(), 1u);
    KWTParticleManger* slow = KWTParticleManger::createWithTotalParticles(40);
    ASSERT_NE(slow, nullptr);
    // With a life of 10 s, 40 particles give 4 a second.
    EXPECT_FLOAT_EQ(slow->getEmissionRate(), 4.f);
    EXPECT_FLOAT_EQ(slow->getLife(), 10.f);

    for (const char* text : {"[]", "{\"maxParticles\": 0}", "{\"maxParticles\": 1e12}", "not json"})
        EXPECT_EQ(KWTParticleManger::createWithJsonString(text), nullptr) << text;

    // No radius and no life: no division by zero, every particle in front.
    KWTParticleManger* flat = manager({{"radius", 0.0}, {"particleLifespan", 0.0}});
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->getEmissionRate(), 0.f);
    // addParticles does not depend on the emission rate, which is 0 here.
    flat->addParticles(3);
    flat->updatePostionAndParticles();
    EXPECT_EQ(flat->getFrontRenderer()->getParticleCount(), 3);
    EXPECT_TRUE(std::isfinite(flat->getFrontRenderer()->getExpansion().width[0]));
    // Particles with no life are gone after the first update that passes time.
    flat->update(0.1f);
    EXPECT_EQ(flat->getParticleCount(), 0);
}

}  // namespace

namespace {

TEST_F(AimLineParticlesTest, TheSampleRibbonSweepsAndFillsBothHalves) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(
        std::string(TEST_DATA_DIR) + "/particles/aim_line_ribbon.json");
    KWTParticleManger* ribbon = KWTParticleManger::createWithJsonString(text);
    ASSERT_NE(ribbon, nullptr);
    // Both halves may share one parent; the split between the renderers does not depend on it.
    ribbon->addToParint(scene, scene);
    stepFrames(120);
    EXPECT_GT(ribbon->getFrontRenderer()->getParticleCount(), 0);
    EXPECT_GT(ribbon->getBackRenderer()->getParticleCount(), 0);
    EXPECT_LE(ribbon->getParticleCount(), 80);
}

}  // namespace
