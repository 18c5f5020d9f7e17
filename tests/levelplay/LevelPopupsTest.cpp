// The small screens around a level: the backdrop's look, the lost-crown prompt
// and the crown info popup, and the coming-soon popup.
#include <gtest/gtest.h>

#include "GetText.h"
#include "LevelFlowFixture.h"
#include "components/GameUI/FirstWinCrownPromp.h"
#include "components/GameUI/GameBackdropLayer.h"
#include "components/GameUI/MGameComingsoon.h"
#include "components/HomeUI/MHomeLayer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInjector.h"
#include "platform/HostJavaSide.h"

namespace {

// Opens each small screen over a launched game, drives it with injected touches or with control
// events sent straight to its buttons, then steps the engine and checks that it has gone. Closing
// is spread over frames, so the tests hold the popup through a WeakRef and accept either a
// destroyed object or one without a parent. Callbacks count into a local variable, which shows how
// often a popup reports its closing.
class LevelPopupsTest : public LevelFlowFixture {
protected:
    // Builds six levels and gives only the last one the difficulty, then enters it by its index 5.
    // The levels have to be in place before launch. A failed ASSERT_TRUE ends only this helper,
    // not the calling test.
    void enterLevelOfDifficulty(int difficulty) {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        levels[5].difficulty = difficulty;
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    // Both halves use touch id 7, which ties the end to its begin, and each gets a frame of its
    // own. A tap therefore advances the game by two frames.
    static void tap(const engine::Vec2& at) {
        engine::TouchInjector::getInstance()->touchBegan(7, at);
        frame();
        engine::TouchInjector::getInstance()->touchEnded(7, at);
        frame();
    }
    template <class T>
    static T* onScene() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

TEST_F(LevelPopupsTest, BackdropShowsTheLevelsDifficultyAndIgnoresTheCamera) {
    const struct {
        int difficulty;
        const char* look;
    } cases[] = {{1, "hard"}, {0, "easy"}, {2, "easy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // The test framework has already run SetUp, so each row tears that game down before
        // building its own. The last row's SetUp is matched by the framework's TearDown after the
        // test body.
        TearDown();
        SetUp();
        enterLevelOfDifficulty(c.difficulty);
        GameBackdropLayer* backdrop = game()->getGameBackdropLayer();
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->getLook(), c.look);
        const engine::Vec2 at = backdrop->getPosition();
        // These three calls and a full second of frames would show any movement; the position must
        // be exactly the one read before them.
        backdrop->startAnim(2.f, 0.5f);
        backdrop->setSpeed(3.f);
        backdrop->resetSpeed(1.f);
        step(1.f);
        EXPECT_EQ(backdrop->getPosition(), at);
        EXPECT_EQ(backdrop->getLook(), c.look);
    }
}

TEST_F(LevelPopupsTest, LostCrownPromptClosesOnceOnATouch) {
    enterLevelOfDifficulty(0);
    struct Case {
        const char* what;
        bool opened;
    };
    for (const Case& c : {Case{"opened with in_tips", true}, Case{"shown without open", false}}) {
        SCOPED_TRACE(c.what);
        FirstWinCrownPromp* prompt = FirstWinCrownPromp::Layer();
        ASSERT_NE(prompt, nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(prompt, 170);
        int closed = 0;
        // Opening with \"in_tips\" makes \"out_tips\" the closing sequence. Without open the
        // sequence stays empty, and the prompt must still leave on a touch, with no callback to
        // run.
        if (c.opened) prompt->open("in_tips", [&closed] { ++closed; });
        EXPECT_EQ(prompt->getCloseSequence(), c.opened ? "out_tips" : "");
        // The touch may already destroy the prompt, so from here on it is reached only through the
        // weak reference; the raw pointer could dangle.
        engine::WeakRef<FirstWinCrownPromp> held(prompt);
        const engine::Vec2 anywhere(20.f, 20.f);
        tap(anywhere);
        EXPECT_TRUE(held.get() == nullptr || held.get()->isClosing());
        tap(anywhere);  // a second touch while closing does nothing more
        step(1.f);
        EXPECT_EQ(held.get() ? held.get()->getParent() : nullptr, nullptr) << "the prompt leaves";
        EXPECT_EQ(closed, c.opened ? 1 : 0);
    }
}

TEST_F(LevelPopupsTest, CrownInfoPopupRunsItsCallbackOnceAndGivesTheHomeBarsBack) {
    launch();
    int closed = 0;
    // Unlike the prompt above, this popup puts itself into the scene, so the test adds it nowhere.
    // While it is up, the home bars are held out under the popup's own name.
    FirstWinCrownUI* popup = FirstWinCrownUI::popup([&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getParent(), nullptr);
    EXPECT_TRUE(MHomeLayer::isAnimatedOut("FirstWinCrownUI"));
    engine::WeakRef<FirstWinCrownUI> held(popup);
    // The bars come back on the click itself, before a frame is stepped. The second click follows
    // at once, and the count must still be 1 after the popup has left.
    popup->onOKClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(MHomeLayer::isAnimatedOut("FirstWinCrownUI"));
    popup->onOKClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    step(1.f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(held.get() ? held.get()->getParent() : nullptr, nullptr);
}

TEST_F(LevelPopupsTest, ComingSoonIsModalAndClosesWithItsButtons) {
    launch();
    // Something below the popup that would take any touch.
    engine::Node* below = engine::Node::create();
    int belowTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&belowTouches](engine::Touch*, engine::Event*) {
        ++belowTouches;
        // Returning true claims the touch, so a touch that got past the popup would be counted
        // here. The node sits at order 1 and the popup at 2, which puts the popup's listeners
        // first.
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  below);
    engine::Director::getInstance()->getRunningScene()->addChild(below, 1);

    int closed = 0;
    MGameComingsoon* popup = MGameComingsoon::Layer([&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup, 2);
    frame();
    EXPECT_TRUE(popup->getWaitButton()->isVisible()) << "the newest version is installed";
    EXPECT_FALSE(popup->getDownloadButton()->isVisible());
    EXPECT_EQ(popup->getContentLabel()->getString(), GetText::shared()->getStr("1205"));
    EXPECT_EQ(popup->getContentLabel()->getOverflow(), engine::Label::Overflow::SHRINK);

    tap(engine::Vec2(10.f, 1100.f));
    EXPECT_EQ(belowTouches, 0) << "touches never reach the screens below";

    auto* update = dynamic_cast<engine::Control*>(popup->getDownloadButton());
    ASSERT_NE(update, nullptr);
    // The event goes straight to the control, so it works although the button is hidden. Asking
    // for the update makes one Java call and leaves the popup open, hence closed is still 0.
    update->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(platform::HostJavaSide::getInstance().callsTo("ShowUpdateVersionDialog").size(), 1u);
    EXPECT_EQ(closed, 0);

    engine::WeakRef<MGameComingsoon> held(popup);
    auto* wait = dynamic_cast<engine::Control*>(popup->getWaitButton());
    wait->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    // The callback runs on the click, before the closing timeline; only the removal needs the step
    // that follows.
    EXPECT_EQ(closed, 1);
    step(1.f);
    EXPECT_EQ(held.get() ? held.get()->getParent() : nullptr, nullptr) << "\"out\" removes the popup";

    // A null callback is allowed: the same button must then close the popup without calling
    // anything.
    MGameComingsoon* bare = MGameComingsoon::Layer(nullptr);
    ASSERT_NE(bare, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(bare, 2);
    engine::WeakRef<MGameComingsoon> bareHeld(bare);
    dynamic_cast<engine::Control*>(bare->getWaitButton())
        ->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    step(1.f);
    EXPECT_EQ(bareHeld.get() ? bareHeld.get()->getParent() : nullptr, nullptr)
        << "no callback: only out and removal";
}

}  // namespace
