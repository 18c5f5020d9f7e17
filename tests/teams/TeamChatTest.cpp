// The team chat on the team page of a member: the rows of a fetched history
// by kind, the navigation bar's count of lives requests the player could
// answer, asking the team for lives with its inbox check and four-hour
// cooldown under stepped time, the countdown labels, helping a teammate for a
// gold coin and answering join requests.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "components/Guild/GuildChatUI.h"
#include "components/Guild/GuildChatUI_AskJoin.h"
#include "components/Guild/GuildChatUI_AskLives.h"
#include "components/Guild/GuildChatUI_AskLivesSender.h"
#include "components/Guild/GuildChatUI_Normal.h"
#include "components/HomeUI/NavgationBar.h"
#include "components/Social/UserInfoModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {

// Lives requests: a1 open, a2 the player's own, a3 answered by the player,
// a4 five helpers, a5 full.
const char* kHistory = R"({
  "ask_lives":{
    "k1":{"id":"a1","sender":"m1","ask_count":5,"get_count":2,"enable":1,"help_list":["m2"]},
    "k2":{"id":"a2","sender":"me-01","ask_count":5,"get_count":1,"enable":1,"help_list":[]},
    "k3":{"id":"a3","sender":"m2","ask_count":5,"get_count":1,"enable":1,"help_list":["me-01"]},
    "k4":{"id":"a4","sender":"m3","ask_count":9,"get_count":5,"enable":1,"help_list":["m4","m5","m6","m7","m8"]},
    "k5":{"id":"a5","sender":"m4","ask_count":5,"get_count":5,"enable":1,"help_list":[]}},
  "ask_join":{"j":{"sender":"x9","id":"j1","time":5}},
  "chat_histroy":[
    {"sender":"m1","catalog":1,"content":"hello"},
    {"sender":"m1","catalog":0,"content":"hidden"},
    {"sender":"m1","catalog":2,"p1":"a1"},
    {"sender":"me-01","catalog":2,"p1":"a2"},
    {"sender":"m2","catalog":2,"p1":"a3"},
    {"sender":"m3","catalog":2,"p1":"a4"},
    {"sender":"m4","catalog":2,"p1":"a5"},
    {"sender":"x9","sender_name":"Newbie","catalog":3,"p1":"j1"}]})";

