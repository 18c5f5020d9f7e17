// Particle systems drawn with sprites: pictures and animations as given, the
// fade over the last fifth of life, sprites that stay with their particles
// through compaction, and the pool when the live count drops.
#include <gtest/gtest.h>

#include <set>

#include "ParticlesFixture.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "particles/CustomParticle_RandomTexture.h"
#include "particles/Particle_RandomAnimation.h"

namespace {

using engine::Vec2;
using particles_test::kFrame;
using particles_test::ParticlesTest;

// Puts the sheet, sixteen named frames and an emitter file in place, so tests can create systems
// by file name and compare their sprites with cached frames.
class SpriteParticlesTest : public ParticlesTest {
protected:
    void SetUp() override {
        ParticlesTest::SetUp();
        const drawtest::Bytes& png = drawtest::kPng64x32;
        // The sheet must be loaded before the loop, because addFrame cuts its frames from this
        // texture.
        sheet = engine::TextureCache::getInstance()->addImageFromBytes(std::string(png.begin(), png.end()),
                                                                       "balls.png");
        for (int i = 0; i < 8; ++i) {
            addFrame("bf_ball_" + std::to_string(i) + ".png", i);
            addFrame("spark_" + std::to_string(i) + ".png", i);
        }
        writeText("spark.plist", kEmitter);
    }
    // Cuts square i from the top row of the 64-wide sheet; i = 7 covers x from 56 to 64, so 0 to 7
    // is the full range.
    void addFrame(const std::string& name, int i) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(sheet, engine::Rect(float(i) * 8, 0, 8, 8)), name);
    }
    static engine::SpriteFrame* frameNamed(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    // Particles of 2 s rising 60 points a second, 20 a second (40 over their life).
    static constexpr const char* kEmitter = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>40</integer>
<key>emitterType</key><integer>0</integer>
<key>duration</key><real>-1</real>
<key>particleLifespan</key><real>2</real>
<key>angle</key><real>90</real>
<key>speed</key><real>60</real>
<key>startParticleSize</key><real>30</real>
<key>finishParticleSize</key><real>-1</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>
<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.5</real>
<key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>1</real>
</dict></plist>)";

    engine::Texture2D* sheet = nullptr;
};

// Sprite i must belong to particle i: the frame number kept for the particle has to match the
// picture its sprite shows.
TEST_F(SpriteParticlesTest, RandomTextureSpritesShowTheirParticlesBallAndFollowThem) {
    struct Case {
        int randomNum;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{1, {0}}, Case{3, {0, 1, 2}}}) {
        SCOPED_TRACE(c.randomNum);
        engine::Scene* scene = runningScene();
        CustomParticle_RandomTexture* system = CustomParticle_RandomTexture::create("spark.plist");
        ASSERT_NE(system, nullptr);
        system->setRandomNum(c.randomNum);
        scene->addChild(system);
        // Half a second at 20 particles a second makes about 10; asking for at least 9 leaves room
        // for rounding in the emission timing.
        stepFrames(30);
        const int live = system->getParticleCount();
        ASSERT_GE(live, 9);
        ASSERT_EQ(system->getSprites().size(), size_t(live));
        std::set<int> seen;
        for (int i = 0; i < live; ++i) {
            engine::Sprite* s = system->getSprites()[size_t(i)];
            const int n = system->getFrameNumber(i);
            seen.insert(n);
            EXPECT_TRUE(s->isFrameDisplayed(frameNamed("bf_ball_" + std::to_string(n) + ".png")));
            EXPECT_TRUE(s->isVisible());
            EXPECT_FLOAT_EQ(s->getScale(), 0.5f);  // size 30 of 60
            // Green 0.5 * 255 = 127.5 is truncated to 127.
            EXPECT_EQ(s->getColor(), engine::Color3B(255, 127, 0));
        }
        // Checks that nothing outside the allowed set turns up. It does not ask for all three
        // pictures, since the choice is random.
        for (int n : seen) EXPECT_TRUE(c.allowed.count(n)) << n;
        if (c.randomNum == 1) EXPECT_EQ(seen, std::set<int>{0});
        system->removeFromParent();
    }
}

// Life is 2 s, so the fade covers the last 0.4 s, in which opacity falls in proportion to the time
// left.
TEST_F(SpriteParticlesTest, SpritesFadeOverTheLastFifthOfTheirParticlesLife) {
    engine::Scene* scene = runningScene();
    CustomParticle_RandomTexture* system = CustomParticle_RandomTexture::create("spark.plist");
    // No emission, so the particle added by hand is the sole one and its sprite stays at index 0.
    system->setEmissionRate(0.f);
    scene->addChild(system);
    system->addParticles(1);
    stepFrames(1);  // driven first with 2 s less one frame to live
    engine::Sprite* s = system->getSprites().at(0);
    struct Check {
        float at;  // seconds after the first drive
        int low, high;
    };
    float t = 0.f;
    // The times must rise, as the clock below just runs forward. The second check lands on frame
    // 107 with about 0.2 s left: 0.2 / 0.4 * 255 is about 127. The third lands on frame 118 with
    // one frame left, which gives about 11.
    for (const Check& c : {Check{1.5f, 255, 255}, Check{1.78f, 100, 160}, Check{1.96f, 0, 20}}) {
        // The half frame stops at the step nearest to the wanted time, so rounding in the summed t
        // cannot add an extra step.
        while (t + kFrame / 2 < c.at) {
            stepFrames(1);
            t += kFrame;
        }
        SCOPED_TRACE(c.at);
        EXPECT_GE(s->getOpacity(), c.low);
        EXPECT_LE(s->getOpacity(), c.high);
    }
}

