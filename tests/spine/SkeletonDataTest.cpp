// Skeleton and atlas files: what a good file gives, and that damaged files
// are refused with a logged reason.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/SkeletonData.h"

using engine::spine::Atlas;
using engine::spine::SkeletonData;

namespace {

// The trailing slash lets tests append a bare file name. TEST_SOURCE_DIR has to come from the
// build as text.
const std::string kFixtures = std::string(TEST_SOURCE_DIR) + "/fixtures/";

// The ASSERT checks end the test before a failed load is dereferenced, while the EXPECT ones let
// the remaining values be compared.
TEST(SkeletonData, ReadsTheFixtureInFileOrder) {
    auto atlas = Atlas::createFromFile(kFixtures + "hero.atlas", false);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->regions().size(), 5u);
    const auto* hand = atlas->findRegion("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->rotate);
    EXPECT_EQ(hand->originalWidth, 24);
    EXPECT_EQ(atlas->findRegion("body")->originalWidth, 60) << "the packed size when none is given";
    EXPECT_EQ(atlas->pages().at(0).file, kFixtures + "hero.png");

    // With a scale of 2 every expected position is twice the file's number, so the y of 80 below
    // stands for 40 in the file and the translate key of 40 for 20.
    auto data = SkeletonData::createFromFile(kFixtures + "hero.skel", atlas.get(), 2.f);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones().size(), 3u);
    // A parent is held as an index into bones(), so the third bone hangs from the second.
    EXPECT_EQ(data->bones()[2].parent, 1);
    EXPECT_EQ(data->bones()[1].y, 80) << "positions scaled";
    std::vector<std::string> names;
    for (const auto& a : data->animations()) names.push_back(a.name);
    // Comparing whole vectors checks order as well as content; "jump" after "wave" would fail if
    // the names were sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"idle", "walk", "wave", "jump"}));
    const auto* walk = data->findAnimation("walk");
    ASSERT_EQ(walk->events.size(), 2u);
    EXPECT_EQ(walk->events[0].time, 0) << "keys sorted by time";
    EXPECT_EQ(walk->events[0].stringValue, "left") << "values default to the event's";
    EXPECT_EQ(walk->events[1].intValue, 2);
    // 0.5 has an exact binary form, so plain equality holds here without a tolerance.
    EXPECT_EQ(walk->events[1].floatValue, 0.5f);
    EXPECT_EQ(data->findEvent("shout")->audioPath, "sfx/shout.mp3");
    EXPECT_EQ(data->findAnimation("jump")->bones.at(0).translate.back().y, 40) << "translate keys scaled";
}