// Each test starts from a player who is already in a team: SetUp scripts the replies, launches the
// game and keeps the chat page in chat. The tests build rows on demand through row() and hold
// their cells until TearDown, so a row can still be pressed after the chat has rebuilt its list or
// lost its data.
class TeamChatTest : public TeamScreensFixture {
protected:
    void SetUp() override {
        TeamScreensFixture::SetUp();
        // The three replies are in place before launch(), because the launch already fetches the
        // history.
        scriptData(RequestProtocol_GuildGetInfo, teamJson("t1", kMe, ids(5, true)));
        scriptData(RequestProtocol_GuildGetMembers,
                   "[" + memberJson("m1", "Ann", 30) + "," + memberJson(kMe, "Me", 20) + "]");
        scriptData(RequestProtocol_ChatHistory, kHistory);
        launch();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use chat without
        // checking it again. TearDown still runs, with _cells empty.
        ASSERT_NE(teamPage(), nullptr);
        ASSERT_EQ(teamPage()->getCurrentTab(), GuildUI::GuildPage_Chat) << "a member lands on the chat";
        // The launch's history came while level 1 was open: turning to the
        // page half a minute on fetches it again.
        setClock(60);
        openTeamPage();
        ASSERT_TRUE(settle());
        chat = dynamic_cast<GuildChatUI*>(teamPage()->getPageScreen(GuildUI::GuildPage_Chat));
        ASSERT_NE(chat, nullptr);
    }
    void TearDown() override {
        // Gives back the reference row() took on each cell, before the base class takes its own
        // things down.
        for (engine::TableViewCell* cell : _cells) cell->release();
        TeamScreensFixture::TearDown();
    }
    // A fresh row for entry i, in a cell the test holds.
    GuildChatUI_Item* row(int i) {
        // Calls the chat's own cell builder, as its table view would, so a test can ask for an
        // entry by index without scrolling to it. No cell gives a null row.
        engine::TableViewCell* cell = chat->tableCellAtIndex(chat->getTableView(), i);
        if (!cell) return nullptr;
        // Without a reference of the test's own, the cell and the row inside it could go while the
        // test still uses the row, for instance across settle().
        cell->retain();
        _cells.push_back(cell);
        // A cell with no child under kRowTag also gives null, since dynamic_cast passes a null
        // pointer through.
        return dynamic_cast<GuildChatUI_Item*>(cell->getChildByTag(GuildChatUI::kRowTag));
    }
    std::vector<engine::TableViewCell*> _cells;
    // Puts the badge's presence and its number into one string. A missing bar or a missing
    // tips_guild node reads as "hidden" too, the same as an invisible badge.
    static std::string badgeText() {
        QCoreLayer* bar = home()->getNavBar()->getBarScreen();
        engine::Node* tips = bar ? bar->getCcbVarByName<engine::Node>("tips_guild") : nullptr;
        if (!tips || !tips->isVisible()) return "hidden";
        for (engine::Node* child : tips->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        // A visible badge without a label gets its own answer, so that it cannot pass for a hidden
        // one.
        return "<no label>";
    }
    // Borrowed from the team page, which owns it; the test does not release it.
    GuildChatUI* chat = nullptr;
};

TEST_F(TeamChatTest, TheHistoryShowsItsKindsAndTheBadgeCountsTheOpenRequests) {
    const std::vector<ChatMsg>& shown = chat->getShownList();
    // Eight entries less the catalog-0 one leave seven, and the spacer at index 0 makes eight. So
    // row 1 is "hello", rows 2 to 6 are the requests a1 to a5 and row 7 is the join request. The
    // other tests rely on these indexes.
    ASSERT_EQ(shown.size(), 8u) << "the spacer, then every entry but the catalog-0 one";
    EXPECT_EQ(chat->numberOfCellsInTableView(chat->getTableView()), 8);
    // The two are a1 and a5. a5 already has 5 of its 5 lives but an empty help_list, so having all
    // its lives does not take a request out of this count.
    EXPECT_EQ(chat->getOpenAskCount(), 2) << "own, answered and crowded requests do not count";
    EXPECT_EQ(badgeText(), "2");
    EXPECT_FALSE(visible(chat, "ccb_loading"));
    EXPECT_EQ(text(chat, "lbl_guild_name"), "Team t1");

    // kind is a reference because a std::type_info cannot be copied; the objects typeid names last
    // for the whole program. The spacer keeps a height of 110 although it is hidden.
    const struct {
        int row;
        const std::type_info& kind;
        engine::Size size;
    } rows[] = {
        {0, typeid(GuildChatUI_Normal), {580, 110}},   {1, typeid(GuildChatUI_Normal), {580, 50}},
        {2, typeid(GuildChatUI_AskLives), {580, 104}}, {3, typeid(GuildChatUI_AskLivesSender), {580, 104}},
        {7, typeid(GuildChatUI_AskJoin), {580, 104}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        GuildChatUI_Item* item = row(r.row);
        ASSERT_NE(item, nullptr);
        // typeid compares the exact class of the row, where a dynamic_cast would also accept a
        // derived one.
        EXPECT_EQ(typeid(*item), r.kind);
        EXPECT_EQ(chat->tableCellSizeForIndex(chat->getTableView(), r.row), r.size);
        EXPECT_EQ(item->isVisible(), r.row != 0) << "the spacer is hidden";
    }
    EXPECT_EQ(text(row(1)->getScreen(), "lbl_content"), "hello");
    QCoreLayer* ask = row(2)->getScreen();
    // The history gives only the sender id m1 here; the name comes from the scripted member list.
    EXPECT_EQ(text(ask, "lbl_name"), "Ann");
    EXPECT_EQ(text(ask, "lbl_num_left"), "2");
    EXPECT_EQ(text(ask, "lbl_num_right"), "5");
    EXPECT_TRUE(visible(ask, "btn_help_enbale"));
    // The member list calls the player "Me", so reading "Mira" shows that an own request takes its
    // name from MPlayerData when the row is built.
    MPlayerData::getInstance()->setUserName("Mira");
    EXPECT_EQ(text(row(3)->getScreen(), "lbl_name"), "Mira") << "the player's own request";
    // x9 is not in the member list, so this name can only come from the entry's sender_name.
    EXPECT_EQ(text(row(7)->getScreen(), "lbl_name"), "Newbie");

    // With nothing to show the badge goes.
    chat->setChatList({});
    EXPECT_EQ(badgeText(), "hidden");
}

TEST_F(TeamChatTest, AskingForLivesWaitsFourHoursAndNeedsRoomInTheInbox) {
    UserInfoModule* gifts = UserInfoModule::getInstance();
    // Ten gifts are the border: with g0 to g9 the ask is refused, and removing one lets the next
    // ask through.
    for (int i = 0; i < 10; ++i) gifts->addGiftLive("g" + std::to_string(i), "s", "S", 1);
    chat->onClickAskLives();
    // The toast is there before any settle(), so the refusal is local. The count of 1 after the
    // second ask confirms that this one sent nothing.
    EXPECT_EQ(toastText(), "Your inbox is full\nYou already have more than 10 lives");
    gifts->deleteGiftLife("g0");

    scriptData(RequestProtocol_GuildAskLives, "null");
    // Taken before the ask, because the launch and the page have already fetched histories.
    const int histories = endsOf(RequestProtocol_ChatHistory);
    chat->onClickAskLives();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildAskLives), 1) << "9 gifts leave room";
    // The steps below are measured from this stored second, whatever it is, and not from a fixed
    // time.
    const int64_t asked = engine::UserDefault::getInstance()->getLongForKey(GuildChatUI::kLastAskKey, 0);
    EXPECT_GE(static_cast<double>(asked), kMonday) << "the server second of the ask";
    EXPECT_EQ(endsOf(RequestProtocol_ChatHistory), histories + 1)
        << "the ask's end fetched the history again";

