// The prize wheel's preview popup and home button: both closed with the
// wheel, the preview's prizes of the grade, its close and its way to the next
// level, and the button opening the wheel on a full bar, the preview otherwise.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "components/Activity/JackPot/RouletteLevelTipsUI.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Activity/JackPot/RouletteTipsUI.h"
#include "components/Activity/JackPot/RouletteUI.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/Shop/ShopItems.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"

namespace {

// Each test starts on the loaded home page, since the button is a named node of that page. The
// launch leaves the wheel closed at its first grade, so a test that needs another state sets it up
// itself.
class RouletteTipsTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
    }
    static RouletteLevelTipsUI* button() { return page()->getCcbVarByName<RouletteLevelTipsUI>("roulette_shortcut"); }
};

TEST_F(RouletteTipsTest, TheClosedWheelKeepsBothHidden) {
    EXPECT_FALSE(RouletteTipsUI::isReady());
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isShow());
    EXPECT_FALSE(button()->isVisible());
    EXPECT_EQ(button()->getNeeded(), 2);
    EXPECT_EQ(button()->getCcbVarByName<engine::Label>("lb_prize")->getString(), "1000");
}

TEST_F(RouletteTipsTest, ThePreviewShowsTheGradesPrizesAndClosesIntoItsCallback) {
    // The grade goes up before the popup opens, because the labels are read straight after popup()
    // with no frame between. The first prize is then 3000, against the 1000 the button shows
    // before any upgrade.
    RouletteModule::getInstance()->upgrade();  // grade 2
    int closed = 0;
    RouletteTipsUI* tips = RouletteTipsUI::popup([&closed] { ++closed; });
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getCcbVarByName<QCoreLayer>("item_0")->getCcbVarByName<engine::Label>("lbNum")->getString(), "3000");
    EXPECT_EQ(tips->getCcbVarByName<ShopItems>("item_3")->getCcbVarByName<engine::Label>("lbl_cnt")->getString(), "x2");
    EXPECT_EQ(tips->getCcbVarByName<engine::Label>("lb_jackpot")->getString(), "x50000");
    tips->onCloseClick();
    // The callback is awaited for up to 3 s rather than expected within onCloseClick(), and the
    // popup must be gone by the time it has run.
    ASSERT_TRUE(stepUntil([&closed] { return closed == 1; }, 3.f));
    EXPECT_EQ(shown<RouletteTipsUI>(), nullptr);

    RouletteTipsUI::popup(nullptr)->onCloseClick();  // an empty callback runs nothing
    step(1.f);
    EXPECT_EQ(closed, 1);
}

TEST_F(RouletteTipsTest, ThePreviewSendsThePlayerToTheLastLevelOfTheCatalogueAtMost) {
    // Five levels past the catalogue's end would lead outside it. The expected level is one below
    // the maximum: a catalogue of 100 levels would give 99.
    MPlayerData::getInstance()->unLockLevel(MMapData::getInstance()->getMaxLevel() + 5, 3);
    RouletteTipsUI* tips = RouletteTipsUI::popup(nullptr);
    tips->onButtonClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(stepUntil([] { return shown<MLevelLayer>() != nullptr; }, 3.f));
    EXPECT_EQ(shown<MLevelLayer>()->getLevel(), MMapData::getInstance()->getMaxLevel() - 1);
}

TEST_F(RouletteTipsTest, TheButtonOpensTheWheelOnAFullBarAndThePreviewOtherwise) {
    // Progress is counted from the player's own last level, so the test doesn't depend on where a
    // fresh player stands.
    const int start = MPlayerData::getInstance()->getLastLevel();
    MPlayerData::getInstance()->unLockLevel(start + 1, 3);
    button()->refreshProgress();
    ASSERT_EQ(button()->getPassed(), 1);
    button()->onClick();
    EXPECT_NE(shown<RouletteTipsUI>(), nullptr);
    // The wheel is a shared instance that can be asked for while closed, so its parent tells
    // whether it is open: null off screen, the running scene once shown. One passed level of the
    // two needed must not open it.
    EXPECT_EQ(RouletteUI::getInstance()->getParent(), nullptr);
    MPlayerData::getInstance()->unLockLevel(start + 2, 3);
    button()->refreshProgress();
    ASSERT_EQ(button()->getPassed(), 2);
    button()->onClick();
    EXPECT_EQ(RouletteUI::getInstance()->getParent(), director()->getRunningScene());
}

}  // namespace
