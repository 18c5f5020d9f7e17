// The engine switches as the builder-format reader obeys them: timeline
// sounds (the sound switch, the efx prefix, the played-sound notification),
// cascading opacity and colour of every node read, and where a particle
// system's texture and position type come from.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BuilderFilesTestSupport.h"
#include "common/support/ccb/BuilderGameLoaders.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/EngineConfig.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/renderer/TextureCache.h"

using engine::AudioEngine;
using engine::EngineConfig;
using engine::builder::BuilderAnimationManager;
using engine::builder::BuilderNodeLoaderLibrary;
using engine::builder::BuilderReader;

namespace {

// Sets up dummy sounds and pictures and a listener for the played-sound event, and reads the same
// file anew under different switch settings. Each read replaces the members and the manager, so
// pointers taken from an earlier read must not be used after the next one.
class BuilderSwitchesTest : public buildertest::BuilderFilesTest {
protected:
    void SetUp() override {
        BuilderFilesTest::SetUp();
        // The call log belongs to the audio engine and not to the fixture, so it is reset before
        // and after each test.
        AudioEngine::resetForTest();
        // Every sound exists with and without the "fx/" folder, so a wrong prefix shows up as the
        // wrong name in the log and not as a file that can't be found.
        for (const char* file : {"chime_a.mp3", "chime_b.mp3", "fx/chime_a.mp3", "fx/chime_b.mp3"})
            writeText(file, "sound");
        // All four pictures have the same bytes; the tests tell them apart by the texture cached
        // under each name, not by their content.
        for (const char* file : {"pt_texture.png", "pt_display.png", "pt_other.png", "pt_image.png"})
            writeFile(file, drawtest::kPng64x32);
        // The callback holds this fixture's pointer, so the listener has to be removed before the
        // fixture goes; TearDown does that first.
        _listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            BuilderAnimationManager::kSoundPlayedEvent, [this](engine::EventCustom* event) {
                // The event carries a pointer to the sound's id; the number is copied out during
                // the callback, so nothing points at the event's data later.
                notified.push_back(*static_cast<int*>(event->getUserData()));
            });
    }
    void TearDown() override {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        AudioEngine::resetForTest();
        BuilderFilesTest::TearDown();
    }
    engine::Node* read() {
        // Drops the nodes of the previous read. Otherwise a name the new read failed to assign
        // would still give the old node.
        members.members.clear();
        // The library the game reads these files with.
        BuilderNodeLoaderLibrary* library = BuilderNodeLoaderLibrary::newDefaultLibrary();
        // Comes after the default loaders and before the reader is made, so the file's game
        // classes are known when it is read.
        registerGameBuilderLoaders(library);
        BuilderReader* reader = BuilderReader::create(library, &members);
        engine::Node* root = reader->readNodeGraphFromFile("bf_switches");
        // A plain pointer, usable while the graph it belongs to lives; adding the root to the
        // scene keeps that graph alive after read() returns.
        manager = reader->getAnimationManager();
        if (root) scene()->addChild(root);
        return root;
    }
    // The sounds the audio engine was asked to play, in order.
    static std::vector<const AudioEngine::Call*> plays() {
        // The pointers lead into the audio engine's own log, so use them before the log is reset
        // or added to.
        std::vector<const AudioEngine::Call*> out;
        for (const AudioEngine::Call& call : AudioEngine::getCallLog())
            if (call.op == "play2d") out.push_back(&call);
        return out;
    }
    static std::vector<std::string> playedFiles() {
        std::vector<std::string> files;
        for (const AudioEngine::Call* call : plays()) files.push_back(call->file);
        return files;
    }
    // Tests check the result for null, which tells a name that was never assigned from a node in
    // the wrong state.
    engine::Node* member(const std::string& name) { return members.members[name]; }
    buildertest::RecordingAssigner members;
    BuilderAnimationManager* manager = nullptr;
    std::vector<int> notified;

private:
    engine::EventListenerCustom* _listener = nullptr;
};

