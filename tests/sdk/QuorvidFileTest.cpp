// The SDK's counters and facts in the Java side's store: defaults of a fresh
// installation, first-run rules across launches, caches, keys.
#include "QuorvidFile.h"
#include "SdkTestSupport.h"
#include "Tool/QuorvidTool.h"

namespace {

// Calls QuorvidFile and then looks at the raw keys in the Java side's store, so both the answers
// and the stored form are pinned. relaunch() stands for a restart of the app: what was stored
// survives it, what was only held in memory doesn't.
class QuorvidFileTest : public SdkTestFixture {
protected:
    static QuorvidFile* file() { return QuorvidFile::getInstance(); }
    // -99 stands for an absent key. It differs from the -1 and -2 that the getters give as
    // defaults, so an absent key can't be mistaken for a stored state.
    static int stored(const std::string& key) { return QuorvidPlatform::getIntForKey(key, -99); }
};

// The "not known yet" value isn't the same everywhere: -2 for the two-day login, -1 for the other
// states. A first-level event that was never recorded answers true.
TEST_F(QuorvidFileTest, AFreshInstallationAnswersItsDefaults) {
    EXPECT_EQ(file()->getIs2DayLoginUser(), -2);
    EXPECT_EQ(file()->getPrivacyPromptState(), -1);
    EXPECT_EQ(file()->getIsEUCountryState(), -1);
    EXPECT_EQ(file()->getLevelStatisticsUserState(), -1);
    EXPECT_EQ(file()->getGTStatisticsUserState(), -1);
    EXPECT_EQ(file()->getGT2StatisticsUserState(), -1);
    EXPECT_EQ(file()->getLoginGameNum(), 0);
    EXPECT_EQ(file()->getDeviceId(), "");
    EXPECT_FALSE(file()->getAdVipUserSend());
    EXPECT_FALSE(file()->isDeviceInfoSendFinished());
    EXPECT_FALSE(file()->isSendScreenRecordFinished(3));
    EXPECT_TRUE(file()->getFirstLevelState(1, 2, 3));
}

// Repeated calls in one run must agree, although the mark that ends the first run may already be
// stored by the second call.
TEST_F(QuorvidFileTest, TheFirstRunIsTrueForTheWholeRunAndFalseAfterARestart) {
    for (int call = 0; call < 3; ++call) EXPECT_TRUE(file()->isFirstLaunchGame()) << call;
    relaunch();
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(file()->isFirstLaunchGame()) << call;
}

// What the game records before the first run is marked: asked once, only on a
// run without the mark; a refusal leaves the mark unstored for the next run.
TEST_F(QuorvidFileTest, TheStepBeforeTheFirstRunMarkDecidesWhetherTheMarkIsStored) {
    const struct {
        const char* what;
        bool recorded;
        int markAfter;  // -99: absent
    } cases[] = {
        {"recorded: the mark is stored", true, 1},
        {"not recorded: the mark waits for the next run", false, -99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the Java side, which then needs its key-value store installed again. The
        // relaunch after it drops what QuorvidFile remembers, so each case starts as a fresh
        // installation.
        platform::HostJavaSide::resetForTest();
        javaSide().installKeyValueStore(QuorvidPlatform::kClassPath);
        relaunch();
        int asked = 0;
        // Starts at 0, so that the -99 expected below can only come from the callback having
        // looked at the store.
        int markWhenAsked = 0;
        file()->setBeforeFirstLaunchMark([&] {
            ++asked;
            markWhenAsked = stored("isNewUser_1");
            return c.recorded;
        });
        for (int call = 0; call < 3; ++call) EXPECT_TRUE(file()->isFirstLaunchGame()) << call;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(markWhenAsked, -99) << "asked before the mark is stored";
        EXPECT_EQ(stored("isNewUser_1"), c.markAfter);

        relaunch();
        asked = 0;
        // The comma expression counts the call and then answers true.
        file()->setBeforeFirstLaunchMark([&] { return ++asked, true; });
        // With the mark stored, the second run is no longer the first and the callback stays
        // silent. Without it, the run counts as the first again and the callback is asked once
        // more.
        EXPECT_EQ(file()->isFirstLaunchGame(), !c.recorded);
        EXPECT_EQ(asked, c.recorded ? 0 : 1) << "a marked run is not asked";
    }
}

// The keys are spelled out because installed games already hold values under them: a renamed key
// would start its counter from zero. The number stands at the end in "PlayNumForLevel:7" but at
// the front in "7levelFailNum".
TEST_F(QuorvidFileTest, CountersAddUpAcrossLaunchesUnderTheirKeys) {
    file()->addLoginGameNum();
    file()->addGameTotalTimeSec(40);
    file()->addGameTotalTimeSec(2);
    file()->addPlayNumForLevel(7);
    file()->addPlayNumForLevel(7);
    file()->addLevelFailNum(7);
    file()->aLSN();
    file()->addTotalInterstitialAdClickNum_facebook();
    file()->setMaxLevel(9);
    file()->setMaxLevel(5);
    // One login before the restart and one after it make 2, so the count continues from the store.
    relaunch();
    file()->addLoginGameNum();
    EXPECT_EQ(file()->getLoginGameNum(), 2);
    EXPECT_EQ(stored("QuorvidLoginGameNum"), 2);
    EXPECT_EQ(stored("QuorvidGameTotalTimeSec"), 42);
    EXPECT_EQ(file()->getPlayNumForLevel(7), 2);
    EXPECT_EQ(stored("PlayNumForLevel:7"), 2);
    EXPECT_EQ(stored("7levelFailNum"), 1);
    EXPECT_EQ(stored("mLSN"), 1);
    EXPECT_EQ(stored("TotalInterstitialAdClickNum1"), 1);
    EXPECT_EQ(file()->getMaxLevel(), 9) << "a lower level does not replace a higher one";
}

// Joined without a separator, all three events would give the key "1123": 1+12+3, 11+2+3 and
// 1+1+23. The underscores keep them apart.
TEST_F(QuorvidFileTest, FirstLevelEventsOfDifferentNumbersNeverShareAKey) {
    file()->setFirstLevelState(1, 12, 3);
    EXPECT_FALSE(file()->getFirstLevelState(1, 12, 3));
    EXPECT_TRUE(file()->getFirstLevelState(11, 2, 3)) << "(11, 2, 3) is another event";
    EXPECT_TRUE(file()->getFirstLevelState(1, 1, 23));
    EXPECT_EQ(stored("1_12_3"), 99);
}

TEST_F(QuorvidFileTest, TheInstallationIdIsMadeOnceAndTheDeviceIdIsKept) {
    const std::string id = file()->getRandomUUID();
    EXPECT_EQ(id.size(), 50u);
    EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    EXPECT_EQ(file()->getRandomUUID(), id);
    file()->setDeviceId("dev");
    relaunch();
    EXPECT_EQ(file()->getRandomUUID(), id);
    EXPECT_EQ(file()->getDeviceId(), "dev");
    EXPECT_TRUE(QuorvidFile::hasDeviceIdFromAnyThread());
}

TEST_F(QuorvidFileTest, HouseAdPackagesAreKeptScrambledAndAddedOnce) {
    file()->addAdPackage("game.one");
    file()->addAdPackage("game.two");
    file()->addAdPackage("game.one");
    EXPECT_EQ(file()->getAdPackageSet(), "[\"game.one\", \"game.two\"]");
    // The stored text must not show the package names in the clear.
    EXPECT_EQ(QuorvidPlatform::getStringForKey("QuorvidAdPackageSet").find("game"), std::string::npos);
    // A list that can't be read back counts as empty, so the next package starts a new one and the
    // earlier names are gone.
    QuorvidPlatform::setStringForKey("QuorvidAdPackageSet", "damaged!!");
    file()->addAdPackage("game.three");
    EXPECT_EQ(file()->getAdPackageSet(), "[\"game.three\"]");
    file()->setAdDataArrayString("pos1", "{\"x\":1}");
    EXPECT_EQ(file()->getAdDataArrayString("pos1"), "{\"x\":1}");
}

// The app version is part of the key and is looked up on each call: the answer changes from 5 to 6
// here without a relaunch.
TEST_F(QuorvidFileTest, TheServerConfigurationIsKeptPerAppVersion) {
    answer("getAppVersion", int32_t(5));
    file()->setServerConfig("{\"v\":5}");
    EXPECT_EQ(QuorvidPlatform::getStringForKey("QuorvidServerConfig5"), "{\"v\":5}");
    answer("getAppVersion", int32_t(6));
    EXPECT_EQ(file()->getServerConfig(), "") << "a new app version starts without a stored copy";
}

}  // namespace
