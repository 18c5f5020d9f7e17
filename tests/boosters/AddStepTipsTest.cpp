// The extra-shots-for-coins popup: shown modal on the prompt layer, it tells
// its caller once which button was pressed, then leaves.
#include <gtest/gtest.h>

#include <vector>

#include "TQSceneMng.h"
#include "components/SkillsModule/BirdAddStepByCoinTipsUI.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

// The game is launched before the test body, so that the popup has a running scene to be shown in.
class AddStepTipsTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        launch();
    }
};

TEST_F(AddStepTipsTest, EachButtonAnswersOnceAndThePopupLeaves) {
    struct Case {
        const char* button;
        bool goOn;
    };
    const Case cases[] = {{"btn_continue", true}, {"btn_close", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<bool> answers;
        BirdAddStepByCoinTipsUI* tips =
            BirdAddStepByCoinTipsUI::popup([&answers](bool goOn) { answers.push_back(goOn); });
        ASSERT_NE(tips, nullptr);
        // The popup may be destroyed while it leaves, so it is watched through a weak reference;
        // the last check accepts a freed popup or a detached one.
        engine::WeakRef<BirdAddStepByCoinTipsUI> held(tips);
        EXPECT_NE(tips->getParent(), nullptr) << "on the prompt layer";
        auto* button = tips->getCcbVarByName<engine::Control>(c.button);
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        // The second press comes before any frame has run, while the popup is still up, so the
        // popup itself has to ignore it.
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        step(1.f);
        EXPECT_EQ(answers, std::vector<bool>{c.goOn}) << "one answer, however often pressed";
        EXPECT_TRUE(!held.get() || !held.get()->getParent()) << "the popup leaves after its out timeline";
    }
}

}  // namespace
