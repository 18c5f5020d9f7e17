// The engine's builder-format reader on its sample files: the node tree, the
// particle and standard timeline channels, the animation speed, the byte
// cache, and damaged files refused without reading past their end.
#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <map>

#include "BuilderFilesTestSupport.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Sprite.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

using buildertest::RecordingAssigner;
using engine::builder::BuilderAnimationManager;
using engine::builder::BuilderNodeLoaderLibrary;
using engine::builder::BuilderReader;

namespace {

// Each test loads a compiled file through read() or feeds raw bytes to a reader, then checks the
// node tree, the bound names and the timelines. read() makes a fresh reader, hangs the root in the
// running scene so that stepping frames drives its animations, and leaves the file's animation
// manager in manager. Both manager and assigner.members therefore speak for the latest read, and
// names bound earlier stay until they are overwritten or cleared. The byte cache is shared by all
// readers, and the base fixture empties it before and after a test.
class BuilderReaderTest : public buildertest::BuilderFilesTest {
protected:
    // manager is a plain pointer. The root carries the same object as its user object, so it stays
    // valid while the root hangs in the scene.
    engine::Node* read(const std::string& name) {
        BuilderReader* reader =
            BuilderReader::create(BuilderNodeLoaderLibrary::newDefaultLibrary(), &assigner);
        engine::Node* root = reader->readNodeGraphFromFile(name);
        manager = reader->getAnimationManager();
        if (root) scene()->addChild(root);
        return root;
    }
    RecordingAssigner assigner;
    BuilderAnimationManager* manager = nullptr;
};

TEST_F(BuilderReaderTest, ReadsTheThreeSampleFilesIntoTheirNodeTrees) {
    struct Case {
        const char* file;
        size_t children;
        std::vector<std::string> members;
        std::vector<std::string> sequences;
    };
    // One name is given with its extension and two without; both forms have to load, and the
    // manager's file name carries ".ccbi" either way.
    const Case cases[] = {
        {"ZuvInterstitialAd", 3, {"btn_close", "img_ad", "sparkle"}, {"show", "idle"}},
        {"QuorvidTableViewLayer.ccbi", 2, {"table_area", "title"}, {"open"}},
        {"QuorvidTableViewCell", 2, {"icon", "lbl_name"}, {"press"}},
    };
    for (const Case& c : cases) {
        // Without this the names of the previous file would still be in the map and the comparison
        // below would fail.
        assigner.members.clear();
        engine::Node* root = read(c.file);
        ASSERT_NE(root, nullptr) << c.file;
        EXPECT_EQ(root->getChildrenCount(), c.children) << c.file;
        std::vector<std::string> bound;
        // The map walks its keys in alphabetical order, so the expected members are listed that
        // way. The sequences keep the manager's own order, which is why "show" comes before
        // "idle".
        for (const auto& [name, node] : assigner.members) bound.push_back(name);
        EXPECT_EQ(bound, c.members) << c.file;
        std::vector<std::string> sequences;
        for (const auto& sequence : manager->getSequences()) sequences.push_back(sequence.name);
        EXPECT_EQ(sequences, c.sequences) << c.file;
        EXPECT_EQ(root->getUserObject(), manager) << c.file;
        EXPECT_NE(manager->getFileName().find(".ccbi"), std::string::npos) << c.file;
    }
    // Properties of the interstitial: positions by corner and percent, the particle values.
    read("ZuvInterstitialAd");
    // In an area of 640 by 1136, (320, 568) is 50 percent of both sides, and (600, 1096) lies 40
    // points in from the top right corner.
    EXPECT_EQ(assigner.members["img_ad"]->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(assigner.members["btn_close"]->getPosition(), engine::Vec2(600, 1096));
    EXPECT_EQ(assigner.members["btn_close"]->getTag(), 7);
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(assigner.members["sparkle"]);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getGravity(), engine::Vec2(0, -100));
    EXPECT_FLOAT_EQ(sparkle->getLife(), 2.f);
    EXPECT_FLOAT_EQ(sparkle->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(sparkle->getSpeed(), 100.f);
    EXPECT_FLOAT_EQ(sparkle->getSpeedVar(), 10.f);
    // The cell: colour, opacity and flip of its sprite.
    read("QuorvidTableViewCell");
    auto* icon = dynamic_cast<engine::Sprite*>(assigner.members["icon"]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getColor().g, 240);
    EXPECT_EQ(icon->getOpacity(), 230);
    EXPECT_TRUE(icon->isFlippedX());
}

TEST_F(BuilderReaderTest, ParticleAndStandardChannelsFollowTheTimeline) {
    read("ZuvInterstitialAd");
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(assigner.members["sparkle"]);
    engine::Node* picture = assigner.members["img_ad"];
    std::vector<std::string> completed;
    struct Delegate : engine::builder::BuilderAnimationManagerDelegate {
        std::vector<std::string>* log;
        void completedAnimationSequenceNamed(const std::string& name) override { log->push_back(name); }
    } delegate;
    // The log pointer has to be set before a sequence can end, since the callback writes through
    // it.
    delegate.log = &completed;
    manager->setDelegate(&delegate);
    manager->runAnimationsForSequenceNamed("show");
    stepFrames(30);
    EXPECT_EQ(picture->getOpacity(), 255);
    // Ease-out raises the elapsed share to the power 1 / rate: the square root of 0.5 is about
    // 0.707, so the scale going from 0.5 to 1 stands at about 0.854. A linear run would show 0.75.
    EXPECT_NEAR(picture->getScaleX(), 0.5f + 0.5f * std::sqrt(0.5f), 1e-3)
        << "ease-out of rate 2 at half time";
    stepFrames(30);
    // Gravity (0, -100) toward (0, -400) over 2 s, linear: half way at 1 s.
    EXPECT_NEAR(sparkle->getGravity().y, -250.f, 0.5f);
    EXPECT_NEAR(sparkle->getSpeed(), 90.f, 0.1f);
    EXPECT_NEAR(sparkle->getSpeedVar(), 10.f, 0.1f);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1.f);
    // With the 60 frames before, this makes 121, one more than the 120 of a 2 s sequence. The
    // extra frame carries the timeline over its end, so the delegate is told and the chained
    // sequence starts.
    stepFrames(61);
    EXPECT_EQ(completed, std::vector<std::string>{"show"});
    EXPECT_EQ(manager->getRunningSequenceName(), "idle") << "chained";
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("idle"), 1.5f);

