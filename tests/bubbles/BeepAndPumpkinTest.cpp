// The colourless beep bubble and the pumpkin on drawn boards: what a landing
// shot does to them, their frozen state, and the pumpkin's break.
#include <cstdlib>

#include "KindBoard.h"
#include "components/Bubbles/MBeepNoColor.h"
#include "components/Bubbles/MStarBubble.h"
#include "components/Bubbles/MWoodenFrameBubble.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "engine/events/EventDispatcher.h"
#include "spine/QCoreSpine.h"

namespace kindtest {
namespace {

// Checks what happens to a colourless beep and to a pumpkin when a shot lands beside them, when
// they are frozen and when they are popped directly. Boards are drawn from text, where a number is
// a bubble id and a letter can be given extra data as JSON, and the first string is row 1. The
// tests shoot at a cell, or call the bubble's own methods, and then look at the cells and at the
// retained bubbles. A listener added in SetUp counts failed shots, so a test can tell a shot that
// was used up from one that missed.
class BeepAndPumpkinTest : public KindBoard {
protected:
    void SetUp() override {
        KindBoard::SetUp();
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addCustomEventListener("CustomEvent_ShootFailed",
                                           [this](engine::EventCustom*) { ++_failed; });
    }
    // Failed shots heard since SetUp; a test that runs several cases sets it back to 0 itself.
    int _failed = 0;
};

TEST_F(BeepAndPumpkinTest, TheBeepsStarIdFollowsTheStrikingColour) {
    // A single colour bit gives 1310 plus its position, so 8, the fourth bit, gives 1313. This
    // holds up to 64; 128, no colour and the mixed colour 3 all fall back to 1310.
    const std::pair<int, int> cases[] = {{1, 1310},  {2, 1311},  {4, 1312},   {8, 1313}, {16, 1314},
                                         {32, 1315}, {64, 1316}, {128, 1310}, {0, 1310}, {3, 1310}};
    for (const auto& [colour, id] : cases) EXPECT_EQ(MBeepNoColor::starIdForColour(colour), id) << colour;
}

TEST_F(BeepAndPumpkinTest, AStruckBeepBecomesAStarOfTheStrikingColourThatPopsAtOnce) {
    // Red bubbles on screen for the red star to reach; the beep at (0, 2).
    draw({"R . . . . . . . R . .", "181 . . . . . . . . ."});
    MBubble* beep = at(0, 2);
    ASSERT_NE(dynamic_cast<MBeepNoColor*>(beep), nullptr);
    // Retained because these bubbles leave the board during the shot and are asked about
    // afterwards. The order matters below: beep, red at (0,1), red at (8,1).
    engine::RefVector<MBubble> kept{beep, at(0, 1), at(8, 1)};
    shoot(1, 2, 2);
    EXPECT_EQ(beep->getParent(), nullptr) << "the beep left the board";
    EXPECT_EQ(shot()->getShootComboState(), 0);
    // The star took the beep's cell and popped at once, sending stars at the reds.
    EXPECT_EQ(at(0, 2), nullptr) << "the star popped out of the cell";
    EXPECT_TRUE(kept[1]->isExplode()) << "a star reached the red at (0, 1)";
    EXPECT_TRUE(kept[2]->isExplode()) << "and the red at (8, 1)";
    EXPECT_EQ(_failed, 0);
}

TEST_F(BeepAndPumpkinTest, TheStarTakingTheBeepsPlaceHasTheStrikingColour) {
    // The last pair is the fallback: 128 has no star of its own, so the star gets colour 1.
    const std::pair<int, int> cases[] = {{2, 2}, {8, 8}, {128, 1}};
    for (const auto& [striking, starColour] : cases) {
        SCOPED_TRACE(striking);
        draw({"181 . . . . . . . . . ."});
        auto* beep = dynamic_cast<MBeepNoColor*>(at(0, 1));
        ASSERT_NE(beep, nullptr);
        engine::RefVector<MBubble> kept{beep};
        // Called directly, without a strike, so the star stays in the cell and its colour can be
        // read.
        MBubble* star = beep->putStarBubbleInGrid(cell(0, 1), striking);
        ASSERT_NE(dynamic_cast<MStarBubble*>(star), nullptr);
        EXPECT_EQ(star->getBubColor(), starColour);
        EXPECT_EQ(at(0, 1), star) << "in the beep's cell";
        EXPECT_EQ(beep->getParent(), nullptr) << "the beep let go of its cell";
        // Lets what this case started play on before the next board is drawn.
        stepFrames(30);
    }
}

// An effect's pop gives the beep a colour on screen: drawn and noted while
// recording, the recorded one while a record plays, whatever the generator.
TEST_F(BeepAndPumpkinTest, APoppedBeepTakesItsColourThroughTheRecord) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    const std::vector<std::string> rows{"R . . . . . . . Y . .", "181 . . . . . . . . ."};
    recorder->setScreenRecordState(ScreenRecordState_Record);
    draw(rows);
    ASSERT_NE(dynamic_cast<MBeepNoColor*>(at(0, 2)), nullptr);
    const std::vector<int>& noted = recorder->getRecord().draws[RecordDraw_NormalColor];
    // Counted after the board is drawn, so colours noted while building it do not mix with the one
    // the pop adds.
    const size_t before = noted.size();
    at(0, 2)->forceExplode(0.f);
    ASSERT_EQ(noted.size(), before + 1) << "the pop notes its colour";
    EXPECT_GT(noted.back(), 0) << "a colour on screen";
    stepFrames(60);
    // Two recorded colours under four seeds each. With 4 recorded, the star must be yellow under
    // all four seeds, reaching (8,1) and leaving the red at (0,1); a colour drawn from the
    // generator would not follow the record like that.
    for (const int recorded : {2, 4}) {
        for (const unsigned seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::to_string(recorded) + " under seed " + std::to_string(seed));
            // Back to recording before the board is built, since the previous round left the
            // recorder playing. The one recorded colour must still be unused when the beep pops.
            recorder->setScreenRecordState(ScreenRecordState_Record);
            draw(rows);
            engine::RefVector<MBubble> kept{at(0, 1), at(8, 1)};
            // The record read once the board stands: the beep's is its first colour.
            ScreenRecordData record;
            record.draws[RecordDraw_NormalColor] = {recorded};
            recorder->setScreenRecordState(ScreenRecordState_Play);
            ASSERT_TRUE(recorder->parseScreenRecordData(record.toText()));
            // Seeded right before the pop, so nothing in between uses up the generator's numbers.
            std::srand(seed);
            at(0, 2)->forceExplode(0.f);
            stepFrames(10);
            EXPECT_EQ(kept[0]->isExplode(), recorded == 2) << "the red is reached by a red star only";
            EXPECT_EQ(kept[1]->isExplode(), recorded == 4) << "the yellow by a yellow one";
            stepFrames(60);
        }
    }
}

