// The guide overlays over a level: the full guide's highlight, text, finger,
// arrow, OK and mask button with its touch swallowing, and the short tip that
// closes itself after 4 seconds or on its button, dimming while touched.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LevelFlowFixture.h"
#include "ccb/QCoreLayer.h"
#include "components/Guide/MGuideStyleA.h"
#include "components/Guide/MGuideStyleC.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsBtnUI.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInjector.h"
#include "engine/ui/Control.h"

namespace {

// A node's position in world points, to a hundredth of a point.
::testing::AssertionResult atWorld(engine::Node* node, const engine::Vec2& p) {
    // getPosition() is in the parent's space, so the parent does the conversion. The node must
    // therefore have a parent.
    const engine::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
    if (std::abs(at.x - p.x) < 0.01f && std::abs(at.y - p.y) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at (" << at.x << ", " << at.y << "), not (" << p.x << ", " << p.y << ")";
}

// Starts from the centre in the node's own space, so the result does not depend on its anchor
// point. The tests use it to find where to tap.
engine::Vec2 middleOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

// Each test runs over a launched game with a touch target lying just under the guides. A guide
// that swallows a touch keeps it from the target, and one that does not lets the target count it
// in reached.
class GuideOverlaysTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        // Twelve equal levels give the level flow enough to start from. The bomb lesson below
        // enters index 3, which is level 4.
        useLevels(std::vector<DrawnLevel>(12, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
        launch();
        // A target just under the prompt layer, taking every touch that reaches it.
        engine::Node* node = engine::Node::create();
        // The guides go in at 10002, one above this node, so they are offered a touch before the
        // target is.
        scenes()->getCurrentScene()->addChild(node, 10001);
        target = node;
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // The target swallows what it gets, so a touch counted here goes no further down into the
        // game.
        touches->setSwallowTouches(true);
        touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++reached;
            return true;
        };
        // The listener's priority follows the node's place in the scene, which is what puts it
        // behind the guides.
        dispatcher()->addEventListenerWithSceneGraphPriority(touches, node);
    }
    static engine::EventDispatcher* dispatcher() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    // Gives null for a null screen too, so a caller may pass on a panel it has not checked.
    static engine::Node* member(QCoreLayer* screen, const char* name) {
        return screen ? screen->getCcbVarByName<engine::Node>(name) : nullptr;
    }
    // Sends the button's event directly, with no touch involved, so it says nothing about who
    // would get a touch. The assertion ends just this helper and not the test that called it.
    static void press(QCoreLayer* screen, const char* name) {
        auto* button = screen->getCcbVarByName<engine::Control>(name);
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // Unlike press(), this goes through the real touch path, so swallowing and overlap count. The
    // frame afterwards lets the result of the tap take effect before the checks.
    static void tap(const engine::Vec2& at) {
        engine::TouchInjector::getInstance()->tap(at);
        frame();
    }

    engine::WeakRef<engine::Node> target;
    // Grows through the whole test and is not set back, so the tests note its value first and
    // compare the difference.
    int reached = 0;
};

// The second argument of show() picks the opening timeline: true plays "in_1" here, and false
// plays "in_2" in the next test.
TEST_F(GuideOverlaysTest, ShowPutsTextAndHighlightInThePromptLayer) {
    MGuideStyleA* guide = MGuideStyleA::create();
    ASSERT_NE(guide, nullptr);
    const engine::Vec2 target(200.f, 300.f);
    guide->show("Tap here", true, target, nullptr);
    EXPECT_EQ(guide->getParent(), scenes()->getCurrentScene());
    EXPECT_EQ(guide->getLocalZOrder(), 10002);
    QCoreLayer* panel = guide->getTipPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getFileName(), "guide_props");
    for (const char* label : {"lb1", "lb2"})
        EXPECT_EQ(dynamic_cast<engine::Label*>(member(panel, label))->getString(), "Tap here") << label;
    EXPECT_EQ(panel->getRunningSequenceName(), "in_1");
    ASSERT_NE(guide->getHighlight(), nullptr);
    EXPECT_EQ(guide->getHighlight()->getParent(), member(panel, "anchor_mask"));
    // The highlight sits inside the panel's mask node, so its origin is converted to world space
    // before it is compared with the point given to show().
    const engine::Vec2 at = guide->getHighlight()->convertToWorldSpace(engine::Vec2());
    EXPECT_NEAR(at.x, target.x, 0.01f);
    EXPECT_NEAR(at.y, target.y, 0.01f);
    EXPECT_FALSE(member(panel, "finger")->isVisible()) << "finger and arrow start hidden";
    EXPECT_FALSE(member(panel, "arrow")->isVisible());
}

TEST_F(GuideOverlaysTest, TheHighlightNameGivenOnceStaysForLaterShows) {
    struct Case {
        const char* what;
        const char* given;
        const char* loaded;
        const char* timeline;
    };
    // One overlay shown three times, in this order.
    const Case cases[] = {
        {"no name: the default", "", "guide_gaoliang", "in_2"},
        {"a name given", "guide_gaoliang_1", "guide_gaoliang_1", "in_1"},
        {"no name after it: the name kept", "", "guide_gaoliang_1", "in_2"},
    };
    // A single guide for all the rows, because the rule under test is what it remembers between
    // shows. With a new guide per row, the third would load the default name again.
    MGuideStyleA* guide = MGuideStyleA::create();
    ASSERT_NE(guide, nullptr);
    size_t highlights = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is derived from the timeline the row expects, so "in_1" passes true and "in_2"
        // passes false.
        guide->show("t", std::string(c.timeline) == "in_1", engine::Vec2(100.f, 100.f), nullptr, c.given);
        EXPECT_EQ(guide->getHighlightUiName(), c.loaded);
        ASSERT_NE(guide->getHighlight(), nullptr);
        EXPECT_EQ(guide->getHighlight()->getFileName(), c.loaded);
        EXPECT_EQ(guide->getTipPanel()->getRunningSequenceName(), c.timeline);
        // Earlier highlights stay under the mask node, so the count goes 1, 2, 3 over the three
        // shows.
        EXPECT_EQ(member(guide->getTipPanel(), "anchor_mask")->getChildrenCount(), ++highlights)
            << "a new highlight at every show";
    }
}

