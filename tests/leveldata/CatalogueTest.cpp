// The level catalogue: the sample catalogue and groups, group cells, per-level
// lookups, reloads and catalogues whose arrays disagree.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "LevelDataTestSupport.h"

namespace {

// Checks MLevelData on the sample data and on files that the tests write into the scratch folder.
// A test puts level.lvbi, levels_group.cfg or a .lvdat file in place before the data is first
// asked for, because what has been loaded keeps answering until a reload or a reset. For that
// reason the case loops call resetAppSingletons() at the start of each round. Results come back
// mostly as catalogue ids, with -1 for a cell that holds no level, and logged reasons are read
// through a LogCapture made before the call that should log.
class CatalogueTest : public LevelDataFixture {
protected:
    // Puts the header in front, so callers pass only rows of id, base and additional. A cell that
    // holds commas has to be quoted inside the row, or it would split into several columns.
    void useGroupTable(const std::string& rows) {
        writeScratch("levels_group.cfg", "id-int32,base-string,additional-string\n" + rows);
    }
    // Position i of the result stands for level number i + 1, and the value is the level's place
    // in the catalogue. An id the table lacks gives group 0's cells, not an empty list.
    std::vector<int> group(int id) {
        MLevelData* data = MLevelData::getInstance();
        std::vector<int> ids;
        for (int i = 0; i < data->getLevelCount(id); ++i) ids.push_back(data->getLevelNamedId(id, i));
        return ids;
    }
};

TEST_F(CatalogueTest, SampleCatalogueAndGroupsLoad) {
    MLevelData* data = MLevelData::getInstance();
    ASSERT_EQ(data->getCatalogueSize(), 21);
    EXPECT_EQ(data->getLevelName(0), "lv1");
    EXPECT_EQ(data->getLevelName(20), "lv21");
    EXPECT_EQ(data->getLevelName(21), "");
    EXPECT_EQ(data->getLevelNamedId("lv8"), 7);
    std::vector<int> all(21);
    for (int i = 0; i < 21; ++i) all[size_t(i)] = i;
    std::vector<int> without7 = all;
    // Number 7 sits at index 6.
    without7[6] = -1;
    EXPECT_EQ(group(0), all);
    EXPECT_EQ(group(14), without7) << "additional lv,8-21 from number 8; 7 empty";
    EXPECT_EQ(group(18), all) << "&14 copies group 14's first six, lv,7-21 adds the rest";
    EXPECT_EQ(group(77), group(0)) << "an unknown group is answered as group 0";

    // Two levels of each mode, with their shots and difficulty.
    const int modes[] = {1, 1, 2, 2, 3, 3, 1, 3};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(data->getLevelMode(0, i), modes[i]) << i;
    EXPECT_EQ(data->getLevelStepNum(0, 0), 25);
    EXPECT_EQ(data->getLevelDifficulty(0, 1), 1);
    EXPECT_FALSE(data->isLevelExist(14, 6));
    // Cell 6 of group 14 is empty, and 0 is outside the playable modes 1 to 3, so callers can tell
    // it from a real mode.
    EXPECT_EQ(data->getLevelMode(14, 6), 0);
    // This lookup goes by name straight to the catalogue, so no group takes part.
    EXPECT_EQ(data->getBriefInfo("lv3")->stepNum, 28);
}

TEST_F(CatalogueTest, IndexesOutsideTheGroupAreMinusOne) {
    MLevelData* data = MLevelData::getInstance();
    EXPECT_EQ(data->getLevelNamedId(0, -1), -1);
    // The count itself is the first index past the end, the usual off-by-one case.
    EXPECT_EQ(data->getLevelNamedId(0, data->getLevelCount(0)), -1);
    EXPECT_EQ(data->getLevel(0, -1), nullptr);
    // With 21 cells in the group, index 99 names no level; lists then come back empty and colour
    // bits as 0.
    EXPECT_TRUE(data->getTargetScore(0, 99).empty());
    EXPECT_EQ(data->getShootBubbleColors(0, 99), 0);
}

TEST_F(CatalogueTest, SampleLevelGivesItsBubblesAndShooterLists) {
    MLevelData* data = MLevelData::getInstance();
    const std::vector<MLevelBubInfo> bubbles = data->getBubbleList(0, 0);
    ASSERT_FALSE(bubbles.empty());
    // lv1 row 0 is " B B R R b Y Y G G B": cell 4 holds a blue buddy (template 10).
    EXPECT_EQ(bubbles[0].index, 0);
    EXPECT_EQ(bubbles[0].id, 0);
    EXPECT_EQ(bubbles[4].index, 4);
    EXPECT_EQ(bubbles[4].id, 10);
    EXPECT_EQ(data->getTargetScore(0, 0), (std::vector<int>{1000, 3000, 5000}));
    EXPECT_EQ(data->getShootBubbleList(0, 0), (std::vector<int>{0, 1, 2}));
    // Each colour is one bit, so the pool of four colours reads as 15.
    EXPECT_EQ(data->getShootBubbleColors(0, 0), 1 | 2 | 4 | 8);

    // lv2's pool lists yellow (template 2) twice: once in the OR form, twice in the list.
    std::vector<BubColor> pool;
    data->getShootBubbleColors(0, 1, pool);
    // The list keeps file order and repeats, because a colour listed twice should be drawn twice
    // as often. The OR form below folds both 4s into one bit and gives 23.
    EXPECT_EQ(pool, (std::vector<BubColor>{1, 2, 4, 4, 16}));
    EXPECT_EQ(data->getShootBubbleColors(0, 1), 1 | 2 | 4 | 16);
}

struct GroupCase {
    const char* what;
    std::string rows;
    int group;
    std::vector<int> ids;
};

TEST_F(CatalogueTest, GroupCellsExpandAsWritten) {
    // The names are out of order on purpose of the checks: lv5 has id 3, x4 has id 4 and lv4 has
    // id 5. An id computed as number minus one would therefore show up as wrong.
    writeScratch(
        "level.lvbi",
        scrambled(catalogue({"lv1", "lv2", "lv3", "lv5", "x4", "lv4", "lv6", "lv7", "lv8", "lv9", "lv10"})));
    // In the second case lv,1-10 first gives 0, 1, 2, 5, 3, 6 to 10; x,4 then swaps the 5 at
    // number 4 for id 4. In the third, &0,1-5 finds three cells to copy and fills numbers 4 and 5
    // with -1. In the last, the base cell is dropped, so number 1 stays empty while lv,2 still
    // fills number 2.
    const GroupCase cases[] = {
        {"a range and a single number; the gap holds -1", "0,\"lv,1-3,5\",\n", 0, {0, 1, 2, -1, 3}},
        {"additional replaces a number of base and keeps the length",
         "0,\"lv,1-10\",\"x,4\"\n",
         0,
         {0, 1, 2, 4, 3, 6, 7, 8, 9, 10}},
        {"&G copies an earlier group, -1 past its end",
         "0,\"lv,1-3\",\n18,\"&0,1-5\",\n",
         18,
         {0, 1, 2, -1, -1}},
        {"a reversed range gives nothing", "0,\"lv,5-3,1\",\n", 0, {0}},
        {"names outside the catalogue hold -1", "0,\"zz,1-2\",\n", 0, {-1, -1}},
        {"numbers below 1 are skipped", "0,\"lv,0-2,0\",\n", 0, {0, 1}},
        {"a cell without a comma is skipped", "0,lv1,\"lv,2\"\n", 0, {-1, 1}},
    };
    for (const auto& c : cases) {
        resetAppSingletons();
        useGroupTable(c.rows);
        EXPECT_EQ(group(c.group), c.ids) << c.what;
    }
}

TEST_F(CatalogueTest, HugeRangeStopsAtTheLargestLevelNumber) {
    // The range asks for about two billion cells. The group has to be cut at kMaxLevelNumber while
    // it expands, or the list would exhaust memory.
    useGroupTable("0,\"lv,99999-2000000000\",\n");
    // The capture has to exist before the first getInstance() below, since the warning comes while
    // the table is read.
    engine::LogCapture log;
    EXPECT_EQ(MLevelData::getInstance()->getLevelCount(0), MLevelData::kMaxLevelNumber);
    EXPECT_TRUE(log.contains("reaches outside"));
}

TEST_F(CatalogueTest, CatalogueWhoseArraysDifferReadsOnlyTheShortest) {
    struct Case {
        const char* what;
        int names, modes, difficulties, steps;
        int expected;
    };
    // The expected size is the smallest of the four counts: 5, 5, 5, 3 gives 3, and 3, 3, 0, 3
    // gives 0. An entry past the shortest array would lack one of its values.
    const Case cases[] = {
        {"more names than steps", 5, 5, 5, 3, 3},
        {"fewer modes than steps", 4, 2, 4, 4, 2},
        {"no difficulties at all", 3, 3, 0, 3, 0},
        {"fewer names than steps", 2, 4, 4, 4, 2},
    };
    for (const auto& c : cases) {
        resetAppSingletons();
        // Filled field by field so that each array can have its own length.
        ProtoLevels::LevelBriefInfo brief;
        for (int i = 0; i < c.names; ++i) brief.add_levelname("lv" + std::to_string(i + 1));
        for (int i = 0; i < c.modes; ++i) brief.add_levelmode(2);
        for (int i = 0; i < c.difficulties; ++i) brief.add_leveldifficulty(1);
        for (int i = 0; i < c.steps; ++i) brief.add_levelstepnum(15);
        writeScratch("level.lvbi", scrambled(brief));
        engine::LogCapture log;
        MLevelData* data = MLevelData::getInstance();
        EXPECT_EQ(data->getCatalogueSize(), c.expected) << c.what;
        // Every mode is 2 and every step count 15, so an entry read from the wrong array or past
        // its end would not match.
        for (int k = 0; k < c.expected; ++k) {
            EXPECT_EQ(data->getBriefInfo(k)->mode, 2) << c.what;
            EXPECT_EQ(data->getBriefInfo(k)->stepNum, 15) << c.what;
        }
        EXPECT_EQ(data->getBriefInfo(c.expected), nullptr) << c.what;
        EXPECT_TRUE(log.contains("arrays differ in length")) << c.what;
    }
}

TEST_F(CatalogueTest, MissingLevelIsRememberedUntilReload) {
    // The catalogue names late1 before any late1.lvdat exists, so the first lookup has to fail.
    writeScratch("level.lvbi", scrambled(catalogue({"late1"})));
    useGroupTable("0,\"late,1\",\n");
    MLevelData* data = MLevelData::getInstance();
    EXPECT_EQ(data->getLevel(0, 0), nullptr);
    // The file is now valid, yet the failed lookup above still decides the answer until
    // reloadData() clears it.
    writeScratch("late1.lvdat", scrambled(levelFrom(R"({"board": [" B . . . . . . . . ."]})")));
    EXPECT_EQ(data->getLevel(0, 0), nullptr) << "remembered as missing";
    data->reloadData();
    ASSERT_NE(data->getLevel(0, 0), nullptr) << "looked for again after reloadData";
    EXPECT_EQ(data->getBubbleList(0, 0).size(), 1u);
}

TEST_F(CatalogueTest, LevelNamesThatLeaveTheFolderLoadNothing) {
    // A level file beside the scratch folder, which a downloaded catalogue tries to reach.
    const std::string level = scrambled(levelFrom(R"({"board": [" B . . . . . . . . ."]})"));
    // This file exists and holds a playable board, so the nullptr expected for it below can't come
    // from a missing or damaged file; only the name can cause it.
    writeScratch("../lv1.lvdat", level);
    writeScratch("lv2.lvdat", level);
    writeScratch("level.lvbi", scrambled(catalogue({"../lv1", "lv2"})));
    useGroupTable("0,\"../lv,1\",\"lv,2\"\n");
    MLevelData* data = MLevelData::getInstance();
    // Both names still resolve to catalogue ids. The refusal comes later, when the level file is
    // to be opened.
    ASSERT_EQ(group(0), (std::vector<int>{0, 1}));
    engine::LogCapture log;
    EXPECT_EQ(data->getLevel(0, 0), nullptr);
    EXPECT_TRUE(log.contains("not a plain file name"));
    EXPECT_NE(data->getLevel(0, 1), nullptr);
    // Named ids outside the catalogue name no file at all.
    EXPECT_EQ(data->getLevel(-1), nullptr);
    EXPECT_EQ(data->getLevel(2), nullptr);
}

// A level that could never end (no mode with an end check, no shots to run
// out of) or whose file holds nothing to play is refused, with the reason logged.
TEST_F(CatalogueTest, LevelsThatCannotEndOrHoldNothingAreRefused) {
    struct Case {
        const char* what;
        int mode;
        int steps;
        const char* board;  // nullptr: no level file; "": an empty one
        const char* logged;
    };
    const char* const oneBubble = R"({"board": [" B . . . . . . . . ."]})";
    // The playable row uses 999 shots, the top of the allowed range, and the 0 row sits just below
    // its bottom. Rows with a wrong mode or shot count carry a good board, so only that value can
    // be the reason logged.
    const Case cases[] = {
        {"mode 0", 0, 20, oneBubble, "its mode 0 is none of 1 to 3"},
        {"mode 4", 4, 20, oneBubble, "its mode 4 is none of 1 to 3"},
        {"mode -1", -1, 20, oneBubble, "its mode -1 is none of 1 to 3"},
        {"no shots", 1, 0, oneBubble, "its 0 shots are outside 1 to 999"},
        {"ghost with -1 shots", 2, -1, oneBubble, "its -1 shots are outside 1 to 999"},
        {"shots that overflow the bonus", 3, INT_MAX, oneBubble, "its 2147483647 shots are outside 1 to 999"},
        {"no file", 1, 20, nullptr, "its file is missing, damaged or has no bubble"},
        {"no bubble (an empty file)", 1, 20, "", "its file is missing, damaged or has no bubble"},
        {"playable", 3, 999, oneBubble, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAppSingletons();
        ProtoLevels::LevelBriefInfo brief = catalogue({"odd1"}, c.mode);
        brief.set_levelstepnum(0, c.steps);
        writeScratch("level.lvbi", scrambled(brief));
        // All rounds share one scratch folder, so the file of the round before would otherwise
        // still be found in the "no file" case.
        std::remove((scratch() + "odd1.lvdat").c_str());
        // The pointer is tested before its first character is read: nullptr writes nothing, ""
        // writes an empty file, and other text becomes a scrambled level.
        if (c.board) writeScratch("odd1.lvdat", *c.board ? scrambled(levelFrom(c.board)) : std::string());
        useGroupTable("0,\"odd,1\",\n");
        engine::LogCapture log;
        EXPECT_EQ(MMapData::getInstance()->checkHaveGameLevel(0), c.logged == nullptr);
        EXPECT_EQ(MLevelData::getInstance()->isLevelExist(0, 0), true) << "it is in the catalogue all the same";
        if (c.logged) {
            EXPECT_TRUE(log.contains(std::string("level 1 of group 0 (\"odd1\") cannot be loaded: ") + c.logged));
        }
        // A second question about the same level must not log again; the count below covers both
        // calls.
        MMapData::getInstance()->checkHaveGameLevel(0);
        const auto refusals = std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
            return line.find("cannot be loaded") != std::string::npos;
        });
        EXPECT_EQ(refusals, c.logged ? 1 : 0) << "logged once";
    }
}

TEST_F(CatalogueTest, MissingCatalogueAndTableGiveNoLevels) {
    // An empty file plays the part of a missing catalogue.
    writeScratch("level.lvbi", "");
    MLevelData* data = MLevelData::getInstance();
    EXPECT_EQ(data->getCatalogueSize(), 0);
    // The group keeps its 21 cells, because its length comes from the table and not from the
    // catalogue.
    EXPECT_EQ(group(0), (std::vector<int>(21, -1))) << "the sample groups name levels the catalogue lacks";
    resetAppSingletons();
    // With only the header there is no group 0 to fall back on either, so the count is 0.
    useGroupTable("");
    EXPECT_EQ(MLevelData::getInstance()->getLevelCount(0), 0);
}

}  // namespace
