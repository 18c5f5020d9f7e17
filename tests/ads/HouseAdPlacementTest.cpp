// The house-ad placement against a loopback gateway: the list request and its
// reply, packs downloaded and unpacked into the house-ads folder, ready ads
// and their resources, icons, the reports, and hostile packs refused without
// touching a file outside their own folder.
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "HouseAdTestSupport.h"
#include "QuorvidAd/house/QuorvidAd.h"
#include "QuorvidFile.h"

namespace houseads {
namespace {

class HouseAdPlacementTest : public HouseAdFixture {
protected:
    // The JSON of the last request of the list kind, unscrambled.
    json11::Json::object lastListRequest() const {
        const std::string prefix = "/newPush/www/wwwroot/gateway.php?act=106&data=";
        const std::vector<std::string> targets = server.targets();
        for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
            if (it->compare(0, prefix.size(), prefix) == 0)
                return object(QuorvidTool::getInstance()->decrypt(it->substr(prefix.size())));
        }
        return {};
    }
    static std::string storedList(const std::string& placement) {
        return QuorvidFile::getInstance()->getAdDataArrayString(placement);
    }
};

// Syncs of the house-ads folder: how many, and how many made on the engine thread.
std::atomic<int> g_packSyncs{0};
std::atomic<int> g_packSyncsOnEngineThread{0};
std::thread::id g_engineThread;
void recordPackSync(engine::FileUtils::SyncKind, const std::string& diskPath) {
    if (diskPath.find(QuorvidAd::houseAdsFolder()) != 0) return;
    ++g_packSyncs;
    if (std::this_thread::get_id() == g_engineThread) ++g_packSyncsOnEngineThread;
}

TEST_F(HouseAdPlacementTest, AReplyListsEachAdTwiceLeavesInstalledAppsOutAndUnpacksThePacks) {
    installed = {"com.installed"};
    server.servePack("packA.zip", zipBytes(completePack("packA"), tempDir() + "a.zip"));
    server.servePack("packB.zip", zipBytes(completePack("packB"), tempDir() + "b.zip"));
    const std::string urlA = packUrl("packA.zip"), urlB = packUrl("packB.zip");
    server.listAds(
        {{"com.a", "11", urlA}, {"com.installed", "12", packUrl("packI.zip")}, {"com.b", "13", urlB}});

    QuorvidAd ad("place1");
    g_engineThread = std::this_thread::get_id();
    g_packSyncs = 0;
    g_packSyncsOnEngineThread = 0;
    engine::FileUtils::setSyncHookForTest(recordPackSync);
    ad.requestAdArray("device-1");
    const bool settled = settle();
    engine::FileUtils::setSyncHookForTest(nullptr);
    ASSERT_TRUE(settled);
    EXPECT_GE(g_packSyncs, 2) << "each pack's staged folder made durable";
    EXPECT_EQ(g_packSyncsOnEngineThread, 0) << "the packs are unpacked off the engine thread";

    const json11::Json::object request = lastListRequest();
    EXPECT_EQ(json11::Json(request).dump(),
              json11::Json(json11::Json::object{{"DeviceID", "device-1"},
                                                {"adPList", json11::Json::array{}},
                                                {"country", QuorvidPlatform::getCountryCode()},
                                                {"lan", QuorvidTool::getInstance()->getCurrentLanguageCode()},
                                                {"launchDay", 1},
                                                {"maxLevel", QuorvidFile::getInstance()->getMaxLevel()},
                                                {"placementId", "place1"},
                                                {"screen", QuorvidPlatform::getScreenOrientation()},
                                                {"sdkVersion", 2}})
                  .dump())
        << "a fresh install reports no promoted app yet and launch day 1";

    ASSERT_EQ(ad.getAdMaxNum(), 4);
    EXPECT_EQ(ad.getAdPlacementIdSavedAll(), ",11,11,13,13");
    EXPECT_EQ(server.downloads("packA.zip"), 1) << "the second copy starts no download of its own";
    EXPECT_EQ(server.downloads("packI.zip"), 0);
    EXPECT_TRUE(exists(housePath("packA/ZuvInterstitialAd.ccbi")));
    EXPECT_FALSE(exists(housePath("packA.zip"))) << "the archive goes once unpacked";

    const json11::Json data = ad.getAdResData(0);
    ASSERT_TRUE(data.is_array());
    EXPECT_EQ(data[0].string_value(), housePath("packA"));
    EXPECT_EQ(data[1], json11::Json(json11::Json::array{"frames.plist"}))
        << "the icon's list is not among the plists";
    EXPECT_EQ(data[2], json11::Json(json11::Json::array{"picture.jpg"}));
    EXPECT_EQ(data[3], json11::Json(json11::Json::array{"sound.mp3"}));
    EXPECT_EQ(data[4], json11::Json(json11::Json::array{"button.png"})) << "a zuvAdPng picture is not listed";
    ad.updateIconCcbiPathArray();
    const json11::Json::array a{"com.a", "11", "packA"}, b{"com.b", "13", "packB"};
    EXPECT_EQ(json11::Json(ad.getAdDataArray()).dump(), json11::Json(json11::Json::array{a, a, b, b}).dump())
        << "once looked at, every entry whose folder landed holds the folder name";
    EXPECT_EQ(storedList("place1"), json11::Json(ad.getAdDataArray()).dump());

    const auto icons = ad.getIconCcbiPathArray();
    ASSERT_EQ(icons.size(), 2u) << "the two copies of an ad give one icon";
    EXPECT_EQ(icons[0].adIndex, 0);
    EXPECT_EQ(icons[1].adIndex, 2);
    EXPECT_EQ(icons[1].ccbiPath, housePath("packB/packB_adIcon.ccbi"));
    EXPECT_EQ(icons[1].plistPath, housePath("packB/packB_adIcon.plist"));

    // The next request reports the installed promoted app; the packs are not fetched again.
    QuorvidAd again("place1");
    EXPECT_EQ(again.getAdMaxNum(), 4) << "the stored list is read back";
    again.requestAdArray("device-1");
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastListRequest()["adPList"], json11::Json(json11::Json::array{"com.installed"}));
    EXPECT_EQ(server.downloads("packA.zip"), 1);
}

