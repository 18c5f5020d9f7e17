// The taichi generator and the time poison on drawn boards: the generator's
// hits, fall, throws and their bounds, its conversion table; the poison's
// count-down, stun, lives and the shots it steals.
#include "BoardFixture.h"
#include "TQSceneMng.h"
#include "components/Bubbles/MHideBubble.h"
#include "components/Bubbles/MTaichiGeneratorBubble.h"
#include "components/Bubbles/MTimePoisonBubble.h"
#include "components/Bubbles/MTwoColorBubble.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Sprite.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace boardtest {
namespace {

// Draws small boards that hold one or two of these kinds, drives the bubbles through direct calls
// or a single turn-end phase, and checks state both at once and after stepping frames. Calls that
// start an animated action answer its end time in seconds, so a test turns that into frames at 60
// per second plus a margin before it looks at the result. Model values such as the colour mask or
// the shot count are set after the board is loaded. Tests that look at a bubble after it has left
// the board keep it in a RefVector.
class BigKindsTest : public BoardFixture {
protected:
    // The base set-up has to run first, as it builds the game data and the running scene. The
    // fresh model and the reset controller then keep one test's shots, colours and score out of
    // the next.
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
        GameCenterController::resetForTest();
    }
    template <class T>
    static T* kindAt(int column, int row) {
        // Null for an empty cell and also for a bubble of another kind, so one null check after
        // the load covers both a missing and a wrong bubble.
        return dynamic_cast<T*>(at(column, row));
    }
};

// Template 180 is a taichi generator (its head at the cell, two covered cells below).
TEST_F(BigKindsTest, AGeneratorFallsOnItsThirdHitAndIgnoresHitsWhileThrowing) {
    loadBoard({" 180 . . . . . . . . .", ". . . . . . . . . . .", " R R B . . . . . . ."});
    auto* generator = kindAt<MTaichiGeneratorBubble>(0, 0);
    ASSERT_NE(generator, nullptr);
    // The third hit takes the generator off the board; this reference keeps the object alive so
    // that its hit count and busy flag can still be read.
    engine::RefVector<MBubble> held{generator};
    generator->onBeingHit(0.f);
    EXPECT_EQ(generator->getHitCount(), 1);
    // The second hit comes before the first one's throw: it replaces that reaction.
    generator->onBeingHit(0.f);
    EXPECT_EQ(generator->getHitCount(), 2);
    EXPECT_EQ(at(0, 0), generator);
    generator->onBeingHit(0.f);
    EXPECT_EQ(generator->getHitCount(), 3);
    EXPECT_EQ(at(0, 0), nullptr) << "the third hit knocks it off, covered cells and all";
    EXPECT_EQ(at(0, 1), nullptr);
    EXPECT_FALSE(generator->isBusy()) << "and starts no throw";
    stepFrames(120);
}

TEST_F(BigKindsTest, AThrowTurnsItsTargetIntoTheTwoColourBubbleOfThePair) {
    loadBoard({" 180 . . . . . . . . .", ". . . . . . . . . . .", " R B . . . . . . . ."});
    auto* generator = kindAt<MTaichiGeneratorBubble>(0, 0);
    ASSERT_NE(generator, nullptr);
    MBubble* red = at(0, 2);
    ASSERT_NE(red, nullptr);
    // Colours are bits: 1 is blue, 2 is red. With just these two in the level and a red target,
    // the draw has blue as its one choice, so the outcome is fixed: 1 | 2 = 3, which is id 1380.
    GameModelController::getInstance()->setLevelsColor(1 | 2);
    const float end = generator->generatBubble(0.f, red);
    EXPECT_GT(end, 0.f);
    EXPECT_TRUE(generator->isBusy());
    generator->onBeingHit(0.f);
    EXPECT_EQ(generator->getHitCount(), 0) << "a hit during a throw counts nothing";
    // The answer is the start time passed in, unchanged, which is how a refused throw shows; a
    // real one ends later than it starts.
    EXPECT_FLOAT_EQ(generator->generatBubble(0.f, at(1, 2)), 0.f) << "one throw at a time";
    // The target is swapped during the throw, so the cell is read after the end time, with ten
    // frames to spare.
    stepFrames(static_cast<int>(end * 60.f) + 10);
    auto* pair = dynamic_cast<MTwoColorBubble*>(at(0, 2));
    ASSERT_NE(pair, nullptr) << "red and the thrown blue make id 1380";
    EXPECT_EQ(pair->getBubColor(), 3);
    EXPECT_FALSE(generator->isBusy());
}

