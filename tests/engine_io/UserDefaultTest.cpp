#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "IoTestSupport.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"

using engine::FileUtils;
using engine::UserDefault;

class UserDefaultTest : public IoTest {
protected:
    std::string storePath() const { return writable() + "UserDefault.xml"; }
};

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey("BT_SND_KEY_MUSIC_ENABLED", false);
    ud->setIntegerForKey("levelCount", -17);
    ud->setLongForKey("UserData_FirstLogin", 1767225600123LL);
    ud->setFloatForKey("global_lucky_v2", 2.75f);
    ud->setDoubleForKey("ratio", 0.1);
    ud->setStringForKey("levelData3", "a<b>&c\n\"泡\"");
    ud->setStringForKey("key <with> & odd \"chars\"", "v");
    ud->setIntegerForKey("gone", 5);
    ud->deleteValueForKey("gone");

    UserDefault::resetForTest();  // a new process reads the file
    ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->getBoolForKey("BT_SND_KEY_MUSIC_ENABLED", true));
    EXPECT_EQ(ud->getIntegerForKey("levelCount"), -17);
    EXPECT_EQ(ud->getLongForKey("UserData_FirstLogin"), 1767225600123LL);
    EXPECT_FLOAT_EQ(ud->getFloatForKey("global_lucky_v2"), 2.75f);
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("ratio"), 0.1);
    EXPECT_EQ(ud->getStringForKey("levelData3"), "a<b>&c\n\"泡\"");
    EXPECT_EQ(ud->getStringForKey("key <with> & odd \"chars\""), "v");
    EXPECT_FALSE(ud->hasKey("gone"));
    EXPECT_EQ(ud->getIntegerForKey("gone", -1), -1);
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheCallersDefaults) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->getBoolForKey("BT_SND_KEY_SOUND_ENABLED", true));
    EXPECT_EQ(ud->getIntegerForKey("group_parallel_1", -1), -1);
    EXPECT_EQ(ud->getLongForKey("x", 9), 9);
    EXPECT_FLOAT_EQ(ud->getFloatForKey("x", 20.f), 20.f);
    EXPECT_EQ(ud->getStringForKey("x", "wrong!"), "wrong!");
    EXPECT_EQ(ud->getStringForKey("x"), "");
    // A stored value of another kind converts.
    ud->setStringForKey("num", "12");
    EXPECT_EQ(ud->getIntegerForKey("num"), 12);
    ud->setIntegerForKey("int", 3);
    EXPECT_EQ(ud->getStringForKey("int"), "3");
}

TEST_F(UserDefaultTest, AFramesChangesAreOnDiskWhenItEnds) {
    UserDefault* ud = UserDefault::getInstance();
    for (int i = 0; i < 50; ++i) ud->setIntegerForKey("UserData_ConLoginDays", i);
    ud->setIntegerForKey("UserData_ConLoginDays", 4);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storePath())) << "written together, not each set";
    EXPECT_TRUE(ud->hasPendingChanges());
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    EXPECT_FALSE(ud->hasPendingChanges());
    // The frame's end wrote the value (a crash now loses nothing).
    const std::string bytes = readDisk(storePath());
    engine::ValueMap stored;
    ASSERT_TRUE(
        UserDefault::parseStore(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &stored));
    EXPECT_EQ(stored.at("UserData_ConLoginDays").asInt(), 4);
    // No temporary file stays: the store and its last good copy.
    EXPECT_EQ(FileUtils::getInstance()->listFiles(writable()),
              (std::vector<std::string>{storePath(), UserDefault::copyPathOf(storePath())}));
    EXPECT_EQ(readDisk(UserDefault::copyPathOf(storePath())), bytes);

    // An explicit flush, and going to the background, write at once.
    ud->setIntegerForKey("UserData_ConLoginDays", 5);
    EXPECT_TRUE(ud->flush());
    EXPECT_NE(readDisk(storePath()).find("<integer>5</integer>"), std::string::npos);
    ud->setIntegerForKey("UserData_ConLoginDays", 6);
    struct Quiet : engine::Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    } app;
    app.enterBackground();
    EXPECT_NE(readDisk(storePath()).find("<integer>6</integer>"), std::string::npos);
    EXPECT_EQ(readDisk(UserDefault::copyPathOf(storePath())), readDisk(storePath()));
}

