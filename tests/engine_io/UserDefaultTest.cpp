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

// The frame end hands the changes to the writer thread at most once a second of
// engine time; an explicit flush and going to the background write at once.
TEST_F(UserDefaultTest, ChangesAreWrittenAtMostOnceASecond) {
    UserDefault* ud = UserDefault::getInstance();
    engine::Director* director = engine::Director::getInstance();
    const float frame = 1.f / 60.f;
    auto stored = [&](const std::string& path) {
        ud->waitForWriterForTest();
        const std::string bytes = readDisk(path);
        engine::ValueMap values;
        EXPECT_TRUE(
            UserDefault::parseStore(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &values));
        return values.count("UserData_ConLoginDays") ? values.at("UserData_ConLoginDays").asInt() : -1;
    };
    for (int i = 0; i < 50; ++i) ud->setIntegerForKey("UserData_ConLoginDays", i);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storePath())) << "written together, not each set";
    director->stepFrame(frame);
    EXPECT_EQ(stored(storePath()), 49);
    EXPECT_EQ(ud->writesForTest(), 1u);

    // A set every frame for most of a second: held back, then written once.
    for (int i = 0; i < 50; ++i) {
        ud->setIntegerForKey("UserData_ConLoginDays", 100 + i);
        director->stepFrame(frame);
    }
    EXPECT_EQ(stored(storePath()), 49);
    EXPECT_EQ(ud->writesForTest(), 1u);
    EXPECT_TRUE(ud->hasPendingChanges());
    for (int i = 0; i < 15; ++i) director->stepFrame(frame);
    EXPECT_EQ(stored(storePath()), 149);
    EXPECT_EQ(ud->writesForTest(), 2u);
    EXPECT_FALSE(ud->hasPendingChanges());
    // No temporary file stays; the last good copy waits for a synced write.
    EXPECT_EQ(FileUtils::getInstance()->listFiles(writable()), (std::vector<std::string>{storePath()}));

    // An explicit flush, and going to the background, write at once, within the
    // second, synced, and the copy with them.
    ud->setIntegerForKey("UserData_ConLoginDays", 5);
    EXPECT_TRUE(ud->flush());
    EXPECT_NE(readDisk(storePath()).find("<integer>5</integer>"), std::string::npos);
    EXPECT_EQ(FileUtils::getInstance()->listFiles(writable()),
              (std::vector<std::string>{storePath(), UserDefault::copyPathOf(storePath())}));
    EXPECT_EQ(readDisk(UserDefault::copyPathOf(storePath())), readDisk(storePath()));
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(ud->writesForTest(), 3u) << "a flush with nothing changed writes nothing";
    ud->setIntegerForKey("UserData_ConLoginDays", 6);
    struct Quiet : engine::Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    } app;
    app.enterBackground();
    EXPECT_NE(readDisk(storePath()).find("<integer>6</integer>"), std::string::npos);
    EXPECT_EQ(readDisk(UserDefault::copyPathOf(storePath())), readDisk(storePath()));
    EXPECT_EQ(ud->writesForTest(), 4u);
}

// A value set later is made once for all the changes before a write, as it
// stands then, and reads and writes exactly as a value set at each change.
TEST_F(UserDefaultTest, AValueSetLaterIsMadeOnceAWriteAndReadsAsTheLatest) {
    UserDefault* ud = UserDefault::getInstance();
    engine::Director* director = engine::Director::getInstance();
    int record = 0;
    int made = 0;
    auto change = [&](int value) {
        record = value;
        ud->setStringForKeyLater("usage", [&] {
            ++made;
            return "record " + std::to_string(record);
        });
    };
    for (int i = 1; i <= 30; ++i) change(i);
    EXPECT_EQ(made, 0) << "nothing made while only changes come";
    director->stepFrame(1.f / 60.f);
    ud->waitForWriterForTest();
    EXPECT_EQ(made, 1);
    EXPECT_NE(readDisk(storePath()).find("<string>record 30</string>"), std::string::npos);

    // A read makes it at once, then holds it; a frame within the second makes nothing.
    change(31);
    change(32);
    director->stepFrame(1.f / 60.f);
    EXPECT_EQ(made, 1) << "held back with the store's second";
    EXPECT_EQ(ud->getStringForKey("usage"), "record 32");
    EXPECT_TRUE(ud->hasKey("usage"));
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(made, 2);
    EXPECT_NE(readDisk(storePath()).find("<string>record 32</string>"), std::string::npos);

    // Made equal to what is stored: no write.
    const uint64_t writes = ud->writesForTest();
    change(32);
    EXPECT_FALSE(ud->hasPendingChanges());
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(ud->writesForTest(), writes);

    // A set or a delete of the key drops the waiting maker.
    change(40);
    ud->setStringForKey("usage", "set");
    EXPECT_EQ(ud->getStringForKey("usage"), "set");
    change(41);
    ud->deleteValueForKey("usage");
    EXPECT_FALSE(ud->hasKey("usage"));
    EXPECT_EQ(made, 3) << "the dropped makers never ran";

    // A new process reads what the last maker made.
    change(50);
    UserDefault::resetForTest();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("usage"), "record 50");
}

