// The join-a-team screen and the team view on the team page of a player
// without a team: the recommended list, the search paced by its pending
// request, the lists switched by the search text, the starred characters, the
// join limit of 30 member ids, and the view popup that fetches a whole team
// into the team view and closes when typing starts or a tap lands outside it.
#include <gtest/gtest.h>

#include <functional>

#include "TeamScreensFixture.h"
#include "components/Guild/GuildListItemUI.h"
#include "components/Guild/GuildListUI.h"
#include "components/Guild/GuildPanels.h"
#include "components/Guild/GuildViewItemUI.h"
#include "components/Guild/GuildViewUI.h"

namespace {

// Drives the screen a player without a team sees, from the recommended list through searching and
// joining to the view popup. SetUp scripts two teams, r1 with 29 member ids and r2 with 30, so row
// 0 can be joined and row 1 is full. Each test presses controls through the fixture, lets requests
// finish with settle(), then compares the screen, the toast and the requests sent. Replies have to
// be scripted before the press that asks for them, and row() hands out cells that stay retained
// until TearDown.
class JoinTeamTest : public TeamScreensFixture {
protected:
    void SetUp() override {
        TeamScreensFixture::SetUp();
        scriptData(RequestProtocol_GuildGetInfo, "{}");
        scriptData(RequestProtocol_GuildFind,
                   "[" + teamJson("r1", "a1", ids(29)) + "," + teamJson("r2", "a2", ids(30)) + "]");
        launch();
        ASSERT_NE(teamPage(), nullptr);
        ASSERT_TRUE(teamPage()->isNoTeamMode());
        // The launch's list may have come while level 1 was open: turning to
        // the page half a minute on asks for it again.
        setClock(60);
        openTeamPage();
        ASSERT_TRUE(settle());
        screen = dynamic_cast<GuildListUI*>(teamPage()->getPageScreen(GuildUI::GuildPage_Join));
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getEditBox(), nullptr);
    }
    void TearDown() override {
        // The retains taken in row() are paid back here, before the base TearDown takes its turn.
        for (engine::TableViewCell* cell : _cells) cell->release();
        TeamScreensFixture::TearDown();
    }
    template <class Row, class Screen>
    Row* row(Screen* owner, int i) {
        engine::TableViewCell* cell = owner->tableCellAtIndex(owner->getTableView(), i);
        if (!cell) return nullptr;
        cell->retain();
        _cells.push_back(cell);
        return dynamic_cast<Row*>(cell->getChildByTag(GuildPanels::kRowTag));
    }
    // Team ids in list order, so one comparison checks both which list is showing and how it is
    // sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& team : screen->getTeams()) out.push_back(team.guild_id);
        return out;
    }
    GuildListUI* screen = nullptr;
    std::vector<engine::TableViewCell*> _cells;
};

