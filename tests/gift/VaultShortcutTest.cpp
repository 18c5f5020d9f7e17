// The vault's home button and its tips popup: hidden while the vault is
// locked, the count and fill bar with the filling or full timeline, redrawn
// on each change of the count while on the home page, a tap opening the
// tips or the full-vault popup, one close of the tips, and the button taking
// only its own listener of the count with it when it leaves.
#include <gtest/gtest.h>

#include <string>

#include "VaultPopupFixture.h"
#include "components/Gift/VaultGoldCoinsCollectionFullUI.h"
#include "components/Gift/VaultShortcutUI.h"
#include "components/Gift/VaultTipsUI.h"
#include "components/HomeUI/MHomeLayer.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/events/EventListenerCustom.h"

namespace {

class VaultShortcutTest : public VaultPopupFixture {
protected:
    static MHomeLayer* page() { return home() ? home()->getMHomeLayer() : nullptr; }
    static VaultShortcutUI* button() {
        return page() ? page()->getCcbVarByName<VaultShortcutUI>("vault_shortcut") : nullptr;
    }
    static std::string count(QCoreLayer* screen, const char* label) {
        return screen->getCcbVarByName<engine::Label>(label)->getString();
    }
    static float percent(QCoreLayer* screen, const char* bar) {
        return screen->getCcbVarByName<engine::ProgressTimer>(bar)->getPercentage();
    }
};

TEST_F(VaultShortcutTest, ALockedVaultKeepsTheButtonOffTheHomePage) {
    ASSERT_NE(button(), nullptr) << "the home page's file holds the button";
    page()->relocate();
    EXPECT_FALSE(button()->isShow());
    EXPECT_FALSE(button()->isVisible());

    vault()->setUnlockStatus(true);
    page()->relocate();
    EXPECT_TRUE(button()->isShow());
    EXPECT_TRUE(button()->isVisible());
}

TEST_F(VaultShortcutTest, TheButtonShowsTheCountAndOpensTipsOrTheFullVault) {
    vault()->setUnlockStatus(true);
    vault()->setCollectionGoldCoins(250);
    EXPECT_EQ(count(button(), "lbl_goldcoins"), "250") << "redrawn by the change";
    EXPECT_FLOAT_EQ(percent(button(), "valut_progress"), 50.f);
    EXPECT_EQ(button()->getRunningSequenceName(), VaultShortcutUI::kFillingTimeline);

    button()->onClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    VaultTipsUI* tips = shown<VaultTipsUI>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(count(tips, "lbl_gold_count"), "250");
    EXPECT_FLOAT_EQ(percent(tips, "progress_gold"), 50.f);
    EXPECT_EQ(shown<VaultGoldCoinsCollectionFullUI>(), nullptr);
    tips->onClickContinue();
    ASSERT_TRUE(stepUntil([] { return shown<VaultTipsUI>() == nullptr; }, 2.f));

    vault()->setCollectionGoldCoins(900);
    EXPECT_EQ(count(button(), "lbl_goldcoins"), "500");
    EXPECT_FLOAT_EQ(percent(button(), "valut_progress"), 100.f);
    EXPECT_EQ(button()->getRunningSequenceName(), VaultShortcutUI::kFullTimeline);
    button()->onClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    VaultGoldCoinsCollectionFullUI* full = shown<VaultGoldCoinsCollectionFullUI>();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getRunningSequenceName(), "in_1");
    EXPECT_EQ(full->getCloseTimeline(), "out");
    EXPECT_EQ(shown<VaultTipsUI>(), nullptr);
}

TEST_F(VaultShortcutTest, TipsContinuePressedTwiceClosesOnce) {
    int closed = 0;
    VaultTipsUI* tips = VaultTipsUI::popup([&closed] { ++closed; });
    ASSERT_NE(tips, nullptr);
    tips->onClickContinue();
    EXPECT_EQ(closed, 1) << "the callback runs at once";
    EXPECT_EQ(tips->getRunningSequenceName(), "out");
    step(0.1f);
    tips->onClickContinue();
    ASSERT_TRUE(stepUntil([] { return shown<VaultTipsUI>() == nullptr; }, 2.f));
    EXPECT_EQ(closed, 1);
}

// The button leaving the scene takes its own listener of the vault's count,
// not every listener of the event: another screen's stays.
TEST_F(VaultShortcutTest, LeavingTheSceneRemovesOnlyTheButtonsOwnListener) {
    vault()->setUnlockStatus(true);
    int heard = 0;
    engine::EventListenerCustom* other = director()->getEventDispatcher()->addCustomEventListener(
        VaultModule::kGoldcoinsChangedEvent, [&heard](engine::EventCustom*) { ++heard; });
    VaultShortcutUI* shortcut = button();
    ASSERT_NE(shortcut, nullptr);
    shortcut->retain();
    engine::Node* column = shortcut->getParent();
    shortcut->removeFromParent();

    vault()->setCollectionGoldCoins(120);
    EXPECT_EQ(heard, 1) << "another screen's listener still hears the change";
    EXPECT_EQ(count(shortcut, "lbl_goldcoins"), "0") << "the button that left does not";

    column->addChild(shortcut);
    EXPECT_EQ(count(shortcut, "lbl_goldcoins"), "120") << "back in the scene it draws the count";
    vault()->setCollectionGoldCoins(130);
    EXPECT_EQ(count(shortcut, "lbl_goldcoins"), "130");
    EXPECT_EQ(heard, 2);
    shortcut->release();
    director()->getEventDispatcher()->removeEventListener(other);
}

}  // namespace
