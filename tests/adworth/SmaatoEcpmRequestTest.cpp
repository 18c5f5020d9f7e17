// The smaato prices asked at level starts: the gate of time, country and
// level; the request's encoded query; each price of a reply landing on the
// first key of the smaato pool of its kind's manager and kept across a
// restart; replies that do not count changing nothing.
#include <mutex>
#include <string>
#include <vector>

#include "QuorvidAd/layer/AdAdapter.h"
#include "QuorvidAd/worth/AdWorthHosts.h"
#include "QuorvidAd/worth/AdWorthRequestController.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "ads/AdMediationSupport.h"
#include "engine/base/PackedBytes.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using ad::AdWorthRequestController;

// The smaato endpoint: scripted replies in turn (404 once they run out), each query recorded.
class SmaatoEndpoint {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    // The handler runs on the server's side while the test thread scripts replies and reads
    // queries, so both go through the mutex.
    SmaatoEndpoint()
        : _server([this](httplib::Server& s) {
              s.Get("/getsmaatoecpm.php", [this](const httplib::Request& req, httplib::Response& res) {
                  std::lock_guard<std::mutex> lock(_mutex);
                  // Taken from the raw target, so the query keeps its percent encoding; decoded
                  // parameters would hide whether a character was encoded at all.
                  const size_t mark = req.target.find('?');
                  _queries.push_back(mark == std::string::npos ? "" : req.target.substr(mark + 1));
                  Reply reply{404, ""};
                  if (!_replies.empty()) {
                      // A reply is used up by the request it answers. Once the list is empty the
                      // 404 stands, so a stray request cannot pick up an old price.
                      reply = _replies.front();
                      _replies.erase(_replies.begin());
                  }
                  res.status = reply.status;
                  res.set_content(reply.body, "text/plain");
              });
          }) {
        point();
    }
    // Callable apart from the constructor because a test that resets the app's singletons has to
    // set the address again.
    void point() { ad::AdWorthHosts::set(ad::AdWorthHost::SmaatoEcpm, _server.host()); }
    // Replaces whatever is left of the earlier script instead of adding to it.
    void script(std::vector<Reply> replies) {
        std::lock_guard<std::mutex> lock(_mutex);
        _replies = std::move(replies);
    }
    std::vector<std::string> queries() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _queries;
    }

private:
    std::mutex _mutex;
    std::vector<Reply> _replies;
    std::vector<std::string> _queries;
    // Declared last, so it is built after the mutex and the lists its handler uses and destroyed
    // before them.
    LoopbackServer _server;
};

// Steps frames until each request has been delivered. Without this, a count of queries or a look
// at the prices could come before the reply was handled.
void settle() {
    ASSERT_TRUE(stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; }));
}

// A reply counts when it is the Base64 text of a JSON object, so the scripted bodies pass through
// here, apart from those meant to be refused for lacking it.
std::string base64(const std::string& text) {
    return engine::base64Encode(text);
}

class SmaatoEcpmRequestTest : public AdMediationFixture {
protected:
    void SetUp() override {
        AdMediationFixture::SetUp();
        // The eCPM table's own answers, not the fixture's.
        ad::AdUnitReports::get().ecpmForAdKey = [](const std::string& key) {
            // Asks for the instance on each call, so the answer comes from the current table even
            // after the singletons were reset.
            return ad::AdWorthUtils::getInstance()->getEcpmForAdKey(key);
        };
        // The blank in the name is deliberate: it lets the query test see how a space is encoded.
        java().setAnswer(QuorvidPlatform::kClassPath, "getPackageName", platform::JavaValue("game pkg"));
        applyPools();
        _endpoint = std::make_unique<SmaatoEndpoint>();
        // Lets the requests of the fixture's start end here, so that a test counts just its own.
        settle();
    }
    void TearDown() override {
        // The client goes before the endpoint, so no request is left under way to a server that is
        // being taken down.
        engine::HttpClient::resetForTest();
        _endpoint.reset();
        AdMediationFixture::TearDown();
    }
    // A smaato pool of two keys among the banners (the heavier one first), one
    // among the videos, none among the interstitials.
    static void applyPools() {
        // The light banner is written first but weighs 1 against 9, so a price landing on
        // smaato_b_heavy shows that the pool is ordered by weight and not by its place in the
        // text.
        const std::string text = R"({"platform_ids": [], "global": {"showGap": 0, "bci": 50},
            "banners": {"pools": {"main": {"admob_b": 50}, "smaato": {"smaato_b_light": 1, "smaato_b_heavy": 9}},
                        "pools_load_strategy": {}, "pages": {}},
            "interstitials": {"pools": {"inter": {"admob_i": 1}}, "pools_load_strategy": {}, "pages": {}},
            "videos": {"pools": {"smaato": {"smaato_v": 1}}, "pools_load_strategy": {}, "pages": {}}})";
        std::string error;
        apply(json11::Json::parse(text, error));
        ASSERT_TRUE(error.empty()) << error;
    }
    static AdWorthRequestController* controller() { return AdWorthRequestController::getInstance(); }
    static ad::AdWorthUtils* worth() { return ad::AdWorthUtils::getInstance(); }
    static void setClock(double second) { engine::Clock::getInstance().setUnixTimeForTest(second); }

    std::unique_ptr<SmaatoEndpoint> _endpoint;
};

