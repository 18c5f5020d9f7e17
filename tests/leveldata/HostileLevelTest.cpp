// Level files crafted against the loader: every value the game reads is held
// to what it can play, a level outside is refused ("cannot be loaded"), a
// level with more board entries than cells is refused before it is parsed, and
// cells filled more than once keep only their last bubble.
#include <gtest/gtest.h>

#include <functional>

#include "LevelDataTestSupport.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/LevelFile.h"

namespace {

class HostileLevelTest : public LevelDataFixture {
protected:
    void useGroupTable(const std::string& rows) {
        writeScratch("levels_group.cfg", "id-int32,base-string,additional-string\n" + rows);
    }
    // A level the game plays: star scores, an opening queue, a pool, a board.
    static ProtoLevels::Level playable() {
        return levelFrom(R"({"targetScores": [1000, 3000, 5000], "shootBubbles": [0, 1, 2],
                             "shootColors": [0, 1, 2, 3],
                             "board": [" B B R R b Y Y G G B", "B B R R Y Y Y G G B B"]})");
    }
    // Writes the level as "h1", the only level of group 0, and asks whether it can be entered.
    bool enterable(const ProtoLevels::Level& level, int difficulty = 0) {
        resetAppSingletons();
        ProtoLevels::LevelBriefInfo brief = catalogue({"h1"});
        brief.set_leveldifficulty(0, difficulty);
        writeScratch("level.lvbi", scrambled(brief));
        writeScratch("h1.lvdat", scrambled(level));
        useGroupTable("0,\"h,1\",\n");
        return MMapData::getInstance()->checkHaveGameLevel(0);
    }
};

TEST_F(HostileLevelTest, ValuesOutsideWhatTheGameCanPlayAreRefused) {
    using Change = std::function<void(ProtoLevels::Level&)>;
    const struct {
        const char* what;
        Change change;
        int difficulty;
        const char* logged;  // nullptr: the level is played
    } cases[] = {
        {"as written", [](ProtoLevels::Level&) {}, 0, nullptr},
        {"the crown's fourth star score", [](ProtoLevels::Level& l) { l.add_targetscores(7000); }, 0,
         nullptr},
        {"no star scores (no star is ever reached)", [](ProtoLevels::Level& l) { l.clear_targetscores(); }, 0,
         nullptr},
        {"difficulty 2 (the third popup)", [](ProtoLevels::Level&) {}, 2, nullptr},
        {"five star scores",
         [](ProtoLevels::Level& l) {
             l.add_targetscores(7000);
             l.add_targetscores(9000);
         },
         0, "5 star scores, more than 4"},
        {"a star score of 0", [](ProtoLevels::Level& l) { l.set_targetscores(0, 0); }, 0,
         "star score 0 (0) is below 1"},
        {"a negative star score", [](ProtoLevels::Level& l) { l.set_targetscores(1, -3000); }, 0,
         "star score 1 (-3000) is below 1"},
        {"star scores falling", [](ProtoLevels::Level& l) { l.set_targetscores(2, 2000); }, 0,
         "star score 2 (2000) is below the one before it"},
        {"an opening iron bubble (of no colour, left out)",
         [](ProtoLevels::Level& l) { l.set_shootbubbles(0, 102); }, 0, nullptr},
        {"an opening template outside the kind table (left out)",
         [](ProtoLevels::Level& l) { l.set_shootbubbles(2, 99999); }, 0, nullptr},
        {"an opening of templates that all give no colour (the shooter draws from the board)",
         [](ProtoLevels::Level& l) {
             l.set_shootbubbles(0, 102);
             l.set_shootbubbles(1, 99999);
             l.set_shootbubbles(2, 102);
         },
         0, nullptr},
        {"a pool of two-colour bubbles", [](ProtoLevels::Level& l) { l.set_shootcolors(3, 1500); }, 0,
         "pool template 3 (1500) is not of one plain colour"},
        {"a pool template outside the kind table (left out)",
         [](ProtoLevels::Level& l) { l.set_shootcolors(0, -1); }, 0, nullptr},
        {"a pool whose every template gives no colour",
         [](ProtoLevels::Level& l) {
             l.clear_shootcolors();
             for (const int id : {-1, 102, 99999}) l.add_shootcolors(id);
         },
         0, "no pool template gives a colour"},
        {"a pool past any level's shots",
         [](ProtoLevels::Level& l) {
             for (int i = 0; i < 1000; ++i) l.add_shootcolors(1);
         },
         0, "1004 pool templates, more than 999"},
        {"difficulty 3", [](ProtoLevels::Level&) {}, 3, "its difficulty 3 is none of 0 to 2"},
        {"difficulty -1", [](ProtoLevels::Level&) {}, -1, "its difficulty -1 is none of 0 to 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProtoLevels::Level level = playable();
        c.change(level);
        engine::LogCapture log;
        EXPECT_EQ(enterable(level, c.difficulty), c.logged == nullptr);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
            EXPECT_TRUE(log.contains("level 1 of group 0 (\"h1\") cannot be loaded"));
        }
    }
}