TEST_F(BigKindsTest, TwoGeneratorsNeverThrowAtOneTarget) {
    // The single R is the one plain bubble on the board, so both generators compete for it.
    loadBoard({" 180 . . 180 . . . . .", ". . . . . . . . . . .", " . . . . R . . . . ."});
    GameModelController::getInstance()->setLevelsColor(1 | 2);
    auto* first = kindAt<MTaichiGeneratorBubble>(0, 0);
    auto* second = kindAt<MTaichiGeneratorBubble>(3, 0);
    ASSERT_TRUE(first && second);
    board()->runTurnEndPhase(TurnEndPhase::Taichi, 0.f);
    // Two bools that differ mean exactly one is busy. Which generator wins is left open.
    EXPECT_NE(first->isBusy(), second->isBusy()) << "one plain bubble: one throw";
    stepFrames(240);
}

TEST_F(BigKindsTest, ThrowsHaveTheirBoundsAndTableAndASingleColourBoardThrowsNothing) {
    float windUp = 0.f;
    const float r = 100.f;
    // Zero degrees points straight down and positive angles turn to the right, with y growing
    // upwards. So 15 gives about (26, -97), nearly down, and 165 gives about (26, 97), nearly up.
    const auto towards = [r](float degrees) {
        const float a = degrees * 3.14159265f / 180.f;
        return engine::Vec2(r * std::sin(a), -r * std::cos(a));
    };
    EXPECT_STREQ(MTaichiGeneratorBubble::throwAnimation(towards(15.f), &windUp), "t_bottom");
    EXPECT_FLOAT_EQ(windUp, 0.56666666f);
    EXPECT_STREQ(MTaichiGeneratorBubble::throwAnimation(towards(165.f), &windUp), "t_up");
    EXPECT_FLOAT_EQ(windUp, 0.73333335f);
    EXPECT_STREQ(MTaichiGeneratorBubble::throwAnimation(towards(-60.f), &windUp), "t_lt");
    EXPECT_STREQ(MTaichiGeneratorBubble::throwAnimation(towards(60.f), &windUp), "t_rt");
    EXPECT_FLOAT_EQ(windUp, 0.6666667f);
    // Each key is the two colour bits or-ed together: 3 = 1|2, 5 = 1|4, 9 = 1|8, 6 = 2|4, 10 =
    // 2|8, 12 = 4|8. These are the six pairs of the four lowest bits; 16 | 2 = 18 stands for a
    // pair without a two-colour bubble and answers 0.
    const int pairs[][2] = {{3, 1380}, {5, 1381}, {9, 1382}, {6, 1383}, {10, 1384}, {12, 1385}, {16 | 2, 0}};
    for (const auto& p : pairs) EXPECT_EQ(MTaichiGeneratorBubble::levelIdOfPair(p[0]), p[1]) << p[0];
    GameModelController::getInstance()->setLevelsColor(2);
    EXPECT_EQ(MTaichiGeneratorBubble::drawColour(2), 0) << "no other colour: no throw, no modulo 0";
    loadBoard({" 180 . . . . . . . . .", ". . . . . . . . . . .", " R R . . . . . . . ."});
    // Set again after the load, so the mask is red alone whatever the loading made of it.
    GameModelController::getInstance()->setLevelsColor(2);
    auto* generator = kindAt<MTaichiGeneratorBubble>(0, 0);
    // A start time other than zero shows that the refusal hands back the given time rather than a
    // plain 0.
    EXPECT_FLOAT_EQ(generator->generatBubble(0.5f, at(0, 2)), 0.5f);
    EXPECT_FALSE(generator->isBusy());
}

