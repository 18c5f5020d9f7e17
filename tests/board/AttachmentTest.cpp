// Attachments on drawn boards: the holder's rules (adoption, the switch's scale,
// leaving), the covers, the switch's turn flip and the bat's flights.
#include "BoardFixture.h"
#include "CoreFunc.h"
#include "ccb/QCoreLayer.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/MAttachBat.h"
#include "components/Bubbles/Attach/MAttachCane.h"
#include "components/Bubbles/Attach/MAttachCirrus.h"
#include "components/Bubbles/Attach/MAttachDart.h"
#include "components/Bubbles/Attach/MAttachFactory.h"
#include "components/Bubbles/Attach/MAttachPrompt.h"
#include "components/Bubbles/Attach/MAttachSwitch.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "extesions/AnimationController.h"

namespace boardtest {
namespace {

// Blue ("O" on, "X" off) and red ("Z" off) caged bubbles, a shield "H", grass "L",
// ice "F", ice and grass "E", a web "W", a bat "A".
const char* kLegend = R"({"O": {"id": 0, "item1": 2}, "X": {"id": 0, "item1": 1}, "Z": {"id": 1, "item1": 1},
    "H": {"id": 0, "item0": 1}, "L": {"id": 0, "item2": 1}, "F": {"id": 0, "item3": 1},
    "E": {"id": 0, "item2": 1, "item3": 1}, "W": {"id": 0, "item4": 7}, "A": {"id": 0, "item4": 1}})";

class AttachmentTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    // Places a shot without its flight. It is made with index -1 instead of a cell's index, handed
    // its cell, and the board is then settled at once; the result is whatever validateBubble()
    // returns.
    float shoot(int column, int row, int colour) {
        MBubble* shot = MBubble::create(-1, colour);
        board()->preAddBubbleWithGrid(shot, cell(column, row));
        return board()->validateBubble();
    }
    // Looks only at direct children and takes the first spine; null when there is none.
    static QCoreSpine* spineOf(MAttach* a) {
        for (engine::Node* child : a->getChildren())
            if (auto* spine = dynamic_cast<QCoreSpine*>(child)) return spine;
        return nullptr;
    }
    // Reads track 0. A missing attachment, spine or animation gives an empty text, so a comparison
    // fails with a message and nothing null is read.
    static std::string running(MAttach* a) {
        QCoreSpine* spine = a ? spineOf(a) : nullptr;
        const char* name = spine ? spine->getRunningAnimName(0) : nullptr;
        return name ? name : "";
    }
};

