// Frogs and crabs in the turn-end pass on drawn boards: sleeping out of view,
// spitting and leaping, icing and walking, and never sharing a target.
#include "BoardFixture.h"
#include "components/Bubbles/Attach/MAttachCrab.h"
#include "components/Bubbles/Attach/MAttachFrog.h"
#include "components/Bubbles/Attach/MAttachFrozen.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// Frogs on blue "f" and red "g"; horizontal crabs on blue "c" (code 6), a crab
// of the top-right line "d" (code 7) and of the top-left line "e" (code 8); a
// crab on an iced blue "i"; a web "W".
const char* kLegend = R"({"f": {"id": 0, "item4": 2}, "g": {"id": 1, "item4": 2}, "c": {"id": 0, "item4": 3},
    "d": {"id": 0, "item4": 5}, "e": {"id": 0, "item4": 4}, "i": {"id": 0, "item4": 3, "item3": 1},
    "W": {"id": 0, "item4": 7}})";

class FrogCrabTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    void TearDown() override {
        ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Off);
        BoardFixture::TearDown();
    }
    // Replaying an empty record: every draw answers 0 (the first candidate, no colour).
    static void drawNothing() {
        ScreenRecordController* recorder = ScreenRecordController::getInstance();
        recorder->reset();
        recorder->setScreenRecordState(ScreenRecordState_Play);
    }
    // As the level's set-up does it: the board, then its set-up hooks.
    void setUpBoard(const std::vector<std::string>& rows) {
        loadBoard(rows, kLegend);
        board()->afterConfigUI();
    }
    static float frogs(float start) { return board()->runTurnEndPhase(TurnEndPhase::CreateBubble, start); }
    static float crabs(float start) { return board()->runTurnEndPhase(TurnEndPhase::Crab, start); }
    static MAttachFrog* frogOn(int column, int row) {
        MBubble* b = at(column, row);
        return b ? static_cast<MAttachFrog*>(b->getAttach(AttachType_Frog)) : nullptr;
    }
    static MAttachCrab* crabOn(int column, int row) {
        MBubble* b = at(column, row);
        return b ? static_cast<MAttachCrab*>(b->getAttach(AttachType_Crab)) : nullptr;
    }
    static BubbleArray bubbles() {
        BubbleArray list;
        for (const auto& entry : board()->getBubbleMap())
            if (entry.second) list.pushBack(entry.second);
        return list;
    }
    // "(c,r)" of the bubbles carrying type, in cell order.
    static std::string carriers(AttachType type) {
        BubbleArray list;
        for (const auto& entry : board()->getBubbleMap())
            if (entry.second && entry.second->isAttach(type)) list.pushBack(entry.second);
        return cellsOf(list);
    }
};

TEST_F(FrogCrabTest, AFrogOutOfViewSleepsAndDoesNotLeapTheTurnItWakes) {
    std::vector<std::string> rows = {" . . . . . . . . . .", ". f . . . . . . . . ."};
    for (int r = 2; r <= 12; ++r) rows.push_back(r % 2 ? "B . . . . . . . . . ." : " B . . . . . . . . .");
    setUpBoard(rows);
    MAttachFrog* frog = frogOn(1, 1);
    ASSERT_NE(frog, nullptr);
    EXPECT_TRUE(frog->isAsleep()) << "11 rows above the lowest bubble";
    frogs(0.f);
    stepFrames(90);
    EXPECT_EQ(frogOn(1, 1), frog) << "asleep, it stays";
    EXPECT_EQ(frog->getSpine() ? std::string(frog->getSpine()->getRunningAnimName(0)) : "", "sleep");

    for (int r = 12; r >= 11; --r) board()->deleteBubbleWithLayer(cell(0, r));
    frogs(0.f);
    stepFrames(90);
    EXPECT_FALSE(frog->isAsleep());
    EXPECT_EQ(frogOn(1, 1), frog) << "the turn it wakes it stays";
    frogs(0.f);
    stepFrames(90);
    EXPECT_NE(frogOn(1, 1), frog) << "awake, it leaps";
}

