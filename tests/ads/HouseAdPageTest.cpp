// A house unit in an interstitial page, as the ad manager builds it from the
// configuration: loaded at once from its ready pack, shown through the
// house-ad layer, and its close ends the show and lets resume ads show again.
#include "AdMediationSupport.h"
#include "QuorvidAd/AdUtilsInterstitial.h"
#include "QuorvidAd/house/QuorvidAd.h"
#include "QuorvidAd/house/ZuvInterstitialAdLayer.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "engine/2d/Scene.h"
#include "engine/base/Log.h"
#include "engine/builder/BuilderReader.h"
#include "engine/ui/ControlButton.h"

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
    // The pack's interstitial from the fixture of that name.
    static void writePack(const std::string& folder, const std::string& fixture = "ZuvInterstitialAd") {
        auto* files = engine::FileUtils::getInstance();
        const std::string base = QuorvidAd::houseAdsFolder() + folder + "/";
        files->createDirectory(base);
        files->writeStringToFile(
            files->getStringFromFile(TEST_BUILD_DIR "/fixtures/houseads/" + fixture + ".ccbi"),
            base + "ZuvInterstitialAd.ccbi");
    }
    // The house unit H of page "house", its list naming packH.
    void readHousePage() {
        QuorvidFile::getInstance()->setAdDataArrayString("H", R"([["com.h","9","packH"]])");
        apply(document(R"({"pools": {"h": {"H": 1}},
            "pools_load_strategy": {"h": {"root": "H", "strategy": {"H": {"platform": "quorvid"}}}},
            "pages": {"house": {"ctrl": {}, "pools": ["h"]}}})"));
        frames(0.2f);
    }
    struct Show {
        int closes = 0;
        std::vector<std::string> shown;
    };
    static void show(Show& show) {
        interstitials()->show(
            "house", [&show] { ++show.closes; }, [&show](std::string key) { show.shown.push_back(key); });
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

TEST_F(HouseAdPageTest, APackGoneBetweenPreloadAndShowFailsTheShowAndTheNextShowIsAccepted) {
    writePack("packH");
    readHousePage();
    ASSERT_TRUE(interstitials()->isReady("house"));
    // A new list names a pack not yet on the device: the ready unit finds nothing at the show.
    engine::FileUtils::getInstance()->removeDirectory(QuorvidAd::houseAdsFolder() + "packH/");
    Show first;
    show(first);
    EXPECT_EQ(first.closes, 1) << "ended before show returns";
    EXPECT_TRUE(first.shown.empty());
    EXPECT_FALSE(interstitials()->isShowing());
    EXPECT_FALSE(ad::AdUtils::getAdShowing());
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->houseAdShowing);
    frames(0.3f);
    EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), nullptr);
    EXPECT_EQ(first.closes, 1) << "one end, no late open";

    // The pack arrives: the page loads again and its next show comes up and closes.
    writePack("packH");
    interstitials()->preload("house");
    ASSERT_TRUE(interstitials()->isReady("house"));
    Show second;
    show(second);
    frames(0.15f);
    ZuvInterstitialAdLayer* layer = ZuvInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr) << "the show after a failed one is accepted";
    EXPECT_EQ(second.shown, std::vector<std::string>{"H"});
    layer->onCloseClick();
    frames(0.6f);
    EXPECT_EQ(second.closes, 1);
    EXPECT_FALSE(interstitials()->isShowing());
}

TEST_F(HouseAdPageTest, AScreenWithoutItsCloseTimelineClosesAtThePressAndOneWithoutItsCloseButtonIsRefused) {
    const struct {
        const char* fixture;
        bool comesUp;
    } cases[] = {
        {"ZuvInterstitialAdNoCloseTimeline", true},
        {"ZuvInterstitialAdNoCloseButton", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        engine::builder::BuilderReader::purgeCache();
        writePack("packH", c.fixture);
        readHousePage();
        ASSERT_TRUE(interstitials()->isReady("house"));
        engine::LogCapture log;
        Show one;
        show(one);
        frames(0.15f);
        ZuvInterstitialAdLayer* layer = ZuvInterstitialAdLayer::getInstance();
        if (c.comesUp) {
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(one.shown.size(), 1u);
            layer->getBtnClose()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
            EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), nullptr)
                << "closed at once, with no timeline to wait for";
        } else {
            EXPECT_EQ(layer, nullptr) << "a screen that could not be closed is not put up";
            EXPECT_TRUE(one.shown.empty());
            EXPECT_TRUE(log.contains("no control of ZuvInterstitialAd.ccbi runs \"onCloseClick\""));
        }
        EXPECT_EQ(one.closes, 1);
        EXPECT_FALSE(interstitials()->isShowing());
        EXPECT_FALSE(ad::AdConditionGameResume::shared()->houseAdShowing);
        frames(0.6f);
    }
}

}  // namespace