TEST_F(BeepAndPumpkinTest, AFrozenBeepIsNotReplacedNorIsTheStrikeThatThawsIt) {
    // The letter F stands for a beep with item3 set, which puts the ice on it; the assertion below
    // confirms the ice.
    draw({"F . . . . . . . . . ."}, R"({"F": {"id": 181, "item3": 1}})");
    auto* beep = dynamic_cast<MBeepNoColor*>(at(0, 1));
    ASSERT_NE(beep, nullptr);
    ASSERT_TRUE(beep->isAttach(AttachType_Frozen));
    shoot(1, 1, 2);
    EXPECT_FALSE(beep->isExplode()) << "frozen: the landing shot leaves it";
    // Asks for the replacement directly, without a landing shot: the ice refuses it here too, and
    // the returned time is 0.
    EXPECT_EQ(beep->triggleStarBubble(2, 0.f), 0.f);
    EXPECT_FALSE(beep->isExplode()) << "frozen: no strike replaces it";
    beep->deleteAttach(AttachType_Frozen, 0.f);
    beep->wakeupfromFrozen(0.f);
    // No frame has passed since the thaw, so this counts as the strike that broke the ice. One
    // stepped frame ends that protection, and the same call then takes the beep.
    EXPECT_EQ(beep->onAfterExplodeStrike(BubID{BubType_Normal, 2}), 0.f);
    EXPECT_FALSE(beep->isExplode()) << "the strike of the thawing frame leaves it";
    stepFrames(1);
    beep->onAfterExplodeStrike(BubID{BubType_Normal, 2});
    EXPECT_TRUE(beep->isExplode()) << "a later strike takes it";
}

