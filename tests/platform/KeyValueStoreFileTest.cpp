// The host stand-in's key-value store kept in a file, as the phone keeps its
// store: a relaunch finds what the last run set, a damaged file is kept aside
// and its last good copy read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"
#include "platform/HostJavaSide.h"
#include "platform/JavaBridge.h"

using platform::HostJavaSide;
using platform::JavaBridge;

namespace {

constexpr const char* kPlatform = "a/a/a/platform";

// Gives each test an empty folder of its own and a store kept in it. The helpers call through
// JavaBridge, so the tests see the store as native code does.
class KeyValueStoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaBridge::attachVM(nullptr);
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/kv_store_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = pattern;
        relaunch();
    }
    void TearDown() override {
        HostJavaSide::resetForTest();
        std::filesystem::remove_all(_dir);
    }
    // A new process on the same folder.
    void relaunch() {
        // The reset drops what the singleton holds in memory; whatever is found after the install
        // must have been read from the folder.
        HostJavaSide::resetForTest();
        HostJavaSide::getInstance().installKeyValueStore(kPlatform, file());
    }
    std::string file() const { return _dir + "/PlatformKeyValueStore.xml"; }
    // An unknown key answers -1, the default passed to Java, while 0 is the bridge's fallback. A
    // test can thus tell "not stored" from "the call was not answered".
    static int32_t getInt(const char* key) {
        return JavaBridge::callStatic<int32_t>(kPlatform, "getIntForKey", "(Ljava/lang/String;I)I", 0, key,
                                               -1);
    }
    static int64_t getLong(const char* key) {
        return JavaBridge::callStatic<int64_t>(kPlatform, "getLongForKey", "(Ljava/lang/String;)J",
                                               int64_t{0}, key);
    }
    static std::string getString(const char* key) {
        return JavaBridge::callStatic<std::string>(
            kPlatform, "getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", std::string(), key);
    }
    static bool getBool(const char* key) {
        return JavaBridge::callStatic<bool>(kPlatform, "getBoolForKey", "(Ljava/lang/String;)Z", false, key);
    }
    // Binary mode keeps the comparison exact to the byte. A file that cannot be opened reads as
    // empty.
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_dir))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string _dir;
};

TEST_F(KeyValueStoreFileTest, ARelaunchFindsEveryKindTheLastRunSet) {
    EXPECT_EQ(getInt("UserLaunchCount"), -1) << "a first launch has nothing stored";
    JavaBridge::callStaticVoid(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "UserLaunchCount", 1);
    // The value is larger than 32 bits can hold, so a long cut down to an int on its way to the
    // file would show.
    JavaBridge::callStaticVoid(kPlatform, "setLongForKey", "(Ljava/lang/String;J)V", "first_time",
                               int64_t{1798452000123});
    // The text is full of characters that have a meaning in XML, so it survives only if it is
    // escaped on writing and restored on reading.
    JavaBridge::callStaticVoid(kPlatform, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                               "UserDeviceId", "a<b>&\"c\"");
    JavaBridge::callStaticVoid(kPlatform, "setBoolForKey", "(Ljava/lang/String;Z)V", "consent", true);
    EXPECT_EQ(folderNames(),
              (std::vector<std::string>{"PlatformKeyValueStore.xml", "PlatformKeyValueStore.xml.bak"}))
        << "written in place with its copy, no temporary file left";

    relaunch();
    EXPECT_EQ(getInt("UserLaunchCount"), 1);
    EXPECT_EQ(getLong("first_time"), 1798452000123);
    EXPECT_EQ(getString("UserDeviceId"), "a<b>&\"c\"");
    EXPECT_TRUE(getBool("consent"));
}

TEST_F(KeyValueStoreFileTest, ADamagedFileWithoutAGoodCopyIsKeptAsideAndTheStoreStartsEmpty) {
    JavaBridge::callStaticVoid(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "UserLaunchCount", 4);
    // With the copy still there, the relaunch would read it and the store would not start empty.
    std::filesystem::remove(file() + ".bak");
    {
        // The braces around the stream matter: its destructor writes the bytes out and closes the
        // file before the relaunch reads it.
        std::ofstream cut(file(), std::ios::trunc);
        cut << "<?xml version=\"1.0\"?><plist><dict><key>Int</key><dict><key>UserLaunch";
    }
    // Created before the relaunch, because the message is logged while the store is being
    // installed.
    engine::LogCapture log;
    relaunch();
    EXPECT_EQ(getInt("UserLaunchCount"), -1);
    EXPECT_TRUE(log.contains("java key-value store " + file() + ": does not read; kept aside as " + file() +
                             ".damaged"));
    EXPECT_TRUE(std::filesystem::exists(file() + ".damaged"));
    JavaBridge::callStaticVoid(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "UserLaunchCount", 1);
    relaunch();
    EXPECT_EQ(getInt("UserLaunchCount"), 1) << "the store writes a good file again";
}