    // A property with no channel is logged and left alone; a particle channel
    // on a node that is no particle system moves nothing.
    engine::LogCapture log;
    manager->runAnimationsForSequenceNamed("missing");
    EXPECT_TRUE(log.contains("no sequence named missing"));
}

// Numbers no integer can hold are clamped before they are converted: a corner
// or unit of 4e9 is no corner (points from the bottom left), a position type
// of 1e30 is free, INT_MAX particles are refused, and a rate of -1e30 emits
// nothing.
TEST_F(BuilderReaderTest, HostileNumbersAreClampedBeforeTheyBecomeIntegers) {
    // Converting a float outside an integer's range is undefined in C++, so the values have to be
    // limited while they are still floats. The file has to load all the same: bad numbers cost
    // their own property, not the whole tree.
    ASSERT_NE(read("bf_hostile_particles"), nullptr);
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(assigner.members["sparkle"]);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getPosition(), engine::Vec2(100, 40));
    EXPECT_EQ(sparkle->getPositionType(), engine::ParticleSystem::PositionType::FREE);
    EXPECT_EQ(sparkle->getTotalParticles(), 150) << "kept";
    // The blend factor is unsigned, and 4000000000 is below its 32-bit limit of 4294967295, so it
    // comes through unchanged although it is above INT_MAX.
    EXPECT_EQ(sparkle->getBlendFunc().src, 4000000000u);
    // The tag is a signed integer, so a value below its range ends at the lowest one it can hold.
    EXPECT_EQ(sparkle->getTag(), INT_MIN);
    stepFrames(10);
    EXPECT_EQ(sparkle->getParticleCount(), 0);
}