// Follows one holder through its whole life: adopting, removing, replacing, adding during play,
// and letting everything go with the bubble.
TEST_F(AttachmentTest, TheHolderAdoptsReplacesAndLetsGo) {
    loadBoard({" . . . . . . . . . .", ". O B . . . . . . . ."}, kLegend);
    MBubble* caged = at(1, 1);
    MAttach* cage = caged->getAttach(AttachType_Switch);
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->getBubbleAttach(), caged->getMBubbleAttach()) << "the attachment points back to its holder";
    EXPECT_EQ(cage->getMaster(), caged);
    EXPECT_FLOAT_EQ(caged->getScaleX(), 0.85f) << "a caged bubble shows smaller";
    EXPECT_FLOAT_EQ(cage->getScaleX(), 1.f) << "the cage keeps its own scale";
    // Attachments are children of their own layer and not of the bubble, so position, scale and
    // the rest have to be passed on to them.
    EXPECT_EQ(cage->getParent(), gameLayer()->getAttachLayer());
    EXPECT_EQ(cage->getLocalZOrder(), caged->getIndex()) << "lower rows draw above higher ones";
    caged->deleteAttach(AttachType_Switch, 0.f);
    // Removing the cage must also undo the 0.85 scale it brought.
    EXPECT_FLOAT_EQ(caged->getScaleX(), 1.f);
    EXPECT_FALSE(caged->isAttach(AttachType_Switch));

    // A second shield replaces the first without its leaving effect.
    MBubble* plain = at(2, 1);
    // Given a number, setAttach() has the attachment made; given an object, as further down, it
    // adopts that one.
    plain->setAttach(AttachType_Cane, plain->getIndex());
    // A weak reference does not keep the shield alive and turns null once it is destroyed, so each
    // use is preceded by a check.
    engine::WeakRef<MAttach> first(plain->getAttach(AttachType_Cane));
    ASSERT_TRUE(first.get());
    MAttach* second = MAttachFactory::getInstance()->getAttach(AttachType_Cane);
    // An attachment built by hand has to be initialised before it is handed to a bubble.
    ASSERT_TRUE(second->initAttach(plain->getIndex(), 0));
    plain->setAttach(AttachType_Cane, second);
    EXPECT_EQ(plain->getAttach(AttachType_Cane), second);
    ASSERT_TRUE(first.get());
    // No parent and no running actions together tell a replacement from a removal, which would
    // play the breaking effect.
    EXPECT_EQ(first->getParent(), nullptr) << "taken off at once";
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u) << "no leaving effect";

    // Made during play: shown on the bubble at once.
    plain->setAttach(AttachType_Leaves, plain->getIndex());
    EXPECT_EQ(plain->getAttach(AttachType_Leaves)->getPosition(), plain->getPosition());
    plain->setAttach(AttachType_Cirrus, 3);
    EXPECT_FALSE(plain->isAttach(AttachType_Cirrus)) << "the factory makes no tendril";

    // Off the board every attachment leaves with its effect.
    engine::WeakRef<MAttach> shield(plain->getAttach(AttachType_Cane)), grass(plain->getAttach(AttachType_Leaves));
    board()->deleteBubbleWithLayer(cell(2, 1));
    EXPECT_FALSE(plain->isAttach(AttachType_Cane));
    ASSERT_TRUE(shield.get());
    EXPECT_GT(shield->getNumberOfRunningActions(), 0u) << "the shield breaks";
    stepFrames(120);
    // Objects may still be held by the autorelease pool after their effects end; emptying it lets
    // the weak references show whether anything else keeps them.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(shield.get());
    EXPECT_FALSE(grass.get());
}

