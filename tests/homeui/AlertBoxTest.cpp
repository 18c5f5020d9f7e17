// The alert box: read from the caller's UI file, modal, its two buttons and
// their callbacks in order, each button and the close once.
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "components/PromptBox/MAlertBox.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInjector.h"
#include "engine/ui/ControlButton.h"

namespace {

// Presses the box by calling its handlers directly, while the callbacks append to a vector whose
// contents then show both order and repetition. show() opens the box and wires the two callbacks;
// the tests call the handlers and step time until the box has removed itself. The callbacks hold
// only the vector's address, so it must outlive any press on the box.
class AlertBoxTest : public HomeFixture {
protected:
    MAlertBox* show(const char* file, std::vector<std::string>* calls) {
        MAlertBox* box = MAlertBox::Show(file, "A title", "Some text");
        if (!box) return nullptr;
        box->setContinueCallback([calls] { calls->push_back("continue"); });
        box->setCloseCallback([calls] { calls->push_back("close"); });
        return box;
    }
};

TEST_F(AlertBoxTest, ContinueRunsBothCallbacksCloseOnlyItsOwnAndEachOnce) {
    launchToHomePage();
    for (const char* file : {"tips_notification_1", "tips_crownbox", "tips_starbox"}) {
        SCOPED_TRACE(file);
        std::vector<std::string> calls;
        MAlertBox* box = show(file, &calls);
        ASSERT_NE(box, nullptr);
        // The box goes away by itself once its out timeline ends, so after the step the raw
        // pointer may not be used; only the weak reference can tell.
        engine::WeakRef<MAlertBox> ref(box);
        EXPECT_EQ(box->getParent(), engine::Director::getInstance()->getRunningScene());
        EXPECT_EQ(box->getLocalZOrder(), 10002);
        EXPECT_EQ(box->getCcbVarByName<engine::Label>("title")->getString(), "A title");
        EXPECT_EQ(box->getCcbVarByName<engine::Label>("content")->getString(), "Some text");
        auto* button = engine::ControlButton::create();
        box->onClickContinue(button);
        EXPECT_FALSE(button->isEnabled()) << "the pressed button disables itself";
        // Both further presses come while out is still playing, the time when a second payout or
        // close could slip in; calls must stay at its two entries.
        box->onClickContinue(button);
        box->onCloseClick(button);
        EXPECT_EQ(calls, (std::vector<std::string>{"continue", "close"}));
        EXPECT_TRUE(ref.get()) << "its out timeline plays first";
        step(1.f);
        EXPECT_FALSE(ref.get()) << "removed at the end of out";
    }
    std::vector<std::string> calls;
    MAlertBox* box = show("tips_notification_1", &calls);
    ASSERT_NE(box, nullptr);
    // The close handler has to accept a null sender as well.
    box->onCloseClick(nullptr);
    box->onCloseClick(nullptr);
    step(1.f);
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
}

TEST_F(AlertBoxTest, IsModalAndRefusesAFileOfAnotherScreen) {
    launchToHomePage();
    std::vector<std::string> calls;
    ASSERT_NE(show("tips_notification_1", &calls), nullptr);
    int reached = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&reached](engine::Touch*, engine::Event*) {
        ++reached;
        return false;
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Zero means something only if this listener is served after the box: it would count the tap
    // if the box let it through.
    dispatcher->addEventListenerWithFixedPriority(below, 1);
    engine::TouchInjector::getInstance()->tap(engine::Vec2(10.f, 10.f));
    frame();
    EXPECT_EQ(reached, 0) << "the box swallows every touch";
    // The listener captures the local counter by reference, so it is taken out before the test
    // returns.
    dispatcher->removeEventListener(below);
    EXPECT_EQ(MAlertBox::Show("Comingsoon", "t", "c"), nullptr) << "its root is no alert box";
    EXPECT_TRUE(calls.empty());
}

}  // namespace
