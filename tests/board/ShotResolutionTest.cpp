// One shot on a drawn board: the cell reserved, the group popped ring by ring
// at its times, the unanchored falling, buddies collected, the turn-end pass in
// its order, the scroll, undo and the alert frame.
#include "ShotFixture.h"
#include "components/Bubbles/MBuddyBubble.h"
#include "components/Bubbles/MPlasterBubble.h"
#include "components/GameUI/AlertEffect.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/events/EventDispatcher.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/EventListenerCustom.h"
#include "components/GameUI/MComboLayer.h"
#include "components/Statistics/ElementStatistics.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "components/Statistics/InvalidStepStatistics.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "spine/QCoreSpine.h"

namespace boardtest {
namespace {

// Boards are drawn as rows of text, a shot is put into a chosen cell, and the outcome is read at
// two moments. Cells, counts, the drop score and the pass log have changed by the time the
// shooting call returns, so they are checked at once. Swelling, scrolling and removal from the
// scene need frames, stepped at 60 to the second. Scores, game status and miss counters sit on
// singletons that outlast a board, which is why some tests reset or set them before shooting.
class ShotResolutionTest : public ShotFixture {};

TEST_F(ShotResolutionTest, ShotsPopTheirGroupAndDropWhatHangsFromIt) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int column, row, colour;
        // The lists name drawn bubbles and leave the shot out: a red shot at (2,1) beside two reds
        // makes a group of three but gives "(0,1) (1,1)".
        const char* popped;
        const char* fell;
        // Twenty points for a bubble that falls, so one yellow gives 20 and the hanging green pair
        // 40. Popped bubbles add nothing here.
        int dropScore;
    };
    // The first string is row 0, ten cells set in by half a cell; row 1 has eleven. Bubbles in row
    // 1 hold although row 0 is empty, as the no-match case shows. The yellow at (1,2) touches
    // (1,1) and (2,1) above it, so popping both reds leaves it with no support.
    const Case cases[] = {
        {"three in a row", {" . . . . . . . . . .", "R R . . . . . . . . ."}, 2, 1, 2, "(0,1) (1,1)", "", 0},
        {"no match", {" . . . . . . . . . .", "R R . . . . . . . . ."}, 2, 1, 1, "", "", 0},
        {"a yellow cut loose falls", {" . . . . . . . . . .", ". R R . . . . . . . .", " . Y . . . . . . . ."}, 3, 1, 2,
         "(1,1) (2,1)", "(1,2)", 20},
        {"two rings and a hanging pair",
         {" . . . . . . . . . .", "R R R R . . . . . . .", " . . . G G . . . . ."}, 4, 1, 2,
         "(0,1) (1,1) (2,1) (3,1)", "(3,2) (4,2)", 40},
        {"a colourless bubble never matches", {" . . . . . . . . . .", "R ? . . . . . . . . ."}, 2, 1, 2, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.board);
        // The drop score lives on a singleton that outlasts the board, so it is cleared to make
        // the expected score count this shot alone.
        GameModelController::getInstance()->resetCurScore();
        // The colour is cleared after drawing and before the shot. Colours are bits, and 0 shares
        // none with red's 2. Were it taken for a match, the red at (0,1), this bubble and the shot
        // would make three and pop.
        if (std::string(c.what) == "a colourless bubble never matches") at(1, 1)->setBubColor(0);
        shoot(c.column, c.row, c.colour);
        EXPECT_EQ(popped(), c.popped);
        EXPECT_EQ(fell(), c.fell);
        EXPECT_EQ(GameModelController::getInstance()->getCurDropScore(), c.dropScore);
        EXPECT_EQ(board()->getPreBubble(), nullptr) << "the shot is released";
        // Two seconds let this case's pops and falls play out before the next board is drawn.
        stepFrames(120);
    }
}