TEST_F(SmaatoEcpmRequestTest, ALevelStartAsksOnlyPastTheTimeAndLevelGapsWithACountryKnown) {
    worth()->country = "";
    controller()->onLevelStart(3);
    // A start held back for want of a country must leave the last level at 0, or the first start
    // with a country could fail the level gap.
    EXPECT_EQ(controller()->getLastRequestLevel(), 0) << "no country, no request";

    worth()->country = "DE";
    const double t = kStartClock;
    // The rows share one run, and a refused start moves neither the last level nor the last time.
    // After the request at t, level 10, the next needs more than 180 seconds and at least five
    // levels: t + 181 at 15 meets both. From there 19 is four levels above, and t + 362 at 30 is
    // again 181 seconds on. A clock set back gives a negative gap and no request.
    const struct {
        double at;
        int level;
        bool sends;
        const char* what;
    } starts[] = {
        {t, 10, true, "the first start of a run asks at once"},
        {t + 300, 12, false, "only two levels above"},
        {t + 100, 15, false, "only 100 seconds on"},
        {t + 180, 15, false, "180 seconds are not more than 180"},
        {t + 181, 15, true, "five levels above, 181 seconds on"},
        {t + 1000, 1, false, "a lower level"},
        {t + 1000, 19, false, "four levels above"},
        {t + 181 - 3600, 30, false, "the clock set back an hour"},
        {t + 362, 30, true, "the clock past the last request again"},
    };
    size_t sent = 0;
    for (const auto& s : starts) {
        setClock(s.at);
        controller()->onLevelStart(s.level);
        settle();
        if (s.sends) ++sent;
        // Compares the running total, so a request too many shows at the row that caused it.
        EXPECT_EQ(_endpoint->queries().size(), sent) << s.what;
    }
    EXPECT_EQ(controller()->getLastRequestLevel(), 30);
    EXPECT_EQ(controller()->getLastRequestTime(), static_cast<int64_t>(t + 362));
    // Replaying the levels below never asks again.
    for (int level = 1; level <= 34; ++level) controller()->onLevelStart(level);
    settle();
    EXPECT_EQ(_endpoint->queries().size(), sent);
}

TEST_F(SmaatoEcpmRequestTest, OutsideValuesArePercentEncodedInTheQuery) {
    // Sent raw, the ampersand and the equals sign would split the country into a second parameter.
    worth()->country = "D&E=1";
    controller()->onLevelStart(1);
    settle();
    ASSERT_EQ(_endpoint->queries().size(), 1u);
    EXPECT_EQ(_endpoint->queries()[0], "country=D%26E%3D1&packagename=game%20pkg");
}

