// The readable level form of the builder and the dump: sample sources print
// back to descriptions that build the same bytes, and bad sources say where.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "LevelDataTestSupport.h"

namespace {

// Checks the readable level form in both directions and the errors it gives. Sample sources are
// parsed into a message, dumped to text and parsed again, and the two messages must serialise to
// the same bytes. A small hand-written board fixes how rows, legend entries and listed bubbles
// turn into cell indexes and item bits, and a table of broken texts fixes the position that each
// error names. readSource gives an empty string for a file it cannot open.
std::string readSource(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR "/levels/") + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LevelDescriptionTest, SampleSourcesRoundTripThroughTheDump) {
    for (const char* name :
         {"lv1.json", "lv2.json", "lv3.json", "lv4.json", "lv5.json", "lv6.json", "lv7.json", "lv8.json"}) {
        ProtoLevels::Level level;
        LevelBriefInfo brief;
        std::string error;
        ASSERT_TRUE(LevelDescription::parse(readSource(name), level, &brief, error)) << name << ": " << error;
        // Two empty levels would also compare equal, so the sample must hold bubbles for the round
        // trip to prove something.
        ASSERT_GT(level.bubbles_size(), 0) << name;
        ProtoLevels::Level again;
        LevelBriefInfo briefAgain;
        ASSERT_TRUE(
            LevelDescription::parse(LevelDescription::write(level, &brief), again, &briefAgain, error))
            << name << ": " << error;
        // Comparing the serialised bytes covers the whole level message without naming its fields.
        // Mode and step number live in the brief, so they need their own checks.
        EXPECT_EQ(again.SerializeAsString(), level.SerializeAsString()) << name;
        EXPECT_EQ(briefAgain.mode, brief.mode) << name;
        EXPECT_EQ(briefAgain.stepNum, brief.stepNum) << name;
    }
}

TEST(LevelDescriptionTest, BoardCellsBecomeBubblesInCellOrder) {
    ProtoLevels::Level level;
    std::string error;
    ASSERT_TRUE(LevelDescription::parse(R"({"legend": {"F": {"id": 2, "item3": 1}},
        "board": [" B . . . . . . . . F", "r . . . . . . . . . 103"],
        "bubbles": [{"index": 5, "id": 1, "item4": 0, "reserved2": 9}]})",
                                        level, nullptr, error))
        << error;
    ASSERT_EQ(level.bubbles_size(), 5);
    EXPECT_EQ(level.bubbles(0).index(), 0);
    EXPECT_EQ(level.bubbles(1).index(), 9);
    EXPECT_EQ(level.bubbles(1).item3(), 1);
    EXPECT_EQ(level.bubbles(1).itemmask(), 8);
    EXPECT_EQ(level.bubbles(2).id(), 11) << "r is the red buddy";
    // A row takes 11 indexes even when it has 10 cells, so row 1 starts at 11 and its last cell is
    // 11 + 10 = 21. Index 10 stays unused.
    EXPECT_EQ(level.bubbles(3).index(), 21);
    EXPECT_EQ(level.bubbles(3).id(), 103);
    EXPECT_EQ(level.bubbles(4).itemmask(), 16) << "an item key present at 0 still sets its bit";
    EXPECT_EQ(level.bubbles(4).reserved2(), 9);
    // Out of cell order and with a reserved field, the dump falls back to a list.
    EXPECT_NE(LevelDescription::write(level, nullptr).find("\"bubbles\""), std::string::npos);
}

TEST(LevelDescriptionTest, BadSourcesSayWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Positions in the messages count from 0: Q is the tenth token and is reported as cell 9, and
    // 2.5 is the second colour and is reported as element 1.
    const Case cases[] = {
        {"[1]", "must be a JSON object"},
        {"{\"board\": [\" B B\"]}", "board row 0 has 2 cells; even rows have 10"},
        {"{\"board\": [\" B B B B B B B B B Q\"]}", "board row 0 cell 9: unknown token \"Q\""},
        {"{\"legend\": {\"Z\": {\"item0\": 1}}}", "legend \"Z\": needs a whole-number \"id\""},
        {"{\"bubbles\": [{\"index\": 11000, \"id\": 0}]}", "bubble 0: cell 11000 is off the board"},
        {"{\"shootColors\": [1, 2.5]}", "\"shootColors\" element 1 is not a whole number"},
        {"{\"steps\": \"many\"}", "\"steps\" must be a whole number"},
        {"{\"board\": [\" B B", "not JSON"},
    };
    for (const auto& c : cases) {
        ProtoLevels::Level level;
        std::string error;
        EXPECT_FALSE(LevelDescription::parse(c.text, level, nullptr, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace
