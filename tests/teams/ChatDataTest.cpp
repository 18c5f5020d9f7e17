// The chat model: the history reply read into lives requests, join requests
// and entries filtered against my team, the parts a reply leaves out kept,
// damaged histories refused whole, and the request itself.
#include <gtest/gtest.h>

#include "components/Guild/ChatModule.h"
#include "components/Guild/GuildModule.h"
#include "support/SocialServerFixture.h"

namespace {

// Any JSON value parses, not just objects, which the refused histories "[1]" and "\"text\"" rely
// on. A parse error fails the test but still returns a null value, because a function with a
// result cannot use ASSERT.
json11::Json parse(const std::string& text) {
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    EXPECT_EQ(error, "") << text;
    return json;
}

// Each test starts with the device id me-01 from the fixture's SetUp, so a team whose
// administrator is me-01 is one this player runs.
class ChatDataTest : public SocialServerFixture {
protected:
    ChatDataTest() : SocialServerFixture("teams") {}

    ChatModule* chat() { return ChatModule::getInstance(); }
    // My team g1 with members me-01, a and b; administrator admin.
    void joinTeam(const std::string& admin) {
        GuildModule::GuildItem item;
        item.guild_id = "g1";
        item.guild_admin = admin;
        item.guild_member_list = {"me-01", "a", "b"};
        GuildModule::getInstance()->setupMyGuildInfo(item);
    }
    // Each content is followed by a comma, so an empty list gives "" and one message gives "two,".
    // Order and duplicates show in the comparison.
    std::string kept(const std::string& guildId = "g1") {
        std::string out;
        for (const ChatMsg& m : chat()->getChatList(guildId)) out += m.content + ",";
        return out;
    }
};

// k1 and k2 share the id l1. json11 keeps objects sorted by key, so k2 is read after k1 and its
// sender "a" stands.
const char* kHistory = R"({
  "ask_lives": {"k2": {"id": "l1", "sender": "a", "ask_count": 5, "get_count": 1, "time": 70,
                       "enable": 0, "help_list": ["b", 3]},
                "k1": {"id": "l1", "sender": "b"},
                "k3": {"id": "l2", "sender": "a"}},
  "ask_join": {"j": {"id": "j1", "sender": "x", "time": 9}},
  "chat_histroy": [
    {"sender": "x", "catalog": 1, "content": "plain from outsider"},
    {"sender": "x", "catalog": 0, "content": "other from outsider"},
    {"sender": "a", "catalog": 0, "content": "other from member"},
    {"sender": "a", "catalog": 2, "p1": "l1", "content": "lives known"},
    {"sender": "a", "catalog": 2, "p1": "l9", "content": "lives unknown"},
    {"sender": "x", "catalog": 2, "p1": "l2", "content": "lives from outsider"},
    {"sender": "x", "catalog": 3, "p1": "j1", "content": "join known"},
    {"sender": "a", "catalog": 3, "p1": "j1", "content": "join from member"},
    {"sender": "y", "catalog": 3, "p1": "j9", "content": "join unknown"},
    {"sender": "a", "catalog": 7, "content": "seven", "time": 12, "sender_name": "Ann",
     "sender_gender": 2, "sender_user_icon": 4}
  ]})";

TEST_F(ChatDataTest, HistoryIsFilteredAgainstMyTeam) {
    joinTeam("boss");
    ASSERT_TRUE(chat()->applyChatHistory("g1", parse(kHistory)));
    // Plain messages (catalog 1) pass from anyone, while the others here need a sender in the
    // team. The lives entry with l9 falls because no such request exists, the one with l2 because
    // x is an outsider. "join known" is missing since boss, not me-01, is administrator.
    EXPECT_EQ(kept(), "plain from outsider,other from member,lives known,seven,");
    const ChatMsg last = chat()->getChatList("g1").back();
    // The catalog sent was 7, which is read as the catch-all type instead of being dropped.
    EXPECT_EQ(last.catalog, ChatMsgType_Other);
    EXPECT_EQ(last.time, 12);
    EXPECT_EQ(last.sender_name, "Ann");
    EXPECT_EQ(last.sender_gender, 2);
    EXPECT_EQ(last.sender_user_icon, 4);

    const AskLives lives = chat()->getAskLives("l1");
    EXPECT_EQ(lives.sender, "a") << "the one read last in key order";
    EXPECT_EQ(lives.ask_count, 5);
    EXPECT_FALSE(lives.enable);
    // The number 3 in help_list is not a string, so it becomes an empty string and keeps its
    // place.
    EXPECT_EQ(lives.help_list, (std::vector<std::string>{"b", ""}));
    // An unknown id answers with enable true, so the false above must come from the reply's 0.
    EXPECT_TRUE(chat()->getAskLives("none").enable);
    EXPECT_EQ(chat()->getAskJoin("j1").time, 9);

    joinTeam("me-01");
    ASSERT_TRUE(chat()->applyChatHistory("g1", parse(kHistory)));
    // Each message appears once although the history was applied twice: a new list replaces the
    // old one.
    EXPECT_EQ(kept(), "plain from outsider,other from member,lives known,join known,seven,")
        << "the administrator sees known joins from outsiders";
}