// Unused sprites here remain children of the system but hidden, so the child count has to stay at
// 40 while the number in use falls to zero and rises again.
TEST_F(SpriteParticlesTest, SurplusSpritesArePooledHiddenAndComeBack) {
    engine::Scene* scene = runningScene();
    CustomParticle_RandomTexture* system = CustomParticle_RandomTexture::create("spark.plist");
    scene->addChild(system);
    const size_t children = system->getChildrenCount();
    EXPECT_EQ(children, 40u) << "one sprite per particle slot from the start";
    stepFrames(30);
    system->resetSystem();  // every particle goes at the next update
    // Emission is stopped before the step, otherwise new particles could appear in the same update
    // that removes the old ones.
    system->setEmissionRate(0.f);
    stepFrames(1);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_TRUE(system->getSprites().empty());
    for (engine::Node* child : system->getChildren()) EXPECT_FALSE(child->isVisible());
    // Half a second at 30 a second needs about 15 sprites, well within the 40 in the pool.
    system->setEmissionRate(30.f);
    stepFrames(30);
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(system->getChildrenCount(), children) << "no sprite made while the pool has some";
    for (engine::Sprite* s : system->getSprites()) EXPECT_TRUE(s->isVisible());
}

// The number of frames is life divided by delay, cut to a whole number: 1 / 0.06 = 16.67 gives 16.
// With 8 pictures the sequence therefore runs through twice.
TEST_F(SpriteParticlesTest, AnimationLengthFollowsLifeAndDelay) {
    Particle_RandomAnimation* system = Particle_RandomAnimation::create("spark.plist", "spark_", 8, 0.06f);
    ASSERT_NE(system, nullptr);
    engine::Sprite* sprite = engine::Sprite::create();
    system->startAnim(sprite, 1.f);
    auto* animate =
        dynamic_cast<engine::Animate*>(sprite->getActionByTag(Particle_RandomAnimation::kAnimationTag));
    ASSERT_NE(animate, nullptr);
    const auto& frames = animate->getAnimation()->getFrames();
    ASSERT_EQ(frames.size(), 16u);
    EXPECT_EQ(frames[9]->getSpriteFrame(), frameNamed("spark_1.png"));  // 9 mod 8

    struct Case {
        int start;
        std::vector<int> frames;
    };
    system->setFrameNameAndNum("spark_", 4);
    // Both starts give 4 frames. From 2 the sequence reaches 3 and goes back to its own start, 2,
    // not to 0.
    for (const Case& c : {Case{0, {0, 1, 2, 3}}, Case{2, {2, 3, 2, 3}}}) {
        engine::Animation* a = system->getAnimationByIndex(c.start);
        ASSERT_EQ(a->getFrames().size(), c.frames.size());
        for (size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(a->getFrames()[i]->getSpriteFrame(),
                      frameNamed("spark_" + std::to_string(c.frames[i]) + ".png"))
                << c.start << " frame " << i;
    }
}

// When a particle dies, compaction moves another into its slot, and that particle's sprite has to
// move with it. The test tracks sprites by pointer and looks for jumps in their positions.
TEST_F(SpriteParticlesTest, AnimatedSpritesStayWithTheirParticlesThroughCompaction) {
    engine::Scene* scene = runningScene();
    Particle_RandomAnimation* system = Particle_RandomAnimation::create("spark.plist", "spark_", 8, 0.06f);
    ASSERT_NE(system, nullptr);
    system->setLifeVar(1.5f);  // lives from 0.5 to 3.5 s: particles die out of order
    // Spreads the starting points sideways, so a sprite handed to the wrong particle would usually
    // jump much further than the one point allowed.
    system->setPosVar(Vec2(100, 0));
    scene->addChild(system);
    int animated = 0, still = 0;
    std::map<engine::Sprite*, Vec2> last;
    // 240 frames are 4 s, longer than the longest life of 3.5 s, so particles of every possible
    // lifespan die during the run.
    for (int frame = 0; frame < 240; ++frame) {
        stepFrames(1);
        const auto& sprites = system->getSprites();
        ASSERT_EQ(sprites.size(), size_t(system->getParticleCount()));
        std::map<engine::Sprite*, Vec2> now;
        for (engine::Sprite* s : sprites) {
            EXPECT_EQ(s->getParent(), system);
            now[s] = s->getPosition();
            auto it = last.find(s);
            // A sprite kept from the last frame rose one frame's travel (1 point).
            if (it != last.end()) EXPECT_NEAR(s->getPosition().distance(it->second), 1.f, 0.05f);
        }
        // Keeps just the sprites in use this frame. One that spends a frame in the pool is
        // forgotten and may return at a new place without failing the distance check.
        last = std::move(now);
    }
    // The conditional picks which counter is incremented, depending on whether the sprite is
    // running the tagged animation.
    for (engine::Sprite* s : system->getSprites())
        (s->getActionByTag(Particle_RandomAnimation::kAnimationTag) ? animated : still)++;
    EXPECT_GT(animated, 0);
    // Pooled sprites are detached from the system.
    EXPECT_EQ(system->getChildrenCount(), system->getSprites().size());
    (void)still;
}

}  // namespace
