// The current-level facade: bubble entries, the shooter's colour draw, the
// colour pool, level modes and the map slices.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LevelDataTestSupport.h"
#include "ccb/QCoreLayer.h"
#include "core/board/BubbleCore.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace {

// A level whose bubbles carry items (one masked out), one on the fixed row's
// last cell.
const char* const kItemsLevel = R"({"shootColors": [0],
                                   "legend": {"C": {"id": 3, "item0": 1, "item4": 2}},
                                   "board": [" . C . . . . . . . ."],
                                   "bubbles": [{"index": 12, "id": 2, "item2": 5, "item3": 1, "itemMask": 8},
                                               {"index": 10, "id": 1}]})";

// Asks MMapData about the current level. A getBubbles() or getBubbleEntries() call has to come
// before the shooter is used, because it sets up the level's opening colours and starts the draw
// state afresh; randShootBubColor() then works through that state call by call.
class CurrentLevelTest : public LevelDataFixture {
protected:
    // A one-level catalogue in group 0 made from a description.
    void useOnlyLevel(const std::string& description, int mode = 1) {
        // The three files depend on each other: the group cell "t,1" forms the name t1, which has
        // to be in the catalogue and also names the .lvdat file. Call this before the level data
        // is first read; the level then answers at index 0.
        writeScratch("level.lvbi", scrambled(catalogue({"t1"}, mode)));
        writeScratch("levels_group.cfg", "id-int32,base-string,additional-string\n0,\"t,1\",\n");
        writeScratch("t1.lvdat", scrambled(levelFrom(description)));
    }
    static int intAt(const engine::Value& entry, const char* key) {
        return entry.asValueMap().at(key).asInt();
    }
};

TEST_F(CurrentLevelTest, EntriesStartWithTheFixedTopRow) {
    useOnlyLevel(kItemsLevel);
    const engine::ValueVector entries = MMapData::getInstance()->getBubbles(0);
    // Eleven fixed entries, the one C on the board and the two listed bubbles make 14.
    ASSERT_EQ(entries.size(), 14u);
    for (int i = 0; i < 11; ++i) {
        const engine::Value& e = entries[static_cast<size_t>(i)];
        EXPECT_EQ(intAt(e, "index"), i);
        EXPECT_EQ(intAt(e, "id"), 100);
        EXPECT_EQ(intAt(e, "item0"), -1);
        EXPECT_EQ(intAt(e, "item4"), -1);
        EXPECT_EQ(intAt(e, "isInvalid"), 1);
    }
    const engine::Value& c = entries[11];
    EXPECT_EQ(intAt(c, "index"), 1);
    EXPECT_EQ(intAt(c, "id"), 3);
    EXPECT_EQ(intAt(c, "item0"), 1);
    EXPECT_EQ(intAt(c, "item4"), 2);
    // The mark is the presence of the key, so a level bubble must not carry it even with the value
    // 0.
    EXPECT_EQ(c.asValueMap().count("isInvalid"), 0u);
    const engine::Value& masked = entries[12];
    // itemMask 8 is binary 01000: only bit 3 is set, so item3 keeps its 1 while item2 loses its 5.
    EXPECT_EQ(intAt(masked, "item2"), 0) << "bit 2 of itemMask is clear: the file's 5 reads as 0";
    EXPECT_EQ(intAt(masked, "item3"), 1);
    // Index 10 therefore occurs twice, at entries[10] and entries[13]. Code that looks entries up
    // by index has to allow for that.
    EXPECT_EQ(intAt(entries[13], "index"), 10)
        << "a level bubble on the top row's last cell follows the fixed one";
    EXPECT_EQ(intAt(entries[13], "id"), 1);
}

