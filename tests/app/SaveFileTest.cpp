// Save files: whole-message records in the writable folder with a checksum,
// written atomically beside a last good copy; a damaged file is kept aside and
// the copy read instead, or, with no good copy, the fields read before the damage.
#include <gtest/gtest.h>

#include <optional>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "ProtoCommon.pb.h"
#include "engine/base/Log.h"
#include "support/SummedBytes.h"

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
    EXPECT_EQ(fileBytes("archived_for_userdata.dat"), summed(saved.SerializeAsString()));
    EXPECT_EQ(fileBytes("archived_for_userdata.dat.bak"), fileBytes("archived_for_userdata.dat"));

    ProtoCommon::UserData loaded;
    ASSERT_TRUE(CoreFunc::protobufLoad("archived_for_userdata.dat", loaded));
    EXPECT_EQ(loaded.SerializeAsString(), saved.SerializeAsString());
    // Nothing but the record and its copy is left in the folder.
    EXPECT_EQ(engine::FileUtils::getInstance()->listFiles(CoreFunc::getWritablePath()).size(), 2u);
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

// A file saved before the checksums (no copy beside it) reads as it did.
TEST_F(SaveFileTest, AFileWithoutChecksumStillReads) {
    writeWritableFile("archived_for_userdata.dat", sampleRecord().SerializeAsString());
    engine::LogCapture capture;
    ProtoCommon::UserData loaded;
    ASSERT_TRUE(CoreFunc::protobufLoad("archived_for_userdata.dat", loaded));
    EXPECT_EQ(loaded.SerializeAsString(), sampleRecord().SerializeAsString());
    EXPECT_TRUE(capture.lines().empty());
}

// Whatever happens to a saved file, the load reads its last good copy, says so
// and names the file, and writes the file good again.
TEST_F(SaveFileTest, ADamagedFileFallsBackToItsLastGoodCopy) {
    const std::string name = "archived_for_userdata.dat";
    ASSERT_TRUE(CoreFunc::protobufSave(name, sampleRecord()));
    const std::string good = fileBytes(name);
    const std::string record = sampleRecord().SerializeAsString();
    auto flipped = [&](size_t byte, int bit) {
        std::string bytes = good;
        bytes[byte] ^= static_cast<char>(1 << bit);
        return bytes;
    };
    const struct {
        const char* what;
        std::optional<std::string> file;  // none: the file is gone
        const char* said;
    } cases[] = {
        {"the champion count 7 made 5, which still parses", flipped(record.find('\x07'), 1),
         "its checksum does not match"},
        {"a flipped bit in the checksum's field tag", flipped(record.size(), 1), "has no checksum although"},
        {"a flipped bit in the checksum", flipped(good.size() - 1, 7), "its checksum does not match"},
        {"cut to one byte", good.substr(0, 1), "has no checksum although"},
        {"cut to nothing", std::string(), "is empty"},
        {"cut before its checksum", record, "has no checksum although"},
        {"gone", std::nullopt, "is gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file)
            writeWritableFile(name, *c.file);
        else
            engine::FileUtils::getInstance()->removeFile(writablePath(name));
        engine::LogCapture capture;
        ProtoCommon::UserData loaded;
        EXPECT_TRUE(CoreFunc::protobufLoad(name, loaded));
        EXPECT_EQ(loaded.SerializeAsString(), record);
        EXPECT_TRUE(capture.contains(c.said));
        EXPECT_TRUE(capture.contains("read its last good copy " + writablePath(name) + ".bak"));
        EXPECT_EQ(fileBytes(name), good) << "the file is good again at once";
    }
    // Every single flipped bit is caught.
    for (size_t byte = 0; byte < good.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            writeWritableFile(name, flipped(byte, bit));
            engine::LogCapture capture;
            ProtoCommon::UserData loaded;
            EXPECT_TRUE(CoreFunc::protobufLoad(name, loaded));
            EXPECT_EQ(loaded.SerializeAsString(), record) << "byte " << byte << " bit " << bit;
            EXPECT_TRUE(capture.contains("read its last good copy")) << "byte " << byte << " bit " << bit;
        }
    }
}

// With the copy damaged too, the load keeps what it did before the copies:
// the fields read before the damage, or nothing.
TEST_F(SaveFileTest, WithBothDamagedTheFieldsBeforeTheDamageAreKept) {
    ASSERT_TRUE(CoreFunc::protobufSave("profile.dat", sampleRecord()));
    const std::string good = fileBytes("profile.dat");
    writeWritableFile("profile.dat.bak", "");
    writeWritableFile("profile.dat", good.substr(0, good.size() - 1));
    engine::LogCapture capture;
    ProtoCommon::UserData loaded;
    EXPECT_FALSE(CoreFunc::protobufLoad("profile.dat", loaded));
    EXPECT_EQ(loaded.championcount(), 7);
    EXPECT_TRUE(capture.contains("no good copy is left"));
    EXPECT_EQ(fileBytes("profile.dat.damaged"), good.substr(0, good.size() - 1));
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