// Each setter is tried on its own, since a bubble has to hand on every one of them separately.
TEST_F(AttachmentTest, TheBubblesTransformsReachItsAttachmentsButTheSwitchKeepsItsScale) {
    loadBoard({" . . . . . . . . . .", ". O . . . . . . . . ."}, kLegend);
    MBubble* caged = at(1, 1);
    caged->setAttach(AttachType_Cane, caged->getIndex());
    MAttach* cage = caged->getAttach(AttachType_Switch);
    MAttach* shield = caged->getAttach(AttachType_Cane);
    ASSERT_TRUE(cage && shield);
    // The two axes get different values, so a setter that wrote both, or the wrong one, would
    // show.
    caged->setScaleX(0.5f);
    caged->setScaleY(0.6f);
    EXPECT_FLOAT_EQ(shield->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(shield->getScaleY(), 0.6f);
    caged->setScale(0.7f);
    EXPECT_FLOAT_EQ(shield->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(shield->getScaleY(), 0.7f);
    EXPECT_FLOAT_EQ(cage->getScaleX(), 1.f) << "the switch keeps its own scale";
    EXPECT_FLOAT_EQ(cage->getScaleY(), 1.f);
    caged->setRotation(30.f);
    // The order matters: setRotation(30) sets both skews, then this replaces X alone, which leaves
    // X at 10 and Y at 30.
    caged->setRotationSkewX(10.f);
    caged->setOpacity(100);
    caged->setVisible(false);
    caged->setColor(engine::Color3B(1, 2, 3));
    caged->setAnchorPoint(engine::Vec2(0.25f, 0.75f));
    caged->setPosition(engine::Vec2(40.f, 50.f));
    // The switch is in this list as well: it is exempt from the scale only and follows everything
    // else.
    for (MAttach* a : {cage, shield}) {
        EXPECT_FLOAT_EQ(a->getRotationSkewX(), 10.f);
        EXPECT_FLOAT_EQ(a->getRotationSkewY(), 30.f);
        EXPECT_EQ(a->getOpacity(), 100);
        EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(a->getColor(), engine::Color3B(1, 2, 3));
        EXPECT_EQ(a->getAnchorPoint(), engine::Vec2(0.25f, 0.75f));
        EXPECT_EQ(a->getPosition(), caged->getPosition());
    }
}

TEST_F(AttachmentTest, MovingToTheDropLayerKeepsTheAttachmentsOnScreen) {
    loadBoard({" . . . . . . . . . .", ". F . . . . . . . . ."}, kLegend);
    MBubble* iced = at(1, 1);
    MAttach* ice = iced->getAttach(AttachType_Frozen);
    ASSERT_NE(ice, nullptr);
    // Taken in world coordinates, because the change of parent may change the local position while
    // the picture stays put.
    const engine::Vec2 before = CoreFunc::getWorldPosition(ice);
    iced->toOtherLayer(gameLayer()->getDropLayer(), 0);
    EXPECT_EQ(ice->getParent(), gameLayer()->getDropLayer());
    // A small tolerance allows for rounding in the conversion between the two layers.
    EXPECT_TRUE(CoreFunc::getWorldPosition(ice).fuzzyEquals(before, 0.01f));
    // Going back must return the ice to the attachments' layer, not to the layer of the bubbles.
    iced->backToLayer(iced->getIndex());
    EXPECT_EQ(ice->getParent(), gameLayer()->getAttachLayer());
}

TEST_F(AttachmentTest, CoversInAPoppingChain) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int column, row;  // the covered bubble
        bool pops;
        // With AttachType_None the test checks instead that the ice is still there.
        AttachType gone;  // AttachType_None: all stay
    };
    // In the first two rows the covered bubble is the third of its chain: shot at 0, blue at 1,
    // cover at 2. In the last row the shot and two blues already make three without the iced one.
    const Case cases[] = {
        {"a shield breaks instead of its bubble", {" . . . . . . . . . .", ". B H . . . . . . . ."}, 2, 1, false,
         AttachType_Cane},
        {"grass goes and its bubble pops", {" . . . . . . . . . .", ". B L . . . . . . . ."}, 2, 1, true,
         AttachType_Leaves},
        {"an iced bubble keeps its ice and stays", {" . . . . . . . . . .", ". B B F . . . . . . ."}, 3, 1, false,
         AttachType_None},
    };
    for (const Case& c : cases) {
        loadBoard(c.rows, kLegend);
        MBubble* covered = at(c.column, c.row);
        // A popped bubble leaves the board, so a reference keeps it for the checks below.
        engine::RefVector<MBubble> keep{covered};
        shoot(0, 1, 1);
        EXPECT_EQ(covered->isExplode(), c.pops) << c.what;
        if (c.gone != AttachType_None) EXPECT_FALSE(covered->isAttach(c.gone)) << c.what;
        if (c.gone == AttachType_None) EXPECT_TRUE(covered->isAttach(AttachType_Frozen)) << c.what;
    }
}

TEST_F(AttachmentTest, AShieldsEndIsThePopDelayPlusItsBreak) {
    loadBoard({" . . . . . . . . . .", ". H . . . . . . . . ."}, kLegend);
    MAttach* shield = at(1, 1)->getAttach(AttachType_Cane);
    ASSERT_NE(shield, nullptr);
    // The result is the time at which the shield is gone, counted from now: 0.25 s of delay and
    // 0.7 s of breaking make 0.95 s.
    EXPECT_FLOAT_EQ(shield->explode(0.25f), 0.25f + 0.7f);
}

TEST_F(AttachmentTest, GrassOnScreenDelaysTheShotsPopAndBlowsAwayQuickly) {
    // The shot waits for its settle step: its pop comes 0.2 s later with grass in the chain.
    const auto shotWait = [this](const char* row, engine::WeakRef<MAttach>* grass) {
        loadBoard({" . . . . . . . . . .", row}, kLegend);
        if (grass) *grass = at(3, 1)->getAttach(AttachType_Leaves);
        // The shot goes straight into the grid and is validated by itself, so its own waiting time
        // can be read without playing a whole turn.
        MBubble* shot = MBubble::create(MMap::grid2Index(cell(1, 1)), 1);
        board()->putBubbleInGrid(shot, cell(1, 1), true);
        shot->validate(0.5f, false);
        return shot->getWaitExplodeSec();
    };
    engine::WeakRef<MAttach> grass;
    // The chain is the shot at column 1, blue at 2 and grass at 3. The 0.5 s passed to validate()
    // is the base, and the grass adds its delay on top.
    EXPECT_FLOAT_EQ(shotWait(". . B L . . . . . . .", &grass), 0.5f + MBubble::mLeavesDelay);
    // Without grass the wait stays 0, not 0.5: the time passed in is not recorded by itself.
    EXPECT_FLOAT_EQ(shotWait(". . B B . . . . . . .", nullptr), 0.f) << "no grass, no wait";
    // The second board has been loaded since, so this also shows that the grass of the first one
    // is still leaving.
    ASSERT_TRUE(grass.get());
    // At 60 frames a second, 31 frames end just past the 0.5 s given to validate(), when the
    // leaving has begun.
    stepFrames(31);
    EXPECT_EQ(running(grass.get()), "dead2") << "the quick leaving";
}