TEST_F(SmaatoEcpmRequestTest, EachPriceLandsOnTheFirstKeyOfTheSmaatoPoolOfItsKindAndIsKept) {
    worth()->country = "DE";
    // Set beforehand so that the interstitial price of the reply, 1.5, would be noticed if it
    // landed on a key outside a smaato pool.
    worth()->setEcpmForAdKey("admob_i", 2.f);
    ASSERT_FALSE(ad::isSmaatoBannerPriced("smaato_b_heavy"));
    // One reply with four outcomes: the banner price is applied and kept, the interstitial one is
    // kept though no pool takes it, the video one is refused as text, and the unknown name is
    // ignored.
    _endpoint->script({{200, base64(R"({"banner":0.8,"inter":1.5,"video":"2","other":7})")}});
    controller()->onLevelStart(1);
    settle();
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("smaato_b_heavy"), 0.8f);
    EXPECT_EQ(worth()->getEcpmTable().count("smaato_b_light"), 0u) << "only the pool's first key";
    EXPECT_EQ(worth()->getEcpmTable().count("smaato_v"), 0u) << "a price given as text is passed over";
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("admob_i"), 2.f) << "no interstitial pool is named smaato";
    EXPECT_TRUE(ad::isSmaatoBannerPriced("smaato_b_heavy")) << "the banner is admitted";
    const ad::AdWorthMap kept = {{"smaato_banner", 0.8f}, {"smaato_inter", 1.5f}};
    EXPECT_EQ(controller()->getPlatformPrices(), kept);

    // A price of 0 applies; the banner then stays unadmitted.
    _endpoint->script({{200, base64(R"({"banner":0})")}});
    // Asks directly, past the gates of time and level, which would hold back a second level start
    // at the same clock.
    controller()->sendRequestForEcpm("smaato");
    settle();
    EXPECT_EQ(worth()->getEcpmForAdKey("smaato_b_heavy"), 0.f);
    EXPECT_FALSE(ad::isSmaatoBannerPriced("smaato_b_heavy"));

    // The prices and the table come back after a restart.
    resetAppSingletons();
    engine::UserDefault::resetForTest();
    _endpoint->point();
    // The second reply named the banner alone: its 0 replaced 0.8, while the 1.5 of the first
    // reply stayed. A reply updates the prices it names and does not clear the others.
    const ad::AdWorthMap after = {{"smaato_banner", 0.f}, {"smaato_inter", 1.5f}};
    EXPECT_EQ(AdWorthRequestController::getInstance()->getPlatformPrices(), after);
}

TEST_F(SmaatoEcpmRequestTest, RepliesThatDoNotCountChangeNothing) {
    worth()->country = "DE";
    // Gives the test a price to lose; with an empty table a reply that wiped the prices would go
    // unnoticed.
    _endpoint->script({{200, base64(R"({"banner":1.25})")}});
    controller()->sendRequestForEcpm("smaato");
    settle();
    const ad::AdWorthMap prices = controller()->getPlatformPrices();
    const std::string stored =
        engine::UserDefault::getInstance()->getStringForKey(AdWorthRequestController::kPricesKey);
    const SmaatoEndpoint::Reply refused[] = {
        {500, base64(R"({"banner":9})")},    // another status
        {200, R"({"banner":9})"},            // not Base64
        {200, base64(R"([{"banner":9}])")},  // not an object
        {200, base64("banner=9")},           // not JSON
        {200, ""},                           // empty
        {200, base64(R"({"banner":-3})")},   // a negative price
    };
    // The replies run one after another against the same state, so the price of 1.25 has to
    // outlast all of them.
    for (const auto& reply : refused) {
        _endpoint->script({reply});
        controller()->sendRequestForEcpm("smaato");
        settle();
        EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("smaato_b_heavy"), 1.25f) << reply.body;
        EXPECT_EQ(controller()->getPlatformPrices(), prices) << reply.body;
    }
    // The stored text is compared as well, because a refused reply could leave the prices in
    // memory alone and still spoil what the next start reads.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(AdWorthRequestController::kPricesKey),
              stored);

    // A damaged stored text starts empty.
    engine::UserDefault::getInstance()->setStringForKey(AdWorthRequestController::kPricesKey, "{\"smaato_b");
    // Prices are still in memory at this point, so an empty result shows that reading replaces
    // them instead of keeping the old ones beside a text that does not parse.
    controller()->readAdEcpmMap();
    EXPECT_TRUE(controller()->getPlatformPrices().empty());
}

}  // namespace
