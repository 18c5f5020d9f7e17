/*
 * Runs the ad-value code against a local HTTP server that plays the geo-IP, eCPM and log services.
 * A test first sets up scripted replies, stored codes, an install source or packaged files, then
 * calls worth(), whose first call settles the country and sends the requests this needs. settle()
 * steps frames until every answer is delivered, after which the recorded requests, the price table
 * and the stored settings can be compared. The launch tests add the SDK's start and the Java ad
 * helper's callbacks, so that shows, bidders and attribution reach the same singletons.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthHosts.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidAppConfig.h"
#include "ads/AdMediationSupport.h"
#include "adsource/AdSource.h"
#include "adsource/AdSourceUtils.h"
#include "adsource/AttributionListeners.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/network/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using ad::AdWorthHost;
using ad::AdWorthHosts;
using ad::AdWorthUtils;

// The makers' endpoints and the geo-IP services: scripted replies by path,
// every request recorded (path, decoded query values, body).
class ScriptedServices {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    struct Seen {
        std::string path;
        std::map<std::string, std::string> params;
        std::string rawQuery;
        std::string body;
        std::string contentType;
    };

    // GET and POST of a path share one handler. httplib runs handlers off the test's thread, so
    // the replies and the record are touched under the mutex.
    ScriptedServices()
        : _server([this](httplib::Server& s) {
              for (const char* path : {"/geo1", "/geo2", "/geo3", "/getecpm.php", "/favr.log"}) {
                  auto handler = [this, path](const httplib::Request& req, httplib::Response& res) {
                      std::lock_guard<std::mutex> lock(_mutex);
                      Seen seen{path, {}, "", req.body, req.get_header_value("Content-Type")};
                      // The map holds one value per name, decoded; rawQuery below keeps the text
                      // as it was sent, so that a test can check the encoding too.
                      for (const auto& [name, value] : req.params) seen.params[name] = value;
                      const size_t mark = req.target.find('?');
                      if (mark != std::string::npos) seen.rawQuery = req.target.substr(mark + 1);
                      _seen.push_back(seen);
                      // A path with no script, or with its script used up, answers 404 with an
                      // empty body, so a test scripts just the replies it cares about. Scripted
                      // ones are used once each, in the order they were added.
                      Reply reply{404, ""};
                      auto& queue = _replies[path];
                      if (!queue.empty()) {
                          reply = queue.front();
                          queue.erase(queue.begin());
                      }
                      res.status = reply.status;
                      res.set_content(reply.body, "text/plain");
                  };
                  s.Get(path, handler);
                  s.Post(path, handler);
              }
          }) {
        pointHosts();
    }

    // After every reset of the app's state, which puts the addresses back.
    void pointHosts() {
        // The lookups are given a whole URL, while Ecpm and Log are given a host, to which the
        // code under test adds the path itself.
        AdWorthHosts::set(AdWorthHost::GeoIp1, _server.url("/geo1"));
        AdWorthHosts::set(AdWorthHost::GeoIp2, _server.url("/geo2"));
        AdWorthHosts::set(AdWorthHost::GeoIp3, _server.url("/geo3"));
        AdWorthHosts::set(AdWorthHost::Ecpm, _server.host());
        AdWorthHosts::set(AdWorthHost::Log, _server.host());
    }

    void script(const std::string& path, Reply reply) {
        std::lock_guard<std::mutex> lock(_mutex);
        _replies[path].push_back(std::move(reply));
    }
    std::vector<Seen> seen(const std::string& path) {
        std::lock_guard<std::mutex> lock(_mutex);
        std::vector<Seen> out;
        for (const Seen& s : _seen)
            if (s.path == path) out.push_back(s);
        // A copy, so the caller can go through it without the lock while further requests are
        // recorded.
        return out;
    }
    size_t count() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _seen.size();
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::vector<Reply>> _replies;
    std::vector<Seen> _seen;
    // Declared last, so that it is built after the mutex and the lists its handlers use, and
    // destroyed before them.
    LoopbackServer _server;
};

// Every request sent has had its answer delivered.
void settle() {
    // Answers arrive while frames are stepped, so results must not be read before this.
    // ASSERT_TRUE leaves just this helper: if the wait fails, the failure is recorded and the test
    // goes on to its own checks.
    ASSERT_TRUE(stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; }));
}

class AdWorthUtilsTest : public AdTestFixture {
protected:
    void SetUp() override {
        AdTestFixture::SetUp();
        java().setAnswer(QuorvidPlatform::kClassPath, "getPackageName", platform::JavaValue("game.pkg"));
        _services = std::make_unique<ScriptedServices>();
        // A folder of the test's own, so a packaged ad_worth.json or app.txt is found there when
        // packageFile() has written one.
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(tempDir() + "package/");
    }
    void TearDown() override {
        // The client is reset while the server still exists, since it may hold requests addressed
        // to it.
        engine::HttpClient::resetForTest();
        _services.reset();
        AdTestFixture::TearDown();
    }

    void packageFile(const std::string& name, const std::string& text) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->createDirectory(tempDir() + "package/");
        ASSERT_TRUE(files->writeStringToFile(text, tempDir() + "package/" + name));
    }
    // The services stay up with their record, so requests from before and after a restart are
    // counted together.
    void restart() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        _services->pointHosts();
    }
    // To decide the first country, this must run before the first worth() of a test. A later
    // source takes over when its kind ranks higher, which is why tests that change the country
    // pass ADSOURCE_FROM_GOOGLE_S2S instead of the default.
    static void sourceCountry(const char* code,
                              adsource::AdSourceFromType kind = adsource::ADSOURCE_FROM_S2S) {
        adsource::AdSourceUtils::getInstance()->_updateMaxPrioritySource(
            adsource::AdSource::create(kind, "src", "", "", code, 0.f, ""));
    }
    static AdWorthUtils* worth() { return AdWorthUtils::getInstance(); }
    static std::string stored(const std::string& key) {
        return engine::UserDefault::getInstance()->getStringForKey(key, "<none>");
    }

    std::unique_ptr<ScriptedServices> _services;
};

TEST_F(AdWorthUtilsTest, AnInstallSourceCountryComesFirstAndNoLookupStarts) {
    sourceCountry("DE");
    engine::UserDefault::getInstance()->setStringForKey("awu_2oi2_ci1", "US");
    // The source's DE wins over the US stored from an earlier lookup.
    EXPECT_EQ(worth()->country, "DE");
    settle();
    EXPECT_TRUE(_services->seen("/geo1").empty());
    EXPECT_TRUE(_services->seen("/geo3").empty());
    const auto asked = _services->seen("/getecpm.php");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rawQuery, "packagename=game.pkg&country=DE");
    // The settled country is stored too, under a key apart from the three awu_2oi2_ci keys that
    // hold the lookups' codes.
    EXPECT_EQ(stored("adwls_w12"), "DE");
}

TEST_F(AdWorthUtilsTest, WithoutASourceTheStoredCodesAndThenTheLookupsSettleTheCountry) {
    // Nothing known: all three lookups start; the second answers first with a code.
    _services->script("/geo1", {500, ""});
    _services->script("/geo2", {200, R"({"country_code":"BR"})"});
    _services->script("/geo3", {200, "1;CD;COD"});  // three fields: dropped
    // No frame has been stepped yet, so no lookup can have answered and the country is still
    // empty.
    EXPECT_EQ(worth()->country, "");
    settle();
    EXPECT_EQ(worth()->country, "BR");
    // The 500 from /geo1 and the three-field text from /geo3 leave their keys absent, which
    // differs from storing an empty code.
    EXPECT_EQ(stored("awu_2oi2_ci1"), "<none>");
    EXPECT_EQ(stored("awu_2oi2_ci2"), "BR");
    EXPECT_EQ(stored("awu_2oi2_ci3"), "<none>");
    EXPECT_EQ(_services->seen("/geo2").size(), 1u);
    ASSERT_FALSE(_services->seen("/getecpm.php").empty());
    EXPECT_EQ(_services->seen("/getecpm.php").back().params.at("country"), "BR");

    // A later start takes the stored code without asking.
    restart();
    const size_t before = _services->count();
    EXPECT_EQ(worth()->country, "BR");
    settle();
    // One request is added, the one for the table. /geo1 stays at its single request from the
    // first start, so the stored BR was enough.
    EXPECT_TRUE(_services->seen("/geo1").size() == 1u && _services->count() == before + 1);
}

TEST_F(AdWorthUtilsTest, ALookupsCodeIsStoredButTheRefreshChoosesInItsOwnOrder) {
    engine::UserDefault::getInstance()->setStringForKey("awu_2oi2_ci1", "US");
    EXPECT_EQ(worth()->country, "US");
    settle();
    // Every known code equals the country: a refresh asks the lookups again.
    _services->script("/geo1", {200, R"({"status":"success","data":{"geo":{"country_code":""}}})"});
    _services->script("/geo2", {200, R"({"status":"fail"})"});
    _services->script("/geo3", {200, "1;FR;FRA;France"});
    worth()->refreshOnCountryChanged("");
    // Stored after the refresh has sent its lookups and before their answers are delivered, so DE
    // is already known when FR arrives. The failed reply from /geo2 leaves it in place.
    engine::UserDefault::getInstance()->setStringForKey("awu_2oi2_ci2", "DE");
    settle();
    EXPECT_EQ(stored("awu_2oi2_ci1"), "");  // an empty code is stored and starts nothing
    EXPECT_EQ(stored("awu_2oi2_ci3"), "FR");
    // FR is the code that just came in, yet DE is taken: the choice goes through the stored codes,
    // skips the empty first one and reaches the second before the third.
    EXPECT_EQ(worth()->country, "DE");
}

TEST_F(AdWorthUtilsTest, TheGeoIpRepliesAsTheyAreRead) {
    struct Case {
        int lookup;
        const char* body;
        const char* code;  // nullptr: dropped
    };
    // Lookup 3 needs at least four fields split at semicolons and takes the second: ";;;" has four
    // empty ones and gives an empty code, while "1;CD;COD" has three and is dropped. In lookup 1 a
    // code that is not a string reads as empty, but a status other than success or a missing geo
    // object drops the reply.
    const Case cases[] = {
        {1, R"({"status":"success","data":{"geo":{"country_code":"US"}}})", "US"},
        {1, R"({"status":"success","data":{"geo":{"country_code":7}}})", ""},
        {1, R"({"status":"fail","data":{"geo":{"country_code":"US"}}})", nullptr},
        {1, R"({"status":"success","data":{}})", nullptr},
        {2, R"({"country_code":"DE"})", "DE"},
        {2, R"({"country":"DE"})", nullptr},
        {2, "not json", nullptr},
        {3, "1;CD;COD;Congo", "CD"},
        {3, "1;CD;COD", nullptr},
        {3, ";;;", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto code = ad::AdWorthDocuments::readGeoIpCountry(c.lookup, c.body);
        // An empty code and a dropped reply are different results: an optional holding an empty
        // string, and one holding nothing. This has to be an ASSERT, because *code below must not
        // be read from an empty optional.
        ASSERT_EQ(code.has_value(), c.code != nullptr);
        if (c.code) {
            EXPECT_EQ(*code, c.code);
        }
    }
}

TEST_F(AdWorthUtilsTest, OutsideValuesArePercentEncodedInTheEcpmQuery) {
    // A geo-IP reply is outside input: it must not add or change query parameters.
    _services->script("/geo2", {200, R"({"country_code":"D E&country=US#x"})"});
    java().setAnswer(QuorvidPlatform::kClassPath, "getPackageName", platform::JavaValue("game.pkg&x=1"));
    worth();
    settle();
    const auto asked = _services->seen("/getecpm.php");
    // A single request also means that none went out while the country was still empty.
    ASSERT_EQ(asked.size(), 1u);
    // The space is sent as %20, & as %26, = as %3D and # as %23. Sent as they are, the & would
    // start a second country parameter and the # would end the query.
    EXPECT_EQ(asked[0].rawQuery, "packagename=game.pkg%26x%3D1&country=D%20E%26country%3DUS%23x");
    EXPECT_EQ(asked[0].params, (std::map<std::string, std::string>{{"packagename", "game.pkg&x=1"},
                                                                   {"country", "D E&country=US#x"}}));
}

TEST_F(AdWorthUtilsTest, TheTableIsLoadedMergedWithTheServersAndKeptAcrossARestart) {
    packageFile("ad_worth.json",
                R"({"countries": {"DE": {"admob_inter": 1.5, "b_c": 2.5, "bad": "x"}, "US": {"u": 9}}})");
    sourceCountry("DE");
    _services->script(
        "/getecpm.php",
        {200, R"({"Adwords": {"admob_inter": 1.0, "new": 3}, "Facebook": {"admob_inter": 2.0}})"});
    // Before any answer the table is the DE part of the packaged file. A price that is not a
    // number becomes 0 and its key stays in the table.
    EXPECT_EQ(worth()->getEcpmTable(), (ad::AdWorthMap{{"admob_inter", 1.5f}, {"b_c", 2.5f}, {"bad", 0.f}}));
    settle();
    // The reply names admob_inter in both groups, 1 and 2, and the table ends with 2 in place of
    // the packaged 1.5. Keys the reply lacks keep their price, and new ones are added.
    EXPECT_EQ(worth()->getEcpmTable(),
              (ad::AdWorthMap{{"admob_inter", 2.f}, {"b_c", 2.5f}, {"bad", 0.f}, {"new", 3.f}}));
    EXPECT_EQ(stored("awu_2oi2_sc2"), R"({"admob_inter":2,"b_c":2.5,"bad":0,"new":3})");

    // Replies that do not count, or that name nothing, leave the table as it is.
    _services->script("/getecpm.php", {500, R"({"Adwords": {"b_c": 9}})"});
    _services->script("/getecpm.php", {200, "{not json"});
    _services->script("/getecpm.php", {200, "{}"});
    // Uses up the three replies in order. The one with status 500 offers 9 for b_c, so a reader
    // that ignored the status would show 9 instead of 2.5 below.
    for (int i = 0; i < 3; ++i) worth()->readEcpmFromServer();
    settle();
    EXPECT_EQ(worth()->getEcpmForAdKey("b_c"), 2.5f);

    // A restart in another country keeps the saved server table over the packaged one.
    restart();
    sourceCountry("US", adsource::ADSOURCE_FROM_GOOGLE_S2S);
    EXPECT_EQ(worth()->country, "US");
    EXPECT_EQ(worth()->getEcpmForAdKey("new"), 3.f);
    // The packaged file prices u at 9 for US, but the saved table is used in its place and has no
    // u.
    EXPECT_EQ(worth()->getEcpmForAdKey("u"), 0.f);
}

TEST_F(AdWorthUtilsTest, WithTheAdSdkOffNothingIsSettledOrAsked) {
    packageFile("app.txt", "[ad]\nisUseAdSdk=false\n");
    // The reset has to follow the write, so that the configuration is read again from the new
    // app.txt.
    QuorvidAppConfig::resetForTest();
    engine::UserDefault::getInstance()->setStringForKey("awu_2oi2_ci1", "US");
    EXPECT_EQ(worth()->country, "");
    // Asking outright sends nothing either; the count below covers all paths.
    worth()->readEcpmFromServer();
    settle();
    EXPECT_EQ(_services->count(), 0u);
}

TEST_F(AdWorthUtilsTest, AKeysEcpmIsItsOwnEntryElseThatOfThePartAfterItsFirstUnderscore) {
    sourceCountry("DE");
    worth()->setEcpmForAdKey("b_c", 2.5f);
    worth()->setEcpmForAdKey("x", 1.f);
    worth()->setEcpmForAdKey("a_x", 3.f);
    // a_b_c has no entry, so the part after its first underscore, b_c, gives 2.5. a_x has its own
    // entry and keeps 3 instead of the 1 of x, while z_x falls back to that 1. abc has no
    // underscore to split at and the empty key has no text, so both give 0.
    const std::map<std::string, float> cases = {{"a_b_c", 2.5f}, {"b_c", 2.5f}, {"abc", 0.f},
                                                {"", 0.f},       {"a_x", 3.f},  {"z_x", 1.f}};
    for (const auto& [key, ecpm] : cases) EXPECT_EQ(worth()->getEcpmForAdKey(key), ecpm) << key;
    // Each price set is saved, and looking up the missing keys has added none of them.
    EXPECT_EQ(stored("awu_2oi2_sc2"), R"({"a_x":3,"b_c":2.5,"x":1})");
}

// The launch's own order: the SDK's start with the packaged ad configuration,
// units shown through the Java ad helper's natives.
class AdValueLaunchTest : public AdWorthUtilsTest {
protected:
    void SetUp() override {
        AdWorthUtilsTest::SetUp();
        // Registered before the SDK starts, so that its calls into the Java ad helper find these
        // methods.
        for (const char* method : {"initPlatformAdpters", "isReady"})
            java().addMethod(ad::AdPlatformUtils::kClassPath, method);
        sourceCountry("DE");
        // Replaces the base class's package folder with the build's data, which holds the ad
        // configuration. It must be set before init, which builds the bidders and pool items from
        // it.
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        QuorvidSdk::getInstance()->init(&_delegate, 0, 0);
        // Leaves no request of the start under way, so a test begins with a complete record.
        settle();
    }
    static ad::AdBidder* bidderOf(const std::string& key) {
        return ad::AdBidderFactory::getInstance()->getBidder(key);
    }
    RecordingDelegate _delegate;
};

TEST_F(AdValueLaunchTest, EveryAdShownIsValuedCountedAndReported) {
    // One request for the taken country, one more from the start.
    EXPECT_EQ(_services->seen("/getecpm.php").size(), 2u);
    worth()->setEcpmForAdKey("admob_inter_high", 1.25f);
    javaSays("nativeOnAdLoaded", {"admob_inter_high"});
    javaSays("nativeOnAdShow", {"admob_inter_high"});
    javaSays("nativeOnAdShow", {"admob_inter_high"});
    javaSays("nativeOnAdShow", {"unpriced_key_never_configured"});
    ad::AdWorthDataUtils* totals = ad::AdWorthDataUtils::getInstance();
    EXPECT_EQ(totals->getUserTotalAdShowForKey("admob_inter_high"), 2);
    // Two shows at 1.25 each give 2.5.
    EXPECT_FLOAT_EQ(totals->getUserTotalAdWorthForAdKey("admob_inter_high"), 2.5f);
    // The unpriced show came last, yet the analytics still hold the 1.25 of the shows before it.
    EXPECT_EQ(zuvAnalytics::ZuvGoogleAnalytics::getInstance()->getPrice(), 1.25f);
    // The pages price their candidates through the same table.
    EXPECT_EQ(ad::AdUnitReports::get().getEcpmForAdKey("admob_inter_high"), 1.25f);
    EXPECT_EQ(ad::AdUnitReports::get().getCountry(), "DE");
}

TEST_F(AdValueLaunchTest, ABiddersKeyIsPricedByItsMatchAndItsEncryptedCpmIsPosted) {
    ad::AdBidder* bidder = bidderOf("facebook_inter_bid");
    ASSERT_NE(bidder, nullptr);
    // A price no other key has, so that its use in place of the match would be noticed.
    worth()->setEcpmForAdKey("facebook_inter_bid", 7.f);
    worth()->setEcpmForAdKey("admob_inter_low", 4.5f);
    worth()->setEcpmForAdKey("facebook_inter_low", 4.5f);
    worth()->setEcpmForAdKey("admob_inter_high", 4.f);
    // No match yet: worth 0 despite its own entry.
    EXPECT_EQ(worth()->getEcpmForAdKey("facebook_inter_bid"), 0.f);
    bidder->matchedAdKey = "admob_inter_high";
    EXPECT_EQ(worth()->getEcpmForAdKey("facebook_inter_bid"), 4.f);

    bidder->price = 5.f;
    // With the bid at 5, the best price below it is 4.5, which two items share. The first of them
    // in pool order is the expected answer, so it is found here by the same walk instead of being
    // named.
    std::string firstAtFourAndAHalf;
    for (const ad::AdPoolItem* item : ad::AdUtils::shared()->getInterstitial()->getAllPoolMap())
        if (firstAtFourAndAHalf.empty() &&
            (item->getAdapterKey() == "admob_inter_low" || item->getAdapterKey() == "facebook_inter_low"))
            firstAtFourAndAHalf = item->getAdapterKey();
    EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("facebook_inter_bid"), firstAtFourAndAHalf);
    bidder->price = 4.f;
    // An item priced at 4 is not less than a bid of 4, and the bidder's own key comes back.
    EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("facebook_inter_bid"), "facebook_inter_bid");
    // A key without a bidder is handed back unchanged.
    EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("admob_inter_high"), "admob_inter_high");
    // Banner and video bidders choose among their own managers' pool items.
    worth()->setEcpmForAdKey("admob_banner_main", 2.f);
    worth()->setEcpmForAdKey("facebook_banner_main", 2.5f);
    worth()->setEcpmForAdKey("admob_video_main", 1.f);
    ASSERT_NE(bidderOf("facebook_banner_bid"), nullptr);
    ASSERT_NE(bidderOf("facebook_video_bid"), nullptr);
    bidderOf("facebook_banner_bid")->price = 3.f;
    bidderOf("facebook_video_bid")->price = 3.f;
    // With both bids at 3, the banner bidder takes 2.5 over 2. The video bidder below takes 1,
    // although 2.5 is nearer to its bid, because that item belongs to the banners.
    EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("facebook_banner_bid"), "facebook_banner_main");
    EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("facebook_video_bid"), "admob_video_main");

    // Without an encrypted CPM nothing is posted; with one, every show posts it.
    worth()->hasDisplayPlacement("facebook_inter_bid", ad::AdType_Interstitial_Facebook_Bid, "x");
    bidder->nativeCallbackOnFacebookGotEncryptCPM("enc-1");
    // The posted local_time is compared with this text, so the clock must not move on to another
    // second between here and the two shows.
    const std::string now = std::to_string(engine::Clock::getInstance().unixTimeSeconds());
    worth()->hasDisplayPlacement("facebook_inter_bid", ad::AdType_Interstitial_Facebook_Bid, "x");
    worth()->hasDisplayPlacement("facebook_inter_bid", ad::AdType_Interstitial_Facebook_Bid, "x");
    settle();
    const auto posted = _services->seen("/favr.log");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].contentType, "application/json");
    const std::string uuid = QuorvidFile::getInstance()->getRandomUUID();
    // The body has its keys in sorted order and local_time as a bare number, so the comparison is
    // exact to the character.
    EXPECT_EQ(posted[0].body,
              R"({"cpm":"enc-1","local_time":)" + now + R"(,"pkg":"game.pkg","uuid":")" + uuid + "\"}");
    // The first show posted nothing but is counted with the other two.
    EXPECT_EQ(ad::AdWorthDataUtils::getInstance()->getUserTotalAdShowForKey("facebook_inter_bid"), 3);
}

TEST_F(AdValueLaunchTest, TheTimingNamesTheKindOfTheKeyShown) {
    EXPECT_EQ(worth()->getAdShowTimingString("admob_banner_main"), "banner");
    EXPECT_EQ(worth()->getAdShowTimingString("nope"), "Unknown");
    // For an interstitial the answer is the page the manager names at that moment, so it is
    // compared with the manager's own and not with a fixed word.
    EXPECT_EQ(worth()->getAdShowTimingString("admob_inter_high"),
              ad::AdUtils::shared()->getInterstitial()->getCurrentShowingPageName());
}

TEST_F(AdValueLaunchTest, AnInstallSourceWithANewCountryRefreshesTheTable) {
    // Filled by the SDK's start in SetUp; the direct call below depends on it.
    ASSERT_TRUE(adsource::AttributionListeners::get().onCountryChanged);
    // A higher-priority record with a country, as attribution takes it in.
    sourceCountry("JP", adsource::ADSOURCE_FROM_GOOGLE_S2S);
    adsource::AttributionListeners::get().onCountryChanged("JP");
    // The country changes within the call, before any frame is stepped. The request for the new
    // country's prices can be read once settle() has run.
    EXPECT_EQ(worth()->country, "JP");
    settle();
    EXPECT_EQ(_services->seen("/getecpm.php").back().params.at("country"), "JP");
}

}  // namespace