TEST_F(BuilderReaderTest, UpdateSpeedReachesEveryTimelineOfTheFile) {
    read("ZuvInterstitialAd");
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(assigner.members["sparkle"]);
    manager->runAnimationsForSequenceNamed("show");
    // Called after the sequence has started, so the speed has to reach timelines that are already
    // running, on the particle system as well as on the picture.
    manager->updateSpeed(2.f);
    EXPECT_FLOAT_EQ(manager->getAnimationSpeed(), 2.f);
    stepFrames(30);
    EXPECT_NEAR(sparkle->getGravity().y, -250.f, 0.5f) << "a second of timeline in half a second";
    EXPECT_FLOAT_EQ(assigner.members["img_ad"]->getScaleX(), 1.f);
    // New plays take the stored speed.
    manager->runAnimationsForSequenceNamed("show");
    // The speed is not set again. At double speed 15 frames cover 0.5 s of the 2 s timeline, a
    // quarter of the way from -100 to -400, so gravity stands at -175.
    stepFrames(15);
    EXPECT_NEAR(sparkle->getGravity().y, -100.f - 300.f * 0.25f, 0.5f);
}

TEST_F(BuilderReaderTest, FilesReadByNameAreCachedExceptTheHouseAdFiles) {
    // Reads are counted per full path, so the name is resolved first and the count is asked for
    // with the result.
    const std::string cell =
        engine::FileUtils::getInstance()->fullPathForFilename("QuorvidTableViewCell.ccbi");
    read("QuorvidTableViewCell");
    read("QuorvidTableViewCell");
    // Two loads and one storage read: the second load, by a new reader, took its bytes from the
    // cache.
    EXPECT_EQ(BuilderReader::storageReadCount(cell), 1);
    // A house-ad file whose full path is its bare name (as the asset index
    // can make it) is read from storage on every load.
    struct BareNames : engine::AssetPackageHook {
        // Clearing the directory for this one name makes its full path equal the bare file name.
        // Other files keep their paths, and the remaining overrides report no cached data and no
        // decoding, so the bytes come straight from storage.
        void remapDirAndFile(std::string& dir, std::string& file) override {
            if (file == "ZuvInterstitialAd.ccbi") dir.clear();
        }
        bool cachedData(const std::string&, std::vector<uint8_t>*) override { return false; }
        bool needsDecode(const std::string&) override { return false; }
        void decode(uint8_t*, size_t) override {}
        void storeDecoded(const std::string&, const std::vector<uint8_t>&) override {}
    } bareNames;
    // The bytes are taken while the name still resolves through the search paths. Afterwards the
    // working directory moves to the scratch folder, because a bare name is opened relative to it.
    const std::vector<uint8_t> ad = bytesOf("ZuvInterstitialAd.ccbi");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch());
    writeFile("ZuvInterstitialAd.ccbi", ad);
    engine::FileUtils::getInstance()->setAssetPackageHook(&bareNames);
    // Checks the premise: if the path still had a directory, the count asked for below would
    // belong to another key.
    ASSERT_EQ(engine::FileUtils::getInstance()->fullPathForFilename("ZuvInterstitialAd.ccbi"),
              "ZuvInterstitialAd.ccbi");
    EXPECT_NE(read("ZuvInterstitialAd"), nullptr);
    EXPECT_NE(read("ZuvInterstitialAd"), nullptr);
    EXPECT_EQ(BuilderReader::storageReadCount("ZuvInterstitialAd.ccbi"), 2);
    // The hook is a local object and FileUtils outlives it, so it is detached before it goes out
    // of scope. The working directory belongs to the whole process and is put back for the same
    // reason.
    engine::FileUtils::getInstance()->setAssetPackageHook(nullptr);
    std::filesystem::current_path(previous);
}

