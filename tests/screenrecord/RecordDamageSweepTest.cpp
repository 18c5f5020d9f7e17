// Real records of every sample level, damaged one byte at a time and cut at every
// length: each is refused with its reason or read, never a crash, a read without
// end or memory out of proportion to its text. The records are the runner's
// (fixtures/sample_level_records.txt: --launches 1 --all-levels --seed 7 --record).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "AllocationMeter.h"
#include "components/ScreenRecord/ScreenRecordData.h"
#include "engine/base/Log.h"

namespace {

std::vector<std::string> sampleRecords() {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/fixtures/sample_level_records.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The values a changed byte takes: a digit's lowest and highest, the section
// and list ends, and a byte no digit or marker is.
constexpr unsigned char kChangedTo[] = {'0', 'z', '@', '*', 0xff};
constexpr size_t kSampleLevels = 13;

// Bytes a read may hold at once per character of its text: a step's lists are
// a few hundred bytes and take at least 26 characters; vectors grow by doubling.
constexpr size_t kBytesPerCharacter = 64;
constexpr size_t kBytesAnyRead = 4096;

struct SweepFigures {
    size_t texts = 0, refused = 0, read = 0;
    size_t worstBytes = 0, worstBytesLength = 0;
    double worstMicroseconds = 0.0;
};

// Reads text; false (with what went wrong) when it neither reads nor is refused
// with a reason, or takes more memory than its length allows.
bool readWithinBounds(const std::string& text, SweepFigures& figures, std::string& fault) {
    ScreenRecordData record;
    std::string error;
    bool read = false;
    size_t peak = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        AllocationMeter meter;
        read = record.parse(text, &error);
        peak = meter.peakBytes();
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    ++figures.texts;
    ++(read ? figures.read : figures.refused);
    figures.worstMicroseconds = std::max(figures.worstMicroseconds, us);
    if (peak > figures.worstBytes) {
        figures.worstBytes = peak;
        figures.worstBytesLength = text.size();
    }
    if (!read && error.empty()) fault = "refused without a reason";
    if (peak > kBytesAnyRead + kBytesPerCharacter * text.size())
        fault = "held " + std::to_string(peak) + " bytes for " + std::to_string(text.size()) + " characters";
    return fault.empty();
}

// A stretch of one sample level's record: its bytes begin to end are changed,
// and it is cut at each of those lengths. Long records are swept in stretches,
// one test each, so the sweep spreads over the suite's parallel runs.
struct Stretch {
    size_t record = 0;  // the fixture's line, from 0: the level, from 0
    size_t begin = 0, end = 0;
};

std::vector<Stretch> stretches() {
    constexpr size_t kStretch = 2000;
    std::vector<Stretch> out;
    const std::vector<std::string> records = sampleRecords();
    for (size_t r = 0; r < records.size(); ++r)
        for (size_t at = 0; at < records[r].size(); at += kStretch)
            out.push_back(Stretch{r, at, std::min(records[r].size(), at + kStretch)});
    return out;
}

class RecordDamageSweepTest : public ::testing::TestWithParam<Stretch> {};

TEST_P(RecordDamageSweepTest, EveryByteChangedAndEveryCutReadsOrIsRefused) {
    engine::setLogEcho(false);
    const std::vector<std::string> records = sampleRecords();
    ASSERT_EQ(records.size(), kSampleLevels) << "one record a sample level";
    const Stretch stretch = GetParam();
    const std::string& record = records[stretch.record];
    ScreenRecordData whole;
    std::string why;
    ASSERT_TRUE(whole.parse(record, &why)) << why;
    ASSERT_EQ(whole.level, static_cast<int>(stretch.record));
    ASSERT_FALSE(whole.steps.empty()) << "the record holds shots";
    ASSERT_EQ(whole.draws[RecordDraw_LevelSeed].size(), 1u) << "the record holds its seed";
    SweepFigures figures;
    size_t changes = 0, cuts = 0;
    std::string fault;
    for (size_t at = stretch.begin; at < stretch.end; ++at) {
        for (const unsigned char to : kChangedTo) {
            if (static_cast<unsigned char>(record[at]) == to) continue;
            std::string changed = record;
            changed[at] = static_cast<char>(to);
            ++changes;
            ASSERT_TRUE(readWithinBounds(changed, figures, fault))
                << "byte " << at << " changed to " << int(to) << ": " << fault;
        }
        ++cuts;
        ASSERT_TRUE(readWithinBounds(record.substr(0, at), figures, fault))
            << "cut to " << at << ": " << fault;
    }
    std::printf(
        "record sweep, level %zu (%zu characters), bytes %zu to %zu: %zu one-byte changes and %zu cuts: %zu "
        "refused with a reason, %zu read; worst %zu bytes held (a %zu-character text), worst read %.0f us\n",
        stretch.record + 1, record.size(), stretch.begin, stretch.end - 1, changes, cuts, figures.refused,
        figures.read, figures.worstBytes, figures.worstBytesLength, figures.worstMicroseconds);
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, RecordDamageSweepTest, ::testing::ValuesIn(stretches()),
                         [](const ::testing::TestParamInfo<Stretch>& info) {
                             return "Level" + std::to_string(info.param.record + 1) + "From" +
                                    std::to_string(info.param.begin);
                         });

// A list whose text ends inside an element (the step's last "*" changed to a
// digit): the read refuses instead of reading the same characters again.
TEST(RecordListEndTest, AListEndingInsideAnElementIsRefused) {
    StepData step;
    step.addSkillTypeVec(2);
    const std::string text = step.toString();  // 15 fixed characters, then the lists
    for (const std::string& cut : {text.substr(0, text.size() - 1) + "0",
                                   text.substr(0, text.size() - 1) + "00", text.substr(0, 18) + "0"}) {
        EXPECT_FALSE(StepData::createForData(cut)) << cut;
    }
    ScreenRecordData record;
    std::string error;
    EXPECT_FALSE(record.parse("0000000000000000@@0@", &error)) << "a width-2 list ends after one character";
    EXPECT_NE(error.find("draw list 3"), std::string::npos) << error;
}

}  // namespace
