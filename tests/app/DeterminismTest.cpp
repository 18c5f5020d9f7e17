// A seeded game gives the same draws whatever effects run beside it, nothing
// reseeds the C library generator behind the launch's back, and processor-time
// checks follow the stepped clock.
#include <cstdlib>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "Tool/QuorvidTool.h"
#include "core/board/BubbleCore.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Scene.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EffectRandom.h"
#include "particles/KWTParticleSystemQuad.h"

namespace {

// Plays one short game several times and compares the numbers it draws, with particle systems in
// the scene or without. Game draws follow srand, while particles follow EffectRandom with its own
// seed, so neither may move the other's sequence. Director and Clock are shared by the whole
// process, so the fixture resets both before and after each test. The last two tests check that
// creating QuorvidTool leaves rand's sequence alone and that interval checks read the processor
// clock which stepFrame moves.
constexpr float kFrame = 1.f / 60.f;

// What the running scene shows beside the game.
enum class Effects { None, EngineParticles, GameParticles, Both };

class DeterminismTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
    }
    // Goes in the reverse order of SetUp, so the director's scene is gone before the base fixture
    // takes down what it set up.
    void TearDown() override {
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        AppTestFixture::TearDown();
    }

    // Must return void, since ASSERT_NE leaves by a plain return. A failure there ends only this
    // helper: the test is marked as failed, but the game still runs.
    static void addEffects(engine::Scene* scene, Effects effects) {
        if (effects == Effects::EngineParticles || effects == Effects::Both) {
            engine::ParticleSystemQuad* sparks = engine::ParticleSystemQuad::createWithTotalParticles(200);
            sparks->setLife(0.5f);
            sparks->setLifeVar(0.25f);
            // 120 a second is two new particles per 60 Hz frame, so the effects keep drawing
            // random numbers between the game's own draws.
            sparks->setEmissionRate(120.f);
            sparks->setDuration(engine::ParticleSystem::DURATION_INFINITY);
            sparks->setPosVar(engine::Vec2(40, 40));
            scene->addChild(sparks);
        }
        if (effects == Effects::GameParticles || effects == Effects::Both) {
            KWTParticleSystemQuad* smoke = KWTParticleSystemQuad::createWithJsonString(
                R"({"maxParticles": 50, "particleLifespan": 0.4, "particleLifespanVariance": 0.2,)"
                R"( "duration": -1, "sourcePositionVariancex": 30, "speed": 40, "speedVariance": 20})");
            ASSERT_NE(smoke, nullptr);
            scene->addChild(smoke);
        }
    }

    // A game from one seed: frames step while the game draws colours, picks and
    // tool numbers between them.
    static std::vector<int> playSeededGame(unsigned seed, Effects effects) {
        // A fresh director for each game, so the effects of the game before are not still running
        // in this one.
        engine::Director::resetForTest();
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        addEffects(scene, effects);
        // Seeded after the scene and its effects are built, so nothing done while setting up can
        // use up draws of the game.
        srand(seed);
        std::vector<int> draws;
        for (int frame = 0; frame < 90; ++frame) {
            engine::Director::getInstance()->stepFrame(kFrame);
            if (frame % 3 == 0) draws.push_back(BubbleCore::getInstance()->randomColor());
            if (frame % 5 == 0) draws.push_back(CoreFunc::getRandomIndexForRatioArray1({10, 30, 60}));
            if (frame % 7 == 0) draws.push_back(QuorvidTool::getInstance()->randomInt(1, 1000));
        }
        return draws;
    }
};

TEST_F(DeterminismTest, SameSeedGivesTheSameGameDrawsWhateverEffectsRun) {
    const std::vector<int> plain = playSeededGame(20261228, Effects::None);
    // Frames 0 to 89 hold 30 multiples of 3, 18 of 5 and 13 of 7: 61 draws in all.
    ASSERT_EQ(plain.size(), 61u);
    const struct {
        const char* what;
        Effects effects;
    } cases[] = {
        {"engine particles", Effects::EngineParticles},
        {"game particles", Effects::GameParticles},
        {"both", Effects::Both},
    };
    for (const auto& c : cases) EXPECT_EQ(playSeededGame(20261228, c.effects), plain) << c.what;
    // Guards the comparisons above, which would also pass if the draws ignored the seed.
    EXPECT_NE(playSeededGame(7, Effects::None), plain);
}