TEST_F(JoinTeamTest, TheSearchIsPacedAndTheTextPicksTheList) {
    EXPECT_EQ(names(), (std::vector<std::string>{"r1", "r2"})) << "the recommended teams";
    // Type 0 asks for the recommended teams; a search by name goes out as type 1 below.
    EXPECT_EQ(get(lastQuery(RequestProtocol_GuildFind), "type"), "0");
    EXPECT_FALSE(screen->isSearchPending());
    auto* first = row<GuildListItemUI>(screen, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "lbl_name"), "Team r1");
    EXPECT_EQ(text(first, "lbl_cnt_left"), "29");
    EXPECT_EQ(text(first, "lbl_cnt_right"), "50");

    // The launch and the page turn have already sent find requests, so the later checks count from
    // this baseline.
    const int before = sent(RequestProtocol_GuildFind);
    screen->onClickSearch();
    EXPECT_EQ(sent(RequestProtocol_GuildFind), before) << "no search with an empty text";
    scriptData(RequestProtocol_GuildFind, "[" + teamJson("f1", "a", "x") + "]");
    screen->getEditBox()->setText("Fox(es)");
    // Ending the edit stars the brackets in the box, giving Fox*es*. The raw text is then set
    // again without ending the edit, so the search can show that the query carries the brackets
    // unchanged.
    screen->editBoxReturn(screen->getEditBox());
    EXPECT_EQ(screen->getEditBox()->getText(), "Fox*es*");
    screen->getEditBox()->setText("Fox(es)");
    screen->onClickSearch();
    EXPECT_TRUE(screen->isSearchPending());
    // Pressed while the first search is still out. It must not send a second request, which is why
    // the count below grows by one and not by two.
    screen->onClickSearch();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildFind), before + 1) << "one search while one is pending";
    auto query = lastQuery(RequestProtocol_GuildFind);
    EXPECT_EQ(get(query, "type"), "1");
    EXPECT_EQ(get(query, "name"), "Fox(es)") << "the text goes as it stands";
    EXPECT_FALSE(screen->isSearchPending());
    EXPECT_EQ(names(), (std::vector<std::string>{"f1"}));

    // The text alone switches the lists, with no request.
    screen->editBoxTextChanged(screen->getEditBox(), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"r1", "r2"}));
    // The letter F is not the text that was searched for, yet the found list comes back whole: any
    // text selects the last results, an empty box selects the recommended teams, and nothing is
    // filtered locally.
    screen->editBoxTextChanged(screen->getEditBox(), "F");
    EXPECT_EQ(names(), (std::vector<std::string>{"f1"}));
    press(screen, "btn_del");
    EXPECT_EQ(screen->getEditBox()->getText(), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"r1", "r2"}));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildFind), before + 1);
}

TEST_F(JoinTeamTest, ATeamOfThirtyIdsTakesNoOneAndTwentyNineDo) {
    // The reply is in place before the full team is tried, so a count of 0 shows that the refusal
    // happens on the client and not through a failed request.
    scriptData(RequestProtocol_GuildAskJoin, "1");
    press(row<GuildListItemUI>(screen, 1), "btn_join");
    EXPECT_EQ(toastText(), "Unable to join\nthe number is full!");
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildAskJoin), 0);
    // 29 ids is the highest count that still gets through; one more is refused, although the row
    // shows 50 as its right-hand number.
    press(row<GuildListItemUI>(screen, 0), "btn_join");
    // The busy text is up as soon as the press returns and must be gone once the reply has been
    // handled.
    EXPECT_EQ(BustlingUI::getInstance()->getShownText(), "sending ...");
    ASSERT_TRUE(settle());
    EXPECT_EQ(get(lastQuery(RequestProtocol_GuildAskJoin), "guild"), "r1");
    EXPECT_EQ(toastText(), "Send successed");
    EXPECT_FALSE(BustlingUI::getInstance()->isBusy());
}

