// The house-ad controllers: interstitial lists by position with the "0"
// fallback, the rotation past ads whose packs are missing, the device id from
// the Java side, the installed promoted apps and the map icon's turn.
#include "HouseAdTestSupport.h"
#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidAd/house/QuorvidIconAdController.h"
#include "QuorvidAd/house/QuorvidInterstitialAd.h"
#include "QuorvidAd/house/QuorvidTableViewAdController.h"
#include "QuorvidFile.h"
#include "platform/NativeCallbacks.h"

namespace houseads {
namespace {

class HouseAdControllersTest : public HouseAdFixture {
protected:
    static QuorvidAdController* controller() { return QuorvidAdController::getInstance(); }
    // A stored list of the folders given, each ready when its folder holds the interstitial.
    static void storeList(const std::string& placement, const std::vector<std::string>& folders) {
        json11::Json::array entries;
        for (const std::string& folder : folders)
            entries.push_back(json11::Json::array{"com." + folder, folder, folder});
        QuorvidFile::getInstance()->setAdDataArrayString(placement, json11::Json(entries).dump());
    }
    static void readyPack(const std::string& folder, bool icon = false) {
        writeFile("ui", housePath(folder + "/ZuvInterstitialAd.ccbi"));
        if (!icon) return;
        writeFile("icon", housePath(folder + "/" + folder + "_adIcon.ccbi"));
        writeFile("<plist/>", housePath(folder + "/" + folder + "_adIcon.plist"));
    }
    size_t listRequests() const {
        size_t n = 0;
        for (const std::string& t : server.targets()) n += t.find("act=106&data=") != std::string::npos;
        return n;
    }
};

TEST_F(HouseAdControllersTest, APositionWithoutAListFallsBackToPositionZero) {
    storeList("p0", {"zero"});
    storeList("p5", {"five"});
    readyPack("zero");
    controller()->addAdInit("0", "p0");
    controller()->addAdInit("5", "p5");
    controller()->addAdInit("5", "other");
    EXPECT_EQ(controller()->getQuorvidInterstitialAd("5")->getAdPlacementId(), "p5")
        << "the first list stays";
    EXPECT_EQ(controller()->getQuorvidInterstitialAd("9")->getAdPlacementId(), "p0");
    EXPECT_TRUE(controller()->isHasAd("9")) << "answered for the list under 0";
    EXPECT_FALSE(controller()->isHasAd("5"));
    const platform::JavaValue answer = platform::NativeCallbacks::dispatch(
        QuorvidAdController::kHasAdNative, {platform::JavaValue(std::string("9"))});
    EXPECT_TRUE(answer.asBool()) << "the Java side asks the same";
    QuorvidAdController::resetForTest();
    EXPECT_EQ(controller()->getQuorvidInterstitialAd("9"), nullptr);
    EXPECT_FALSE(controller()->isHasAd("9"));
    controller()->showAdForPosition("9");  // nothing to do
}

TEST_F(HouseAdControllersTest, TheRotationSkipsAdsWithoutFilesAndMovesOnAtEachClose) {
    storeList("rot", {"first", "second", "third"});
    readyPack("first");
    readyPack("third");
    controller()->addAdInit("r", "rot");
    QuorvidInterstitialAd* ad = controller()->getQuorvidInterstitialAd("r");
    ad->closeAd();
    ASSERT_EQ(ad->getCurShowAdIndex(), 1);
    const json11::Json data = ad->getValidAdResData();
    EXPECT_EQ(data[0].string_value(), housePath("third"));
    EXPECT_EQ(ad->getCurShowAdIndex(), 2);
    ad->closeAd();
    EXPECT_EQ(ad->getCurShowAdIndex(), 0) << "the close wraps";
    QuorvidFile::getInstance()->setAdDataArrayString("none", "[]");
    EXPECT_TRUE(QuorvidInterstitialAd("none").getValidAdResData().is_null());
}

TEST_F(HouseAdControllersTest, ADeviceIdFromJavaIsStoredAndEveryListRegisteredLaterAsksAtOnce) {
    platform::NativeCallbacks::dispatch(QuorvidAdController::kRequestMapNative,
                                        {platform::JavaValue(std::string(""))});
    engine::Director::getInstance()->stepFrame(0.f);
    EXPECT_EQ(QuorvidFile::getInstance()->getDeviceId(), "") << "an empty id is not kept";
    platform::NativeCallbacks::dispatch(QuorvidAdController::kRequestMapNative,
                                        {platform::JavaValue(std::string("dev-9"))});
    engine::Director::getInstance()->stepFrame(0.f);
    EXPECT_EQ(QuorvidFile::getInstance()->getDeviceId(), "dev-9");
    EXPECT_EQ(QuorvidIconAdController::getInstance()->getQuorvidAd(), nullptr)
        << "nothing inits the icon placement";
    EXPECT_EQ(QuorvidTableViewAdController::getInstance()->getQuorvid(), nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(listRequests(), 0u) << "no list was registered yet";

    controller()->addAdInit("a", "pa");
    controller()->addAdInit("b", "pb");
    ASSERT_TRUE(settle());
    EXPECT_EQ(listRequests(), 2u);
    controller()->firstRequestAdMap("dev-10");
    ASSERT_TRUE(settle());
    EXPECT_EQ(listRequests(), 4u) << "every list again, in key order";
}

TEST_F(HouseAdControllersTest, TheInstalledPromotedAppsAreAskedOfJavaInStoredOrder) {
    const struct {
        const char* stored;
        std::set<std::string> installed;
        std::vector<std::string> expected;
    } cases[] = {
        {"[]", {"b"}, {}},
        {"[\"a\",\"b\",\"c\"]", {}, {}},
        {"[\"a\",\"b\",\"c\"]", {"c", "a"}, {"a", "c"}},
        {"{\"a\":1}", {"a"}, {}},
        {"not json", {"a"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QuorvidFile::getInstance()->setAdPackageSet(c.stored);
        installed = c.installed;
        EXPECT_EQ(controller()->getInstalledAdArray(), c.expected);
    }
}

TEST_F(HouseAdControllersTest, TheMapIconTakesTheNextAdWithACompleteIconPack) {
    QuorvidIconAdController* icons = QuorvidIconAdController::getInstance();
    EXPECT_EQ(icons->getNextIconPath().adIndex, -1) << "no placement yet";
    storeList("icon", {"one", "two", "three"});
    readyPack("one", true);
    readyPack("three", true);
    icons->init("icon");
    EXPECT_EQ(icons->getCurShowAdIndex(), -1);
    EXPECT_EQ(icons->getNextIconPath().adIndex, 0) << "index 0 is tried first";
    EXPECT_EQ(icons->getNextIconPath().adIndex, 2) << "the one without an icon is passed over";
    EXPECT_EQ(icons->getNextIconPath().adIndex, 0);
    EXPECT_FALSE(icons->getAdResData().is_null());
}

}  // namespace
}  // namespace houseads
