// Install-referrer texts and deep links: a table of texts to the channel
// and to the campaign values they yield, byte-exact, nothing decoded, and
// over-long texts refused.
#include "AnalyticsTestSupport.h"
#include "engine/base/Log.h"
#include "sdk/adsource/ReferrerParser.h"

using namespace adsource;

namespace {

// The key is found as plain text, not as a whole parameter name, so "xpid=first" answers a search
// for pid. Case matters, only an ampersand ends the value, and a missing key reads the same as an
// empty value.
TEST(ReferrerParsing, ReadUrlParamTakesTheFirstOccurrenceUpToTheNextAmpersand) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"", "pid", ""},
        {"pi", "pid", ""},
        {"pid=", "pid", ""},
        {"pid=abc", "pid", "abc"},
        {"pid=&video=v", "pid", ""},
        {"a=1&pid=x&pid=y", "pid", "x"},
        {"xpid=first&pid=second", "pid", "first"},
        {"pid=a%20b+c", "pid", "a%20b+c"},
        {"PID=up&pid=low", "pid", "low"},
        {"pid=a=b&c", "pid", "a=b"},
        {"nothing here", "pid", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readUrlParam(c.text, c.key), c.value);
    }
}

// The rules are tried in a fixed order, and an empty utm_source falls through to the next one. It
// comes before the deep link, which is why a link with utm_source=fbads gives "fbads". An
// adsplayload counts only when it starts with CAE, and gclid only at the start of the text.
TEST(ReferrerParsing, ReferrersNameTheirChannelByTheFirstRuleThatApplies) {
    const std::string link = deepLinkPrefix();
    // Pins the prefix length that the cut to 15 characters in the next test relies on.
    ASSERT_EQ(link.size(), 16u);
    struct Case {
        std::string referrer;
        const char* channel;
    };
    const Case cases[] = {
        {"", ""},
        {"utm_source=google-play&utm_medium=organic&gclid=z", "google-play"},
        {"utm_source=&mat_click_id=5", "mat_click_id"},
        {link + "?pid=1", "facebook"},
        {link + "?utm_source=fbads", "fbads"},
        {"mat_click_id=1&adsplayload=CAE", "mat_click_id"},
        {"x=1&adsplayload=CAEabc", "adsplayload"},
        {"adsplayload=CAF", ""},
        {"campaigntype=a&network=y", "campaigntype=a"},
        {"pcampaignid=inline|youtubeads", "youtubeads"},
        {"gclid=abc", "gclid"},
        {"utm_medium=cpc&gclid=abc", ""},
        {"utm_source%3Dgoogle-play", ""},
        {"UTM_SOURCE=x", ""},
        {"zuvgame://", ""},
        {"\xff\xfe\x00garbage", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.referrer);
        // Both entry points must give the same channel for each text, so a rule changed in one has
        // to change in the other.
        EXPECT_EQ(parseGoogleReferrerBoradcast(c.referrer), c.channel);
        EXPECT_EQ(parseGoogleReferrerApi(c.referrer), c.channel);
    }
}

TEST(ReferrerParsing, DeepLinksYieldCampaignValuesAndLeaveOthersUntouched) {
    const std::string link = deepLinkPrefix();
    struct Case {
        std::string referrer;
        const char* pid;
        const char* video;
        const char* country;
        float price;
    };
    // Without the full prefix the outputs keep their values; with it all four are written, missing
    // ones as empty or 0. A price is read from its leading number, so " -2.5x" gives -2.5, while
    // text, nan, inf and 1e300, which no float can hold, give 0.
    const Case cases[] = {
        {"utm_source=x&pid=1", "keep", "keep", "keep", 9.f},
        {link.substr(0, 15), "keep", "keep", "keep", 9.f},
        {link, "", "", "", 0.f},
        {link + "?pid=p1&video=v%201&country=DE&price=1.5", "p1", "v%201", "DE", 1.5f},
        {link + "?pid=p1&price=abc", "p1", "", "", 0.f},
        {link + "?price= -2.5x", "", "", "", -2.5f},
        {link + "?price=1e300", "", "", "", 0.f},
        {link + "?price=nan", "", "", "", 0.f},
        {link + "?price=inf", "", "", "", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.referrer);
        // Marker values that no case yields by itself, so "left alone" and "set to empty" can be
        // told apart.
        std::string pid = "keep", video = "keep", country = "keep";
        float price = 9.f;
        parseFacebookApiReferrer(c.referrer, pid, video, country, price);
        EXPECT_EQ(pid, c.pid);
        EXPECT_EQ(video, c.video);
        EXPECT_EQ(country, c.country);
        EXPECT_EQ(price, c.price);
    }
}

TEST(ReferrerParsing, VeryLongTextsAreRefusedWithAReason) {
    // The leading part is 16 bytes long, so the filler brings the text to exactly the limit, which
    // is still accepted. One more byte is refused.
    const std::string atLimit = "utm_source=long&" + std::string(kMaxReferrerBytes - 16, 'a');
    ASSERT_EQ(atLimit.size(), kMaxReferrerBytes);
    EXPECT_EQ(parseGoogleReferrerBoradcast(atLimit), "long");

    engine::LogCapture log;
    const std::string tooLong = atLimit + "a";
    EXPECT_EQ(parseGoogleReferrerBoradcast(tooLong), "");
    EXPECT_EQ(readUrlParam(tooLong, "utm_source"), "");
    std::string pid = "keep", video, country;
    float price = 1.f;
    // The filler alone reaches the limit, so the link is over it. The refusal comes before
    // anything is written, and pid keeps its marker.
    parseFacebookApiReferrer(deepLinkPrefix() + "?pid=1&" + std::string(kMaxReferrerBytes, 'a'), pid, video, country,
                             price);
    EXPECT_EQ(pid, "keep");
    EXPECT_TRUE(log.contains("refused"));
}

}  // namespace
