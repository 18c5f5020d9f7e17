// The team page in the home pager's team slot: its tabs for players with and
// without a team following the team record, the content hidden until a team
// reply comes, each tab's screen made once, and its requests paced: a tab
// re-requests after more than 14 seconds, a turn of the pager to the page
// after 30 seconds or more.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"

namespace {

class TeamPageTest : public TeamScreensFixture {
protected:
    // The tab buttons shown, in tab order.
    static std::vector<bool> tabsShown() {
        std::vector<bool> out;
        for (const char* name : {"tab_btn_creat", "tab_btn_join", "tab_btn_chat", "tab_btn_team"})
            out.push_back(visible(teamPage(), name));
        return out;
    }
    static bool selectedLook(const char* tab) {
        engine::Node* button = teamPage()->getCcbVarByName<engine::Node>(tab);
        engine::Node* on = button ? button->getChildByTag(GuildUI::kSelectedTag) : nullptr;
        engine::Node* off = button ? button->getChildByTag(GuildUI::kUnselectedTag) : nullptr;
        return on && off && on->isVisible() && !off->isVisible();
    }
};

TEST_F(TeamPageTest, WithoutATeamReplyTheContentStaysHiddenOnTheJoinTab) {
    launch();
    GuildUI* page = teamPage();
    ASSERT_NE(page, nullptr) << "the pager's team slot holds the team page";
    EXPECT_FALSE(visible(page, "root"));
    EXPECT_TRUE(visible(page, "loading_mask"));
    EXPECT_EQ(page->getCurrentTab(), GuildUI::GuildPage_Join);
    EXPECT_EQ(tabsShown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(selectedLook("tab_btn_join"));
    EXPECT_FALSE(selectedLook("tab_btn_creat"));
    EXPECT_NE(page->getPageScreen(GuildUI::GuildPage_Join), nullptr);
    EXPECT_EQ(page->getPageScreen(GuildUI::GuildPage_Create), nullptr) << "made when first chosen";
}

TEST_F(TeamPageTest, ATeamReplySwitchesToTheTeamTabsAndBackWhenTheTeamIsLeft) {
    scriptData(RequestProtocol_GuildGetInfo, teamJson("t1", "m1", "me-01;m1"));
    launch();
    GuildUI* page = teamPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(visible(page, "root"));
    EXPECT_FALSE(visible(page, "loading_mask"));
    EXPECT_FALSE(page->isNoTeamMode());
    EXPECT_EQ(page->getCurrentTab(), GuildUI::GuildPage_Chat);
    EXPECT_EQ(tabsShown(), (std::vector<bool>{false, false, true, true}));
    EXPECT_GE(sent(RequestProtocol_GuildGetMembers), 1) << "a team brings its member list";
    EXPECT_EQ(get(lastQuery(RequestProtocol_GuildGetMembers), "guild_id"), "t1");

    // Tabs keep their screens; choosing them only shows and hides.
    engine::Node* chat = page->getPageScreen(GuildUI::GuildPage_Chat);
    ASSERT_NE(chat, nullptr);
    page->onClickTean();
    engine::Node* team = page->getPageScreen(GuildUI::GuildPage_Team);
    ASSERT_NE(team, nullptr);
    page->onClickChat();
    page->onClickTean();
    EXPECT_EQ(page->getPageScreen(GuildUI::GuildPage_Chat), chat);
    EXPECT_EQ(page->getPageScreen(GuildUI::GuildPage_Team), team);
    EXPECT_TRUE(team->isVisible());
    EXPECT_FALSE(chat->isVisible());

    // The team gone from the record: back to the join tab.
    scriptData(RequestProtocol_GuildGetInfo, "{}");
    setClock(100);
    page->onClickTean();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(page->isNoTeamMode());
    EXPECT_EQ(page->getCurrentTab(), GuildUI::GuildPage_Join);
    EXPECT_EQ(tabsShown(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(TeamPageTest, TabsAndPageTurnsRequestOnlyWhenTheLastRequestIsOldEnough) {
    scriptData(RequestProtocol_GuildGetInfo, teamJson("t1", "m1", "me-01;m1"));
    scriptData(RequestProtocol_ChatHistory, "{}");
    launch();
    GuildUI* page = teamPage();
    ASSERT_NE(page, nullptr);
    const int64_t lastChat = WebUtils::getInstance()->getProtoLastReqTime(RequestProtocol_ChatHistory);
    ASSERT_GT(lastChat, 0);
    const double base = static_cast<double>(lastChat) - kMonday;
    const struct {
        double after;  // seconds after the last history request
        bool sends;
    } chatTab[] = {{14, false}, {15, true}, {10, false}};
    // Each step measures from the last history request, which a send moves.
    double last = base;
    for (const auto& c : chatTab) {
        SCOPED_TRACE(c.after);
        const int before = sent(RequestProtocol_ChatHistory);
        setClock(last + c.after);
        page->onClickChat();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(RequestProtocol_ChatHistory) - before, c.sends ? 1 : 0);
        if (c.sends) last += c.after;
    }

    // Turning the pager to the page on the my-team tab: team info from 30
    // seconds on.
    setClock(last + 100);
    page->onClickTean();
    ASSERT_TRUE(settle());
    const double lastInfo =
        static_cast<double>(WebUtils::getInstance()->getProtoLastReqTime(RequestProtocol_GuildGetInfo)) -
        kMonday;
    ASSERT_GE(lastInfo, last + 100);
    const struct {
        double after;
        bool sends;
    } turns[] = {{29, false}, {30, true}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.after);
        const int infos = sent(RequestProtocol_GuildGetInfo);
        setClock(lastInfo + t.after);
        openTeamPage();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(RequestProtocol_GuildGetInfo) - infos, t.sends ? 1 : 0);
    }
}

TEST_F(TeamPageTest, AnsweredJoinRequestsRefreshMembersAndChatWithoutChangingTheTab) {
    scriptData(RequestProtocol_GuildGetInfo, teamJson("t1", kMe, "me-01;m1"));
    scriptData(RequestProtocol_GuildGetMembers, "[]");
    scriptData(RequestProtocol_ChatHistory, "{}");
    launch();
    GuildUI* page = teamPage();
    ASSERT_NE(page, nullptr);
    page->onClickTean();
    ASSERT_TRUE(settle());
    const int members = sent(RequestProtocol_GuildGetMembers);
    const int chats = sent(RequestProtocol_ChatHistory);
    ReqProtoEndEventArg failed{RequestProtocol_GuildAskJoinReply, 5, 0};
    director()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kWebProtoEnd, &failed);
    ReqProtoEndEventArg answered{RequestProtocol_GuildAskJoinReply, 0, 0};
    director()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kWebProtoEnd, &answered);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildGetMembers) - members, 1);
    EXPECT_EQ(sent(RequestProtocol_ChatHistory) - chats, 1);
    EXPECT_EQ(page->getCurrentTab(), GuildUI::GuildPage_Team);
}

}  // namespace
