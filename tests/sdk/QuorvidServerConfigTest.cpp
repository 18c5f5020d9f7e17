// The server configuration: the stored copy before the packaged "ad.json",
// the sampling drawn once per installation, forced updates and prompts.
#include "QuorvidFile.h"
#include "QuorvidServerConfig.h"
#include "QuorvidUserData.h"
#include "SdkTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "json11/json11.h"

namespace {

// A document as the server sends it: "parameters" is a JSON text.
std::string documentWith(const std::string& adName, const json11::Json::object& parameters) {
    return json11::Json(json11::Json::object{{"ad", json11::Json::object{{"name", adName}}},
                                             {"parameters", json11::Json(parameters).dump()}})
        .dump();
}

class QuorvidServerConfigTest : public SdkTestFixture {
protected:
    void SetUp() override {
        SdkTestFixture::SetUp();
        _folder = "/tmp/test_sdk_servercfg_XXXXXX";
        ASSERT_NE(mkdtemp(_folder.data()), nullptr);
        engine::FileUtils::getInstance()->addSearchPath(_folder + "/", true);
        scriptJava();
    }
    // The Java side of a fresh installation of app version 20.
    static void scriptJava() {
        answer("getAppVersion", int32_t(20));
        answer("getPackageName", "game.own");
        javaSide().addMethod(QuorvidPlatform::kClassPath, "forceUpdateGame");
        javaSide().addMethod(QuorvidPlatform::kClassPath, "showUpdateGameDialog");
        answer("isNetworkAvailable", true);
    }
    static void freshInstallation() {
        resetAppSingletons();
        platform::HostJavaSide::resetForTest();
        javaSide().installKeyValueStore(QuorvidPlatform::kClassPath);
        scriptJava();
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->removeDirectory(_folder + "/");
        engine::FileUtils::resetForTest();
        SdkTestFixture::TearDown();
    }
    void package(const std::string& text) const {
        engine::FileUtils::getInstance()->writeStringToFile(text, _folder + "/ad.json");
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    static QuorvidServerConfig* config() { return QuorvidServerConfig::getInstance(); }
    static std::vector<std::string> javaArgs(const char* method) {
        std::vector<std::string> out;
        for (const auto& call : javaSide().callsTo(method)) out.push_back(call.args.at(0).asString());
        return out;
    }
    std::string _folder;
};

TEST_F(QuorvidServerConfigTest, TheFirstStartUsesThePackageAndStoresItTheNextReadsTheStore) {
    package(documentWith("packaged", {{"LSR", "0"}}));
    config()->init();
    EXPECT_EQ(config()->getJsonServerConfig()["ad"]["name"].string_value(), "packaged");
    EXPECT_EQ(config()->getServerConfig(), documentWith("packaged", {{"LSR", "0"}}));
    relaunch();
    package(documentWith("newer package", {}));
    config()->init();
    EXPECT_EQ(config()->getJsonServerConfig()["ad"]["name"].string_value(), "packaged") << "the stored copy wins";
}

TEST_F(QuorvidServerConfigTest, SamplingIsDrawnOnceAndAServerChangeLeavesIt) {
    const struct {
        const char* what;
        json11::Json::object parameters;
        int levelState, usageState;
    } cases[] = {
        {"always", {{"LSR", "1000"}, {"GTSR", "1000"}}, 1, 1},
        {"never", {{"LSR", "0"}, {"GTSR", "0"}}, 0, 0},
        {"a number, not a text, reads 0", {{"LSR", json11::Json(500)}, {"GTSR", json11::Json(1000)}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshInstallation();
        package(documentWith("a", c.parameters));
        config()->init();
        EXPECT_EQ(QuorvidFile::getInstance()->getLevelStatisticsUserState(), c.levelState);
        EXPECT_EQ(QuorvidFile::getInstance()->getGTStatisticsUserState(), c.usageState);
        // The server turns sampling the other way; the drawn state stays.
        config()->updateJsonParameters(documentWith("b", {{"LSR", c.levelState ? "0" : "1000"}}));
        relaunch();
        config()->init();
        EXPECT_EQ(QuorvidFile::getInstance()->getLevelStatisticsUserState(), c.levelState);
    }
}

TEST_F(QuorvidServerConfigTest, AForcedUpdateRunsAtOnceAndAtEveryStart) {
    package(documentWith("a", {}));
    config()->init();
    EXPECT_TRUE(javaArgs("forceUpdateGame").empty());
    config()->updateJsonParameters(documentWith("b", {{"IFU", "1"}, {"FUTPN", "game.next"}}));
    EXPECT_EQ(javaArgs("forceUpdateGame"), std::vector<std::string>{"game.next"});
    EXPECT_EQ(config()->getJsonServerConfig()["ad"]["name"].string_value(), "a") << "the document held stays";
    // The reply handler stores the new document; the next start applies it again.
    config()->setServerConfig(documentWith("b", {{"IFU", "1"}, {"FUTPN", "game.next"}}));
    relaunch();
    config()->init();
    EXPECT_EQ(javaArgs("forceUpdateGame"), (std::vector<std::string>{"game.next", "game.next"}));
    config()->updateJsonParameters("not json");
    EXPECT_EQ(config()->getParametersForKey("FUTPN"), "game.next") << "a bad document changes nothing";
}

TEST_F(QuorvidServerConfigTest, TheUpdatePromptNeedsANewerVersionAndTheNetwork) {
    package(documentWith("a", {{"GV", "20"}}));
    config()->init();
    EXPECT_FALSE(config()->isGameUpdatePrompt()) << "the same version";
    config()->updateJsonParameters(documentWith("a", {{"GV", "21"}, {"GVPN", "game.store"}}));
    EXPECT_TRUE(config()->isGameUpdatePrompt());
    answer("isNetworkAvailable", false);
    EXPECT_FALSE(config()->isGameUpdatePrompt());
    config()->gameUpdateToStore();
    config()->updateJsonParameters(documentWith("a", {{"GV", "21"}}));
    config()->gameUpdateToStore();
    EXPECT_EQ(javaArgs("showUpdateGameDialog"), (std::vector<std::string>{"game.store", "game.own"}));
}

TEST_F(QuorvidServerConfigTest, AnUnreadableDocumentLeavesNoConfigurationAndNoSampling) {
    for (const std::string& text : {std::string(), std::string("{\"ad\": [1, 2"), std::string(5000, '[')}) {
        freshInstallation();
        package(text);
        config()->init();
        EXPECT_TRUE(config()->getJsonServerConfig().is_null());
        EXPECT_EQ(QuorvidFile::getInstance()->getLevelStatisticsUserState(), 0);
        EXPECT_EQ(config()->getParametersForKey("LSR"), "");
    }
}

TEST_F(QuorvidServerConfigTest, TheUserFacadeAnswersFromWhereEachFactIsKept) {
    QuorvidUserData* user = QuorvidUserData::getInstance();
    EXPECT_EQ(user->getCurLoginGameTimeSec(), -1);
    user->setCurLoginGameTimeSec(1000);
    user->addCurPlayGameTimeSec(30);
    user->addCurPlayGameTimeSec(12);
    EXPECT_EQ(user->getCurPlayGameTimeSec(), 42);
    user->setCurLevel(8);
    EXPECT_EQ(QuorvidFile::getInstance()->getCurLevel(), 8);
    EXPECT_EQ(QuorvidPlatform::getIntForKey("QuorvidCurrentLevel", 0), 8);
    EXPECT_EQ(user->getAppVersion(), 20);
    EXPECT_EQ(user->getRandomUUID(), QuorvidFile::getInstance()->getRandomUUID());
    EXPECT_EQ(user->getCurEnterLevelTimeSec(), -1);
}

}  // namespace
