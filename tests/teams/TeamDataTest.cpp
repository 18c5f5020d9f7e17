// The team model: the readers' string-only numbers and id lists, each
// request's keys on the wire, replies filling my team, the lists and the
// member list, the join, help, leave and kick replies, damaged replies
// refused with the model unchanged, and the game's client without an address.
#include <gtest/gtest.h>

#include <limits>

#include "components/Guild/ChatModule.h"
#include "components/Guild/GuildModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "support/SocialServerFixture.h"

namespace {

// Text that does not parse gives a null Json, as json11 does. The error text is dropped, so a slip
// in the test data shows up in the field checks that follow.
json11::Json parse(const std::string& text) {
    std::string error;
    return json11::Json::parse(text, error);
}

// The tests drive GuildModule against a scripted service. run() covers a reply with given data in
// a well-formed envelope, while script() sets the raw status and body for failures and damaged
// replies. The state to check is then read from GuildModule and ChatModule.
class TeamDataTest : public SocialServerFixture {
protected:
    TeamDataTest() : SocialServerFixture("teams") {}

    GuildModule* guild() { return GuildModule::getInstance(); }
    // Runs request with the scripted data and gives what its completion got.
    template <class Send>
    int run(const std::string& dataJson, Send send) {
        // The reply has to be scripted before send() starts the request.
        scriptData(dataJson);
        // result stays -1 if the completion does not run, so callers can tell that from a failure,
        // 0, and a success, 1. calls catches a completion that runs twice.
        int result = -1, calls = 0;
        send([&](bool ok) {
            ++calls;
            result = ok;
        });
        // The completion writes to this function's locals by reference, so the request has to
        // finish before run() returns.
        EXPECT_TRUE(settle());
        EXPECT_EQ(calls, 1);
        return result;
    }
    // Puts the player into team g1 straight in the model, without a request. The default admin is
    // someone else, so the player is a plain member.
    void joinTeam(const std::string& admin = "boss") {
        GuildModule::GuildItem item;
        item.guild_id = "g1";
        item.guild_admin = admin;
        item.guild_member_list = {"me-01", "a", "b"};
        guild()->setupMyGuildInfo(item);
    }
    // Reduces a list to its names in order, so one comparison covers length, content and order.
    static std::vector<std::string> names(const std::vector<GuildModule::GuildItem>& teams) {
        std::vector<std::string> out;
        for (const auto& t : teams) out.push_back(t.guild_name);
        return out;
    }
};

TEST_F(TeamDataTest, ReadersTakeEveryValueAsAString) {
    // The fields are JSON strings on purpose, apart from guild_member_max. "12x" gives 12, as
    // reading stops at the first character that is not a digit.
    const GuildModule::GuildItem item = GuildModule::parse2guildItem(parse(
        R"({"guild_id":"g1","guild_name":"Stars","guild_icon":"4","guild_member_max":30,"guild_type":"2",)"
        R"("guild_create_time":"1767225600123","guild_level_limit":"12x","guild_member_list":"a;b;"})"));
    EXPECT_EQ(item.guild_id, "g1");
    EXPECT_EQ(item.guild_icon, 4);
    EXPECT_EQ(item.guild_member_max, 0) << "a JSON number reads as 0";
    EXPECT_EQ(item.guild_type, 2);
    // A time of this size does not fit in 32 bits, so it also checks the width of the field.
    EXPECT_EQ(item.guild_create_time, 1767225600123);
    EXPECT_EQ(item.guild_level_limit, 12);
    // The text after the last separator counts as an id even when it is empty, so "a;b;" gives
    // three. An empty string gives no ids at all.
    EXPECT_EQ(item.guild_member_list, (std::vector<std::string>{"a", "b", ""}));
    EXPECT_TRUE(GuildModule::parse2guildItem(parse(R"({"guild_member_list":""})")).guild_member_list.empty());
    // Creation times at and past the 64-bit limits read as the limits.
    for (const auto& [created, read] : std::vector<std::pair<std::string, int64_t>>{
             {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
             {"99999999999999999999", std::numeric_limits<int64_t>::max()},
             {"-99999999999999999999", std::numeric_limits<int64_t>::min()}}) {
        // The first value is the lowest 64-bit number itself and must come through exactly; the
        // other two lie past the limits and are held at them.
        EXPECT_EQ(GuildModule::parse2guildItem(parse(R"({"guild_create_time":")" + created + R"("})"))
                      .guild_create_time,
                  read)
            << created;
    }

    const GuildModule::GuildMember member = GuildModule::parse2guildMember(
        parse(R"({"name":"Ann","gender":"7","max_level":"12","user_icon":"3"})"));
    EXPECT_EQ(member.name, "Ann");
    // The unknown gender "7" reads as 0, whereas a member built without any data has 1.
    EXPECT_EQ(member.gender, 0);
    EXPECT_EQ(member.max_level, 12);
    EXPECT_EQ(member.user_icon, 3);
    EXPECT_EQ(GuildModule::GuildMember().gender, 1);
}

TEST_F(TeamDataTest, TextChecksAndLineCounts) {
    for (char c : std::string("Az09 -.")) EXPECT_FALSE(GuildModule::isInvalidCharForTitle(c)) << c;
    // The last three chars are the bytes of one UTF-8 character, each refused on its own. The
    // message prints the number, since a single such byte is not readable text.
    for (char c : std::string("_'%;=\n\xe4\xb8\xad"))
        EXPECT_TRUE(GuildModule::isInvalidCharForTitle(c)) << int(c);
    // A line break is the difference between the two checks: content may have it, a title may not.
    EXPECT_FALSE(GuildModule::isInvalidCharForContent('\n'));
    EXPECT_TRUE(GuildModule::isInvalidCharForContent('_'));
    // A break at the end opens one more, empty line: "a", "b" and "" make 3.
    EXPECT_EQ(GuildModule::getStrLineCount("a\nb\n"), 3);
    EXPECT_EQ(GuildModule::limitStringLineCnt("a\nb", 2), "a\nb");
    // The cut drops the break before the third line as well, so the result does not end in one.
    EXPECT_EQ(GuildModule::limitStringLineCnt("a\nb\nc", 2), "a\nb");
}

TEST_F(TeamDataTest, EachRequestSendsItsKeys) {
    // Needed for the requests that carry the player's own team, which read g1 from the model.
    joinTeam();
    struct Case {
        const char* what;
        std::function<void()> send;
        int protocol;
        std::map<std::string, std::string> keys;
    };
    // Each case lists the full set of keys. Values such as "a'%;=b" and "x;y" hold characters with
    // a meaning in a query, so they come back whole only if they were escaped on sending.
    const Case cases[] = {
        {"team", [&] { guild()->c2s_guildGetInfo(nullptr); }, 704, {{"device_id", "me-01"}}},
        {"create",
         [&] { guild()->c2s_guildCreate("A b", 3, "x;y", 1, 20, nullptr); },
         703,
         {{"device_id", "me-01"},
          {"name", "A b"},
          {"icon", "3"},
          {"desc", "x;y"},
          {"guild_type", "1"},
          {"level_limit", "20"}}},
        {"find",
         [&] { guild()->c2s_guildFind(1, 5, "a'%;=b", nullptr); },
         706,
         {{"type", "1"}, {"name", "a'%;=b"}, {"level_limit", "5"}}},
        {"members", [&] { guild()->c2s_guildGetMemberList(nullptr); }, 707, {{"guild_id", "g1"}}},
        {"message",
         [&] { guild()->c2s_guildSendMsg("hi", nullptr); },
         708,
         {{"sender", "me-01"}, {"guild", "g1"}, {"content", "hi"}}},
        {"ask lives",
         [&] { guild()->c2s_guildAskLives(nullptr); },
         710,
         {{"device_id", "me-01"}, {"guild", "g1"}}},
        {"join",
         [&] { guild()->c2s_guildAskJoin("g9", nullptr); },
         705,
         {{"sender", "me-01"}, {"guild", "g9"}}},
        {"help",
         [&] { guild()->c2s_guildAskLivesHelp("a", nullptr); },
         712,
         {{"asker", "a"}, {"helper", "me-01"}, {"guild", "g1"}}},
        {"join reply",
         [&] { guild()->c2s_guildAskJoinReply("x", true, nullptr); },
         711,
         {{"device_id", "x"}, {"guild", "g1"}, {"pass", "1"}, {"signer", "me-01"}}},
        {"update",
         [&] { guild()->c2s_guildUpdateInfo("d", 2, 9, nullptr); },
         718,
         {{"guild_id", "g1"}, {"desc", "d"}, {"guildType", "2"}, {"levelLimit", "9"}}},
        {"exit", [&] { guild()->c2s_guildExit(nullptr); }, 713, {{"device_id", "me-01"}}},
        {"kick", [&] { guild()->c2s_guildMemberKick("b", nullptr); }, 716, {{"device_id", "b"}}},
        {"full", [&] { guild()->c2s_guildGetInfoFull("g7", nullptr); }, 717, {{"guild_id", "g7"}}},
    };
    // Every request fails, so no reply changes the model between cases; a successful exit, for
    // one, would take the player out of g1.
    script({{500, ""}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also the index of this case's first attempt, which is the one whose keys are checked.
        const size_t before = seen().size();
        ends.clear();
        c.send();
        ASSERT_TRUE(settle());
        ASSERT_EQ(seen().size(), before + 3) << "three attempts";
        const SocialRequest r = seen()[before];
        EXPECT_EQ(r.get("proto"), std::to_string(c.protocol));
        // One more than the listed keys, for proto, so an extra key fails the case as well.
        EXPECT_EQ(r.query.size(), c.keys.size() + 1);
        for (const auto& [key, value] : c.keys) EXPECT_EQ(r.get(key), value) << key;
        // Three attempts still end once: the end is reported for the request, not for each
        // attempt.
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].protocol, c.protocol);
    }
    // Counted once per call, not per attempt, and also when the request fails.
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getData().asklivetimes(), 1);
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getData().asklivehelptimes(), 1);
}

