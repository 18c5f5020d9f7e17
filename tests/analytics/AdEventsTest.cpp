// The ad and attribution events: each operation's own fields, the eCPM and
// price in thousandths cut toward zero, the banner's eCPM as it is, the
// house-ad type read from the front of its text, and the sub-channel cut.
#include <functional>
#include <limits>

#include "AnalyticsTestSupport.h"
#include "analytics/ZuvGoogleAnalytics.h"

using zuvAnalytics::ZuvGoogleAnalytics;

namespace {

// Calls the builder's ad and attribution methods one by one and compares what reaches the scripted
// platform class. A call travels from the builder to the platform's send method, whose recorded
// arguments come back through sent() as a type and a record text. ownFields() then strips the
// common fields, so the expected texts hold just what the event adds. The base SetUp has to run
// first, because it resets the singletons and the scripted platform that the answer and the
// builder depend on.
class AdEventsTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Scripted before the builder exists, since creating it on a fresh install already sends a
        // record that carries the version.
        answer("getAppVersion", int32_t(3));
        builder = ZuvGoogleAnalytics::getInstance();
        // Creation sent the registration event; dropping it leaves the tests with their own sends.
        javaSide().clearCalls();
    }
    // Borrowed from the singleton, so the fixture does not delete it.
    ZuvGoogleAnalytics* builder = nullptr;
};

TEST_F(AdEventsTest, EachOperationSendsItsTypeAndOwnFields) {
    struct Case {
        const char* name;
        // A std::function rather than a plain function pointer, because the not-a-number case
        // captures a value.
        std::function<void(ZuvGoogleAnalytics*)> call;
        int type;
        // Compact JSON with the keys in sorted order, as json11 keeps an object in an ordered map.
        // A new field has to be placed by its name.
        const char* own;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The eCPM rows trace the conversion: 1.2345 becomes 1234.5 and is cut to 1234, 0.0009 becomes
    // 0.9 and is cut to 0, 1e30 stops at the largest int, and NaN gives 0. The banner row sends
    // 2.5 unscaled. House-ad types read leading digits, so "12abc" gives 12 and "abc" gives 0.
    const Case cases[] = {
        {"should show", [](auto* b) { b->onAdShouldShow(2, "MInterstitial", 0); }, 8,
         R"({"ad_type":2,"level":0,"timing":"MInterstitial"})"},
        {"show", [](auto* b) { b->onAdShow("key", 1.2345f, 4, "admob", "less", "t", "fb"); }, 5,
         R"({"ad_id":"key","ad_platform":"admob","ad_type":4,"ecpm":1234,"fb_encrypted_cpm":"fb","less_adkey":"less","timing":"t"})"},
        {"show, tiny eCPM", [](auto* b) { b->onAdShow("k", 0.0009f, 1, "", "", "", ""); }, 5,
         R"({"ad_id":"k","ad_platform":"","ad_type":1,"ecpm":0,"fb_encrypted_cpm":"","less_adkey":"","timing":""})"},
        {"show, eCPM 2.5", [](auto* b) { b->onAdShow("k", 2.5f, 1, "", "", "", ""); }, 5,
         R"({"ad_id":"k","ad_platform":"","ad_type":1,"ecpm":2500,"fb_encrypted_cpm":"","less_adkey":"","timing":""})"},
        {"show, eCPM no int holds", [](auto* b) { b->onAdShow("k", 1e30f, 1, "", "", "", ""); }, 5,
         R"({"ad_id":"k","ad_platform":"","ad_type":1,"ecpm":2147483647,"fb_encrypted_cpm":"","less_adkey":"","timing":""})"},
        {"show, eCPM not a number", [nan](auto* b) { b->onAdShow("k", nan, 1, "", "", "", ""); }, 5,
         R"({"ad_id":"k","ad_platform":"","ad_type":1,"ecpm":0,"fb_encrypted_cpm":"","less_adkey":"","timing":""})"},
        {"clicked", [](auto* b) { b->onAdClicked("key"); }, 6, R"({"ad_id":"key"})"},
        {"placement", [](auto* b) { b->onInternetOKShouldShowAd("banner"); }, 32, R"({"ad_id":"banner"})"},
        {"banner refresh keeps its eCPM", [](auto* b) { b->onBannerShowOrRefresh("b", 2.5f, 30, 100, 130); }, 79,
         R"({"ad_id":"b","ecpm":2.5,"showing_nowtime":130,"showing_oldtime":100,"showing_time":30})"},
        {"banner bid", [](auto* b) { b->onFacebookBannerBid(50, -3); }, 80, R"({"last_lvl_time":-3,"old_time":50})"},
        {"house config", [](auto* b) { b->onGetInternalAdConfig("12abc", "h1"); }, 21, R"({"ad_id":"h1","type":12})"},
        {"house config, no number", [](auto* b) { b->onGetInternalAdConfig("abc", "h1"); }, 21, R"({"ad_id":"h1","type":0})"},
        {"house config, past the int range", [](auto* b) { b->onGetInternalAdConfig("99999999999999999999", "h"); },
         21, R"({"ad_id":"h","type":2147483647})"},
        {"house download", [](auto* b) { b->onDownloadInternalAd("-4", "h2"); }, 22, R"({"ad_id":"h2","type":-4})"},
        {"map house show", [](auto* b) { b->onMapInternalAdShow("h3"); }, 23, R"({"ad_id":"h3"})"},
        {"level-over house show", [](auto* b) { b->onLevelOverInternalAdTableShow("h4"); }, 24, R"({"ad_id":"h4"})"},
        {"house interstitial", [](auto* b) { b->onInternalAdInterstitialShow("3", "p7", 2); }, 25,
         R"({"ad_id":"p7","result":2,"type":3})"},
        {"install source", [](auto* b) { b->onAdSourceGot("gapi", "unityads", "from", "cre", "US", 0.5f, "c9"); }, 7,
         R"({"api":"gapi","campaign_Id":"c9","channel":"unityads","country":"US","price":500,"sub_channel_creative":"cre","sub_channel_from":"from"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        javaSide().clearCalls();
        c.call(builder);
        // An ASSERT because the next lines index the first record. When it fails the whole test
        // ends, and the remaining cases do not run.
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].type, c.type);
        EXPECT_EQ(ownFields(sent()[0].text), c.own);
    }
}

TEST_F(AdEventsTest, AnInstallSourceSubChannelOf99BytesOrMoreKeepsItsFirst98) {
    // Both sides of the limit and a length far past it: 98 stays whole, while 99 and 300 are both
    // cut to 98.
    for (const size_t length : {size_t{98}, size_t{99}, size_t{300}}) {
        SCOPED_TRACE(length);
        javaSide().clearCalls();
        builder->onAdSourceGot("api", "ch", std::string(length, 'x'), "", "", 0.f, "");
        std::string err;
        const auto record = json11::Json::parse(lastText(), err);
        // A text that does not parse gives a null value whose string has size 0, so the size check
        // also catches a failed parse.
        EXPECT_EQ(record["sub_channel_from"].string_value().size(), length >= 99 ? 98u : length);
    }
}

// The price is handed back as it was set, without the scaling to thousandths that the
// install-source event applies. 3.5 has an exact float form, so plain equality holds.
TEST_F(AdEventsTest, ThePriceIsKeptForTheAdValueCode) {
    EXPECT_EQ(builder->getPrice(), 0.f);
    builder->setPrice(3.5f);
    EXPECT_EQ(builder->getPrice(), 3.5f);
}

}  // namespace
