// Level files: the scramble, the wire layout of the schema, and the reader's
// answers for missing, empty, damaged and hostile files.
#include <gtest/gtest.h>

#include "LevelDataTestSupport.h"
#include "core/gamedata/LevelFile.h"

namespace {

// Pins the level file format from the scramble through the wire bytes to the reader. Bytes are
// written by hand or serialised from a message, scrambled, put in the scratch folder and read
// back, either by protoLoad or by MLevelData, which finds a level through the catalogue. Catalogue
// and level files must therefore be written before MLevelData is first asked for data. A file that
// does not parse is refused whole, while a bubble on an impossible cell costs only that bubble.
class LevelFileTest : public LevelDataFixture {};

TEST_F(LevelFileTest, ScrambleCyclesTheKeyEvery28Bytes) {
    // Scrambling zeros leaves the bare key stream, which can be compared with the key directly. 60
    // bytes are two full turns of 28 and four bytes more.
    std::vector<uint8_t> bytes(60, 0);
    LevelFileScramble::apply(bytes);
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], LevelFileScramble::kKey[i % 28]) << i;
    EXPECT_EQ(bytes[28], bytes[0]) << "the 29th byte takes key byte 0 again";
    LevelFileScramble::apply(bytes);
    EXPECT_EQ(bytes, std::vector<uint8_t>(60, 0)) << "applying it twice gives the plain bytes back";
}

TEST_F(LevelFileTest, SchemaWritesPackedArraysUnderTheFixedNumbers) {
    ProtoLevels::Level level;
    level.add_targetscores(1);
    level.add_targetscores(2);
    level.add_shootcolors(3);
    auto* bubble = level.add_bubbles();
    bubble->set_index(12);
    bubble->set_id(4);
    bubble->set_itemmask(1);
    // field 2 packed (len 2: 1, 2); field 6 message (len 6: index 12, id 4, itemMask 1); field 7 packed (len
    // 1: 3)
    const std::string expected = {0x12, 0x02, 0x01, 0x02, 0x32, 0x06, 0x08, 0x0c,
                                  0x20, 0x04, 0x50, 0x01, 0x3a, 0x01, 0x03};
    // A tag byte is the field number times 8 plus the wire type: 0x50 is 10 * 8 + 0, field 10 as a
    // varint. Renumbering a field changes these bytes, and level files written earlier would no
    // longer read correctly.
    EXPECT_EQ(level.SerializeAsString(), expected);

    ProtoLevels::LevelBriefInfo brief = catalogue({"a"});
    // field 1 "a"; fields 2..4 packed one element each
    const std::string expectedBrief = {0x0a, 0x01, 'a', 0x12, 0x01, 0x01, 0x1a, 0x01, 0x00, 0x22, 0x01, 0x14};
    // The difficulty 0 is still written, as 0x1a 0x01 0x00, because elements of a repeated field
    // are kept even at their default. This keeps the arrays equally long.
    EXPECT_EQ(brief.SerializeAsString(), expectedBrief);
}

TEST_F(LevelFileTest, ReaderAcceptsUnpackedArraysToo) {
    // targetScores 7 and 9 written one element per tag (varint wire type).
    std::string bytes = {0x10, 0x07, 0x10, 0x09};
    LevelFileScramble::apply(bytes);
    writeScratch("unpacked.lvdat", bytes);
    ProtoLevels::Level level;
    ASSERT_TRUE(protoLoad("unpacked.lvdat", &level));
    ASSERT_EQ(level.targetscores_size(), 2);
    EXPECT_EQ(level.targetscores(1), 9);
}

TEST_F(LevelFileTest, MissingEmptyAndDamagedFiles) {
    ProtoLevels::Level level;
    // The value 5 is a marker: it shows whether a load replaced the message or left it alone.
    level.set_reserved1(5);
    EXPECT_FALSE(protoLoad("nowhere.lvdat", &level));
    EXPECT_EQ(level.reserved1(), 5) << "a missing file leaves the message untouched";

    writeScratch("empty.lvdat", "");
    EXPECT_TRUE(protoLoad("empty.lvdat", &level));
    EXPECT_EQ(level.reserved1(), 0) << "an empty file is an empty level";

    // The empty file cleared the marker, so it is set again for the damaged one.
    level.set_reserved1(5);
    std::string damaged =
        scrambled(levelFrom(R"({"targetScores": [1, 2, 3], "board": [" B B R R Y Y G G B B"]})"));
    // The cut comes after scrambling. The scramble goes by byte position, so the bytes that remain
    // still unscramble correctly and it is the shortened message that fails to parse.
    damaged.resize(damaged.size() - 3);
    writeScratch("damaged.lvdat", damaged);
    engine::LogCapture log;
    EXPECT_FALSE(protoLoad("damaged.lvdat", &level));
    EXPECT_EQ(level.reserved1(), 5) << "a damaged file leaves the message untouched";
    EXPECT_TRUE(log.contains("damaged.lvdat")) << "the log names the file";
}

