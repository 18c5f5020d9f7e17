// The kinds no level id makes, placed straight on drawn boards: fire, gold,
// fly and ice buddies, the small counters (time poison 2, step, sky), the
// artist and the random-colour bubble.
#include <cstdlib>

#include "KindBoard.h"
#include "components/Bubbles/MArtistBubble.h"
#include "components/Bubbles/MBubble_RandomNormalColor.h"
#include "components/Bubbles/MFireBubble.h"
#include "components/Bubbles/MFlyBuddy.h"
#include "components/Bubbles/MGoldBubble.h"
#include "components/Bubbles/MIceBuddy.h"
#include "components/Bubbles/MSkyBubble2.h"
#include "components/Bubbles/MStepBubble.h"
#include "components/Bubbles/MTimePoisonBubble2.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "extesions/CreateBubbleItem.h"

namespace kindtest {
namespace {

// Each test draws a board, places one or more special bubbles on it and sets them off by a shot, a
// direct strike or a turn-end phase. Results known at once, such as states and end times, are
// checked first; replaced cells and animations are checked after stepping frames. Most bubbles go
// through make(), which sets them up and places them, while fire and gold come ready from a
// create() that takes the grid index. The step count and the recorder are singletons, so a test
// sets the values it depends on itself.
class NoLevelIdKindsTest : public KindBoard {
protected:
    // The recorder outlives a test, so a record or play state left in it would change how later
    // tests pick their colours.
    void TearDown() override {
        ScreenRecordController::resetForTest();
        KindBoard::TearDown();
    }
    // Sets the bubble up before it enters the grid and answers null if creation or set-up failed,
    // so a half-made bubble is not placed.
    template <class T>
    T* make(T* bubble, int column, int row, BubType kind, int colour = 0) {
        if (!bubble || !bubble->initBase(MMap::grid2Index(cell(column, row)), BubbleMode_Item, kind, colour))
            return nullptr;
        return place(bubble, column, row);
    }
    // A bubble without an animation item gives an empty name, which makes a comparison fail
    // instead of following a null pointer.
    static std::string sequence(MBubble* b) {
        return b->getItem() ? b->getItem()->getRunningSequenceName() : "";
    }
};

TEST_F(NoLevelIdKindsTest, AStruckFireBlastsTwoRingsRingAfterRing) {
    draw({"R R R R R R R R R R R", " G G G G G G G G G G", "Y Y Y Y Y Y Y Y Y Y Y", " . . . . . . . . . ."});
    MFireBubble* fire = place(MFireBubble::create(MMap::grid2Index(cell(4, 2))), 4, 2);
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(MBubble::isToShooterWaitExplodeBubble(BubType_Fire)) << "the shot beside it waits";
    // Both rings are gathered before the strike, while the cells are still filled, and held by
    // reference so that they can be asked about afterwards. rings is indexed from 0, so
    // rings.at(1) is the second ring. Row 4 is drawn empty, which is why ring 2 is checked as more
    // than 6 and not as a full 12.
    engine::RefVector<MBubble> ring1, ring2;
    std::vector<MBubble*> around;
    board()->getAroundBubbles(cell(4, 2), 1, around);
    for (MBubble* b : around) ring1.pushBack(b);
    std::vector<std::vector<MBubble*>> rings;
    board()->getAroundBubbles(cell(4, 2), 2, rings);
    for (MBubble* b : rings.at(1)) ring2.pushBack(b);
    ASSERT_EQ(ring1.size(), 6u);
    ASSERT_GT(ring2.size(), 6u);
    const float end = fire->onStriked(nullptr);
    EXPECT_GE(end, 0.01f + 0.26666668f);
    for (MBubble* b : ring1) EXPECT_TRUE(b->isExplode()) << "ring 1";
    for (MBubble* b : ring2) EXPECT_TRUE(b->isExplode()) << "ring 2";
    EXPECT_FALSE(at(0, 1) && at(0, 1)->isExplode()) << "ring 3 stays";
}

TEST_F(NoLevelIdKindsTest, AGoldBubbleCracksAtTheFirstChainAndPopsAtTheSecond) {
    draw({"R . . . . . . . . . ."});
    MGoldBubble* gold = place(MGoldBubble::create(MMap::grid2Index(cell(1, 1))), 1, 1);
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->isChained(2)) << "any colour takes it in";
    // Red at column 0, gold at 1 and the shot at 2 make a chain of three, with the gold counted
    // in.
    shoot(2, 1, 2);
    EXPECT_EQ(gold->getGoldState(), 2);
    EXPECT_FALSE(gold->isExplode()) << "a chain of red, gold and red cracks it";
    stepFrames(4);
    EXPECT_EQ(sequence(gold), "1_2");
    // Cells (0, 2) and (1, 2) both touch the gold at (1, 1), so this bubble and the shot make a
    // second chain of three through it, now in colour 4.
    place(MBubble::create(MMap::grid2Index(cell(0, 2)), 4), 0, 2);
    shoot(1, 2, 4);
    EXPECT_TRUE(gold->isExplode()) << "the second chain pops it";
}

TEST_F(NoLevelIdKindsTest, AShotBesideAFlyBuddyFreesItAndAnIceBuddyBreaksIntoTheChainsColour) {
    draw({"R R . . . . . . . . ."});
    MFlyBuddy* fly = make(MFlyBuddy::create(), 6, 1, BubType_FlyBuddy);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->getBubType(), BubType_FlyBuddy) << "a kind of its own, not a plain bubble";
    EXPECT_FALSE(fly->isChained(1));
    EXPECT_FLOAT_EQ(fly->onStriked(nullptr), 0.1f);
    EXPECT_TRUE(fly->isExplode());

