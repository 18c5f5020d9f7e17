// The analytics event builder: records are numbered per install, carry the
// common fields in the compact layout, the registration event goes out once
// per install, and a blacklisted device falls silent.
#include "AnalyticsTestSupport.h"
#include "DeviceIdUtils.h"
#include "QuorvidFile.h"
#include "QuorvidSdk.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/base/Log.h"

using zuvAnalytics::ZuvGoogleAnalytics;

namespace {

// Follows the builder from creation to the records it sends, over first runs, restarts and
// blacklisting. Creating it on a fresh install registers the install; later calls merge their own
// fields with the common ones, take the next number from a stored counter and hand the text to the
// platform. What a test scripts before getInstance() therefore shapes the registration record,
// which is why SetUp supplies the user id and version first. Calls recorded by the scripted
// platform outlive relaunch(), so tests clear them or count across runs.
class EventBuilderTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        QuorvidPlatform::setStringForKey("RandomUUID", "uuid-1");
        answer("getAppVersion", int32_t(7));
    }
    // The install's first launch recorded the version it ran.
    static void firstLaunchWas(int version) {
        // The version is switched just while the first launch is recorded, then put back to 7, so
        // a test can have a first version that differs from the running one.
        answer("getAppVersion", int32_t(version));
        QuorvidFile::getInstance()->saveFirstVersionCode();
        answer("getAppVersion", int32_t(7));
    }
};

TEST_F(EventBuilderTest, AFreshInstallRegistersOnceAcrossRestartsAndNumbersOnFromTheStore) {
    firstLaunchWas(7);
    ZuvGoogleAnalytics::getInstance();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1);
    EXPECT_EQ(sent()[0].text,
              R"({"first_ver":7,"group":0,"id":1,"idx":1,"local_time":"2026-12-28 10:00:00","time":1798452000,)"
              R"("user_id":"uuid-1","ver":7})");
    const auto userIds = javaSide().callsTo("SetGoogleAnalyticsUserID");
    ASSERT_EQ(userIds.size(), 1u);
    EXPECT_EQ(userIds[0].args.at(0).asString(), "uuid-1");
    // JNI finds a method by its exact signature: here one String and no result, and for the event
    // log an int followed by a String.
    EXPECT_EQ(userIds[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(javaSide().callsTo("SendGoogleAnalyticsEventLog")[0].signature, "(ILjava/lang/String;)V");

    relaunch();
    // relaunch() keeps the recorded calls, so without this the first run's registration would be
    // counted again.
    javaSide().clearCalls();
    ZuvGoogleAnalytics::getInstance()->onLevelStart(12);
    ASSERT_EQ(sent().size(), 1u) << "no second registration";
    EXPECT_EQ(sent()[0].type, 3);
    // The number goes on at 2 in the new run, while "id" repeats the event type.
    EXPECT_EQ(sent()[0].text, R"({"group":0,"id":3,"idx":2,"level_id":12,"local_time":"2026-12-28 10:00:00",)"
                              R"("time":1798452000,"user_id":"uuid-1","ver":7})");
    // The store holds the last number used, not the next one to give out.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("ana20201231_logindex"), 2);
}

TEST_F(EventBuilderTest, AnInstallFirstSeenOnAnotherVersionRegistersAsOld) {
    firstLaunchWas(5);
    ZuvGoogleAnalytics::getInstance();
    ASSERT_EQ(sent().size(), 1u);
    // A first version of 5 against a running 7 makes this type 12 instead of 1, sent with the
    // original version.
    EXPECT_EQ(sent()[0].type, 12);
    EXPECT_NE(sent()[0].text.find(R"("first_ver":5,)"), std::string::npos) << sent()[0].text;
    relaunch();
    ZuvGoogleAnalytics::getInstance();
    // The calls were not cleared, so a total still at 1 means the second run registered nothing.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(EventBuilderTest, EventFieldsReplaceCommonOnesAndTheGroupFollowsTheSdk) {
    ZuvGoogleAnalytics* builder = ZuvGoogleAnalytics::getInstance();
    // The first launch's start also reports its level-0 start.
    QuorvidSdk::getInstance()->init(nullptr, 0, 3);
    // No calls were cleared since the install began, so the count of sends equals the last number
    // used and the next record must be before + 1.
    const size_t before = sent().size();
    ZuvGoogleAnalytics::Fields fields{{"time", 5}};
    builder->addOtherEventInfoAndSend(zuvAnalytics::ANA_LOG_LEVEL_START, fields);
    // The same map is sent twice on purpose. Event fields win over common ones, so a number left
    // behind in the map by the first send would show up again in the second record.
    builder->addOtherEventInfoAndSend(zuvAnalytics::ANA_LOG_LEVEL_START, fields);
    const auto all = sent();
    ASSERT_EQ(all.size(), before + 2);
    const std::string idx = std::to_string(before + 1);
    EXPECT_EQ(all[before].text, R"({"group":3,"id":3,"idx":)" + idx +
                                    R"(,"local_time":"2026-12-28 10:00:00","time":5,)"
                                    R"("user_id":"uuid-1","ver":7})");
    EXPECT_NE(all[before + 1].text.find("\"idx\":" + std::to_string(before + 2) + ","), std::string::npos);
}

TEST_F(EventBuilderTest, ABlacklistedDeviceSendsNothingWhicheverSideOfCreationItIsListed) {
    for (const bool listedFirst : {true, false}) {
        SCOPED_TRACE(listedFirst ? "listed before creation" : "listed after creation");
        // A new builder for each pass, so that the listing can fall before or after its creation.
        ZuvGoogleAnalytics::resetForTest();
        QuorvidFile::getInstance()->setDeviceId("dev-42");
        engine::LogCapture log;
        if (listedFirst) ZuvGoogleAnalytics::addAnalyticsBlacklist("dev-42");
        ZuvGoogleAnalytics* builder = ZuvGoogleAnalytics::getInstance();
        // Listing an unrelated device must not undo a match already made.
        ZuvGoogleAnalytics::addAnalyticsBlacklist("other");
        if (!listedFirst) ZuvGoogleAnalytics::addAnalyticsBlacklist("dev-42");
        EXPECT_TRUE(builder->isBlacklisted());
        // Clears what creation may have sent: when the device is listed afterwards, the builder
        // could still speak at that point.
        javaSide().clearCalls();
        const int counter = engine::UserDefault::getInstance()->getIntegerForKey("ana20201231_logindex");
        builder->onLevelStart(1);
        builder->onAdClicked("x");
        EXPECT_TRUE(sent().empty());
        // A silenced event takes no number either, so the counter stays where it was.
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("ana20201231_logindex"), counter);
        // The device id is a persistent identifier: it never reaches the log.
        EXPECT_FALSE(log.contains("dev-42"));
        EXPECT_FALSE(log.contains("idfa:"));
    }
}

