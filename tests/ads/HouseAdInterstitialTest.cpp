// A house interstitial from the pack's UI files: the adapter answering
// preload at once, the screen opening 0.1 seconds after the show and
// relaying show, click and close, a screen that cannot be built reported as a
// failed show, the pack's resources and search path released at the close,
// and the strip of the placement's other ads.
#include "HouseAdTestSupport.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidAd/house/QuorvidInterstitialAd.h"
#include "QuorvidAd/house/QuorvidTableViewCell.h"
#include "QuorvidAd/house/QuorvidTableViewLayer.h"
#include "QuorvidAd/house/ZuvAdLayerController.h"
#include "QuorvidAd/house/ZuvInterstitialAdLayer.h"
#include "QuorvidAd/layer/AdAdapterQuorvid.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "QuorvidFile.h"
#include "engine/2d/Scene.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/builder/BuilderReader.h"
#include "engine/ui/ControlButton.h"

namespace houseads {
namespace {

struct Heard : ad::AdPreloadListener, ad::AdIntersitialShowListener {
    int loaded = 0, failed = 0, shown = 0, clicked = 0, closed = 0;
    std::vector<std::string> showFailures;
    void onLoadSuccess(ad::AdAdapter*) override { ++loaded; }
    void onLoadFail(ad::AdAdapter*) override { ++failed; }
    void onIntersitialAdShown(ad::AdAdapter*) override { ++shown; }
    void onIntersitialAdShowFailed(std::string error) override { showFailures.push_back(error); }
    void onIntersitialAdClicked(ad::AdAdapter*) override { ++clicked; }
    void onIntersitialAdClosed(ad::AdAdapter*) override { ++closed; }
};

class HouseAdInterstitialTest : public HouseAdFixture {
protected:
    void SetUp() override {
        HouseAdFixture::SetUp();
        engine::builder::BuilderReader::purgeCache();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->stepFrame(0.f);
    }
    void TearDown() override {
        engine::safeRelease(adapter);
        engine::builder::BuilderReader::purgeCache();
        HouseAdFixture::TearDown();
    }
    static std::string fixture(const std::string& name) {
        return engine::FileUtils::getInstance()->getStringFromFile(TEST_BUILD_DIR "/fixtures/houseads/" +
                                                                   name);
    }
    // A pack folder with the interstitial, the strip, its cell and the ad's icon.
    static void writePack(const std::string& folder,
                          const std::string& interstitial = fixture("ZuvInterstitialAd.ccbi")) {
        auto* files = engine::FileUtils::getInstance();
        const std::string base = housePath(folder + "/");
        writeFile(interstitial, base + "ZuvInterstitialAd.ccbi");
        writeFile(fixture("QuorvidTableViewLayer.ccbi"), base + "QuorvidTableViewLayer.ccbi");
        writeFile(fixture("QuorvidTableViewCell.ccbi"), base + "QuorvidTableViewCell.ccbi");
        writeFile(fixture(folder + "_adIcon.ccbi"), base + folder + "_adIcon.ccbi");
        writeFile("<plist version=\"1.0\"><dict/></plist>", base + folder + "_adIcon.plist");
    }
    // The house unit of the position "pos", its placement's list as given (folder names).
    void makeAdapter(const std::vector<std::string>& folders) {
        json11::Json::array entries;
        for (size_t i = 0; i < folders.size(); ++i)
            entries.push_back(json11::Json::array{"com." + folders[i], std::to_string(40 + i), folders[i]});
        QuorvidFile::getInstance()->setAdDataArrayString("houseUnit", json11::Json(entries).dump());
        adapter = ad::AdAdapter::create(ad::AdType_Native_Quorvid, "pos", "houseUnit");
        adapter->retain();
    }
    ad::AdAdapterQuorvid* house() const { return dynamic_cast<ad::AdAdapterQuorvid*>(adapter); }
    size_t impressions() const { return countTargets("cmd%22%3A%22Impressions", "Impressions"); }
    size_t reportsOf(const char* cmd) const { return countTargets("", cmd); }
    size_t countTargets(const char*, const char* cmd) const {
        size_t n = 0;
        const std::string prefix = "/newPush/www/wwwroot/gateway.php?act=105&data=";
        for (const std::string& t : server.targets()) {
            if (t.compare(0, prefix.size(), prefix) != 0) continue;
            const auto fields = object(QuorvidTool::getInstance()->decrypt(t.substr(prefix.size())));
            if (fields.count("cmd") && fields.at("cmd").string_value() == cmd) ++n;
        }
        return n;
    }
    static void frames(float seconds) {
        for (int i = static_cast<int>(seconds / 0.05f + 0.5f); i > 0; --i)
            engine::Director::getInstance()->stepFrame(0.05f);
    }

