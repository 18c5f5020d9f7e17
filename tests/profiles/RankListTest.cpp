// The rank list: the group gate, the 30-second spacing and the one fetch in
// flight, rows read from the text payload, padded and given the own row, the
// update event after every fetch, damaged replies leaving the list as it was.
#include <gtest/gtest.h>

#include "components/Social/RankListModule.h"
#include "core/gamedata/MPlayerData.h"
#include "sdk/gtuser2/GTUser.h"
#include "support/SocialServerFixture.h"

namespace {

// Checks how the rank list is fetched, filled and announced, using scripted server replies. SetUp
// puts the user in group 8, which passes the gate, and counts update events in updates. To fetch
// again, a test moves the clock with after() to 30 seconds past the previous fetch, calls
// requestRankList() and waits in settle() before reading the list.
class RankListTest : public SocialServerFixture {
protected:
    RankListTest() : SocialServerFixture("profiles") {}
    void SetUp() override {
        SocialServerFixture::SetUp();
        gtuser2::GTUser::getInstance()->setUserGroup(8);
        auto* listener = engine::EventListenerCustom::create(CustomEvents::kRankListUpdated,
                                                             [this](engine::EventCustom*) { ++updates; });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }
    RankListModule* ranks() { return RankListModule::getInstance(); }
    // A success reply whose data is a text holding rows.
    void scriptRows(const std::string& rowsJson) { scriptData(json11::Json(rowsJson).dumpCompact()); }
    // rowsOf(2) gives p0 and p1, each with its level as the text "9", since a bare JSON number
    // would read as 0; rowsOf(0) gives an empty array.
    static std::string rowsOf(int n) {
        std::string rows = "[";
        for (int i = 0; i < n; ++i)
            rows += std::string(i ? "," : "") + R"({"name":"p)" + std::to_string(i) + R"(","max_level":"9"})";
        return rows + "]";
    }
    // Counts from kStartTime, not from the current time, so after(10) following after(31) sets the
    // clock back.
    void after(int seconds) { engine::Clock::getInstance().setUnixTimeForTest(kStartTime + seconds); }
    int updates = 0;
};

TEST_F(RankListTest, RowsArePaddedAndGivenTheOwnRow) {
    MPlayerData::getInstance()->setUserName("Me");
    MPlayerData::getInstance()->setChampionCount(4);
    // The third entry is not an object, yet it still takes a place as a blank row. Seven fillers
    // bring the list to 10, and the own row makes 11.
    scriptRows(R"([{"device_id":"d0","name":"Ann","country":"DE","max_level":"120","champion_count":"3",)"
               R"("gender":"5","user_icon":"7"},{"name":"Bo","gender":"-1","max_level":55},"x"])");
    ranks()->requestRankList();
    EXPECT_TRUE(ranks()->isFetching());
    ASSERT_TRUE(settle());
    EXPECT_EQ(updates, 1);
    const auto list = ranks()->getRankList();
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[0].name, "Ann");
    EXPECT_EQ(list[0].country, "DE");
    EXPECT_EQ(list[0].maxLevel, 120);
    EXPECT_EQ(list[0].championCount, 3);
    // Genders are held to the range 0 to 2: "5" becomes 2 and "-1" becomes 0.
    EXPECT_EQ(list[0].gender, 2);
    EXPECT_EQ(list[0].avatarId, 7);
    EXPECT_EQ(list[1].gender, 0);
    EXPECT_EQ(list[1].maxLevel, 0) << "a JSON number reads as 0";
    // Ranks are list positions counted from 0; the fillers and the own row have -1.
    EXPECT_EQ(list[2].rank, 2);
    EXPECT_EQ(list[2].name, "");
    EXPECT_FALSE(list[2].isFiller);
    for (int i = 3; i < 10; ++i) {
        EXPECT_TRUE(list[i].isFiller);
        EXPECT_EQ(list[i].rank, -1);
        EXPECT_EQ(list[i].country, "UDF");
    }
    const auto self = ranks()->getSelfRankInfo();
    EXPECT_TRUE(list[10].isOwnRow);
    EXPECT_EQ(self.name, "Me");
    EXPECT_EQ(self.championCount, 4);
    EXPECT_EQ(self.rank, -1);
    EXPECT_EQ(self.country, "UDF");
    const SocialRequest r = seen().back();
    EXPECT_EQ(r.get("proto"), "701");
    EXPECT_EQ(r.get("champion_count"), "4");
    EXPECT_EQ(r.get("device_id"), "me-01");
}

