// The rank-list popup on the launched home page: the waiting indicator, the
// rows a scripted server gives (own rows and fillers never drawn, marks of
// the first three places, the own plane held at the bottom anchor), the
// stored last rank, and the home shortcut's gate.
#include <gtest/gtest.h>

#include "components/Guild/WebUtils.h"
#include "components/Social/RankListModule.h"
#include "components/Social/RankListShortcut.h"
#include "components/Social/RankListUI.h"
#include "components/Social/RankRisesUI.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Clock.h"
#include "engine/base/UserDefault.h"
#include "homeui/HomeFixture.h"
#include "sdk/gtuser2/GTUser.h"
#include "support/LoopbackServer.h"

namespace {

// Opens the rank-list popup on the launched home page and checks what it draws once a fetch has
// ended. SetUp launches the page, sets user group 8, resets the rank module and pins the clock. A
// test that wants rows calls serveRows before popup(), because opening the popup starts the fetch;
// it then steps frames until the fetch is over, and half a second more for the indicator to fade.
// Popups are closed through closeAndWait, which waits until they have left the scene.
class RankListScreensTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
        gtuser2::GTUser::getInstance()->setUserGroup(8);
        RankListModule::resetForTest();
        engine::Clock::getInstance().setUnixTimeForTest(kStart);
    }
    static constexpr double kStart = 1767225600;
    // The request client pointed at a server answering every request with rows.
    void serveRows(int n) {
        // Levels fall from 100, so the rows come in place order; for n = 2 the text is
        // [{"name":"p0","max_level":"100"},{"name":"p1","max_level":"99"}].
        std::string rows = "[";
        for (int i = 0; i < n; ++i)
            rows += std::string(i ? "," : "") + R"({"name":"p)" + std::to_string(i) + R"(","max_level":")" +
                    std::to_string(100 - i) + R"("})";
        rows += "]";
        // The rows travel as a string that holds JSON, not as an array: json11::Json(rows) wraps
        // the text and dumpCompact escapes its quotes.
        _body = "{\"status\":1,\"data\":" + json11::Json(rows).dumpCompact() + "}";
        _server = std::make_unique<LoopbackServer>([this](httplib::Server& server) {
            // The pattern matches every GET path, and the body is read when a request comes in,
            // not when the server is made.
            server.Get(".*", [this](const httplib::Request&, httplib::Response& res) {
                res.set_content(_body, "application/json");
            });
        });
        // No served row carries the device id set below, so the player gets an own row without a
        // place.
        WebUtils::getInstance()->setServerAddress(_server->host());
        WebUtils::getInstance()->setDeviceId("me-01");
    }
    static RankListModule* ranks() { return RankListModule::getInstance(); }
    // A missing node gives -1, which a check for a faded indicator (0) cannot mistake for success.
    static float loadingOpacity(RankListUI* popup) {
        engine::Node* loading = popup->getCcbVarByName<engine::Node>("loading");
        return loading ? loading->getOpacity() : -1.f;
    }
    static bool mePopShown(RankListUI* popup) { return popup->getMePop() && popup->getMePop()->isVisible(); }
    static bool visible(QCoreLayer* screen, const char* name) {
        engine::Node* node = screen->getCcbVarByName<engine::Node>(name);
        return node && node->isVisible();
    }
    // Closing may free the popup, so it is watched through a weak reference; being gone and being
    // off the scene both count as closed.
    static void closeAndWait(RankListUI* popup) {
        engine::WeakRef<RankListUI> held(popup);
        popup->onCloseClick();
        ASSERT_TRUE(stepUntil([&] { return !held || !held->getParent(); }, 2.f));
    }
    std::string _body;
    // Declared after _body, so it is destroyed first: its handler reads _body.
    std::unique_ptr<LoopbackServer> _server;
};

// serveRows is not called here, so the fetch fails and the list does not get even an own row.
TEST_F(RankListScreensTest, AnEmptyListWaitsUntilTheFailedFetchsUpdateThenStaysEmpty) {
    RankListUI* popup = RankListUI::popup(nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), director()->getRunningScene());
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTableView()), 0);
    EXPECT_FALSE(mePopShown(popup));
    ASSERT_TRUE(stepFramesUntil([&] { return !ranks()->isFetching(); }));
    step(0.5f);
    EXPECT_EQ(loadingOpacity(popup), 0.f) << "the failed fetch's update fades the indicator";
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTableView()), 0);
    // The fallback 5 differs from -1, so this passes only if -1 was really stored.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(RankListUI::kLastRankKey, 5), -1);
    closeAndWait(popup);

    // Reopened within 30 s: no fetch starts, so no update will come; the
    // indicator must not wait for it.
    engine::Clock::getInstance().setUnixTimeForTest(kStart + 10);
    popup = RankListUI::popup(nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(ranks()->isFetching());
    step(0.5f);
    EXPECT_EQ(loadingOpacity(popup), 0.f);
    EXPECT_FALSE(mePopShown(popup));
    closeAndWait(popup);
}