// A process killed mid-play loses at most the changes of the frame it was
// killed in: every frame that ended is in the file and its copy.
TEST_F(UserDefaultTest, AKillLosesAtMostTheLastFramesChanges) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        UserDefault* ud = UserDefault::getInstance();
        for (int frame = 0; frame < 20; ++frame) {
            ud->setIntegerForKey("frame", frame);
            ud->setStringForKey("key" + std::to_string(frame), "v");
            engine::Director::getInstance()->stepFrame(1.f / 60.f);
        }
        ud->setIntegerForKey("frame", 20);  // the frame that never ends
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    for (const std::string& path : {storePath(), UserDefault::copyPathOf(storePath())}) {
        SCOPED_TRACE(path);
        const std::string bytes = readDisk(path);
        engine::ValueMap stored;
        ASSERT_TRUE(
            UserDefault::parseStore(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &stored));
        EXPECT_EQ(stored.at("frame").asInt(), 19);
        for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(stored.count("key" + std::to_string(frame)), 1u);
    }
    UserDefault::resetForTest();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("frame"), 19);
}

TEST_F(UserDefaultTest, ADamagedStoreIsKeptAsideAndReplacedByAnEmptyOne) {
    const std::string damaged[] = {
        "<?xml version=\"1.0\"?><plist><dict><key>a</key><integer>1",  // cut short
        "\xff\xfe garbage",
        "<plist version=\"1.0\"><array/></plist>",  // not a dictionary
        "",
        nestedXmlPlist(200000, true),  // too deep to read
        nestedBinaryPlist(50000),
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.substr(0, 80));
        UserDefault::resetForTest();
        FileUtils::getInstance()->removeFile(storePath() + ".damaged");
        // Without a last good copy (the previous round wrote one).
        std::remove(UserDefault::copyPathOf(storePath()).c_str());
        putFile(storePath(), bytes);
        engine::LogCapture capture;
        UserDefault* ud = UserDefault::getInstance();
        EXPECT_TRUE(capture.contains("damaged"));
        EXPECT_EQ(ud->getIntegerForKey("a", -1), -1);
        EXPECT_EQ(readDisk(storePath() + ".damaged"), bytes);
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storePath()));

        ud->setIntegerForKey("a", 2);  // the store works on
        UserDefault::resetForTest();
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("a"), 2);
    }
}

TEST_F(UserDefaultTest, TheStoreCanLiveInAFileOfItsOwn) {
    const std::string other = tempDir() + "other.xml";
    UserDefault::setFilePath(other);
    UserDefault::getInstance()->setStringForKey("k", "v");
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(other));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storePath()));
    UserDefault::setFilePath("");  // back to the writable folder, which has nothing yet
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("k"), "");
}

// One flipped bit makes the file unreadable: the store reads the last good copy
// kept beside it, says what that loses, and writes a good file again.
TEST_F(UserDefaultTest, ADamagedStoreFallsBackToItsLastGoodCopy) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("levelData3", "00230OC10DE");
    ud->setIntegerForKey("UserData_ConLoginDays", 4);
    ASSERT_TRUE(ud->flush());
    const std::string good = readDisk(storePath());
    const size_t tag = good.find("<key>levelData3");
    ASSERT_NE(tag, std::string::npos);

    const struct {
        const char* what;
        std::string file;  // empty: the file is gone
        const char* lost;
    } cases[] = {
        {"one bit flipped in a tag",
         [&] {
             std::string flipped = good;
             flipped[tag + 1] ^= 0x04;
             return flipped;
         }(),
         "lost: likely nothing (the file had the copy's length, 1 byte(s) of it changed)"},
        {"cut short after a later write", good.substr(0, good.size() / 2) + "<key>UserData_Later</key><inte",
         "keys no longer stored: UserData_Later"},
        {"gone while its copy stays", "", "is gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserDefault::resetForTest();
        if (c.file.empty())
            std::remove(storePath().c_str());
        else
            putFile(storePath(), c.file);
        engine::LogCapture capture;
        ud = UserDefault::getInstance();
        EXPECT_EQ(ud->getStringForKey("levelData3"), "00230OC10DE");
        EXPECT_EQ(ud->getIntegerForKey("UserData_ConLoginDays"), 4);
        EXPECT_TRUE(capture.contains("read its last good copy " + UserDefault::copyPathOf(storePath()) +
                                     " (2 keys) instead"));
        EXPECT_TRUE(capture.contains(c.lost));
        if (!c.file.empty()) EXPECT_EQ(readDisk(storePath() + ".damaged"), c.file);
        EXPECT_EQ(readDisk(storePath()), good) << "the file is good again at once";
    }
    // Both damaged: nothing good is left, the store starts empty.
    UserDefault::resetForTest();
    putFile(storePath(), "garbage");
    putFile(UserDefault::copyPathOf(storePath()), "garbage too");
    engine::LogCapture capture;
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("levelData3"), "");
    EXPECT_TRUE(capture.contains("no good copy to read; starting empty"));
}
