// The JSON particle system under stepped time with seeded rand(): emission
// rate and cap, duration, the laws, wind and extra velocity, finish values,
// frame animation, rotation to the launch direction, removal on finish, and
// hostile documents (short tables, zero life and wind cycle).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ParticleTestSupport.h"
#include "engine/2d/Scene.h"
#include "engine/base/EffectRandom.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"
#include "particles/KWTParticleSystemQuad.h"

using json11::Json;
using particletest::document;
using particletest::Draws;
using particletest::identityTable;

namespace {

class JsonParticleSystemTest : public particletest::ParticleTest {};

TEST_F(JsonParticleSystemTest, EmitsAtCapacityOverLifeTimesPointEightFiveAndNeverPastTheCap) {
    // 100 / 10 s x 0.85 = 8.5 particles a second.
    KWTParticleSystem* system = KWTParticleSystem::createWithJsonString(
        document({{"maxParticles", 100}, {"particleLifespan", 10.0}}));
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 8.5f);
    struct Point {
        int frame;
        int live;
    };
    // The whole part of 8.5 a second: 8.5 after 1 s, 25.5 after 3 s and 76.5 after 9 s. Frame 540
    // is still inside the 10 s life, so the live count equals the number emitted.
    const Point points[] = {{60, 8}, {180, 25}, {540, 76}};
    int frame = 0;
    for (const Point& point : points) {
        // The frame counter carries over between points, so each one adds only the frames it still
        // lacks.
        for (; frame < point.frame; ++frame) system->update(1.f / 60.f);
        EXPECT_EQ(system->getParticleCount(), point.live) << "after frame " << point.frame;
    }

    // Half the global factor: never more than 5 of 10 alive, and once the
    // first die the counter, grown while full, refills at once.
    KWTParticleSystem::setTotalParticleCountFactor(0.5f);
    KWTParticleSystem* capped = KWTParticleSystem::createWithJsonString(
        document({{"maxParticles", 10}, {"particleLifespan", 1.0}, {"particleLifespanVariance", 0.0}}));
    // previous holds the last frame's live count. The refill check waits until most has reached 5,
    // because counts of 1 to 4 are normal during the first climb.
    int most = 0, dips = 0, previous = 0;
    for (int i = 0; i < 240; ++i) {
        capped->update(1.f / 60.f);
        const int live = capped->getParticleCount();
        most = std::max(most, live);
        // Counts each fall from a full 5. Without at least one such fall the refill check would
        // never have run, and the test would pass while proving nothing.
        if (previous == 5 && live < 5) ++dips;
        // A death frees room that the next frame fills at once.
        if (previous > 0 && previous < 5 && most == 5) EXPECT_EQ(live, 5) << "frame " << i;
        previous = live;
    }
    EXPECT_EQ(most, 5);
    EXPECT_GT(dips, 0);
    // The factor is static and shared by every system, so it is put back for those created later.
    KWTParticleSystem::setTotalParticleCountFactor(1.f);
}

// The document is written out by hand so that it has no duration key; the duration then reads 0,
// which ends emission after one update, whereas -1 would keep it running.
TEST_F(JsonParticleSystemTest, WithoutADurationItStopsAfterItsFirstEmittingFrame) {
    KWTParticleSystem* system = KWTParticleSystem::createWithJsonString(
        R"({"maxParticles": 50, "particleLifespan": 1, "speed": 10})");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getDuration(), 0.f);
    // One long step lets the single emitting frame produce many particles, which makes a second
    // emission easy to notice.
    system->update(0.5f);
    EXPECT_FALSE(system->isActive());
    const int emitted = system->getParticleCount();
    EXPECT_EQ(emitted, 21);  // trunc(42.5 / s x 0.5 s)
    // At 0.75 s all particles are still within their 1 s life, so an unchanged count means that
    // nothing was emitted and nothing died.
    system->update(0.25f);
    EXPECT_EQ(system->getParticleCount(), emitted);
    // 1.75 s in total is past the life of 1 s, so the system empties and stays empty.
    system->update(1.f);
    EXPECT_EQ(system->getParticleCount(), 0);
}

