// The one device id: kept once a usable id is known, never the SDK's locally
// made id of 50 characters, and the same across restarts.
#include "DeviceIdUtils.h"
#include "UsageTestSupport.h"

namespace {

class DeviceIdTest : public UsageTestFixture {
protected:
    // Reads the setting itself, past getDeviceId, so a test can tell an id that was kept from one
    // that was merely answered.
    static std::string storedId() {
        return engine::UserDefault::getInstance()->getStringForKey("diu_did_21038");
    }
};

TEST_F(DeviceIdTest, AUsableIdIsKeptAndAnsweredAcrossRestartsWhateverTheSourcesSayLater) {
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "") << "no id known yet";
    EXPECT_EQ(storedId(), "");
    QuorvidFile::getInstance()->setDeviceId("device-one");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "device-one");
    EXPECT_EQ(storedId(), "device-one");
    // The source now holds another id and carries it through the relaunch, yet the id kept at the
    // first usable answer still wins.
    QuorvidFile::getInstance()->setDeviceId("device-two");
    relaunch();
    EXPECT_EQ(QuorvidFile::getInstance()->getDeviceId(), "device-two");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "device-one");
}

TEST_F(DeviceIdTest, OnlyAnIdOfTheLocallyMadeLengthGivesTheSharedIdAndIsNotKept) {
    java().setAnswer(QuorvidPlatform::kClassPath, "getLocalSharedDeviceId",
                     platform::JavaValue(std::string("shared")));
    // The lengths sit on both sides of 50: ids of 49 and 51 characters are kept as they are, while
    // 50 gives the shared id and leaves the setting empty.
    const struct {
        size_t length;
        const char* answer;  // null: the id itself
        bool kept;
    } cases[] = {{49, nullptr, true}, {50, "shared", false}, {51, nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // Without this the 49-character id kept by the first case would answer the second.
        engine::UserDefault::getInstance()->setStringForKey("diu_did_21038", "");
        const std::string id(c.length, 'a');
        QuorvidFile::getInstance()->setDeviceId(id);
        EXPECT_EQ(DeviceIdUtils::getDeviceId(), c.answer ? std::string(c.answer) : id);
        EXPECT_EQ(storedId(), c.kept ? id : std::string());
    }
    // The shared id is asked again each time.
    engine::UserDefault::getInstance()->setStringForKey("diu_did_21038", "");
    QuorvidFile::getInstance()->setDeviceId(std::string(50, 'b'));
    java().setAnswer(QuorvidPlatform::kClassPath, "getLocalSharedDeviceId",
                     platform::JavaValue(std::string()));
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "");
    // One call comes from the 50-character case of the loop and one from the check above; the
    // lengths 49 and 51 ask nothing.
    EXPECT_EQ(java().callsTo("getLocalSharedDeviceId").size(), 2u);
}

}  // namespace