TEST_F(HouseAdPlacementTest, FailedAndEmptyRepliesKeepOrEmptyTheList) {
    writeFile("ui", housePath("packA/ZuvInterstitialAd.ccbi"));
    const std::string records =
        json11::Json(json11::Json::array{json11::Json::object{
                         {"productId", "com.a"}, {"adsId", "11"}, {"Path", server.packUrl("packA.zip")}}})
            .dump();
    const std::string good =
        json11::Json(
            json11::Json::object{{"status", 1}, {"data", QuorvidTool::getInstance()->encrypt(records)}})
            .dump();
    const struct {
        const char* reply;
        long entries;
    } cases[] = {
        {"NETWORK_FAIL", 2},
        {"{\"status\":0,\"data\":\"x\"}", 2},
        {"{\"status\":\"1\"}", 2},
        {"{\"status\":1}", 0},
        {"{\"status\":1,\"data\":\"not a scramble\"}", 0},
        {"{\"status\":1,\"data\":\"\"}", 0},
    };
    QuorvidAd ad("place1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        ad.onRequestAdArrayReply(good);
        ASSERT_EQ(ad.getAdMaxNum(), 2);
        EXPECT_EQ(ad.getAdDataArray()[0][2].string_value(), "packA")
            << "a folder already there counts at once";
        ad.onRequestAdArrayReply(c.reply);
        EXPECT_EQ(ad.getAdMaxNum(), c.entries);
        EXPECT_EQ(storedList("place1"), json11::Json(ad.getAdDataArray()).dump());
    }
    EXPECT_EQ(storedList("place1"), "[]");
    ad.onRequestAdArrayReply(good);
    EXPECT_EQ(ad.getAdPlacementIdByMapIndex(-1), "0");
    EXPECT_EQ(ad.getAdPlacementIdByMapIndex(2), "0");
    EXPECT_TRUE(ad.getAdResData(2).is_null());
    EXPECT_EQ(ad.getIconCcbiPath(-1).adIndex, -1);
    EXPECT_EQ(QuorvidAd("empty").getAdPlacementIdSavedAll(), "0");
}