TEST_F(BuilderSwitchesTest, SoundKeyframesPlayOnceEachUnderTheSoundSwitchWithThePrefix) {
    // One run of "chime" under a set of switches: shows labels a failure, the next three fields
    // are the switches, and played lists the expected files in order. The prefix is put in front
    // as it stands, so it brings its own slash: "fx/" and "chime_a.mp3" give "fx/chime_a.mp3".
    struct Case {
        const char* shows;
        bool audio;
        const char* prefix;
        bool notify;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {"sound on: each keyframe at its time", true, "", false, {"chime_a.mp3", "chime_b.mp3"}},
        {"sound off: silent", false, "", false, {}},
        {"the prefix goes before the keyframe's file",
         true,
         "fx/",
         false,
         {"fx/chime_a.mp3", "fx/chime_b.mp3"}},
        {"each played sound is announced with its id",
         true,
         "fx/",
         true,
         {"fx/chime_a.mp3", "fx/chime_b.mp3"}},
        {"nothing played, nothing announced", false, "fx/", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        // Each case starts with an empty call log and no ids, since the checks below compare whole
        // lists.
        AudioEngine::resetForTest();
        notified.clear();
        EngineConfig::setCCBAudioEnable(c.audio);
        EngineConfig::setCcbEfxPrefix(c.prefix);
        EngineConfig::setPushNotificationWhenCCBSoundPlayed(c.notify);
        ASSERT_NE(read(), nullptr);
        manager->runAnimationsForSequenceNamed("chime");
        // At 60 frames a second 12 frames are 0.2 s, short of the first keyframe at 0.25 s. The 6
        // after them reach 0.3 s, past the first keyframe but not yet at the second.
        stepFrames(12);
        EXPECT_TRUE(playedFiles().empty()) << "nothing before the first keyframe's time";
        stepFrames(6);
        EXPECT_EQ(playedFiles().size(), c.played.empty() ? 0u : 1u) << "the first at 0.25 s";
        // Brings the run to 108 frames, or 1.8 s, long enough for a sound that wrongly repeated to
        // show up as an extra entry.
        stepFrames(90);
        EXPECT_EQ(playedFiles(), c.played) << "once each, also past the sequence's end";
        // The ids are gathered in play order, so the comparison at the end checks that each
        // announcement carries the id of its own sound, in the same order.
        std::vector<int> ids;
        for (const AudioEngine::Call* call : plays()) {
            EXPECT_FALSE(call->loop);
            EXPECT_FLOAT_EQ(call->volume, 1.f) << "full volume, whatever the keyframe's gain";
            EXPECT_NE(call->id, AudioEngine::INVALID_AUDIO_ID);
            ids.push_back(call->id);
        }
        // With announcements off the list must be empty even though sounds were played. With them
        // on and the sound off, ids is itself empty, so the same line covers that case.
        EXPECT_EQ(notified, c.notify ? ids : std::vector<int>{});
    }
}

TEST_F(BuilderSwitchesTest, SoundKeyframesReadTheSwitchWhenTheyFireAndStopWithTheirSequence) {
    ASSERT_NE(read(), nullptr);
    // Sounds switched off in the settings while the sequence runs.
    manager->runAnimationsForSequenceNamed("chime");
    // 20 frames are about 0.33 s, so the first sound has played before the switch goes off and the
    // second is still to come.
    stepFrames(20);
    EngineConfig::setCCBAudioEnable(false);
    stepFrames(60);
    // The second keyframe passed with the switch off. Had the switch been read when the sequence
    // started, chime_b.mp3 would be here too.
    EXPECT_EQ(playedFiles(), std::vector<std::string>{"chime_a.mp3"});

    // Another sequence takes over before the keyframes' times: they never fire.
    EngineConfig::setCCBAudioEnable(true);
    // Removes the chime_a.mp3 of the first half, which would otherwise fail the empty check at the
    // end.
    AudioEngine::clearCallLog();
    manager->runAnimationsForSequenceNamed("chime");
    // 6 frames are 0.1 s, before the first keyframe at 0.25 s, so both sounds are still pending
    // when "quiet" takes over.
    stepFrames(6);
    manager->runAnimationsForSequenceNamed("quiet");
    // 90 more frames go past the time of both keyframes, so the empty log shows that they were
    // dropped and not merely late.
    stepFrames(90);
    EXPECT_TRUE(playedFiles().empty());
}

// Every node of the file, the embedded file's nodes and its root (which owns
// that file's timeline) included.
void forEachNode(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    // Parents come before their children. The visitor must not add or remove nodes, as the child
    // lists are being walked while it runs.
    visit(node);
    for (engine::Node* child : node->getChildren()) forEachNode(child, visit);
}

TEST_F(BuilderSwitchesTest, EveryNodeReadCascadesOpacityAndColourAsTheSwitchesSay) {
    struct Case {
        bool opacity;
        bool color;
    };
    // All four combinations, so that a switch wired to the other's property is caught: with just
    // one of them on, the two flags have to differ.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string("opacity ") + (c.opacity ? "on" : "off") + ", colour " +
                     (c.color ? "on" : "off"));
        // Set before the read, since each node is expected to come out of it already carrying the
        // two flags.
        EngineConfig::setOpacityCCBEnable(c.opacity);
        EngineConfig::setColorCCBEnable(c.color);
        engine::Node* root = read();
        ASSERT_NE(root, nullptr);
        // Counted so that the flag checks can't pass on an almost empty tree.
        int nodes = 0, timelineOwners = 0;
        forEachNode(root, [&](engine::Node* node) {
            ++nodes;
            // A file's root carries its timeline's manager as its user object, which is how the
            // roots are recognised here.
            if (dynamic_cast<BuilderAnimationManager*>(node->getUserObject())) ++timelineOwners;
            EXPECT_EQ(node->isCascadeOpacityEnabled(), c.opacity);
            EXPECT_EQ(node->isCascadeColorEnabled(), c.color);
        });
        EXPECT_GT(nodes, 10);
        EXPECT_EQ(timelineOwners, 2) << "the file's root and the embedded file's";
        // Fading or tinting the root reaches a grandchild only through cascading nodes.
        root->setOpacity(128);
        // Only green differs from white, so green tells whether the tint arrived: 0 if it
        // cascaded, 255 if not.
        root->setColor(engine::Color3B(255, 0, 255));
        engine::Node* inner = member("inner");
        ASSERT_NE(inner, nullptr);
        // The inner node's own opacity is full, so what it displays is the root's 128 when every
        // node between them cascades, and 255 otherwise.
        EXPECT_EQ(inner->getDisplayedOpacity(), c.opacity ? 128 : 255);
        EXPECT_EQ(inner->getDisplayedColor().g, c.color ? 0 : 255);
        // Takes this case's graph out of the scene before the next one is read.
        root->removeFromParent();
    }
}

