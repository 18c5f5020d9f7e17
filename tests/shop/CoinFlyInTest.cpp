// The coin fly-in: its burst by total, the screen lock while it runs, and the
// coins counted on the shop's coin button or the home top bar so that every
// landing plus the finish adds up to the total.
#include <gtest/gtest.h>

#include "components/HomeUI/MTopbar.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/GoldButton.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "engine/base/Log.h"
#include "shop/ShopFixture.h"

namespace {

class CoinFlyInTest : public ShopFixture {
protected:
    static bool locked() {
        return engine::Director::getInstance()->getRunningScene()->getChildByTag(AddGoldUI::kLockTag) !=
               nullptr;
    }
    static GoldButton* shopButton() { return ShopPopupUI::getInstance()->getGoldButton(); }
};

TEST_F(CoinFlyInTest, TheBurstAndSoundFollowTheTotal) {
    const struct {
        int n;
        const char* file;
        const char* sound;
    } cases[] = {{2000, "ui_jinbishouji2000", "sg_a_25.mp3"}, {1000, "ui_jinbishouji1000", "sg_a_25.mp3"},
                 {500, "ui_jinbishouji500", "sg_a_25.mp3"},   {100, "ui_jinbishouji15", "sg_a_24.mp3"},
                 {99, "ui_jinbishouji9", "sg_a_14.mp3"},      {2, "ui_jinbishouji9", "sg_a_14.mp3"},
                 {1, "ui_jinbishouji1", "sg_a_14.mp3"},       {0, "ui_jinbishouji9", "sg_a_14.mp3"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(AddGoldUI::effectFileFor(c.n), c.file) << c.n;
        EXPECT_STREQ(AddGoldUI::soundFor(c.n), c.sound) << c.n;
    }
}

TEST_F(CoinFlyInTest, WithTheShopOpenItsButtonCountsUpToExactlyTheTotal) {
    const struct {
        int total;
        int coins;  // in the burst of that total
        int perCoin;
    } cases[] = {{0, 9, 0}, {1, 1, 1}, {25, 9, 2}, {100, 15, 6}, {123456, 30, 4115}};
    ShopPopupUI::getInstance()->open(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        shopButton()->setGold(0);
        int done = 0;
        bool lockedAtDone = false;
        AddGoldUI* flyIn = AddGoldUI::show(c.total, AddGoldUI::windowCentre(), [&] {
            ++done;
            lockedAtDone = locked();
        });
        ASSERT_NE(flyIn, nullptr);
        EXPECT_EQ(flyIn->getCoinCount(), c.coins);
        EXPECT_FLOAT_EQ(flyIn->getCoinValue(), static_cast<float>(c.perCoin));
        EXPECT_TRUE(locked()) << "touches are blocked while the coins fly";
        std::vector<int> shown{0};
        ASSERT_TRUE(stepUntil(
            [&] {
                if (shopButton()->getShownCoins() != shown.back())
                    shown.push_back(shopButton()->getShownCoins());
                return done > 0;
            },
            10.f));
        EXPECT_EQ(shopButton()->getShownCoins(), c.total);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(lockedAtDone) << "done runs before the lock goes";
        EXPECT_FALSE(locked());
        // Every landing counts the coin value; the finish adds what is left.
        for (size_t i = 1; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], c.perCoin) << i;
        step(1.f);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(CoinFlyInTest, OnTheHomeScreenTheTopBarCountsUpAndEndsOnTheCoinsHeld) {
    ASSERT_TRUE(stepUntil([] { return home()->getMHomeLayer() != nullptr; }, 10.f));
    MTopbar* bar = MTopbar::getInstance();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getGoldCoinBar(), nullptr) << "the home page's top bar holds the coin bar";
    holdCoins(25);
    bar->getGoldCoinBar()->refreshUI();
    bar->getGoldCoinBar()->subGold(25);  // shown before the coins arrive
    EXPECT_EQ(bar->getGoldCoinBar()->getShownGold(), 0);
    AddGoldUI::show(25, AddGoldUI::windowCentre(), nullptr);
    ASSERT_TRUE(stepUntil([] { return !locked(); }, 10.f));
    EXPECT_EQ(bar->getGoldCoinBar()->getShownGold(), 25);
}

TEST_F(CoinFlyInTest, ABurstWithoutCoinsFinishesAtOnceAndUnlocks) {
    // A burst file that holds no coin, found before the sample's.
    const std::string folder = tempDir() + "empty_burst/";
    auto* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder));
    std::vector<uint8_t> empty;
    ASSERT_TRUE(files->readFile(TEST_BUILD_DIR "/data/ui_goldcoin_lizi.zuvream", &empty));
    ASSERT_TRUE(files->writeDataToFile(empty, folder + "ui_jinbishouji9.zuvream"));
    files->addSearchPath(folder, true);

    ShopPopupUI::getInstance()->open(nullptr);
    shopButton()->setGold(0);
    int done = 0;
    engine::LogCapture log;
    EXPECT_EQ(AddGoldUI::show(25, AddGoldUI::windowCentre(), [&] { ++done; }), nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(locked());
    EXPECT_EQ(shopButton()->getShownCoins(), 25) << "the whole total counted at once";
    EXPECT_TRUE(log.contains("no coins"));
}

}  // namespace
