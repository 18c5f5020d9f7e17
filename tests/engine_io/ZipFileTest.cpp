#include <minizip/zip.h>

#include <utility>
#include <vector>

#include "IoTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/ZipFile.h"

using engine::FileUtils;
using engine::ZipFile;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Builds a deflated archive with the given entry names and contents.
void makeZip(const std::string& path, const Entries& entries) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        if (!content.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

// Builds an archive of one entry enciphered with the password.
void makeEncryptedZip(const std::string& path, const std::string& name, const std::string& content,
                      const char* password) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    zip_fileinfo info{};
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
    ASSERT_EQ(zipOpenNewFileInZip3_64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                      password, crc, 0),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

// Bytes that deflate poorly, so an entry of many chunks stays large in the archive too.
std::string noisyBytes(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

}  // namespace

class ZipFileTest : public IoTest {};

// Extraction streams each entry to a temporary file and renames it into place:
// an entry of several read chunks arrives byte for byte, and a damaged one
// leaves the file it would replace as it was, with no temporary file beside it.
TEST_F(ZipFileTest, EntriesAreStreamedToTheirFilesAndADamagedOneReplacesNothing) {
    const std::string archive = writable() + "pack.zip";
    const std::string large = noisyBytes(3 * 1024 * 1024 + 123);
    makeZip(archive, {{"pack/big.bin", large}, {"pack/small.txt", "tiny"}});
    auto zip = ZipFile::openFile(archive);
    ASSERT_TRUE(zip);
    const std::string dest = writable() + "out/";
    ASSERT_TRUE(zip->extractAll(dest));
    EXPECT_TRUE(readDisk(dest + "pack/big.bin") == large);
    EXPECT_EQ(readDisk(dest + "pack/small.txt"), "tiny");

    // The big entry's data damaged past its first chunk.
    std::string raw = readDisk(archive);
    const size_t at = raw.size() / 2;
    raw[at] = static_cast<char>(raw[at] ^ 0x5a);
    putFile(archive, raw);
    auto damaged = ZipFile::openFile(archive);
    ASSERT_TRUE(damaged);
    engine::LogCapture log;
    EXPECT_FALSE(damaged->extractAll(dest));
    EXPECT_TRUE(log.contains("'pack/big.bin' is damaged"));
    EXPECT_TRUE(readDisk(dest + "pack/big.bin") == large) << "the file in place is kept";
    EXPECT_EQ(FileUtils::getInstance()->listFiles(dest + "pack/"),
              (std::vector<std::string>{dest + "pack/big.bin", dest + "pack/small.txt"}))
        << "no temporary file stays";
}

TEST_F(ZipFileTest, APasswordProtectedEntryIsRefused) {
    const std::string archive = writable() + "locked.zip";
    makeEncryptedZip(archive, "secret.txt", "hidden text", "pass");
    auto zip = ZipFile::openFile(archive);
    ASSERT_TRUE(zip) << "the archive itself reads";
    ASSERT_EQ(zip->entries().size(), 1u);
    engine::LogCapture log;
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(zip->getFileData("secret.txt", &bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(log.contains("entry 'secret.txt' is encrypted"));
    EXPECT_FALSE(zip->extractAll(writable() + "out"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable() + "out/secret.txt"));
}

TEST_F(ZipFileTest, AGoodArchiveIsListedReadAndExtracted) {
    const std::string archive = writable() + "update.zip";
    const std::string level(5000, 'L');
    makeZip(archive,
            {{"levels/", ""}, {"levels/12.lvdat", level}, {".DS_Store", "x"}, {"bubble_info.cfg", "1,2"}});

    auto zip = ZipFile::openFile(archive);
    ASSERT_TRUE(zip);
    ASSERT_EQ(zip->entries().size(), 4u);
    EXPECT_TRUE(zip->entries()[0].isDirectory());
    EXPECT_EQ(zip->entries()[1].name, "levels/12.lvdat");
    EXPECT_EQ(zip->entries()[1].uncompressedSize, 5000u);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(zip->getFileData("bubble_info.cfg", &bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "1,2");
    EXPECT_FALSE(zip->getFileData("nope", &bytes));

    const std::string dest = writable() + "hot_assets";
    ASSERT_TRUE(zip->extractAll(dest));
    EXPECT_EQ(readDisk(dest + "/levels/12.lvdat"), level);
    EXPECT_EQ(readDisk(dest + "/bubble_info.cfg"), "1,2");
    EXPECT_EQ(readDisk(dest + "/.DS_Store"), "x");

    // The same archive read from memory.
    const std::string raw = readDisk(archive);
    auto inMemory = ZipFile::openBuffer(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
    ASSERT_TRUE(inMemory);
    ASSERT_TRUE(inMemory->getFileData("levels/12.lvdat", &bytes));
    EXPECT_EQ(bytes.size(), 5000u);
}

TEST_F(ZipFileTest, EntryNamesThatLeaveTheDestinationStopTheWholeExtraction) {
    const char* evil[] = {"../evil.txt",         "a/../../evil.txt", "/tmp/abs.txt", "..\\evil.txt",
                          "a\\..\\..\\evil.txt", "C:/evil.txt",      "a/.."};
    for (const char* name : evil) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ZipFile::isSafeEntryName(name));
        const std::string archive = writable() + "evil.zip";
        FileUtils::getInstance()->removeFile(archive);
        makeZip(archive, {{"good.txt", "fine"}, {name, "pwned"}});
        auto zip = ZipFile::openFile(archive);
        ASSERT_TRUE(zip);
        const std::string dest = writable() + "out/inner/";
        engine::LogCapture capture;
        EXPECT_FALSE(zip->extractAll(dest));
        EXPECT_TRUE(capture.contains(name));
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(dest + "good.txt"));  // nothing was written
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable() + "out/evil.txt"));
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable() + "evil.txt"));
    }
    for (const char* name : {"a..b/c", "..a", "a/b.c/..d", "./x"})
        EXPECT_TRUE(ZipFile::isSafeEntryName(name)) << name;
}