TEST_F(FrogCrabTest, AFrogSpitsABubbleOfAColourOnScreenAndLeapsOntoIt) {
    setUpBoard({" . . . . . . . . . .", ". f . . . . . . . . .", " G . . . . . . . . ."});
    MAttachFrog* frog = frogOn(1, 1);
    ASSERT_NE(frog, nullptr);
    EXPECT_FLOAT_EQ(frogs(0.25f), 0.25f) << "the leap never lengthens the turn";
    // The new bubble stands in its cell, hidden and out of play until its effect ends.
    MBubble* born = nullptr;
    for (const auto& entry : board()->getBubbleMap())
        if (entry.second && !entry.second->isValid() && !entry.second->isMonitor()) born = entry.second;
    ASSERT_NE(born, nullptr);
    engine::RefVector<MBubble> keep{born};
    EXPECT_FALSE(born->isVisible());
    const int colour = born->getBubColor();
    EXPECT_TRUE(colour == 1 || colour == 8) << "a colour on screen: " << colour;
    stepFrames(90);
    EXPECT_TRUE(born->isVisible());
    EXPECT_TRUE(born->isValid());
    EXPECT_EQ(born->getAttach(AttachType_Frog), frog) << "the frog sits on its new bubble";
    EXPECT_FALSE(at(1, 1)->isAttach(AttachType_Frog));
    EXPECT_FALSE(frog->isJumping());
}

TEST_F(FrogCrabTest, ADrawnColourOfNothingSpitsNoBubble) {
    setUpBoard({" . . . . . . . . . .", ". f B . . . . . . . ."});
    drawNothing();
    const size_t count = bubbles().size();
    frogs(0.f);
    EXPECT_EQ(bubbles().size(), count) << "no colourless bubble appears";
    stepFrames(90);
    EXPECT_EQ(carriers(AttachType_Frog), "(2,1)") << "it leapt onto its neighbour instead";
}

TEST_F(FrogCrabTest, TwoFrogsNeverTakeTheSameBubble) {
    setUpBoard({" . . . . . . . . . .", ". f g B . . . . . . ."});
    drawNothing();
    frogs(0.f);
    stepFrames(90);
    // The first frog takes the blue at (3,1); the second finds nothing else and stays.
    EXPECT_EQ(carriers(AttachType_Frog), "(2,1) (3,1)");
    EXPECT_FALSE(frogOn(2, 1)->isJumping()) << "a frog with nowhere to go is not left jumping";
}

TEST_F(FrogCrabTest, EachCrabCodeGivesItsAxis) {
    setUpBoard({" . . . . . . . . . .", ". c d e . . . . . . ."});
    struct Case {
        int column;
        CrabDirection axis;
        float rotation;
    };
    const Case cases[] = {{1, CrabDirection_Horizontal, 0.f}, {2, CrabDirection_TopRight, -60.f},
                          {3, CrabDirection_TopLeft, 60.f}};
    for (const Case& c : cases) {
        MAttachCrab* crab = crabOn(c.column, 1);
        ASSERT_NE(crab, nullptr) << c.column;
        EXPECT_EQ(crab->getAxis(), c.axis) << c.column;
        EXPECT_FLOAT_EQ(crab->getRotation(), c.rotation) << c.column;
        EXPECT_NE(crab->getSpine(), nullptr) << "set up with its skeleton";
    }
}

TEST_F(FrogCrabTest, ACrabFacesTheSideWithMoreToIce) {
    struct Case {
        const char* what;
        const char* row;
        int column;
        MAttachCrab::Direction facing;
    };
    const Case cases[] = {
        {"two to the right, one to the left", ". B c B B . . . . . .", 2, MAttachCrab::Right},
        {"a tie faces right", ". B c B . . . . . . .", 2, MAttachCrab::Right},
        {"more to the left", "B B c B . . . . . . .", 2, MAttachCrab::Left},
    };
    for (const Case& c : cases) {
        setUpBoard({" . . . . . . . . . .", c.row});
        ASSERT_NE(crabOn(c.column, 1), nullptr) << c.what;
        EXPECT_EQ(crabOn(c.column, 1)->getDirection(), c.facing) << c.what;
    }
}

