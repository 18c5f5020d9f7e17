// The engine particle system: emission under stepped time with seeded rand,
// the particle switches of the engine configuration, quads and batching.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Scene.h"
#include "engine/base/EffectRandom.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"

using engine::EngineConfig;
using engine::ParticleSystem;
using engine::ParticleSystemQuad;

namespace {

// Drives particle systems by hand with fixed time steps and checks counts, colours, quads,
// property list loading and the shared atlas of a batch node. Most tests begin with the steady
// emitter below and then change the setting under test. Because its rate is 8 a second, a step of
// 0.25 s gives exactly two particles, which is where most expected counts come from. Random values
// come from a generator that a test seeds itself when it compares runs. Several tests also set
// process-wide switches in the engine configuration before they make or change a system.
class ParticleTest : public drawtest::DrawTest {
protected:
    // 8 particles a second (an exact binary step), long lives, no end.
    static ParticleSystemQuad* steadyEmitter(int total = 100) {
        // The life of 10 s outlasts the short steps used in the tests, so a count changes through
        // emission unless a test shortens the life or takes a long step. Start and end values are
        // equal, so size and colour stay constant as a particle ages.
        ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(total);
        system->setLife(10.f);
        system->setEmissionRate(8.f);
        system->setDuration(ParticleSystem::DURATION_INFINITY);
        system->setStartSize(10.f);
        system->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
        system->setStartColor(engine::Color4F(1, 1, 1, 1));
        system->setEndColor(engine::Color4F(1, 1, 1, 1));
        return system;
    }
};

TEST_F(ParticleTest, EmitsByRateUpToTheCapAndStopsAfterItsDuration) {
    ParticleSystemQuad* system = steadyEmitter(5);
    // Two particles come with each step until the cap: 2, 4, then 5 where the rate alone would
    // give 6, and 5 again.
    const int expected[] = {2, 4, 5, 5};
    for (int count : expected) {
        system->update(0.25f);
        EXPECT_EQ(system->getParticleCount(), count);
    }
    EXPECT_TRUE(system->isFull());

    ParticleSystemQuad* timed = steadyEmitter();
    timed->setDuration(0.5f);
    // After two steps the elapsed time is 0.5 s, which equals the duration and does not yet stop
    // the system. The third step still emits its two particles and then ends emission, hence 6 and
    // not 4.
    for (int i = 0; i < 3; ++i) timed->update(0.25f);
    EXPECT_FALSE(timed->isActive());
    EXPECT_EQ(timed->getParticleCount(), 6);
    timed->update(0.25f);
    EXPECT_EQ(timed->getParticleCount(), 6);
    // A step as long as the whole life removes the particles that are left, and the stopped system
    // adds no new ones.
    timed->update(10.f);
    EXPECT_EQ(timed->getParticleCount(), 0);
}

TEST_F(ParticleTest, RunsInTheSceneAndLeavesItsParentWhenDoneWithAutoRemove) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    ParticleSystemQuad* system = steadyEmitter();
    system->setLife(0.5f);
    system->setDuration(0.25f);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // 20 frames are about 0.33 s: past the duration of 0.25 s, but short of the 0.5 s a particle
    // lives. Emission is over while particles remain, so the system must still be in the scene.
    stepFrames(20, 1.f / 60.f);
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_FALSE(system->isActive());
    // Another second outlives the last particle. From here the scene is asked and not the system,
    // since leaving its parent may have ended its life.
    stepFrames(60, 1.f / 60.f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticles) {
    // The seed is set before the emitter is made, so creation and emission both draw from the same
    // start of the sequence. Position, speed and angle all vary, which lets the left edges of the
    // quads tell two seeds apart.
    auto run = [](unsigned seed) {
        engine::EffectRandom::getInstance().setSeed(seed);
        ParticleSystemQuad* system = steadyEmitter();
        system->setPosVar(engine::Vec2(50, 50));
        system->setSpeed(30.f);
        system->setSpeedVar(20.f);
        system->setAngleVar(180.f);
        for (int i = 0; i < 4; ++i) system->update(0.25f);
        std::vector<float> xs;
        for (int i = 0; i < system->getParticleCount(); ++i)
            xs.push_back(system->getQuads()[size_t(i)].bl.vertices.x);
        return xs;
    };
    const std::vector<float> first = run(11);
    // Four steps of two particles. A size check first, because two empty lists would also compare
    // equal.
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

TEST_F(ParticleTest, ALiveParticleSurvivesWhenTheOnesAfterItDie) {
    ParticleSystemQuad* system = steadyEmitter();
    // With no emission the count depends on the particles added by hand. The life is read when a
    // particle is added, so the first keeps its 2 s after the setting drops to 0.1 s.
    system->setEmissionRate(0.f);
    system->setLife(2.f);
    system->addParticles(1);
    system->setLife(0.1f);
    system->addParticles(2);
    ASSERT_EQ(system->getParticleCount(), 3);
    // The two dead particles lie behind the live one. Filling a gap from the end of the array must
    // not bring a dead particle back or drop the live one, so one is left.
    system->update(0.2f);
    EXPECT_EQ(system->getParticleCount(), 1);
}

// With the switch on, hiding stops the system and showing it starts it afresh. Calls that repeat
// the current state must do nothing, or code that sets visibility on every frame would restart the
// emission again and again.
TEST_F(ParticleTest, VisibilityResetRunsOnlyWhenVisibilityChanges) {
    EngineConfig::setParticleVisibleReset(true);
    ParticleSystemQuad* system = steadyEmitter();
    system->update(0.25f);
    system->update(0.25f);
    ASSERT_EQ(system->getParticleCount(), 4);

    system->setVisible(true);  // already visible: nothing happens
    // A step of zero emits nothing, but it would bring out a reset, because the old particles
    // would go.
    system->update(0.f);
    EXPECT_EQ(system->getParticleCount(), 4);
    EXPECT_TRUE(system->isActive());

    system->setVisible(false);
    EXPECT_FALSE(system->isActive());
    system->setVisible(true);
    EXPECT_TRUE(system->isActive());
    EXPECT_FLOAT_EQ(system->getElapsed(), 0.f);
    system->setVisible(true);  // second time: no further reset
    system->update(0.25f);     // the old particles go, new ones come
    EXPECT_EQ(system->getParticleCount(), 2);
    system->setVisible(true);
    // 2 + 2 = 4 shows that the repeated call above did not reset; after a reset the count would be
    // 2 once more.
    system->update(0.25f);
    EXPECT_EQ(system->getParticleCount(), 4);

    // With the switch off, hiding leaves the emission running.
    EngineConfig::setParticleVisibleReset(false);
    system->setVisible(false);
    EXPECT_TRUE(system->isActive());
}

// The second step happens while the system is hidden. With the switch on it adds neither time nor
// particles, so 2 particles and 0.25 s remain; with it off the system runs on to 4 particles and
// 0.5 s.
TEST_F(ParticleTest, HiddenSystemIsFrozenOnlyWithTheUpdateSwitch) {
    struct Case {
        bool optimize;
        int countAfter;
    };
    for (const Case c : {Case{true, 2}, Case{false, 4}}) {
        EngineConfig::setParticleUpdateOptimize(c.optimize);
        ParticleSystemQuad* system = steadyEmitter();
        system->update(0.25f);
        system->setVisibleOnly(false);
        system->update(0.25f);
        EXPECT_EQ(system->getParticleCount(), c.countAfter) << "optimize " << c.optimize;
        EXPECT_FLOAT_EQ(system->getElapsed(), c.optimize ? 0.25f : 0.5f);
    }
}

// When the rate is not kept, it becomes the total divided by the life: 50 / 10 = 5 and 300 / 10 =
// 30. When it is kept, it stays at 8 whatever the total. A total of 300 is above the 100 the
// system was made with, so the storage has to grow too.
TEST_F(ParticleTest, TotalParticleChangeKeepsOrRecomputesTheEmissionRate) {
    struct Case {
        bool keepRate;
        int newTotal;
        float rate;
    };
    for (const Case c :
         {Case{true, 50, 8.f}, Case{false, 50, 5.f}, Case{false, 300, 30.f}, Case{true, 300, 8.f}}) {
        EngineConfig::setCCBParticleUseEmitrate(c.keepRate);
        ParticleSystemQuad* system = steadyEmitter(100);
        // Moves the elapsed time off zero, so that the reset checked below can be seen.
        system->update(0.25f);
        system->setTotalParticles(c.newTotal);
        EXPECT_FLOAT_EQ(system->getEmissionRate(), c.rate);
        EXPECT_EQ(system->getTotalParticles(), c.newTotal);
        EXPECT_FLOAT_EQ(system->getElapsed(), 0.f);  // reset in both cases
        EXPECT_GE(system->getAllocatedParticles(), c.newTotal);
    }
}

TEST_F(ParticleTest, DisplayedOpacityScalesColoursAndSwitchesBlendingWithTheSwitch) {
    EngineConfig::setParticleOpacity(true);
    ParticleSystemQuad* system = steadyEmitter();
    system->setStartColor(engine::Color4F(1.f, 0.5f, 0.f, 1.f));
    system->setBlendFunc(engine::blend::ALPHA_NON_PREMULTIPLIED);
    // 51 / 255 = 0.2, so red goes from 1 to 0.2 and green from 0.5 to 0.1. Alpha is left alone. At
    // this low opacity the blending turns additive.
    system->setOpacity(51);
    EXPECT_FLOAT_EQ(system->getStartColor().r, 0.2f);
    EXPECT_FLOAT_EQ(system->getStartColor().g, 0.1f);
    EXPECT_FLOAT_EQ(system->getStartColor().a, 1.f);
    EXPECT_EQ(system->getBlendFunc(), engine::blend::ADDITIVE);
    system->setOpacity(200);
    // The scale applies to the colour that was set, not to the one already dimmed; otherwise red
    // would be 0.2 x 200 / 255. The blend function that was set comes back as well.
    EXPECT_FLOAT_EQ(system->getStartColor().r, 200.f / 255.f);
    EXPECT_EQ(system->getBlendFunc(), engine::blend::ALPHA_NON_PREMULTIPLIED);

    EngineConfig::setParticleOpacity(false);
    ParticleSystemQuad* plain = steadyEmitter();
    plain->setStartColor(engine::Color4F(1.f, 0.5f, 0.f, 1.f));
    plain->setOpacity(51);
    EXPECT_FLOAT_EQ(plain->getStartColor().r, 1.f);
}

TEST_F(ParticleTest, QuadsCarryColourOpacityAndTrimmedFramePlacement) {
    writeFile("spark.png", drawtest::kPng64x32);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("spark.png");
    ParticleSystemQuad* system = steadyEmitter();
    system->setPositionType(ParticleSystem::PositionType::GROUPED);
    // A 16 x 16 frame trimmed from 32 x 32, its pixels in the right half.
    system->setTextureWithRect(texture, engine::Rect(0, 0, 16, 16), false, engine::Vec2(8, 0),
                               engine::Size(32, 32));
    system->setStartSize(32.f);
    system->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    system->setOpacity(128);
    // 8 x 0.125 is exactly one particle, so quad 0 is the one to look at.
    system->update(0.125f);
    ASSERT_EQ(system->getParticleCount(), 1);
    const engine::V3F_C4B_T2F_Quad& quad = system->getQuads()[0];
    // The particle is 32 wide, the same as the untrimmed frame, so the scale is 1. The 16 x 16
    // part is centred 8 to the right of the particle: x runs from 8 - 8 = 0 to 8 + 8 = 16, and y
    // starts at -8.
    EXPECT_FLOAT_EQ(quad.bl.vertices.x, 0.f);
    EXPECT_FLOAT_EQ(quad.br.vertices.x, 16.f);
    EXPECT_FLOAT_EQ(quad.bl.vertices.y, -8.f);
    EXPECT_EQ(quad.bl.colors.a, 128);
    EXPECT_FLOAT_EQ(quad.br.texCoords.u, 16.f / 64.f);
}

// Quads read late are those each update wrote: the live ones of the last
// update, and past them the ones earlier updates left, whatever moved, changed
// colour or picture in between.
TEST_F(ParticleTest, QuadsReadLateAreTheOnesEachUpdateWrote) {
    writeFile("spark.png", drawtest::kPng64x32);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("spark.png");
    // The quads after each of 200 updates: read at every update or only at
    // some (every 17th, and after the last).
    auto run = [&](ParticleSystem::PositionType type, bool readEach) {
        // Both runs must draw the same random values, so the seed is set anew at the start of
        // each. The moment of reading is then the one difference between them.
        engine::EffectRandom::getInstance().setSeed(29);
        engine::Node* holder = engine::Node::create();
        ParticleSystemQuad* system = steadyEmitter(20);
        holder->addChild(system);
        system->setPositionType(type);
        system->setTexture(texture);
        system->setEmissionRate(30.f);
        system->setLife(0.5f);
        system->setLifeVar(0.4f);
        system->setSpeed(40.f);
        system->setStartSpinVar(180.f);
        system->setEndColor(engine::Color4F(0.2f, 0.8f, 0.4f, 0.f));
        std::vector<std::vector<engine::V3F_C4B_T2F_Quad>> seen;
        for (int frame = 0; frame < 200; ++frame) {
            // The parent and the system both move, on different cycles, because the position types
            // treat these movements differently. The strides 5, 7, 11, 13, 17 and 23 share no
            // factor, so reads fall at changing points of the movement and of the colour changes.
            // Up to frame 199, 255 - frame stays at 56 or more and does not wrap.
            holder->setPosition(engine::Vec2(float(frame % 23), float(frame % 7) * 3.f));
            system->setPosition(engine::Vec2(float(frame % 5), 0.f));
            if (frame % 11 == 0) system->setOpacity(uint8_t(255 - frame));
            if (frame % 13 == 0) system->setColor(engine::Color3B(uint8_t(frame), 200, uint8_t(255 - frame)));
            if (frame == 40)
                system->setTextureWithRect(texture, engine::Rect(0, 0, 16, 16), true, engine::Vec2(4, 2),
                                           engine::Size(24, 24));
            if (frame == 60) system->addParticles(-5);
            if (frame == 80) system->stopSystem();  // drains to none
            if (frame == 120) system->resetSystem();
            // The total goes up from 20 to 30 and later down to 12, so the quads are also compared
            // across changes of the array's size.
            if (frame == 150) system->setTotalParticles(30);
            if (frame == 170) system->setTotalParticles(12);
            system->update(1.f / 60.f);
            if (readEach || frame % 17 == 0 || frame == 199) seen.push_back(system->getQuads());
            // The condition is the opposite of the one above, so each frame adds one entry. The
            // empty ones keep the indices of both runs in step and mark the frames to skip.
            if (!readEach && frame % 17 != 0 && frame != 199) seen.emplace_back();
        }
        holder->removeChild(system, true);
        return seen;
    };
    for (const auto type : {ParticleSystem::PositionType::FREE, ParticleSystem::PositionType::RELATIVE,
                            ParticleSystem::PositionType::GROUPED}) {
        const auto each = run(type, true);
        const auto some = run(type, false);
        ASSERT_EQ(each.size(), some.size());
        for (size_t frame = 0; frame < each.size(); ++frame) {
            if (some[frame].empty()) continue;
            ASSERT_EQ(each[frame].size(), some[frame].size());
            // Compares the bytes, with no tolerance: late reading must give the same floats to the
            // last bit.
            EXPECT_EQ(std::memcmp(each[frame].data(), some[frame].data(),
                                  each[frame].size() * sizeof(engine::V3F_C4B_T2F_Quad)),
                      0)
                << "position type " << int(type) << ", update " << frame;
        }
    }
}

TEST_F(ParticleTest, DictionaryFileConfiguresTheSystem) {
    // The picture has to be in place before the system is made, or there would be no texture to
    // check.
    writeFile("spark.png", drawtest::kPng64x32);
    ParticleSystemQuad* system = ParticleSystemQuad::create("fountain.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 20.f);
    EXPECT_EQ(system->getPosition(), engine::Vec2(100, 50));
    EXPECT_EQ(system->getGravity(), engine::Vec2(0, -100));
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getBlendFunc(), engine::blend::ADDITIVE);
    EXPECT_EQ(system->getYCoordFlipped(), 1);

    std::ifstream in(drawtest::fixturesDir() + "fountain.plist");
    std::stringstream text;
    text << in.rdbuf();
    std::string odd = text.str();
    const std::string gravity = "<key>emitterType</key><integer>0";
    // The fixture must contain this exact text. If it does not, find returns npos and replace
    // throws std::out_of_range, which ends the test before the bad type is tried.
    odd.replace(odd.find(gravity), gravity.size(), "<key>emitterType</key><integer>2");
    writeText("odd.plist", odd);
    engine::LogCapture capture;
    EXPECT_EQ(ParticleSystemQuad::create("odd.plist"), nullptr);
    EXPECT_TRUE(capture.contains("emitter type 2"));
    EXPECT_EQ(ParticleSystemQuad::create("absent.plist"), nullptr);
}

TEST_F(ParticleTest, AFileThatDidNotReadIsReadAgainOnceMended) {
    writeFile("spark.png", drawtest::kPng64x32);
    std::ifstream in(drawtest::fixturesDir() + "fountain.plist");
    std::stringstream text;
    text << in.rdbuf();
    // The list breaks off in the middle of a dictionary, so it cannot be parsed. That failure must
    // not be remembered under the file name, since the same name is used again with good text.
    writeText("mended.plist", "<plist><dict><key>maxParticles</key>");
    EXPECT_EQ(ParticleSystemQuad::create("mended.plist"), nullptr);
    writeText("mended.plist", text.str());
    // The second round checks that loading the file again gives the same values as the first good
    // load.
    for (int round = 0; round < 2; ++round) {
        ParticleSystemQuad* system = ParticleSystemQuad::create("mended.plist");
        ASSERT_NE(system, nullptr) << round;
        EXPECT_EQ(system->getTotalParticles(), 40) << round;
        EXPECT_EQ(system->getGravity(), engine::Vec2(0, -100)) << round;
    }
}

TEST_F(ParticleTest, BatchNodeGivesEachSystemItsAtlasRange) {
    writeFile("spark.png", drawtest::kPng64x32);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("spark.png");
    // Room for 10 quads is too little for 30 + 20, so adding the systems must make the atlas grow
    // to at least 50.
    engine::ParticleBatchNode* batch = engine::ParticleBatchNode::createWithTexture(texture, 10);
    ParticleSystemQuad* first = steadyEmitter(30);
    ParticleSystemQuad* second = steadyEmitter(20);
    first->setTexture(texture);
    second->setTexture(texture);
    batch->addChild(first);
    batch->addChild(second);
    EXPECT_EQ(first->getAtlasIndex(), 0);
    // The second range starts where the 30 quads of the first end. A system in a batch writes into
    // the atlas and keeps no quads of its own.
    EXPECT_EQ(second->getAtlasIndex(), 30);
    EXPECT_EQ(second->getBatchNode(), batch);
    EXPECT_TRUE(second->getQuads().empty());
    EXPECT_GE(batch->getTextureAtlas()->getCapacity(), 50u);
    second->update(0.25f);
    // Quad 30 is the first of the second system's range, and its width is the start size of 10.
    EXPECT_FLOAT_EQ(batch->getTextureAtlas()->getQuads()[30].tr.vertices.x -
                        batch->getTextureAtlas()->getQuads()[30].tl.vertices.x,
                    10.f);

    engine::LogCapture capture;
    batch->addChild(engine::Node::create());
    // A plain node is not taken in, so the count stays at the two systems.
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    batch->removeChild(second, true);
    EXPECT_EQ(second->getBatchNode(), nullptr);
    // Out of the batch, the system needs its own quads again, one for each of its 20 possible
    // particles.
    EXPECT_EQ(second->getQuads().size(), 20u);
}

}  // namespace