    MIceBuddy* ice = make(MIceBuddy::create(), 2, 2, BubType_IceBuddy);
    ASSERT_NE(ice, nullptr);
    // The shot joins the two reds in row 1 and pops with them; the ice in (2, 2) is not part of
    // that chain but touches the shot's cell.
    shoot(2, 1, 2);
    EXPECT_EQ(ice->getNextId().color, 2);
    stepFrames(30);
    // The new colour is settled during the shot, but the cell changes hands some frames later, so
    // the bubble is fetched from the grid again. The old pointer is compared by address alone.
    MBubble* next = at(2, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, ice);
    EXPECT_EQ(next->getBubType(), BubType_Normal);
    EXPECT_EQ(next->getBubColor(), 2) << "the chain's colour takes the cell";
}

TEST_F(NoLevelIdKindsTest, TheSmallCountersStepSkyAndTimePoison) {
    draw(deepBoard({". . . . . . . . . . ."}));
    // Row 0 is the blue row and rows 1 to 12 are filler, so the drawn empty row is 13.
    const int row = kFiller + 1;
    GameModelController* model = GameModelController::getInstance();

    // A step bubble popped with 4 shots left: 7 at once.
    model->setStepNum(4, false);
    MStepBubble* step = make(MStepBubble::create(), 2, row, BubType_Step);
    ASSERT_NE(step, nullptr);
    step->setStepNum(3);
    EXPECT_EQ(step->getBubType(), BubType_Step);
    step->onStriked(nullptr);
    EXPECT_EQ(model->getStepNum(), 7);

    // A sky bubble's strike answers its pop's end plus 0.2 s.
    MSkyBubble2* sky = make(MSkyBubble2::create(), 5, row, BubType_Sky);
    ASSERT_NE(sky, nullptr);
    EXPECT_FLOAT_EQ(sky->onStriked(nullptr), 0.2f);
    EXPECT_TRUE(sky->isExplode());

    // The small time poison shows "1", "2", "3" on three counted turns and takes
    // three shots with the third; with 2 shots left none remain.
    MTimePoisonBubble2* poison = make(MTimePoisonBubble2::create(), 8, row, BubType_TimePoison2);
    ASSERT_NE(poison, nullptr);
    EXPECT_FALSE(poison->isChained(1));
    // The poison counts when it stands low enough on the screen, so the board is scrolled to its
    // resting line before the turns are run.
    settle();
    // Replaces the 7 left by the step bubble. Taking 3 from 2 shows that the shots stop at 0 and
    // do not go negative.
    model->setStepNum(2, false);
    const char* shown[3] = {"1", "2", "3"};
    for (int turn = 0; turn < 3; ++turn) {
        board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
        EXPECT_EQ(sequence(poison), shown[turn]) << turn;
        EXPECT_EQ(model->getStepNum(), turn < 2 ? 2 : 0) << turn;
    }
    EXPECT_EQ(poison->getNum(), 3) << "the count starts again";
}

TEST_F(NoLevelIdKindsTest, ASmallTimePoisonHighOnTheScreenDoesNotCount) {
    draw({". . . . . . . . . . ."});
    MTimePoisonBubble2* poison = make(MTimePoisonBubble2::create(), 8, 1, BubType_TimePoison2);
    ASSERT_NE(poison, nullptr);
    // settle() is left out on purpose here: a bubble in row 1 of an unscrolled board stands above
    // 0.8 * 1136 = 908.8, and the direct call to countTimeLogic() then leaves the number at 3.
    ASSERT_GT(poison->getScreenPosition().y, 0.8f * 1136.f) << "the board stands high before it scrolls";
    poison->countTimeLogic();
    EXPECT_EQ(poison->getNum(), 3);
    EXPECT_EQ(sequence(poison), "33");
}

