// The ad layer's reports through the launch's own wiring: a page's wish to
// show, the show and the click of a unit reach the usage client's placement
// counters of the day and the analytics service; the banner's show, its
// refresh log and a level time gone negative reach their analytics events.
#include <string>
#include <vector>

#include "QuorvidAd/layer/AdUnitReports.h"
#include "gtuser2/GTDataDay.h"
#include "gtuser2/GTDataUser.h"
#include "gtuser2/GTUser.h"
#include "json11/json11.h"
#include "usage/AdGatewayFixture.h"

namespace {

class AdLayerReportsTest : public AdGatewayFixture {
protected:
    AdLayerReportsTest() : AdGatewayFixture(Gateway::Other) {}

    void SetUp() override {
        AdGatewayFixture::SetUp();
        java().addMethod(QuorvidPlatform::kClassPath, "SendGoogleAnalyticsEventLog");
        java().clearCalls();
    }
    // The analytics records of one event type, read back.
    static std::vector<json11::Json> records(int type) {
        std::vector<json11::Json> out;
        for (const auto& call : java().callsTo("SendGoogleAnalyticsEventLog")) {
            if (call.args.at(0).asInt() != type) continue;
            std::string error;
            out.push_back(json11::Json::parse(call.args.at(1).asString(), error));
            EXPECT_EQ(error, "");
        }
        return out;
    }
};

TEST_F(AdLayerReportsTest, AnInterstitialsWishToShowItsShowAndItsClickAreCountedAndSent) {
    loaded("U");
    interstitials()->show(
        "I", [] {}, [](std::string) {});
    javaSays("nativeOnAdShow", {"U"});
    javaSays("nativeOnAdClicked", {"U"});
    javaSays("nativeOnAdClosed", {"U"});

    const auto wishes = records(8);
    ASSERT_EQ(wishes.size(), 1u);
    EXPECT_EQ(wishes[0]["ad_type"].int_value(), 2);
    EXPECT_EQ(wishes[0]["timing"].string_value(), "I");
    EXPECT_EQ(wishes[0]["level"].int_value(), 0);
    const auto clicks = records(6);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["ad_id"].string_value(), "U");

    gtuser2::GTUser* usage = gtuser2::GTUser::getInstance();
    const gtuser2::GTDataDay* today = usage->getUserData()->getDay(usage->getCurrentDayIndex());
    ASSERT_NE(today, nullptr);
    const auto placement = today->placementMap.find("I");
    ASSERT_NE(placement, today->placementMap.end());
    EXPECT_EQ(placement->second.shouldDisplayCount, 1);
    EXPECT_EQ(placement->second.hasDisplayCount, 1);
    EXPECT_EQ(placement->second.clickCount, 1);
    EXPECT_EQ(placement->second.quorvidDisplayCount, 0);
}

TEST_F(AdLayerReportsTest, TheBannerAndLevelTimeReportsReachTheirEvents) {
    const ad::AdUnitReports& reports = ad::AdUnitReports::get();
    ASSERT_TRUE(reports.bannerShowOrRefresh && reports.onFacebookBannerBid && reports.analyticsAdShown);
    reports.bannerShowOrRefresh("B", 2.5f, 40, 100, 140);
    reports.onFacebookBannerBid(300, -7);
    reports.analyticsAdShown("banner");

    const auto refresh = records(79);
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0]["ad_id"].string_value(), "B");
    EXPECT_DOUBLE_EQ(refresh[0]["ecpm"].number_value(), 2.5);
    EXPECT_EQ(refresh[0]["showing_time"].int_value(), 40);
    EXPECT_EQ(refresh[0]["showing_oldtime"].int_value(), 100);
    EXPECT_EQ(refresh[0]["showing_nowtime"].int_value(), 140);
    const auto bid = records(80);
    ASSERT_EQ(bid.size(), 1u);
    EXPECT_EQ(bid[0]["old_time"].int_value(), 300);
    EXPECT_EQ(bid[0]["last_lvl_time"].int_value(), -7);
}

}  // namespace
