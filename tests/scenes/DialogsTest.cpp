// The common dialogs on a launched app, each in the current scene's prompt
// layer: the busy overlay by request id, the message box's one answer, the
// tips popup that only its close button closes.
#include <gtest/gtest.h>

#include <vector>

#include "ScenesFixture.h"
#include "TQSceneMng.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/MsgBoxUI.h"
#include "components/PromptBox/TipsCommonUI.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Control.h"

namespace {

// Drives three dialogs through their own calls and through control events sent straight to their
// buttons, then checks what they show and where they hang in the scene tree. SetUp first brings
// the app to its home screen, because the dialogs attach to whatever scene the scene manager
// reports as current. The busy overlay is one shared instance whose request ids keep counting, so
// its checks depend on the calls made before them in the same test. A popup that is inspected
// after leaving the scene is retained first.
class DialogsTest : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        ASSERT_TRUE(launchToHomeScreen());
    }
    static engine::Scene* promptScene() { return TQSceneMng::getInstance()->getCurrentScene(); }
    // Sends the event to the control itself, so the press lands wherever the button lies and
    // whatever covers it. A null node or one that is no control fails here, but the assertion
    // returns only from this helper: the calling test goes on.
    static void press(engine::Node* node) {
        auto* control = dynamic_cast<engine::Control*>(node);
        ASSERT_NE(control, nullptr);
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // The prompt layer is a z order among the scene's children, not a node of its own, so the
    // parent alone would not prove that a dialog stands in it.
    static bool inPromptLayer(engine::Node* node) {
        return node->getParent() == promptScene() && node->getLocalZOrder() == TQSceneMng::kPromptZOrder;
    }
};

TEST_F(DialogsTest, TheBusyOverlayShowsTheOldestOpenRequestAndLeavesWithTheLast) {
    BustlingUI* busy = BustlingUI::getInstance();
    ASSERT_NE(busy->getScreen(), nullptr) << "its screen ui_loading";
    EXPECT_EQ(busy->getContainer()->getParent(), nullptr);
    EXPECT_FALSE(busy->getScreen()->isVisible());

    EXPECT_EQ(busy->show("T1"), 1);
    EXPECT_TRUE(inPromptLayer(busy->getContainer()));
    EXPECT_TRUE(busy->getScreen()->isVisible());
    EXPECT_EQ(busy->getShownText(), "T1");
    EXPECT_EQ(busy->show("T2"), 2);
    EXPECT_EQ(busy->getShownText(), "T1") << "a later request keeps the text";

    busy->close(7);
    EXPECT_EQ(busy->getOpenCount(), 2u) << "an id never given closes nothing";
    busy->close(1);
    EXPECT_EQ(busy->getShownText(), "T2");
    // Closes must go by id, not by count: with 2 still open, a plain countdown would take the
    // overlay away here.
    busy->close(1);
    EXPECT_EQ(busy->getOpenCount(), 1u) << "an id closed already closes nothing";
    EXPECT_TRUE(inPromptLayer(busy->getContainer()));
    busy->close(2);
    EXPECT_FALSE(busy->isBusy());
    EXPECT_EQ(busy->getContainer()->getParent(), nullptr);
    EXPECT_FALSE(busy->getContainer()->isVisible());
    busy->close(2);
    EXPECT_EQ(busy->getOpenCount(), 0u) << "closing on an idle overlay changes nothing";

    // Ids go on from 3 after the overlay was idle, so a late close of 1 or 2 cannot end this
    // request. The last close also hid the container, which has to become visible again and not
    // just return to the scene.
    EXPECT_EQ(busy->show("T3"), 3);
    EXPECT_TRUE(inPromptLayer(busy->getContainer()));
    EXPECT_TRUE(busy->getContainer()->isVisible());
    EXPECT_EQ(busy->getShownText(), "T3");
}

TEST_F(DialogsTest, TheBusyOverlayShowsNoTextOfAnIdFromTheBoundOn) {
    BustlingUI* busy = BustlingUI::getInstance();
    // The counter holds the last id given. The bound is 999999, so setting 999997 makes the next
    // three ids fall just below it, on it and past it.
    BustlingUI::setRequestCounterForTest(BustlingUI::kTextIdBound - 2);
    EXPECT_EQ(busy->show("below"), 999998);
    EXPECT_EQ(busy->show("at"), 999999);
    EXPECT_EQ(busy->show("past"), 1000000);
    // This leaves 999999 and 1000000 open. Neither is under the bound, so no new text is picked
    // and the label keeps that of a request already closed.
    busy->close(999998);
    EXPECT_EQ(busy->getShownText(), "below") << "the open ids are all from the bound on: the text stays";
    EXPECT_EQ(busy->getOpenCount(), 2u);
    busy->close(999999);
    busy->close(1000000);
    EXPECT_FALSE(busy->isBusy()) << "the overlay still leaves with the last request";
    EXPECT_EQ(busy->getContainer()->getParent(), nullptr);
    EXPECT_EQ(busy->show("again"), 1000001);
    EXPECT_EQ(busy->getShownText(), "again") << "a first request shows its text whatever its id";
    busy->close(1000001);
}

