// Screen buttons: one click until reset, the press zoom, the delayed click.
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "ccb/QCoreBtn.h"
#include "ccb/QCoreBtnScale.h"
#include "components/Gift/StarBoxUI.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/events/TouchInjector.h"
#include "engine/ui/ControlButton.h"

namespace {

using uiscreens_test::kFrame;
using uiscreens_test::ScreensFixture;

// Drives screen buttons with injected touches and checks when a click reaches the callback: once,
// then not again until resetButton. Two fixtures build on this one. The first holds a scale
// button, whose whole screen shrinks to 0.95 while pressed, the second a button whose control is
// bound by name from its file. Both install a callback that records into fixture members, so a
// test taps, steps time and compares. The zoom and the delayed click advance only as frames step,
// hence the waits.
class ScreenButtonsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::TouchInjector::resetForTest();
        scene = runningScene();
    }
    static engine::TouchInjector* touches() { return engine::TouchInjector::getInstance(); }
    engine::Scene* scene = nullptr;
};

// The shortcut sample: a 100 × 100 button from (270, 518), centred at (320, 568).
class ScaleButtonTest : public ScreenButtonsTest {
protected:
    void SetUp() override {
        ScreenButtonsTest::SetUp();
        QCoreLayer* screen = QCoreLayer::Layer("ShortcutDemo");
        ASSERT_NE(screen, nullptr);
        // Layer answers the base type, so the cast also checks that the file gave a scale button.
        button = dynamic_cast<QCoreBtnScale*>(screen);
        ASSERT_NE(button, nullptr);
        scene->addChild(button);
        button->setClickCallBack([this](engine::Ref* sender, engine::Control::EventType event) {
            ++clicks;
            lastSender = sender;
            lastEvent = event;
        });
    }
    QCoreBtnScale* button = nullptr;
    int clicks = 0;
    engine::Ref* lastSender = nullptr;
    // Starts as an event other than the expected one, so the check for TOUCH_UP_INSIDE cannot pass
    // without a click.
    engine::Control::EventType lastEvent = engine::Control::EventType::TOUCH_DOWN;
    const engine::Vec2 centre{320, 568};
    const engine::Vec2 outside{600, 100};
};

TEST_F(ScaleButtonTest, ShortcutLoadsAsItsClassWithAButtonOverItsWholeArea) {
    EXPECT_NE(dynamic_cast<StarBoxUI*>(button), nullptr);
    EXPECT_NE(dynamic_cast<HomeBtnProtocol*>(button), nullptr);
    QCoreButton* core = button->getQCoreButton();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->getParent(), button);
    EXPECT_EQ(core->getContentSize(), engine::Size(100, 100));
    // The position is the control's middle: (50, 50) with a size of 100 by 100 covers the parent
    // from corner to corner.
    EXPECT_EQ(core->getPosition(), engine::Vec2(50, 50));
    EXPECT_FLOAT_EQ(core->getScaleRatio(), 0.95f);
}

TEST_F(ScaleButtonTest, ClickFiresOnceUntilReset) {
    touches()->tap(centre);
    touches()->tap(centre);
    EXPECT_EQ(clicks, 1);
    // The sender is the inner control, not the button screen around it.
    EXPECT_EQ(lastSender, button->getQCoreButton());
    EXPECT_EQ(lastEvent, engine::Control::EventType::TOUCH_UP_INSIDE);
    button->resetButton();
    touches()->tap(centre);
    EXPECT_EQ(clicks, 2);
    // The corners belong to the button too.
    button->resetButton();
    // One unit in from the corner at (270, 518).
    touches()->tap(engine::Vec2(271, 519));
    EXPECT_EQ(clicks, 3);
}

