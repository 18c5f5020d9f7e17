// The UI-file dump against the writer: every fixture dumped and written again
// gives the same bytes, the dump reproduces the description it came from, and
// a damaged file makes the dump fail with the reader's error.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "UIFileTestSupport.h"

namespace {

// Each name stands for four files: the description in fixtures/<name>.json, and in the fixture
// directory <name>.zuvream, <name>.rewritten.zuvream and <name>.dump.json. A name added here needs
// all of them, or the two tests that loop over the list fail.
const char* const kRoundTripFixtures[] = {"all_kinds",  "uifix_badge", "uifix_panel",
                                          "uifix_self", "uifix_js",    "uifix_labels"};

// A path that cannot be opened gives an empty string and no error, so callers have to tell a
// missing file from an empty one by other means. Binary mode keeps the bytes as stored.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Everything the description says is in the dump (which also spells out the
// defaults and the string cache).
::testing::AssertionResult describedIn(const rapidjson::Value& described, const rapidjson::Value& dumped,
                                       const std::string& where) {
    if (described.IsNumber() && dumped.IsNumber()) {
        // Both sides are cut to float before comparing, so a described 0.1 matches a dumped
        // 0.10000000149011612, and 42 matches 42.0.
        if (static_cast<float>(described.GetDouble()) == static_cast<float>(dumped.GetDouble()))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << where << ": " << described.GetDouble() << " vs " << dumped.GetDouble();
    }
    if (described.IsObject() && dumped.IsObject()) {
        // Only the described members are walked, so extra members of the dump pass unnoticed. The
        // path grows with each level, and a failure names the exact place, such as
        // "all_kinds.a[2]".
        for (const auto& member : described.GetObject()) {
            const std::string key = member.name.GetString();
            if (!dumped.HasMember(key.c_str()))
                return ::testing::AssertionFailure() << where << "." << key << " missing";
            auto result = describedIn(member.value, dumped[key.c_str()], where + "." + key);
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    if (described.IsArray() && dumped.IsArray()) {
        // Arrays are stricter than objects: one entry too many in the dump is a failure. This
        // check also keeps dumped[i] below in range.
        if (described.Size() != dumped.Size())
            return ::testing::AssertionFailure()
                   << where << ": " << described.Size() << " vs " << dumped.Size() << " entries";
        for (rapidjson::SizeType i = 0; i < described.Size(); ++i) {
            auto result = describedIn(described[i], dumped[i], where + "[" + std::to_string(i) + "]");
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    // Strings, booleans, nulls and pairs of different kinds end up here. RapidJSON calls values of
    // different types unequal, so a number described as 5 and dumped as "5" differs.
    if (described == dumped) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where << " differs";
}

TEST(UIFileDump, WritingTheDumpAgainGivesTheSameBytes) {
    for (const char* name : kRoundTripFixtures) {
        const std::string written = readText(uifile_test::kFixtureDir + name + ".zuvream");
        const std::string rewritten = readText(uifile_test::kFixtureDir + name + ".rewritten.zuvream");
        // Without this check two missing files would compare as equal empty strings.
        ASSERT_FALSE(written.empty()) << name;
        EXPECT_EQ(written, rewritten) << name;
    }
}

TEST(UIFileDump, TheDumpReproducesItsDescription) {
    for (const char* name : kRoundTripFixtures) {
        rapidjson::Document described, dumped;
        described.Parse(readText(std::string(TEST_SOURCE_DIR) + "/fixtures/" + name + ".json").c_str());
        dumped.Parse(readText(uifile_test::kFixtureDir + name + ".dump.json").c_str());
        // RapidJSON reports an empty text as a parse error, so a missing file stops the test here.
        ASSERT_FALSE(described.HasParseError()) << name;
        ASSERT_FALSE(dumped.HasParseError()) << name;
        EXPECT_TRUE(describedIn(described, dumped, name)) << name;
    }
}

TEST(UIFileDump, DamagedFilesMakeTheDumpFailWithTheReadersError) {
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"uifix_hostile_version", "Incompatible ccbi file version (file: 3 reader: 2)"},
        {"uifix_hostile_tag", "tag"},
        {"uifix_hostile_type", "Unexpected property type: '31'"},
    };
    const std::string errors = std::string(TEST_BUILD_DIR) + "/uifile_dump_test_errors.txt";
    for (const Case& c : cases) {
        // The dump itself is thrown away and only the error stream is kept. The single ">" of "2>"
        // empties the file for each run, so a case never sees the messages of the one before it.
        const std::string command = std::string(TEST_BUILD_DIR) + "/uifile_dump " + uifile_test::kFixtureDir +
                                    c.file + ".zuvream > /dev/null 2> " + errors;
        const int status = std::system(command.c_str());
        // The exit code must be exactly 1. A tool killed by a signal is reported by the shell with
        // a code above 128, so a crash does not count as a refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.file << ": " << status;
        // Under the sanitizers a refused file must not leak either.
        EXPECT_EQ(readText(errors).find("Sanitizer"), std::string::npos) << c.file << ": " << readText(errors);
        EXPECT_NE(readText(errors).find(c.message), std::string::npos) << c.file << ": " << readText(errors);
    }
    std::remove(errors.c_str());
}

}  // namespace
