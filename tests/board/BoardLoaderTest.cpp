// The board loader: every template id makes its bubble class with its set-up,
// item codes become attachments, random draws pass the recorder.
#include <typeinfo>

#include "BoardFixture.h"
#include "components/Bubbles/Attach/MAttachCrab.h"
#include "components/Bubbles/Attach/MAttachSwitch.h"
#include "components/Bubbles/MArrowBubble.h"
#include "components/Bubbles/MBogBubble2.h"
#include "components/Bubbles/MBuddyBubble.h"
#include "components/Bubbles/MOneStepSwitch.h"
#include "components/Bubbles/MSpitBubble.h"
#include "components/Bubbles/MTwoColorBubble.h"
#include "components/Bubbles/TrasnparentBubble.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// Loads a level through the board loader and checks what comes out, from single templates to whole
// boards. One half of the tests asks make for one bubble at a time and reads its class, kind,
// colour and attachments. The other half runs preLoadBubbles and walks the map the loader hands
// back, which belongs to that loader. Colours are bit flags, so a level's colour set is the OR of
// its bubbles' colours. Several tests pin rand() with srand, so the order of draws matters:
// whatever else draws has to run before the seed is set.
class BoardLoaderTest : public BoardFixture {
protected:
    // The bubble a template makes on cell 40 of a level whose pool is blue..green.
    MBubble* make(int templateId, BubbleItemId items = {}) {
        // The level is set up on the first call only, so a test that never calls make can load its
        // own level instead. Later calls reuse the same loader and the same colour pool.
        if (!_levelReady) {
            useLevel({" B"});  // a level needs a bubble on its board to load
            MMapData::getInstance()->getBubbles(0);
            _levelReady = true;
            _loader = MBubLoader::create();
        }
        MBubble* b = _loader->matchBubble(templateId, 40, items);
        // Null is a legal result and is handed back to the test; only real bubbles enter the list.
        if (b) _made.pushBack(b);
        return b;
    }
    std::unique_ptr<MBubLoader> _loader;
    BubbleArray _made;
    bool _levelReady = false;
};