TEST_F(BuilderReaderTest, DamagedFilesAreRefusedWithAClearErrorAtEveryLength) {
    const std::vector<uint8_t> good = bytesOf("ZuvInterstitialAd.ccbi");
    ASSERT_GT(good.size(), 100u);
    engine::LogCapture log;
    BuilderReader* reader = BuilderReader::create(BuilderNodeLoaderLibrary::newDefaultLibrary());
    // The uncut file has to load first; otherwise the refusals below would prove nothing about the
    // cuts.
    ASSERT_NE(reader->readNodeGraphFromData(good, nullptr, "whole"), nullptr);
    // Tries each prefix from 0 bytes up to one byte short of the whole, so a cut falls inside each
    // field of the format once. The same reader serves them all, so one refusal must not keep it
    // from handling the next file.
    for (size_t length = 0; length < good.size(); ++length) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(length));
        EXPECT_EQ(reader->readNodeGraphFromData(cut, nullptr, "cut"), nullptr) << length;
        EXPECT_FALSE(reader->getError().empty()) << length;
    }
    EXPECT_TRUE(log.contains("builder file cut:"));

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    std::vector<uint8_t> uiFile = bytesOf(TEST_BUILD_DIR "/fixtures/uifile/uifix_panel.zuvream");
    std::vector<uint8_t> newer = good;
    newer[4] = 0x04;  // the version code of 3 in place of 2 (0x06)
    const Case cases[] = {
        {"a UI file of the game's own format", uiFile, "does not begin with the tag \"ebld\""},
        {"another version", newer, "version 3"},
    };
    // The message is searched for a part of its text, so its wording around that part may change.
    for (const Case& c : cases) {
        EXPECT_EQ(reader->readNodeGraphFromData(c.bytes, nullptr, c.what), nullptr) << c.what;
        EXPECT_NE(reader->getError().find(c.error), std::string::npos)
            << c.what << ": " << reader->getError();
    }
    // A name that resolves to no file gives null and a fixed error text, like damaged data, so
    // callers have one way to detect failure.
    EXPECT_EQ(reader->readNodeGraphFromFile("no_such_builder_file"), nullptr);
    EXPECT_EQ(reader->getError(), "not found");
}

}  // namespace

namespace {

TEST_F(BuilderReaderTest, EmbeddedFilesAreReadOnceEachAndAFileNeverEmbedsItself) {
    engine::LogCapture log;
    // The file has two holders: the first embeds the file itself, which would recurse without end
    // if it were followed, and the second embeds the table cell. Leaving out the first must not
    // stop the second from loading.
    engine::Node* root = read("bf_self");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(root->getChildren()[0]->getChildrenCount(), 0u) << "the self-embed is left out";
    EXPECT_TRUE(log.contains("embeds bf_self.ccbi, which is being read"));
    ASSERT_EQ(root->getChildren()[1]->getChildrenCount(), 1u);
    engine::Node* cell = root->getChildren()[1]->getChildren()[0];
    EXPECT_EQ(cell->getChildrenCount(), 2u);
    // An embedded file keeps its own animation manager as the user object of its root, apart from
    // the outer file's manager, so sequences of the two do not mix.
    auto* cellManager = dynamic_cast<BuilderAnimationManager*>(cell->getUserObject());
    ASSERT_NE(cellManager, nullptr);
    EXPECT_EQ(cellManager->getFileName(), "QuorvidTableViewCell.ccbi");
    EXPECT_NE(cellManager, manager);
}

}  // namespace

namespace {

TEST_F(BuilderReaderTest, FramesThatDoNotResolveShowThePlaceholderPicture) {
    writeFile("frames_real.png", drawtest::kPng64x32);
    writeFile("placeholder.png", drawtest::kWebpLossless100x50);
    // Set before the read, because a frame that does not resolve is given the placeholder while
    // the file is being loaded.
    engine::EngineConfig::setDefaultEmptyPic("placeholder.png");
    auto* textures = engine::TextureCache::getInstance();
    read("bf_frames");
    auto* picture = dynamic_cast<engine::Sprite*>(assigner.members["picture"]);
    ASSERT_NE(picture, nullptr);
    // Textures are cached by name, so asking for the same picture again gives the same object and
    // the pointers can be compared.
    EXPECT_EQ(picture->getTexture(), textures->addImage("placeholder.png")) << "a frame that is nowhere";
    manager->runAnimationsForSequenceNamed("swap");
    // One frame applies the first key of the sequence, whose name is found as a picture file. The
    // 30 frames after it reach a key that resolves to nothing, so the sprite falls back to the
    // placeholder during playback too.
    stepFrames(1);
    EXPECT_EQ(picture->getTexture(), textures->addImage("frames_real.png")) << "a picture of that name";
    stepFrames(30);
    EXPECT_EQ(picture->getTexture(), textures->addImage("placeholder.png"));
}

}  // namespace