TEST_F(JoinTeamTest, TheViewPopupOpensTheWholeTeamInTheTeamView) {
    QCoreLayer* popup = screen->getViewPopup();
    ASSERT_NE(popup, nullptr);
    auto* r1 = row<GuildListItemUI>(screen, 0);
    press(r1, "btn_view");
    // The popup's tag is its open state, 1 while open and 0 when closed. The tests read the tag
    // because it changes at once.
    EXPECT_EQ(popup->getTag(), 1);
    EXPECT_EQ(screen->getViewedTeam().guild_id, "r1");
    press(row<GuildListItemUI>(screen, 1), "btn_view");
    EXPECT_EQ(screen->getViewedTeam().guild_id, "r1") << "an open popup ignores other rows";

    // A failed fetch: the toast, no team view, the popup closed.
    scriptFailure(RequestProtocol_GuildGetInfoFull);
    press(popup, "btn_view");
    ASSERT_TRUE(settle());
    EXPECT_EQ(toastText(), "Team info get failed.");
    EXPECT_EQ(shown<GuildViewUI>(), nullptr);
    EXPECT_EQ(popup->getTag(), 0);

    // The reply has 30 ids but just two member entries, which separates the two sources: the count
    // label shows 30 from the ids, while the table has two rows and the score is 5 + 9 = 14. The
    // administrator is m2, the second entry.
    scriptData(RequestProtocol_GuildGetInfoFull, "{\"base_info\":" + teamJson("r1", "m2", ids(30)) +
                                                     ",\"member_list\":[" + memberJson("m1", "Ann", 5) + "," +
                                                     memberJson("m2", "Bo", 9) + "]}");
    // The failed fetch closed the popup, so it has to be opened on the row again before its own
    // button can be pressed.
    press(r1, "btn_view");
    press(popup, "btn_view");
    ASSERT_TRUE(settle());
    GuildViewUI* view = shown<GuildViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view, "lbl_name"), "Team r1");
    EXPECT_EQ(text(view, "lbl_team_score"), "14");
    EXPECT_EQ(text(view, "lbl_cur_cnt"), "30");
    ASSERT_EQ(view->numberOfCellsInTableView(view->getTableView()), 2);
    // Ann with level 5 stays ahead of Bo with level 9, since this view does not sort by level. Bo,
    // as administrator, shows the leader node in place of the plain name label.
    auto* ann = row<GuildViewItemUI>(view, 0);
    auto* bo = row<GuildViewItemUI>(view, 1);
    ASSERT_NE(ann, nullptr);
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(text(ann, "lbl_rank"), "1") << "the reply's order";
    EXPECT_TRUE(visible(ann, "lbl_name"));
    EXPECT_FALSE(visible(ann, "node_leader"));
    EXPECT_TRUE(visible(bo, "node_leader"));
    EXPECT_FALSE(visible(bo, "lbl_name"));

    // Thirty ids: refused and the view stays; then a joinable team joins and closes.
    press(view, "btn_join");
    EXPECT_EQ(toastText(), "Unable to join\nthe number is full!");
    EXPECT_NE(view->getParent(), nullptr);
    // Taking one id off a copy brings the team from 30 to 29, just under the limit. Showing the
    // same view again with that copy makes its join button work without another fetch.
    GuildModule::GuildItem open = view->getTeam();
    open.guild_member_list.pop_back();
    std::vector<GuildModule::GuildMember> members = view->getMembers();
    view->show(&open, &members, nullptr);
    scriptData(RequestProtocol_GuildAskJoin, "2");
    press(view, "btn_join");
    ASSERT_TRUE(settle());
    EXPECT_EQ(toastText(), "Send successed");
    // The view leaves the screen after its closing has played, so time has to pass before it can
    // be found missing.
    step(0.5f);
    EXPECT_EQ(shown<GuildViewUI>(), nullptr) << "closed after the join request";
}

TEST_F(JoinTeamTest, TypingInTheSearchBoxOrATapOutsideClosesTheViewPopup) {
    QCoreLayer* popup = screen->getViewPopup();
    ASSERT_NE(popup, nullptr);
    const struct {
        const char* what;
        // Each way of closing is stored as a function, so both run between the same opening and
        // the same checks.
        std::function<void()> close;
    } closers[] = {
        {"the keyboard opens on the search box",
         [this] {
             screen->getEditBox()->attachWithIME();
             // Opening the keyboard is what closes the popup; detaching afterwards leaves no input
             // session open for the next case.
             screen->getEditBox()->detachWithIME();
         }},
        {"a tap on the table below the rows",
         [this] {
             // The injector takes world coordinates, so the point is converted from the screen's
             // own space.
             engine::TouchInjector::getInstance()->tap(screen->convertToWorldSpace(engine::Vec2(320, 400)));
             frame();
         }},
    };
    for (const auto& c : closers) {
        SCOPED_TRACE(c.what);
        press(row<GuildListItemUI>(screen, 0), "btn_view");
        ASSERT_EQ(popup->getTag(), 1);
        c.close();
        EXPECT_EQ(popup->getTag(), 0);
        step(0.5f);
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildGetInfoFull), 0) << "closing fetches nothing";
    EXPECT_EQ(shown<GuildViewUI>(), nullptr);
}

}  // namespace