TEST_F(DeterminismTest, EffectsRepeatFromTheEffectSeedAlone) {
    auto particleXs = [](uint64_t effectSeed, unsigned gameSeed) {
        engine::Director::resetForTest();
        engine::EffectRandom::getInstance().setSeed(effectSeed);
        srand(gameSeed);
        engine::ParticleSystemQuad* sparks = engine::ParticleSystemQuad::createWithTotalParticles(20);
        // The system is in no scene and create returns it autoreleased, so the test holds a
        // reference of its own until the release below.
        sparks->retain();
        sparks->setLife(5.f);
        sparks->setEmissionRate(40.f);
        sparks->setDuration(engine::ParticleSystem::DURATION_INFINITY);
        sparks->setPosVar(engine::Vec2(40, 40));
        // Ten steps of 0.05 s are half a second; at 40 particles a second that is about 20, the
        // system's maximum, and a life of 5 s keeps them alive to be read.
        for (int i = 0; i < 10; ++i) sparks->update(0.05f);
        std::vector<float> xs;
        for (int i = 0; i < sparks->getParticleCount(); ++i)
            xs.push_back(sparks->getQuads()[size_t(i)].bl.vertices.x);
        sparks->release();
        return xs;
    };
    const std::vector<float> first = particleXs(3, 1);
    ASSERT_FALSE(first.empty());
    // Another game seed must change nothing, while the next line shows that another effect seed
    // does.
    EXPECT_EQ(particleXs(3, 999), first);
    EXPECT_NE(particleXs(4, 1), first);
}

TEST_F(DeterminismTest, CreatingTheToolLeavesTheLaunchSeedAlone) {
    engine::Clock::getInstance().setUnixTimeForTest(1766900000.0);
    srand(5);
    // Initialisers in braces run from left to right, so the array holds the first three values of
    // seed 5 in order.
    const int expected[] = {rand(), rand(), rand()};
    srand(5);
    // Drops any tool made earlier, so the next call really creates one. A reseed or a single draw
    // during that creation would shift the values compared below.
    QuorvidTool::resetForTest();
    QuorvidTool::getInstance();
    for (int value : expected) EXPECT_EQ(rand(), value);
}

TEST_F(DeterminismTest, IntervalChecksFollowTheSteppedProcessorClock) {
    engine::Clock& clock = engine::Clock::getInstance();
    clock.setProcessorClockForTest(0);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    // An interval of 0 is over at once, and a true answer starts the next interval, so the
    // following check for 500 ms is false.
    EXPECT_TRUE(CoreFunc::isIntervalTimeFinished("sfx", 0));
    EXPECT_FALSE(CoreFunc::isIntervalTimeFinished("sfx", 500));
    // 29 frames: 483 ms of processor time, then 30: 500 ms.
    for (int i = 0; i < 29; ++i) engine::Director::getInstance()->stepFrame(kFrame);
    EXPECT_FALSE(CoreFunc::isIntervalTimeFinished("sfx", 500));
    engine::Director::getInstance()->stepFrame(kFrame);
    // The false answer one frame earlier did not restart the interval: it is still measured from
    // the last true answer at 0 ms.
    EXPECT_TRUE(CoreFunc::isIntervalTimeFinished("sfx", 500));
    // A quarter of a second after the last true answer: too short for 500 ms, just enough for 250
    // ms.
    clock.advanceProcessorClock(CLOCKS_PER_SEC / 4);
    EXPECT_FALSE(CoreFunc::isIntervalTimeFinished("sfx", 500));
    EXPECT_TRUE(CoreFunc::isIntervalTimeFinished("sfx", 250));
}

}  // namespace
