// The rate prompt after won levels: its schedule over a run of levels with a
// dismissal and a "no", the last showing at the no-like level, the schedule
// after a restart, and a "yes" that leads to the store page and ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "TQSceneMng.h"
#include "components/Activity/EvaluateModule.h"
#include "components/PromptBox/EvaluateUI.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Control.h"

namespace {

constexpr const char* kUtils = "org/utils/lib/NativeUtils";

// Each test moves the level index by hand, asks isCanShow() and answers the popup through its
// buttons. The schedule lives partly in the EvaluateModule singleton and partly in UserDefault,
// which is why a restart can be imitated by resetting only the first.
class RatePromptTest : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        ASSERT_TRUE(launchToHomeScreen());
        java().addMethod(kUtils, "ShowEvaluateGame");
        java().addMethod(kUtils, "SendEmail");
        java().clearCalls();
    }
    static void press(engine::Node* node) {
        auto* control = dynamic_cast<engine::Control*>(node);
        ASSERT_NE(control, nullptr);
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static size_t callsTo(const char* method) { return java().callsTo(method).size(); }
    // The popup is looked up among the children of the current scene. The result is null when none
    // is shown.
    static EvaluateUI* shownPrompt() {
        EvaluateUI* prompt = nullptr;
        for (engine::Node* child : TQSceneMng::getInstance()->getCurrentScene()->getChildren())
            if (auto* p = dynamic_cast<EvaluateUI*>(child)) prompt = p;
        return prompt;
    }
};

TEST_F(RatePromptTest, TheRateScheduleOverARunOfWonLevels) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    EvaluateModule* rate = EvaluateModule::getInstance();
    EXPECT_EQ(rate->getNextShowLevel(), 12) << "a fresh player";
    std::vector<int> shown;
    // Level numbers 1 to 80: the first showing is dismissed, the second answered no,
    // the no-like level shows a last time.
    for (int number = 1; number <= 80; ++number) {
        // The stored level is an index from 0, so level number 12 is index 11; the expected lists
        // use numbers.
        GameModelController::getInstance()->setLevel(number - 1);
        if (!rate->isCanShow()) continue;
        shown.push_back(number);
        int continued = 0;
        // The callback counts into a local of this round, so it has to run before the round ends.
        // The check below wants exactly 1, even for the second showing, where three buttons are
        // pressed.
        rate->showEvaluateTips([&continued] { ++continued; });
        EvaluateUI* prompt = shownPrompt();
        ASSERT_NE(prompt, nullptr);
        QCoreLayer* screen = prompt->getScreen();
        // The number was already pushed, so size 1 is the first showing. The second showing takes
        // the last branch and the third takes the middle one.
        if (shown.size() == 1) {
            press(screen->getCcbVarByName<engine::Node>("btnClose"));
        } else if (shown.size() == 3) {
            press(screen->getCcbVarByName<engine::Node>("btnNoThanks"));
        } else {
            press(screen->getCcbVarByName<engine::Node>("btnNotLike"));
            EXPECT_EQ(prompt->getOpenAnimName(), "open3");
            press(screen->getCcbVarByName<engine::Node>("btnEmail"));
            press(screen->getCcbVarByName<engine::Node>("btnClose"));
        }
        EXPECT_EQ(continued, 1);
        frame();
    }
    // The dismissal at 12 brings the prompt back 10 levels later, at 22. The "no" at 22 moves it
    // 50 levels on, to 72, and nothing follows up to 80.
    EXPECT_EQ(shown, (std::vector<int>{12, 22, 72}));
    EXPECT_EQ(store->getIntegerForKey(EvaluateModule::kNoLikeKey, 0), 72);
    EXPECT_TRUE(store->getBoolForKey(EvaluateModule::kShowKey, false)) << "the no-like level was the last";
    EXPECT_EQ(callsTo("SendEmail"), 1u);

    // After a restart the schedule comes from the stored no-like level.
    store->setBoolForKey(EvaluateModule::kShowKey, false);
    EvaluateModule::resetForTest();
    EXPECT_EQ(EvaluateModule::getInstance()->getNextShowLevel(), 72);
}

TEST_F(RatePromptTest, YesLeadsToTheStoreAndEndsThePromptForGood) {
    GameModelController::getInstance()->setLevel(11);
    EvaluateModule* rate = EvaluateModule::getInstance();
    ASSERT_TRUE(rate->isCanShow());
    // An empty callback is allowed: this popup is answered to the end with nothing to continue.
    rate->showEvaluateTips(nullptr);
    EvaluateUI* prompt = shownPrompt();
    ASSERT_NE(prompt, nullptr);
    press(prompt->getScreen()->getCcbVarByName<engine::Node>("btnLike"));
    EXPECT_EQ(prompt->getOpenAnimName(), "open2");
    press(prompt->getScreen()->getCcbVarByName<engine::Node>("btnStore"));
    EXPECT_NE(prompt->getParent(), nullptr) << "the popup stays";
    press(prompt->getScreen()->getCcbVarByName<engine::Node>("btnNoThanks"));
    EXPECT_EQ(callsTo("ShowEvaluateGame"), 1u);
    // Indexes 11 and 71 are levels 12 and 72, where the other test does get a prompt; here the
    // "yes" has closed both for good.
    for (int index : {11, 30, 71}) {
        GameModelController::getInstance()->setLevel(index);
        EXPECT_FALSE(rate->isCanShow());
    }
}

}  // namespace
