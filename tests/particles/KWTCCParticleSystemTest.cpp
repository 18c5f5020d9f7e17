// The game's UI-file particle system: what drives it (UI file, timeline,
// screen button, engine switches), where its particles draw, its own count
// factor and scene list, and its property-list dictionaries.
#include <gtest/gtest.h>

#include "ParticlesFixture.h"
#include "ccb/QCoreBtn.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/base/EffectRandom.h"
#include "engine/base/EngineConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/Texture2D.h"
#include "particles/KWTCCParticleSystemQuad.h"

namespace {

using engine::Vec2;
using particles_test::kFrame;
using particles_test::ParticlesTest;

// Opposite corners average to the quad's centre even when it is rotated. For a trimmed frame this
// is the centre of the visible part, which can differ from the particle's position.
Vec2 quadCentre(const KWTCCParticleSystemQuad& system, size_t i) {
    const auto& q = system.getQuads()[i];
    return Vec2((q.bl.vertices.x + q.tr.vertices.x) / 2, (q.bl.vertices.y + q.tr.vertices.y) / 2);
}

// Decodes the shared 64 x 32 test picture from memory and caches it under the key, so no file has
// to exist.
engine::Texture2D* picture(const char* key) {
    const drawtest::Bytes& png = drawtest::kPng64x32;
    return engine::TextureCache::getInstance()->addImageFromBytes(std::string(png.begin(), png.end()), key);
}

// A textured system of still particles (no speed, long life).
KWTCCParticleSystemQuad* stillSystem(int total) {
    KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::createWithTotalParticles(total);
    system->setTexture(picture("still.png"));
    system->setLife(10.f);
    system->setStartSize(10.f);
    // An end size of -1 keeps the start size, so the quads do not shrink while the tests compare
    // them.
    system->setEndSize(-1.f);
    system->setStartColor(engine::Color4F(1, 1, 1, 1));
    system->setEndColor(engine::Color4F(1, 1, 1, 1));
    // A duration of -1 emits without end; a test that needs an exact count sets the rate itself or
    // calls addParticles.
    system->setDuration(-1.f);
    return system;
}

TEST_F(ParticlesTest, UiFileSystemEmitsDrawsAndFollowsItsTimelineAndButton) {
    engine::Scene* scene = runningScene();
    QCoreBtn* button = QCoreBtn::Layer("KWTSparkleDemo");
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    auto* sparkle = button->getCcbVarByName<KWTCCParticleSystemQuad>("sparkle");
    ASSERT_NE(sparkle, nullptr);
    sparkle->setTexture(picture("sparkle.png"));
    // The list holds the systems that are in a running scene: this one entered with its button,
    // and leaves with it at the end of the test.
    const auto& running = KWTCCParticleSystem::getAllKWTCCParticleSystems();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0], sparkle);

    stepFrames(60);
    // 30 per second, capped at 60.
    EXPECT_NEAR(sparkle->getParticleCount(), 30, 1);
    // Particle 0 is compared with itself half a second later, which works as long as it stays
    // alive and keeps its index.
    const Vec2 first = quadCentre(*sparkle, 0);
    stepFrames(30);
    // Grouped particles rise 60 points a second in the node's own space.
    EXPECT_NEAR(quadCentre(*sparkle, 0).y - first.y, 30.f, 1e-3f);
    EXPECT_NEAR(quadCentre(*sparkle, 0).x, first.x, 1e-3f);
    const size_t before = engine::Renderer::getInstance()->quadCommandCount();
    stepFrames(1);
    // The whole system goes out as one quad command a frame, however many particles it has.
    EXPECT_EQ(engine::Renderer::getInstance()->quadCommandCount(), before + 1);
    EXPECT_EQ(engine::Renderer::getInstance()->lastQuadCommand().quadCount,
              size_t(sparkle->getParticleCount()));

    // The timeline moves life and its variance together.
    button->playAnim("pulse");
    stepFrames(30);
    EXPECT_NEAR(sparkle->getLife(), 2.f, 0.05f);
    EXPECT_NEAR(sparkle->getLifeVar(), 0.25f, 0.01f);

    sparkle->stopSystem();
    // Restarts the system by its name in the UI file: it becomes active again and its elapsed time
    // goes back to 0.
    button->resetParticle("sparkle");
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_EQ(sparkle->getElapsed(), 0.f);

    button->removeFromParent();
    EXPECT_TRUE(KWTCCParticleSystem::getAllKWTCCParticleSystems().empty());
}