TEST_F(BoardLoaderTest, EveryTemplateMakesItsClassKindModeAndColour) {
    // The colour field has two special values: -1 accepts any single pool colour, and -2 asks for
    // a mix of exactly two colours.
    struct Case {
        int id;
        const char* className;  // as the type name ends
        int kind;
        int mode;
        int colour;  // -1: one pool colour
    };
    // The kind is not the template id: 0, 7 and 8 all give kind 213, 179 gives 131 and 182 gives
    // 137. For the plain templates the colour is one bit shifted by the id, so 0 gives 1 and 7
    // gives 128.
    const Case cases[] = {
        {0, "MBubble", 213, 0, 1},          {7, "MBubble", 213, 0, 128},
        {8, "MBubble", 213, 0, -1},         {12, "MBuddyBubble", 232, 2, 4},
        {18, "MBuddyBubble", 232, 2, -1},   {1321, "MRocketBuddy", 214, 1, 2},
        {80, "MHang7Bubble", 217, 2, 1},    {1330, "MSpitBubble", 125, 2, 1},
        {1302, "MSpitBubble", 216, 2, 4},   {1264, "MCrossBubble", 218, 1, -1},
        {1361, "MArrowBubble", 223, 2, 2},  {1364, "MArrowBubble", 223, 2, -1},
        {1500, "MTwoColorBubble", 224, 2, -2}, {100, "TrasnparentBubble", 100, 0, 0},
        {101, "MFlashBubble", 101, 1, 0},   {102, "MIronBubble", 102, 1, 0},
        {103, "MIceBubble", 103, 1, 0},     {111, "MBombBubble", 111, 1, 0},
        {119, "MMeteorBubble", 119, 4, 0},  {177, "MRotMouseBubble", 177, 2, 0},
        {178, "MWoodenFrameBubble", 178, 2, 0}, {179, "MAirBubble", 131, 1, 0},
        {180, "MTaichiGeneratorBubble", 180, 2, 0}, {181, "MBeepNoColor", 181, 1, 0},
        {182, "MPolluteBubble", 137, 1, 0}, {205, "MBogBubble2", 205, 4, 0},
        {210, "MTimePoisonBubble", 210, 1, 0}, {211, "MMirrorBubble", 211, 2, 0},
        {226, "MPainterBubble", 226, 4, 0}, {1405, "MOneStepSwitch", 230, 4, 0},
        {1407, "MRandColorBubble", 231, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MBubble* b = make(c.id);
        ASSERT_NE(b, nullptr);
        // Dereferencing the pointer makes typeid report the class the loader really made, not the
        // declared MBubble. The text it returns depends on the compiler and may carry a prefix.
        const std::string type = typeid(*b).name();
        EXPECT_NE(type.find(c.className), std::string::npos) << type;
        // The name has to end the text, not just occur in it. With "12MBuddyBubble" the match
        // starts at 2 and 14 - 2 equals the 12 letters of the class name; a longer class name that
        // merely contains it would fail.
        EXPECT_EQ(type.size() - type.find(c.className), std::string(c.className).size()) << type;
        EXPECT_EQ(b->getBubType(), c.kind);
        EXPECT_EQ(b->getMode(), c.mode);
        EXPECT_EQ(b->getIndex(), 40);
        EXPECT_TRUE(b->isValid());
        if (c.colour == -1) {
            // The pool runs over the bits 1, 2, 4 and 8. A mixed value such as 3 fails here, as
            // does 0.
            EXPECT_TRUE(b->getBubColor() == 1 || b->getBubColor() == 2 || b->getBubColor() == 4 ||
                        b->getBubColor() == 8)
                << b->getBubColor();
        } else if (c.colour == -2) {
            EXPECT_EQ(BubbleCore::getColorCount(b->getBubColor()), 2);
        } else {
            EXPECT_EQ(b->getBubColor(), c.colour);
        }
    }
    EXPECT_EQ(make(129), nullptr) << "template 129 makes nothing";
    EXPECT_EQ(make(99999), nullptr) << "an id without a row makes nothing";
}

TEST_F(BoardLoaderTest, KindsGetTheirExtraSetUp) {
    // These casts are unchecked, so each id used here must make the class it is cast to, and none
    // may give null.
    EXPECT_EQ(static_cast<MSpitBubble*>(make(1330))->getDirection(), 1);
    EXPECT_EQ(static_cast<MSpitBubble*>(make(1300))->getDirection(), 0);
    // The ids 1340, 1350, 1360 and 1370 give directions 0, 1, 2 and 3: ten ids further on is one
    // direction further on.
    EXPECT_EQ(static_cast<MArrowBubble*>(make(1360))->getDirection(), 2);
    EXPECT_EQ(static_cast<MArrowBubble*>(make(1370))->getDirection(), 3);
    EXPECT_EQ(static_cast<MArrowBubble*>(make(1350))->getDirection(), 1);
    EXPECT_EQ(static_cast<MArrowBubble*>(make(1340))->getDirection(), 0);
    EXPECT_EQ(static_cast<MOneStepSwitch*>(make(1405))->getStepNum(), 1);
    EXPECT_EQ(static_cast<MOneStepSwitch*>(make(1406))->getStepNum(), -1);
    auto* open = static_cast<MBogBubble2*>(make(205));
    auto* closed = static_cast<MBogBubble2*>(make(206));
    auto* fixed = static_cast<MBogBubble2*>(make(207));
    EXPECT_TRUE(open->getStatus());
    // The mode is read through an MBogBubble2 pointer here and is 1, while the table test reads 4
    // for the same template through an MBubble pointer. The pointer's type decides which value
    // comes back, so keep the casts.
    EXPECT_EQ(open->getMode(), 1);
    EXPECT_FALSE(closed->getStatus());
    EXPECT_EQ(fixed->getMode(), 0);
    EXPECT_TRUE(fixed->getStatus()) << "a fixed eater (mode 0) is always open";
}

TEST_F(BoardLoaderTest, ItemCodesBecomeAttachments) {
    struct Case {
        BubbleItemId items;
        std::vector<AttachType> attached;
        int crabLoadType;  // 0: no crab
    };
    // Each position has its own codes: item0 gives the cane, item1 the switch, item2 the leaves,
    // item3 the frost, and item4 one of bat, frog, crab or hang. Crab codes 3, 4 and 5 give the
    // parameters 6, 8 and 7, which is not their numeric order. The last two rows show that
    // negative codes and codes beyond the known ones attach nothing.
    const Case cases[] = {
        {{1, 0, 0, 0, 0}, {AttachType_Cane}, 0},
        {{0, 0, 0, 0, 1}, {AttachType_Bat}, 0},
        {{0, 0, 0, 0, 2}, {AttachType_Frog}, 0},
        {{0, 0, 0, 0, 3}, {AttachType_Crab}, 6},
        {{0, 0, 0, 0, 4}, {AttachType_Crab}, 8},
        {{0, 0, 0, 0, 5}, {AttachType_Crab}, 7},
        {{0, 0, 0, 0, 7}, {AttachType_Hang}, 0},
        {{0, 0, 1, 0, 0}, {AttachType_Leaves}, 0},
        {{0, 0, 0, 1, 0}, {AttachType_Frozen}, 0},
        {{1, 2, 1, 1, 1}, {AttachType_Cane, AttachType_Bat, AttachType_Switch, AttachType_Leaves,
                           AttachType_Frozen}, 0},
        {{-1, -1, -1, -1, -1}, {}, 0},
        {{2, 9, 2, 2, 8}, {}, 0},
    };
    for (const Case& c : cases) {
        BubbleItemId items = c.items;
        MBubble* b = make(0, items);
        ASSERT_NE(b, nullptr);
        size_t count = 0;
        // Walks the whole range of attachment types, so an attachment that should not be there
        // fails the test just like one that is absent.
        for (int type = AttachType_Bat; type <= AttachType_Custom; ++type) {
            const bool expected =
                std::find(c.attached.begin(), c.attached.end(), static_cast<AttachType>(type)) != c.attached.end();
            EXPECT_EQ(b->isAttach(static_cast<AttachType>(type)), expected)
                << "type " << type << " for items " << items.item0 << items.item1 << items.item2 << items.item3
                << items.item4;
            count += expected;
        }
        // A crab is fetched only where the row expects one; elsewhere getAttach would have nothing
        // to read a parameter from.
        if (c.crabLoadType) {
            EXPECT_EQ(b->getAttach(AttachType_Crab)->getParameter(), c.crabLoadType);
        }
    }
    // For item1, code 1 is a switch that starts off and code 2 one that starts on.
    BubbleItemId off{0, 1, 0, 0, 0}, on{0, 2, 0, 0, 0};
    EXPECT_FALSE(static_cast<MAttachSwitch*>(make(0, off)->getAttach(AttachType_Switch))->isSwitchOn());
    EXPECT_TRUE(static_cast<MAttachSwitch*>(make(0, on)->getAttach(AttachType_Switch))->isSwitchOn());
    EXPECT_FALSE(make(0, off)->isSwitchValid()) << "a switched-off bubble joins no chain";
}

TEST_F(BoardLoaderTest, TheRandomSwitchFollowsTheParityOfTheDraw) {
    make(0);  // the level first: its colour draws use rand() too
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        // Seeding, drawing once and seeding again lets the test see the number the loader is about
        // to draw. This holds only while the switch's draw is the first rand() call inside make,
        // which is why template 0 with its fixed colour is used. A draw of 6 means on, a draw of 7
        // means off.
        srand(seed);
        const bool even = rand() % 2 == 0;
        srand(seed);
        BubbleItemId items{0, 3, 0, 0, 0};
        MBubble* b = make(0, items);
        EXPECT_EQ(static_cast<MAttachSwitch*>(b->getAttach(AttachType_Switch))->isSwitchOn(), even) << seed;
    }
}