TEST_F(RankListScreensTest, ServerRowsFillTheTableTheOwnRowIsThePlaneAndTheFirstThreeAreMarked) {
    // A stored place to be overwritten: at the end the key must read -1, and the lost place must
    // not bring up RankRisesUI.
    engine::UserDefault::getInstance()->setIntegerForKey(RankListUI::kLastRankKey, 999);
    serveRows(10);
    int closed = 0;
    RankListUI* popup = RankListUI::popup([&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(stepFramesUntil([&] { return !ranks()->isFetching(); }));
    step(0.5f);
    ASSERT_EQ(popup->getRows().size(), 11u);
    engine::TableView* table = popup->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(popup->numberOfCellsInTableView(table), 11);
    EXPECT_EQ(popup->tableCellSizeForIndex(table, 3), engine::Size(570, 74));
    EXPECT_TRUE(mePopShown(popup));
    EXPECT_EQ(loadingOpacity(popup), 0.f);

    const char* marks[] = {"rank_1", "rank_2", "rank_3"};
    // Four rows cover both sides of the limit: rows 0 to 2 show just their own mark, row 3 shows
    // none.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::TableViewCell* cell = popup->tableCellAtIndex(table, i);
        auto* row = dynamic_cast<RankListItem*>(cell->getChildByTag(RankListUI::kRowTag));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isVisible());
        for (int m = 0; m < 3; ++m) EXPECT_EQ(visible(row, marks[m]), m == i) << marks[m];
        EXPECT_TRUE(visible(row, "sprite_rob"));
        EXPECT_FALSE(visible(row, "sprite_self"));
    }
    engine::TableViewCell* own = popup->tableCellAtIndex(table, 10);
    auto* ownRow = dynamic_cast<RankListItem*>(own->getChildByTag(RankListUI::kRowTag));
    ASSERT_NE(ownRow, nullptr);
    EXPECT_FALSE(ownRow->isVisible()) << "the own plane stands in for the own row";

    // The own row (no place) is the last one, below the bottom anchor: the
    // plane is held at that anchor.
    popup->refreshSelfPlanePos();
    RankListItem* me = popup->getMePop();
    engine::Node* bottom = popup->getCcbVarByName<engine::Node>("anchor_shown_bottom");
    ASSERT_NE(bottom, nullptr);
    EXPECT_NEAR(worldOf(me).y, worldOf(bottom).y, 0.01f);
    EXPECT_TRUE(visible(me, "tag_no_rank"));
    EXPECT_FALSE(visible(me, "lbl_rank_s"));

    // No own place: nothing rises, and -1 is kept.
    EXPECT_EQ(shown<RankRisesUI>(), nullptr);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(RankListUI::kLastRankKey, 5), -1);
    closeAndWait(popup);
    EXPECT_EQ(closed, 1);
}

// The served rows take indexes 0 to 2, fillers 3 to 9 and the own row 10, so from index 3 on the
// cell exists while its row is hidden.
TEST_F(RankListScreensTest, FillerRowsTakeCellsButAreNotDrawn) {
    serveRows(3);
    RankListUI* popup = RankListUI::popup(nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(stepFramesUntil([&] { return !ranks()->isFetching(); }));
    step(0.5f);
    ASSERT_EQ(popup->getRows().size(), 11u) << "3 rows padded to 10 and the own row";
    engine::TableView* table = popup->getTableView();
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<RankListItem*>(popup->tableCellAtIndex(table, i)->getChildByTag(RankListUI::kRowTag));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isVisible(), i < 3);
    }
    closeAndWait(popup);
}

TEST_F(RankListScreensTest, TheShortcutShowsFromGroup8AtLevel30) {
    const struct {
        int group, lastLevel;
        bool shown;
    } cases[] = {{18, 30, true}, {18, 29, false}, {7, 30, false}, {8, 31, true}};
    auto* shortcut = RankListShortcutLoader::create()->loadNode(nullptr, nullptr);
    ASSERT_NE(shortcut, nullptr);
    auto* button = dynamic_cast<RankListShortcut*>(shortcut);
    ASSERT_NE(button, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group * 100 + c.lastLevel);
        gtuser2::GTUser::getInstance()->setUserGroup(c.group);
        MPlayerData::getInstance()->unLockLevel(c.lastLevel, 0);
        // The level is read back because unlocking 29 after 30 may leave 30 in place; the
        // expectation follows the real level, and the table's column is checked only when the
        // asked level took hold.
        const int last = MPlayerData::getInstance()->getLastLevel();
        EXPECT_EQ(button->isShow(), c.group >= 8 && last >= 30) << "last level " << last;
        if (last == c.lastLevel) EXPECT_EQ(button->isShow(), c.shown);
    }
}

TEST_F(RankListScreensTest, TheHomePagesLeftColumnPlacesTheShortcutThatOpensThePopup) {
    engine::Node* left = page()->getCcbVarByName<engine::Node>("left");
    ASSERT_NE(left, nullptr);
    RankListShortcut* shortcut = nullptr;
    for (engine::Node* child : left->getChildren())
        if (auto* button = dynamic_cast<RankListShortcut*>(child)) shortcut = button;
    ASSERT_NE(shortcut, nullptr) << "the home page's UI file places it in a shortcut column";

    // SetUp already put the user in group 8, so the level alone decides here; 29 comes before 30
    // so that the level only has to rise.
    MPlayerData::getInstance()->unLockLevel(29, 0);
    page()->relocate();
    EXPECT_FALSE(shortcut->isVisible()) << "below level 30";
    MPlayerData::getInstance()->unLockLevel(RankListShortcut::kFirstLevel, 0);
    page()->relocate();
    EXPECT_TRUE(shortcut->isVisible());

    // The point (50, 50) in the button's own space is turned into a world point, so the click
    // arrives as an injected touch and not as a direct call.
    engine::TouchInjector::getInstance()->tap(shortcut->convertToWorldSpace(engine::Vec2(50.f, 50.f)));
    step(0.1f);
    RankListUI* popup = shown<RankListUI>();
    ASSERT_NE(popup, nullptr) << "its click opens the rank list";
    closeAndWait(popup);
}

}  // namespace
