// The bottom bar on the launched home screen: its buttons turn the pager, its
// highlight follows the pager, and its badges.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "components/HomeUI/HomePages.h"
#include "components/HomeUI/NavgationBar.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "engine/2d/Label.h"

namespace {
// Drives the bottom bar of a launched home screen with real taps, pager turns and setter calls,
// then reads the result back from node visibility, label text and positions. The fixture launches
// the home page before a test body runs, so the tests start from the home page with its button
// lit. A button counts as selected when its child tagged 1 is shown and its child tagged 0 is
// hidden. Page changes need steps of simulated time before they can be checked, while badge
// changes are checked right after the call.
bool selected(engine::Node* node) {
    return node->getChildByTag(1)->isVisible() && !node->getChildByTag(0)->isVisible();
}

// Takes the first direct child that is a label and does not search deeper. A badge without a label
// gives an empty string, so a comparison with "3" fails instead of crashing.
std::string countText(engine::Node* badge) {
    for (engine::Node* child : badge->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    return "";
}
}  // namespace

class NavigationBarTest : public HomeFixture {
protected:
    // The base setup has to come first, and the bar can be fetched only once the home screen
    // exists. A failed ASSERT here makes gtest skip the test body, so the tests use the pointer
    // without checking it again.
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
        bar = home()->getNavBar();
        ASSERT_NE(bar, nullptr);
    }
    engine::Node* badge(const char* name) { return bar->getBarScreen()->getCcbVarByName<engine::Node>(name); }
    NavgationBar* bar = nullptr;
};

TEST_F(NavigationBarTest, SitsUnderThePagerAndHighlightsTheHomePage) {
    EXPECT_EQ(bar->getParent(), home());
    EXPECT_FLOAT_EQ(bar->getPosition().y, 0.f);
    EXPECT_EQ(NavgationBar::lastHighlightedPage(), HomePage_Home);
    for (int i = 0; i < NavgationBar::kButtonCount; ++i) {
        engine::Node* button = bar->getButton(i);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(selected(button), i == HomePage_Home) << i;
        // The button's parent carries the same pair of tagged children, so both levels have to
        // switch together.
        EXPECT_EQ(selected(button->getParent()), i == HomePage_Home) << i;
    }
    // Page 2 of five: the highlight over the middle fifth of the bar.
    const engine::Size parent = bar->getHighlight()->getParent()->getContentSize();
    // Page i is centred at (i + 0.5) fifths of the width: on a parent 500 wide, page 2 sits at
    // 250.
    EXPECT_NEAR(bar->getHighlight()->getPositionX(), 2.5f * parent.width / 5.f, 0.01f);
    EXPECT_FLOAT_EQ(bar->getHighlight()->getPositionY(), parent.height * 0.5f);
}

TEST_F(NavigationBarTest, ATapTurnsThePagerAndTheHighlightFollows) {
    engine::Node* shop = bar->getButton(HomePage_Shop);
    // The tap goes in at the button's world position and so passes through touch handling, instead
    // of calling the bar's handler directly.
    engine::TouchInjector::getInstance()->tap(worldOf(shop));
    step(0.05f);
    HomePages* pager = home()->getHomePage();
    EXPECT_EQ(pager->getTargetPageIndex(), HomePage_Shop);
    EXPECT_TRUE(selected(shop));
    EXPECT_FALSE(selected(bar->getButton(HomePage_Home)));
    // The target is already the shop slot while the highlight itself is still on its way.
    EXPECT_EQ(bar->getHighlightTarPos(), shop->getParent()->getPosition());
    // Not at once: the strip slides, the highlight with it.
    const float midway = bar->getHighlight()->getPositionX();
    step(2.f);
    const engine::Size parent = bar->getHighlight()->getParent()->getContentSize();
    const float settled = bar->getHighlight()->getPositionX();
    // The shop lies left of home, so x must still fall after the first 0.05 s. A highlight that
    // jumped at once would give two equal values and fail here.
    EXPECT_LT(settled, midway);
    EXPECT_NEAR(settled, 0.5f * parent.width / 5.f, 1.f);
    EXPECT_EQ(NavgationBar::lastHighlightedPage(), HomePage_Shop);

    // A turn from elsewhere (the coin bar's "+", say) moves the highlight too.
    pager->turn2page(HomePage_RankList, true);
    step(0.05f);
    EXPECT_TRUE(selected(bar->getButton(HomePage_RankList)));
    EXPECT_FALSE(selected(shop));
}

TEST_F(NavigationBarTest, Badges) {
    EXPECT_FALSE(badge("tips_giftlife")->isVisible());
    EXPECT_FALSE(badge("tips_guild")->isVisible());

    struct Case {
        bool mark;
        int count;
        bool visible;
        const char* text;
    };
    // The mark wins over the count: {true, 7} shows "!", not "7". Without the mark, zero and
    // negative counts hide the badge. The order also takes the same badge from shown to hidden and
    // back, and a null text skips the label check for a hidden badge.
    for (const Case& c : {Case{true, 7, true, "!"}, Case{false, 3, true, "3"}, Case{false, 0, false, nullptr},
                          Case{true, 0, true, "!"}, Case{false, -2, false, nullptr}}) {
        bar->setGuildTag(c.mark, c.count);
        EXPECT_EQ(badge("tips_guild")->isVisible(), c.visible) << c.mark << c.count;
        if (c.text) EXPECT_EQ(countText(badge("tips_guild")), c.text);
    }

    bar->setGiftLifeCnt(3);
    EXPECT_TRUE(badge("tips_giftlife")->isVisible());
    EXPECT_EQ(countText(badge("tips_giftlife")), "3");
    // A two-digit count is written out in full.
    bar->setGiftLifeCnt(12);
    EXPECT_EQ(countText(badge("tips_giftlife")), "12");
    bar->setGiftLifeCnt(0);
    EXPECT_FALSE(badge("tips_giftlife")->isVisible());

    bar->setShopRedTag(true);
    EXPECT_TRUE(bar->getRedTagShop()->isVisible());
    bar->setShopRedTag(false);
    EXPECT_FALSE(bar->getRedTagShop()->isVisible());
}

TEST_F(NavigationBarTest, TheCoinBarsVideoBadgeIsTheShopBadge) {
    GoldCoinBarUI* coins = GoldCoinBarUI::loadFromCCBI();
    ASSERT_NE(coins, nullptr);
    home()->addChild(coins);
    EXPECT_FALSE(bar->getRedTagShop()->isVisible());
    coins->redpointAddForVideoAd();
    EXPECT_TRUE(bar->getRedTagShop()->isVisible());
    coins->redpointRemoveForVideoAd();
    EXPECT_FALSE(bar->getRedTagShop()->isVisible());
    // The first coin bar is removed with its badge still on, so the last check proves that loading
    // a new bar clears the shop badge.
    coins->redpointAddForVideoAd();
    coins->removeFromParent();
    home()->addChild(GoldCoinBarUI::loadFromCCBI());
    EXPECT_FALSE(bar->getRedTagShop()->isVisible()) << "a new coin bar starts without the video badge";
}
