// The gifted-lives page on the launched home page: a row per stored gift,
// the empty note and the navigation bar's badge, a use flying a heart to the
// lives counter that adds the life and drops the gift (a gift whose use cannot
// be saved gives no life, one used is never used again whatever kills the
// game), refusals while lives are full or unlimited, and refreshes on the end
// of gift requests only.
#include <gtest/gtest.h>

#include "components/Guild/WebProtocol.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Social/LivesGiftItemUI.h"
#include "components/Social/LivesGiftListUI.h"
#include "components/Social/UserInfoModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "homeui/HomeFixture.h"
#include "support/WriteFail.h"
#include "support/WriteKill.h"

namespace {

// Puts gifts in the UserInfoModule store, opens the page over the launched home page, presses a
// row's use button and steps frames until the heart has landed. Three things are watched apart:
// the stored gifts, the player's life count and the page's own list, which can lag behind the
// store until a refresh. A use first takes the gift out of the store and adds the life later, when
// the heart arrives, so tests must step time between the two checks. Resetting the singletons
// stands in for a restart, since the next access reads the saved state again.
class GiftedLivesPageTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
        UserInfoModule::resetForTest();
    }
    static UserInfoModule* gifts() { return UserInfoModule::getInstance(); }
    // Gives null when the page can't be made, so callers assert on the result before using it.
    // Gifts meant to show from the start must be stored before this call, as a later addition
    // waits for a refresh.
    LivesGiftListUI* openPage() {
        LivesGiftListUI* page = LivesGiftListUI::newUI(engine::Size(640, 1136));
        if (page) director()->getRunningScene()->addChild(page);
        return page;
    }
    // False stands for a missing home page, bar, screen or node as well as for a badge that is
    // hidden.
    static bool badgeShown() {
        NavgationBar* bar = home() ? home()->getNavBar() : nullptr;
        QCoreLayer* screen = bar ? bar->getBarScreen() : nullptr;
        engine::Node* badge = screen ? screen->getCcbVarByName<engine::Node>("tips_giftlife") : nullptr;
        return badge && badge->isVisible();
    }
    static bool noGiftsShown(LivesGiftListUI* page) {
        engine::Node* note = page->getCcbVarByName<engine::Node>("node_nogifts");
        return note && note->isVisible();
    }
    // Asks the page for the cell as the table would, then finds the row inside it by its tag. Null
    // means no cell, no child with that tag, or a child of another type.
    static LivesGiftItemUI* rowAt(LivesGiftListUI* page, int i) {
        engine::TableViewCell* cell = page->tableCellAtIndex(page->getTableView(), i);
        return cell ? dynamic_cast<LivesGiftItemUI*>(cell->getChildByTag(LivesGiftListUI::kRowTag)) : nullptr;
    }
    static std::string toastText() {
        QCoreLayer* screen = ToastUI::getInstance()->getScreen();
        auto* label = screen ? screen->getCcbVarByName<engine::Label>("lbl") : nullptr;
        return label ? label->getString() : "";
    }
    // Level 0 is a request that succeeded and 1 one that failed. The argument lives on this
    // function's stack, so listeners can use it only while the dispatch runs.
    static void endOf(int protocol, int level) {
        ReqProtoEndEventArg arg{protocol, level, 0};
        director()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kWebProtoEnd, &arg);
    }
};

TEST_F(GiftedLivesPageTest, WithoutGiftsThePageShowsTheNoteAndNoBadge) {
    LivesGiftListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(noGiftsShown(page));
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTableView()), 0);
    EXPECT_FALSE(badgeShown());
}

TEST_F(GiftedLivesPageTest, UsingAGiftFliesAHeartThatAddsALifeAndDropsTheGift) {
    gifts()->addGiftLive("g1", "s1", "Ann", 1);
    gifts()->addGiftLive("g2", "s2", "Bo", 1);
    // Two lives leave room for one more; a player already at the maximum would be refused and no
    // heart would fly.
    MPlayerData::getInstance()->setLife(2);
    LivesGiftListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTableView()), 2);
    EXPECT_EQ(page->tableCellSizeForIndex(page->getTableView(), 1), engine::Size(560, 80));
    EXPECT_FALSE(noGiftsShown(page));
    EXPECT_TRUE(badgeShown());
    LivesGiftItemUI* first = rowAt(page, 0);
    ASSERT_NE(first, nullptr);
    auto* name = first->getCcbVarByName<engine::Label>("lbl_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Ann");

    auto* use = first->getCcbVarByName<engine::Control>("btn_use");
    ASSERT_NE(use, nullptr);
    // Goes through the button's own control event, so the link from the button to its handler is
    // tested too. The last gift below calls the handler directly.
    use->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(gifts()->getGiftLivesCount(), 1) << "dropped from the store at once";
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 2) << "the heart is still flying";
    ASSERT_TRUE(stepUntil([] { return MPlayerData::getInstance()->getLife() == 3; }, 5.f));
    // The wait above ends at the first moment the count is 3. Another second gives a second heart
    // or a repeated grant the time to show.
    step(1.f);
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 3) << "one heart, one life";
    ASSERT_EQ(page->getGifts().size(), 1u);
    EXPECT_EQ(page->getGifts()[0].giftId, "g2");
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTableView()), 1);

    // The last gift: the note shows and the badge goes.
    rowAt(page, 0)->onClickUse(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    step(1.f);
    EXPECT_EQ(gifts()->getGiftLivesCount(), 0);
    EXPECT_TRUE(noGiftsShown(page));
    EXPECT_FALSE(badgeShown());
}

