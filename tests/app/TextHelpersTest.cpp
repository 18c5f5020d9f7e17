// Text helpers of CoreFunc.
#include <gtest/gtest.h>

#include "CoreFunc.h"

namespace {

// Each character of the delimiters separates on its own, and empty pieces are kept, also after a
// trailing delimiter. An empty text is one empty piece, and without delimiters the text stays
// whole.
TEST(TextHelpersTest, Split) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a,b,,c,", ",", {"a", "b", "", "c", ""}},
        {"a,b;c", ",;", {"a", "b", "c"}},
        {"", ",", {""}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CoreFunc::split(c.text, c.delimiters), c.pieces) << c.text;
}

// One pass from the left that does not look again at what it put in: "101" becomes 1, 000, 1,
// though the new text holds more zeros. In "aaa" the first two letters are taken and the last is
// left, giving "ba". Both functions must agree on every case.
TEST(TextHelpersTest, ReplaceEveryOccurrence) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    const Case cases[] = {
        {"x0000y", "00", "^", "x^^y"},
        {"101", "0", "000", "10001"},
        {"ab", "abc", "z", "ab"},
        {"aaa", "aa", "b", "ba"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreFunc::replace(c.text, c.from, c.to), c.result) << c.text;
        EXPECT_EQ(CoreFunc::replaceCompress(c.text, c.from, c.to), c.result) << c.text;
    }
}

// replace_str changes the first occurrence, while replaceAll starts over on its own result: "aabb"
// without "ab" leaves "ab", and that goes too, leaving nothing. An empty from changes nothing.
TEST(TextHelpersTest, ReplaceFirstAndReplaceUntilGone) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* first;  // replace_str
        const char* all;    // replaceAll
    };
    const Case cases[] = {
        {"x0000y", "00", "^", "x^00y", "x^^y"},
        // Overlapping: each replacement makes a new occurrence, which replaceAll takes too.
        {"aaa", "aa", "a", "aa", "a"},
        {"aabb", "ab", "", "ab", ""},
        {"abab", "ba", "b", "abb", "abb"},
        {"none", "x", "y", "none", "none"},
        {"ab", "abc", "z", "ab", "ab"},
        {"ab", "", "z", "ab", "ab"},
        // to holding from would never end: every occurrence once, as replace does.
        {"a-a", "a", "aa", "aa-a", "aa-aa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreFunc::replace_str(c.text, c.from, c.to), c.first) << c.text << " " << c.from;
        EXPECT_EQ(CoreFunc::replaceAll(c.text, c.from, c.to), c.all) << c.text << " " << c.from;
    }
}

// Thousands are grouped for positive numbers, while -5000 stays plain. The suffix is what follows
// the last dot, or the whole text without one. Reading a number skips leading blanks, stops at the
// first character that does not fit, and gives 0 when there is no number.
TEST(TextHelpersTest, NumbersAndSuffixes) {
    EXPECT_EQ(CoreFunc::intConvertChar(999), "999");
    EXPECT_EQ(CoreFunc::intConvertChar(1000), "1,000");
    EXPECT_EQ(CoreFunc::intConvertChar(1234567), "1,234,567");
    EXPECT_EQ(CoreFunc::intConvertChar(-5000), "-5000");
    EXPECT_EQ(CoreFunc::suffixStr("a.b.png"), "png");
    EXPECT_EQ(CoreFunc::suffixStr("noext"), "noext");
    EXPECT_EQ(CoreFunc::string2Int("  -12abc"), -12);
    EXPECT_EQ(CoreFunc::string2Int("x"), 0);
    EXPECT_EQ(CoreFunc::int2String(-7), "-7");
}

}  // namespace

#include "ConfigUtils.h"