TEST_F(BoardLoaderTest, SampleLevelLoadsWithTheTopRowAndItsColours) {
    // The first sample level as the runner plays it.
    GameModelController::getInstance()->newGameModel();
    MBubLoader* loader = nullptr;
    auto owned = MBubLoader::create();
    loader = owned.get();
    loader->preLoadBubbles(0);
    const auto& map = *loader->getBubbleMap();
    int transparent = 0, plain = 0, buddies = 0;
    for (const auto& [index, b] : map) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getIndex(), index);
        if (b->getBubType() == BubType_Transparent) {
            ++transparent;
            // The loader itself turns validity off for the fixed row: template 100 made on its own
            // is valid in the table test above.
            EXPECT_FALSE(b->isValid()) << "the fixed top row is not valid";
            EXPECT_NE(dynamic_cast<TrasnparentBubble*>(b), nullptr);
        } else if (b->getBubType() == BubType_Normal) {
            ++plain;
        } else if (b->getBubType() == BubType_Buddy) {
            ++buddies;
            EXPECT_NE(dynamic_cast<MBuddyBubble*>(b), nullptr);
        }
    }
    // lv1: five rows; the top row's ten level bubbles replace ten of the eleven fixed ones.
    EXPECT_EQ(transparent, 1);
    EXPECT_EQ(buddies, 2);
    // The rows hold 48 bubbles; taking away the two buddies leaves 46 plain ones.
    EXPECT_EQ(plain, 10 + 11 + 10 + 7 + 10 - 2);
    EXPECT_EQ(GameModelController::getInstance()->getLevelsColor(), 1 | 2 | 4 | 8);
    EXPECT_EQ(GameModelController::getInstance()->getLevelsColorCount(), 4);
    EXPECT_EQ(GameModelController::getInstance()->getStepNum(), 25);
}

