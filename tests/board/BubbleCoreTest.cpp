// The bubble kind table: kind and colour of every template id, and the colour helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "core/board/BubbleCore.h"

namespace {

// A family of template ids: ids first..first+count-1 take colours[i]; the id
// after them is the colourless member.
struct Family {
    const char* what;
    int firstId;
    int kind;
    std::vector<int> colors;
};

// One bit for each colour, in the order of their positions. The families with four colours use the
// first four of these.
const std::vector<int> kEight = {1, 2, 4, 8, 16, 32, 64, 128};
const std::vector<int> kFour = {1, 2, 4, 8};

// Each family is walked one step past its colours to reach the colourless member. For the buddies,
// ids 10 to 17 carry the bits 1 to 128, and id 18 has the same kind 232 with colour 0.
TEST(BubbleCoreTest, EveryFamilyAnswersItsKindAndColours) {
    // The two-colour list holds each pair of the eight bits once, 28 in all. Its ids thus run from
    // 1500 to 1527, with 1528 as the colourless one.
    const Family families[] = {
        {"plain", 0, 213, kEight},
        {"buddy", 10, 232, kEight},
        {"rocket buddy", 1320, 214, kEight},
        {"spit", 1300, 216, kFour},
        {"spit with direction 1", 1330, 125, kFour},
        {"flower", 80, 217, kFour},
        {"cross", 1260, 218, kFour},
        {"random arrow", 1340, 222, kFour},
        {"arrow 1", 1350, 221, kFour},
        {"arrow 2", 1360, 219, kFour},
        {"arrow 3", 1370, 220, kFour},
        {"two colours", 1500, 224, {3,  5,  9,  17,  33, 65, 129, 6,   10, 18, 34,  66, 130, 12,
                                    20, 36, 68, 132, 24, 40, 72,  136, 48, 80, 144, 96, 160, 192}},
    };
    const BubbleCore* core = BubbleCore::getInstance();
    for (const auto& f : families) {
        const int count = static_cast<int>(f.colors.size());
        for (int i = 0; i <= count; ++i) {
            const BubbleTemplateData* row = core->getTemplateData(f.firstId + i);
            // Asserted and not merely expected, because the next lines read through the pointer.
            ASSERT_NE(row, nullptr) << f.what << " id " << f.firstId + i;
            EXPECT_EQ(row->templateId, f.firstId + i);
            EXPECT_EQ(row->type, f.kind) << f.what;
            EXPECT_EQ(row->color, i < count ? f.colors[i] : 0) << f.what << " id " << f.firstId + i;
        }
    }
}

TEST(BubbleCoreTest, SingleRowsAndTheirKinds) {
    struct Single {
        int id;
        int kind;
    };
    // Most ids equal their kind, but not all: 129 is kind 233, 179 is 131, 182 is 107, and the
    // three ids 205 to 207 share kind 205. An id must therefore never be used as a kind.
    const Single singles[] = {{100, 100},  {103, 103}, {102, 102}, {101, 101}, {210, 210},  {211, 211},
                              {177, 177},  {178, 178}, {180, 180}, {181, 181}, {226, 226},  {111, 111},
                              {119, 119},  {129, 233}, {179, 131}, {182, 107}, {1405, 230}, {1406, 230},
                              {1407, 231}, {205, 205}, {206, 205}, {207, 205}};
    for (const auto& s : singles) {
        const BubbleTemplateData* row = BubbleCore::getInstance()->getTemplateData(s.id);
        ASSERT_NE(row, nullptr) << s.id;
        EXPECT_EQ(row->type, s.kind) << s.id;
        EXPECT_EQ(row->color, 0) << s.id;
    }
    // Seven stars, so the colours run from 1 to 64 and the eighth bit, 128, has none.
    for (int i = 0; i < 7; ++i) {
        const BubbleTemplateData* star = BubbleCore::getInstance()->getTemplateData(1310 + i);
        ASSERT_NE(star, nullptr) << "the beep's star " << 1310 + i;
        EXPECT_EQ(star->type, BubType_Star);
        EXPECT_EQ(star->color, 1 << i);
    }
    // The total adds up as 96 family rows (three families of 9, eight of 5, one of 29), 22 single
    // rows, 7 stars and the 6 pair rows. A new template changes this number.
    EXPECT_EQ(BubbleCore::getInstance()->getTemplates().size(), 131u)
        << "with the six rows of the taichi generator's pairs and the beep's seven stars";
}

TEST(BubbleCoreTest, IdsWithoutARowAnswerNone) {
    // Most of these lie just past the colourless member of a family, such as 9 after 0 to 8 or
    // 1529 after 1500 to 1528. 233 is a kind, and it is not an id.
    for (const int id : {9, 19, 85, 99, 1265, 1305, 1329, 1529, -1, 233}) {
        EXPECT_EQ(BubbleCore::getInstance()->getTemplateData(id), nullptr) << id;
    }
}

TEST(BubbleCoreTest, ColourBitHelpers) {
    const BubbleCore* core = BubbleCore::getInstance();
    // The index exists only for exactly one set bit, so both 3 and 0 answer -1. getColor goes the
    // other way and answers 0 for an index outside 0 to 7.
    EXPECT_EQ(core->getColorIndex(3), -1);
    EXPECT_EQ(core->getColorIndex(0), -1);
    EXPECT_EQ(core->getColorIndex(128), 7);
    EXPECT_EQ(core->getColor(8), 0);
    EXPECT_EQ(core->getColor(-1), 0);
    EXPECT_EQ(core->getColor(0), 1);
    EXPECT_EQ(core->getColor(7), 128);
    // 0xA5 is 1010 0101 in binary, which has four bits set. Below, 6 and 2 share the bit 2, while
    // 5 and 2 share none.
    EXPECT_EQ(BubbleCore::getColorCount(0xA5), 4);
    EXPECT_TRUE(BubbleCore::isHaveSameColor(6, 2));
    EXPECT_FALSE(BubbleCore::isHaveSameColor(5, 2));

    // The 7 is a marker: it survives a call with no bits and is gone after the next one, so a call
    // with bits replaces the contents and does not append. 160 splits into 32 and 128.
    std::vector<BubColor> list = {7};
    BubbleCore::getColors(0, list);
    EXPECT_EQ(list, std::vector<BubColor>{7}) << "bits 0 leave the list alone";
    BubbleCore::getColors(160, list);
    EXPECT_EQ(list, (std::vector<BubColor>{32, 128}));
    std::set<BubColor> set;
    BubbleCore::getColors(0x101, set);
    EXPECT_EQ(set, (std::set<BubColor>{1, 256})) << "every one of the 32 bits counts";

    core->getAllColor(list);
    EXPECT_EQ(list, kEight);
}

TEST(BubbleCoreTest, ColourNames) {
    const BubbleCore* core = BubbleCore::getInstance();
    const char* names[] = {"Blue", "Red", "Yellow", "Green", "Pink", "Purple", "Orange", "LightBlue"};
    // A name belongs to a single bit; no bits or two bits give "None".
    for (int i = 0; i < 8; ++i) EXPECT_EQ(core->bubColor2name(1 << i), names[i]);
    EXPECT_EQ(core->bubColor2name(0), "None");
    EXPECT_EQ(core->bubColor2name(3), "None");
}

TEST(BubbleCoreTest, RandomColourIsOneOfTheEight) {
    // A fixed seed keeps the draws repeatable as far as they come from rand. Comparing whole sets
    // checks both that nothing else turns up and that all eight appear; with even odds, 200 draws
    // would miss one about twice in a hundred billion runs.
    srand(3);
    std::set<BubColor> seen;
    for (int i = 0; i < 200; ++i) seen.insert(BubbleCore::getInstance()->randomColor());
    EXPECT_EQ(seen, std::set<BubColor>(kEight.begin(), kEight.end()));
}

TEST(BubbleCoreTest, ExplodeScoreWithoutCombo) {
    const BubbleCore* core = BubbleCore::getInstance();
    EXPECT_EQ(core->getExplodeScore(ExplodeScoreType_Pop), 0);
    EXPECT_EQ(core->getExplodeScore(ExplodeScoreType_Drop), 0);
    EXPECT_EQ(core->getExplodeScore(ExplodeScoreType_Bonus), 500);
    EXPECT_EQ(core->getExplodeScore(static_cast<ExplodeScoreType>(4)), 0);
}

}  // namespace