TEST_F(HouseAdPlacementTest, IncompletePackFoldersAreRemovedWhenLookedAt) {
    auto* files = engine::FileUtils::getInstance();
    const struct {
        const char* folder;
        std::vector<std::string> files;
        bool ready;
        bool icon;
    } cases[] = {
        {"noUi", {"picture.jpg"}, false, false},
        {"noIconList", {"ZuvInterstitialAd.ccbi", "noIconList_adIcon.ccbi"}, true, false},
        {"whole", {"ZuvInterstitialAd.ccbi", "whole_adIcon.ccbi", "whole_adIcon.plist"}, true, true},
    };
    json11::Json::array entries;
    for (const auto& c : cases) {
        for (const std::string& name : c.files)
            writeFile(name, housePath(std::string(c.folder) + "/" + name));
        entries.push_back(json11::Json::array{"com.x", c.folder, c.folder});
    }
    QuorvidFile::getInstance()->setAdDataArrayString("stored", json11::Json(entries).dump());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].folder);
        QuorvidAd ad("stored");
        EXPECT_EQ(ad.getIconCcbiPath(static_cast<int>(i)).adIndex, cases[i].icon ? static_cast<int>(i) : -1);
        EXPECT_EQ(exists(housePath(cases[i].folder)), cases[i].icon);
        if (cases[i].icon) EXPECT_EQ(ad.getAdResData(static_cast<int>(i)).is_null(), !cases[i].ready);
    }
}