TEST_F(BoardLoaderTest, LaterEntriesReplaceEarlierOnesAndNothingIsLeaked) {
    std::vector<engine::WeakRef<MBubble>> made;
    {
        // In row 0 the index equals the column, so B is cell 0 and R is cell 1. The extra entries
        // then name cell 1 again, with template 3 (colour 8), and cell 2, which the drawing leaves
        // to the fixed row.
        useLevel({" B R"}, "{}", 1, "\"bubbles\": [{\"index\": 1, \"id\": 3}, {\"index\": 2, \"id\": 129}]");
        auto loader = MBubLoader::create();
        loader->preLoadBubbles(0);
        const auto& map = *loader->getBubbleMap();
        ASSERT_NE(map.at(1), nullptr);
        EXPECT_EQ(map.at(1)->getBubColor(), 8) << "the later entry for cell 1 stays";
        EXPECT_EQ(map.at(2)->getBubType(), BubType_Transparent) << "template 129 leaves the cell's bubble alone";
        EXPECT_EQ(GameModelController::getInstance()->getLevelsColor(), 1 | 8)
            << "every bubble created counts; the red one of cell 1 is dropped at load, never made";
        for (const auto& entry : map) made.emplace_back(entry.second);
        // Emptying the pool drops its pending references, so a bubble that survives this is held
        // by the loader alone. The weak references in made do not count as owners.
        engine::AutoreleasePool::getInstance()->clear();
        for (const auto& b : made) EXPECT_NE(b.get(), nullptr) << "the loader keeps its bubbles";
    }
    // The loader is gone by now. The pool is emptied once more so that no pending release can keep
    // a bubble alive and blur the result.
    engine::AutoreleasePool::getInstance()->clear();
    for (const auto& b : made) EXPECT_EQ(b.get(), nullptr) << "the loader released every bubble it made";
}

TEST_F(BoardLoaderTest, RecordedDrawsReplayTheSameBoard) {
    // Colourless plain bubbles, a random arrow, a random spitter, random crabs and switches.
    const std::vector<std::string> rows = {" ? ? ? ? A S C W ? ?"};
    const std::string legend = R"({"A": {"id": 1344}, "S": {"id": 1304}, "C": {"id": 0, "item4": 6},
                                  "W": {"id": 1, "item1": 3}})";
    // Writes a board as text so that two loads can be compared in one step. An arrow on cell 4
    // with colour 2 and direction 3 reads "4:2a3 ". Cell 0 is passed over and takes no part in the
    // comparison.
    const auto describe = [](MBubLoader* loader) {
        std::string text;
        for (const auto& [index, b] : *loader->getBubbleMap()) {
            if (!b || index < 1) continue;
            text += std::to_string(index) + ":" + std::to_string(b->getBubColor());
            if (auto* a = dynamic_cast<MArrowBubble*>(b)) text += "a" + std::to_string(a->getDirection());
            if (auto* s = dynamic_cast<MSpitBubble*>(b)) text += "s" + std::to_string(s->getDirection());
            if (MAttach* crab = b->getAttach(AttachType_Crab)) text += "c" + std::to_string(crab->getParameter());
            if (auto* sw = dynamic_cast<MAttachSwitch*>(b->getAttach(AttachType_Switch)))
                text += sw->isSwitchOn() ? "on" : "off";
            text += " ";
        }
        return text;
    };
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    recorder->setScreenRecordState(ScreenRecordState_Record);
    srand(7);
    const std::string recorded = describe(loadOnly(rows, legend));
    // Without this check the replay could agree for the wrong reason, with nothing recorded at
    // all.
    EXPECT_FALSE(recorder->getRecord().draws[RecordDraw_NormalColor].empty());

    recorder->setScreenRecordState(ScreenRecordState_Play);
    for (unsigned seed : {1u, 99u}) {
        // Seeds other than the recording's 7 would draw different numbers, so an equal board shows
        // that the draws come from the record. The reset before each load gives both replays the
        // same starting point.
        srand(seed);
        recorder->reset();
        EXPECT_EQ(describe(loadOnly(rows, legend)), recorded) << "replayed with seed " << seed;
    }
}

TEST(CijTest, SubsetsComeInTheLoadersOrder) {
    struct Case {
        int n, k;
        std::vector<std::vector<int>> expected;
    };
    // The order inside a subset counts too, since whole vectors are compared. The last number is
    // the smallest and the one before it the largest, as in {2, 3, 0}. Choosing none, or more than
    // there are, gives no subset rather than one empty subset.
    const Case cases[] = {
        {4, 2, {{3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {1, 0}}},
        {3, 1, {{0}, {1}, {2}}},
        {4, 3, {{2, 3, 0}, {2, 3, 1}, {1, 3, 0}, {1, 2, 0}}},
        {3, 0, {}},
        {2, 3, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> scratch(static_cast<size_t>(std::max(c.k, 0)));
        std::vector<std::vector<int>> out;
        Cij(c.n, c.k, scratch, c.k, out);
        EXPECT_EQ(out, c.expected) << c.n << " choose " << c.k;
    }
    std::vector<int> tooShort;
    std::vector<std::vector<int>> out;
    Cij(3, 2, tooShort, 2, out);
    EXPECT_EQ(out.size(), 3u) << "a scratch list shorter than k is grown, not written past";
}

}  // namespace
}  // namespace boardtest