// One particle through its 2 s life at half-second steps: every value the
// update rules give at 25 % and 50 % of life.
TEST_F(JsonParticleSystemTest, OneParticleFollowsItsLawsWindAndExtraVelocity) {
    // 101 entries cover the indices 0 to 100. Every entry but the two the steps land on is 0, so
    // reading a neighbouring index would change x.
    Json::array wind(101, 0.0);
    wind[50] = 2.0;   // phase 50 after the first step (cycle 1 s: 100 per second)
    wind[100] = 3.0;  // phase 100 after the second
    // A constant 10 at each percent of the life: this velocity is added to the movement and does
    // not build up as the wind does.
    Json::array xOffset(101, 10.0);
    const std::string doc = document({
        {"finishParticleSizeWidth", 40.0},
        {"sizeWidthChangeLaw", identityTable()},
        {"sizeHeightChangeLaw", Json::array{0, 50}},  // short: later entries read 50
        {"finishParticleSizeHeight", 30.0},
        {"startColorRed", 1},
        {"startColorGreen", 0.5},
        {"startColorBlue", 0},
        {"finishColorRed", 0},
        {"finishColorGreen", 0.5},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0},
        {"colorAChangeLaw", identityTable()},
        {"rotationStart", 0},
        {"rotationEnd", 90},
        {"spinChangeLaw", identityTable()},
        {"gravityy", -100.0},
        {"maxWindX", 4.0},
        {"windCycle", 1.0},
        {"windOffset", wind},
        {"speedXOffset", xOffset},
    });
    KWTParticleSystem* system = KWTParticleSystem::createWithJsonString(doc);
    ASSERT_NE(system, nullptr);
    // Adds one particle directly, so its birth does not depend on the emission timer.
    system->addParticles(1);
    // References to the live arrays, so each step below reads the values of the latest update.
    const auto& d = system->getParticleData();
    const auto& e = system->getExpansion();

    struct Step {
        float percent, width, height, red, alpha, rotation, x, y, ttl;
    };
    // x: wind 4 x 2 = 8 gives direction 4 after 0.5 s (x += 2), extra 10 gives
    // x += 5; then wind 4 x 3 = 12 lifts the direction to 10 (x += 5, += 5).
    // y: gravity -100: direction -50 then -100, so y -25 then -75.
    const Step steps[] = {
        {25.f, 25.f, 20.f, 0.75f, 0.75f, 22.5f, 7.f, -25.f, 1.5f},
        {50.f, 30.f, 20.f, 0.5f, 0.5f, 45.f, 17.f, -75.f, 1.0f},
    };
    for (const Step& step : steps) {
        system->update(0.5f);
        ASSERT_EQ(system->getParticleCount(), 1);
        EXPECT_FLOAT_EQ(e.percent[0], step.percent);
        EXPECT_FLOAT_EQ(d.timeToLive[0], step.ttl);
        EXPECT_FLOAT_EQ(e.width[0], step.width);
        EXPECT_FLOAT_EQ(e.height[0], step.height);
        EXPECT_FLOAT_EQ(d.colorR[0], step.red);
        // Green starts and finishes at 0.5, so no percent may shift it.
        EXPECT_FLOAT_EQ(d.colorG[0], 0.5f);
        EXPECT_FLOAT_EQ(d.colorA[0], step.alpha);
        EXPECT_FLOAT_EQ(d.rotation[0], step.rotation);
        EXPECT_FLOAT_EQ(d.posx[0], step.x);
        EXPECT_FLOAT_EQ(d.posy[0], step.y);
    }
}