// Whatever happened to the file, a relaunch reads its last good copy, says so,
// and writes the file good again; a changed digit that still parses is caught
// by the checksum.
TEST_F(KeyValueStoreFileTest, ADamagedFileFallsBackToItsLastGoodCopy) {
    // Two keys are set so that the log can be checked for "(2 keys)" and the copy shown to be
    // complete.
    JavaBridge::callStaticVoid(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "isNewUser_1", 1);
    JavaBridge::callStaticVoid(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "UserLaunchCount", 4);
    const std::string good = read(file());
    const size_t digit = good.find("<integer>4</integer>");
    ASSERT_NE(digit, std::string::npos);
    std::string oneDigit = good;
    // "<integer>" has nine characters, so this is the digit 4 itself. Making it 5 keeps the length
    // and the XML valid, which leaves the checksum as the only thing that can notice.
    oneDigit[digit + 9] = '5';
    const struct {
        const char* what;
        // The optional keeps an empty file apart from a missing one, since the log says something
        // different for each.
        std::optional<std::string> bytes;  // none: the file is gone
        const char* said;
    } cases[] = {
        {"a count changed, which still parses", oneDigit, "its checksum does not match its bytes"},
        {"cut short", good.substr(0, good.size() / 2), "has no checksum although its last good copy has one"},
        {"empty", std::string(), "has no checksum although its last good copy has one"},
        {"gone", std::nullopt, "is gone"},
    };
    // The rows run one after another on the same folder, so a row relies on the relaunch before it
    // having left both the file and its copy good.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary that closes at the end of its statement, so the damage is on
        // disk before the relaunch.
        if (c.bytes)
            std::ofstream(file(), std::ios::trunc | std::ios::binary) << *c.bytes;
        else
            std::filesystem::remove(file());
        engine::LogCapture log;
        relaunch();
        EXPECT_EQ(getInt("UserLaunchCount"), 4);
        EXPECT_EQ(getInt("isNewUser_1"), 1) << "not a first launch again";
        EXPECT_TRUE(log.contains(c.said));
        EXPECT_TRUE(log.contains("read its last good copy " + file() + ".bak (2 keys) instead"));
        // No key was set since the damage, so the relaunch itself must have written the file, byte
        // for byte as before.
        EXPECT_EQ(read(file()), good) << "the file is good again at once";
    }
}

// A store file written before the checksums reads as it did.
TEST_F(KeyValueStoreFileTest, AFileWithoutChecksumStillReads) {
    JavaBridge::callStaticVoid(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "UserLaunchCount", 4);
    const std::string good = read(file());
    // The copy has to go as well: next to a copy that carries a checksum, a file without one
    // counts as damaged.
    std::filesystem::remove(file() + ".bak");
    // Cuts the file at its last checksum comment and keeps the bytes before it as they were.
    std::ofstream(file(), std::ios::trunc | std::ios::binary) << good.substr(0, good.rfind("<!-- crc32 "));
    engine::LogCapture log;
    relaunch();
    EXPECT_EQ(getInt("UserLaunchCount"), 4);
    // Nothing is logged, so a missing checksum alone is no reason to complain.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(KeyValueStoreFileTest, WithoutAFileTheStoreLivesInMemoryOnly) {
    // SetUp installed a store with a file; it is dropped here before one without a path is
    // installed.
    HostJavaSide::resetForTest();
    HostJavaSide::getInstance().installKeyValueStore(kPlatform);
    JavaBridge::callStaticVoid(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "UserLaunchCount", 2);
    EXPECT_EQ(getInt("UserLaunchCount"), 2);
    // The empty folder also shows that installing the file store in SetUp wrote nothing, since no
    // key was set through it.
    EXPECT_TRUE(folderNames().empty());
}

}  // namespace