// A level entry in a covered cell, after the head or before it: the head keeps
// its three cells; a later entry is not built, nor its colour counted.
TEST_F(BigKindsTest, AnEntryInACoveredCellGivesWayToTheHead) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // Further members for the level's JSON, placed before the board. The second case uses it
        // to put the head in by index instead of in the drawing.
        std::string extra;
        // Switches the pink check on. False skips the check; it does not claim that pink is
        // counted.
        bool colourDropped;
    };
    const Case cases[] = {
        {"the entry after its head", {" R 210 . . . . . . . .", ". . P . . . . . . . .", " R R . . . . . . . ."}, "",
         true},
        {"the entry before its head",
         {" R . . . . . . . . .", ". . P . . . . . . . .", " R R . . . . . . . ."},
         R"("bubbles": [{"index": 1, "id": 210}])",
         false},
    };
    for (const Case& c : cases) {
        // loadBoard takes no extra JSON, so the loading steps are done by hand here. The order
        // matters: useLevel resets MMapData, so the level mode has to be set after it.
        useLevel(c.rows, "{}", 1, c.extra);
        MMapData::getInstance()->setLevelMode();
        auto loader = MBubLoader::create();
        loader->preLoadBubbles(0);
        const auto& map = *loader->getBubbleMap();
        ASSERT_NE(dynamic_cast<MTimePoisonBubble*>(map.at(1)), nullptr) << c.name;
        // Cells are numbered row * 11 + column. The head at index 1 is (1,0), and it covers (1,1)
        // = 12 and (2,1) = 13; the drawn P sits in 13.
        for (const int covered : {12, 13}) {
            auto* hidden = dynamic_cast<MHideBubble*>(map.at(covered));
            ASSERT_NE(hidden, nullptr) << c.name << ": cell " << covered << " is the head's";
            EXPECT_EQ(hidden->getHeadIndex(), 1) << c.name;
        }
        if (c.colourDropped)
            EXPECT_EQ(GameModelController::getInstance()->getLevelsColor() & BubColor_Pink, 0) << c.name;
    }
}

// Template 210 is a time poison.
TEST_F(BigKindsTest, APoisonCountsFiveTurnsThenStealsUpToThreeShots) {
    struct Case {
        // The shots before the attack and after it: 7 - 3 = 4, while 2 shots can lose no more than
        // 2 and end at 0.
        int shots, left;
    };
    for (const Case& c : {Case{7, 4}, Case{2, 0}}) {
        loadBoard({" 210 . . . . . . . . .", ". . . . . . . . . . .", " R . . . . . . . . ."});
        auto* poison = kindAt<MTimePoisonBubble>(0, 0);
        ASSERT_NE(poison, nullptr);
        GameModelController* model = GameModelController::getInstance();
        model->setStepNum(c.shots, false);
        // The counter starts at 5, so four phases bring it to 1 without an attack; the fifth one
        // attacks.
        for (int expected : {4, 3, 2, 1}) {
            board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
            EXPECT_EQ(poison->getCounter(), expected);
        }
        EXPECT_EQ(model->getStepNum(), c.shots);
        const float end = board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
        EXPECT_EQ(poison->getState(), 1) << "attacking";
        EXPECT_EQ(model->getStepNum(), c.left) << "steals min(shots, 3)";
        // The counter is refilled as the attack starts, not when it ends, which is why the next
        // phase has to be seen leaving it at 5.
        EXPECT_EQ(poison->getCounter(), 5);
        EXPECT_GT(end, 0.f);
        board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
        EXPECT_EQ(poison->getCounter(), 5) << "no count while attacking";
        stepFrames(static_cast<int>(end * 60.f) + 120);
        EXPECT_EQ(poison->getState(), 0) << "back to counting";
    }
}

