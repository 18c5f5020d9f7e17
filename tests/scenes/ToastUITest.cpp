// The toast on a launched app: one shared toast in the current scene's prompt
// layer, centred at 40 % of the window's height, a new text replacing the last.
#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "TQSceneMng.h"
#include "components/PromptBox/ToastUI.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"

namespace {

class ToastUITest : public ScenesFixture {};

TEST_F(ToastUITest, AToastShowsItsTextCentredInThePromptLayerAndANewOneReplacesIt) {
    TQSceneMng* scenes = TQSceneMng::getInstance();
    scenes->startGame();
    ASSERT_TRUE(stepUntil([scenes] { return scenes->getUIScene() && scenes->getIsStartFinished(); }, 10.f));
    ToastUI* toast = ToastUI::getInstance();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->getScreen(), nullptr) << "its screen ui_pop_tips";
    auto* label = toast->getScreen()->getCcbVarByName<engine::Label>("lbl");
    ASSERT_NE(label, nullptr);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (const char* text : {"open", "close"}) {
        SCOPED_TRACE(text);
        toast->show(text);
        EXPECT_EQ(ToastUI::getInstance(), toast) << "one toast";
        EXPECT_EQ(toast->getParent(), scenes->getCurrentScene());
        EXPECT_EQ(toast->getLocalZOrder(), TQSceneMng::kPromptZOrder);
        EXPECT_EQ(toast->getPosition(), engine::Vec2(window.width * 0.5f, window.height * 0.4f));
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        step(0.5f);
    }
}

}  // namespace