TEST_F(ParticlesTest, EngineSwitchesActOnTheGameSystem) {
    struct Case {
        const char* what;
        bool optimize;
        int liveAfterHiddenFrames;  // -1: as many as before hiding
    };
    for (const Case& c : {Case{"hidden and frozen with the update switch", true, -1},
                          Case{"hidden particles age out without it", false, 0}}) {
        SCOPED_TRACE(c.what);
        // Each case sets the switch before its system exists, so nothing carries over from the
        // case before.
        engine::EngineConfig::setParticleUpdateOptimize(c.optimize);
        engine::Scene* scene = runningScene();
        KWTCCParticleSystemQuad* system = stillSystem(50);
        // A life of 1 s against 120 hidden frames: without the freeze, every particle must have
        // died by the time of the check.
        system->setLife(1.f);
        system->setEmissionRate(20.f);
        scene->addChild(system);
        stepFrames(30);
        const int live = system->getParticleCount();
        ASSERT_GT(live, 5);
        system->setVisible(false);
        // Hiding stops emission with either setting of the switch, so the count can stay or fall
        // but not grow; the switch decides only whether live particles still age.
        EXPECT_FALSE(system->isActive());
        stepFrames(120);
        EXPECT_EQ(system->getParticleCount(), c.liveAfterHiddenFrames < 0 ? live : c.liveAfterHiddenFrames);
        system->setVisible(true);
        // Showing the system again restarts it in both cases.
        EXPECT_TRUE(system->isActive());
        system->removeFromParent();
    }
}

TEST_F(ParticlesTest, ShowingAndHidingRestartsEvenWithTheEngineVisibilitySwitchOff) {
    // This switch governs the engine's own class: the plain system below keeps running when
    // hidden, while the game's system stops regardless.
    engine::EngineConfig::setParticleVisibleReset(false);
    KWTCCParticleSystemQuad* game = stillSystem(10);
    engine::ParticleSystemQuad* plain = engine::ParticleSystemQuad::createWithTotalParticles(10);
    game->setVisible(false);
    plain->setVisible(false);
    EXPECT_FALSE(game->isActive());
    EXPECT_TRUE(plain->isActive());

    game->setVisible(true);
    game->addParticles(3);
    game->stopSystem();
    // Stopped by hand while already visible: the restart hangs on the change from hidden to shown
    // and not on the call itself.
    game->setVisible(true);  // no change: no restart
    EXPECT_FALSE(game->isActive());
    game->setVisible(false);
    game->setVisible(true);
    EXPECT_TRUE(game->isActive());
    // A step of zero time removes the three old particles without giving the emitter time to add
    // new ones.
    game->update(0.f);
    EXPECT_EQ(game->getParticleCount(), 0);  // the old particles go at the next update
}

TEST_F(ParticlesTest, DisplayedOpacityScalesColoursAndBlendingWithTheOpacitySwitch) {
    KWTCCParticleSystemQuad* system = stillSystem(10);
    system->setStartColor(engine::Color4F(1, 0.5f, 0, 0.8f));
    // Kept for comparison, because a low opacity swaps the blend function and a higher one has to
    // bring this one back.
    const engine::BlendFunc configured = system->getBlendFunc();
    system->setOpacity(99);
    EXPECT_EQ(system->getBlendFunc(), configured) << "switch off: opacity leaves colours and blending";
    EXPECT_FLOAT_EQ(system->getStartColor().r, 1.f);

    engine::EngineConfig::setParticleOpacity(true);
    system->setOpacity(99);
    // 99 is the highest opacity that switches to additive blending; 100, checked below, already
    // uses the configured function.
    EXPECT_EQ(system->getBlendFunc(), engine::blend::ADDITIVE);
    // Colours are scaled by opacity / 255: red 1 becomes 0.388 and green 0.5 becomes 0.194, while
    // alpha stays at 0.8.
    EXPECT_FLOAT_EQ(system->getStartColor().r, 99.f / 255.f);
    EXPECT_FLOAT_EQ(system->getStartColor().g, 0.5f * 99.f / 255.f);
    EXPECT_FLOAT_EQ(system->getStartColor().a, 0.8f);
    system->setOpacity(100);
    EXPECT_EQ(system->getBlendFunc(), configured);
    // Scaled from the configured colour and not from the result of the call before, which would
    // give 0.388 x 0.392 = 0.152 where 0.392 is expected.
    EXPECT_FLOAT_EQ(system->getStartColor().r, 100.f / 255.f);
}