// The test predicts each random draw with its own copy of the generator and then compares the
// particle's birth values. Adding, dropping or reordering a draw in the system shifts every later
// index and fails here.
TEST_F(JsonParticleSystemTest, BirthValuesComeFromTheSeededGeneratorInTheGivenOrder) {
    const std::string doc = document({
        {"particleLifespan", 2.0},
        {"particleLifespanVariance", 0.5},
        {"sourcePositionVariancex", 8.0},
        {"sourcePositionVariancey", 4.0},
        {"sourcePositionVariancez", 3.0},
        {"maxSpeendZOffset", 6.0},
        {"startColorRed", 0.5},
        {"startColorVarianceRed", 0.25},
        {"startParticleSizeWidth", 20.0},
        {"startParticleSizeWidthVariance", 5.0},
        {"angle", 90.0},
        {"angleVariance", 30.0},
        {"speed", 100.0},
        {"speedVariance", 10.0},
    });
    KWTParticleSystem* system = KWTParticleSystem::createWithJsonString(doc);
    ASSERT_NE(system, nullptr);
    // Several seeds, so that a value matching by chance under one of them does not hide a wrong
    // order.
    for (unsigned seed : {1u, 42u, 20261228u}) {
        // A private generator with the same seed as the shared one: its first number seeds the
        // inline generator, just as the system does when it adds particles.
        engine::EffectRandom effects;
        effects.setSeed(seed);
        Draws draws(effects.next());
        // One particle takes 26 draws, indices 0 to 25; the array has room to spare.
        float r[40];
        for (float& value : r) value = draws.next();
        // Draw order per particle: start frame rate, end frame rate, life,
        // birth frame, x, y, depth, depth speed, 8 colours, width, height,
        // width change, height change, rotation, rotation change, radial,
        // tangential, angle, speed.
        engine::EffectRandom::getInstance().setSeed(seed);
        // The same system is reused for each seed, so the earlier particle has to go for the new
        // one to land at index 0.
        system->resetSystem();
        system->update(0.f);  // drops the previous particle
        // Nothing between the seeding and this call may take a number from the shared generator,
        // or the predicted draws would start from the wrong one.
        system->addParticles(1);
        const auto& d = system->getParticleData();
        const auto& e = system->getExpansion();
        // Index 2 because the two frame rates are drawn first, even though this document gives
        // them no spread. A draw of 0.4 would make a life of 2.2 s.
        EXPECT_FLOAT_EQ(e.life[0], 2.f + 0.5f * r[2]) << seed;
        EXPECT_FLOAT_EQ(d.posx[0], 8.f * r[4]) << seed;
        EXPECT_FLOAT_EQ(d.posy[0], 4.f * r[5]) << seed;
        EXPECT_FLOAT_EQ(e.depth[0], 3.f * r[6]) << seed;
        EXPECT_FLOAT_EQ(e.depthSpeed[0], 6.f * r[7]) << seed;
        EXPECT_FLOAT_EQ(d.colorR[0], 0.5f + 0.25f * r[8]) << seed;
        // Index 16 follows the 8 colour draws at 8 to 15; start and finish colours each take four.
        EXPECT_FLOAT_EQ(e.startWidth[0], 20.f + 5.f * r[16]) << seed;
        // Indices 17 to 23 go to height, the two size changes, rotation, its change, radial and
        // tangential, which leaves 24 for the angle and 25 for the speed.
        const float angle = (90.f + 30.f * r[24]) * float(M_PI) / 180.f;
        const float speed = 100.f + 10.f * r[25];
        // An absolute tolerance, because the cosine near 90 degrees is close to 0, where a
        // relative comparison would be too strict.
        EXPECT_NEAR(d.modeA.dirX[0], std::cos(angle) * speed, 1e-3) << seed;
        EXPECT_NEAR(d.modeA.dirY[0], std::sin(angle) * speed, 1e-3) << seed;
    }
}