TEST_F(TeamDataTest, TeamRepliesSetUpMyTeam) {
    // Not inited means that the player's team is not known yet, which differs from knowing that
    // there is none.
    EXPECT_FALSE(guild()->isMyGuildInited());
    EXPECT_EQ(run(R"({"guild_id":"g1","guild_admin":"me-01","guild_member_list":"me-01;a"})",
                  [&](auto done) { guild()->c2s_guildGetInfo(done); }),
              1);
    EXPECT_TRUE(guild()->isMyGuildInited());
    EXPECT_TRUE(guild()->isImInGuild());
    EXPECT_TRUE(guild()->isImAdmin());
    EXPECT_TRUE(guild()->isMemberOfGuild("a"));
    EXPECT_FALSE(guild()->isMemberOfGuild("c"));

    // Null data is a successful answer, so the completion gets true and the team set up before is
    // cleared.
    EXPECT_EQ(run("null", [&](auto done) { guild()->c2s_guildGetInfo(done); }), 1);
    EXPECT_FALSE(guild()->isImInGuild()) << "no team object: in no team";
    EXPECT_TRUE(guild()->isMyGuildInited());
    EXPECT_FALSE(guild()->isImAdmin());
}

TEST_F(TeamDataTest, SearchesFillTheirOwnList) {
    const std::string two = R"([{"guild_name":"A"},{"guild_name":"B"}])";
    // The first argument picks the list to fill: 1 is a search and fills the found teams, 0 fills
    // the recommended ones.
    EXPECT_EQ(run(two, [&](auto done) { guild()->c2s_guildFind(1, 0, "x", done); }), 1);
    EXPECT_EQ(names(guild()->getFindedGuildList()), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(guild()->getRecommendGuildList().empty());
    EXPECT_EQ(run(R"([{"guild_name":"C"}])", [&](auto done) { guild()->c2s_guildFind(0, 0, "", done); }), 1);
    EXPECT_EQ(names(guild()->getRecommendGuildList()), (std::vector<std::string>{"C"}));
    EXPECT_EQ(names(guild()->getFindedGuildList()), (std::vector<std::string>{"A", "B"}));

    script({{503, ""}});
    int calls = 0;
    // A success would add 10 and a failure adds 1, so a total of 1 means one call, and a failed
    // one.
    guild()->c2s_guildFind(1, 0, "x", [&](bool ok) { calls += ok ? 10 : 1; });
    ASSERT_TRUE(settle());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(names(guild()->getFindedGuildList()), (std::vector<std::string>{"A", "B"}));
    // An empty array is a valid result and clears the list, while the failure above left it as it
    // was.
    EXPECT_EQ(run("[]", [&](auto done) { guild()->c2s_guildFind(1, 0, "x", done); }), 1);
    EXPECT_TRUE(guild()->getFindedGuildList().empty());
}

TEST_F(TeamDataTest, DamagedListsAreRefusedWithTheModelUnchanged) {
    joinTeam();
    // These two replies give both lists a known content, which the damaged replies must not touch.
    run(R"([{"guild_name":"A"}])", [&](auto done) { guild()->c2s_guildFind(1, 0, "", done); });
    run(R"([{"device_id":"a","max_level":"3"}])", [&](auto done) { guild()->c2s_guildGetMemberList(done); });
    std::string huge = "[";
    // The loop runs up to and including kMaxListItems, so the array has one item more than the
    // limit. The comma goes before each item but the first.
    for (size_t i = 0; i <= GuildModule::kMaxListItems; ++i) huge += std::string(i ? "," : "") + "{}";
    huge += "]";
    for (const std::string& data :
         {huge, std::string(R"({"guild_name":"A"})"), std::string("\"[]\""), std::string("7")}) {
        // Cut to 20 characters, because the oversized array would flood the failure output.
        SCOPED_TRACE(data.substr(0, 20));
        EXPECT_EQ(run(data, [&](auto done) { guild()->c2s_guildFind(1, 0, "", done); }), 0);
        EXPECT_EQ(run(data, [&](auto done) { guild()->c2s_guildGetMemberList(done); }), 0);
        EXPECT_EQ(names(guild()->getFindedGuildList()), (std::vector<std::string>{"A"}));
        ASSERT_EQ(guild()->getGuildMemberCount(), 1);
        EXPECT_EQ(guild()->getGuildMemberList()[0].device_id, "a");
    }
    // Here the envelope itself is damaged: text that is not JSON, a status given as a string
    // instead of a number, and an array where an object belongs. The HTTP status is 200
    // throughout, so the refusal comes from reading the body.
    for (const char* body : {"not json", R"({"status":"1","data":[]})", "[]"}) {
        script({{200, body}});
        int result = -1;
        guild()->c2s_guildGetMemberList([&](bool ok) { result = ok; });
        ASSERT_TRUE(settle());
        EXPECT_EQ(result, 0) << body;
        EXPECT_EQ(guild()->getGuildMemberCount(), 1);
    }
}

TEST_F(TeamDataTest, MembersComeSortedAndKicksTrimThem) {
    joinTeam();
    EXPECT_EQ(run(R"([{"device_id":"a","max_level":"12"},{"device_id":"b","max_level":"40"},)"
                  R"({"device_id":"c","max_level":"7"}])",
                  [&](auto done) { guild()->c2s_guildGetMemberList(done); }),
              1);
    std::vector<std::string> order;
    for (const auto& m : guild()->getGuildMemberList()) order.push_back(m.device_id);
    // Sorted by max_level from high to low, 40, 12, 7, although the reply lists 12 first.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(guild()->getGuildMember("a").max_level, 12);
    // An unknown id gives a default member, recognisable by the gender 1, rather than an error.
    EXPECT_EQ(guild()->getGuildMember("zz").gender, 1);

    // Kicking someone who is not in the list still succeeds and removes nobody.
    EXPECT_EQ(run("1", [&](auto done) { guild()->c2s_guildMemberKick("zz", done); }), 1);
    EXPECT_EQ(guild()->getGuildMemberCount(), 3);
    EXPECT_EQ(run("1", [&](auto done) { guild()->c2s_guildMemberKick("a", done); }), 1);
    EXPECT_EQ(guild()->getGuildMemberCount(), 2);
    EXPECT_EQ(guild()->getMyGuild().guild_member_list.size(), 3u) << "my team's ids stay";
}

TEST_F(TeamDataTest, AJoinAnsweredTwoFetchesMyTeamOnce) {
    // Only the number 2 leads to a fetch; the string "2" does not, which keeps to the type of the
    // value and not just its text.
    for (const char* data : {"2", "1", "\"2\""}) {
        SCOPED_TRACE(data);
        const size_t before = seen().size();
        ends.clear();
        // The second reply is for the team fetch and stays unused when there is none.
        script(
            {{200, std::string("{\"status\":1,\"data\":") + data + "}"}, {200, R"({"status":1,"data":{}})"}});
        // The completion does nothing but must not be empty, because the follow-up fetch depends
        // on having one, as the end of this test shows.
        guild()->c2s_guildAskJoin("g9", [](bool) {});
        ASSERT_TRUE(settle());
        const bool fetches = std::string(data) == "2";
        ASSERT_EQ(seen().size() - before, fetches ? 2u : 1u);
        if (fetches) {
            // 704 is the protocol of the request for the player's own team.
            EXPECT_EQ(seen().back().get("proto"), "704");
        }
    }
    const size_t before = seen().size();
    script({{200, R"({"status":1,"data":2})"}});
    guild()->c2s_guildAskJoin("g9", nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen().size() - before, 1u) << "an empty completion: nothing happens on the reply";
}

TEST_F(TeamDataTest, LeavingResetsTeamAndChat) {
    joinTeam();
    // Fills both team lists, the members and the chat's lives requests, so that each check after
    // leaving has something that could have been left behind.
    run(R"([{"guild_name":"R"}])", [&](auto done) { guild()->c2s_guildFind(0, 0, "", done); });
    run(R"([{"guild_name":"F"}])", [&](auto done) { guild()->c2s_guildFind(1, 0, "", done); });
    run(R"([{"device_id":"a"}])", [&](auto done) { guild()->c2s_guildGetMemberList(done); });
    AskLives lives;
    lives.id = "l1";
    ChatModule::getInstance()->updateAskLives(lives);
    bool sawReset = false;
    scriptData("1");
    // The chat is looked at inside the completion, since a check after settle() could not tell
    // whether the reset came before or after it.
    guild()->c2s_guildExit(
        [&](bool ok) { sawReset = ok && !ChatModule::getInstance()->exitsAdkLives("l1"); });
    ASSERT_TRUE(settle());
    EXPECT_TRUE(sawReset) << "reset before the completion";
    EXPECT_FALSE(guild()->isImInGuild());
    // Leaving gives a known state, in no team, and not an unknown one.
    EXPECT_TRUE(guild()->isMyGuildInited());
    EXPECT_TRUE(guild()->getFindedGuildList().empty());
    EXPECT_EQ(guild()->getGuildMemberCount(), 0);
    // The recommended teams stay, as they do not depend on the player's own team.
    EXPECT_EQ(names(guild()->getRecommendGuildList()), (std::vector<std::string>{"R"}));
}

TEST_F(TeamDataTest, HelpingStoresTheRepliedLivesRequest) {
    joinTeam();
    // No history was fetched in this test, so l1 is new to ChatModule and the reply must add it,
    // not just update it.
    EXPECT_EQ(run(R"({"id":"l1","sender":"a","ask_count":5,"get_count":2,"help_list":["me-01"]})",
                  [&](auto done) { guild()->c2s_guildAskLivesHelp("a", done); }),
              1);
    const AskLives lives = ChatModule::getInstance()->getAskLives("l1");
    EXPECT_EQ(lives.get_count, 2);
    EXPECT_EQ(lives.help_list, (std::vector<std::string>{"me-01"}));
}

TEST_F(TeamDataTest, FullInfoGoesToTheCompletion) {
    scriptData(R"({"base_info":{"guild_id":"g7","guild_name":"Seven"},)"
               R"("member_list":[{"device_id":"x","max_level":"1"},{"device_id":"y","max_level":"9"}]})");
    std::string got;
    guild()->c2s_guildGetInfoFull(
        "g7", [&](const GuildModule::GuildItem* item, const std::vector<GuildModule::GuildMember>* members) {
            // ASSERT returns from the lambda only. got then stays empty and the comparison after
            // settle() fails as well.
            ASSERT_TRUE(item && members);
            got = item->guild_name + ":" + (*members)[0].device_id + (*members)[1].device_id;
        });
    ASSERT_TRUE(settle());
    // x has level 1 and y level 9, so this list is not sorted by level as the player's own member
    // list is.
    EXPECT_EQ(got, "Seven:xy") << "in array order";
    EXPECT_FALSE(guild()->isImInGuild());

    script({{404, ""}});
    int nulls = 0;
    guild()->c2s_guildGetInfoFull(
        "g7", [&](const GuildModule::GuildItem* item, const std::vector<GuildModule::GuildMember>* members) {
            // Counts a call only if both pointers are null, which is how a failure reaches this
            // completion.
            nulls += !item && !members;
        });
    ASSERT_TRUE(settle());
    EXPECT_EQ(nulls, 1);
}

// The game's own client: every team request fails, my team stays empty and unset.
TEST_F(TeamDataTest, WithoutAnAddressTheTeamStaysEmpty) {
    // Takes away the service address that the fixture had set, so the requests have nowhere to go.
    WebUtils::resetForTest();
    int falses = 0;
    guild()->c2s_guildGetInfo([&](bool ok) { falses += !ok; });
    guild()->c2s_guildFind(0, 0, "", [&](bool ok) { falses += !ok; });
    ASSERT_TRUE(settle());
    EXPECT_EQ(falses, 2);
    // A request that cannot be sent still reports its end, so whatever waits for that end is not
    // left hanging.
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_FALSE(guild()->isImInGuild());
    // Unlike a null reply, a failure does not count as an answer, so the team stays unknown.
    EXPECT_FALSE(guild()->isMyGuildInited());
    EXPECT_TRUE(seen().empty());
}

}  // namespace
