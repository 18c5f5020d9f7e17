// Eaters taking stayed shots, air bubbles popping beside a shot or fading
// under one, and star bubbles sending stars, on drawn boards.
#include <set>
#include <string>

#include "BoardFixture.h"
#include "common/support/ccb/QCoreLayer.h"
#include "components/Bubbles/MAirBubble.h"
#include "components/Bubbles/MBogBubble2.h"
#include "components/Bubbles/MStarBubble.h"
#include "components/Bubbles/MStarBubble2.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "extesions/AnimationController.h"

namespace boardtest {
namespace {

// "O" an open switching eater, "C" a closed one, "E" a fixed eater, "A" an air bubble.
const char* kLegend = R"({"O": {"id": 205}, "C": {"id": 206}, "E": {"id": 207}, "A": {"id": 179}})";

class EaterAirStarTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Each test gets a new game model after the base set-up, so a score from an earlier test
        // cannot leak into the comparison further down.
        GameModelController::getInstance()->newGameModel();
    }
};

// The shot lands at (1, 1), right beside the eater at (0, 1). The first part checks who eats, the
// second how the turn's end changes the state.
TEST_F(EaterAirStarTest, OpenEatersEatAStayedShotAndSwitchersToggleEachTurn) {
    struct Case {
        const char* what;
        const char* row;
        int colour;
        bool eaten;
    };
    const Case cases[] = {
        {"an open switching eater eats", "O . . . . . . . . . .", 4, true},
        {"a closed one lets the shot stay", "C . . . . . . . . . .", 4, false},
        {"a fixed eater is always open", "E . . . . . . . . . .", 4, true},
        {"a shot that pops its own group is never eaten", "O . R R . . . . . . .", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadBoard({" . . . . . . . . . .", c.row}, kLegend);
        // Ids 205, 206 and 207 all have to build this class, since the casts in the second part
        // rely on it.
        ASSERT_NE(dynamic_cast<MBogBubble2*>(at(0, 1)), nullptr);
        shoot(1, 1, c.colour);
        MBubble* there = at(1, 1);
        // The cell ends up empty for two different reasons: the shot was eaten, or it was red (2)
        // and popped with the two reds next to it as a group of three. Only the closed eater
        // leaves the shot in place.
        EXPECT_EQ(there == nullptr, c.eaten || c.colour == 2) << "the shot left its cell";
        if (!c.eaten && c.colour != 2) EXPECT_TRUE(there->isUsable());
    }
    loadBoard({" . . . . . . . . . .", "C E . . . . . . . . ."}, kLegend);
    auto* switching = dynamic_cast<MBogBubble2*>(at(0, 1));
    auto* fixed = dynamic_cast<MBogBubble2*>(at(1, 1));
    EXPECT_FALSE(switching->getStatus());
    // The phase answers the time it was given, 0.4, when there is an eater to switch. The fixed
    // one keeps its state and does not count, so with it alone the answer is 0.
    EXPECT_FLOAT_EQ(board()->runTurnEndPhase(TurnEndPhase::Bog2, 0.4f), 0.4f);
    EXPECT_TRUE(switching->getStatus()) << "the next shot finds it open";
    EXPECT_TRUE(fixed->getStatus());
    loadBoard({" . . . . . . . . . .", "E . . . . . . . . . ."}, kLegend);
    EXPECT_FLOAT_EQ(board()->runTurnEndPhase(TurnEndPhase::Bog2, 0.4f), 0.f) << "no switching eater: 0";
}

TEST_F(EaterAirStarTest, AirPopsBesideAShotAndFadesWithoutScoreUnderOne) {
    loadBoard({" . . . . . . . . . .", "A . . . . . . . . . ."}, kLegend);
    auto* air = dynamic_cast<MAirBubble*>(at(0, 1));
    ASSERT_NE(air, nullptr);
    // The air bubble does not chain with colour 4, so the pop after the shot comes from its being
    // a neighbour and not from a colour match.
    EXPECT_FALSE(air->isChained(4));
    shoot(1, 1, 4);
    EXPECT_TRUE(air->isExplode()) << "a shot beside it pops it, whatever the shot's colour";

    // The first air bubble is already popped, so the fading case needs a new board and a new
    // pointer.
    loadBoard({" . . . . . . . . . .", "A . . . . . . . . . ."}, kLegend);
    air = dynamic_cast<MAirBubble*>(at(0, 1));
    GameModelController::getInstance()->newGameModel();
    const int score = GameModelController::getInstance()->getGameModel()->getScore();
    // The cell is cleared before the bubble fades, as the fade works on the bubble itself and only
    // takes its node away once the frames have run.
    board()->deleteBubbleWithGrid(cell(0, 1));
    air->explodeDeprecatedAirBubble();
    EXPECT_TRUE(air->isExplode());
    EXPECT_EQ(GameModelController::getInstance()->getGameModel()->getScore(), score) << "no score";
    stepFrames(30);
    EXPECT_EQ(air->getParent(), nullptr) << "faded and gone";
}

TEST_F(EaterAirStarTest, StarsPopTheirTargets) {
    // A coloured star pops the usable bubbles of its colour on screen.
    loadBoard({" . . . . . . . . . .", "R . R . G . R . . . ."}, kLegend);
    MStarBubble* star = MStarBubble::create();
    // The star is initialised with the index of the cell it is then placed in, so the two must
    // name the same cell. Column 1 is empty in the drawing.
    ASSERT_TRUE(star->initBase(MMap::grid2Index(cell(1, 1)), BubbleMode_Item, BubType_Star, BubColor_Red));
    place(star, 1, 1);
    MBubble* green = at(4, 1);
    // The pointers are collected before the explosion, since the cells may no longer answer with
    // the popped bubbles afterwards.
    std::vector<MBubble*> reds = {at(0, 1), at(2, 1), at(6, 1)};
    // The targets are marked as exploding within this call, before any frame runs. The returned
    // end time must still cover the star's opening of about 0.53 seconds.
    const float end = star->explode(0.f);
    EXPECT_GT(end, 0.53f);
    for (MBubble* r : reds) EXPECT_TRUE(r->isExplode());
    EXPECT_FALSE(green->isExplode());

    // The colourless star pops every awake plain bubble when a shot lands beside it.
    loadBoard({" . . . . . . . . . .", ". . R . G . B . . . ."}, kLegend);
    MStarBubble2* star2 = MStarBubble2::create();
    ASSERT_TRUE(star2->initBase(MMap::grid2Index(cell(0, 1)), BubbleMode_Item, BubType_Star, 0));
    place(star2, 0, 1);
    std::vector<MBubble*> plains = {at(2, 1), at(4, 1), at(6, 1)};
    // The yellow shot matches none of the three, so red, green and blue popping together shows
    // that this star ignores colour. It only remembers which colour set it off.
    shoot(1, 1, BubColor_Yellow);
    EXPECT_EQ(star2->getRememberedColour(), BubColor_Yellow);
    EXPECT_TRUE(star2->isExplode());
    for (MBubble* p : plains) EXPECT_TRUE(p->isExplode());
    stepFrames(60);
}

TEST_F(EaterAirStarTest, EachStarShowsAfterItsStartAndFliesInOneOfItsThreeLooks) {
    loadBoard({" . . . . . . . . . .", "R . R . . . R . . . ."}, kLegend);
    MStarBubble* star = MStarBubble::create();
    ASSERT_TRUE(star->initBase(MMap::grid2Index(cell(1, 1)), BubbleMode_Item, BubType_Star, BubColor_Red));
    place(star, 1, 1);
    // Holds a reference to the star so that it outlives its own explosion while the frames run.
    engine::RefVector<MBubble> held{star};
    star->explode(0.f);
    engine::Node* holder = AnimationController::getInstance()->getAnimationBubbleNode();
    ASSERT_NE(holder, nullptr);
    // Searches again at every call, because stars leave the holder as they finish and a kept list
    // would go stale. They sit two levels down, and other children are dropped by the cast.
    const auto stars = [holder] {
        std::vector<QCoreLayer*> found;
        for (engine::Node* node : holder->getChildren())
            for (engine::Node* child : node->getChildren())
                if (auto* screen = dynamic_cast<QCoreLayer*>(child)) found.push_back(screen);
        return found;
    };
    ASSERT_EQ(stars().size(), 3u) << "one star for each red on screen";
    for (QCoreLayer* s : stars()) EXPECT_FALSE(s->isVisible()) << "hidden until its start";
    std::set<std::string> looks;
    // The sequence is sampled on every frame, since the flying look runs only between "in" and
    // "boom". Those two and an empty name are skipped, and the set collects whatever is left.
    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        for (QCoreLayer* s : stars()) {
            const std::string running = s->getRunningSequenceName();
            if (running != "in" && running != "boom" && !running.empty()) looks.insert(running);
        }
    }
    ASSERT_FALSE(looks.empty()) << "each star flies on after \"in\"";
    for (const std::string& look : looks) EXPECT_TRUE(look == "1" || look == "2" || look == "3") << look;
    stepFrames(120);
}