TEST_F(ScaleButtonTest, PressZoomFollowsTheTouch) {
    struct Step {
        enum Kind { Began, Moved, Ended, Wait } kind;
        engine::Vec2 point;
        // Read at Wait steps only; in the other rows it merely notes the scale at that moment.
        float expectedScale;
    };
    struct Case {
        const char* what;
        bool enabled;
        std::vector<Step> steps;
        int clicks;
    };
    const engine::Vec2 c = centre, o = outside;
    // Dragging out restores the size before the finger lifts, and the release then gives no click.
    // A release in the same frame as the press still clicks, though the zoom had no time to show.
    const Case cases[] = {
        {"press and release",
         true,
         {{Step::Began, c, 1.f}, {Step::Wait, {}, 0.95f}, {Step::Ended, c, 0.95f}, {Step::Wait, {}, 1.f}},
         1},
        {"drag out and release outside",
         true,
         {{Step::Began, c, 1.f},
          {Step::Wait, {}, 0.95f},
          {Step::Moved, o, 0.95f},
          {Step::Wait, {}, 1.f},
          {Step::Ended, o, 1.f},
          {Step::Wait, {}, 1.f}},
         0},
        {"release within the zoom time",
         true,
         {{Step::Began, c, 1.f}, {Step::Ended, c, 1.f}, {Step::Wait, {}, 1.f}},
         1},
        {"disabled", false, {{Step::Began, c, 1.f}, {Step::Wait, {}, 1.f}, {Step::Ended, c, 1.f}}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clicks = 0;
        // The rows share one button, so the used click, the enabled state and the scale are all
        // set again before each of them.
        button->resetButton();
        button->setEnabled(k.enabled);
        button->setScale(1.f);
        for (const Step& s : k.steps) {
            switch (s.kind) {
                case Step::Began:
                    touches()->touchBegan(0, s.point);
                    break;
                case Step::Moved:
                    touches()->touchMoved(0, s.point);
                    break;
                case Step::Ended:
                    touches()->touchEnded(0, s.point);
                    break;
                case Step::Wait:
                    // Long enough for the zoom to finish in either direction, so the scale
                    // compared below is a final one.
                    stepSeconds(0.1f);
                    break;
            }
            if (s.kind == Step::Wait) {
                EXPECT_NEAR(button->getScale(), s.expectedScale, 1e-4f);
            }
        }
        EXPECT_EQ(clicks, k.clicks);
    }
}

TEST_F(ScaleButtonTest, EnteringTheSceneRestoresFullSize) {
    touches()->touchBegan(0, centre);
    stepSeconds(0.1f);
    ASSERT_NEAR(button->getScale(), 0.95f, 1e-4f);
    // Keeps the button alive between the removal and the new entry; once the scene holds it again,
    // this reference can go.
    button->retain();
    button->removeFromParentAndCleanup(true);
    // The press from the start was never ended. Dropping it here lets the tap below begin as a new
    // touch.
    touches()->resetForTest();
    scene->addChild(button);
    button->release();
    // No frame has stepped since the entry, so the size is set at once and not zoomed back.
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    touches()->tap(centre);
    // The interrupted press did not use up the one click.
    EXPECT_EQ(clicks, 1);
}

class CoreBtnTest : public ScreenButtonsTest {
protected:
    void SetUp() override {
        ScreenButtonsTest::SetUp();
        button = QCoreBtn::Layer("CoreBtnDemo");
        ASSERT_NE(button, nullptr);
        scene->addChild(button);
        // Keeps the senders in order, so a test can tell both how many clicks arrived and which
        // control sent them.
        button->clickCallBack = [this](engine::Ref* sender, engine::Control::EventType) {
            senders.push_back(sender);
        };
    }
    QCoreBtn* button = nullptr;
    std::vector<engine::Ref*> senders;
    const engine::Vec2 centre{100, 40};
};

TEST_F(CoreBtnTest, FileControlFiresOnceUntilReset) {
    auto* control = button->getCcbVarByName<engine::ControlButton>("btn");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(button->getFileName(), "");
    touches()->tap(centre);
    touches()->tap(centre);
    // Two taps leave one entry, the control from the file.
    EXPECT_EQ(senders, std::vector<engine::Ref*>{control});
    button->resetButton();
    touches()->tap(centre);
    EXPECT_EQ(senders.size(), 2u);
}

TEST_F(CoreBtnTest, DelayedClickCallsBackLaterWithThePendingClick) {
    button->clickDelay = 0.5f;
    touches()->tap(centre);
    EXPECT_TRUE(senders.empty());
    stepSeconds(0.4f);
    EXPECT_TRUE(senders.empty());
    // 0.4 + 0.1 s reaches the delay of 0.5 s, so the click arrives in this step and not earlier.
    stepSeconds(0.1f);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], button->getCcbVarByName<engine::ControlButton>("btn"));
    // Without a reset this tap is ignored. The wait of 1 s is twice the delay, so a second click
    // would have shown by then.
    touches()->tap(centre);
    stepSeconds(1.f);
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(CoreBtnTest, DelayedClickWhoseControlWentMeanwhileGivesNoSender) {
    std::vector<unsigned int> senderCounts;
    button->clickCallBack = [&senderCounts](engine::Ref* sender, engine::Control::EventType) {
        // Reads through the sender on purpose: a pointer to a deleted control would be used here,
        // while 0 can only stand for null, as a live object has a count of at least one.
        senderCounts.push_back(sender ? sender->getReferenceCount() : 0u);
    };
    button->clickDelay = 0.5f;
    touches()->tap(centre);
    button->getCcbVarByName<engine::ControlButton>("btn")->removeFromParentAndCleanup(true);
    stepSeconds(0.5f);
    // The pending click still calls back once, but with a null sender, so handlers of delayed
    // clicks must allow for null.
    EXPECT_EQ(senderCounts, std::vector<unsigned int>{0u});
}

TEST_F(CoreBtnTest, ResetParticleRestartsTheBoundSystem) {
    auto* sparkle = button->getCcbVarByName<engine::ParticleSystem>("sparkle");
    ASSERT_NE(sparkle, nullptr);
    sparkle->stopSystem();
    // Has to hold first, or the check after the reset would pass without any restart.
    ASSERT_FALSE(sparkle->isActive());
    button->resetParticle("sparkle");
    EXPECT_TRUE(sparkle->isActive());
    engine::LogCapture log;
    button->resetParticle("nosuch");
    EXPECT_TRUE(log.contains("ccb无这个变量nosuch"));
}

}  // namespace