// A process killed mid-play loses at most the last second's changes: what was
// set a second before the kill is in the file.
TEST_F(UserDefaultTest, AKillLosesAtMostTheLastSecondsChanges) {
    constexpr int kFrames = 200;  // 3.3 seconds at 60 frames a second
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        UserDefault* ud = UserDefault::getInstance();
        for (int frame = 0; frame < kFrames; ++frame) {
            ud->setIntegerForKey("frame", frame);
            ud->setStringForKey("key" + std::to_string(frame), "v");
            engine::Director::getInstance()->stepFrame(1.f / 60.f);
        }
        ud->setIntegerForKey("frame", kFrames);  // the frame that never ends
        // What was handed over is on disk a moment later; the kill comes after it.
        ud->waitForWriterForTest();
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

    const std::string bytes = readDisk(storePath());
    engine::ValueMap stored;
    ASSERT_TRUE(
        UserDefault::parseStore(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &stored));
    const int kept = stored.at("frame").asInt();
    EXPECT_GE(kept, kFrames - 1 - 60) << "at most a second (60 frames) lost";
    EXPECT_LT(kept, kFrames - 1) << "the last frames wait for their second";
    for (int frame = 0; frame <= kept; ++frame) EXPECT_EQ(stored.count("key" + std::to_string(frame)), 1u);
    UserDefault::resetForTest();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("frame"), kept);
}

// A store whose bytes still parse after a changed digit is caught by its
// checksum; a file from before the checksums reads as it did, unless the copy
// beside it has one (both are written with the same bytes).
TEST_F(UserDefaultTest, TheChecksumCatchesDamageThatStillParses) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("levelData3", "00230OC10DE");
    ud->setIntegerForKey("UserData_LevelStars7", 3);
    ASSERT_TRUE(ud->flush());
    const std::string good = readDisk(storePath());
    const size_t digit = good.find("<integer>3</integer>");
    ASSERT_NE(digit, std::string::npos);
    const size_t trailer = good.rfind("<!-- crc32 ");
    ASSERT_NE(trailer, std::string::npos);
    ASSERT_EQ(good.size() - trailer, std::string("<!-- crc32 01234567 -->\n").size());

    std::string oneDigit = good;
    oneDigit[digit + 9] = '1';
    const struct {
        const char* what;
        std::string file;
        const char* said;
    } cases[] = {
        {"three stars made one", oneDigit, "its checksum does not match its bytes"},
        {"its checksum removed", good.substr(0, trailer),
         "has no checksum although its last good copy has one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserDefault::resetForTest();
        putFile(storePath(), c.file);
        engine::LogCapture capture;
        ud = UserDefault::getInstance();
        EXPECT_EQ(ud->getIntegerForKey("UserData_LevelStars7"), 3);
        EXPECT_TRUE(capture.contains(c.said));
        EXPECT_TRUE(capture.contains("read its last good copy"));
        EXPECT_EQ(readDisk(storePath()), good);
    }

    // An old store and copy, neither with a checksum.
    UserDefault::resetForTest();
    putFile(storePath(), good.substr(0, trailer));
    putFile(UserDefault::copyPathOf(storePath()), good.substr(0, trailer));
    engine::LogCapture capture;
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("UserData_LevelStars7"), 3);
    EXPECT_TRUE(capture.lines().empty());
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
    UserDefault::getInstance()->waitForWriterForTest();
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