TEST_F(CurrentLevelTest, UnboxedEntriesListWhatTheValueMapsHold) {
    useOnlyLevel(kItemsLevel);
    MMapData* map = MMapData::getInstance();
    const engine::ValueVector boxed = map->getBubbles(0);
    const std::vector<MapBubbleEntry> entries = map->getBubbleEntries(0);
    ASSERT_EQ(entries.size(), boxed.size());
    static const char* const kItems[] = {"item0", "item1", "item2", "item3", "item4"};
    // Both lists have to agree position by position, not only in content.
    for (size_t i = 0; i < entries.size(); ++i) {
        const engine::ValueMap& m = boxed[i].asValueMap();
        EXPECT_EQ(entries[i].index, intAt(boxed[i], "index")) << i;
        EXPECT_EQ(entries[i].id, intAt(boxed[i], "id")) << i;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(entries[i].items[k], intAt(boxed[i], kItems[k])) << i << " " << k;
        EXPECT_EQ(entries[i].invalid, m.count("isInvalid") != 0) << i;
        // The seven keys are index, id and five items, with isInvalid as the eighth. Checking the
        // size shows that the map holds nothing the plain entry lacks.
        EXPECT_EQ(m.size(), entries[i].invalid ? 8u : 7u) << i;
    }
}

TEST_F(CurrentLevelTest, UnboxedEntriesResetTheColourStateAsGetBubblesDoes) {
    MMapData* map = MMapData::getInstance();
    map->getBubbles(0);  // lv1: shootBubbles 0, 1, 2
    const std::vector<BubColor> opening = map->getOpeningColors();
    ASSERT_EQ(opening.size(), 3u);
    // Two of the three opening colours are used up here, so a call that failed to restart the
    // queue would leave it visibly shorter.
    map->randShootBubColor();
    map->randShootBubColor();
    map->getBubbleEntries(0);
    EXPECT_EQ(map->getOpeningColors(), opening);
    EXPECT_TRUE(map->getDrawnColors().empty());
}

TEST_F(CurrentLevelTest, MissingLevelGivesOnlyTheTopRow) {
    // This chooses the group that the questions to MMapData refer to; index 6 below is level
    // number 7 in it.
    MapLevelController::getInstance()->setGameLevelType(14);
    MMapData* map = MMapData::getInstance();
    EXPECT_EQ(map->getBubbles(6).size(), 11u) << "group 14 has no level at number 7";
    EXPECT_TRUE(map->getOpeningColors().empty());
    EXPECT_FALSE(map->isShootBubbleVector());
}

TEST_F(CurrentLevelTest, OpeningColoursComeFirstThenTheDraw) {
    MMapData* map = MMapData::getInstance();
    map->getBubbles(0);  // lv1: shootBubbles 0, 1, 2; pool blue, red, yellow, green
    // Templates 0, 1 and 2 give the colour bits 1, 2 and 4. While this queue lasts, a draw must
    // leave history and weights alone, or the opening would skew the random draws after it.
    for (const BubColor expected : {1, 2, 4}) {
        EXPECT_EQ(map->randShootBubColor(), expected);
        EXPECT_TRUE(map->getDrawnColors().empty());
        for (const auto& w : map->getColorWeights()) EXPECT_EQ(w.second, 0);
    }
    // The three opening colours are spent, so the fourth call is the first that draws from the
    // pool.
    const BubColor drawn = map->randShootBubColor();
    EXPECT_TRUE(drawn == 1 || drawn == 2 || drawn == 4 || drawn == 8) << drawn;
    // The empty board leaves one pool colour to choose from, so that colour is
    // at once the whole set: every weight goes back to 0 and the history empties.
    EXPECT_TRUE(map->getDrawnColors().empty());
    for (const auto& w : map->getColorWeights()) EXPECT_EQ(w.second, 0);
}

TEST_F(CurrentLevelTest, SeededShooterSequenceRepeats) {
    auto sequence = [this](unsigned seed) {
        // History and weights left from the run before would change the draws even with the same
        // seed. The seed is set after the reset and before the level loads, so each run starts
        // from the same point.
        resetAppSingletons();
        srand(seed);
        MMapData* map = MMapData::getInstance();
        map->getBubbles(1);  // lv2: no opening bubbles; pool 1, 2, 4, 4, 16
        std::vector<BubColor> colors;
        // The run is long enough that two seeds are unlikely to give the same colours by chance.
        for (int i = 0; i < 24; ++i) colors.push_back(map->randShootBubColor());
        return colors;
    };
    const std::vector<BubColor> first = sequence(42);
    EXPECT_EQ(sequence(42), first);
    EXPECT_NE(sequence(43), first);
    for (const BubColor c : first) EXPECT_TRUE(c == 1 || c == 2 || c == 4 || c == 16) << c;
}

