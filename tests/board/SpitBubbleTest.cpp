// Spitters on drawn boards, through the turn-end pass's spit phase: which rows
// are pushed and where the new bubble goes, what blocks a spit, the movement's
// times, sleep out of view, and the spat colour passing the record.
#include <cstdlib>

#include "ShotFixture.h"
#include "components/Bubbles/Attach/MAttachBat.h"
#include "components/Bubbles/Attach/MAttachSwitch.h"
#include "components/Bubbles/MSpitBubble.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/GhostNode.h"

namespace boardtest {
namespace {

// 1330 faces and spits right (kind 125), 1301 spits left (216), 1304 is colourless.
const char* kLegend = R"({"F": {"id": 1330, "item3": 1}, "M": {"id": 177}})";
// Row 0 of every board in these tests: ten yellows, so that row 1 has bubbles above it to hang
// from.
constexpr const char* kTop = " Y Y Y Y Y Y Y Y Y Y";
// The start time handed to the phase. A returned 1 means that nothing was spat, and 1.5 that a
// spit took place.
constexpr float kStart = 1.f;

// Runs the spit phase by itself on a drawn board, without a shot, and reads row 1 back as text. A
// push changes the cells at once, while the moves and the showing of the new bubble follow over
// the next frames, so tests compare cells straight after the phase and step frames for the rest.
class SpitBubbleTest : public ShotFixture {
protected:
    // The recorder is a singleton; dropping it here keeps one test's play or record state from
    // reaching the next.
    void TearDown() override {
        ScreenRecordController::resetForTest();
        ShotFixture::TearDown();
    }
    // Row 1 as letters: S a spitter, M a mouse, + a bubble not shown yet, B R Y G P U by colour.
    static std::string row1() {
        // The position in this string is the colour's bit: index 1 is R, and 1 << 1 = 2 is red.
        static const char kLetters[] = "BRYGPU";
        std::string text;
        for (int column = 0; column < 11; ++column) {
            MBubble* b = at(column, 1);
            char letter = '.';
            // The order of these checks matters. Kinds come before visibility, and visibility
            // before colour, because a freshly spat bubble already has its colour but must read as
            // + until it shows.
            if (b && MSpitBubble::isSpitBubble(b->getBubType())) {
                letter = 'S';
            } else if (b && b->getBubType() == BubType_RotMouse) {
                letter = 'M';
            } else if (b && !b->isVisible()) {
                letter = '+';
            } else if (b) {
                // The question mark stays when the colour is not exactly one of the six bits, as
                // with 0 or a mix of two.
                letter = '?';
                for (int i = 0; i < 6; ++i)
                    if (b->getBubColor() == 1 << i) letter = kLetters[i];
            }
            text += letter;
        }
        return text;
    }
    static float spitPhase() { return board()->runTurnEndPhase(TurnEndPhase::Spit, kStart); }
};

TEST_F(SpitBubbleTest, ASpitPushesItsRowToTheFreeCellOrDoesNothing) {
    struct Case {
        const char* what;
        const char* row;
        const char* after;
        bool spat;
    };
    // In the first case R, G and B go from columns 1 to 3 to columns 2 to 4, and the new bubble
    // takes column 1. A spitter directly beside is pushed along, but one behind another bubble
    // blocks the row, and so do a mouse, the row's edge and a row with no free cell.
    const Case cases[] = {
        {"three pushed right into the free cell", "1330 R G B . . . . . . .", "S+RGB......", true},
        {"a spitter right beside is pushed like any bubble", "1330 1301 R . . . . . . . .", "S+SR.......", true},
        {"to the left", ". . B R 1301 . . . . . .", ".BR+S......", true},
        {"a colourless spitter spits to the left whichever way it faces", ". . . 1304 . . . . . . .",
         "..+S.......", true},
        {"a spitter further along stops it", "1330 R 1301 . . . . . . . .", "SRS........", false},
        {"a row ending against a mouse", "1330 R G M . . . . . . .", "SRGM.......", false},
        {"a row full to the edge", "1330 R G B Y P U R G B Y", "SRGBYPURGBY", false},
        {"a left spitter in column 0", "1301 . . . . . . . . . .", "S..........", false},
        {"a right spitter in the row's last cell", ". . . . . . . . . . 1330", "..........S", false},
        {"a spitter built frozen", "F . . . . . . . . . .", "S..........", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw({kTop, c.row}, kLegend);
        const float end = spitPhase();
        // Read with no frame stepped: the cells already hold the pushed order, and the new bubble
        // is in place but hidden.
        EXPECT_EQ(row1(), c.after);
        if (c.spat)
            EXPECT_FLOAT_EQ(end, kStart + 0.5f) << "the step ends with the spitting animation";
        else
            EXPECT_FLOAT_EQ(end, kStart);
        // A push changes both the map's key and the index a bubble carries. If they drifted apart,
        // later lookups by index would reach the wrong cell. Empty entries are skipped.
        for (const auto& [index, b] : board()->getBubbleMap())
            if (b) EXPECT_EQ(b->getIndex(), index) << "every bubble knows its cell";
        stepFrames(120);
    }
}

TEST_F(SpitBubbleTest, PushedBubblesMoveOneCellAndTheNewOneShowsAfterTheirArrival) {
    draw({kTop, "1330 R G . . . . . . . ."}, kLegend);
    auto* spit = dynamic_cast<MSpitBubble*>(drawn(0, 1));
    // Both pointers are taken before the push, because afterwards (1,1) holds the new bubble and
    // the red sits in (2,1).
    MBubble* red = drawn(1, 1);
    const engine::Vec2 from = red->getPosition();
    spitPhase();
    // Two pushed bubbles and the new one make three arrivals to wait for.
    EXPECT_EQ(spit->getPendingSpits(), 3);
    EXPECT_FLOAT_EQ(spitPhase(), kStart) << "busy until its bubbles arrive";
    // 72 frames are 1.2 s, just past 1 + 1/6 = 1.167 s, so the red is on its way and the new
    // bubble is still hidden.
    stepFrames(60 + 12);  // past the start and the 1/6 s wait
    EXPECT_GT(red->getPosition().x, from.x);
    EXPECT_FALSE(at(1, 1)->isVisible());
    // The total is now 88 frames, or 1.47 s, past the 1.43 s at which the new bubble shows. With
    // the last arrival the pending count is back at 0, which allows the next spit.
    stepFrames(16);  // 1.47 s: the new bubble shows 0.43 s after the start
    EXPECT_TRUE(at(1, 1)->isVisible());
    EXPECT_EQ(red->getPosition(), MMap::grid2Location(cell(2, 1)));
    EXPECT_EQ(spit->getPendingSpits(), 0);
    stepFrames(60);
    EXPECT_FLOAT_EQ(spitPhase(), kStart + 0.5f) << "and spits again";
}

TEST_F(SpitBubbleTest, OutOfViewItSleepsAndBackInViewItWakesWithoutSpittingThatShot) {
    // A bubble in row 13 puts row 1 out of the view window.
    std::vector<std::string> rows = {kTop, "1330 . . . . . . . . . ."};
    // Empty rows fill the gap, with eleven cells in odd rows and ten indented ones in even rows.
    for (int r = 2; r < 13; ++r) rows.push_back(r % 2 ? ". . . . . . . . . . ." : " . . . . . . . . . .");
    rows.push_back(". . . . . . . . . . B");
    draw(rows, kLegend);
    auto* spit = dynamic_cast<MSpitBubble*>(drawn(0, 1));
    // Three runs of the phase follow the states: the first puts the spitter to sleep, the second
    // wakes it, and the third spits.
    EXPECT_FLOAT_EQ(spitPhase(), kStart);
    EXPECT_TRUE(spit->isSleeping());
    EXPECT_EQ(at(1, 1), nullptr);
    // With the bubble in row 13 gone, row 1 is back inside the view.
    board()->deleteBubbleWithLayer(cell(10, 13));
    EXPECT_FLOAT_EQ(spitPhase(), kStart) << "woken on this shot";
    EXPECT_FALSE(spit->isSleeping());
    EXPECT_EQ(at(1, 1), nullptr);
    EXPECT_FLOAT_EQ(spitPhase(), kStart + 0.5f) << "spits from the next one";
}

TEST_F(SpitBubbleTest, InAGhostLevelTheGhostsCellIsNeverFilledOrPassed) {
    struct Case {
        const char* what;
        const char* row;
        engine::Vec2 ghost;
        const char* after;
    };
    // The ghost blocks just the cells that the push would use. With the red going from column 1 to
    // 2, a ghost in column 2 stops the spit, and one in column 5 does not matter.
    const Case cases[] = {
        {"the ghost in the first cell", "1330 . . . . . . . . . .", {1.f, 1.f}, "S.........."},
        {"the ghost where the push would end", "1330 R . . . . . . . . .", {2.f, 1.f}, "SR........."},
        {"the ghost further along", "1330 R . . . . . . . . .", {5.f, 1.f}, "S+R........"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadGhostBoard({kTop, c.row}, kLegend);
        GhostNode* ghost = gameLayer()->getGhostNode();
        ASSERT_NE(ghost, nullptr);
        // The ghost is placed after loading and before the phase, which reads its cell.
        ghost->setGhostGrid(c.ghost);
        spitPhase();
        EXPECT_EQ(row1(), c.after);
        stepFrames(60);
    }
}

TEST_F(SpitBubbleTest, TheSpatColourPassesTheRecord) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    draw({kTop, "1330 . . . . . . . . . ."}, kLegend);
    ScreenRecordData record;
    // The board was drawn before playback begins, so the record needs to hold no more than the
    // spitter's one colour, 4.
    record.draws[RecordDraw_SpitBubble] = {4};
    ASSERT_TRUE(recorder->parseScreenRecordData(record.toText())) << recorder->getParseError();
    recorder->setScreenRecordState(ScreenRecordState_Play);
    recorder->reset();
    spitPhase();
    ASSERT_NE(at(1, 1), nullptr);
    EXPECT_EQ(at(1, 1)->getBubColor(), 4) << "the recorded colour";

    ScreenRecordController::resetForTest();
    // The instance is fetched again because the reset discards the earlier one.
    recorder = ScreenRecordController::getInstance();
    recorder->setScreenRecordState(ScreenRecordState_Record);
    recorder->levelStart(1, 1);
    draw({kTop, "1330 . . . . . . . . . ."}, kLegend);
    spitPhase();
    // Spat colours have a list of their own, so the size is 1 whatever else was recorded while the
    // board loaded.
    ASSERT_EQ(recorder->getRecord().draws[RecordDraw_SpitBubble].size(), 1u);
    EXPECT_EQ(recorder->getRecord().draws[RecordDraw_SpitBubble][0], at(1, 1)->getBubColor()) << "noted";
}

TEST_F(SpitBubbleTest, ItsBatAndSwitchTakePartInTheSpittingShow) {
    struct Case {
        const char* what;
        const char* row;  // 1330 spits right, 1301 left
        int column;
        bool switchOn;
        const char* bat;
        const char* cage;
    };
    // The expected names follow direction and switch: the bat's ends in R or L, and the cage's has
    // c with the switch on and o with it off, then r or l.
    const Case cases[] = {
        {"to the right, the switch on", "1330 . . . . . . . . . .", 0, true, "spit_R", "spit_c_r"},
        {"to the left, the switch off", ". 1301 . . . . . . . . .", 1, false, "spit_L", "spit_o_l"},
    };
    for (const Case& c : cases) {
        draw({kTop, c.row}, kLegend);
        auto* spit = dynamic_cast<MSpitBubble*>(drawn(c.column, 1));
        ASSERT_TRUE(spit) << c.what;
        spit->setAttach(AttachType_Bat, spit->getIndex());
        spit->setAttach(AttachType_Switch, spit->getIndex());
        auto* bat = dynamic_cast<MAttachBat*>(spit->getAttach(AttachType_Bat));
        auto* cage = dynamic_cast<MAttachSwitch*>(spit->getAttach(AttachType_Switch));
        ASSERT_TRUE(bat && bat->getSpine() && cage && cage->getSpine()) << c.what;
        // Set before the phase runs, since the state decides which spitting animation the cage
        // plays.
        cage->setSwitchState(c.switchOn);
        spitPhase();
        // 61 frames are 1.02 s; the animations begin at the phase's start of 1 s and not when the
        // phase is called.
        stepFrames(61);  // past the phase's start
        ASSERT_TRUE(bat->getSpine()->getRunningAnimName(0)) << c.what;
        EXPECT_STREQ(bat->getSpine()->getRunningAnimName(0), c.bat) << c.what;
        ASSERT_TRUE(cage->getSpine()->getRunningAnimName(0)) << c.what;
        EXPECT_STREQ(cage->getSpine()->getRunningAnimName(0), c.cage) << c.what;
        stepFrames(40);  // the bat's spit ends: one of its after-spit loops
        const char* after = bat->getSpine()->getRunningAnimName(0);
        // Several loops may follow the spit, so just the shared beginning of the name is compared.
        // By now 101 frames, or 1.68 s, have passed.
        EXPECT_TRUE(after && std::string(after).rfind("spit_normal_", 0) == 0) << c.what;
    }
}

}  // namespace
}  // namespace boardtest