TEST_F(BuilderSwitchesTest, AParticleSystemTakesItsTextureAndPositionTypeAsTheSwitchesSay) {
    // Per node of the file: the picture its texture shows ("" none), and
    // whether its position type ends grouped (else free). The game's particle
    // system takes its texture as the game's own reader does, switches aside.
    struct Expect {
        const char* texture;
        bool grouped;
    };
    // The three switches and what each node must end up with. The node names say which property
    // the node has in the file; all seven are listed in each case, so a switch that reaches a node
    // it shouldn't is noticed.
    struct Case {
        const char* shows;
        bool texturePlist;
        bool groupWhenSetTexture;
        bool positionTypeSettable;
        std::map<std::string, Expect> nodes;
    };
    // texturePlist picks which sprite-frame property supplies the picture: off, frameTexture has
    // one and frameDisplay none; on, the reverse. groupWhenSetTexture groups the three frame
    // nodes, even those left without a picture, and positionTypeSettable groups fileTexture. The
    // last two cases turn on one grouping switch each to show they are independent. The game nodes
    // and plain stay the same throughout.
    const Case cases[] = {
        {"as loaded: the frame of \"texture\", both group",
         false,
         true,
         true,
         {{"frameTexture", {"pt_texture.png", true}},
          {"frameDisplay", {"", true}},
          {"frameOther", {"", true}},
          {"fileTexture", {"pt_image.png", true}},
          {"gameFrame", {"pt_display.png", false}},
          {"gameTexture", {"pt_image.png", false}},
          {"plain", {"", false}}}},
        {"texture from sheets: the frame of \"displayFrame\"",
         true,
         true,
         true,
         {{"frameTexture", {"", true}},
          {"frameDisplay", {"pt_display.png", true}},
          {"frameOther", {"", true}},
          {"fileTexture", {"pt_image.png", true}},
          {"gameFrame", {"pt_display.png", false}},
          {"gameTexture", {"pt_image.png", false}},
          {"plain", {"", false}}}},
        {"no grouping at all",
         false,
         false,
         false,
         {{"frameTexture", {"pt_texture.png", false}},
          {"frameDisplay", {"", false}},
          {"frameOther", {"", false}},
          {"fileTexture", {"pt_image.png", false}},
          {"gameFrame", {"pt_display.png", false}},
          {"gameTexture", {"pt_image.png", false}},
          {"plain", {"", false}}}},
        {"only sprite-frame properties group",
         true,
         true,
         false,
         {{"frameTexture", {"", true}},
          {"frameDisplay", {"pt_display.png", true}},
          {"frameOther", {"", true}},
          {"fileTexture", {"pt_image.png", false}},
          {"gameFrame", {"pt_display.png", false}},
          {"gameTexture", {"pt_image.png", false}},
          {"plain", {"", false}}}},
        {"only texture properties group",
         false,
         false,
         true,
         {{"frameTexture", {"pt_texture.png", false}},
          {"frameDisplay", {"", false}},
          {"frameOther", {"", false}},
          {"fileTexture", {"pt_image.png", true}},
          {"gameFrame", {"pt_display.png", false}},
          {"gameTexture", {"pt_image.png", false}},
          {"plain", {"", false}}}},
    };
    auto* textures = engine::TextureCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        // All three are set in every case, so nothing carries over from the case before.
        EngineConfig::setCCBParticleUseTexturePlist(c.texturePlist);
        EngineConfig::setParticlePositionTypeGroupWhenSetTexture(c.groupWhenSetTexture);
        EngineConfig::setCCBParticlePositionTypeSettable(c.positionTypeSettable);
        engine::Node* root = read();
        ASSERT_NE(root, nullptr);
        for (const auto& [name, expect] : c.nodes) {
            SCOPED_TRACE(name);
            // Null both for a name that was not assigned and for a node that is no particle
            // system; the assertion stops on either.
            auto* system = dynamic_cast<engine::ParticleSystem*>(member(name));
            ASSERT_NE(system, nullptr);
            const std::string shown = expect.texture;
            // Compares texture objects, not pixels: the cache is relied on to hand back the same
            // texture for the same file name. An empty name means the system must have no texture
            // at all.
            EXPECT_EQ(system->getTexture(), shown.empty() ? nullptr : textures->addImage(shown));
            EXPECT_EQ(system->getPositionType(), expect.grouped
                                                     ? engine::ParticleSystem::PositionType::GROUPED
                                                     : engine::ParticleSystem::PositionType::FREE);
        }
        root->removeFromParent();
    }
}

}  // namespace