// A finish value of -1 means the birth value and is not a target to move towards.
TEST_F(JsonParticleSystemTest, FinishValuesOfMinusOneAndRotationToTheLaunchDirection) {
    struct Case {
        const char* what;
        Json::object keys;
        float width, rotation;
    };
    // In the last case the launch at 90 degrees turns the particle to -90, since node rotation
    // runs clockwise and launch angles anticlockwise; adding the start rotation of 5 gives -85.
    const Case cases[] = {
        {"finish width -1 without spread keeps the birth width",
         {{"finishParticleSizeWidth", -1.0}, {"sizeWidthChangeLaw", identityTable()}},
         20.f,
         0.f},
        {"rotation end -1 without spread keeps the birth rotation",
         {{"rotationStart", 30.0}, {"rotationEnd", -1.0}, {"spinChangeLaw", identityTable()}},
         20.f,
         30.f},
        {"turned to the launch direction plus the start rotation; the spin law no longer turns it",
         {{"rotationIsDir", true},
          {"angle", 90.0},
          {"speed", 10.0},
          {"rotationStart", 5.0},
          {"rotationEnd", 180.0},
          {"spinChangeLaw", identityTable()}},
         20.f,
         -85.f},
    };
    for (const Case& c : cases) {
        KWTParticleSystem* system = KWTParticleSystem::createWithJsonString(document(c.keys));
        ASSERT_NE(system, nullptr) << c.what;
        system->addParticles(1);
        // Three steps reach 75 % of the 2 s life, far enough for a wrong target to show: taking -1
        // literally would shrink the width to 20 - 21 x 0.75 = 4.25 and turn 30 degrees into 6.75.
        for (int i = 0; i < 3; ++i) system->update(0.5f);
        EXPECT_FLOAT_EQ(system->getExpansion().width[0], c.width) << c.what;
        EXPECT_NEAR(system->getParticleData().rotation[0], c.rotation, 1e-4) << c.what;
    }
}

// Frames: a table of 10 frames on the quad renderer.
TEST_F(JsonParticleSystemTest, FrameIndexFollowsTheFrameRateTheLifeOrStaysAtTheBirthFrame) {
    engine::Texture2D* texture = nullptr;
    writeFile("sheet.png", drawtest::kPng64x32);
    struct Case {
        const char* what;
        Json::object keys;
        // Frames advanced from the birth frame after 0.25 s, 0.5 s, 1 s (life 2 s).
        int advanced[3];
    };
    // Frame rate 6 gives 1.5, 3 and 6 frames, cut to 1, 3 and 6. Over the life, 9 x 12.5 %, 25 %
    // and 50 % give 1.1, 2.2 and 4.5, cut to 1, 2 and 4.
    const Case cases[] = {
        {"frame rate 6: trunc(age x 6)", {{"frameRate", 6}}, {1, 3, 6}},
        {"start rate -1: the table once over the life, trunc(9 x percent)",
         {{"frameRateStart", -1}},
         {1, 2, 4}},
        {"no rates: the birth frame for the whole life", {}, {0, 0, 0}},
        {"start rate 4, end -1: a steady 4", {{"frameRateStart", 4}, {"frameRateEnd", -1}}, {1, 2, 4}},
    };
    for (const Case& c : cases) {
        KWTParticleSystemQuad* system = KWTParticleSystemQuad::createWithJsonString(document(c.keys));
        ASSERT_NE(system, nullptr) << c.what;
        texture = engine::TextureCache::getInstance()->addImage("sheet.png");
        ASSERT_NE(texture, nullptr);
        // Sets the first frame; the loop below appends nine more. Ten frames 6 wide take 60 of the
        // picture's 64 pixels.
        system->setTextureWithRect(texture, engine::Rect(0, 0, 6, 6), false, engine::Vec2(), engine::Size());
        for (int i = 1; i < 10; ++i)
            system->initTexCoordsWithRect(engine::Rect(float(i) * 6.f, 0, 6, 6), false, engine::Vec2(),
                                          engine::Size(6, 6));
        ASSERT_EQ(system->getFrameCount(), 10) << c.what;
        // A missing frameRate key reads as -1, which leaves the choice to the start and end rates.
        if (c.keys.count("frameRate") == 0) EXPECT_EQ(system->getFrameRate(), -1.f) << c.what;
        system->addParticles(1);
        // The birth frame is drawn at random, so the expectations count from it and wrap: born at
        // 7 and advanced by 6, the particle shows 13 % 10 = 3.
        const int birth = system->getExpansion().startFrameIndex[0];
        // Steps add up to ages of 0.25, 0.5 and 1 s, the three columns of the table.
        const float steps[] = {0.25f, 0.25f, 0.5f};
        for (int i = 0; i < 3; ++i) {
            system->update(steps[i]);
            EXPECT_EQ(system->getExpansion().frameIndex[0], (birth + c.advanced[i]) % 10)
                << c.what << " at step " << i;
        }
    }
}

