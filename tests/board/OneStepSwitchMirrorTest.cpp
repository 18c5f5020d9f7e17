// The one-step switch (moves changed at its pop, the label refreshed when its
// flyer lands, the flip each turn) and the mirror's broadcast colour, on drawn boards.
#include "BoardFixture.h"
#include "components/Bubbles/MMirrorBubble.h"
#include "components/Bubbles/MOneStepSwitch.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace boardtest {
namespace {

// "+" a plus switch, "-" a minus switch, "M" a mirror, "F" a frozen mirror.
const char* kLegend =
    R"({"+": {"id": 1405}, "-": {"id": 1406}, "M": {"id": 211}, "F": {"id": 211, "item3": 1}})";

// Runs shots and turn-end phases on drawn boards to check when two special bubbles change. A
// popped switch alters the model's move count at once, but the label event comes only when its
// flyer lands, so the tests count that event while stepping frames. Mirrors take the colour they
// show from a broadcast event, sent directly or through the board after a delay. The game model
// and the statistics are renewed before each test, as both are reached through shared instances.
class OneStepSwitchMirrorTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
        ElementStatistics::getInstance()->reset();
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "CustomEvent_updateStepNum", [this](engine::EventCustom*) { ++labelRefreshes; });
    }
    static GameModelController* model() { return GameModelController::getInstance(); }
    // Counts the label events received; it stands apart from the model's move count so that the
    // two moments can be told apart.
    int labelRefreshes = 0;
};

TEST_F(OneStepSwitchMirrorTest, AStruckSwitchChangesTheMovesAtOnceAndTheLabelWhenItsFlyerLands) {
    struct Case {
        const char* what;
        const char* row;
        int moves;
        int after;
        ElementCounter used;
    };
    const Case cases[] = {
        {"plus: one move more", "+ . . . . . . . . . .", 10, 11, ElementCounter_AddOneStepUse},
        {"minus with one move left leaves none", "- . . . . . . . . . .", 1, 0, ElementCounter_SubOneStepUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadBoard({" . . . . . . . . . .", c.row}, kLegend);
        auto* sw = dynamic_cast<MOneStepSwitch*>(at(0, 1));
        ASSERT_NE(sw, nullptr);
        EXPECT_EQ(sw->getMode(), BubbleMode_SpineTop);
        model()->setStepNum(c.moves, false);
        // The statistics are not reset between cases, so the use is measured as a difference from
        // this count.
        const int usedBefore = ElementStatistics::getInstance()->getCount(c.used);
        // Zeroed after the moves are set, so that only events from the shot onward are counted.
        labelRefreshes = 0;
        shoot(1, 1, 4);  // any colour beside it
        EXPECT_TRUE(sw->isExplode());
        EXPECT_EQ(at(0, 1), nullptr);
        EXPECT_EQ(model()->getStepNum(), c.after) << "the model changes at the pop";
        EXPECT_EQ(ElementStatistics::getInstance()->getCount(c.used), usedBefore + 1);
        EXPECT_EQ(labelRefreshes, 0);
        stepFrames(28);  // 0.47 s: the flyer is still on its way
        EXPECT_EQ(labelRefreshes, 0);
        // 28 + 4 frames at 60 per second make 0.53 s, just past the landing at 0.5 s.
        stepFrames(4);
        EXPECT_EQ(labelRefreshes, 1) << "the label follows when the flyer lands, 0.5 s after the pop";
        stepFrames(30);
    }
}

TEST_F(OneStepSwitchMirrorTest, SwitchesFlipEachTurnAndAFallingOneChangesNothing) {
    loadBoard({" . . . . . . . . . .", ". R R . . . . . . . .", " . + . . . . . . . ."}, kLegend);
    auto* sw = dynamic_cast<MOneStepSwitch*>(at(1, 2));
    ASSERT_NE(sw, nullptr);
    EXPECT_TRUE(sw->isPlus());
    // The phase answers the delay it was given, 0.7, so flipping adds no time to the turn's end.
    EXPECT_FLOAT_EQ(board()->runTurnEndPhase(TurnEndPhase::OneStepSwitch, 0.7f), 0.7f);
    EXPECT_FALSE(sw->isPlus());
    board()->runTurnEndPhase(TurnEndPhase::OneStepSwitch, 0.f);
    EXPECT_TRUE(sw->isPlus()) << "plus, minus, plus";

    // The reds above it pop: the switch falls.
    model()->setStepNum(5, false);
    // The shot at (3, 1) touches the red at (2, 1) but not the switch at (1, 2), so the switch
    // loses its support without being struck.
    shoot(3, 1, 2);
    EXPECT_TRUE(sw->isLeaving()) << "it fell";
    EXPECT_EQ(model()->getStepNum(), 5);
    // A full second is longer than a flyer's 0.5 s, so a label refresh set off by the fall would
    // have arrived by now.
    stepFrames(60);
    EXPECT_EQ(labelRefreshes, 0);
}

TEST_F(OneStepSwitchMirrorTest, MirrorsShowTheBroadcastColourAndNeverMatch) {
    loadBoard({" . . . . . . . . . .", "M F . . . . . . . . ."}, kLegend);
    auto* mirror = dynamic_cast<MMirrorBubble*>(at(0, 1));
    auto* frozen = dynamic_cast<MMirrorBubble*>(at(1, 1));
    ASSERT_TRUE(mirror && frozen);
    EXPECT_EQ(mirror->getLastShowID(), -1) << "nothing shown at first";
    int colour = 4;
    // The event carries a pointer to the colour, so the variable has to live through the dispatch;
    // the mirror has changed by the time the call returns.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("CustomEvent_MirrorChange",
                                                                               &colour);
    EXPECT_EQ(mirror->getLastShowID(), 4);
    EXPECT_EQ(frozen->getLastShowID(), -1) << "a frozen mirror keeps showing nothing";
    // -1 stands for showing nothing. With a delay of 0.2 s the mirror still shows 4 after 6 frames
    // (0.1 s) and is cleared after 18 (0.3 s).
    board()->updateMirrorBubbleLogic(-1, 0.2f);
    stepFrames(6);
    EXPECT_EQ(mirror->getLastShowID(), 4) << "the broadcast waits its delay";
    stepFrames(12);
    EXPECT_EQ(mirror->getLastShowID(), -1);

    shoot(2, 1, 4);
    EXPECT_FALSE(mirror->isExplode()) << "a shot of any colour beside it does not pop it";
    // The colour shown is kept apart from the bubble's own colour, which stays 0.
    EXPECT_EQ(mirror->getBubColor(), 0);
}

}  // namespace
}  // namespace boardtest