TEST_F(GuideOverlaysTest, OkClosesOnceTheMaskButtonOnlyRunsItsCallback) {
    MGuideStyleA* guide = MGuideStyleA::create();
    ASSERT_NE(guide, nullptr);
    // A weak reference does not keep the guide alive, so it turns null when the guide is really
    // gone.
    engine::WeakRef<MGuideStyleA> ref(guide);
    int closed = 0;
    bool onScreenAtCallback = false;
    // The callback looks at the guide's parent at the moment it runs, which proves that closing
    // calls back first and removes the guide afterwards.
    guide->show("t", true, engine::Vec2(320.f, 300.f), [&] {
        ++closed;
        onScreenAtCallback = ref.get() && ref.get()->getParent();
    });
    engine::Control* mask = guide->getMaskButton();
    ASSERT_NE(mask, nullptr);
    tap(middleOf(mask));
    EXPECT_EQ(closed, 0) << "the mask button without a callback does nothing";
    ASSERT_TRUE(ref.get());
    int masked = 0;
    guide->setClickMaskBtnCb([&masked] { ++masked; });
    tap(middleOf(mask));
    EXPECT_EQ(masked, 1);
    EXPECT_EQ(closed, 0) << "nor does it close the guide";
    // Outside the highlight the sample panel blocks the touch; its OK closes.
    const int reachedBefore = reached;
    // This point is far from the highlight at (320, 300). The count is noted just before it,
    // because the earlier taps on the mask button may have reached the target as well.
    tap(engine::Vec2(600.f, 1100.f));
    EXPECT_EQ(reached, reachedBefore) << "outside the highlight nothing below gets the touch";
    ASSERT_TRUE(ref.get());
    tap(middleOf(member(guide->getTipPanel(), "btn_ok")));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(onScreenAtCallback) << "the callback runs before the guide leaves";
    EXPECT_FALSE(ref.get()) << "removed and gone";
}