TEST_F(LevelFileTest, CatalogueNameThatIsNotUtf8FailsTheWholeCatalogue) {
    ProtoLevels::LevelBriefInfo brief;
    // Written by hand: the run time refuses to parse a string field with a stray 0xff.
    std::string bytes = {0x0a, 0x02, 'l', static_cast<char>(0xff), 0x22, 0x01, 0x14};
    LevelFileScramble::apply(bytes);
    writeScratch("level.lvbi", bytes);
    engine::LogCapture log;
    // This first access loads the catalogue, so the file and the log capture have to exist before
    // it. The scratch folder is searched first, and the answer 0 shows that the packaged catalogue
    // does not step in for a bad one.
    EXPECT_EQ(MLevelData::getInstance()->getCatalogueSize(), 0);
    EXPECT_TRUE(log.contains("level.lvbi"));
}

struct HostileCase {
    const char* what;
    std::string bytes;  // plain; scrambled before writing
};

TEST_F(LevelFileTest, BubblesOffTheBoardAreSkippedAndTheRestKept) {
    ProtoLevels::Level level;
    // The values lie on both sides of the valid range 0 to 10999: -5 is below it, 11000 is the
    // first cell past it and 10999 is the last one on it.
    for (const int index : {3, -5, 11000, 7, 10999}) {
        auto* bubble = level.add_bubbles();
        bubble->set_index(index);
        // The id follows from the index, 10999 % 100 = 99, so the checks can tell that a kept
        // bubble still has its own data after its neighbours were dropped.
        bubble->set_id(index > 0 ? index % 100 : 0);
    }
    resetAppSingletons();
    std::string bytes = level.SerializeAsString();
    LevelFileScramble::apply(bytes);
    writeScratch("h1.lvdat", bytes);
    writeScratch("level.lvbi", scrambled(catalogue({"h1"})));
    engine::LogCapture log;
    const ProtoLevels::Level* loaded = MLevelData::getInstance()->getLevel(0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->bubbles_size(), 3);
    EXPECT_EQ(loaded->bubbles(0).index(), 3);
    EXPECT_EQ(loaded->bubbles(1).index(), 7);
    EXPECT_EQ(loaded->bubbles(2).index(), 10999);
    EXPECT_EQ(loaded->bubbles(2).id(), 99);
    // The log gives the bubble's place in the file, counted from 0, not its place among those
    // kept.
    EXPECT_TRUE(log.contains("bubble 1 of 5 sits on cell -5, which is off the board; skipped"));
    EXPECT_TRUE(log.contains("bubble 2 of 5 sits on cell 11000, which is off the board; skipped"));
}

TEST_F(LevelFileTest, HostileLevelFilesAreRefusedWithAClearError) {
    // The first case announces 127 bytes and has two. In the second, both 0xff bytes say that
    // another byte follows, but the data ends. In the third, 0x0f is field 1 with wire type 7,
    // which protobuf does not define.
    const HostileCase cases[] = {
        {"length prefix past the end", std::string{0x32, 0x7f, 0x08, 0x01}},
        {"truncated varint", std::string{0x08, static_cast<char>(0xff), static_cast<char>(0xff)}},
        {"unknown wire type", std::string{0x0f, 0x00}},
    };
    for (const auto& c : cases) {
        resetAppSingletons();
        std::string bytes = c.bytes;
        LevelFileScramble::apply(bytes);
        writeScratch("h1.lvdat", bytes);
        writeScratch("level.lvbi", scrambled(catalogue({"h1"})));
        engine::LogCapture log;
        MLevelData* data = MLevelData::getInstance();
        // The catalogue must load, or the null level below would not be the level file's doing.
        ASSERT_EQ(data->getCatalogueSize(), 1) << c.what;
        EXPECT_EQ(data->getLevel(0), nullptr) << c.what;
        EXPECT_TRUE(log.contains("level file h1.lvdat")) << c.what;
    }
}

}  // namespace
