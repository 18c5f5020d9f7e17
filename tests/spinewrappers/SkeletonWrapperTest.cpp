// The skeleton wrappers and their cache: shared data read once, sprite frames
// from an atlas, events routed to sounds or the callback, one-shot and random
// plays, the bone turn, and the plain-node wrapper.
#include <gtest/gtest.h>

#include <map>

#include "Sound.h"
#include "common/support/spine/MSpine.h"
#include "common/support/spine/QCoreSpine.h"
#include "common/support/spine/RotateSpineBone.h"
#include "common/support/spine/SpineCache.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"
#include "support/GameTestFixture.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

class SkeletonWrapperTest : public GameTestFixture {
protected:
    SkeletonWrapperTest() : GameTestFixture("spinewrappers") {}
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::setLogEcho(false);
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::AudioEngine::resetForTest();
        engine::SpriteFrameCache::resetForTest();
        engine::TextureCache::resetForTest();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        engine::Director::resetForTest();
        engine::AudioEngine::resetForTest();
        GameTestFixture::TearDown();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->stepFrame(kFrame);
    }
    QCoreSpine* bubble() {
        QCoreSpine* node = QCoreSpine::createSpineBubble("bubble_pop", 1.f);
        if (node) scene->addChild(node);
        return node;
    }
    static std::vector<std::string> played() {
        std::vector<std::string> files;
        for (const auto& call : engine::AudioEngine::getCallLog())
            if (call.op == "play2d") files.push_back(call.file);
        return files;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(SkeletonWrapperTest, SharedAtlasCreatorsShareOneDataReadOnce) {
    QCoreSpine* a = bubble();
    QCoreSpine* b = bubble();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getSkeletonData(), b->getSkeletonData());
    EXPECT_EQ(SpineCache::getInstance()->getFileReads(), 2);  // the atlas and the skeleton

    // The shared creators scale the node; the file creator ignores its scale.
    EXPECT_FLOAT_EQ(QCoreSpine::createSpineUI("bubble_pop", 2.f)->getScale(), 2.f);
    QCoreSpine* own = QCoreSpine::createSpine("spine_loading_actor.skel", "spine_role.atlas");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->getSkeletonData(), a->getSkeletonData());
    EXPECT_FLOAT_EQ(own->getScale(), 1.f);
    // By name: "<name>.skel" over "<name>.atlas"; there is no "bubble_pop.atlas".
    EXPECT_EQ(QCoreSpine::createSpine("bubble_pop", 2.f), nullptr);

    // An unreadable skeleton is kept as no data and never read again.
    EXPECT_EQ(QCoreSpine::createSpineBubble("no_such_skeleton", 1.f), nullptr);
    const int reads = SpineCache::getInstance()->getFileReads();
    EXPECT_EQ(QCoreSpine::createSpineBubble("no_such_skeleton", 1.f), nullptr);
    EXPECT_EQ(SpineCache::getInstance()->getFileReads(), reads);
}

TEST_F(SkeletonWrapperTest, AtlasRegionsBecomeSpriteFramesOnlyOnTheFirstRequest) {
    SpineCache* cache = SpineCache::getInstance();
    cache->getAtlasByName("spine_ui.atlas", false);
    cache->getAtlasByName("spine_ui.atlas", true);  // a hit: createFrames not looked at
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("star.png"), nullptr);

    cache->getAtlasByName("spine_bubble.atlas", true);
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("bubble_glow.png");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getTextureRect().size, engine::Size(60.f, 80.f));
    // A rotated region is stored with its sides swapped.
    engine::SpriteFrame* ring =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bubble_ring.png");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isRotated());
    EXPECT_EQ(ring->getRect().size, engine::Size(30.f, 40.f));
    EXPECT_EQ(ring->getOriginalSize(), engine::Size(44.f, 34.f));
}

