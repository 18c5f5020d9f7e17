// The bubble-switch lesson of the third level: the highlighted shooter's tap
// swaps the bubbles and ends the lesson, OK ends it without a swap, and the
// end runs once.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/Guide/GuideLevelController.h"
#include "components/Guide/MGuideSwitchOpt.h"
#include "GetText.h"
#include "engine/2d/Label.h"
#include "engine/events/TouchInjector.h"
#include "engine/ui/Control.h"

namespace {

// Both tests start from lessonOfLevel3(), which restarts the flow at level index 2 and steps until
// the lesson node appears under the game scene. They then end the lesson in different ways and
// follow the opening's step, which stays at 15 while the lesson is up and reaches 21 once it is
// over. The colours read before and after tell whether the queue was swapped.
class SwitchLessonTest : public LevelFlowFixture {
protected:
    MGuideSwitchOpt* lessonOfLevel3() {
        useLevels(std::vector<DrawnLevel>(3, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
        launch();
        flow()->levelRestart(2);
        // Null means that no lesson appeared within 10 s; the callers assert on it before using
        // the pointer.
        if (!stepUntil([] { return lesson() != nullptr; }, 10.f)) return nullptr;
        return lesson();
    }
    static MGuideSwitchOpt* lesson() {
        // The search is also used as a polling condition from the moment of the restart, when
        // there may be no game scene yet.
        if (!game()) return nullptr;
        for (engine::Node* child : game()->getChildren())
            if (auto* l = dynamic_cast<MGuideSwitchOpt*>(child)) return l;
        return nullptr;
    }
    // The colours of the shooter's two bubbles.
    static std::pair<int, int> colours() {
        MShooterUI* queue = shooter()->getShooterUI();
        return {queue->getShootBubbleColor(0), queue->getShootBubbleColor(1)};
    }
};

TEST_F(SwitchLessonTest, TapOnTheHighlightedShooterSwapsAndEndsTheLesson) {
    MGuideSwitchOpt* opt = lessonOfLevel3();
    ASSERT_NE(opt, nullptr);
    // The lesson node is destroyed when its end has played, so after the wait only this reference
    // may be asked, not opt.
    engine::WeakRef<MGuideSwitchOpt> ref(opt);
    EXPECT_EQ(opt->getLocalZOrder(), 10002) << "in the prompt layer";
    EXPECT_EQ(opt->getLessonScreen()->getCcbVarByName<engine::Label>("lb1")->getString(),
              GetText::shared()->getStrByID(131));
    EXPECT_EQ(flow()->getTipsStep(), 15) << "the lesson holds the opening";
    const auto before = colours();
    // The shooter's switch button, inside the highlight around the shooter.
    const engine::Vec2 button = shooter()->getShooterUI()->getSwitchButtonWorldPos();
    // The button must lie near the shooter's centre for one tap to reach both the highlight and
    // the button.
    EXPECT_LT(button.distance(shooter()->getShooterUI()->getShooterUICenterWorlsPos()), 80.f);
    engine::TouchInjector::getInstance()->tap(button);
    // The finishing flag is set within the tap itself, while the node stays on the scene until its
    // timeline is over.
    EXPECT_TRUE(opt->isFinishing());
    EXPECT_TRUE(ref.get()) << "its out timeline plays first";
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 2.f));
    EXPECT_FALSE(ref.get());
    EXPECT_FALSE(GuideLevelController::getInstence()->isLessonRunning());
    EXPECT_EQ(colours(), std::make_pair(before.second, before.first)) << "the same tap swapped the bubbles";
}

TEST_F(SwitchLessonTest, OkEndsItWithoutASwapAndTheEndRunsOnce) {
    MGuideSwitchOpt* opt = lessonOfLevel3();
    ASSERT_NE(opt, nullptr);
    const auto before = colours();
    int ends = 0;
    // The callback counts the ends and then calls finishCallBack() itself, because the opening has
    // to be resumed for the wait below to succeed. Null is allowed there: it means no node to
    // remove.
    opt->setCallbackOnGuideFinished([&ends] {
        ++ends;
        GuideLevelController::getInstence()->finishCallBack(nullptr);
    });
    // Three requests to end arrive before any time passes, through both ways out. The first starts
    // the end and the others must add nothing.
    opt->onOkClick();
    opt->onClickMaskBtn();
    opt->onOkClick();
    // The callback belongs to the end of the closing timeline, so none has run yet.
    EXPECT_EQ(ends, 0) << "after out";
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 2.f));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(lesson(), nullptr);
}

}  // namespace