TEST_F(ShotResolutionTest, RingsPopOneTenthOfASecondApartAndTheShotWhenItSettles) {
    draw({" . . . . . . . . . .", "R R R . . . . . . . ."});
    int failed = 0, succeeded = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("CustomEvent_ShootFailed", [&](engine::EventCustom*) { ++failed; });
    dispatcher->addCustomEventListener("CustomEvent_ShootSuccessed", [&](engine::EventCustom*) { ++succeeded; });
    shoot(3, 1, 2);
    MBubble* first = at(2, 1) ? at(2, 1) : nullptr;
    EXPECT_EQ(first, nullptr) << "popped bubbles leave their cells at once";
    // The cells are already empty, so the sprites are reached through the fixture's list of drawn
    // bubbles. The index equals the column because this board has just three bubbles, drawn from
    // column 0 on.
    auto sprite = [&](int column) { return _drawn[static_cast<size_t>(column)].second.front()->getBubbleSprite(); };
    // The first ring pops at 1/30 s, the second 0.1 s later, the third 0.1 s after that.
    stepFrames(3);
    EXPECT_GT(sprite(2)->getScaleX(), 1.f) << "ring 1 is swelling";
    EXPECT_FLOAT_EQ(sprite(1)->getScaleX(), 1.f);
    // The running totals are 3, 9 and 15 frames, that is 0.05, 0.15 and 0.25 s. Each lies just
    // past the start of one ring and, for the first two, short of the next, so a ring that popped
    // early would show as a scale above 1.
    stepFrames(6);
    EXPECT_GT(sprite(1)->getScaleX(), 1.f) << "ring 2 at 0.133 s";
    EXPECT_FLOAT_EQ(sprite(0)->getScaleX(), 1.f);
    stepFrames(6);
    EXPECT_GT(sprite(0)->getScaleX(), 1.f) << "ring 3 at 0.233 s";
    EXPECT_EQ(succeeded, 0) << "a popping shot reports nothing";
    EXPECT_EQ(failed, 0);
    stepFrames(60);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(_drawn[static_cast<size_t>(column)].second.front()->getParent(), nullptr) << "gone after its swell";

    draw({" . . . . . . . . . .", "R . . . . . . . . . ."});
    // A blue shot beside one red matches nothing. The event is counted as soon as the call
    // returns, with no frame stepped.
    shoot(1, 1, 1);
    EXPECT_EQ(failed, 1) << "a shot that matched nothing failed";
}