namespace {

// The forms treat gaps differently: a trailing ';' adds nothing to a map but adds {0, 0} to a pair
// list, and an empty piece in a number list reads as 0.
TEST(ConfigUtilsTest, SplitForms) {
    std::map<int, int> map;
    ConfigUtils::split2Map("1-5;2-3;", map, ';', '-');
    EXPECT_EQ(map, (std::map<int, int>{{1, 5}, {2, 3}}));

    std::vector<int> numbers;
    ConfigUtils::split2list("4,,6", numbers, ',');
    EXPECT_EQ(numbers, (std::vector<int>{4, 0, 6}));

    std::vector<std::pair<int, int>> pairs;
    // A piece without the inner separator serves as both halves, so "7" becomes {7, 7}.
    ConfigUtils::split2pairList("7;8-9;", pairs, ';', '-');
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{7, 7}, {8, 9}, {0, 0}}));

    std::vector<std::string> pieces;
    // An empty text gives no pieces here, whereas CoreFunc::split gives one empty piece.
    ConfigUtils::split2list("", pieces, ',');
    EXPECT_TRUE(pieces.empty());
    ConfigUtils::split2list("a,,b,", pieces, ',');
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b", ""}));

    std::set<std::string> names;
    ConfigUtils::split2set("b,a,b", names, ',');
    EXPECT_EQ(names, (std::set<std::string>{"a", "b"}));

    // Both start at 1, so the 12s below show that the call wrote the key and the value.
    int key = 1, value = 1;
    EXPECT_FALSE(ConfigUtils::split2KeyVal("", key, value, '-'));
    EXPECT_TRUE(ConfigUtils::split2KeyVal("12", key, value, '-'));
    EXPECT_EQ(key, 12);
    EXPECT_EQ(value, 12);
}

// Joining follows the map's key order, not the order of insertion, and puts no separator at the
// end.
TEST(ConfigUtilsTest, JoinAndSplitRoundTrip) {
    const std::map<int, int> map{{2, 3}, {1, 5}};
    EXPECT_EQ(ConfigUtils::map2str(map, ';', '-'), "1-5;2-3");
    std::map<int, int> back;
    ConfigUtils::split2Map(ConfigUtils::map2str(map, ';', '-'), back, ';', '-');
    EXPECT_EQ(back, map);

    EXPECT_EQ(ConfigUtils::list2str({4, -1, 6}, ','), "4,-1,6");
    EXPECT_EQ(ConfigUtils::pairList2str({{1, 2}, {3, 4}}, ';', '-'), "1-2;3-4");
    EXPECT_EQ(ConfigUtils::set2str({"b", "a"}, ','), "a,b");
    EXPECT_EQ(ConfigUtils::map2str({}, ';', '-'), "");

    // A negative key does not read back with '-' between key and value.
    std::map<int, int> negative;
    ConfigUtils::split2Map(ConfigUtils::map2str({{-2, 7}}, ';', '-'), negative, ';', '-');
    EXPECT_EQ(negative.count(-2), 0u);
}

}  // namespace

#include "AppTestSupport.h"
#include "Tool/ToolFunctions.h"

namespace {

class ToolFunctionsTest : public AppTestFixture {};

TEST_F(ToolFunctionsTest, FormatAndNumbers) {
    EXPECT_EQ(format("%s-%d", "a", 7), "a-7");
    // The width asks for 200000 characters, but the result is cut at 102399.
    EXPECT_EQ(format("%200000d", 1).size(), 102399u);
    // Many short texts are kept at once (a day's level list): none holds the whole buffer.
    EXPECT_LT(format("%d*%d*%d", 12, 1, 30).capacity(), 1024u);
    // The value does not fit in 32 bits, so this line needs a platform with a 64-bit long.
    EXPECT_EQ(long2String(-12345678901L), "-12345678901");
    EXPECT_FLOAT_EQ(string2Float(" 2.5x"), 2.5f);
    EXPECT_EQ(split1("a;b,", ",;"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(replace("x0000y", "00", "^"), "x^^y");
}

TEST_F(ToolFunctionsTest, AppendedLinesReadBackJoined) {
    const std::string path = writablePath("log.txt");
    // The exact content expected below holds only if no log.txt from an earlier run is in the
    // writable folder.
    EXPECT_TRUE(write_string_to_file_append(path, "x"));
    EXPECT_TRUE(write_string_to_file_append(path, "y"));
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(path), "x\ny\n");
    // Each append ends its line with a newline. This reader drops the newlines and joins the
    // lines, while FileUtils returns the raw text.
    EXPECT_EQ(readFileWithPath(path), "xy");
    EXPECT_EQ(readFileWithPath(writablePath("missing.txt")), "");
    // Missing folders are not created; the append reports failure instead.
    EXPECT_FALSE(write_string_to_file_append(writablePath("no/such/dir/f.txt"), "z"));
}

}  // namespace