TEST_F(CurrentLevelTest, PoolDrawsFollowRepeats) {
    MMapData* map = MMapData::getInstance();
    map->getBubbles(1);
    int yellow = 0, blue = 0;
    // Yellow fills two of the five pool places and blue one, so about 2000 and 1000 of the 5000
    // draws are expected. No seed is set in this test, so the tolerance below has to cover chance.
    for (int i = 0; i < 5000; ++i) {
        const BubColor c = map->randLevelBubColor();
        yellow += c == 4;
        blue += c == 1;
    }
    // The cast matters: in whole numbers 1990 / 1010 would give 1.
    EXPECT_NEAR(static_cast<double>(yellow) / blue, 2.0, 0.25);

    EXPECT_EQ(map->getLevelRandomColor(0), 0);
    // The pool size counts repeats: 1, 2, 4, 4, 16 is five entries, though only four colours.
    EXPECT_EQ(map->getLevelRandomColor(5), 1 | 2 | 4 | 16) << "n at the pool size takes the whole pool";
    EXPECT_EQ(map->getLevelRandomColor(9), 1 | 2 | 4 | 16);
    std::set<int> pairs;
    for (int i = 0; i < 300; ++i) pairs.insert(map->getLevelRandomColor(2));
    // Both yellow entries can be picked together, and 4 | 4 is still 4. So a result for n = 2 may
    // have a single bit set, and callers can't count on two colours.
    EXPECT_TRUE(pairs.count(4)) << "yellow drawn twice is yellow alone";
    // Clearing the four pool bits has to leave 0, which shows that no other colour got in.
    for (const int bits : pairs) EXPECT_EQ(bits & ~(1 | 2 | 4 | 16), 0);
}

TEST_F(CurrentLevelTest, EmptyPoolNeverDividesByZero) {
    // The description has neither shootColors nor shootBubbles, so the opening queue and the pool
    // are both empty.
    useOnlyLevel(R"({"board": [" B . . . . . . . . ."]})");
    MMapData* map = MMapData::getInstance();
    map->getBubbles(0);
    // Started after getBubbles(), so the message checked at the end comes from the draws and not
    // from loading.
    engine::LogCapture log;
    EXPECT_EQ(map->randLevelBubColor(), 0);
    EXPECT_EQ(map->getLevelRandomColor(3), 0);
    for (int i = 0; i < 20; ++i) {
        const BubColor c = map->randShootBubColor();
        EXPECT_EQ(BubbleCore::getColorCount(c), 1) << "still one of the eight colours";
        // 128 is the highest of the eight colour bits, 1 << 7.
        EXPECT_LE(c, 128);
    }
    EXPECT_TRUE(log.contains("no colour pool"));
}

TEST_F(CurrentLevelTest, ModesStepsAndScores) {
    MMapData* map = MMapData::getInstance();
    EXPECT_EQ(map->getLevelMode(2), 2);
    EXPECT_EQ(map->getStepsNum(0), 25);
    EXPECT_EQ(map->getLevelOfDiffculty(1), 1);
    EXPECT_EQ(map->getTargetScores(2), (std::vector<int>{300, 1000, 2000}));
    EXPECT_EQ(map->getMaxLevel(), 21);
    EXPECT_TRUE(map->checkHaveGameLevel(7));
    GameModelController::getInstance()->setLevel(4);
    // Takes the mode from the level just set on GameModelController and keeps it, so
    // getLevelMode() without an argument gives the same value afterwards.
    EXPECT_EQ(map->setLevelMode(), 3);
    EXPECT_EQ(map->getLevelMode(), 3);

    MapLevelController::getInstance()->setGameLevelType(14);
    EXPECT_EQ(map->getLevelGroup(), 14);
    // Indexes count from 0, so 7 is number 8, and the empty cell at index 6 gives 0 shots.
    EXPECT_EQ(map->getStepsNum(7), 160) << "group 14 plays lv8 at number 8";
    EXPECT_EQ(map->getStepsNum(6), 0) << "and nothing at number 7";

    // The sample catalogue is already loaded; without this reset the files written next would not
    // be read.
    resetAppSingletons();
    useOnlyLevel(R"({"board": []})", 7);
    EXPECT_EQ(MMapData::getInstance()->getLevelMode(0), 0) << "a mode outside 1..3 is no mode";
}

