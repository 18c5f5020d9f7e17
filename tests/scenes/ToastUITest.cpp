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

// Toast and label are looked up once, before the loop, so the second pass finds the new text in
// the very label that held the first one.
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
        // The place comes from the window's size, not from the toast's own: in a window 1000 high
        // the toast sits at y 400.
        EXPECT_EQ(toast->getPosition(), engine::Vec2(window.width * 0.5f, window.height * 0.4f));
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        // Thirty frames pass, so the second text arrives while the toast has already been on
        // stage, not in the frame of the first show.
        step(0.5f);
    }
}

TEST_F(ToastUITest, AMutableToastIsAScreenOfItsOwnForEachText) {
    TQSceneMng* scenes = TQSceneMng::getInstance();
    scenes->startGame();
    ASSERT_TRUE(stepUntil([scenes] { return scenes->getUIScene() && scenes->getIsStartFinished(); }, 10.f));
    ToastUI* toast = ToastUI::getInstance();
    ASSERT_NE(toast, nullptr);
    // The shared toast gets its text first and is read last, so a mutable toast writing into the
    // shared screen would show up as a wrong text there.
    toast->show("shared");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    QCoreLayer* first = toast->showMutable("first");
    QCoreLayer* second = toast->showMutable("second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, toast->getScreen());
    const struct {
        QCoreLayer* screen;
        const char* text;
    } cases[] = {{first, "first"}, {second, "second"}, {toast->getScreen(), "shared"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = c.screen->getCcbVarByName<engine::Label>("lbl");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text) << "each keeps its own text";
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        // No frame runs between the shows and this check, so the sequence started by a show cannot
        // have ended yet.
        EXPECT_EQ(c.screen->getRunningSequenceName(), "1");
    }
    // The shared screen is left out here: its toast node takes this parent, order and position,
    // while a mutable screen carries them itself.
    for (QCoreLayer* screen : {first, second}) {
        EXPECT_EQ(screen->getParent(), scenes->getCurrentScene());
        EXPECT_EQ(screen->getLocalZOrder(), TQSceneMng::kPromptZOrder);
        EXPECT_EQ(screen->getPosition(), engine::Vec2(window.width * 0.5f, window.height * 0.4f));
    }
}

}  // namespace