TEST_F(RankListTest, RowCountsAndPayloadShapes) {
    struct Case {
        const char* what;
        std::string data;  // compact JSON of "data"
        size_t rows;
    };
    // Sizes are the rows padded to at least 10, plus the own row: 25 give 26, none give 11. With
    // 26 first, the later 11 shows that an unreadable text replaces the list and is not treated as
    // a failed fetch.
    const Case cases[] = {
        {"25 rows", json11::Json(rowsOf(25)).dumpCompact(), 26},
        {"an array instead of a text", rowsOf(3), 11},
        {"a text that is not JSON", "\"nope\"", 11},
        {"a text holding an object", json11::Json(std::string("{}")).dumpCompact(), 11},
    };
    int second = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Exactly 30 s apart is already enough for the next fetch.
        after(second += 30);
        scriptData(c.data);
        ranks()->requestRankList();
        ASSERT_TRUE(settle());
        EXPECT_EQ(ranks()->getRankList().size(), c.rows);
    }
}

TEST_F(RankListTest, FetchesAreSpacedAndOneAtATime) {
    // Frames stepped while waiting move the clock: each step sets it again.
    script({{200, "{\"status\":1,\"data\":" + json11::Json(rowsOf(1)).dumpCompact() + "}", 200}});
    ranks()->requestRankList();
    // Past the spacing, so what holds this request back is the fetch still in flight.
    after(31);
    ranks()->requestRankList();
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen().size(), 1u) << "one fetch in flight";
    after(10);
    ranks()->requestRankList();
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen().size(), 1u) << "10 s after the first";
    after(30);
    ranks()->requestRankList();
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen().size(), 2u);
    // The two requests that were held back announced nothing.
    EXPECT_EQ(updates, 2);
}

TEST_F(RankListTest, FailuresKeepTheLastListAndStillAnnounce) {
    ranks()->requestRankList();
    script({{503, ""}});
    ASSERT_TRUE(settle());
    EXPECT_EQ(updates, 1);
    // With no earlier list, a failure leaves it empty, without fillers or an own row.
    EXPECT_TRUE(ranks()->getRankList().empty());
    EXPECT_EQ(ranks()->getSelfRankInfo().rank, -1);
    EXPECT_FALSE(ranks()->getSelfRankInfo().isOwnRow);

    after(30);
    scriptRows(rowsOf(12));
    ranks()->requestRankList();
    ASSERT_TRUE(settle());
    ASSERT_EQ(ranks()->getRankList().size(), 13u);

    // One row over kMaxRows: the reply is refused whole, and the 13 entries (12 rows and the own
    // one) stay.
    std::string many = "[";
    for (size_t i = 0; i <= RankListModule::kMaxRows; ++i) many += std::string(i ? "," : "") + "{}";
    many += "]";
    int second = 30;
    for (const SocialReply& reply :
         {SocialReply{200, "{\"status\":1,\"data\":" + json11::Json(many).dumpCompact() + "}"},
          SocialReply{200, "<html>"}, SocialReply{200, R"({"status":0,"errorCode":3})"}}) {
        after(second += 30);
        script({reply});
        ranks()->requestRankList();
        ASSERT_TRUE(settle());
        EXPECT_EQ(ranks()->getRankList().size(), 13u);
        EXPECT_FALSE(ranks()->isFetching());
    }
    // One event for the 503, one for the 12 rows and one for each of the three refused replies.
    EXPECT_EQ(updates, 5);
}

TEST_F(RankListTest, LowGroupsFailAtOnceWithoutARequest) {
    // One below the fixture's group: the gate answers inside the call, before any request is made,
    // so ends stays empty too.
    gtuser2::GTUser::getInstance()->setUserGroup(7);
    ranks()->requestRankList();
    EXPECT_EQ(updates, 1) << "announced before the call returns";
    EXPECT_FALSE(ranks()->isFetching());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(seen().empty());
    EXPECT_TRUE(ends.empty());
}

TEST_F(RankListTest, WithoutAnAddressTheFetchFails) {
    WebUtils::resetForTest();
    ranks()->requestRankList();
    ASSERT_TRUE(settle());
    EXPECT_EQ(updates, 1);
    // Unlike at the group gate, a request is started here, so its failure is entered in ends
    // although the server sees nothing.
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ranks()->getRankList().empty());
    EXPECT_TRUE(seen().empty());
}

}  // namespace
