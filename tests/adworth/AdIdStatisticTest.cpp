/*
 * Checks how an ad configuration and the recorded shows of its units combine into totals, worth
 * levels and numeric statistic codes. Reading a configuration fills a table with one record per
 * unit key, while shows and their worth are recorded separately under the same keys. The queries
 * join the two by key when they are called, so shows may be recorded before or after the
 * configuration is read. Both sides live in singletons, and the tests that need an empty table
 * reset them first. The last test fills the table through the SDK's start instead of handing it a
 * document.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AdWorthTestSupport.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "ads/AdMediationSupport.h"

namespace {

using ad::AdIdInfo;
using ad::AdWorthStatistic;

AdWorthStatistic* statistics() {
    return AdWorthStatistic::getInstance();
}

// Keys recorded first by a banner strategy and named again later (shared_key), a
// bidder key that a pool names before the bidder records it (i_bid), two pools
// naming one key (i_fb_a: the later pool wins), fractional and negative numbers,
// a house ad, and a video pool setting a banner record's priority.
constexpr const char* kFixture = R"({
  "banners": {
    "pools_load_strategy": {"b1": {"strategy": {"shared_key": {"platform": "admob"},
                                                "bn_fb": {"platform": "facebook"}}}},
    "pools": {"bp": {"shared_key": 3, "bn_fb": 2.9}},
    "bidders": {"criteo": "bn_criteo"}
  },
  "interstitials": {
    "pools_load_strategy": {"i1": {"strategy": {"i_admob_a": {"platform": "admob"},
                                                "i_fb_a": {"platform": "facebook"},
                                                "i_fb_b": {"platform": "facebook"},
                                                "i_house": {"platform": "quorvid"},
                                                "i_vungle": {"platform": "vungle"}}}},
    "pools": {"a_pool": {"i_admob_a": 5, "i_fb_a": 1, "i_bid": 7, "i_house": 9},
              "b_pool": {"i_fb_a": 4, "i_fb_b": 4, "i_vungle": -1.5}},
    "bidders": {"criteo": "i_bid", "facebook": "shared_key"}
  },
  "videos": {
    "pools_load_strategy": {"v1": {"strategy": {"v_admob": {"platform": "admob"}}}},
    "pools": {"vp": {"v_admob": 2, "shared_key": 8}},
    "bidders": {"facebook": "v_bid"}
  }
})";

// Returns a copy of the members, as the parsed value is local. Text that does not parse fails the
// test through EXPECT and gives an empty object, since ASSERT cannot be used in a function that
// returns a value.
json11::Json::object parseObject(const std::string& text) {
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return json.object_items();
}

// Each round counts one show and adds the worth once, so show("i_fb_b", 2, 0.5f) makes 2 shows
// worth 1 in all.
void show(const std::string& key, int times, float worth) {
    for (int i = 0; i < times; ++i)
        ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, worth);
}

// The fixed shows below are the source of the numbers in the tests: 3 + 1 + 2 + 4 + 1 + 1 + 2 = 14
// shows, worth 3 + 2 + 1 + 1 + 0 + 0.1 + 6 = 13.1.
class AdIdStatisticTest : public AdWorthTestFixture {
protected:
    void SetUp() override {
        AdWorthTestFixture::SetUp();
        statistics()->initWithAdJson(parseObject(kFixture));
        show("i_admob_a", 3, 1.f);
        show("i_fb_a", 1, 2.f);
        show("i_fb_b", 2, 0.5f);
        show("i_house", 4, 0.25f);
        // A show worth nothing still counts as a show.
        show("i_vungle", 1, 0.f);
        show("shared_key", 1, 0.1f);
        show("v_admob", 2, 3.f);
    }
};

TEST_F(AdIdStatisticTest, TheConfigurationsKeysAreClassifiedByKindTypePlatformAndPriority) {
    struct Row {
        const char* key;
        ad::AdShowType showType;
        ad::AdType adType;
        const char* platform;
        int priority;
    };
    // Priorities are cut towards zero: 2.9 gives 2 and -1.5 gives -1. i_fb_a has 1 from a_pool and
    // then 4 from b_pool. i_bid stays at 0, because its pool's 7 comes before the bidder has made
    // the record. shared_key keeps its banner type and admob platform although an interstitial
    // bidder names it too, and takes 8 from the video pool.
    const Row expected[] = {
        {"bn_criteo", ad::AdShowType_Banner, ad::AdType_Banner_Criteo_Bid, "criteo", 0},
        {"bn_fb", ad::AdShowType_Banner, ad::AdType_Banner_Facebook, "facebook", 2},
        {"i_admob_a", ad::AdShowType_Interstitial, ad::AdType_Interstitial_Admob, "admob", 5},
        {"i_bid", ad::AdShowType_Interstitial, ad::AdType_Interstitial_Criteo_Bid, "criteo", 0},
        {"i_fb_a", ad::AdShowType_Interstitial, ad::AdType_Interstitial_Facebook, "facebook", 4},
        {"i_fb_b", ad::AdShowType_Interstitial, ad::AdType_Interstitial_Facebook, "facebook", 4},
        {"i_house", ad::AdShowType_Interstitial, ad::AdType_Native_Quorvid, "quorvid", 9},
        {"i_vungle", ad::AdShowType_Interstitial, ad::AdType_Interstitial_Vungle, "vungle", -1},
        {"shared_key", ad::AdShowType_Banner, ad::AdType_Banner_Admob, "admob", 8},
        {"v_admob", ad::AdShowType_Video, ad::AdType_Video_Admob, "admob", 2},
        {"v_bid", ad::AdShowType_Video, ad::AdType_Video_Facebook_Bid, "facebook", 0},
    };
    // A reference, not a copy: the checks after the second reading see the new entries through it.
    const AdWorthStatistic::Table& table = statistics()->table();
    // Equal sizes together with every expected key being found mean that the table holds no other
    // key.
    ASSERT_EQ(table.size(), std::size(expected));
    for (const Row& row : expected) {
        SCOPED_TRACE(row.key);
        const auto found = table.find(row.key);
        ASSERT_NE(found, table.end());
        const AdIdInfo& info = found->second;
        EXPECT_EQ(info.sdkId, row.key);
        EXPECT_EQ(info.showType, row.showType);
        EXPECT_EQ(info.adType, row.adType);
        EXPECT_EQ(info.platform, row.platform);
        EXPECT_EQ(info.priority, row.priority);
        EXPECT_EQ(statistics()->getAdTypeByAdKey(row.key), row.adType);
    }
    EXPECT_EQ(statistics()->getAdTypeByAdKey("nope"), ad::AdType_Unknown);

    // A second reading adds only new keys and applies the pools again.
    statistics()->initWithAdJson(parseObject(R"({"banners": {"pools_load_strategy": {"s": {"strategy":
        {"i_fb_a": {"platform": "admob"}, "new_key": {"platform": "admob"}}}}, "pools": {"p": {"i_fb_a": 11}}},
        "interstitials": {"pools_load_strategy": {}, "pools": {}}, "videos": {"pools_load_strategy": {}, "pools": {}}})"));
    // The second document names i_fb_a as an admob banner, but the existing record keeps its kind.
    // Only its priority moves, from 4 to 11, through the banner pool.
    EXPECT_EQ(table.at("i_fb_a").showType, ad::AdShowType_Interstitial);
    EXPECT_EQ(table.at("i_fb_a").priority, 11);
    EXPECT_EQ(table.at("new_key").adType, ad::AdType_Banner_Admob);
}

TEST_F(AdIdStatisticTest, SumsByKindAndPlatformJoinTheRecordsWithTheShowsSoFar) {
    AdWorthStatistic* s = statistics();
    EXPECT_EQ(s->adShow_All(), 14);
    // The terms are i_admob_a, i_fb_a, i_fb_b, i_house, shared_key and v_admob; i_vungle adds 0.
    EXPECT_FLOAT_EQ(s->adWorth_All(), 3 * 1.f + 2.f + 1.f + 1.f + 0.1f + 6.f);
    // 3 + 1 + 2 + 4 + 1 over the interstitial keys. The next line leaves out the 4 shows of the
    // house ad, which gives 7.
    EXPECT_EQ(s->adShow(ad::AdShowType_Interstitial), 11);
    EXPECT_EQ(s->adShowExceptQuorvid(ad::AdShowType_Interstitial), 7);
    EXPECT_EQ(s->adShow(ad::AdShowType_Banner), 1);
    EXPECT_FLOAT_EQ(s->adWorth(ad::AdShowType_Video), 6.f);
    // Asked by platform alone, all kinds are summed: i_fb_a 1 and i_fb_b 2, with bn_fb and v_bid
    // recorded but never shown.
    EXPECT_EQ(s->adShow(std::string("facebook")), 3);
    EXPECT_FLOAT_EQ(s->adWorth(std::string("quorvid")), 1.f);
    EXPECT_EQ(s->adShow(ad::AdShowType_Interstitial, "admob"), 3);
    EXPECT_FLOAT_EQ(s->adWorth(ad::AdShowType_Interstitial, "facebook"), 3.f);
    // Equal priorities: the first key in key order is the top one.
    EXPECT_EQ(s->adShow_Max(ad::AdShowType_Interstitial, "facebook"), 1);
    // i_fb_a and i_fb_b both have priority 4. The first has one show worth 2, whereas i_fb_b would
    // give 2 shows worth 1, so the numbers tell which one was taken.
    EXPECT_FLOAT_EQ(s->adWorth_Max(ad::AdShowType_Interstitial, "facebook"), 2.f);
    // A platform without a unit of that kind gives 0.
    EXPECT_EQ(s->adShow_Max(ad::AdShowType_Interstitial, "applovin"), 0);
    EXPECT_EQ(s->adShow_Max(ad::AdShowType_Banner, "admob"), 1);

    // Every answer sees the ads shown up to the call.
    show("i_fb_a", 2, 1.f);
    // The earlier 3 Facebook shows and the 2 new ones; an answer stored from the first call would
    // still be 3.
    EXPECT_EQ(s->adShow(ad::AdShowType_Interstitial, "facebook"), 5);
}

TEST_F(AdIdStatisticTest, KindsAndWorthLevelsOfOneKey) {
    AdWorthStatistic* s = statistics();
    // Candidates by priority: i_admob_a 5, i_fb_a 4, i_fb_b 4, i_bid 0, i_vungle -1 (n = 5).
    EXPECT_EQ(s->adInterstitialShowNum(ad::AdWorthLevel_High), 3 + 1);
    EXPECT_EQ(s->adInterstitialShowNum(ad::AdWorthLevel_Middle), 2 + 0);
    EXPECT_EQ(s->adInterstitialShowNum(ad::AdWorthLevel_Low), 1);
    // The numbers are 2 for high, 1 for middle and 0 for low. Keys that are not candidates, such
    // as the house ad, a banner or an unknown key, give 0 too, so 0 alone does not prove that a
    // unit is in the low level.
    const std::map<std::string, int> levels = {{"i_admob_a", 2}, {"i_fb_a", 2},  {"i_fb_b", 1}, {"i_bid", 1},
                                               {"i_vungle", 0},  {"i_house", 0}, {"bn_fb", 0},  {"nope", 0}};
    for (const auto& [key, level] : levels) EXPECT_EQ(s->adInterstitialAdWorthLevel(key), level) << key;

    struct Kind {
        const char* key;
        bool exceptQuorvid;
        ad::AdShowType kind;
    };
    // The flag changes the answer only for the house ad, which becomes Unknown when it is left
    // out. shared_key is a banner by its first record, whatever named it later.
    const Kind kinds[] = {
        {"i_house", true, ad::AdShowType_Unknown},   {"i_house", false, ad::AdShowType_Interstitial},
        {"shared_key", true, ad::AdShowType_Banner}, {"v_bid", false, ad::AdShowType_Video},
        {"nope", false, ad::AdShowType_Unknown},
    };
    for (const Kind& k : kinds)
        EXPECT_EQ(s->adInterstitialAdWorthType(k.key, k.exceptQuorvid), k.kind)
            << k.key << " " << k.exceptQuorvid;
}

TEST_F(AdIdStatisticTest, StatisticCodesCarryShowsAndWorthInThousandths) {
    // A code is 10000 for shows or 20000 for worth, plus the platform addend (admob 1000, facebook
    // 2000), plus the kind (banner 100, interstitial 200, video 300), plus the priority. i_admob_a
    // gives 10000 + 1000 + 200 + 5 = 11205 with 3 shows, and 21205 with its worth of 3 times 1000.
    // i_vungle gives 10000 + 200 - 1 = 10199.
    const std::map<int, int> expected = {
        {10100, 0}, {20100, 0},     // bn_criteo: no platform addend, banner 100
        {12102, 0}, {22102, 0},     // bn_fb
        {11205, 3}, {21205, 3000},  // i_admob_a
        {10200, 0}, {20200, 0},     // i_bid
        {12204, 2}, {22204, 1000},  // i_fb_b overwrites i_fb_a of the same base code
        {12209, 4}, {22209, 1000},  // the house ad shares the Facebook addend
        {10199, 1}, {20199, 0},     // i_vungle, priority -1
        {11108, 1}, {21108, 100},   // shared_key
        {11302, 2}, {21302, 6000},  // v_admob
        {12300, 0}, {22300, 0},     // v_bid
    };
    // The whole map is compared, so units that were never shown must appear with 0. The 11 records
    // make 20 entries rather than 22, because the two Facebook interstitials share their codes.
    EXPECT_EQ(statistics()->statisticMap(), expected);
}

// A fixture without the shared configuration and shows, since each case below builds a table of
// its own size.
class AdIdLevelSplitTest : public AdWorthTestFixture {};

TEST_F(AdIdLevelSplitTest, TheLevelsOfOneToManyCandidates) {
    struct Case {
        int candidates;
        int low, middle, high;  // shows of each level, one show per candidate
    };
    // With one show per candidate, the shows of a level equal its number of units. The three
    // levels add up to the candidates as far as 20; with 25 they still add up to 20, so units
    // below the twentieth priority are in no level's sum.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0},  {2, 1, 1, 0},  {3, 1, 1, 1}, {8, 3, 2, 3},
                          {9, 4, 3, 2}, {19, 7, 6, 6}, {20, 7, 7, 6}, {25, 7, 7, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidates);
        // A second reading only adds keys, so without the reset the candidates of earlier cases
        // would be split along with these.
        resetAppSingletons();
        std::string strategy, pool;
        for (int i = 0; i < c.candidates; ++i) {
            // Keys of their own per case: the stored shows of earlier cases stay.
            const std::string key = "k" + std::to_string(c.candidates) + "_" + std::to_string(100 + i);
            strategy += (i ? "," : "") + ("\"" + key + "\": {\"platform\": \"admob\"}");
            // Falling priorities from 1000 down leave no ties, so the order of the candidates is
            // fixed. For 0 candidates both texts stay empty and the document gets empty objects.
            pool += (i ? "," : "") + ("\"" + key + "\": " + std::to_string(1000 - i));
            ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, 1.f);
        }
        // Stands in for the banners and videos, which have their members but no units, so that
        // only the interstitials fill the table.
        const std::string empty = R"({"pools_load_strategy": {}, "pools": {}})";
        statistics()->initWithAdJson(parseObject(
            R"({"banners": )" + empty + R"(, "interstitials": {"pools_load_strategy": {"s": {"strategy": {)" +
            strategy + R"(}}}, "pools": {"p": {)" + pool + R"(}}}, "videos": )" + empty + "}"));
        EXPECT_EQ(statistics()->adInterstitialShowNum(ad::AdWorthLevel_Low), c.low);
        EXPECT_EQ(statistics()->adInterstitialShowNum(ad::AdWorthLevel_Middle), c.middle);
        EXPECT_EQ(statistics()->adInterstitialShowNum(ad::AdWorthLevel_High), c.high);
    }
    // Leaves no table of 25 candidates behind in the singletons.
    resetAppSingletons();
}

TEST_F(AdIdStatisticTest, MissingRequiredMembersLeaveTheirPartOutAndKeepTheRest) {
    // SetUp has already read the full fixture; without this its 11 records would still be in the
    // table and the count below would not hold.
    resetAppSingletons();
    statistics()->initWithAdJson(parseObject(R"({
      "banners": {"pools_load_strategy": {"s": {"strategy": {"b_ok": {"platform": "admob"}, "b_no": {}}},
                                          "t": {}}},
      "interstitials": {"pools_load_strategy": {"s": {"strategy": {"i_ok": {"platform": 7}}}},
                        "pools": {"p": {"i_ok": "high"}}, "bidders": {"facebook": 3}}
    })"));
    const AdWorthStatistic::Table& table = statistics()->table();
    // The three records are b_ok, i_ok and the one of the facebook bidder. b_no has no platform
    // and t has no strategy, so they add nothing, and neither the banners' missing pools nor the
    // missing videos stop the reading.
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.count("b_ok"), 1u);
    // A platform that is not text reads "", a pool number that is not a number 0, a bidder key that is not
    // text "".
    EXPECT_EQ(table.at("i_ok").platform, "");
    EXPECT_EQ(table.at("i_ok").adType, ad::AdType_Unknown);
    EXPECT_EQ(table.at("i_ok").priority, 0);
    EXPECT_EQ(table.at("").adType, ad::AdType_Interstitial_Facebook_Bid);
}

// The launch's own order: the SDK's start reads the packaged ad configuration,
// and the ad manager hands it to the statistics, whose types the pages then ask.
class AdIdStatisticLaunchTest : public AdMediationFixture {};

TEST_F(AdIdStatisticLaunchTest, TheSdkStartFillsTheTableFromThePackagedConfiguration) {
    // The test reads no configuration itself; the table has to be filled already by the start that
    // the fixture makes.
    AdWorthStatistic* s = statistics();
    EXPECT_EQ(s->getAdTypeByAdKey("facebook_inter_bid"), ad::AdType_Interstitial_Facebook_Bid);
    EXPECT_EQ(s->getAdTypeByAdKey("admob_video_start"), ad::AdType_Video_Admob);
    EXPECT_EQ(s->adInterstitialAdWorthType("admob_banner_main", true), ad::AdShowType_Banner);
    EXPECT_EQ(s->table().at("admob_inter_high").priority, 20);
    // The pages ask through this hook, which has to be set before it can be called; the ASSERT
    // ends the test if it is not.
    ASSERT_TRUE(ad::AdUnitReports::get().adTypeByAdKey);
    EXPECT_EQ(ad::AdUnitReports::get().adTypeByAdKey("facebook_banner_main"), ad::AdType_Banner_Facebook);
}

}  // namespace