TEST_F(EaterAirStarTest, AChainPoppedStarHoldsTheShotUntilItsStarsLand) {
    // A red shot chains two reds and a red star; the star then sends a star to
    // the red at the far end of the row, which lands well after the chain.
    loadBoard({" . . . . . . . . . .", "R . R . . . . . . . R"}, kLegend);
    MStarBubble* star = MStarBubble::create();
    ASSERT_TRUE(star->initBase(MMap::grid2Index(cell(1, 1)), BubbleMode_Item, BubType_Star, BubColor_Red));
    place(star, 1, 1);
    // Columns 4 to 9 are empty, so the chain from the shot at column 3 reaches the star at 1 and
    // the reds at 2 and 0, but not this one. Only a flying star can hit it.
    MBubble* far = at(10, 1);
    ASSERT_NE(far, nullptr);
    engine::RefVector<MBubble> held{star, far};
    // Flight time at 500 points a second. For a distance of 450 it would be 0.9 seconds, and the
    // shot could then end no earlier than 0.5333 + 0.9 + 0.1 = 1.5333.
    const float flight = star->getPosition().distance(far->getPosition()) / 500.f;
    const float end = shoot(3, 1, BubColor_Red);
    EXPECT_TRUE(star->isExplode());
    EXPECT_TRUE(far->isExplode()) << "the star's target is hit";
    // The star opens (0.53 s), flies, and bursts 0.1 s after it lands.
    EXPECT_GE(end, 0.5333f + flight + 0.1f) << "the shot ends once the star has landed";
    stepFrames(180);
}

}  // namespace
}  // namespace boardtest