    // The countdown is 14400 seconds less the time since the ask: 14400 - 10739 = 3661, which is
    // 01:01:01. At exactly 14400 the button is back. With the clock a day behind the stored time
    // the sum would be 100800 seconds, or 28 hours, and is held at 04:00:00.
    const struct {
        double after;
        bool sends;
        std::vector<std::string> countdown;  // hours, minutes, seconds; empty: the ask button
    } steps[] = {
        {-86400, false, {"04", "00", "00"}},  // a stored time a day ahead: never more than the four hours
        {10739, false, {"01", "01", "01"}},
        {14399, false, {"00", "00", "01"}},
        {14400, true, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.after);
        // setClock counts from kMonday, so this puts the clock at asked + after.
        setClock(static_cast<double>(asked) - kMonday + s.after);
        // Called by hand after the clock has moved, so that the labels are read after an update at
        // the new time.
        chat->update(1.f);
        if (s.countdown.empty()) {
            EXPECT_TRUE(visible(chat, "ask_normal"));
            EXPECT_FALSE(visible(chat, "ask_cd"));
        } else {
            EXPECT_FALSE(visible(chat, "ask_normal"));
            EXPECT_TRUE(visible(chat, "ask_cd"));
            // The extra parentheses keep the preprocessor from splitting the braced list at its
            // commas into more macro arguments.
            EXPECT_EQ((std::vector<std::string>{text(chat, "cd_hours"), text(chat, "cd_min"),
                                                text(chat, "cd_seconds")}),
                      s.countdown);
        }
        const int before = sent(RequestProtocol_GuildAskLives);
        // Scripted in each step, though only the last one sends. Its failure is what lets the
        // check after the loop show that the stored time moves on success alone.
        scriptFailure(RequestProtocol_GuildAskLives);
        chat->onClickAskLives();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(RequestProtocol_GuildAskLives) - before, s.sends ? 1 : 0);
        if (!s.sends) EXPECT_EQ(toastText(), "You have to wait\nuntil you can request lives");
    }
    EXPECT_EQ(engine::UserDefault::getInstance()->getLongForKey(GuildChatUI::kLastAskKey, 0), asked)
        << "a failed ask keeps the last time";
    EXPECT_FALSE(BustlingUI::getInstance()->isBusy());
}