TEST_F(ZipFileTest, DamagedAndOversizedArchivesAreRefused) {
    const std::string archive = writable() + "a.zip";
    const std::string content(20000, 'z');
    makeZip(archive, {{"big.bin", content}});
    const std::string raw = readDisk(archive);

    // Cut short: not an archive any more.
    engine::LogCapture capture;
    const std::string cut = raw.substr(0, raw.size() / 2);
    EXPECT_FALSE(ZipFile::openBuffer(reinterpret_cast<const uint8_t*>(cut.data()), cut.size()));
    EXPECT_FALSE(ZipFile::openBuffer(nullptr, 0));
    EXPECT_FALSE(ZipFile::openFile(writable() + "absent.zip"));

    // A flipped byte in the compressed data fails the read (inflate or CRC).
    std::string flipped = raw;
    flipped[40] = static_cast<char>(flipped[40] ^ 0x55);
    auto zip = ZipFile::openBuffer(reinterpret_cast<const uint8_t*>(flipped.data()), flipped.size());
    ASSERT_TRUE(zip);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(zip->getFileData("big.bin", &bytes));
    EXPECT_TRUE(bytes.empty());

    // An entry declared larger than the limit is not read.
    auto good = ZipFile::openBuffer(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
    ASSERT_TRUE(good);
    good->setMaxEntryBytes(1000);
    EXPECT_FALSE(good->getFileData("big.bin", &bytes));
    EXPECT_FALSE(good->extractAll(writable() + "out"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable() + "out/big.bin"));
    good->setMaxEntryBytes(ZipFile::kDefaultMaxEntryBytes);
    ASSERT_TRUE(good->getFileData("big.bin", &bytes));
    EXPECT_EQ(bytes.size(), content.size());
}