TEST_F(ParticlesTest, PositionTypeDecidesWhoseMovesTheParticlesFollow) {
    using Type = engine::ParticleSystem::PositionType;
    struct Case {
        const char* what;
        Type type;
        bool moveParent;
        float shift;  // of the drawn centre in the system's space
    };
    // When the system moves 50 to the right and a particle stays behind, the particle's x in the
    // system's space drops by 50. When both move together the shift is 0.
    const Case cases[] = {
        {"free: stays in the world when the system moves", Type::FREE, false, -50.f},
        {"free: stays in the world when the parent moves", Type::FREE, true, -50.f},
        {"relative: stays in the parent when the system moves", Type::RELATIVE, false, -50.f},
        {"relative: goes along when the parent moves", Type::RELATIVE, true, 0.f},
        {"grouped: goes along with the system", Type::GROUPED, false, 0.f},
        {"grouped: goes along with the parent", Type::GROUPED, true, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* parent = engine::Node::create();
        KWTCCParticleSystemQuad* system = stillSystem(4);
        parent->addChild(system);
        // Places the parent and the system away from the origin, so that mixing up two coordinate
        // spaces shows as an offset.
        parent->setPosition(Vec2(10, 20));
        system->setPosition(Vec2(100, 100));
        system->setPositionType(c.type);
        system->addParticles(1);
        // An update of zero time writes the quads without moving or ageing the particle.
        system->update(0.f);
        const Vec2 before = quadCentre(*system, 0);
        (c.moveParent ? static_cast<engine::Node*>(parent) : system)
            ->setPosition((c.moveParent ? parent : system)->getPosition() + Vec2(50, 0));
        // The quads are refreshed by an update, so the move shows only after this second one.
        system->update(0.f);
        EXPECT_NEAR(quadCentre(*system, 0).x - before.x, c.shift, 1e-3f);
        EXPECT_NEAR(quadCentre(*system, 0).y, before.y, 1e-3f);
    }
}

TEST_F(ParticlesTest, OwnCountFactorCapsLiveParticles) {
    struct Case {
        const char* what;
        float gameFactor;
        float engineFactor;
        int cap;
    };
    // The cap is the capacity times this class's factor: 40 x 0.5 = 20. The engine's factor of
    // 0.25 would give 10 if it were applied by mistake.
    for (const Case& c : {Case{"factor 1", 1.f, 1.f, 40}, Case{"own factor halves the cap", 0.5f, 1.f, 20},
                          Case{"the engine's factor is not this class's", 1.f, 0.25f, 40}}) {
        SCOPED_TRACE(c.what);
        KWTCCParticleSystem::setTotalParticleCountFactor(c.gameFactor);
        engine::ParticleSystem::setTotalParticleCountFactor(c.engineFactor);
        KWTCCParticleSystemQuad* system = stillSystem(40);
        // 20 frames at 600 a second ask for 200 particles, and with a 10 s life none dies, so the
        // cap alone sets the count.
        system->setEmissionRate(600.f);
        for (int i = 0; i < 20; ++i) system->update(kFrame);
        EXPECT_EQ(system->getParticleCount(), c.cap);
    }
    // A cap that falls below the live count drops the newest at the next emission step.
    KWTCCParticleSystem::setTotalParticleCountFactor(1.f);
    KWTCCParticleSystemQuad* system = stillSystem(40);
    system->setEmissionRate(600.f);
    for (int i = 0; i < 20; ++i) system->update(kFrame);
    ASSERT_EQ(system->getParticleCount(), 40);
    KWTCCParticleSystem::setTotalParticleCountFactor(0.25f);
    system->update(kFrame);
    // 40 x 0.25 = 10: the new factor reaches a system that already exists, and the 30 surplus
    // particles go although their life is not over.
    EXPECT_EQ(system->getParticleCount(), 10);
}

TEST_F(ParticlesTest, RendererRecreationRebuildsBuffersOfSystemsInTheScene) {
    engine::Scene* scene = runningScene();
    KWTCCParticleSystemQuad* system = stillSystem(4);
    // The first build happens at creation, before the system has a parent.
    EXPECT_EQ(system->getBufferBuilds(), 1);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(system->getBufferBuilds(), 1) << "not in the scene";
    // The system reacts to the event while it is in the running scene; the dispatch before this
    // line left the count at 1.
    scene->addChild(system);
    dispatcher->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(system->getBufferBuilds(), 2);
    // Three particles fit into buffers made for four, so nothing is rebuilt; eight do not fit, and
    // the quads grow with the buffers.
    system->setTotalParticles(3);
    EXPECT_EQ(system->getBufferBuilds(), 2) << "a smaller cap keeps the buffers";
    system->setTotalParticles(8);
    EXPECT_EQ(system->getBufferBuilds(), 3);
    EXPECT_EQ(system->getQuads().size(), 8u);
    system->setTag(7);
    EXPECT_EQ(system->getDescription(), "<KWTCCParticleSystemQuad | Tag = 7, Total Particles = 8>");
}

// ---- dictionaries ------------------------------------------------------------------------

engine::ValueMap emitterDictionary() {
    // A minimal gravity-mode dictionary that the tests change key by key. Its rate is 20 / 2 s =
    // 10 a second, and textureFileName doubles as the cache key for an embedded picture.
    engine::ValueMap d;
    d["maxParticles"] = engine::Value(20);
    d["emitterType"] = engine::Value(0);
    d["particleLifespan"] = engine::Value(2.f);
    d["startParticleSize"] = engine::Value(8.f);
    d["speed"] = engine::Value(50.f);
    d["angle"] = engine::Value(90.f);
    d["textureFileName"] = engine::Value("spark.png");
    return d;
}

// total / life with no life: the cap every update, each particle born dead and
// never drawn; a system set to remove itself goes with its last particle.
TEST_F(ParticlesTest, DictionaryWithoutALifeEmitsParticlesBornDeadAndRemovesItself) {
    struct Case {
        const char* what;
        bool present;
        float life;
    };
    for (const Case c : {Case{"no particleLifespan", false, 0.f}, Case{"a life of 0", true, 0.f},
                         Case{"a negative life", true, -3.f}}) {
        SCOPED_TRACE(c.what);
        engine::ValueMap d = emitterDictionary();
        // The key is erased first, so that the first case really has none and is not given a value
        // of 0.
        d.erase("particleLifespan");
        if (c.present) d["particleLifespan"] = engine::Value(c.life);
        // Without an end to the emission, the removal below can only come from the last particle
        // dying.
        d["duration"] = engine::Value(-1.f);
        KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::create(d);
        ASSERT_NE(system, nullptr);
        // The scene lets go of the system when it removes itself; this reference keeps it readable
        // for the checks and is given back at the end of the case.
        system->retain();
        system->setAutoRemoveOnFinish(true);
        runningScene()->addChild(system);
        // The renderer's count of drawn quads runs on across cases, so the value before the frames
        // is the one to compare with.
        const size_t drawn = engine::Renderer::getInstance()->quadsDrawn();
        stepFrames(2);
        EXPECT_EQ(system->getParent(), nullptr) << "removed when its last particle went";
        EXPECT_EQ(system->getParticleCount(), 0);
        EXPECT_EQ(engine::Renderer::getInstance()->quadsDrawn(), drawn) << "nothing drawn";
        system->release();
    }
}

// The quad command carries the node's global z, so a system sorts with its scene.
TEST_F(ParticlesTest, QuadsDrawAtTheNodesGlobalZ) {
    engine::Scene* scene = runningScene();
    KWTCCParticleSystemQuad* system = stillSystem(4);
    // 100 a second is more than one particle a frame, so two frames are enough to have something
    // to draw.
    system->setEmissionRate(100.f);
    system->setGlobalZOrder(7.f);
    scene->addChild(system);
    stepFrames(2);
    ASSERT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(engine::Renderer::getInstance()->lastQuadCommand().globalZOrder, 7.f);
}

// The radius shrinks from 100 to 0 over the 2 s life while the angle turns 90 degrees a second.
// The particle sits at minus cosine and minus sine times the radius, so it starts at (-100, 0).
TEST_F(ParticlesTest, RadiusModeCirclesInwardMirroredByTheFlip) {
    for (int flip : {1, -1}) {
        SCOPED_TRACE(flip);
        engine::ValueMap d = emitterDictionary();
        d["emitterType"] = engine::Value(1);
        d["angle"] = engine::Value(0.f);
        d["maxRadius"] = engine::Value(100.f);
        d["minRadius"] = engine::Value(0.f);
        d["rotatePerSecond"] = engine::Value(90.f);
        d["yCoordFlipped"] = engine::Value(flip);
        KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::create(d);
        ASSERT_NE(system, nullptr);
        system->setTexture(picture("ring.png"));
        // Grouped quads are in the system's own space, so their centres can be compared with the
        // circle directly.
        system->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
        // No emission, so the particle added next stays the only one and keeps index 0.
        system->setEmissionRate(0.f);
        system->addParticles(1);
        struct Check {
            int frames;
            Vec2 at;  // a quarter turn a second; the radius halves each second
        };
        int done = 0;
        // After 60 frames the angle is 90 degrees and the radius 50, which gives (0, -50). After
        // 90 frames they are 135 degrees and 25, which gives (17.7, -17.7).
        for (const Check& c : {Check{60, {0, -50}}, Check{90, {35.355339f / 2, -35.355339f / 2}}}) {
            for (; done < c.frames; ++done) system->update(kFrame);
            const Vec2 centre = quadCentre(*system, 0);
            EXPECT_NEAR(centre.x, c.at.x, 0.05f) << c.frames;
            // The flip mirrors y and leaves x as it is.
            EXPECT_NEAR(centre.y, c.at.y * float(flip), 0.05f) << c.frames;
        }
    }
}

// Each emission step seeds the inline generator from the engine's effect generator.
TEST_F(ParticlesTest, TheSameSeedGivesTheSameRunAnotherSeedAnother) {
    auto run = [](uint64_t seed) {
        // Seeded before the system exists, so every number the run takes comes from this seed.
        engine::EffectRandom::getInstance().setSeed(seed);
        KWTCCParticleSystemQuad* system = stillSystem(30);
        // Lives fall between 5 and 15 s, so none of the particles dies during the half second of
        // the run.
        system->setLifeVar(5.f);
        system->setSpeed(40.f);
        system->setSpeedVar(30.f);
        system->setAngleVar(180.f);
        system->setStartSizeVar(5.f);
        system->setStartColorVar(engine::Color4F(0.5f, 0.5f, 0.5f, 0));
        system->setEmissionRate(60.f);
        for (int i = 0; i < 30; ++i) system->update(kFrame);
        std::vector<float> corners;
        for (int i = 0; i < system->getParticleCount(); ++i) {
            const auto& q = system->getQuads()[size_t(i)];
            // Two corners and one colour byte cover place, size and colour, so a change in any of
            // these draws shows up in the comparison.
            corners.insert(corners.end(), {q.bl.vertices.x, q.bl.vertices.y, q.tr.vertices.x, q.tr.vertices.y,
                                           float(q.bl.colors.r)});
        }
        return corners;
    };
    const std::vector<float> first = run(9);
    // Two empty runs would compare equal, so the first must have particles for the check to mean
    // anything.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(9), first);
    EXPECT_NE(run(10), first);
}

TEST_F(ParticlesTest, DictionaryEmbeddedPicturesAreInflatedOrRefused) {
    const drawtest::Bytes& png = drawtest::kPng64x32;
    struct Case {
        const char* what;
        std::string imageData;
        bool made;
        const char* logged;
    };
    // 15 and 31 are zlib's window bits: adding 16 to 15 selects a gzip wrapper. The last case
    // decodes and inflates correctly but yields 40 letters, so it fails later and logs a different
    // reason.
    const Case cases[] = {
        {"zlib stream", base64(deflated(png, 15)), true, nullptr},
        {"gzip stream", base64(deflated(png, 31)), true, nullptr},
        {"not Base64", "@@@@", false, "embedded picture does not decode"},
        {"not deflated", base64("plain bytes, no stream"), false, "embedded picture does not decode"},
        {"cut short", base64(deflated(png, 15).substr(0, 10)), false, "embedded picture does not decode"},
        {"inflates to no picture", base64(deflated(drawtest::Bytes(40, 'x'), 15)), false,
         "not a picture it can read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the pictures cached by earlier cases: one left under spark.png could be found by
        // name and hide a refusal.
        engine::TextureCache::resetForTest();
        engine::ValueMap d = emitterDictionary();
        d["textureImageData"] = engine::Value(c.imageData);
        engine::LogCapture log;
        KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::create(d);
        EXPECT_EQ(system != nullptr, c.made);
        if (c.logged) EXPECT_TRUE(log.contains(c.logged));
        if (!system) continue;
        ASSERT_NE(system->getTexture(), nullptr);
        EXPECT_EQ(system->getTexture()->getPixelsWide(), 64);
        // The embedded picture is cached under the dictionary's textureFileName, although no such
        // file was written.
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("spark.png"), system->getTexture());
    }
}

TEST_F(ParticlesTest, DictionaryKeysEmitterTypeFlipAndFrameFirst) {
    {
        engine::ValueMap d = emitterDictionary();
        // Types 0 and 1 are gravity and radius mode; another number is refused with a log line.
        d["emitterType"] = engine::Value(2);
        engine::LogCapture log;
        EXPECT_EQ(KWTCCParticleSystemQuad::create(d), nullptr);
        EXPECT_TRUE(log.contains("emitter type 2"));
    }
    // 0 stands for leaving the key out, in which case the flip reads 1.
    for (int flip : {0, -1}) {
        engine::ValueMap d = emitterDictionary();
        if (flip) d["yCoordFlipped"] = engine::Value(flip);
        KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::create(d);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getYCoordFlipped(), flip ? flip : 1);
        EXPECT_FLOAT_EQ(system->getEmissionRate(), 10.f);  // total / life
    }
    // A frame of the name beats the picture file of the same name.
    writeFile("spark.png", drawtest::kPng64x32);
    engine::Texture2D* sheet = picture("sheet.png");
    // A rotated frame trimmed to 16 x 8 from 24 x 12, with an offset, so the test sees whether
    // rotation and trimming reach the particle system.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
        sheet, engine::Rect(8, 4, 16, 8), true, Vec2(2, 0), engine::Size(24, 12));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "spark.png");
    KWTCCParticleSystemQuad* system = KWTCCParticleSystemQuad::create(emitterDictionary());
    ASSERT_NE(system, nullptr);
    // The texture is the frame's sheet and not the spark.png just written to disk, which shows
    // which of the two was found first.
    EXPECT_EQ(system->getTexture(), sheet);
    EXPECT_EQ(system->getTextureRect(), engine::Rect(8, 4, 16, 8));
    EXPECT_TRUE(system->isTextureRectRotated());
    // The particle spans the untrimmed 24 × 12 frame scaled to its size 24; the quad
    // covers only the trimmed 16 × 8 part (twice that).
    system->setStartSize(24.f);
    system->setEndSize(-1.f);
    system->addParticles(1);
    system->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
    system->update(0.f);
    const auto& q = system->getQuads()[0];
    // The 24 x 12 frame is stretched to a 24 x 24 particle, so widths scale by 1 and heights by 2:
    // 16 x 1 = 16 across and 8 x 2 = 16 up.
    EXPECT_NEAR(q.br.vertices.x - q.bl.vertices.x, 16.f, 1e-3f);
    EXPECT_NEAR(q.tl.vertices.y - q.bl.vertices.y, 16.f, 1e-3f);
}

}  // namespace
