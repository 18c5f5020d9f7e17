// A house unit in an interstitial page, as the ad manager builds it from the
// configuration: loaded at once from its ready pack, shown through the
// house-ad layer, and its close ends the show and lets resume ads show again.
#include "AdMediationSupport.h"
#include "QuorvidAd/AdUtilsInterstitial.h"
#include "QuorvidAd/house/QuorvidAd.h"
#include "QuorvidAd/house/ZuvInterstitialAdLayer.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "engine/2d/Scene.h"
#include "engine/builder/BuilderReader.h"

namespace {

class HouseAdPageTest : public AdMediationFixture {
protected:
    void SetUp() override {
        AdMediationFixture::SetUp();
        engine::builder::BuilderReader::purgeCache();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->stepFrame(0.f);
    }
    void TearDown() override {
        engine::builder::BuilderReader::purgeCache();
        AdMediationFixture::TearDown();
    }
    static void writePack(const std::string& folder) {
        auto* files = engine::FileUtils::getInstance();
        const std::string base = QuorvidAd::houseAdsFolder() + folder + "/";
        files->createDirectory(base);
        files->writeStringToFile(
            files->getStringFromFile(TEST_BUILD_DIR "/fixtures/houseads/ZuvInterstitialAd.ccbi"),
            base + "ZuvInterstitialAd.ccbi");
    }
    static void frames(float seconds) {
        for (int i = static_cast<int>(seconds / 0.05f + 0.5f); i > 0; --i)
            engine::Director::getInstance()->stepFrame(0.05f);
    }
};

TEST_F(HouseAdPageTest, AHouseUnitOfAPageIsShownAndClosedLikeANetworkUnit) {
    writePack("packH");
    QuorvidFile::getInstance()->setAdDataArrayString("H", R"([["com.h","9","packH"]])");
    apply(document(R"({"pools": {"h": {"H": 1}},
            "pools_load_strategy": {"h": {"root": "H", "strategy": {"H": {"platform": "quorvid"}}}},
            "pages": {"house": {"ctrl": {}, "pools": ["h"]}}})"));
    frames(0.2f);
    ASSERT_TRUE(interstitials()->isReady("house")) << "the house unit loads at once from its pack";

    int closes = 0;
    std::vector<std::string> shown;
    interstitials()->show(
        "house", [&closes] { ++closes; }, [&shown](std::string key) { shown.push_back(key); });
    EXPECT_TRUE(ad::AdConditionGameResume::shared()->houseAdShowing);
    frames(0.15f);
    ZuvInterstitialAdLayer* layer = ZuvInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"H"});
    EXPECT_EQ(closes, 0);

    layer->onCloseClick();
    frames(0.6f);
    EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(interstitials()->isShowing());
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->houseAdShowing) << "resume ads may show again";
}

TEST_F(HouseAdPageTest, AHouseScreenThatCannotBeBuiltEndsTheShowWithItsClose) {
    auto* files = engine::FileUtils::getInstance();
    const std::string base = QuorvidAd::houseAdsFolder() + "packH/";
    files->createDirectory(base);
    files->writeStringToFile("damaged", base + "ZuvInterstitialAd.ccbi");
    QuorvidFile::getInstance()->setAdDataArrayString("H", R"([["com.h","9","packH"]])");
    apply(document(R"({"pools": {"h": {"H": 1}},
            "pools_load_strategy": {"h": {"root": "H", "strategy": {"H": {"platform": "quorvid"}}}},
            "pages": {"house": {"ctrl": {}, "pools": ["h"]}}})"));
    frames(0.2f);
    ASSERT_TRUE(interstitials()->isReady("house"));
    int closes = 0;
    interstitials()->show(
        "house", [&closes] { ++closes; }, nullptr);
    frames(0.3f);
    EXPECT_EQ(closes, 1) << "the caller is not left waiting";
    EXPECT_FALSE(interstitials()->isShowing());
    EXPECT_FALSE(ad::AdUtils::getAdShowing());
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->houseAdShowing);
}

}  // namespace