TEST_F(DialogsTest, TheBusyOverlayTextFollowsTheOldestOpenIdWhateverTheOrderOfCloses) {
    BustlingUI* busy = BustlingUI::getInstance();
    const int a = busy->show("a");
    const int b = busy->show("b");
    const int c = busy->show("c");
    // Closing the middle id leaves the oldest open, so the text stays. When a then closes, the
    // next text has to come from the ids still open: stepping on to the following id would land on
    // b, which is gone.
    busy->close(b);
    EXPECT_EQ(busy->getShownText(), "a");
    busy->close(a);
    EXPECT_EQ(busy->getShownText(), "c");
    busy->close(c);
    EXPECT_FALSE(busy->isBusy());
}

TEST_F(DialogsTest, TheMessageBoxAnswersOnceByButtonThenPlaysOutAndLeaves) {
    struct Case {
        const char* button;
        int answer;
    };
    // Each button gets a box of its own, since a box accepts one answer and is on its way out
    // after it.
    for (const Case& c : {Case{"btn_yes", MsgBoxUI::kAnswerYes}, Case{"btn_no", MsgBoxUI::kAnswerNo}}) {
        SCOPED_TRACE(c.button);
        MsgBoxUI* box = MsgBoxUI::newUI();
        ASSERT_NE(box, nullptr);
        // The scene may hold the last other reference, and the checks after "out" still read the
        // box once the scene has dropped it. The release at the end of the loop balances this.
        box->retain();
        QCoreLayer* screen = box->getScreen();
        EXPECT_FALSE(screen->getCcbVarByName<engine::Node>("btnClose")->isVisible());
        std::vector<int> answers;
        box->show("Leave?", "The team goes on without you.", [&answers](int a) { answers.push_back(a); });
        EXPECT_TRUE(inPromptLayer(box));
        EXPECT_EQ(screen->getCcbVarByName<engine::Label>("lbl_title")->getString(), "Leave?");
        EXPECT_EQ(screen->getCcbVarByName<engine::Label>("lbl_content")->getString(),
                  "The team goes on without you.");
        // The answer arrives with the press, before "out" has played, unlike the tips popup's
        // callback. The second press comes while the box is still in the scene, and a repeated
        // answer would show as a second entry in the vector.
        press(screen->getCcbVarByName<engine::Node>(c.button));
        press(screen->getCcbVarByName<engine::Node>(c.button));
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        EXPECT_TRUE(box->isClosing());
        EXPECT_EQ(box->getParent(), promptScene()) << "until \"out\" has played";
        // Steps a little past the animation's length, so that the frame which ends it and removes
        // the box has surely run.
        step(screen->getAnimTime("out") + 0.1f);
        EXPECT_EQ(box->getParent(), nullptr);
        EXPECT_EQ(answers.size(), 1u);
        box->release();
    }
}

TEST_F(DialogsTest, TheTipsPopupSwallowsTouchesAndClosesOnlyOnItsCloseButtonAfterOut) {
    int closed = 0;
    TipsCommonUI* tips = TipsCommonUI::create("tips_common", [&closed] { ++closed; });
    ASSERT_NE(tips, nullptr);
    tips->retain();
    ASSERT_TRUE(tips->open());
    EXPECT_TRUE(inPromptLayer(tips));
    // A tap anywhere is claimed by the popup: the screen below hears nothing.
    int below = 0;
    engine::Node* under = engine::Node::create();
    promptScene()->addChild(under, 0);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts first and then claims the touch, so a touch that got past the popup would leave a
    // trace. Its node sits at z order 0, under the prompt layer, which gives the popup the first
    // say.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
    engine::TouchInjector::getInstance()->tap(engine::Vec2(20.f, 20.f));
    // Runs a frame before the counts are read, so a touch delivered only with the next frame is
    // not missed.
    frame();
    EXPECT_EQ(below, 0);
    EXPECT_EQ(closed, 0);
    under->removeFromParent();
    EXPECT_EQ(tips->getParent(), promptScene());

    QCoreLayer* screen = tips->getScreen();
    press(screen->getCcbVarByName<engine::Node>(TipsCommonUI::kCloseButton));
    // Pressing again while "out" plays must not start a second closing: the count below ends at 1,
    // not 2.
    press(screen->getCcbVarByName<engine::Node>(TipsCommonUI::kCloseButton));
    EXPECT_EQ(closed, 0) << "the callback waits for \"out\"";
    step(screen->getAnimTime(TipsCommonUI::kAnimOut) + 0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(tips->getParent(), nullptr);
    tips->release();
}

TEST_F(DialogsTest, ATipsFileThatDoesNotReadShowsNothing) {
    bool closed = false;
    // An unreadable file still yields an object, and the failure shows only in what open()
    // returns. A caller that waits for the callback would wait in vain, as it does not run for a
    // popup that never opened.
    TipsCommonUI* tips = TipsCommonUI::create("no_such_tips", [&closed] { closed = true; });
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->open());
    EXPECT_EQ(tips->getParent(), nullptr);
    EXPECT_FALSE(closed);
}

}  // namespace