TEST(SkeletonData, DamagedSkeletonsAreRefused) {
    // One row is a label for failure output, the skeleton text, and a fragment the log has to
    // contain, so a refusal for a different reason still fails.
    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    // Each text is sound up to its one fault, so that no earlier check answers first: the negative
    // key time row declares event "e", because otherwise the unknown event could be reported
    // instead. 1e30 still fits a float (about 3.4e38 at most), so that row needs a limit tighter
    // than the type's own.
    const Case cases[] = {
        {"not JSON", "{\"bones\": [", "not a JSON document"},
        {"not an object", "[]", "must be an object"},
        {"bones not a list", "{\"bones\": {}}", "\"bones\" must be a list"},
        {"no bones", "{\"bones\": []}", "at least one bone"},
        {"bones left out", "{\"slots\": []}", "\"bones\" must be a list"},
        {"bone without name", "{\"bones\": [{}]}", "\"name\""},
        {"bone name not text", "{\"bones\": [{\"name\": 3}]}", "\"name\" must be a text"},
        {"parent comes later", "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}, {\"name\": \"b\"}]}",
         "not an earlier bone"},
        {"bone twice", "{\"bones\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}", "appears twice"},
        {"number out of range", "{\"bones\": [{\"name\": \"a\", \"x\": 1e30}]}", "within range"},
        {"slot on unknown bone",
         "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"b\"}]}",
         "bone b is unknown"},
        {"skin on unknown slot",
         "{\"bones\": [{\"name\": \"r\"}], \"skins\": [{\"name\": \"k\", \"attachments\": {\"s\": "
         "[\"x\"]}}]}",
         "slot s is unknown"},
        {"animation without duration",
         "{\"bones\": [{\"name\": \"r\"}], \"animations\": [{\"name\": \"a\"}]}", "\"duration\""},
        {"negative duration",
         "{\"bones\": [{\"name\": \"r\"}], \"animations\": [{\"name\": \"a\", \"duration\": -1}]}",
         "out of range"},
        {"unknown event",
         "{\"bones\": [{\"name\": \"r\"}], \"animations\": [{\"name\": \"a\", \"duration\": 1, \"events\": "
         "[{\"time\": 0, \"name\": \"x\"}]}]}",
         "event x is unknown"},
        {"negative key time",
         "{\"bones\": [{\"name\": \"r\"}], \"events\": [{\"name\": \"e\"}], \"animations\": [{\"name\": "
         "\"a\", \"duration\": 1, \"events\": [{\"time\": -1, "
         "\"name\": \"e\"}]}]}",
         "negative"},
        {"timeline of unknown bone",
         "{\"bones\": [{\"name\": \"r\"}], \"animations\": [{\"name\": \"a\", \"duration\": 1, \"bones\": "
         "{\"z\": {}}}]}",
         "bone z is unknown"},
        {"keys not a list",
         "{\"bones\": [{\"name\": \"a\"}], \"animations\": [{\"name\": \"n\", \"duration\": 1, \"bones\": "
         "{\"a\": {\"rotate\": "
         "3}}}]}",
         "\"rotate\" must be a list"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps a message from an earlier one from satisfying this
        // row's check.
        engine::LogCapture log;
        EXPECT_FALSE(SkeletonData::createFromText(c.text, nullptr, 1.f, "bad.skel")) << c.what;
        // The last logged line is added to the failure output; the empty() test is needed because
        // back() on an empty list is undefined.
        EXPECT_TRUE(log.contains(c.logged))
            << c.what << ": " << (log.lines().empty() ? "" : log.lines().back());
        // The source name passed in has to appear in the log, so that a reader can tell which file
        // was refused.
        EXPECT_TRUE(log.contains("bad.skel")) << c.what;
    }
}

TEST(SkeletonData, TooManyBonesAreRefused) {
    std::string text = "{\"bones\": [";
    // Counting from 0 to 1000 gives 1001 bones, one over the limit. The names b0 to b1000 all
    // differ, which keeps the duplicate name rule out of play, and the comma is left out before
    // the first entry only.
    for (int i = 0; i < 1001; ++i)
        text += (i ? "," : "") + std::string("{\"name\": \"b") + std::to_string(i) + "\"}";
    text += "]}";
    engine::LogCapture log;
    EXPECT_FALSE(SkeletonData::createFromText(text, nullptr, 1.f, "big.skel"));
    EXPECT_TRUE(log.contains("more than 1000"));
}

TEST(SkeletonData, MissingRegionIsLoggedButKept) {
    // An empty region list is valid, unlike a missing one, so this atlas loads but can't supply
    // any attachment.
    auto atlas =
        Atlas::createFromText("{\"pages\": [{\"file\": \"p.png\", \"regions\": []}]}", "", "p.atlas", false);
    ASSERT_TRUE(atlas);
    // Capturing starts after the atlas is loaded, so the message checked below comes from reading
    // the skeleton.
    engine::LogCapture log;
    auto data = SkeletonData::createFromText(
        "{\"bones\": [{\"name\": \"r\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"r\", \"attachment\": "
        "\"gone\"}]}",
        atlas.get(), 1.f, "m.skel");
    EXPECT_TRUE(data);
    EXPECT_TRUE(log.contains("attachment gone has no region"));
}

TEST(Atlas, DamagedAtlasesAreRefused) {
    // In order: empty text, no pages, a page without a file, a page without regions, a negative
    // width, a region name used twice, and a number given as text.
    const char* cases[] = {
        "",
        "{}",
        "{\"pages\": [{\"regions\": []}]}",
        "{\"pages\": [{\"file\": \"p.png\"}]}",
        "{\"pages\": [{\"file\": \"p.png\", \"regions\": [{\"name\": \"a\", \"x\": 0, \"y\": 0, \"width\": "
        "-1, \"height\": 1}]}]}",
        "{\"pages\": [{\"file\": \"p.png\", \"regions\": [{\"name\": \"a\", \"x\": 0, \"y\": 0, \"width\": "
        "1, \"height\": 1}, "
        "{\"name\": \"a\", \"x\": 0, \"y\": 0, \"width\": 1, \"height\": 1}]}]}",
        "{\"pages\": [{\"file\": \"p.png\", \"regions\": [{\"name\": \"a\", \"x\": \"0\", \"y\": 0, "
        "\"width\": 1, \"height\": 1}]}]}",
    };
    for (const char* text : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(Atlas::createFromText(text, "", "bad.atlas", false)) << text;
        // Only the source name is looked for, so these rows prove that a refusal is logged but not
        // which reason was given.
        EXPECT_TRUE(log.contains("bad.atlas")) << text;
    }
    engine::LogCapture log;
    // A path that can't be found gives a null result and its own message, just as damaged text
    // does.
    EXPECT_FALSE(Atlas::createFromFile(kFixtures + "missing.atlas"));
    EXPECT_TRUE(log.contains("file not found"));
}

}  // namespace