TEST_F(JsonParticleSystemTest, RemovesItselfWhenDoneCallingItsCallbackOnce) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    KWTParticleSystem* system = KWTParticleSystem::createWithJsonString(
        document({{"maxParticles", 3}, {"particleLifespan", 0.5}, {"duration", 0.5}}));
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    int calls = 0;
    bool hadParentAtCall = false;
    system->setAutoFinishCallBack([&]() {
        ++calls;
        // The callback must run before the removal, while the system is still in the scene and can
        // still be used.
        hadParentAtCall = system->getParent() == scene;
    });
    scene->addChild(system);
    // Two seconds cover the 0.5 s of emission and the last particle's life. Afterwards the test
    // reads only its own variables and the scene, as the removal may have freed the system.
    stepFrames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hadParentAtCall);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The launch freezes hidden engine particle systems; the JSON system keeps
// emitting and ageing while hidden, so a hidden one still finishes and leaves.
TEST_F(JsonParticleSystemTest, HiddenSystemRunsOnUnderTheHiddenParticleFreeze) {
    engine::EngineConfig::setParticleUpdateOptimize(true);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    KWTParticleSystem* system = KWTParticleSystem::createWithJsonString(document(
        {{"maxParticles", 20}, {"particleLifespan", 0.5}, {"particleLifespanVariance", 0.0}, {"duration", 0.5}}));
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    // Hidden before it enters the scene, so it has no visible frame in which to emit.
    system->setVisible(false);
    scene->addChild(system);
    // At 20 / 0.5 s x 0.85 = 34 a second, 0.1 s is enough for about three particles.
    stepFrames(6);
    EXPECT_GT(system->getParticleCount(), 0) << "emits while hidden";
    // Well past the 0.5 s duration plus the 0.5 s life.
    stepFrames(120);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "ages out and removes itself while hidden";
}

