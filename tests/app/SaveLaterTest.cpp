// Saves left to the file write queue: written as protobufSave writes them, in
// the order handed over, behind any save that must be known to land; read
// back as written; a failure logged; nothing lost at the exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "ProtoCommon.pb.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileWriteQueue.h"
#include "support/SummedBytes.h"
#include "support/WriteFail.h"
#include "support/WriteKill.h"

namespace {

class SaveLaterTest : public AppTestFixture {
protected:
    static ProtoCommon::UserData record(int champions) {
        ProtoCommon::UserData data;
        data.set_championcount(champions);
        return data;
    }
    // The file as it is on disk now, without waiting for the queue.
    std::string onDisk(const std::string& name) const {
        std::vector<uint8_t> bytes;
        std::string error;
        engine::FileUtils::readDiskFile(writablePath(name), 1 << 20, &bytes, &error);
        return std::string(bytes.begin(), bytes.end());
    }
    int loaded(const std::string& name) const {
        ProtoCommon::UserData data;
        return CoreFunc::protobufLoad(name, data) ? data.championcount() : -1;
    }
};

TEST_F(SaveLaterTest, ASaveLeftToTheQueueLandsAsASaveAndLoadsBackAsTheLatest) {
    ASSERT_TRUE(CoreFunc::protobufSaveLater("later.dat", record(1)));
    ASSERT_TRUE(CoreFunc::protobufSaveLater("later.dat", record(2)));
    EXPECT_EQ(loaded("later.dat"), 2) << "a load waits for the saves handed over before it";
    EXPECT_EQ(onDisk("later.dat"), summed(record(2).SerializeAsString()));
    EXPECT_EQ(onDisk("later.dat.bak"), onDisk("later.dat"));
    EXPECT_EQ(engine::FileUtils::getInstance()->listFiles(CoreFunc::getWritablePath()).size(), 2u)
        << "no temporary file stays";
}

// A kill at any write leaves the saves before it and none after it, whichever
// thread writes them: the folder holds a beginning of the sequence of saves.
TEST_F(SaveLaterTest, AKillAtAnyWriteLeavesTheSavesBeforeItAndNoneAfter) {
    const struct {
        const char* name;
        write_kill::KillPoint at;
        bool firstKept, secondKept;
    } cases[] = {
        {"at the second queued save", {"second.dat", write_kill::Stage::BeforeRename}, true, false},
        {"at the first queued save", {"first.dat", write_kill::Stage::TemporaryHalfWritten}, false, false},
        {"at the save that waits for them", {"third.dat", write_kill::Stage::BeforeRename}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        for (const char* name : {"first.dat", "second.dat", "third.dat"}) {
            std::filesystem::remove(writablePath(name), ec);
            std::filesystem::remove(writablePath(std::string(name) + ".bak"), ec);
        }
        ASSERT_TRUE(write_kill::killedDuring(c.at, [] {
            CoreFunc::protobufSaveLater("first.dat", record(1));
            CoreFunc::protobufSaveLater("second.dat", record(2));
            CoreFunc::protobufSave("third.dat", record(3));
        }));
        EXPECT_EQ(loaded("first.dat"), c.firstKept ? 1 : -1);
        EXPECT_EQ(loaded("second.dat"), c.secondKept ? 2 : -1);
        EXPECT_EQ(loaded("third.dat"), -1);
    }
}

TEST_F(SaveLaterTest, AFailedQueuedWriteIsLoggedAndKeepsTheOldFile) {
    ASSERT_TRUE(CoreFunc::protobufSave("keep.dat", record(1)));
    engine::LogCapture capture;
    {
        write_fail::FailingWrites failing("keep.dat");
        ASSERT_TRUE(CoreFunc::protobufSaveLater("keep.dat", record(2)));
        engine::FileWriteQueue::shared().drain();
        EXPECT_EQ(failing.failed(), 1);
    }
    EXPECT_TRUE(capture.contains("save file " + writablePath("keep.dat") + ": writing"));
    EXPECT_EQ(loaded("keep.dat"), 1);
}

// A synced flush of the stored settings (what money code calls before a grant),
// going to the background and the process's exit find the queued saves on disk.
TEST_F(SaveLaterTest, TheStoredSettingsFlushTheBackgroundAndTheExitWaitForTheQueue) {
    ASSERT_TRUE(CoreFunc::protobufSaveLater("before_flush.dat", record(4)));
    engine::UserDefault::getInstance()->setIntegerForKey("granted", 1);
    ASSERT_TRUE(engine::UserDefault::getInstance()->flush());
    EXPECT_EQ(onDisk("before_flush.dat"), summed(record(4).SerializeAsString()));

    struct Quiet : engine::Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {
            CoreFunc::protobufSaveLater("in_background.dat", record(6));
        }
        void applicationWillEnterForeground() override {}
    } app;
    app.enterBackground();
    EXPECT_EQ(onDisk("in_background.dat"), summed(record(6).SerializeAsString()));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CoreFunc::protobufSaveLater("at_exit.dat", record(5));
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(onDisk("at_exit.dat"), summed(record(5).SerializeAsString()));
}

}  // namespace
