#include <utility>
#include <vector>

#include "IoTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/ZipFile.h"
#include "support/ZipArchives.h"

using engine::FileUtils;
using engine::ZipFile;

namespace {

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
    makeZip(archive, {{"secret.txt", "hidden text"}}, "pass");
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

// With its password an encrypted entry reads and extracts; a wrong password or
// none fails that entry, names it, and leaves nothing at its place.
TEST_F(ZipFileTest, APasswordOpensEncryptedEntriesAndAWrongOneLeavesNothing) {
    using Step = ZipFile::Failure::Step;
    struct Case {
        const char* what;
        std::string password;
        int method;
        Step step;  // None: extracted
    };
    const std::string text = noisyBytes(5000);
    const std::string slipsThrough = wrongPasswordPassingTheCheck(text, "pass");
    const Case cases[] = {
        {"the right password, deflated", "pass", Z_DEFLATED, Step::None},
        {"the right password, stored", "pass", 0, Step::None},
        {"a wrong password fails the header's check", "pasS", Z_DEFLATED, Step::OpenEntry},
        {"a wrong password past the check, deflated: the data fails", slipsThrough, Z_DEFLATED,
         Step::ReadEntry},
        {"a wrong password past the check, stored: the CRC fails", slipsThrough, 0, Step::ReadEntry},
        {"no password", "", Z_DEFLATED, Step::OpenEntry},
    };
    const std::string archive = writable() + "locked.zip";
    const std::string dest = writable() + "out/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool opens = c.step == Step::None;
        FileUtils::getInstance()->removeFile(archive);
        FileUtils::getInstance()->removeDirectory(dest);
        makeZip(archive, {{"docs/", ""}, {"docs/secret.bin", text}}, "pass", c.method);
        auto zip = ZipFile::openFile(archive);
        ASSERT_TRUE(zip);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(zip->getFileData("docs/secret.bin", &bytes, c.password), opens);
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == (opens ? text : std::string()));

        ZipFile::Failure failure;
        EXPECT_EQ(zip->extractAll(dest, c.password, &failure), opens);
        EXPECT_EQ(failure.step, c.step);
        if (opens) {
            EXPECT_TRUE(readDisk(dest + "docs/secret.bin") == text);
            continue;
        }
        EXPECT_EQ(failure.entry, "docs/secret.bin");
        if (c.step == Step::ReadEntry) {
            EXPECT_EQ(failure.target, dest + "docs/secret.bin");
            EXPECT_LT(failure.code, 0);
            if (c.method == 0) {
                EXPECT_EQ(failure.code, UNZ_CRCERROR);
            }
        }
        EXPECT_TRUE(FileUtils::getInstance()->listFiles(dest + "docs/").empty()) << "nothing half-written";
    }
}

// An encrypted archive written by a common zip tool, not by our test writer:
// "hi.txt" holding "bubble", stored, password "pass", its sizes in a data
// descriptor, so the header's check byte is the file time's high byte.
TEST_F(ZipFileTest, AnArchiveEncryptedElsewhereOpensWithItsPassword) {
    // clang-format off
    const std::string archive =
        std::string("PK\x03\x04\x0a\x00\x09\x00\x00\x00", 10)                               // local header: flags 9, stored
        + "\x83\x18\x22\x50"                                                                // time, date
        + "\xf7\xf1\x20\xeb" + std::string("\x12\0\0\0\x06\0\0\0\x06\0\0\0", 12)              // CRC, sizes, name length
        + "hi.txt"
        + "\x4e\x03\x8b\x05\xca\x1c\x58\x93\xe9\xff\x4a\x9a"                                // encryption header
        + "\xbb\x0c\xf6\x2f\x33\xa7"                                                        // "bubble", enciphered
        + "PK\x07\x08\xf7\xf1\x20\xeb" + std::string("\x12\0\0\0\x06\0\0\0", 8)                // data descriptor
        + std::string("PK\x01\x02\x1e\x03\x0a\x00\x09\x00\x00\x00", 12)                       // central record
        + "\x83\x18\x22\x50\xf7\xf1\x20\xeb" + std::string("\x12\0\0\0\x06\0\0\0\x06\0", 10)
        + std::string("\0\0\0\0\0\0\0\0\0\0\xa4\x81\0\0\0\0", 16) + "hi.txt"
        + std::string("PK\x05\x06\0\0\0\0\x01\0\x01\0\x34\0\0\0\x46\0\0\0\0\0", 22);         // end record
    // clang-format on
    ASSERT_EQ(archive.size(), 144u);
    auto zip = ZipFile::openBuffer(reinterpret_cast<const uint8_t*>(archive.data()), archive.size());
    ASSERT_TRUE(zip);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(zip->getFileData("hi.txt", &bytes, "pass"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "bubble");
    EXPECT_FALSE(zip->getFileData("hi.txt", &bytes, "pasS"));
    EXPECT_FALSE(zip->getFileData("hi.txt", &bytes));
}

// A failed extraction says which step failed for which entry; what was
// written before that entry stays, unless the archive was refused whole.
TEST_F(ZipFileTest, AFailedExtractionNamesItsStepAndEntry) {
    using Step = ZipFile::Failure::Step;
    struct Case {
        const char* what;
        const char* secondName;
        bool damage;          // a byte of the second entry's data flipped
        bool folderInTheWay;  // a folder stands where the second file goes
        Step step;
        int code;
        bool firstStays;
    };
    const Case cases[] = {
        {"a folder where the file goes", "b.txt", false, true, Step::OpenDestination, 0, true},
        {"damaged data", "b.txt", true, false, Step::ReadEntry, UNZ_CRCERROR, true},
        {"a name leaving the folder", "../b.txt", false, false, Step::Refused, 0, false},
    };
    const std::string archive = writable() + "pack.zip";
    const std::string dest = writable() + "out/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileUtils::getInstance()->removeFile(archive);
        FileUtils::getInstance()->removeDirectory(dest);
        makeZip(archive, {{"a.txt", "first entry"}, {c.secondName, "second entry"}}, nullptr, 0);
        if (c.damage) {
            std::string raw = readDisk(archive);
            const size_t at = raw.find("second entry");
            ASSERT_NE(at, std::string::npos);
            raw[at] = 'S';
            putFile(archive, raw);
        }
        if (c.folderInTheWay) FileUtils::getInstance()->createDirectory(dest + "b.txt/");
        auto zip = ZipFile::openFile(archive);
        ASSERT_TRUE(zip);
        ZipFile::Failure failure;
        EXPECT_FALSE(zip->extractAll(dest, {}, &failure));
        EXPECT_EQ(failure.step, c.step);
        EXPECT_EQ(failure.entry, c.secondName);
        if (c.step != Step::Refused) {
            EXPECT_EQ(failure.target, dest + "b.txt");
        }
        if (c.code) {
            EXPECT_EQ(failure.code, c.code);
        }
        EXPECT_EQ(FileUtils::getInstance()->isFileExist(dest + "a.txt"), c.firstStays);
        if (!c.folderInTheWay) {
            EXPECT_FALSE(FileUtils::getInstance()->isFileExist(dest + "b.txt"));
        }
        std::vector<std::string> left;
        if (c.firstStays) left.push_back(dest + "a.txt");
        if (c.folderInTheWay) left.push_back(dest + "b.txt/");
        EXPECT_EQ(FileUtils::getInstance()->listFiles(dest), left) << "no temporary file stays";
    }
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