TEST_F(BeepAndPumpkinTest, AShotBesidePumpkinsBreaksThemAndIsUsedUpAsASuccess) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int column, row, colour;
        std::vector<std::pair<int, int>> pumpkins;
    };
    // Red and yellow shots give the same result, so the shot's colour plays no part. In the last
    // case the shot at (1,1) lies between the pumpkins at (0,1) and (2,1) and breaks both.
    const Case cases[] = {
        {"one pumpkin, a red shot", {"178 . . . . . . . . . ."}, 1, 1, 2, {{0, 1}}},
        {"one pumpkin, a yellow shot", {"178 . . . . . . . . . ."}, 1, 1, 4, {{0, 1}}},
        {"two pumpkins beside one shot", {"178 . 178 . . . . . . . ."}, 1, 1, 2, {{0, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.rows);
        _failed = 0;
        // A value other than 0, so both a reset and a further count would show in the check below.
        GameModelController::getInstance()->setCombo(3);
        engine::RefVector<MBubble> pumpkins;
        for (const auto& [column, row] : c.pumpkins) {
            ASSERT_NE(dynamic_cast<MWoodenFrameBubble*>(at(column, row)), nullptr);
            pumpkins.pushBack(at(column, row));
        }
        shoot(c.column, c.row, c.colour);
        for (MBubble* p : pumpkins) {
            EXPECT_TRUE(p->isExplode());
            // A broken pumpkin still knows its cell, which is how the emptied cell is found again.
            EXPECT_EQ(at(static_cast<int>(p->gridLocation().x), static_cast<int>(p->gridLocation().y)),
                      nullptr);
        }
        EXPECT_TRUE(shot()->isExplode()) << "the shot is used up";
        EXPECT_EQ(at(c.column, c.row), nullptr);
        EXPECT_EQ(shot()->getShootComboState(), 0);
        EXPECT_EQ(_failed, 0) << "no failed shot";
        EXPECT_EQ(GameModelController::getInstance()->getCombo(), 3) << "the combo goes on";
        // Gives the breaks time to finish before the next case draws its board.
        stepFrames(120);
    }
}

TEST_F(BeepAndPumpkinTest, AFrozenPumpkinStandsAndTheShotStays) {
    draw({"F . . . . . . . . . ."}, R"({"F": {"id": 178, "item3": 1}})");
    MBubble* pumpkin = at(0, 1);
    ASSERT_TRUE(pumpkin->isAttach(AttachType_Frozen));
    shoot(1, 1, 2);
    EXPECT_FALSE(pumpkin->isExplode());
    EXPECT_EQ(at(0, 1), pumpkin);
    EXPECT_EQ(at(1, 1), shot()) << "the shot stays where it landed";
    // Unlike a shot beside a thawed pumpkin, this one breaks nothing and is reported as failed.
    EXPECT_EQ(_failed, 1);
}

TEST_F(BeepAndPumpkinTest, TheBreakPlaysOneOfThreeAnimationsThenThePumpkinGoes) {
    draw({"178 . . . . . . . . . ."});
    auto* pumpkin = dynamic_cast<MWoodenFrameBubble*>(at(0, 1));
    ASSERT_NE(pumpkin, nullptr);
    engine::RefVector<MBubble> kept{pumpkin};
    QCoreSpine* spine = pumpkin->getItemSpine();
    ASSERT_NE(spine, nullptr) << "drawn by its skeleton";
    EXPECT_EQ(pumpkin->getMode(), BubbleMode_Spine);
    EXPECT_EQ(pumpkin->getBubColor(), 0);
    // The argument is a delay, and the return value is that same 0.5 with the animation's length
    // not added, so a caller cannot use it to wait for the break to finish.
    EXPECT_EQ(pumpkin->amx_disappear(0.5f), 0.5f) << "the end time leaves the break out";
    // The delay ends between frame 20 and frame 32: nothing runs at the first check and the break
    // runs at the second.
    stepFrames(20);
    EXPECT_EQ(spine->getRunningAnimName(0), nullptr) << "nothing before the delay";
    stepFrames(12);
    const char* running = spine->getRunningAnimName(0);
    ASSERT_NE(running, nullptr);
    // Copied into a string, so the name no longer depends on the skeleton's pointer.
    const std::string name = running;
    EXPECT_TRUE(name == "explode_1" || name == "explode_2" || name == "explode_3") << name;
    stepFrames(60);
    EXPECT_EQ(pumpkin->getParent(), nullptr) << "gone once its break has played";
}

}  // namespace
}  // namespace kindtest