    void switchToAnAdThatCannotComeUp(bool packGone);

    ad::AdAdapter* adapter = nullptr;
    Heard heard;
};

TEST_F(HouseAdInterstitialTest, TheHouseUnitAnswersPreloadAtOnceAndRelaysShowClickAndClose) {
    writePack("packA");
    makeAdapter({"packA"});
    ASSERT_NE(house(), nullptr) << "the factory makes a house unit for type 206";
    ASSERT_NE(QuorvidAdController::getInstance()->getQuorvidInterstitialAd("pos"), nullptr)
        << "set up, the unit registers its position";

    adapter->preload(&heard);
    EXPECT_EQ(heard.loaded, 1) << "answered at once";
    EXPECT_TRUE(adapter->isReady());

    adapter->show(&heard);
    EXPECT_TRUE(ad::AdConditionGameResume::shared()->houseAdShowing);
    EXPECT_FALSE(adapter->isReady());
    frames(0.05f);
    EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), nullptr) << "not before 0.1 seconds";
    frames(0.1f);
    ZuvInterstitialAdLayer* layer = ZuvInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), engine::Director::getInstance()->getRunningScene());
    EXPECT_EQ(layer->getLocalZOrder(), ZuvInterstitialAdLayer::kZOrder);
    EXPECT_EQ(heard.shown, 1);
    EXPECT_FALSE(ad::AdUtils::shared()->getBanner()->isVisible()) << "the banner hides under the house ad";
    const auto& paths = engine::FileUtils::getInstance()->getSearchPaths();
    EXPECT_EQ(paths.front(), housePath("packA/"));

    ASSERT_NE(layer->getBtnDownload(), nullptr);
    layer->getBtnDownload()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(heard.clicked, 1);
    EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), layer) << "a click leaves the interstitial up";

    ASSERT_NE(layer->getBtnClose(), nullptr);
    layer->getBtnClose()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    layer->onCloseClick();
    frames(0.3f);
    EXPECT_EQ(heard.closed, 0) << "the close waits for its timeline";
    frames(0.4f);
    EXPECT_EQ(heard.closed, 1) << "pressed twice, closed once";
    EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), nullptr);
    EXPECT_TRUE(ad::AdUtils::shared()->getBanner()->isVisible());
    EXPECT_TRUE(ZuvAdLayerController::getInstance()->getCurAdResData().is_null());
    const auto after = engine::FileUtils::getInstance()->getSearchPaths();
    EXPECT_EQ(std::count(after.begin(), after.end(), housePath("packA/")), 0);

    ASSERT_TRUE(settle());
    EXPECT_EQ(reportsOf("Impressions"), 1u);
    EXPECT_EQ(reportsOf("Click"), 1u);
    EXPECT_EQ(QuorvidAdController::getInstance()->getQuorvidInterstitialAd("pos")->getCurShowAdIndex(), 0)
        << "one ad: the rotation wraps";
}

TEST_F(HouseAdInterstitialTest, WithoutAReadyPackPreloadFailsAtOnce) {
    makeAdapter({"packA"});
    adapter->preload(&heard);
    EXPECT_EQ(heard.failed, 1);
    EXPECT_FALSE(adapter->isReady());
}

