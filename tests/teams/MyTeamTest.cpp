// The my-team screen and the leader's edit popup on the team page of a member:
// the team panel (weekly helps, type, counts, score), the member rows with the
// administrator marked, the remove popup only for the administrator on
// another member's row and closed by a tap outside it, leaving, and the edit
// popup's confirmed description, type and level limit sent as an update, its
// close callback run once however often it is closed.
#include <gtest/gtest.h>

#include <limits>

#include "TeamScreensFixture.h"
#include "components/Guild/GuildEditUI.h"
#include "components/Guild/GuildIconListUI.h"
#include "components/Guild/GuildInfoUI.h"
#include "components/Guild/GuildMemberItemUI.h"
#include "components/Guild/GuildPanels.h"
#include "components/PromptBox/MsgBoxUI.h"

namespace {

// Runs the team page as a member of t1, with the administrator chosen by each test, and covers the
// panel, the member rows, removal, leaving and the edit popup. launchInTeam() scripts the team and
// member replies, launches, opens the team tab and stores the screen that the tests then press.
// Requests end inside settle(), while step() lets closing popups finish, so state that changes at
// once is checked before settle() and what depends on the reply after it. The weekly helps
// arithmetic is tested apart, without a launch.
class MyTeamTest : public TeamScreensFixture {
protected:
    void TearDown() override {
        // Releases what row() retained; the cells must not be used after this.
        for (engine::TableViewCell* cell : _cells) cell->release();
        TeamScreensFixture::TearDown();
    }
    // Launches as a member of team t1 whose administrator is admin.
    void launchInTeam(const std::string& admin) {
        // Both replies are scripted before launch(), so they are ready whenever the page first
        // asks. The team names three member ids but the member list has two entries, which lets
        // the tests tell a count of ids from a count of rows.
        scriptData(RequestProtocol_GuildGetInfo,
                   teamJson("t1", admin, "me-01;m1;m2",
                            ",\"guild_type\":\"1\",\"guild_level_limit\":\"50\","
                            "\"guild_desc\":\"We pop\",\"guild_helplives_cnt\":\"11\""));
        scriptData(RequestProtocol_GuildGetMembers,
                   "[" + memberJson("m1", "Ann", 30) + "," + memberJson(kMe, "Me", 40) + "]");
        launch();
        ASSERT_NE(teamPage(), nullptr);
        teamPage()->selectTab(GuildUI::GuildPage_Team);
        ASSERT_TRUE(settle());
        screen = dynamic_cast<GuildInfoUI*>(teamPage()->getPageScreen(GuildUI::GuildPage_Team));
        ASSERT_NE(screen, nullptr);
    }
    // Builds the cell through the screen and retains it, so the row stays valid while removals or
    // reloads change the table. It returns nullptr when there is no cell at that index.
    GuildMemberItemUI* row(int i) {
        engine::TableViewCell* cell = screen->tableCellAtIndex(screen->getTableView(), i);
        if (!cell) return nullptr;
        cell->retain();
        _cells.push_back(cell);
        return dynamic_cast<GuildMemberItemUI*>(cell->getChildByTag(GuildPanels::kRowTag));
    }
    static MsgBoxUI* messageBox() { return shown<MsgBoxUI>(); }
    GuildInfoUI* screen = nullptr;
    std::vector<engine::TableViewCell*> _cells;
};

// Helps are divided by the age in weeks, fractions included, and rounded up; an age under one week
// counts as one. At 1512000 seconds the age is 2.5 weeks and 11 / 2.5 = 4.4 gives 5, where whole
// weeks would give 11 / 2 = 5.5 and so 6. The exact two-week case does give 6.
TEST(TeamPanelTest, WeeklyHelpsCountTheFirstWeekWholeAndThenRoundUp) {
    const int64_t now = 10'000'000;
    const struct {
        const char* name;
        int64_t age;
        int helps;
        double weekly;
    } cases[] = {
        {"under a week", 604799, 11, 11},
        {"two and a half weeks", 1512000, 11, 5},
        {"created in the future", -500, 7, 7},
        {"exactly two weeks", 1209600, 11, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuildModule::GuildItem team;
        team.guild_create_time = now - c.age;
        team.guild_helplives_cnt = c.helps;
        // Exact comparison of doubles works here because the results are whole numbers after
        // rounding up.
        EXPECT_EQ(GuildPanels::weeklyHelps(team, now), c.weekly);
    }
    // A reply's creation time at either end of the 64-bit range: the age is
    // worked out without overflowing.
    const struct {
        const char* name;
        int64_t created;
        int64_t now;
        double weekly;
    } extremes[] = {
        {"created at the earliest time", std::numeric_limits<int64_t>::min(), now, 1},
        {"created at the latest time", std::numeric_limits<int64_t>::max(), now, 11},
        {"the earliest time seen from before 1970", std::numeric_limits<int64_t>::min(), -5, 1},
        {"the latest time seen from before 1970", std::numeric_limits<int64_t>::max(), -5, 11},
    };
    for (const auto& c : extremes) {
        SCOPED_TRACE(c.name);
        GuildModule::GuildItem team;
        team.guild_create_time = c.created;
        team.guild_helplives_cnt = 11;
        EXPECT_EQ(GuildPanels::weeklyHelps(team, c.now), c.weekly);
    }
}

TEST_F(MyTeamTest, ThePanelAndRowsShowTheTeamAndTheAdministrator) {
    launchInTeam("m1");
    EXPECT_EQ(text(screen, "lbl_name"), "Team t1");
    // Type "1" in the reply reads Close; "0" reads Open, as the edit popup test shows.
    EXPECT_EQ(text(screen, "lbl_type"), "Close");
    EXPECT_EQ(text(screen, "lbl_level_limit"), "50");
    EXPECT_EQ(text(screen, "lbl_cur_cnt"), "3") << "the member ids, not the rows";
    EXPECT_EQ(text(screen, "lbl_max_cnt"), "50");
    EXPECT_EQ(text(screen, "lbl_guild_desc"), "We pop");
    // The score adds the levels in the member list, 30 + 40 = 70; the third id has no entry there
    // and adds nothing.
    EXPECT_EQ(text(screen, "lbl_team_score"), "70");
    EXPECT_FALSE(visible(screen, "btn_edit")) << "not the administrator";
    EXPECT_FALSE(visible(screen, "btn_celar_chat"));
    ASSERT_EQ(screen->numberOfCellsInTableView(screen->getTableView()), 2);
    GuildMemberItemUI* first = row(0);
    ASSERT_NE(first, nullptr);
    // The reply lists Ann first with level 30, so finding Me with level 40 on top proves that this
    // screen sorts the members itself.
    EXPECT_EQ(first->getMemberInfo().name, "Me") << "highest level first";
    EXPECT_EQ(text(first, "lbl_rank"), "1");
    EXPECT_TRUE(visible(first, "node_self"));
    EXPECT_TRUE(visible(first, "lbl_name"));
    // The administrator's row swaps the plain name label for the administrator's name and caption.
    // Own row and other player are marked separately, by node_self and node_player, so the two
    // distinctions are independent.
    GuildMemberItemUI* admin = row(1);
    ASSERT_NE(admin, nullptr);
    EXPECT_TRUE(visible(admin, "lbl_name_admin"));
    EXPECT_TRUE(visible(admin, "lbl_des_admin"));
    EXPECT_FALSE(visible(admin, "lbl_name"));
    EXPECT_TRUE(visible(admin, "node_player"));

    // A member who is not the administrator opens no remove popup, and leaves.
    press(admin, "btn");
    EXPECT_EQ(screen->getKickPopup()->getTag(), 0);
    // A reply of null is enough for leaving to succeed; the screen needs no data from it.
    scriptData(RequestProtocol_GuildExit, "null");
    press(screen, "btn_leave");
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(text(messageBox()->getScreen(), "lbl_content"), "Do you really want to \nleave your team?");
    press(messageBox()->getScreen(), "btn_yes");
    ASSERT_TRUE(settle());
    EXPECT_EQ(toastText(), "Success");
    // Leaving has to reach both the module's state and the page, which falls back to the join tab.
    EXPECT_FALSE(GuildModule::getInstance()->isImInGuild());
    EXPECT_TRUE(teamPage()->isNoTeamMode()) << "the page went back to the create and join tabs";
    EXPECT_EQ(teamPage()->getCurrentTab(), GuildUI::GuildPage_Join);
}

TEST_F(MyTeamTest, TheAdministratorRemovesAnotherMemberThroughThePopup) {
    launchInTeam(kMe);
    EXPECT_TRUE(visible(screen, "btn_edit"));
    EXPECT_TRUE(visible(screen, "btn_celar_chat"));
    // Row 0 is the player's own, since level 40 sorts above Ann's 30.
    press(row(0), "btn");
    EXPECT_EQ(screen->getKickPopup()->getTag(), 0) << "not the administrator's own row";
    GuildMemberItemUI* ann = row(1);
    press(ann, "btn");
    QCoreLayer* popup = screen->getKickPopup();
    EXPECT_EQ(popup->getTag(), 1);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(screen->getKickTarget(), "m1");
    // The row and the popup have different parents, so their positions can be compared only in
    // world space. The popup belongs 400 to the right of the pressed row and 40 above it.
    const engine::Vec2 rowAt = ann->getParent()->convertToWorldSpace(ann->getPosition());
    const engine::Vec2 popupAt = popup->getParent()->convertToWorldSpace(popup->getPosition());
    EXPECT_NEAR(popupAt.x - rowAt.x, 400.f, 0.01f);
    EXPECT_NEAR(popupAt.y - rowAt.y, 40.f, 0.01f);

    // Declining keeps the popup; confirming closes it at once, the table
    // changes when the removal's end arrives.
    press(popup, "btn_kick");
    press(messageBox()->getScreen(), "btn_no");
    EXPECT_EQ(popup->getTag(), 1);
    step(0.5f);
    scriptData(RequestProtocol_GuildMemberKick, "null");
    press(popup, "btn_kick");
    EXPECT_EQ(text(messageBox()->getScreen(), "lbl_content"), "Do you really want to \nremove this member?");
    press(messageBox()->getScreen(), "btn_yes");
    // Confirming clears the target and closes the popup while both members are still listed. The
    // id has to be in the request by then, which the query's device_id of m1 confirms.
    EXPECT_EQ(popup->getTag(), 0);
    EXPECT_EQ(screen->getKickTarget(), "");
    EXPECT_EQ(screen->getMembers().size(), 2u);
    ASSERT_TRUE(settle());
    EXPECT_EQ(get(lastQuery(RequestProtocol_GuildMemberKick), "device_id"), "m1");
    EXPECT_EQ(toastText(), "Success");
    ASSERT_EQ(screen->getMembers().size(), 1u);
    EXPECT_EQ(screen->getMembers()[0].device_id, kMe);
    // With Ann's 30 gone from 70, the score is worked out again as 40.
    EXPECT_EQ(text(screen, "lbl_team_score"), "40");
    step(0.5f);
    // The button is pressed on the closed popup, whose target is empty. Without a target it must
    // not even open the question.
    press(popup, "btn_kick");
    EXPECT_EQ(messageBox(), nullptr) << "no member chosen: nothing asked";
}

TEST_F(MyTeamTest, ATapOutsideTheRemovePopupClosesIt) {
    launchInTeam(kMe);
    QCoreLayer* popup = screen->getKickPopup();
    const struct {
        const char* what;
        // The first point lies on the panel and the second on the table's empty part, so the tap
        // is noticed wherever on the screen it lands.
        engine::Vec2 at;  // in the screen's space
    } taps[] = {
        {"on the team panel", {320, 760}},
        {"on the member table below the rows", {320, 200}},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.what);
        press(row(1), "btn");
        ASSERT_EQ(popup->getTag(), 1);
        engine::TouchInjector::getInstance()->tap(screen->convertToWorldSpace(t.at));
        frame();
        EXPECT_EQ(popup->getTag(), 0);
        // The closing tap must not also count as a press on the remove button.
        EXPECT_EQ(messageBox(), nullptr);
        step(0.5f);
    }
}

TEST_F(MyTeamTest, TheEditPopupsCloseCallbackRunsOnceHoweverOftenItIsClosed) {
    launchInTeam(kMe);
    GuildEditUI* edit = GuildEditUI::newUI();
    ASSERT_NE(edit, nullptr);
    edit->retain();  // held past its removal, which the request's frames reach
    int closes = 0;
    edit->show([&closes] { ++closes; });
    scriptData(RequestProtocol_GuildUpdateInfo, "null");
    // The update goes out first and the popup is closed before its reply is handled. The later
    // success then closes a popup that is already closing, and the callback count has to stay at
    // 1.
    press(edit, "btn_summit");
    press(edit, "btn_close");
    press(edit, "btn_close");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(edit->isClosing());
    ASSERT_TRUE(settle());
    EXPECT_EQ(toastText(), "Update successed");
    EXPECT_EQ(closes, 1) << "the update's success closes it once more, without the callback";
    step(0.5f);
    // Reading the parent after removal works because of the retain above, which the release at the
    // end balances.
    EXPECT_EQ(edit->getParent(), nullptr);
    EXPECT_EQ(closes, 1);
    edit->release();
}

TEST_F(MyTeamTest, TheEditPopupSendsTheConfirmedDescriptionTypeAndLevelLimit) {
    launchInTeam(kMe);
    press(screen, "btn_edit");
    GuildEditUI* edit = shown<GuildEditUI>();
    ASSERT_NE(edit, nullptr);
    edit->retain();  // held past its removal, which the request's frames may reach
    ASSERT_NE(edit->getDescBox(), nullptr);
    EXPECT_EQ(text(edit, "guild_name"), "Team t1");
    EXPECT_EQ(edit->getDescBox()->getText(), "We pop");
    EXPECT_EQ(text(edit, "lbl_team_type"), "Close");

    // Typed but not confirmed: a choice puts the confirmed text back.
    edit->getDescBox()->setText("Unsaved");
    // One step left from Close is Open. The press also rewrites the box from the confirmed text,
    // so "Unsaved" is lost.
    press(edit, "btn_type_left");
    EXPECT_EQ(edit->getDescBox()->getText(), "We pop");
    EXPECT_EQ(text(edit, "lbl_team_type"), "Open");
    edit->getDescBox()->attachWithIME();
    edit->getDescBox()->setText("");
    // The limit is applied before the refused character is dropped: the first 15 characters are
    // "Pop#ping and mo", and losing the # leaves 14. Dropping it first would have let one more
    // letter in.
    edit->getDescBox()->insertText("Pop#ping and more text");
    EXPECT_EQ(toastText(), "This character is not supported!");
    EXPECT_EQ(edit->getDescBox()->getText(), "Popping and mo")
        << "15 characters typed at most, the refused one then dropped";
    // Ending the edit confirms the text; without this the next press would put "We pop" back.
    edit->editBoxReturn(edit->getDescBox());
    // One step right takes the level limit from 50 to 100.
    press(edit, "btn_level_right");
    EXPECT_EQ(text(edit, "lbl_level_limit"), "100");
    press(edit, "btn_select_icon");
    EXPECT_EQ(shown<GuildIconListUI>(), nullptr) << "the badge cannot change here";

    // A failed update leaves the popup open with its choices, so the second press sends them again
    // without any new input.
    scriptFailure(RequestProtocol_GuildUpdateInfo);
    press(edit, "btn_summit");
    ASSERT_TRUE(settle());
    EXPECT_EQ(toastText(), "Update failed");
    EXPECT_FALSE(edit->isClosing());
    // Counted after the failure, so the one extra request can come only from the successful
    // update.
    const int infos = sent(RequestProtocol_GuildGetInfo);
    scriptData(RequestProtocol_GuildUpdateInfo, "null");
    press(edit, "btn_summit");
    ASSERT_TRUE(settle());
    const auto query = lastQuery(RequestProtocol_GuildUpdateInfo);
    EXPECT_EQ(get(query, "desc"), "Popping and mo");
    // The type travels as its number, "0" for the Open chosen above.
    EXPECT_EQ(get(query, "guildType"), "0");
    EXPECT_EQ(get(query, "levelLimit"), "100");
    EXPECT_EQ(get(query, "guild_id"), "t1");
    EXPECT_EQ(toastText(), "Update successed");
    EXPECT_EQ(sent(RequestProtocol_GuildGetInfo), infos + 1) << "the team asked for again";
    EXPECT_TRUE(edit->isClosing());
    step(0.5f);
    EXPECT_EQ(shown<GuildEditUI>(), nullptr) << "removed after its close timeline";
    EXPECT_EQ(edit->getParent(), nullptr);
    edit->release();
}

}  // namespace