TEST_F(SkeletonWrapperTest, EventsGoToTheirSoundOrTheCallback) {
    // "pop" has an audio path, "sfx_shoot.mp3" is a sound by name, "burst" neither.
    struct Case {
        const char* what;
        bool withCallback;
        std::vector<std::string> sounds;
        std::vector<std::string> callbackEvents;
    };
    const Case cases[] = {
        {"with a callback", true, {"sfx_pop.mp3", "sfx_shoot.mp3"}, {"burst"}},
        {"without one", false, {"sfx_pop.mp3", "sfx_shoot.mp3"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioEngine::clearCallLog();
        QCoreSpine* node = bubble();
        std::vector<std::string> seen;
        if (c.withCallback)
            node->setEventCallBack([&seen](engine::spine::TrackEntry* entry, const char* name,
                                           const engine::spine::Event* event) {
                EXPECT_NE(entry, nullptr);
                EXPECT_EQ(event->intValue, 3);
                seen.push_back(name);
            });
        node->play("pop", false, 0);
        frames(40);
        EXPECT_EQ(played(), c.sounds);
        EXPECT_EQ(seen, c.callbackEvents);
    }
    // With effects switched off the sounds stay silent.
    Sound::shared()->enableSoundEffect(false);
    engine::AudioEngine::clearCallLog();
    bubble()->play("pop", false, 0);
    frames(40);
    EXPECT_TRUE(played().empty());
}

TEST_F(SkeletonWrapperTest, OneShotPlaysCompleteRemoveAndWaitTheirDelay) {
    // Looping with removal: the callback at the end of the first loop, then the node goes.
    QCoreSpine* looping = bubble();
    looping->retain();
    int completions = 0;
    looping->playSpineAnim(
        "idle", [&completions] { ++completions; }, true, true, 0.f);
    frames(59);
    EXPECT_EQ(completions, 0);
    frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(looping->getParent(), nullptr);
    looping->release();

    // Delayed: the running animation goes on for half a second, the event
    // callback is dropped, then the one play and its callback.
    QCoreSpine* delayed = bubble();
    delayed->play("walk", true, 0);
    int events = 0;
    delayed->setEventCallBack(
        [&events](engine::spine::TrackEntry*, const char*, const engine::spine::Event*) { ++events; });
    int done = 0;
    delayed->playSpineAnim(
        "pop", [&done] { ++done; }, false, false, 0.5f);
    frames(29);
    EXPECT_STREQ(delayed->getRunningAnimName(0), "walk");
    frames(2);
    EXPECT_STREQ(delayed->getRunningAnimName(0), "pop");
    frames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(events, 0);  // emptied before the play
    EXPECT_EQ(delayed->getParent(), scene);
    EXPECT_EQ(delayed->getRunningAnimName(1), nullptr);
}

TEST_F(SkeletonWrapperTest, RandomPlayPicksAmongThePrefixEvenly) {
    QCoreSpine* node = bubble();
    std::map<std::string, int> picks;
    for (int i = 0; i < 2000; ++i) {
        node->playRandom("idle");
        ++picks[node->getRunningAnimName(0)];
    }
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks["idle"], 1000, 100);
    EXPECT_NEAR(picks["idle2"], 1000, 100);
    node->resetVar();
    for (const char* prefix : {"", "run", "Idle"}) {
        node->playRandom(prefix);
        EXPECT_EQ(node->getRunningAnimName(0), nullptr) << prefix;
    }
}

TEST_F(SkeletonWrapperTest, RotateSpineBoneTurnsFromZero) {
    QCoreSpine* node = bubble();
    node->findBone("glow")->rotation = 25.f;
    node->runAction(RotateSpineBone::create(node, "glow", 1.f / 3.f, 0.f, -60.f));
    frames(10);
    EXPECT_NEAR(node->findBone("glow")->rotation, -30.f, 0.5f);
    frames(15);
    EXPECT_FLOAT_EQ(node->findBone("glow")->rotation, -60.f);
    // An unknown bone turns nothing.
    RotateSpineBone* none = RotateSpineBone::create(node, "no_bone", 0.1f, 0.f, 90.f);
    node->runAction(none);
    frames(10);
    EXPECT_FLOAT_EQ(node->findBone("glow")->rotation, -60.f);
}

TEST_F(SkeletonWrapperTest, PlainNodeWrapperRoutesAudioOrItsCallback) {
    MSpine* wrapper = MSpine::create("bubble_pop.skel", "spine_bubble.atlas", 1.f);
    ASSERT_NE(wrapper->getSkeletonNode(), nullptr);
    scene->addChild(wrapper);
    std::vector<std::string> seen;
    wrapper->setCustomEventCallback([&seen](const std::string& name, const engine::spine::Event*,
                                            engine::spine::TrackEntry*) { seen.push_back(name); });
    EXPECT_EQ(wrapper->getRunningAnimName(1), "");
    wrapper->play("pop", false, 0);
    frames(40);
    EXPECT_EQ(played(), std::vector<std::string>{"sfx_pop.mp3"});
    // No ".mp3" rule here: the sound-named event reaches the callback.
    EXPECT_EQ(seen, (std::vector<std::string>{"sfx_shoot.mp3", "burst"}));
    wrapper->stopAnimTrack(-1);
    EXPECT_EQ(wrapper->getRunningAnimName(0), "");

    // Its caches read each file once.
    auto atlas = MSpine::loadSpineAtlas("spine_ui.atlas", true);
    EXPECT_EQ(MSpine::loadSpineAtlas("spine_ui.atlas", false), atlas);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("coin.png"), nullptr);
    auto data = MSpine::loadSpineSkeletonData("bubble_pop.skel", atlas);
    EXPECT_EQ(MSpine::loadSpineSkeletonData("bubble_pop.skel", nullptr), data);
}

}  // namespace