TEST_F(HouseAdInterstitialTest, AScreenThatCannotBeBuiltIsAFailedShowAndUnblocksResumeAds) {
    writePack("packA", "not a builder file");
    makeAdapter({"packA"});
    adapter->preload(&heard);
    ASSERT_EQ(heard.loaded, 1);
    adapter->show(&heard);
    frames(0.2f);
    EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), nullptr);
    EXPECT_EQ(heard.shown, 0);
    EXPECT_EQ(heard.showFailures.size(), 1u) << "the page hears of it";
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->houseAdShowing);
}

TEST_F(HouseAdInterstitialTest, TheCloseTakesOutOnlyThePackSearchPath) {
    writePack("packA");
    makeAdapter({"packA"});
    auto* files = engine::FileUtils::getInstance();
    // A path that contains the pack folder's text, ahead of it.
    files->createDirectory(housePath("packA/inner/"));
    files->addSearchPath(housePath("packA/inner/"), true);
    adapter->preload(&heard);
    adapter->show(&heard);
    frames(0.15f);
    ASSERT_NE(ZuvInterstitialAdLayer::getInstance(), nullptr);
    ZuvInterstitialAdLayer::getInstance()->onCloseClick();
    frames(0.6f);
    ASSERT_EQ(heard.closed, 1);
    const auto paths = files->getSearchPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), housePath("packA/inner/")), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), housePath("packA/")), 0);
}

TEST_F(HouseAdInterstitialTest, TheStripListsTheOtherAdsSlidesInAndSwitchesToATouchedOne) {
    for (const char* folder : {"packA", "packB", "packC"}) writePack(folder);
    makeAdapter({"packA", "packA", "packB", "packB", "packC", "packC"});
    adapter->preload(&heard);
    adapter->show(&heard);
    frames(0.15f);
    ZuvInterstitialAdLayer* layer = ZuvInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getNodeTableView(), nullptr);
    ASSERT_EQ(layer->getNodeTableView()->getChildrenCount(), 1u);
    auto* strip = dynamic_cast<QuorvidTableViewLayer*>(layer->getNodeTableView()->getChildren().at(0));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    ASSERT_EQ(strip->getIconPaths().size(), 2u) << "the ad on screen is left out";
    EXPECT_EQ(strip->getIconPaths()[0].adIndex, 2);
    EXPECT_EQ(strip->getIconPaths()[1].adIndex, 4);
    ASSERT_EQ(strip->getCells().size(), 2u);
    ASSERT_NE(strip->getTableView(), nullptr);
    EXPECT_LT(strip->getTableView()->getContentOffset().x, 0.f) << "the icons start left of their place";
    frames(0.35f);
    EXPECT_FLOAT_EQ(strip->getTableView()->getContentOffset().x, 0.f);

    QuorvidTableViewCell* second = strip->getCells()[1];
    EXPECT_EQ(second->getNodeIconAd()->getChildrenCount(), 1u) << "the icon sits clipped in its cell";
    second->setIdx(1);
    strip->tableCellTouched(strip->getTableView(), second);
    frames(0.15f);
    ASSERT_NE(ZuvInterstitialAdLayer::getInstance(), nullptr);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().front(), housePath("packC/"))
        << "the touched ad's resources replaced the first one's";
    EXPECT_EQ(ZuvAdLayerController::getInstance()->getCurAdIndex(), 4);
    EXPECT_EQ(heard.shown, 2) << "a new show for the new ad";
    ASSERT_TRUE(settle());
    EXPECT_EQ(reportsOf("Impressions"), 2u);
}