TEST_F(TeamChatTest, HelpingATeammateEarnsOneGoldOnlyOnSuccess) {
    // Row 2 is a1, sent by m1, with 2 of 5 lives and m2 as its only helper.
    auto* help = dynamic_cast<GuildChatUI_AskLives*>(row(2));
    ASSERT_NE(help, nullptr);
    const int gold = ItemModule::getInstance()->getGoldCoins();
    scriptFailure(RequestProtocol_GuildAskLivesHelp);
    press(help->getScreen(), "btn_help");
    ASSERT_TRUE(settle());
    EXPECT_EQ(toastText(), "Help failed!");
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), gold);

    scriptData(
        RequestProtocol_GuildAskLivesHelp,
        R"({"id":"a1","sender":"m1","ask_count":5,"get_count":3,"enable":1,"help_list":["m2","me-01"]})");
    // The same row is pressed again: a failed help leaves it usable for another try.
    press(help->getScreen(), "btn_help");
    ASSERT_TRUE(settle());
    // The request names the teammate who asked, m1, and not the id a1 of the lives request.
    EXPECT_EQ(get(lastQuery(RequestProtocol_GuildAskLivesHelp), "asker"), "m1");
    EXPECT_EQ(toastText(), "Help successed!");
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), gold + 1);
    EXPECT_EQ(chat->getOpenAskCount(), 1)
        << "the help's end rebuilt the list: only the full request still counts";

    // The help's reply marks it answered: the rebuilt row refuses locally.
    auto* again = dynamic_cast<GuildChatUI_AskLives*>(row(2));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->canHelp());
    EXPECT_TRUE(visible(again->getScreen(), "btn_help_disable"));
    const int sentBefore = sent(RequestProtocol_GuildAskLivesHelp);
    press(again->getScreen(), "btn_help");
    EXPECT_EQ(toastText(), "You already helped this teammate.");
    // Row 6 is a5. Its get_count has reached its ask_count, which closes it for help even though
    // the open count above includes it.
    auto* full = dynamic_cast<GuildChatUI_AskLives*>(row(6));
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(full->canHelp()) << "a request that got all its lives";
    // Gives a request that was sent by mistake the time to show up before the count is compared.
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildAskLivesHelp), sentBefore);
}

TEST_F(TeamChatTest, AJoinRequestIsAnsweredOnlyWhileItIsKnown) {
    auto* join = dynamic_cast<GuildChatUI_AskJoin*>(row(7));
    ASSERT_NE(join, nullptr);
    scriptData(RequestProtocol_GuildAskJoinReply, "null");
    press(join->getScreen(), "btn_refuse");
    ASSERT_TRUE(settle());
    auto query = lastQuery(RequestProtocol_GuildAskJoinReply);
    // The answer goes out under the applicant's id x9, not the request's id j1.
    EXPECT_EQ(get(query, "device_id"), "x9");
    EXPECT_EQ(get(query, "pass"), "0");
    EXPECT_FALSE(BustlingUI::getInstance()->isBusy());
    EXPECT_GE(endsOf(RequestProtocol_GuildGetMembers), 2) << "the team page refreshed the members";

    // Empties the chat's data while the row lives on in its held cell, so the press meets a
    // request that is no longer known and is refused without sending.
    ChatModule::getInstance()->clear();
    const int before = sent(RequestProtocol_GuildAskJoinReply);
    press(join->getScreen(), "btn_agree");
    EXPECT_EQ(toastText(), "Not exits the request.");
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildAskJoinReply), before);
}

}  // namespace