TEST_F(CurrentLevelTest, MapSlicesFromTheSampleTable) {
    MMapData* map = MMapData::getInstance();
    EXPECT_EQ(map->getMapSlicesCount(0), 3);
    EXPECT_EQ(map->getMapSlicesCount(2), 1);
    EXPECT_EQ(map->getMapSlicesCount(3), 0);
    // Both indexes count from 0: the second list and its second picture.
    EXPECT_EQ(map->getMapSlicesPicName(1, 1), "map_cave_02.png");
    EXPECT_EQ(map->getMapSlicesPicName(-1, 0), "");
    EXPECT_EQ(map->getMapSlicesPicName(0, -1), "");
    // The first list has three pictures, so 3 is the first index past its end.
    EXPECT_EQ(map->getMapSlicesPicName(0, 3), "");
}

TEST_F(CurrentLevelTest, DamagedMapSlicesGiveNone) {
    // The closing brace is missing. The whole table is then dropped, including the first list,
    // which is complete in itself.
    writeScratch("map_slices_info.json",
                 "{\"map_slices_1\": [\"a\"], \"map_slices_2\": 7, \"map_slices_4\": [\"z\"]");
    EXPECT_EQ(MMapData::getInstance()->getMapSlicesCount(0), 0);
    resetAppSingletons();
    // The same table, now closed. Index n reads member n + 1: the first list keeps "a" and drops
    // 3, the second is a number and reads as empty, and map_slices_3 is absent, so map_slices_4 is
    // never reached.
    writeScratch("map_slices_info.json",
                 "{\"map_slices_1\": [\"a\", 3], \"map_slices_2\": 7, \"map_slices_4\": [\"z\"]}");
    MMapData* map = MMapData::getInstance();
    EXPECT_EQ(map->getMapSlicesCount(0), 1) << "non-text items are left out";
    EXPECT_EQ(map->getMapSlicesCount(1), 0) << "a member that is no list reads as empty";
    EXPECT_EQ(map->getMapSlicesCount(2), 0) << "reading stops at the first missing number";
}

TEST_F(CurrentLevelTest, LevelNodeCacheHandsOutAndTakesBackMapScreens) {
    MMapData* map = MMapData::getInstance();
    map->cacheLevelNodes(0);
    EXPECT_EQ(map->getLevelNodeCacheSize(), 0u);
    map->cacheLevelNodes(3);
    ASSERT_EQ(map->getLevelNodeCacheSize(), 3u);

    engine::Node* parent = engine::Node::create();
    // create() returns an autoreleased node, and the pool is cleared below while the parent is
    // still needed.
    parent->retain();
    engine::Node* node = map->getLevelNodeFromeCache();
    ASSERT_NE(dynamic_cast<QCoreLayer*>(node), nullptr);
    EXPECT_NE(static_cast<QCoreLayer*>(node)->getCcbVarByName<engine::Node>("spr_level"), nullptr);
    EXPECT_EQ(map->getLevelNodeCacheSize(), 2u);
    parent->addChild(node);
    // Drops the pool's own reference, so the count that follows shows only lasting owners.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(node->getReferenceCount(), 1u) << "handed out autoreleased: only its parent holds it";

    // The parent holds the only reference at this point. The node survives leaving it only if the
    // cache has its own reference by then.
    map->recycleLevelNode(node);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(map->getLevelNodeCacheSize(), 3u);
    EXPECT_EQ(map->getLevelNodeFromeCache(), node) << "the last one back is the first out";

    // An empty cache makes a node on demand.
    while (map->getLevelNodeCacheSize() > 0) map->getLevelNodeFromeCache();
    EXPECT_NE(map->getLevelNodeFromeCache(), nullptr);
    EXPECT_EQ(map->getLevelNodeCacheSize(), 0u);
    // Matches the retain() above; without it the parent would leak.
    parent->release();
    engine::AutoreleasePool::getInstance()->clear();  // the nodes handed out and their readers
}

}  // namespace