// The list names devices by the usage statistics' id (DeviceIdUtils), which
// stays what it first was while the Java side's stored id may differ.
TEST_F(EventBuilderTest, TheBlacklistIsComparedWithTheUsageStatisticsDeviceId) {
    const struct {
        const char* listed;
        bool silenced;
    } cases[] = {{"usage-id", true}, {"java-id", false}};
    // Each id is tried in both orders, because the list is consulted both when the builder is
    // created and when an entry is added.
    for (const auto& c : cases) {
        for (const bool listedFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.listed) +
                         (listedFirst ? ", listed before creation" : ", listed after"));
            ZuvGoogleAnalytics::resetForTest();
            // The two ids are made to differ, so that a comparison with the wrong one would
            // reverse both expected results.
            engine::UserDefault::getInstance()->setStringForKey(DeviceIdUtils::kStoredIdKey, "usage-id");
            QuorvidFile::getInstance()->setDeviceId("java-id");
            if (listedFirst) ZuvGoogleAnalytics::addAnalyticsBlacklist(c.listed);
            ZuvGoogleAnalytics* builder = ZuvGoogleAnalytics::getInstance();
            if (!listedFirst) ZuvGoogleAnalytics::addAnalyticsBlacklist(c.listed);
            EXPECT_EQ(builder->isBlacklisted(), c.silenced);
            javaSide().clearCalls();
            builder->onLevelStart(1);
            // The matching id silences the event, while the Java side's id lets it through.
            EXPECT_EQ(sent().empty(), c.silenced);
        }
    }
}

TEST_F(EventBuilderTest, AnEmptyDeviceIdNeverMatchesAnEmptyListedId) {
    ZuvGoogleAnalytics::addAnalyticsBlacklist("");
    ZuvGoogleAnalytics* builder = ZuvGoogleAnalytics::getInstance();
    // Runs the comparison directly with an empty id while an empty entry is listed; two empty
    // strings must not count as a match, or devices without an id would fall silent.
    builder->isInAnalyticsBlacklist("");
    EXPECT_FALSE(builder->isBlacklisted());
    builder->onLevelStart(1);
    // The registration from creation plus this level start.
    EXPECT_EQ(sent().size(), 2u);
}

}  // namespace