TEST_F(AttachmentTest, AShotNextToIceAndGrassLeavesBoth) {
    loadBoard({" . . . . . . . . . .", ". . E . . . . . . . ."}, kLegend);
    MBubble* covered = at(2, 1);
    // The shot has colour 2 and the covered bubble is blue, so no chain forms and being struck is
    // all that happens to the covers.
    shoot(1, 1, 2);
    EXPECT_TRUE(covered->isAttach(AttachType_Frozen));
    EXPECT_TRUE(covered->isAttach(AttachType_Leaves));
}

TEST_F(AttachmentTest, AWebAnchorsOnlyWhileItHasANeighbour) {
    loadBoard({" . . . . . . . . . .", ". . . . . . . . . . .", " . . . W . . . . . ."}, kLegend);
    MBubble* web = at(3, 2);
    EXPECT_FALSE(web->isSkyBubble()) << "alone, the web anchors nothing";
    // The neighbour has another colour than the web: any bubble beside it will do, and the answer
    // changes as soon as the cell is filled.
    board()->putBubbleInGrid(MBubble::create(MMap::grid2Index(cell(4, 2)), 2), cell(4, 2), true);
    EXPECT_TRUE(web->isSkyBubble());
}

TEST_F(AttachmentTest, TheHintGlowIsMadeOnceAndThenToggled) {
    loadBoard({" . . . . . . . . . .", ". B . . . . . . . . ."}, kLegend);
    MBubble* b = at(1, 1);
    // Capturing starts before the hint is first shown, so messages from making the glow are
    // included.
    engine::LogCapture log;
    b->setPromptVisible(true);
    MAttach* glow = b->getAttach(AttachType_Prompt);
    ASSERT_NE(glow, nullptr);
    // The sample's "ef_prompt": a bubble-sized screen whose glow pulses from the start.
    EXPECT_FALSE(log.contains("gave no screen"));
    // This has to hold before the first child is read on the next line.
    ASSERT_EQ(glow->getChildrenCount(), 1u);
    auto* screen = dynamic_cast<QCoreLayer*>(glow->getChildren().at(0));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getContentSize(), engine::Size(58.f, 58.f));
    EXPECT_NE(screen->getCcbVarByName<engine::Node>("glow"), nullptr);
    EXPECT_EQ(screen->getRunningSequenceName(), "glow");
    b->setPromptVisible(false);
    // The same object as before: hiding must neither remove the glow nor make a second one.
    EXPECT_EQ(b->getAttach(AttachType_Prompt), glow);
    EXPECT_FALSE(glow->isVisible());
}

TEST_F(AttachmentTest, SwitchesFlipEachTurnUnlessIced) {
    // Both cages start closed. The blue one at column 3 touches the chain, the red one at column 6
    // lies apart from it.
    loadBoard({" . . . . . . . . . .", ". B B X . . Z . . . .", " . . . . . . . . . ."}, kLegend);
    MBubble* off = at(3, 1);
    MBubble* far = at(6, 1);
    auto* cage = static_cast<MAttachSwitch*>(off->getAttach(AttachType_Switch));
    EXPECT_EQ(running(cage), "normal_c") << "code 4 loads closed";
    // The ice is added before the shot, so it is already there when the turn flips the cages.
    far->setAttach(AttachType_Frozen, far->getIndex());
    // A blue shot at (0,1): the chain skips the closed cage; the turn then opens it.
    shoot(0, 1, 1);
    EXPECT_FALSE(off->isExplode()) << "a closed cage joins no chain";
    // The state has changed by the time shoot() returns, before any frame is stepped; the picture
    // is looked at only after 30 frames.
    EXPECT_TRUE(off->isSwitchOn()) << "open after the turn";
    EXPECT_FALSE(far->isSwitchOn()) << "an iced cage keeps its state";
    stepFrames(30);
    EXPECT_EQ(running(cage), "close2open");
}