// Two million entries on one cell once hung the game for minutes and took
// gigabytes: more entries than the board has cells are refused unparsed.
TEST_F(HostileLevelTest, MoreBoardEntriesThanCellsAreRefusedBeforeParsing) {
    // One entry: field 6, length 2, index (field 1) 60.
    const std::string entry = {0x32, 0x02, 0x08, 0x3c};
    const struct {
        const char* what;
        int entries;
        bool refused;
    } cases[] = {
        {"one per cell", 11000, false},
        {"one more than the cells", 11001, true},
        {"two million", 2000000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProtoLevels::Level head = playable();
        head.clear_bubbles();
        std::string plain = head.SerializeAsString();
        plain.reserve(plain.size() + entry.size() * static_cast<size_t>(c.entries));
        for (int i = 0; i < c.entries; ++i) plain += entry;
        LevelFileScramble::apply(plain);
        ProtoLevels::Level level;
        level.set_reserved1(7);
        engine::LogCapture log;
        EXPECT_EQ(protoParseScrambled(reinterpret_cast<const uint8_t*>(plain.data()), plain.size(), &level,
                                      "h1.lvdat"),
                  !c.refused);
        if (c.refused) {
            EXPECT_EQ(level.reserved1(), 7) << "a refused file leaves the level as it was";
            EXPECT_TRUE(
                log.contains("h1.lvdat: more board entries than the 11000 cells of the board; refused"));
        }
    }
}

TEST_F(HostileLevelTest, ACellFilledAgainKeepsItsLastBubble) {
    ProtoLevels::Level level = playable();
    const int before = level.bubbles_size();
    for (const int id : {3, 4, 5}) {
        auto* bubble = level.add_bubbles();
        bubble->set_index(60);
        bubble->set_id(id);
    }
    auto* again = level.add_bubbles();
    again->set_index(0);  // the board's first cell, drawn above
    again->set_id(7);
    engine::LogCapture log;
    ASSERT_TRUE(enterable(level));
    const ProtoLevels::Level* loaded = MLevelData::getInstance()->getLevel(0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->bubbles_size(), before + 1) << "cell 60 once, cell 0 once";
    EXPECT_EQ(loaded->bubbles(before - 1).index(), 60);
    EXPECT_EQ(loaded->bubbles(before - 1).id(), 5) << "the last bubble of cell 60";
    EXPECT_EQ(loaded->bubbles(before).index(), 0);
    EXPECT_EQ(loaded->bubbles(before).id(), 7) << "the last bubble of cell 0, in file order";
    EXPECT_TRUE(log.contains("h1.lvdat: bubble 0 of "));
    EXPECT_TRUE(log.contains("which bubble " + std::to_string(before + 3) + " fills again; skipped"));

    // The board's entries: the eleven fixed top-row ones, then one per cell.
    const std::vector<MapBubbleEntry> entries = MMapData::getInstance()->getBubbleEntries(0);
    EXPECT_EQ(entries.size(), 11u + static_cast<size_t>(before) + 1u);
}

// Templates with no row in the kind table or of colour 0 give the shooter no
// colour: left out of the opening queue and the pool, the rest kept in order.
TEST_F(HostileLevelTest, TemplatesGivingNoColourAreLeftOutOfTheOpeningAndThePool) {
    ProtoLevels::Level level = levelFrom(R"({"shootBubbles": [0, 102, 99999, 1], "shootColors": [-1, 2, 102, 3],
                                             "board": [" B B R R b Y Y G G B", "B B R R Y Y Y G G B B"]})");
    engine::LogCapture log;
    ASSERT_TRUE(enterable(level));
    EXPECT_TRUE(log.contains("h1.lvdat: opening template 1 (102) is of no colour; left out"));
    EXPECT_TRUE(log.contains("h1.lvdat: opening template 2 (99999) is no row of the kind table; left out"));
    EXPECT_TRUE(log.contains("h1.lvdat: pool template 0 (-1) is no row of the kind table; left out"));
    const BubbleCore* core = BubbleCore::getInstance();
    auto colourOf = [core](int id) { return static_cast<BubColor>(core->getTemplateData(id)->color); };
    MMapData* data = MMapData::getInstance();
    data->getBubbleEntries(0);
    EXPECT_EQ(data->getLevelRandColorVector(), (std::vector<BubColor>{colourOf(2), colourOf(3)}));
    EXPECT_EQ(MLevelData::getInstance()->getShootBubbleColors(0, 0), colourOf(2) | colourOf(3));
    EXPECT_EQ(data->randShootBubColor(), colourOf(0)) << "the opening queue, the left-out ones skipped";
    EXPECT_EQ(data->randShootBubColor(), colourOf(1));
}

}  // namespace