TEST_F(BigKindsTest, AnAttackingPoisonsItemGoesToTheSceneAndItsStolenShotsGrowTails) {
    loadBoard({" 210 . . . . . . . . .", ". . . . . . . . . . .", " R . . . . . . . . ."});
    auto* poison = kindAt<MTimePoisonBubble>(0, 0);
    ASSERT_NE(poison, nullptr);
    engine::RefVector<MBubble> held{poison};
    CreateBubbleItem* item = poison->getItem();
    ASSERT_NE(item, nullptr);
    // Remembered before the attack, because the item changes its parent for the attack and must
    // come back to this very node.
    engine::Node* home = item->getParent();
    engine::Scene* scene = TQSceneMng::getInstance()->getGameScene();
    GameModelController::getInstance()->setStepNum(7, false);
    for (int turn = 0; turn < 4; ++turn) board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
    const float end = board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
    ASSERT_EQ(poison->getState(), 1);
    stepFrames(2);
    EXPECT_EQ(item->getParent(), scene) << "the item attacks from the game scene";
    // Stolen shots are recognised as sprites directly under the scene at z-order 100. The list is
    // made anew on each call because shots vanish as frames pass, and its raw pointers must not be
    // kept across a step.
    const auto stolen = [scene] {
        std::vector<engine::Sprite*> shots;
        for (engine::Node* child : scene->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child); s && child->getLocalZOrder() == 100)
                shots.push_back(s);
        return shots;
    };
    ASSERT_EQ(stolen().size(), 3u);
    size_t tails = 0;
    // Tails exist just while the shots fly, so every frame is sampled and the largest count kept.
    // For a shot with a child at z-order -1 all its children are counted, so a second tail or any
    // other child would push the maximum above 1.
    for (int frame = 0; frame < static_cast<int>(end * 60.f) + 60; ++frame) {
        for (engine::Sprite* shot : stolen())
            for (engine::Node* tail : shot->getChildren())
                if (tail->getLocalZOrder() == -1) tails = std::max(tails, shot->getChildrenCount());
        stepFrames(1);
    }
    EXPECT_EQ(tails, 1u) << "one tail behind a stolen shot";
    EXPECT_EQ(item->getParent(), home) << "home with the last stolen shot";
    EXPECT_EQ(item->getPosition(),
              engine::Vec2(home->getContentSize().width / 2.f, home->getContentSize().height / 2.f));
    EXPECT_TRUE(stolen().empty());
}

TEST_F(BigKindsTest, AStunnedPoisonSkipsATurnAndHitsCostLives) {
    loadBoard({" 210 . . . . . . . . .", ". . . . . . . . . . .", " R . . . . . . . . ."});
    auto* poison = kindAt<MTimePoisonBubble>(0, 0);
    ASSERT_NE(poison, nullptr);
    engine::RefVector<MBubble> held{poison};
    // This is the stun. One turn-end phase uses it up: the counter stays at 5 and then drops to 4
    // on the following phase.
    poison->setIsCount(false);
    board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
    EXPECT_EQ(poison->getCounter(), 5) << "stunned: no count";
    board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
    EXPECT_EQ(poison->getCounter(), 4) << "counting again the next turn";
    // A strike by a red bubble takes one of three lives. The two updateLife calls further down
    // take the others, 2 to 1 and 1 to 0.
    poison->onAfterExplodeStrike(BubID{BubType_Normal, 2});
    EXPECT_EQ(poison->getLife(), 2);
    board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
    EXPECT_EQ(poison->getCounter(), 3) << "a hit turn still counts";
    // The phase clears the hit mark as well as counting.
    EXPECT_FALSE(poison->isHitThisTurn());
    poison->updateLife(0.f);
    EXPECT_EQ(at(0, 0), poison);
    const float dead = poison->getItem() ? poison->getItem()->getAnimTime("dead") : 0.f;
    EXPECT_FLOAT_EQ(poison->updateLife(0.f), dead) << "the last life ends after \"dead\"";
    // The cells are free at once, before any frame of "dead" has been stepped; the time answered
    // above concerns the picture alone.
    EXPECT_EQ(at(0, 0), nullptr) << "all three cells leave";
    EXPECT_EQ(at(0, 1), nullptr);
    EXPECT_EQ(at(1, 1), nullptr);
    stepFrames(240);
}