TEST_F(HouseAdInterstitialTest, TwoSwitchesWithinTheDelayOpenOnceWithTheLaterAd) {
    for (const char* folder : {"packA", "packB"}) writePack(folder);
    makeAdapter({"packA", "packB"});
    adapter->preload(&heard);
    adapter->show(&heard);
    ZuvAdLayerController::getInstance()->changeInterstitialAdIndexLayer(1);
    frames(0.3f);
    EXPECT_EQ(heard.shown, 1);
    EXPECT_EQ(ZuvAdLayerController::getInstance()->getCurAdIndex(), 1);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().front(), housePath("packB/"));
}

// The strip switches to ad 1 while ad 0 is up; the touched ad's pack has
// gone, or its interstitial is damaged.
void HouseAdInterstitialTest::switchToAnAdThatCannotComeUp(bool packGone) {
    writePack("packA");
    writePack("packB", packGone ? fixture("ZuvInterstitialAd.ccbi") : "damaged");
    makeAdapter({"packA", "packB"});
    adapter->preload(&heard);
    adapter->show(&heard);
    frames(0.15f);
    ASSERT_NE(ZuvInterstitialAdLayer::getInstance(), nullptr);
    if (packGone) engine::FileUtils::getInstance()->removeDirectory(housePath("packB/"));
    ZuvAdLayerController::getInstance()->changeInterstitialAdIndexLayer(1);
    frames(0.15f);
}

TEST_F(HouseAdInterstitialTest, ASwitchToAnAdWhosePackHasGoneLeavesTheScreenUpAndItsCloseEndsTheShow) {
    switchToAnAdThatCannotComeUp(true);
    ZuvInterstitialAdLayer* up = ZuvInterstitialAdLayer::getInstance();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(heard.closed, 0);
    EXPECT_TRUE(heard.showFailures.empty()) << "the show on screen has not failed";
    up->onCloseClick();
    frames(0.6f);
    EXPECT_EQ(heard.shown, 1);
    EXPECT_EQ(heard.closed, 1);
    EXPECT_TRUE(heard.showFailures.empty());
}

TEST_F(HouseAdInterstitialTest, ASwitchToAScreenThatCannotBeBuiltClosesTheOneItTookDown) {
    switchToAnAdThatCannotComeUp(false);
    EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), nullptr);
    EXPECT_EQ(heard.shown, 1);
    EXPECT_EQ(heard.closed, 1) << "the screen that was up ends the show";
    EXPECT_TRUE(heard.showFailures.empty());
    frames(0.6f);
    EXPECT_EQ(heard.closed, 1);
}

TEST_F(HouseAdInterstitialTest, TheWebPageButtonOfTheFileOpensTheMakersPage) {
    writePack("packA");
    makeAdapter({"packA"});
    adapter->preload(&heard);
    adapter->show(&heard);
    frames(0.15f);
    ZuvInterstitialAdLayer* layer = ZuvInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> opened;
    engine::Application::setUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    auto* wrapper = layer->getBtnClose()->getParent();
    auto* web = dynamic_cast<engine::Control*>(wrapper->getChildByTag(3));
    ASSERT_NE(web, nullptr);
    web->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    engine::Application::setUrlOpener(nullptr);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(heard.clicked, 0) << "the web page is no ad click";
    EXPECT_EQ(ZuvInterstitialAdLayer::getInstance(), layer);
}

TEST_F(HouseAdInterstitialTest, NamedNodesMissingFromTheFileAreLoggedAndTheScreenStillWorks) {
    writePack("packA", fixture("ZuvInterstitialAdBare.ccbi"));
    makeAdapter({"packA"});
    adapter->preload(&heard);
    engine::LogCapture log;
    adapter->show(&heard);
    frames(0.15f);
    ZuvInterstitialAdLayer* layer = ZuvInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    for (const char* name : {"btnDownload", "layerWrapper", "nodeTableView", "ndBg"})
        EXPECT_TRUE(log.contains(std::string("ccb无这个变量") + name)) << name;
    EXPECT_FALSE(log.contains("ccb无这个变量btnClose"));
    layer->getBtnClose()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    frames(0.6f);
    EXPECT_EQ(heard.closed, 1);
}

}  // namespace
}  // namespace houseads
