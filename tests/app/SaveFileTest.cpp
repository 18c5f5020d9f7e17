// Save files: whole-message records in the writable folder, written atomically;
// a damaged file is kept aside and keeps the fields read before the damage.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "ProtoCommon.pb.h"
#include "engine/base/Log.h"

namespace {

class SaveFileTest : public AppTestFixture {
protected:
    static ProtoCommon::UserData sampleRecord() {
        ProtoCommon::UserData data;
        data.set_championcount(7);
        data.set_gender(2);
        data.add_levels()->set_wintimes(3);
        return data;
    }
    std::string fileBytes(const std::string& name) const {
        return engine::FileUtils::getInstance()->getStringFromFile(writablePath(name));
    }
};

TEST_F(SaveFileTest, SavedRecordLoadsBackEqual) {
    const ProtoCommon::UserData saved = sampleRecord();
    ASSERT_TRUE(CoreFunc::protobufSave("archived_for_userdata.dat", saved));
    EXPECT_EQ(fileBytes("archived_for_userdata.dat"), saved.SerializeAsString());

    ProtoCommon::UserData loaded;
    ASSERT_TRUE(CoreFunc::protobufLoad("archived_for_userdata.dat", loaded));
    EXPECT_EQ(loaded.SerializeAsString(), saved.SerializeAsString());
    // Nothing but the record is left in the folder.
    EXPECT_EQ(engine::FileUtils::getInstance()->listFiles(CoreFunc::getWritablePath()).size(), 1u);
}

TEST_F(SaveFileTest, MissingFileLeavesMessageUntouched) {
    ProtoCommon::UserData message = sampleRecord();
    EXPECT_FALSE(CoreFunc::protobufLoad("never_saved.dat", message));
    EXPECT_EQ(message.championcount(), 7);
}

TEST_F(SaveFileTest, DamagedFileIsKeptAsideAndReadsAsMissing) {
    // 0x0a = field 1, length-delimited, then a length (0x7f) far past the end.
    const std::string damaged("\x0a\x7f\x01\x02", 4);
    writeWritableFile("broken.dat", damaged);
    ProtoCommon::UserData message = sampleRecord();
    engine::LogCapture capture;
    EXPECT_FALSE(CoreFunc::protobufLoad("broken.dat", message));
    EXPECT_EQ(message.championcount(), 7);
    EXPECT_TRUE(capture.contains("broken.dat"));
    EXPECT_EQ(fileBytes("broken.dat.damaged"), damaged);

    // The owner's next save replaces the damaged file.
    ASSERT_TRUE(CoreFunc::protobufSave("broken.dat", sampleRecord()));
    EXPECT_TRUE(CoreFunc::protobufLoad("broken.dat", message));
}

TEST_F(SaveFileTest, LaterDamageNeverOverwritesAnEarlierCopy) {
    // Champion count 7, then a level entry cut short; and a second, different damage.
    const std::string first("\x18\x07\x0a\x7f", 4);
    const std::string second("\x18\x09\x0a\x7f", 4);
    const struct {
        const char* what;
        std::string bytes;
        int championCount;
    } loads[] = {
        {"first damage", first, 7},
        {"the same damage again", first, 7},
        {"another damage", second, 9},
    };
    for (const auto& l : loads) {
        writeWritableFile("profile.dat", l.bytes);
        ProtoCommon::UserData message;
        EXPECT_FALSE(CoreFunc::protobufLoad("profile.dat", message)) << l.what;
        EXPECT_EQ(message.championcount(), l.championCount) << l.what;
    }
    EXPECT_EQ(fileBytes("profile.dat.damaged"), first);
    EXPECT_EQ(fileBytes("profile.dat.damaged.1"), second);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writablePath("profile.dat.damaged.2")));
}

TEST_F(SaveFileTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(CoreFunc::protobufSave("keep.dat", sampleRecord()));
    const std::string before = fileBytes("keep.dat");
    // A folder in the way of the file name makes the write fail.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(writablePath("blocked.dat/")));
    engine::LogCapture capture;
    EXPECT_FALSE(CoreFunc::protobufSave("blocked.dat", sampleRecord()));
    EXPECT_TRUE(capture.contains("blocked.dat"));
    EXPECT_EQ(fileBytes("keep.dat"), before);
}

TEST_F(SaveFileTest, DeleteAllRemovesTheWritableFolder) {
    ASSERT_TRUE(CoreFunc::protobufSave("a.dat", sampleRecord()));
    CoreFunc::deleteAllProtobufData();
    ProtoCommon::UserData message;
    EXPECT_FALSE(CoreFunc::protobufLoad("a.dat", message));
}

}  // namespace