// The setter must work on both sides of show(): before it, when the value has to be kept for
// later, and after it, when the button is already there.
TEST_F(GuideOverlaysTest, MaskButtonSwallowingDecidesWhetherTheTargetGetsTheTouch) {
    struct Case {
        const char* what;
        bool setBeforeShow;
        bool swallow;
        bool reachesTarget;
    };
    const Case cases[] = {
        {"default: the touch reaches the target too", false, false, true},
        {"swallowing set before show", true, true, false},
        {"swallowing set after show", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MGuideStyleA* guide = MGuideStyleA::create();
        ASSERT_NE(guide, nullptr);
        int masked = 0;
        guide->setClickMaskBtnCb([&masked] { ++masked; });
        if (c.setBeforeShow) guide->setMaskBtnSwallowTouches(c.swallow);
        guide->show("t", true, engine::Vec2(320.f, 300.f), nullptr);
        // The default row calls the setter in neither place, so it tests the value that a new
        // guide starts with.
        if (!c.setBeforeShow && c.swallow) guide->setMaskBtnSwallowTouches(c.swallow);
        ASSERT_NE(guide->getMaskButton(), nullptr);
        EXPECT_EQ(guide->getMaskButton()->isControlSwallowTouches(), c.swallow);
        const int reachedBefore = reached;
        tap(middleOf(guide->getMaskButton()));
        EXPECT_EQ(masked, 1);
        EXPECT_EQ(reached - reachedBefore, c.reachesTarget ? 1 : 0);
        // Takes the guide away before the next row, since one left in the scene could take part in
        // the next tap.
        guide->close();
    }
}

// A position is applied even when the node is hidden, so the flag decides only whether it is seen.
// The finger's timeline "x" starts when it is shown; while it is hidden no timeline is running.
TEST_F(GuideOverlaysTest, FingerAndArrowMoveWhetherShownOrNot) {
    MGuideStyleA* guide = MGuideStyleA::create();
    ASSERT_NE(guide, nullptr);
    guide->show("t", true, engine::Vec2(320.f, 300.f), nullptr);
    auto* finger = dynamic_cast<QCoreLayer*>(guide->getFinger());
    ASSERT_NE(finger, nullptr);
    const engine::Vec2 p(150.f, 250.f);
    guide->setFinger(false, p);
    EXPECT_FALSE(finger->isVisible());
    EXPECT_TRUE(atWorld(finger, p)) << "moved though hidden";
    EXPECT_EQ(finger->getRunningSequenceName(), "");
    guide->setFinger(true, p + engine::Vec2(10.f, 0.f));
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getRunningSequenceName(), "x");
    // Half a second passes so that the next call finds the finger's timeline already under way.
    step(0.5f);
    guide->setFinger(true, p);
    EXPECT_EQ(finger->getRunningSequenceName(), "x") << "restarted";
    engine::Node* arrow = guide->getArrow();
    guide->setArrow(true, p);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_TRUE(atWorld(arrow, p));
    guide->setArrow(false, engine::Vec2(5.f, 6.f));
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_TRUE(atWorld(arrow, engine::Vec2(5.f, 6.f)));
}

TEST_F(GuideOverlaysTest, TheBombLessonOfLevel4PointsAtTheButtonAndOkGoesOn) {
    flow()->levelStartup(3);
    MGuideStyleA* guide = nullptr;
    ASSERT_TRUE(stepUntil(
        [&guide] {
            // Cleared at every poll, so that a guide seen in an earlier frame is not taken for one
            // that is there now. The game may not exist yet in the first polls, hence the check
            // before its children are read.
            guide = nullptr;
            if (game())
                for (engine::Node* child : game()->getChildren())
                    if (auto* g = dynamic_cast<MGuideStyleA*>(child)) guide = g;
            return guide != nullptr;
        },
        20.f));
    EXPECT_EQ(flow()->getTipsStep(), 11);
    SkillsBtnUI* bomb = game()->getMGameLayer()->getSkillsBar()->getSkillBtn(SkillType_Bomb);
    // The arrow has to point at the centre of the bomb button itself, so the expected place is
    // asked from the button and not written as numbers.
    const engine::Vec2 centre = bomb->getAnchorCenterWorldPos();
    engine::Node* arrow = guide->getArrow();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_TRUE(atWorld(arrow, centre));
    EXPECT_TRUE(guide->getMaskButton()->isControlSwallowTouches()) << "the bomb lesson's mask swallows";
    EXPECT_EQ(dynamic_cast<engine::Label*>(member(guide->getTipPanel(), "lb1"))->getString(),
              "This is the bomb: tap it to load it and blast the bubbles around where it lands")
        << "the sample table's row 77";
    // The step is still 11 after two seconds, so the opening waits for the OK and does not go on
    // by time. The tap then takes it to 13.
    step(2.f);
    EXPECT_EQ(flow()->getTipsStep(), 11) << "the guide holds the opening";
    tap(middleOf(member(guide->getTipPanel(), "btn_ok")));
    EXPECT_GT(flow()->getTipsStep(), 11) << "the opening went on";
    EXPECT_EQ(flow()->getTipsStep(), 13) << "to level 4's picture card (the sample table's row 4)";
}