TEST_F(BigKindsTest, ADeadPoisonFliesOffOnItsCurveInSmokeWithATrail) {
    // The control points are drawn for a flight between two reference points:
    // a flight between those very points gets them as they are.
    struct Curve {
        bool fromRight;
        engine::Vec2 from, to, control1, control2;
    };
    // The two flights mirror each other in x about a sum of 653: 547 becomes 106 and 299 becomes
    // 354, while the y values stay the same.
    const Curve curves[] = {
        {true, {547.f, 272.f}, {106.f, 556.f}, {547.f, 493.f}, {299.f, 571.f}},
        {false, {106.f, 272.f}, {547.f, 556.f}, {106.f, 493.f}, {354.f, 571.f}},
    };
    for (const Curve& c : curves) {
        const engine::BezierConfig curve = MTimePoisonBubble::deadFlightCurve(c.from, c.to, c.fromRight);
        EXPECT_EQ(curve.endPosition, c.to);
        EXPECT_NEAR(curve.controlPoint_1.x, c.control1.x, 0.01f) << c.fromRight;
        EXPECT_NEAR(curve.controlPoint_1.y, c.control1.y, 0.01f) << c.fromRight;
        EXPECT_NEAR(curve.controlPoint_2.x, c.control2.x, 0.01f) << c.fromRight;
        EXPECT_NEAR(curve.controlPoint_2.y, c.control2.y, 0.01f) << c.fromRight;
    }

    loadBoard({" 210 . . . . . . . . .", ". . . . . . . . . . .", " R . . . . . . . . ."});
    auto* poison = kindAt<MTimePoisonBubble>(0, 0);
    ASSERT_NE(poison, nullptr);
    engine::RefVector<MBubble> held{poison};
    engine::Node* top = AnimationController::getInstance()->getAnimationNode();
    ASSERT_NE(top, nullptr);
    // Counts the layer's particle systems by the end of their file path. The leading slash makes
    // the whole file name match, and the size test comes first because the unsigned subtraction
    // would wrap for a shorter path.
    const auto particles = [top](const char* file) {
        int n = 0;
        for (engine::Node* child : top->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystemQuad*>(child)) {
                const std::string& made = p->getFile();
                const std::string name = std::string("/") + file;
                n += made.size() >= name.size() && made.compare(made.size() - name.size(), name.size(), name) == 0;
            }
        return n;
    };
    // Three calls for three lives. The last one answers when "dead" ends, and the poison is looked
    // for in the animation layer after that.
    poison->updateLife(0.f);
    poison->updateLife(0.f);
    const float dead = poison->updateLife(0.f);
    stepFrames(static_cast<int>(dead * 60.f) + 2);
    EXPECT_EQ(poison->getParent(), top) << "it dies in the animation layer";
    EXPECT_EQ(particles("210yan.plist"), 1) << "in its smoke";
    // The trail is expected after a second animation, "dead_3", so its length is waited out
    // separately; without an item the wait is just the two spare frames.
    const float dying = poison->getItem() ? poison->getItem()->getAnimTime("dead_3") : 0.f;
    stepFrames(static_cast<int>(dying * 60.f) + 2);
    EXPECT_EQ(particles("210tuowei.plist"), 1) << "its trail follows the flight";
    // Ten seconds, ample for the flight to end. The held reference is what makes asking the
    // departed bubble for its parent valid.
    stepFrames(600);
    EXPECT_EQ(poison->getParent(), nullptr) << "gone off the screen";
}

}  // namespace
}  // namespace boardtest