// Documents a designer or a download could get wrong: nothing reads past a
// table, nothing divides by zero, every value stays finite.
TEST_F(JsonParticleSystemTest, HostileDocumentsNeverReadPastATableOrDivideByZero) {
    struct Case {
        const char* what;
        std::string json;
    };
    // The spread case can draw a life of zero or less: 0.5 + 5 x -0.5 = -2. A wind cycle of 1e-30
    // gives a phase rate of 1e32, which a float holds but an int index does not, and 1e300 is past
    // the range of a float.
    const Case cases[] = {
        {"zero lifespan", document({{"maxParticles", 20}, {"particleLifespan", 0.0}})},
        {"zero life drawn by the spread", document({{"maxParticles", 20},
                                                    {"particleLifespan", 0.5},
                                                    {"particleLifespanVariance", 5.0},
                                                    {"colorAChangeLaw", identityTable()}})},
        {"zero wind cycle", document({{"maxParticles", 5},
                                      {"windCycle", 0.0},
                                      {"maxWindX", 5.0},
                                      {"windOffset", Json::array{1, 2}}})},
        {"tiny wind cycle", document({{"maxParticles", 5},
                                      {"windCycle", 1e-30},
                                      {"maxWindX", 5.0},
                                      {"windOffset", Json::array{1, 2}}})},
        {"one-entry and empty tables", document({{"maxParticles", 5},
                                                 {"sizeWidthChangeLaw", Json::array{50}},
                                                 {"speedYOffset", Json::array{}},
                                                 {"spinChangeLaw", Json::array{"x", Json()}}})},
        {"huge and negative frame rates",
         document({{"maxParticles", 5}, {"frameRate", -7}, {"frameRateStart", 2000000000}})},
        {"huge numbers", document({{"maxParticles", 5}, {"speed", 1e300}, {"particleLifespan", 1e300}})},
    };
    for (const Case& c : cases) {
        KWTParticleSystemQuad* system = KWTParticleSystemQuad::createWithJsonString(c.json);
        ASSERT_NE(system, nullptr) << c.what;
        // Three frames, even with equal rectangles, so a valid frame index lies between 0 and 2.
        for (int i = 0; i < 3; ++i)
            system->initTexCoordsWithRect(engine::Rect(0, 0, 4, 4), false, engine::Vec2(), engine::Size());
        // Forces particles into being, since a document with zero life emits none by itself.
        system->addParticles(5);
        for (int i = 0; i < 30; ++i) system->update(0.1f);
        const auto& d = system->getParticleData();
        const auto& e = system->getExpansion();
        EXPECT_TRUE(std::isfinite(system->getEmissionRate())) << c.what;
        EXPECT_TRUE(std::isfinite(system->getWindPhase())) << c.what;
        // Some cases have no particle left after 3 s, and then this loop checks nothing; the rate
        // and wind phase above are checked in every case.
        for (int i = 0; i < system->getParticleCount(); ++i) {
            EXPECT_TRUE(std::isfinite(e.percent[size_t(i)]) && std::isfinite(d.colorA[size_t(i)]) &&
                        std::isfinite(e.width[size_t(i)]))
                << c.what;
            EXPECT_GE(e.frameIndex[size_t(i)], 0) << c.what;
            EXPECT_LT(e.frameIndex[size_t(i)], 3) << c.what;
        }
    }
    // Zero life: no emission at all rather than an infinite rate.
    KWTParticleSystem* lifeless =
        KWTParticleSystem::createWithJsonString(document({{"particleLifespan", 0.0}}));
    EXPECT_EQ(lifeless->getEmissionRate(), 0.f);
    // Short tables repeat their last entry; absent ones read 0.
    KWTParticleSystem* shortTables = KWTParticleSystem::createWithJsonString(
        document({{"sizeWidthChangeLaw", Json::array{5, 7}}, {"windCycle", 0.0}}));
    // The table has the two entries 5 and 7: index 1 is its last real entry and index 100 repeats
    // it.
    EXPECT_EQ(shortTables->getWidthLaw()[1], 7.f);
    EXPECT_EQ(shortTables->getWidthLaw()[100], 7.f);
    EXPECT_EQ(shortTables->getAlphaLaw()[100], 0.f);
    // A cycle of 0 means a wind phase that stands still, where 100 / 0 would be infinite.
    EXPECT_EQ(shortTables->getWindPhaseRate(), 0.f);
}

// Each refusal returns null and also logs its reason, so a bad document can be told from a missing
// effect.
TEST_F(JsonParticleSystemTest, TextThatMakesNoSystemIsRefusedWithALogLine) {
    struct Case {
        const char* what;
        std::string json;
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", "{\"maxParticles\": ", "not JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"no capacity", "{}", "maxParticles 0"},
        {"capacity past the engine's limit", R"({"maxParticles": 100000})", "out of range"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a line logged by an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_EQ(KWTParticleSystemQuad::createWithJsonString(c.json), nullptr) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
    EXPECT_EQ(KWTParticleSystem::createWithJsonFile("no_such_particles.json"), nullptr);
}

}  // namespace