// Both ways of closing must end in the same result: the "out" timeline plays once, the callback
// runs once and the tip is gone.
TEST_F(GuideOverlaysTest, ShortTipClosesOnceFromItsButtonOrItsTimer) {
    struct Case {
        const char* what;
        float pressAt;  // seconds after show; below 0: never pressed
    };
    const Case cases[] = {{"pressed at 1 s, then the timer", 1.f}, {"the timer at 4 s alone", -1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MGuideStyleC* tip = MGuideStyleC::create();
        ASSERT_NE(tip, nullptr);
        engine::WeakRef<MGuideStyleC> ref(tip);
        int closed = 0;
        tip->show("Careful", [&closed] { ++closed; });
        EXPECT_EQ(tip->getParent(), scenes()->getCurrentScene());
        EXPECT_EQ(tip->getLocalZOrder(), 10002);
        QCoreLayer* screen = tip->getTipScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(dynamic_cast<engine::Label*>(member(screen, "lb1"))->getString(), "Careful");
        int outs = 0;
        bool playingOut = false;
        float closedAt = -1.f;
        // Runs for at most 360 frames, or 6 seconds, and stops as soon as the tip is gone. The
        // screen belongs to the tip, so it must not be touched after that.
        for (int f = 0; f < 6 * 60 && ref.get(); ++f) {
            const float t = f / 60.f;
            // A press at 1 s falls on frame 60. The button is pressed twice in that frame to show
            // that the second press does not start another closing.
            if (c.pressAt >= 0.f && f == static_cast<int>(c.pressAt * 60.f)) {
                press(screen, "btn_close");
                press(screen, "btn_close");
            }
            const bool nowOut = screen->getRunningSequenceName() == "out";
            // Counts the moment "out" begins and not each frame in which it plays, so a second
            // start after a break would give 2.
            if (nowOut && !playingOut) ++outs;
            playingOut = nowOut;
            frame();
            if (closed && closedAt < 0.f) closedAt = t;
        }
        EXPECT_FALSE(ref.get());
        EXPECT_EQ(outs, 1);
        EXPECT_EQ(closed, 1);
        // Closing starts at the press or, without one, when the timer ends, and the callback comes
        // 0.3 s later: at about 1.3 s or 4.3 s. The tolerance of 0.05 s is three frames.
        const float start = c.pressAt >= 0.f ? c.pressAt : MGuideStyleC::kShownSeconds;
        EXPECT_NEAR(closedAt, start + 0.3f, 0.05f) << "after its out timeline";
    }
}

TEST_F(GuideOverlaysTest, ShortTipDimsWhileTouchedAndLetsTheTouchThrough) {
    MGuideStyleC* tip = MGuideStyleC::create();
    ASSERT_NE(tip, nullptr);
    tip->show("Careful", nullptr);
    QCoreLayer* screen = tip->getTipScreen();
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    const int reachedBefore = reached;
    // Began and ended are sent apart, because a tap would be over before the dimming could be
    // seen. The 0.4 s after each gives the fade time to finish, first at 120 and then back at 255.
    touches->touchBegan(3, engine::Vec2(100.f, 200.f));
    EXPECT_EQ(reached, reachedBefore + 1) << "the game below still gets the touch";
    step(0.4f);
    for (const char* name : {"sp_main", "lb1"}) EXPECT_EQ(member(screen, name)->getOpacity(), 120) << name;
    touches->touchEnded(3, engine::Vec2(100.f, 200.f));
    step(0.4f);
    for (const char* name : {"sp_main", "lb1"}) EXPECT_EQ(member(screen, name)->getOpacity(), 255) << name;
}

}  // namespace