TEST_F(ChatDataTest, WithoutATeamOnlyPlainMessagesPass) {
    ASSERT_TRUE(chat()->applyChatHistory("g1", parse(kHistory)));
    // With no team set up, even a counts as an outsider, so catalogs 0 and 7 from a are dropped
    // too.
    EXPECT_EQ(kept(), "plain from outsider,");
}

TEST_F(ChatDataTest, SectionsLeftOutAreKeptAndEmptySectionsEmpty) {
    joinTeam("boss");
    ASSERT_TRUE(chat()->applyChatHistory("g1", parse(kHistory)));
    // This reply names only the chat list, so the list is emptied while l1 and j1 stay.
    ASSERT_TRUE(chat()->applyChatHistory("g1", parse(R"({"chat_histroy": []})")));
    EXPECT_TRUE(chat()->exitsAdkLives("l1"));
    EXPECT_TRUE(chat()->exitsAdkJoin("j1"));
    EXPECT_EQ(kept(), "");
    ASSERT_TRUE(chat()->applyChatHistory("g1", parse(R"({"ask_lives": {}})")));
    EXPECT_FALSE(chat()->exitsAdkLives("l1"));
    EXPECT_TRUE(chat()->exitsAdkJoin("j1"));
    ASSERT_TRUE(
        chat()->applyChatHistory("g2", parse(R"({"chat_histroy": [{"catalog":1,"content":"two"}]})")));
    EXPECT_EQ(kept("g2"), "two,");
    chat()->clear();
    EXPECT_EQ(kept("g2"), "");
    EXPECT_FALSE(chat()->exitsAdkJoin("j1"));
}

TEST_F(ChatDataTest, DamagedHistoriesAreRefusedWhole) {
    joinTeam("boss");
    ASSERT_TRUE(chat()->applyChatHistory("g1", parse(kHistory)));
    std::string many = R"({"ask_lives":{}, "chat_histroy":[)";
    // The loop includes kMaxItems itself, giving one entry more than the limit.
    for (size_t i = 0; i <= ChatModule::kMaxItems; ++i)
        many += std::string(i ? "," : "") + R"({"catalog":1})";
    many += "]}";
    // Three of these carry a valid, empty ask_lives beside the damaged part. Applying sections one
    // by one would already have erased l1 before the damage was met, so l1 surviving shows that
    // nothing is applied until the whole reply is accepted.
    for (const std::string& data :
         {many, std::string(R"({"ask_lives":{}, "chat_histroy":{"a":1}})"),
          std::string(R"({"ask_lives":[]})"), std::string(R"({"ask_lives":{}, "ask_join":"x"})"),
          std::string("[1]"), std::string("\"text\"")}) {
        SCOPED_TRACE(data.substr(0, 40));
        EXPECT_FALSE(chat()->applyChatHistory("g1", parse(data)));
        EXPECT_TRUE(chat()->exitsAdkLives("l1"));
        EXPECT_EQ(kept(), "plain from outsider,other from member,lives known,seven,");
    }
}

TEST_F(ChatDataTest, TheRequestFillsTheTeamItWasSentFor) {
    joinTeam("boss");
    scriptData(R"({"chat_histroy":[{"catalog":1,"content":"hello"}]})");
    chat()->c2s_findChatHistroy("g1");
    // The team is set up again while the request is still out, before settle() steps any frame;
    // the answer must still land in g1.
    joinTeam("boss");
    ASSERT_TRUE(settle());
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].get("proto"), "709");
    EXPECT_EQ(seen()[0].get("guild"), "g1");
    EXPECT_EQ(kept(), "hello,");
    ASSERT_EQ(ends.size(), 1u);

    script({{200, "garbage"}});
    chat()->c2s_findChatHistroy("g1");
    ASSERT_TRUE(settle());
    EXPECT_EQ(kept(), "hello,");
    // An unreadable answer leaves the old list alone but still raises the end event, so the count
    // goes from 1 to 2.
    EXPECT_EQ(ends.size(), 2u);

    chat()->c2s_findChatHistroy("");
    // With nothing pending, settle() returns at once without stepping a frame.
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen().size(), 2u);
    EXPECT_EQ(ends.size(), 2u) << "an empty team id sends and announces nothing";
}

}  // namespace