TEST_F(AttachmentTest, SwitchCodesShowTheirState) {
    loadBoard({" . . . . . . . . . .", ". O X . . . . . . . ."}, kLegend);
    // Item 2 in the legend is an open cage and item 1 a closed one, each shown by its resting
    // animation without a flip.
    EXPECT_EQ(running(at(1, 1)->getAttach(AttachType_Switch)), "normal_o");
    EXPECT_EQ(running(at(2, 1)->getAttach(AttachType_Switch)), "normal_c");
}

TEST_F(AttachmentTest, TheBatTakesOffOnceAndDepartsToASideEdge) {
    loadBoard({" . . . . . . . . . .", ". A . . . . . . . . ."}, kLegend);
    auto* bat = static_cast<MAttachBat*>(at(1, 1)->getAttach(AttachType_Bat));
    ASSERT_NE(bat, nullptr);
    bat->fly();
    // The second call comes while the bat is in the air and must not count as another flight.
    bat->fly();
    EXPECT_EQ(bat->getFlights(), 1) << "the second take-off finds it flying";
    EXPECT_EQ(running(bat), "fly");
    bat->flyDown();
    EXPECT_EQ(running(bat), "flydown");

    engine::WeakRef<MAttach> departing(bat);
    // Noted before the departure, as the starting point that the path is measured from below.
    const engine::Vec2 start = at(1, 1)->getScreenPosition();
    // Only the delay comes back and not the length of the flight, so nothing that waits for this
    // time waits for the bat.
    EXPECT_FLOAT_EQ(at(1, 1)->getAttach(AttachType_Bat)->explode(0.4f), 0.4f) << "departure never lengthens the turn";
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    ASSERT_NE(holder, nullptr);
    // The bat moves to the shared animation node, so it can go on flying after its bubble is gone.
    EXPECT_EQ(bat->getParent(), holder);
    // Watch it until it goes: the last place and scale seen.
    engine::Vec2 last;
    float scale = 0.f;
    // Stops when the bat is destroyed or taken off its parent, or after 600 frames. Place and
    // scale are copied before each step, because after the last one they can no longer be read.
    for (int i = 0; i < 600 && departing.get() && departing->getParent(); ++i) {
        last = departing->getPosition();
        scale = departing->getScaleX();
        stepFrames(1);
    }
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // The last place is in the holder's coordinates, so the start is converted to the same space
    // before they are compared.
    const engine::Vec2 from = holder->convertToNodeSpace(start);
    // It must end more than 100 to the left of its start or beyond the right edge. From x 200 that
    // means below 100 or above the screen's width.
    EXPECT_TRUE(last.x < from.x - 100.f || last.x > width) << last.x;
    EXPECT_LE(last.y, from.y + 1.f);
    // The bat may come down by up to 300; the extra 1 here and above allows for rounding.
    EXPECT_GE(last.y, from.y - 301.f);
    // The flight ends at one of three sizes, so each is accepted and values between them are not.
    EXPECT_TRUE(std::fabs(scale - 1.f) < 0.01f || std::fabs(scale - 1.5f) < 0.01f || std::fabs(scale - 1.8f) < 0.01f)
        << scale;
}

TEST_F(AttachmentTest, TheTendrilGrowsAndWithersByItsDirection) {
    loadBoard({" . . . . . . . . . .", ". B . . . . . . . . ."}, kLegend);
    // Built by hand, because setAttach() with a number gives the bubble no tendril.
    MAttachCirrus* tendril = MAttachCirrus::create();
    // The second argument is the direction: 3 grows to the right, and the same side is used again
    // for withering.
    ASSERT_TRUE(tendril->initAttach(at(1, 1)->getIndex(), 3));
    at(1, 1)->setAttach(AttachType_Cirrus, tendril);
    EXPECT_EQ(running(tendril), "grow_right");
    EXPECT_EQ(tendril->getLocalZOrder(), 3) << "its z-order is its direction";
    engine::WeakRef<MAttach> weak(tendril);
    at(1, 1)->deleteAttach(AttachType_Cirrus, 0.f);
    EXPECT_EQ(running(tendril), "dead_right");
    // The withering has to play to its end before the tendril is let go, and the pool is then
    // emptied so that the weak reference tells.
    stepFrames(60);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(weak.get()) << "gone once withered";
}