TEST_F(FrogCrabTest, ACrabIcesItsBubbleAndWalksAhead) {
    setUpBoard({" . . . . . . . . . .", ". c B . . . . . . . ."});
    MAttachCrab* crab = crabOn(1, 1);
    ASSERT_NE(crab, nullptr);
    ASSERT_EQ(crab->getDirection(), MAttachCrab::Right);
    // "fashe" (0.8 s) then the 0.5 s move; facing the way it goes, no turn.
    EXPECT_FLOAT_EQ(crabs(1.f), 1.f + 0.8f + 0.5f);
    EXPECT_FALSE(at(1, 1)->isAttach(AttachType_Frozen)) << "the ice comes with the spit";
    stepFrames(60 + 28);
    EXPECT_TRUE(at(1, 1)->isAttach(AttachType_Frozen)) << "iced 0.47 s into its spit";
    EXPECT_TRUE(MAttachCrab::isCrabSelect(at(2, 1))) << "its target is taken for this turn";
    stepFrames(90);
    EXPECT_EQ(crabOn(2, 1), crab);
    EXPECT_FALSE(MAttachCrab::isCrabSelect(at(2, 1)));
    EXPECT_FALSE(crab->isWalking());
}

TEST_F(FrogCrabTest, ACrabOnIceWalksWithoutIcingAndTurnsWhenItMust) {
    // On ice, facing right with nothing to ice ahead: it turns to the lower right (0.3 s).
    setUpBoard({" . . . . . . . . . .", ". . i . . . . . . . .", " . . B . . . . . . ."});
    MAttachCrab* crab = crabOn(2, 1);
    ASSERT_NE(crab, nullptr);
    EXPECT_FLOAT_EQ(crabs(0.f), 0.3f + 0.5f);
    stepFrames(33);
    ASSERT_NE(crab->getSpine(), nullptr);
    const char* running = crab->getSpine()->getRunningAnimName(0);
    EXPECT_STREQ(running ? running : "", "go") << "it walks once it has turned";
    stepFrames(27);
    EXPECT_EQ(crabOn(2, 2), crab);
    EXPECT_EQ(crab->getDirection(), MAttachCrab::BottomRight);
}

TEST_F(FrogCrabTest, CrabsShareNoTargetAndKeepOffWebs) {
    setUpBoard({" . . . . . . . . . .", ". c B c . . . W c . ."});
    crabs(0.f);
    stepFrames(150);
    // The crab at (3,1) walks to (2,1) first; the one at (1,1) finds it taken and stays;
    // the one at (8,1) has only the web beside it and stays.
    EXPECT_EQ(carriers(AttachType_Crab), "(1,1) (2,1) (8,1)");
}

// A board left while its crabs' targets are taken (a level ended or left)
// leaves no entries behind to slow every later crab.
TEST_F(FrogCrabTest, TargetsOfLeftBoardsDoNotPileUp) {
    for (int i = 0; i < 40; ++i) {
        setUpBoard({" . . . . . . . . . .", ". c B . . . . . . . ."});
        crabs(0.f);
        ASSERT_TRUE(MAttachCrab::isCrabSelect(at(2, 1)));
        // Left at once: the board's bubbles go, the crab's walk with them.
        board()->removeAllBubbleFromLayer();
        std::vector<engine::Node*> left;
        for (engine::Node* child : gameLayer()->getBattleLayer()->getChildren()) left.push_back(child);
        for (engine::Node* child : left) child->removeFromParent();
        stepFrames(1);
    }
    EXPECT_LE(MAttachCrab::getSelectedCount(), 2u);
}

}  // namespace
}  // namespace boardtest