TEST_F(GiftedLivesPageTest, AUseThatCannotBeSavedGivesNoLifeAndKeepsTheGift) {
    gifts()->addGiftLive("g1", "s1", "Ann", 1);
    MPlayerData* player = MPlayerData::getInstance();
    player->setLife(2);
    LivesGiftListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    {
        // Writes of the store's file fail while this object lives, so the block's end lets saving
        // work again for the second half. One failed write is expected: the use tries its save
        // once and gives up.
        write_fail::FailingWrites failing(UserInfoModule::kSaveFileName);
        engine::LogCapture log;
        rowAt(page, 0)->onClickUse(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        // Longer than a heart needs, so an unchanged life count means none was sent and not that
        // it is still on its way.
        step(3.f);
        EXPECT_EQ(failing.failed(), 1);
        EXPECT_TRUE(log.contains("no life given"));
    }
    EXPECT_EQ(player->getLife(), 2) << "no heart for a use not saved";
    EXPECT_EQ(gifts()->getGiftLivesCount(), 1);
    EXPECT_EQ(page->getGifts().size(), 1u);

    UserInfoModule::resetForTest();  // a restart finds the gift still stored
    EXPECT_EQ(gifts()->getGiftLivesCount(), 1);
    // The page was opened before the restart, yet its row acts on the store as read back: the same
    // gift can be used now that its removal can be saved.
    rowAt(page, 0)->onClickUse(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    step(3.f);
    EXPECT_EQ(player->getLife(), 3);
    UserInfoModule::resetForTest();
    EXPECT_EQ(gifts()->getGiftLivesCount(), 0) << "used once";
}

TEST_F(GiftedLivesPageTest, AGameEndedDuringAUseGivesItsLifeOnceOrNotAtAll) {
    using Stage = write_kill::Stage;
    // Removal is saved before the life is given, so a kill between the two loses the life but
    // can't double it. The pairs run from gift kept and no life, through gift gone and no life, to
    // gift gone and life given; a gift kept with its life given would be the failure.
    const struct {
        const char* what;
        write_kill::KillPoint at;
        bool used;
        bool life;
    } cases[] = {
        {"the gift's removal half written",
         {UserInfoModule::kSaveFileName, Stage::TemporaryHalfWritten},
         false,
         false},
        {"the gift removed, the heart not yet arrived",
         {UserInfoModule::kSaveFileName, Stage::Renamed},
         true,
         false},
        {"the life given and written", {"no such file", Stage::Renamed}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfoModule::resetForTest();
        // The first case leaves its gift in the store, so whatever remains is deleted to start
        // each case with exactly one.
        gifts()->deleteGiftLife(gifts()->getGiftLivesCount());
        gifts()->addGiftLive("g1", "s1", "Ann", 1);
        MPlayerData::getInstance()->setLife(2);
        // The life count of 2 must be on disk before the kill, because the check after the restart
        // reads it from there and not from this process's memory.
        engine::UserDefault::getInstance()->flush();
        LivesGiftListUI* page = openPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(write_kill::killedDuring(c.at, [this, page] {
            rowAt(page, 0)->onClickUse(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
            stepUntil([] { return MPlayerData::getInstance()->getLife() == 3; }, 5.f);
            step(1.f);
            // Ends the third case, whose file name matches no write, after the life has arrived
            // and a further second has passed. The signal kills the process that runs this code,
            // so the action has to run in one separate from the test's.
            raise(SIGKILL);
        }));
        page->removeFromParent();
        // This process never saw the use, so its singletons and cached defaults still hold the
        // state from before it. Dropping them makes the checks below read what the killed run left
        // on disk.
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
        EXPECT_EQ(gifts()->getGiftLivesCount(), c.used ? 0 : 1);
        EXPECT_EQ(MPlayerData::getInstance()->getLife(), c.life ? 3 : 2);
        launchToHomePage();
        // An assertion that fails inside a helper returns from that helper alone, so the loop
        // checks for it before opening a page on a home page that may not be there.
        if (HasFatalFailure()) return;
    }
}

TEST_F(GiftedLivesPageTest, FullOrUnlimitedLivesRefuseTheUseAndKeepTheGift) {
    gifts()->addGiftLive("g1", "s1", "Ann", 1);
    LivesGiftListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    MPlayerData* player = MPlayerData::getInstance();
    // The full case comes first because the unlimited time, once set, stays on. The second round
    // lowers the count to 1, so its refusal can only come from the unlimited time.
    for (bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited);
        if (unlimited) {
            player->setLife(1);
            player->setInfinitLifeCD(600);
        } else {
            player->setLife(player->getMaxLife());
        }
        const int lives = player->getLife();
        rowAt(page, 0)->onClickUse(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        step(2.f);
        EXPECT_EQ(toastText(), "Your lives are full!");
        EXPECT_EQ(gifts()->getGiftLivesCount(), 1);
        EXPECT_EQ(player->getLife(), lives);
    }
}

TEST_F(GiftedLivesPageTest, OnlyTheSuccessfulEndOfAGiftRequestRefreshesThePage) {
    LivesGiftListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    gifts()->addGiftLive("g1", "s1", "Ann", 1);
    gifts()->addGiftLive("g2", "s2", "Bo", 1);
    // The page opened while the store was empty. A failed gift request and a successful request of
    // another kind must both leave its list at 0, although two gifts are stored by now; the
    // successful gift request brings it to 2.
    endOf(RequestProtocol_LivesGiftUseAll, 1);
    EXPECT_EQ(page->getGifts().size(), 0u) << "a failed request changes nothing";
    endOf(RequestProtocol_GetUserInfo, 0);
    EXPECT_EQ(page->getGifts().size(), 0u);
    endOf(RequestProtocol_LivesGiftUseAll, 0);
    EXPECT_EQ(page->getGifts().size(), 2u);
    EXPECT_TRUE(badgeShown());
    EXPECT_FALSE(noGiftsShown(page));
    page->removeFromParent();
}

}  // namespace
