// The coin counters: the coin bar's shown number and its clamps, the coin
// button's count with its sparkle, and the video badge by the settings.
#include <gtest/gtest.h>

#include "components/Setting/SettingModule.h"
#include "components/Shop/GoldButton.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "shop/ShopFixture.h"

namespace {

class CoinCountersTest : public ShopFixture {
protected:
    GoldCoinBarUI* barOnScreen() {
        GoldCoinBarUI* bar = GoldCoinBarUI::loadFromCCBI();
        if (bar) home()->addChild(bar);
        return bar;
    }
};

TEST_F(CoinCountersTest, TheBarsShownNumberStaysWithinTheCoinsHeld) {
    holdCoins(100);
    GoldCoinBarUI* bar = barOnScreen();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getShownGold(), 100) << "entering the scene shows the coins held";
    const struct {
        const char* what;
        int shownBefore;
        int add;  // negative: subGold
        int shownAfter;
    } cases[] = {
        {"a landing coin", 50, 1, 51},
        {"never past the coins held", 99, 5, 100},
        {"spent for a doubled reward", 100, -30, 70},
        {"a spend of more than shown stops at 0", 20, -30, 0},
    };
    for (const auto& c : cases) {
        bar->refreshUI();
        bar->subGold(100 - c.shownBefore);
        ASSERT_EQ(bar->getShownGold(), c.shownBefore) << c.what;
        if (c.add >= 0)
            bar->addGold(c.add);
        else
            bar->subGold(-c.add);
        EXPECT_EQ(bar->getShownGold(), c.shownAfter) << c.what;
    }
    // "CustomEvent_GoldUpdated" makes every bar read the inventory again.
    holdCoins(7);
    bar->updateGoldNum();
    EXPECT_EQ(bar->getShownGold(), 7);
}

TEST_F(CoinCountersTest, TheButtonCountsUpWithASparkleAndNeverBelowZero) {
    ShopPopupUI::getInstance()->open(nullptr);
    GoldButton* button = ShopPopupUI::getInstance()->getGoldButton();
    ASSERT_NE(button, nullptr);
    holdCoins(40);
    button->refreshForce();
    EXPECT_EQ(button->getShownCoins(), 40);
    const struct {
        int delta;
        int shown;
        bool sparkle;
    } cases[] = {{10, 50, true}, {0, 50, false}, {-20, 30, false}, {-100, 0, false}};
    engine::Node* icon = button->getCcbVarByName<engine::Node>("icon_gold");
    ASSERT_NE(icon, nullptr);
    for (const auto& c : cases) {
        const size_t sparklesBefore = icon->getChildrenCount();
        button->alterGold(c.delta);
        const bool sparkled = icon->getChildrenCount() > sparklesBefore;
        EXPECT_EQ(button->getShownCoins(), c.shown) << c.delta;
        EXPECT_EQ(sparkled, c.sparkle) << c.delta;
        EXPECT_EQ(button->getRunningSequenceName() == "add", c.sparkle) << c.delta;
        step(1.f);
    }
}

TEST_F(CoinCountersTest, TheVideoBadgeFollowsTheSettingsSwitch) {
    // Server time is not known in the tests: the shop video's cooldown counts as running.
    EXPECT_FALSE(barOnScreen()->hasVideoBadge());
    GoldCoinBarUI* bar = barOnScreen();
    bar->redpointAddForVideoAd();
    EXPECT_TRUE(bar->hasVideoBadge());
    SettingModule::getInstance()->setVideoAdEnable(false);
    EXPECT_FALSE(bar->hasVideoBadge()) << "switching video ads off hides the badge at once";
    SettingModule::getInstance()->setVideoAdEnable(true);
    EXPECT_FALSE(bar->hasVideoBadge()) << "switching them on shows nothing while the bar stays";
}

}  // namespace