TEST_F(AttachmentTest, TheDartPopsTheBubblesOnItsZigZag) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int column, row;
        // The cells whose bubbles must be popped; times holds the moment of each hit in the same
        // order, and both are empty when there is no path.
        std::vector<std::pair<int, int>> hit;
        std::vector<float> times;
    };
    // The last shot struck to the left: the dart starts top-right.
    const Case cases[] = {
        {"a dart in row 1 has nowhere to go", {" . . . . . . . . . .", ". B . . . . . . . . ."}, 1, 1, {}, {}},
        {"three cells, the second empty",
         {" . . . . . . . . . .", ". . . . . . . . . . .", " . . . B . . . . . .", ". . . . . . . . . . .",
          " . . . B . . . . . ."},
         3, 4, {{4, 3}, {4, 1}}, {0.33f, 0.66f}},
    };
    for (const Case& c : cases) {
        loadBoard(c.rows, kLegend);
        MBubble* b = at(c.column, c.row);
        ASSERT_NE(b, nullptr) << c.what;
        // The drawn rows give the dart's own bubble and one at (3,2); this block fills the two
        // outer cells of the path and empties the middle one.
        if (c.hit.size()) {
            // (4,3) and (4,1) hold bubbles; (3,2), the second cell, is empty.
            board()->putBubbleInGrid(MBubble::create(MMap::grid2Index(cell(4, 3)), 2), cell(4, 3), true);
            board()->putBubbleInGrid(MBubble::create(MMap::grid2Index(cell(4, 1)), 2), cell(4, 1), true);
            board()->deleteBubbleWithLayer(cell(3, 2));
        }
        // A strike 100 to the left of the bubble is what sends the dart to the right, matching the
        // true passed to pathFrom() below.
        GameCenterController::getInstance()->setStrikedPos(b->getScreenPosition() - engine::Vec2(100.f, 0.f));
        MAttachDart* dart = MAttachDart::create();
        ASSERT_TRUE(dart->initAttach(b->getIndex(), 0));
        // The dart rides on no holder's list: it only knows the bubble's holder.
        b->setAttach(AttachType_Custom, b->getIndex());
        // The dart finds its bubble through the holder, so this must be set before startup().
        dart->setBubbleAttach(b->getMBubbleAttach());
        // Worked out before startup(), which changes the board by popping bubbles.
        const std::vector<engine::Vec2> path = MAttachDart::pathFrom(b->gridLocation(), true);
        const float end = dart->startup(1.f);
        if (c.hit.empty()) {
            EXPECT_TRUE(path.empty()) << c.what;
            EXPECT_FLOAT_EQ(end, 1.f) << c.what;
            // Without a path the dart ends at the 1 s it was given. There are no times to index,
            // so the checks below are skipped.
            continue;
        }
        ASSERT_EQ(path.size(), 3u) << c.what;
        EXPECT_EQ(path[0], cell(4, 3));
        EXPECT_EQ(path[1], cell(3, 2));
        EXPECT_EQ(path[2], cell(4, 1));
        // The second argument is the place in the path: cells 0 and 2 are hit at 0.33 s and 0.66
        // s. Cell 1 is empty, yet it still counts among the three.
        EXPECT_FLOAT_EQ(MAttachDart::hitTime(3, 0), c.times[0]);
        EXPECT_FLOAT_EQ(MAttachDart::hitTime(3, 2), c.times[1]);
        EXPECT_GT(end, 1.f);
        // The cells are empty as soon as startup() returns, though no frame has been stepped and
        // the hits are timed for later.
        for (const auto& [column, row] : c.hit) EXPECT_EQ(at(column, row), nullptr) << "popped: " << column << "," << row;
    }
}

}  // namespace
}  // namespace boardtest