// The pop times handed out around a pop and to what hangs free: a neighbour
// only ever waits longer; a free bubble without a time takes the next one of
// a shrinking stagger, and anchoring stops at a bubble that has a time.
TEST_F(ShotResolutionTest, ExplodeDelaysAroundAPopAndForWhatHangsFree) {
    draw({" . . . . . . . . . .", ". B B . . . . . . . .", " B B . . . . . . . ."});
    at(2, 1)->setExplodeDelayTime(0.6f);
    at(1, 2)->setExplodeDelayTime(0.3f);
    // Marks are cleared first so that (0,2) is the one marked neighbour when the times are handed
    // out.
    board()->clearSelected();
    at(0, 2)->setSelected(true);
    // The neighbours of (1,1) here are (2,1), (0,2) and (1,2). Each unmarked one ends with the
    // larger of its own time and 0.4: 0.6 stays 0.6, and 0.3 becomes 0.4.
    at(1, 1)->updateAroundBubbleTime(0.4f);
    EXPECT_FLOAT_EQ(at(2, 1)->getExplodeDelayTime(), 0.6f) << "a later time stays";
    EXPECT_FLOAT_EQ(at(1, 2)->getExplodeDelayTime(), 0.4f) << "an earlier one is raised";
    EXPECT_FLOAT_EQ(at(0, 2)->getExplodeDelayTime(), 0.f) << "a marked neighbour is left";
    EXPECT_FLOAT_EQ(at(1, 1)->getExplodeDelayTime(), 0.f) << "the bubble itself is left";

    draw({" . . . . . . . . . .", ". B . . . . . . . . .", " . B . . . . . . . .", ". B . . . B B . B . ."});
    // The time on (1,2) cuts the chain from (1,1) to (1,3): the walk that looks for anchored
    // bubbles stops there, so (1,3) counts as hanging free although bubbles link it to the top.
    at(1, 2)->setExplodeDelayTime(0.3f);
    at(8, 3)->setExplodeDelayTime(0.5f);
    // The stagger starts from the 1 s passed in, and its steps shrink by 0.002: 1 + 0.045 = 1.045,
    // then + 0.043 = 1.088, then + 0.041 = 1.129.
    board()->updateAroundBubbleTime(1.f);
    struct Case {
        int column, row;
        float delay;
        const char* what;
    };
    const Case cases[] = {
        {1, 1, 0.f, "hangs from the top row"},
        {1, 2, 0.3f, "keeps its own time"},
        {1, 3, 1.045f, "hangs only through a bubble with a time: first of the stagger"},
        {5, 3, 1.088f, "second"},
        {6, 3, 1.129f, "third"},
        {8, 3, 0.5f, "free, with a time of its own"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(at(c.column, c.row)->getExplodeDelayTime(), c.delay, 1e-5f) << c.what;
}

TEST_F(ShotResolutionTest, BuddiesCutLooseAreCollectedNotDropped) {
    draw({" . . . . . . . . . .", ". R R . . . . . . . .", " . b . . . . . . . ."});
    ASSERT_EQ(board()->getNumOfBuddyBubbles(), 1);
    // The pointer is taken before the shot, since the buddy is cut loose and leaves the board's
    // count during the call.
    auto* buddy = dynamic_cast<MBuddyBubble*>(at(1, 2));
    ASSERT_NE(buddy, nullptr);
    shoot(3, 1, 2);
    EXPECT_TRUE(buddy->isExplode());
    EXPECT_FALSE(buddy->isLeaving()) << "a buddy never falls";
    EXPECT_EQ(buddy->getFeathers(), 1) << "its feather flies";
    EXPECT_EQ(board()->getNumOfBuddyBubbles(), 0);
    EXPECT_EQ(GameModelController::getInstance()->getCurDropScore(), 0) << "and it earns no drop score";
    stepFrames(60);
    // A second look at the same rule, by parent: one second later the buddy is still not found
    // under the drop layer.
    EXPECT_NE(buddy->getParent(), gameLayer()->getDropLayer());
}

// A bat carrying the last buddy finds no cell next to a bubble: the level's end
// is asked at once, and with the level won the buddy stays on the battle layer
// until it is collected.
TEST_F(ShotResolutionTest, ABatWithNowhereToLandEndsTheLevelAndTheBuddyStaysInView) {
    draw({" . . . . . . . . . .", ". R R . . . . . . . .", " . V . . . . . . . ."}, R"({"V": {"id": 12, "item4": 1}})");
    // The cast and the attachment check make sure that the legend entry really gave a buddy with a
    // bat; otherwise the rest would check an ordinary collection.
    auto* buddy = dynamic_cast<MBuddyBubble*>(drawn(1, 2));
    ASSERT_NE(buddy, nullptr);
    ASSERT_TRUE(buddy->isAttach(AttachType_Bat));
    // A stand-in skeleton gives the buddy its item node in the board's layers.
    buddy->setItemSpine(QCoreSpine::createSpineBubble("spine_bat", 1.f));
    ASSERT_NE(buddy->getItemNode(), nullptr);
    // The node must start outside the battle layer, or finding it there after the shot would prove
    // nothing.
    ASSERT_NE(buddy->getItemNode()->getParent(), gameLayer()->getBattleLayer());
    GameCenterController::getInstance()->setGameStatus(GameStatus_Playing);
    // Popping both reds leaves the buddy as the last bubble, so its bat has no neighbour to land
    // beside. No frame is stepped afterwards: the win, the move between layers and the collection
    // are all done when the call returns.
    shoot(3, 1, 2);
    EXPECT_TRUE(GameModelController::getInstance()->isGameWin());
    EXPECT_EQ(buddy->getItemNode()->getParent(), gameLayer()->getBattleLayer()) << "moved out of the board's layers";
    EXPECT_EQ(buddy->getFeathers(), 1) << "and collected";
    EXPECT_EQ(board()->getNumOfBuddyBubbles(), 0);
}

TEST_F(ShotResolutionTest, TheTurnEndPassRunsItsStepsInOrder) {
    draw({" . . . . . . . . . .", "R . . . . . . . . . ."});
    shoot(1, 1, 1);
    // A shot that matched nothing ends its match at 1/30 s: every step starts there.
    std::vector<std::string> expected = {"updatePlasterBubbleNum", "updateBuddyBubbleState"};
    for (const char* step : {"updateRotMouseBubbleLogic", "updateShootBubbleCombeLogic", "updateTimePoisonBubbleLogic",
                             "updateTaichiBubbleLogic", "updateHang7BubbleLogic", "updateBogBubbleLogic",
                             "updateBogBubble2Logic", "updateSpitBubbleLogic", "updateSwitchLogic",
                             "updateCreateBubbleLogic", "updateBubbleCreatorLogic", "updateCrabLogic",
                             "updateOneStepSwitchLogic", "updateRandColorLogic", "updateCirrusLogic"})
        expected.push_back(std::string(step) + "(0.03333)");
    // The whole list is compared, so an added, missing or swapped step fails. The first two
    // entries carry no start time; the others carry 1/30 printed as 0.03333.
    EXPECT_EQ(board()->getPassLog(), expected);
}

TEST_F(ShotResolutionTest, ThePassLogNamesTheTablesRowsAndTheirStarts) {
    draw({" . . . . . . . . . .", "R . . . . . . . . . ."});
    shoot(1, 1, 1);
    std::vector<std::string> logged;
    // Rows of the table that are not marked as logged still belong to the pass but leave no entry,
    // so they are filtered out before comparing.
    for (const TurnEndRow& row : MBubbleMng::turnEndTable())
        if (row.logged) logged.push_back(row.name);
    std::vector<std::string> names;
    // The start time is cut off at the bracket. An entry without one, such as
    // updatePlasterBubbleNum, makes find return npos, and substr then keeps the whole name.
    for (const std::string& step : board()->getPassLog()) names.push_back(step.substr(0, step.find('(')));
    EXPECT_EQ(names, logged);
    // One phase run on its own is logged with its start.
    board()->runTurnEndPhase(TurnEndPhase::Hang7, 0.5f);
    EXPECT_EQ(board()->getPassLog().back(), "updateHang7BubbleLogic(0.5)");
}

TEST_F(ShotResolutionTest, TheScrollFollowsItsTable) {
    struct Case {
        float distance, duration;
    };
    // Duration does not grow evenly with distance: 49 and 50 share 0.2 s, going from 50 to 100
    // adds 1/30 s, and going from 499 to 600 adds 0.1 s.
    const Case cases[] = {{49, 0.2f}, {50, 0.2f}, {100, 0.23333333f}, {499, 0.76666665f - 0.1f}, {600, 0.76666665f}};
    for (const Case& c : cases) {
        // This distance is compared with a literal of its own instead of the subtraction in its
        // row, and the loop then skips the general check.
        if (c.distance == 499) {
            EXPECT_FLOAT_EQ(MBubbleMng::scrollDuration(c.distance), 0.66666669f) << "n = 9";
            continue;
        }
        EXPECT_FLOAT_EQ(MBubbleMng::scrollDuration(c.distance), c.duration) << c.distance;
    }
    draw({" . . . . . . . . . .", "R R R . . . . . . . ."});
    engine::Node* layer = gameLayer()->getBattleLayer();
    // A camera action still running would go on moving the layer and overwrite the positions set
    // below.
    layer->stopAllActions();  // the opening camera move is over
    board()->updateMinMaxLineOfBubbles();
    // The resting height follows the lowest line of bubbles but is not allowed below the minimum
    // height, hence the larger of the two. The line limits are refreshed just before, because this
    // reads them.
    const float target = std::max(board()->getBottomLine() - board()->getMinLineOfBubbles(), board()->getMinHeight());
    layer->setPositionY(target - 0.5f);
    // The returned time includes a fixed 0.1333 s even when nothing moves: 1 + 0.1333 = 1.1333.
    EXPECT_NEAR(board()->moveToRightPlace(1.f), 1.13333334f, 1e-5f) << "half a point off: no scroll";
    EXPECT_TRUE(board()->isMoveFinish());
    layer->setPositionY(target - 100.f);
    // From a start of 0, the fixed 0.1333 s and the 0.2333 s for 100 points give an end of 0.3667
    // s.
    const float end = board()->moveToRightPlace(0.f);
    EXPECT_NEAR(end, 0.13333334f + 0.23333333f, 1e-5f);
    EXPECT_FALSE(board()->isMoveFinish());
    board()->cleanUndo();
    // The end time in frames is about 22, cut down to a whole number; the two extra frames make up
    // for the cut and carry the scroll past its end.
    stepFrames(static_cast<int>(end * 60.f) + 2);
    EXPECT_TRUE(board()->isMoveFinish());
    EXPECT_NEAR(layer->getPositionY(), target, 1e-3f);
    // cleanUndo ran after the scroll had begun, yet undo still returns to the height from before
    // it.
    board()->useUndo();
    EXPECT_NEAR(layer->getPositionY(), target - 100.f, 1e-3f) << "undo puts the layer back";
}

TEST_F(ShotResolutionTest, TheAlertFrameOpensWhileAPlasterHangsAboveABuddy) {
    // The level's own entry: the scene's configuration makes the frame and the
    // level flow builds the board.
    useLevel({" . . . . . . . . . .", ". . R . . . . . . . .", " . b . . . . . . . ."});
    // The configuration has to run before the frame is asked for, since it is what creates it.
    ASSERT_TRUE(TQSceneMng::getInstance()->getGameScene()->config());
    AlertEffect* frame = TQSceneMng::getInstance()->getGameScene()->getAlertEffect();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    board()->updateBuddyBubbleState();
    EXPECT_FALSE(frame->isVisible()) << "no plaster: safe";
    MPlasterBubble* plaster = MPlasterBubble::create();
    ASSERT_TRUE(plaster->initBase(MMap::grid2Index(cell(1, 1)), BubbleMode_Sprite, BubType_Normal, 0));
    // The index given at creation and the cell used here are both (1,1), directly above the buddy
    // at (1,2).
    board()->putBubbleInGrid(plaster, cell(1, 1), false);
    board()->updateBuddyBubbleState();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->getRunningSequenceName(), "open");
    // The plaster stays in its cell and just its flag changes. The frame follows at the next state
    // update, which is why the update is called again after each change.
    plaster->setDead(true);
    board()->updateBuddyBubbleState();
    EXPECT_FALSE(frame->isVisible()) << "a dead plaster threatens nobody";

    // Its strips span the playfield between the corners (40 x 30).
    const engine::Size field = TQSceneMng::getInstance()->getGameScene()->getAfterSmartScaleContentSize();
    auto* left = frame->getCcbVarByName<engine::Scale9Sprite>("spLeft");
    auto* top = frame->getCcbVarByName<engine::Scale9Sprite>("spTop");
    ASSERT_TRUE(left && top);
    EXPECT_FLOAT_EQ(left->getPreferredSize().height, field.height - 60.f);
    // The top strip carries its length in its height and its thickness of 20 in its width. The
    // length is the field's width less two corners of 40, while the left strip loses two corners
    // of 30.
    EXPECT_FLOAT_EQ(top->getPreferredSize().height, field.width - 80.f);
    EXPECT_FLOAT_EQ(top->getPreferredSize().width, 20.f);
}

TEST_F(ShotResolutionTest, TheComboStepReportsEveryShotToTheComboLayerAndTheMissCounters) {
    useLevel({" . . . . . . . . . ."});
    ASSERT_TRUE(TQSceneMng::getInstance()->getGameScene()->config());
    MComboLayer* combo = TQSceneMng::getInstance()->getGameScene()->getComboLayer();
    ASSERT_NE(combo, nullptr);
    // The miss counters outlast a test, so they are reset for the totals below to start from zero.
    InvalidStepStatistics::resetForTest();
    GameCenterController::getInstance()->setGameStatus(GameStatus_Playing);
    GameModelController::getInstance()->getGameModel()->setLevel(11);  // level 12: the ice checks run

    // A miss beside an ice bubble, with no neighbour of the shot's colour.
    // A buddy far off keeps the level going.
    draw({" . . . . . . . . . .", "R I . . . . . . . . b"}, R"({"I": {"id": 103}})");
    // Colour 16 matches neither the red nor the ice bubble beside the cell, which makes this a
    // miss that also counts as careless with ice.
    shoot(2, 1, 16);
    stepFrames(60);
    EXPECT_EQ(InvalidStepStatistics::getInstance()->getInvalidSteps(), 1);
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getData().carelessicebubbletimes(), 1);
    EXPECT_EQ(ElementStatistics::getInstance()->getLastMessage(), "Careless IceBubble!");
    EXPECT_EQ(combo->getLastEffectLevel(), 0);

    // Thirty-two reds popped at once (24 on the board's count): the level-2 big-shot effect.
    draw({" . . . . . . . . . .", "R R R R R R R R R R b", " R R R R R R R R R R", "R R R R R R R R R R R"});
    // Ten, ten and eleven drawn reds make 31, and the shot is the thirty-second.
    const float end = shoot(0, 4, 2);
    stepFrames(600);
    // The total of misses keeps the 1 from the first shot, while the streak reads 0 after the hit.
    EXPECT_EQ(InvalidStepStatistics::getInstance()->getInvalidSteps(), 1) << "a hit is no miss";
    EXPECT_EQ(InvalidStepStatistics::getInstance()->getStreak(), 0);
    EXPECT_EQ(combo->getLastEffectLevel(), 2);
}

}  // namespace
}  // namespace boardtest