TEST_F(HouseAdPlacementTest, HostilePacksAreRefusedAndNothingOutsideTheirFolderIsTouched) {
    auto* files = engine::FileUtils::getInstance();
    // What must survive: a file of the writable folder, another pack, and the folder beside it.
    const std::string keepWritable = writablePath("keep.txt");
    const std::string keepPack = housePath("keep/ZuvInterstitialAd.ccbi");
    writeFile("keep", keepWritable);
    writeFile("keep", keepPack);
    const std::string whole = zipBytes(completePack("evil"), tempDir() + "w.zip");
    ZipEntries crowded = completePack("evil");
    while (crowded.size() <= QuorvidTool::kMaxPackEntries)
        crowded.emplace_back("evil/frame" + std::to_string(crowded.size()) + ".png", "p");
    const struct {
        const char* what;
        std::string path;  // the pack's URL (or the stored resource)
        std::string bytes;
    } cases[] = {
        {"an entry climbing out with ..", packUrl("evil.zip"),
         zipBytes({{"evil/ZuvInterstitialAd.ccbi", "x"}, {"evil/../../escape.txt", "evil"}},
                  tempDir() + "1.zip")},
        {"an entry outside the pack folder", packUrl("evil.zip"),
         zipBytes({{"evil/ZuvInterstitialAd.ccbi", "x"}, {"keep/ZuvInterstitialAd.ccbi", "evil"}},
                  tempDir() + "2.zip")},
        {"an absolute entry", packUrl("evil.zip"),
         zipBytes({{"evil/ZuvInterstitialAd.ccbi", "x"}, {"/tmp/escape.txt", "evil"}}, tempDir() + "3.zip")},
        {"a truncated archive", packUrl("evil.zip"), whole.substr(0, whole.size() / 2)},
        {"more entries than a pack may hold", packUrl("evil.zip"), zipBytes(crowded, tempDir() + "4.zip")},
        {"a URL ending with /", server.packUrl(""), ""},
        {"a URL naming ..", server.packUrl(".."), ""},
        {"a URL naming .", server.packUrl("."), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.servePack("evil.zip", c.bytes);
        server.listAds({{"com.evil", "66", c.path}});
        QuorvidAd ad("hostile");
        ad.requestAdArray("d");
        ASSERT_TRUE(settle());
        ASSERT_EQ(ad.getAdMaxNum(), 2);
        EXPECT_EQ(ad.getAdDataArray()[0][2].string_value(), c.path) << "the entry keeps its URL";
        EXPECT_TRUE(ad.getAdResData(0).is_null());
        EXPECT_EQ(ad.getIconCcbiPath(1).adIndex, -1);
        EXPECT_FALSE(exists(housePath("evil"))) << "the refused pack's folder is gone";
        EXPECT_FALSE(exists(tempDir() + "escape.txt"));
        EXPECT_FALSE(exists(writablePath("escape.txt")));
        EXPECT_FALSE(exists("/tmp/escape.txt"));
        EXPECT_EQ(files->getStringFromFile(keepWritable), "keep");
        EXPECT_EQ(files->getStringFromFile(keepPack), "keep");
    }
    // A damaged store naming the writable folder or the house-ads folder itself.
    QuorvidFile::getInstance()->setAdDataArrayString(
        "damaged", "[[\"com.x\",\"1\",\"..\"],[\"com.x\",\"2\",\"\"],[\"com.x\",\"3\",\"a/\"],[\"short\"]]");
    QuorvidAd damaged("damaged");
    ASSERT_EQ(damaged.getAdMaxNum(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(damaged.getAdResData(i).is_null());
        EXPECT_EQ(damaged.getIconCcbiPath(i).adIndex, -1);
    }
    damaged.startDownloadTask();
    damaged.showAd(3);
    EXPECT_EQ(files->getStringFromFile(keepWritable), "keep");
    EXPECT_EQ(files->getStringFromFile(keepPack), "keep");
}

TEST_F(HouseAdPlacementTest, ImpressionAndClickReportsAndTheStorePage) {
    writeFile("ui", housePath("packA/ZuvInterstitialAd.ccbi"));
    server.listAds({{"com.a", "77", server.packUrl("packA.zip")}});
    QuorvidAd ad("rep");
    ad.requestAdArray("dev");
    ASSERT_TRUE(settle());
    const size_t before = server.targets().size();
    ad.showAd(0);
    ad.clickAd(0);
    ad.showAd(2);  // outside the list: nothing
    ASSERT_TRUE(settle());
    const auto targets = server.targets();
    ASSERT_EQ(targets.size(), before + 3);
    const std::string show = "/newPush/www/wwwroot/gateway.php?act=105&data=";
    const json11::Json::object shown =
        object(QuorvidTool::getInstance()->decrypt(targets[before].substr(show.size())));
    EXPECT_EQ(shown.at("cmd").string_value(), "Impressions");
    EXPECT_EQ(shown.at("adsId").string_value(), "77");
    EXPECT_EQ(shown.at("DeviceID").string_value(), "dev");
    EXPECT_EQ(shown.size(), 8u);
    const json11::Json::object clicked =
        object(QuorvidTool::getInstance()->decrypt(targets[before + 1].substr(show.size())));
    EXPECT_EQ(clicked.at("cmd").string_value(), "Click");
    const std::string track = targets[before + 2];
    const std::string trackPath = "/adtrack/www/wwwroot/push/tracking.php?dd=";
    ASSERT_EQ(track.compare(0, trackPath.size(), trackPath), 0) << track;
    EXPECT_NE(track.find("&placementId=rep&adsId=77&pn=com.a&lan="), std::string::npos) << track;
    EXPECT_NE(track.find("&launchDay=1&maxLevel="), std::string::npos) << track;
    const auto market = java().callsTo("showMarketForQuorvid");
    ASSERT_EQ(market.size(), 1u);
    EXPECT_EQ(market[0].args[0].asString(), "com.a");
}

TEST_F(HouseAdPlacementTest, TheClickTrackingQueryEncodesTheReplysValues) {
    writeFile("ui", housePath("packA/ZuvInterstitialAd.ccbi"));
    server.listAds({{"com.a&pn=other", "7 7#", server.packUrl("packA.zip")}});
    QuorvidAd ad("rep&x");
    ad.requestAdArray("dev");
    ASSERT_TRUE(settle());
    const size_t before = server.targets().size();
    ad.clickAd(0);
    ASSERT_TRUE(settle());
    const auto targets = server.targets();
    ASSERT_EQ(targets.size(), before + 2);
    const std::string track = targets[before + 1];
    EXPECT_NE(track.find("&placementId=rep%26x&adsId=7%207%23&pn=com.a%26pn%3Dother&lan="), std::string::npos)
        << track;
}

}  // namespace
}  // namespace houseads
