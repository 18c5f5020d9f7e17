// The ad statistics reports through the launch's own wiring: clicks counted by
// the interstitial manager send the click report, one a call, once ten were
// counted before the click, until an accepted reply; the day and position
// show reports stay silent while their switch is off and, once on, count
// each day and report the earlier one.
#include <string>

#include "QuorvidNet.h"
#include "Tool/QuorvidTool.h"
#include "gtuser2/QuorvidAdStatistics.h"
#include "usage/AdGatewayFixture.h"

namespace {

constexpr const char* kOther = "/other/www/wwwroot/";

class AdStatisticsReportsTest : public AdGatewayFixture {
protected:
    AdStatisticsReportsTest() : AdGatewayFixture(Gateway::Other) {}

    static QuorvidFile* file() { return QuorvidFile::getInstance(); }
    static QuorvidAdStatistics* statistics() { return QuorvidAdStatistics::getInstance(); }

    // One interstitial shown on page "I", clicked or not, and closed.
    static void interstitialShown(bool clicked) {
        loaded("U");
        interstitials()->show(
            "I", [] {}, [](std::string) {});
        javaSays("nativeOnAdShow", {"U"});
        if (clicked) javaSays("nativeOnAdClicked", {"U"});
        javaSays("nativeOnAdClosed", {"U"});
    }
    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        for (const ReceivedRequest& r : _gateway->received())
            if (r.target.rfind(kOther, 0) == 0) out.push_back(r.target);
        return out;
    }
};

TEST_F(AdStatisticsReportsTest, TheClickReportGoesFromTheEleventhClickOneACallUntilAReplyAcceptsIt) {
    file()->setDeviceId("dev 1");
    const std::string prefix = std::string(kOther) + "gateway.php?act=301&data=";
    for (int click = 1; click <= 10; ++click) interstitialShown(true);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().size(), 0u)
        << "each report reads the clicks counted before its own: nine at the tenth";

    // The unit and its manager both report the eleventh click: one report each.
    _gateway->script({{200, R"({"status":0})"},
                      {200, R"({"status":"1"})"},
                      {200, R"({"status":1})"},
                      {200, R"({"status":1})"}});
    interstitialShown(true);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(targets().size(), 2u);
    for (const std::string& target : targets()) {
        ASSERT_EQ(target.rfind(prefix, 0), 0u);
        EXPECT_EQ(QuorvidTool::getInstance()->decrypt(target.substr(prefix.size())),
                  R"({"gghm":"dev 1","pn":"game pkg"})");
    }
    EXPECT_FALSE(file()->getAdVipUserSend()) << "status 0 and a text status do not acknowledge";
    interstitialShown(true);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().size(), 4u);
    EXPECT_TRUE(file()->getAdVipUserSend());

    // Acknowledged for good: later clicks, in this run or the next, send nothing.
    interstitialShown(true);
    resetAppSingletons();
    engine::UserDefault::resetForTest();
    _gateway->pointAddresses();
    QuorvidAdStatistics::getInstance()->sendAdVipUser();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().size(), 4u);
    EXPECT_TRUE(QuorvidFile::getInstance()->getAdVipUserSend());
}

TEST_F(AdStatisticsReportsTest, AFailedTransferIsRetriedOnceAndTheNextClickTriesAgain) {
    for (int click = 1; click <= 10; ++click) file()->addTotalInterstitialAdClickNum();
    _gateway->script({{500, ""}, {500, ""}, {500, ""}, {500, ""}, {200, R"({"status":1})"}});
    statistics()->sendAdVipUser();
    statistics()->sendAdVipUser();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().size(), 2u) << "one report a call, the first still on its way";
    step(5.25);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().size(), 4u) << "each retried once five seconds on";
    EXPECT_FALSE(file()->getAdVipUserSend());
    statistics()->sendAdVipUser();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().size(), 5u);
    EXPECT_TRUE(file()->getAdVipUserSend());
}

TEST_F(AdStatisticsReportsTest, WhileTheSwitchIsOffShownAdsCountNothingAndSendNothing) {
    for (int show = 0; show < 3; ++show) interstitialShown(false);
    statistics()->sendAdPositionShow("I");
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().size(), 0u);
    EXPECT_EQ(file()->getAdShowForDay(1), 0);
    EXPECT_EQ(file()->getLastSendAdShowDay(), 0);
}

TEST_F(AdStatisticsReportsTest, WithTheSwitchOnEachDayIsCountedAndTheEarlierDayReported) {
    statistics()->setOpenAdPositionShowAdStatistics();
    const std::string position = std::string(kOther) + "testAdPos.php?packname=game%20pkg&pos=";
    const std::string day = std::string(kOther) + "testAdPosDay.php?packname=game%20pkg&times=";
    // Day 1: counted, nothing to report yet; the page's shows are numbered.
    interstitialShown(false);
    interstitialShown(false);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets(), (std::vector<std::string>{position + "I_1", position + "I_2"}));
    EXPECT_EQ(file()->getAdShowForDay(1), 2);
    EXPECT_EQ(file()->getLastSendAdShowDay(), 1);

    // Day 3: day 1 is reported; a reply other than "1" leaves it to be offered again.
    engine::Clock::getInstance().setUnixTimeForTest(kStartClock + 2 * 86400 + 60);
    _gateway->script({{200, "1 "}, {200, "1"}, {200, "1"}, {200, "1"}});
    statistics()->sendAdPositionShow("page&x=1");
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().at(2), day + "2&spareDay=1");
    EXPECT_EQ(targets().at(3), position + "page%26x%3D1_1") << "an outside name cannot add to the query";
    EXPECT_EQ(file()->getLastSendAdShowDay(), 1);
    statistics()->sendAdPositionShow("I");
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().at(4), day + "2&spareDay=1");
    EXPECT_EQ(targets().at(5), position + "I_3");
    EXPECT_EQ(file()->getAdShowForDay(3), 2);
    EXPECT_EQ(file()->getLastSendAdShowDay(), 3) << "day 2 is never reported";
    statistics()->sendAdPositionShow("I");
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(targets().size(), 7u) << "today only reports the day before";
}

}  // namespace