TEST_F(NoLevelIdKindsTest, ArtistsPaintOneAfterAnotherAndGiveTheirCellsToTheStrikingColour) {
    draw({"G G G G . . . . . . ."});
    // The kind passed in is the plain one, yet getBubType() answers artist: the class sets its own
    // kind whatever it is given.
    MArtistBubble* first = make(MArtistBubble::create(), 2, 2, BubType_Normal);
    MArtistBubble* second = make(MArtistBubble::create(), 3, 2, BubType_Normal);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getBubType(), BubType_Artist);
    EXPECT_FALSE(first->isChained(2));
    // Both artists lose their cells during the test, and first is called once more at the end, so
    // they are held here.
    engine::RefVector<MBubble> kept{first, second};
    const MBubble* greenAbove = at(2, 1);
    // A red shot beside the first artist.
    shoot(1, 2, 2);
    EXPECT_TRUE(first->isPainted());
    EXPECT_TRUE(second->getIsDelayStrike()) << "set off by its neighbour";
    stepFrames(8);  // 0.13 s: the second has painted too
    EXPECT_TRUE(second->isExplode());
    // At 60 frames a second the wait of 1/3 s is 20 frames. After 22 frames the first artist,
    // painted by the shot itself, has been replaced, while the second, painted a little later,
    // still holds its cell; by frame 30 it is gone too.
    stepFrames(14);  // 0.37 s: the first's cell is red
    ASSERT_NE(at(2, 2), nullptr);
    EXPECT_EQ(at(2, 2)->getBubType(), BubType_Normal);
    EXPECT_EQ(at(2, 2)->getBubColor(), 2);
    EXPECT_EQ(at(3, 2), second) << "the second is replaced 1/3 s after its own painting";
    stepFrames(8);
    ASSERT_NE(at(3, 2), nullptr);
    EXPECT_EQ(at(3, 2)->getBubColor(), 2);
    EXPECT_EQ(at(2, 1), greenAbove) << "a plain shot leaves plain neighbours their colour";
    EXPECT_EQ(at(2, 1)->getBubColor(), 8);
    EXPECT_EQ(first->onAfterExplodeStrike(BubID{BubType_Normal, 4}), 0.f) << "painted once";
}

TEST_F(NoLevelIdKindsTest, AColourlessStrikePaintsNoArtist) {
    draw({". . . . . . . . . . ."});
    MArtistBubble* artist = make(MArtistBubble::create(), 2, 1, BubType_Artist);
    ASSERT_NE(artist, nullptr);
    // The strike carries colour 0, so there is nothing to paint with: the end time is 0 and the
    // artist stays unpainted. The 30 frames that follow outlast the 1/3 s replacement wait.
    EXPECT_EQ(artist->onAfterExplodeStrike(BubID{BubType_Bomb, 0}), 0.f);
    EXPECT_FALSE(artist->isPainted());
    stepFrames(30);
    EXPECT_EQ(at(2, 1), artist) << "no colourless plain bubble takes its cell";
}

TEST_F(NoLevelIdKindsTest, ARandomColourBubbleTakesTheRecordedColourInAReplay) {
    draw({". . . . . . . . . . ."});
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    recorder->setScreenRecordState(ScreenRecordState_Record);
    recorder->levelStart(1, 0);
    // These bubbles never enter a board, so this list is what holds them for the length of the
    // test.
    engine::RefVector<MBubble> made;
    std::vector<int> colours;
    std::srand(11);
    for (int i = 0; i < 6; ++i) {
        MBubble_RandomNormalColor* b = MBubble_RandomNormalColor::create();
        ASSERT_TRUE(b && b->initBase(40 + i, BubbleMode_Sprite, BubType_Normal, 0));
        made.pushBack(b);
        colours.push_back(b->getBubColor());
        EXPECT_EQ(BubbleCore::getColorCount(b->getBubColor()), 1);
    }
    recorder->setScreenRecordState(ScreenRecordState_Play);
    recorder->reset();
    // The second pass uses another seed but makes the same six bubbles in the same order, so
    // matching colours point to the recording and not to the random generator.
    std::srand(99);
    for (int i = 0; i < 6; ++i) {
        MBubble_RandomNormalColor* b = MBubble_RandomNormalColor::create();
        ASSERT_TRUE(b && b->initBase(40 + i, BubbleMode_Sprite, BubType_Normal, 0));
        made.pushBack(b);
        EXPECT_EQ(b->getBubColor(), colours[static_cast<size_t>(i)]) << i;
    }
}

}  // namespace
}  // namespace kindtest
