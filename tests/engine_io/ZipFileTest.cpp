/*
 * Drives ZipFile over archives built on the spot: listing, reading single entries, and unpacking
 * whole archives to disk. Most tests make an archive, open it, call extractAll and then look at
 * three things: the result, the log or Failure record, and what lies in the destination folder.
 * The common rule they hold is that an unpack either places everything or changes nothing, and
 * leaves no temporary file or staging folder behind. Damage is made by changing bytes of a
 * finished archive, so it still opens and the fault shows only when the entry is read.
 */
#include <atomic>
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
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        // The multiplication wraps at 32 bits, and in such a generator the low bits repeat after
        // short periods. The top byte is the least regular one, so it is the one that resists
        // deflate.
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
    // The odd 123 bytes on top of 3 MiB make the last read a partial one for any chunk size that
    // is a power of two above one byte.
    const std::string large = noisyBytes(3 * 1024 * 1024 + 123);
    makeZip(archive, {{"pack/big.bin", large}, {"pack/small.txt", "tiny"}});
    auto zip = ZipFile::openFile(archive);
    ASSERT_TRUE(zip);
    const std::string dest = writable() + "out/";
    ASSERT_TRUE(zip->extractAll(dest));
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of noise, as
    // EXPECT_EQ would.
    EXPECT_TRUE(readDisk(dest + "pack/big.bin") == large);
    EXPECT_EQ(readDisk(dest + "pack/small.txt"), "tiny");

    // The big entry's data damaged past its first chunk.
    std::string raw = readDisk(archive);
    // The big entry fills nearly the whole archive, so the middle falls well inside its data,
    // about 1.5 MB in. The directory at the end stays intact, which is why the open below still
    // succeeds.
    const size_t at = raw.size() / 2;
    raw[at] = static_cast<char>(raw[at] ^ 0x5a);
    putFile(archive, raw);
    auto damaged = ZipFile::openFile(archive);
    ASSERT_TRUE(damaged);
    engine::LogCapture log;
    EXPECT_FALSE(damaged->extractAll(dest));
    EXPECT_TRUE(log.contains("'pack/big.bin' is damaged"));
    EXPECT_TRUE(readDisk(dest + "pack/big.bin") == large) << "the file in place is kept";
    // The exact list is compared, so a leftover temporary file would fail the test just as a lost
    // entry would.
    EXPECT_EQ(FileUtils::getInstance()->listFiles(dest + "pack/"),
              (std::vector<std::string>{dest + "pack/big.bin", dest + "pack/small.txt"}))
        << "no temporary file stays";
}

// Locked data is refused per entry: the archive opens and lists its entry, and only reading or
// extracting without a password fails. The output vector must stay empty, so a caller cannot take
// encrypted bytes for content.
TEST_F(ZipFileTest, APasswordProtectedEntryIsRefusedWithoutItsPassword) {
    const std::string archive = writable() + "locked.zip";
    putFile(archive, toolLockedArchive(tempDir()));
    auto zip = ZipFile::openFile(archive);
    ASSERT_TRUE(zip) << "the archive itself reads";
    ASSERT_EQ(zip->entries().size(), 1u);
    engine::LogCapture log;
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(zip->getFileData(kLockedEntry, &bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(log.contains("entry 'hi.txt' is encrypted"));
    EXPECT_FALSE(zip->extractAll(writable() + "out"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable() + "out/hi.txt"));
}

// An archive locked by the system's zip tool (the traditional encryption) and
// one locked by libzip with AES: the right password reads and extracts the
// entry. A wrong password fails at the open (the check bytes) or, when those
// happen to match, by the CRC; no password fails at the open. Either way the
// failure names the entry and nothing is left at its place.
TEST_F(ZipFileTest, ThePasswordOpensAnEntryLockedTheTraditionalWayOrWithAes) {
    using Step = ZipFile::Failure::Step;
    // Each lock is tried with each password below, six rounds in all, and the same expectations
    // hold for both encryption methods.
    struct Lock {
        const char* what;
        std::string bytes;
    };
    const Lock locks[] = {
        {"locked by the zip tool", toolLockedArchive(tempDir())},
        {"locked with AES", aesLockedArchive(tempDir() + "/aes.zip")},
    };
    struct Case {
        const char* what;
        const char* password;
        bool opens;
    };
    const Case cases[] = {
        {"the right password", kLockedPassword, true},
        {"a wrong password", "pasS", false},
        {"no password", "", false},
    };
    const std::string archive = writable() + "locked.zip";
    const std::string dest = writable() + "out/";
    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.what);
        ASSERT_FALSE(lock.bytes.empty());
        putFile(archive, lock.bytes);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The right password comes first in the table and leaves the entry on disk. Without
            // this clean-up the rounds after it would find that file and fail the check that
            // nothing was placed.
            FileUtils::getInstance()->removeDirectory(dest);
            auto zip = ZipFile::openFile(archive);
            ASSERT_TRUE(zip);
            std::vector<uint8_t> bytes;
            EXPECT_EQ(zip->getFileData(kLockedEntry, &bytes, c.password), c.opens);
            // A failed read must hand out nothing, not even the part decrypted before the error.
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.opens ? kLockedContent : "");

            // Created after getFileData, which meets the same locked entry, so the messages
            // checked below are those of extractAll.
            engine::LogCapture log;
            ZipFile::Failure failure;
            EXPECT_EQ(zip->extractAll(dest, c.password, &failure), c.opens);
            if (c.opens) {
                EXPECT_EQ(readDisk(dest + kLockedEntry), kLockedContent);
                EXPECT_EQ(FileUtils::getInstance()->listFiles(dest),
                          (std::vector<std::string>{dest + kLockedEntry}))
                    << "no staging folder stays";
                continue;
            }
            EXPECT_EQ(failure.entry, kLockedEntry);
            EXPECT_TRUE(FileUtils::getInstance()->listFiles(dest).empty()) << "nothing half-written";
            // A non-empty password that is wrong may fail at either of two steps, so both pairs of
            // step and code are accepted. The message is checked only for a failed open.
            if (*c.password) {
                EXPECT_TRUE((failure.step == Step::OpenEntry && failure.code == ZIP_ER_WRONGPASSWD) ||
                            (failure.step == Step::ReadEntry && failure.code == ZIP_ER_CRC))
                    << "step " << static_cast<int>(failure.step) << ", code " << failure.code;
                if (failure.step == Step::OpenEntry) {
                    EXPECT_TRUE(
                        log.contains("cannot open entry 'hi.txt': Wrong password provided (libzip error " +
                                     std::to_string(ZIP_ER_WRONGPASSWD) + ")"));
                }
            } else {
                EXPECT_EQ(failure.step, Step::OpenEntry);
                EXPECT_TRUE(log.contains("entry 'hi.txt' is encrypted"));
            }
        }
    }
}

// A failed extraction says which step failed for which entry, and places
// nothing: the entries before it stay in the staging folder, which goes.
TEST_F(ZipFileTest, AFailedExtractionNamesItsStepAndEntry) {
    using Step = ZipFile::Failure::Step;
    // Each case spoils the second entry only, so the first one is good and its absence afterwards
    // shows that a late failure also holds back the entries before it.
    struct Case {
        const char* what;
        const char* secondName;
        bool damage;          // a byte of the second entry's data flipped
        bool folderInTheWay;  // a folder stands where the second file goes
        Step step;
        int code;
    };
    const Case cases[] = {
        {"a folder where the file goes", "b.txt", false, true, Step::OpenDestination, 0},
        {"damaged data", "b.txt", true, false, Step::ReadEntry, ZIP_ER_CRC},
        {"a name leaving the folder", "../b.txt", false, false, Step::Refused, 0},
    };
    const std::string archive = writable() + "pack.zip";
    const std::string dest = writable() + "out/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileUtils::getInstance()->removeFile(archive);
        FileUtils::getInstance()->removeDirectory(dest);
        // With 0 as the last argument the content stands in the archive uncompressed, which the
        // search for "second entry" below relies on.
        makeZip(archive, {{"a.txt", "first entry"}, {c.secondName, "second entry"}}, 0);
        if (c.damage) {
            std::string raw = readDisk(archive);
            const size_t at = raw.find("second entry");
            ASSERT_NE(at, std::string::npos);
            // One letter changes and the length does not, so sizes and offsets in the archive stay
            // right and only the CRC can tell.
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
        // A refused name is not checked for a target. For the other steps the target is the final
        // path in the destination, not the one in the staging folder.
        if (c.step != Step::Refused) {
            EXPECT_EQ(failure.target, dest + "b.txt");
        }
        // A 0 in the table means that the code is not compared.
        if (c.code) {
            EXPECT_EQ(failure.code, c.code);
        }
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(dest + "a.txt")) << "nothing is placed";
        if (!c.folderInTheWay) {
            EXPECT_FALSE(FileUtils::getInstance()->isFileExist(dest + "b.txt"));
        }
        std::vector<std::string> left;
        // The folder put in the way by the test itself is the one thing allowed to remain;
        // listFiles marks folders with a closing slash.
        if (c.folderInTheWay) left.push_back(dest + "b.txt/");
        EXPECT_EQ(FileUtils::getInstance()->listFiles(dest), left) << "no staging folder stays";
    }
}

// The plain good path, with a folder entry, a hidden file and a nested file. Entries are listed in
// the order in which they were added, and the folder entry counts as one of the four.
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

    // This destination has no closing slash, unlike in most other tests here, so extractAll must
    // join folder and entry name itself.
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

// One bad name stops everything, including the good entry placed before it in the archive.
// Backslashes and drive letters count as well as slashes, so a name is judged the same on every
// platform. Even "a/..", which would only lead back to the destination itself, is refused.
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
        // Two folders deep, so that an escape would land inside the test's own tree: "../evil.txt"
        // and "a/../../evil.txt" would both end up as out/evil.txt, which is checked below
        // together with the folder above it.
        const std::string dest = writable() + "out/inner/";
        engine::LogCapture capture;
        EXPECT_FALSE(zip->extractAll(dest));
        EXPECT_TRUE(capture.contains(name));
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(dest + "good.txt"));  // nothing was written
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable() + "out/evil.txt"));
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable() + "evil.txt"));
    }
    // Dots are harmful only as a whole path component. "a..b", "..a" and "..d" are ordinary names,
    // and "./x" stays in the folder.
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
    // A zip archive keeps its directory at the end, so losing the second half loses the list of
    // entries and the open itself fails.
    const std::string cut = raw.substr(0, raw.size() / 2);
    EXPECT_FALSE(ZipFile::openBuffer(reinterpret_cast<const uint8_t*>(cut.data()), cut.size()));
    EXPECT_FALSE(ZipFile::openBuffer(nullptr, 0));
    EXPECT_FALSE(ZipFile::openFile(writable() + "absent.zip"));

    // A flipped byte in the compressed data fails the read (inflate or CRC).
    std::string flipped = raw;
    // A local header takes 30 bytes and the name "big.bin" 7 more, so without an extra field the
    // data starts at 37 and offset 40 is its fourth byte. The headers stay whole, and the archive
    // opens.
    flipped[40] = static_cast<char>(flipped[40] ^ 0x55);
    auto zip = ZipFile::openBuffer(reinterpret_cast<const uint8_t*>(flipped.data()), flipped.size());
    ASSERT_TRUE(zip);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(zip->getFileData("big.bin", &bytes));
    EXPECT_TRUE(bytes.empty());

    // An entry declared larger than the limit is not read.
    auto good = ZipFile::openBuffer(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
    ASSERT_TRUE(good);
    // The entry unpacks to 20000 bytes, so a limit of 1000 refuses it for reading and extracting
    // alike. Raising the limit on the same object makes the entry readable again, so a refusal
    // leaves no lasting mark.
    good->setMaxEntryBytes(1000);
    EXPECT_FALSE(good->getFileData("big.bin", &bytes));
    EXPECT_FALSE(good->extractAll(writable() + "out"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable() + "out/big.bin"));
    good->setMaxEntryBytes(ZipFile::kDefaultMaxEntryBytes);
    ASSERT_TRUE(good->getFileData("big.bin", &bytes));
    EXPECT_EQ(bytes.size(), content.size());
}

namespace {
// Kept outside the test so that the free function used as hook can reach it; atomic, so the count
// holds whichever thread makes a sync.
std::atomic<int> g_syncs{0};
void countSync(FileUtils::SyncKind, const std::string&) {
    ++g_syncs;
}
}  // namespace

// Entries are staged with no sync each: however many there are, an unpack
// makes the same few syncs (the staged tree once, the destination once).
TEST_F(ZipFileTest, AnUnpackSyncsTheSameFewTimesWhateverItsEntryCount) {
    std::vector<int> syncs;
    for (const int count : {3, 300}) {
        SCOPED_TRACE(count);
        ZipEntries entries;
        for (int i = 0; i < count; ++i)
            entries.emplace_back("pack/level_" + std::to_string(i) + ".lvdat", "level " + std::to_string(i));
        const std::string archive = writable() + "many.zip";
        FileUtils::getInstance()->removeFile(archive);
        makeZip(archive, entries);
        auto zip = ZipFile::openFile(archive);
        ASSERT_TRUE(zip);
        const std::string dest = writable() + "out" + std::to_string(count) + "/";
        // Reset after the archive is written and opened, so only the syncs of the unpack are
        // counted.
        g_syncs = 0;
        FileUtils::setSyncHookForTest(countSync);
        EXPECT_TRUE(zip->extractAll(dest));
        // The hook is set through a static function and would outlast this test, so it is taken
        // off before anything can return early. That is also why the unpack is checked with
        // EXPECT_TRUE: a failing ASSERT_TRUE would leave the test with the hook still in place.
        FileUtils::setSyncHookForTest(nullptr);
        syncs.push_back(g_syncs);
        EXPECT_EQ(readDisk(dest + "pack/level_" + std::to_string(count - 1) + ".lvdat"),
                  "level " + std::to_string(count - 1));
        EXPECT_EQ(FileUtils::getInstance()->listFiles(dest + "pack/").size(), static_cast<size_t>(count));
    }
    EXPECT_EQ(syncs[0], syncs[1]);
    // Equal counts alone would also hold if no sync were made at all, so at least one is required.
    // At most two allows one for the staged tree and one for the destination.
    EXPECT_GE(syncs[1], 1);
    EXPECT_LE(syncs[1], 2);
}

// A pack's folder is replaced whole by the archive's, and a failed unpack
// leaves the old one whole; past the entry cap nothing is even staged.
TEST_F(ZipFileTest, APackFolderIsReplacedWholeOrKeptWhole) {
    const std::string dest = writable() + "houseads/";
    auto* files = FileUtils::getInstance();
    files->createDirectory(dest + "pack/");
    files->writeStringToFile("old", dest + "pack/a.txt");
    // This file is in no archive: it must survive a failed unpack and vanish after a good one,
    // which tells a replaced folder from a merged one.
    files->writeStringToFile("old only", dest + "pack/gone.txt");
    files->writeStringToFile("beside", dest + "other.txt");
    const std::string archive = writable() + "pack.zip";
    struct Case {
        const char* what;
        size_t maxEntries;
        bool damage;
        bool unpacks;
        const char* logged;
    };
    // The order matters: the failing cases run first, on the old folder made once above, and the
    // good one comes last because it replaces that folder for good.
    const Case cases[] = {
        {"damaged", ZipFile::kMaxEntries, true, false, "'pack/b.txt' is damaged"},
        {"past the entry cap", 1, false, false, "refusing to extract: 2 entries, more than the limit of 1"},
        {"whole", ZipFile::kMaxEntries, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files->removeFile(archive);
        makeZip(archive, {{"pack/a.txt", "new"}, {"pack/b.txt", "second entry"}}, 0);
        if (c.damage) {
            std::string raw = readDisk(archive);
            raw[raw.find("second entry")] = 'S';
            putFile(archive, raw);
        }
        auto zip = ZipFile::openFile(archive);
        ASSERT_TRUE(zip);
        // The limit counts entries of the archive, so a limit of 1 refuses these two before their
        // content matters.
        zip->setMaxExtractedEntries(c.maxEntries);
        engine::LogCapture log;
        EXPECT_EQ(zip->extractAll(dest), c.unpacks);
        if (*c.logged) EXPECT_TRUE(log.contains(c.logged));
        const std::vector<std::string> pack = files->listFiles(dest + "pack/");
        if (c.unpacks) {
            EXPECT_EQ(pack, (std::vector<std::string>{dest + "pack/a.txt", dest + "pack/b.txt"}));
            EXPECT_EQ(readDisk(dest + "pack/a.txt"), "new");
        } else {
            EXPECT_EQ(pack, (std::vector<std::string>{dest + "pack/a.txt", dest + "pack/gone.txt"}));
            EXPECT_EQ(readDisk(dest + "pack/a.txt"), "old");
        }
        // Only top-level names found in the archive are replaced, so other.txt stays in both
        // outcomes.
        EXPECT_EQ(files->listFiles(dest), (std::vector<std::string>{dest + "other.txt", dest + "pack/"}))
            << "beside the pack nothing changes, and no staging folder stays";
    }
}

// An entry whose flags say strong encryption, a method libzip lacks: refused
// at the open with its code, whatever the password.
TEST_F(ZipFileTest, AnEncryptionMethodTheReaderLacksIsRefusedAtTheOpen) {
    using Step = ZipFile::Failure::Step;
    std::string raw = toolLockedArchive(tempDir());
    // This signature starts an entry's record in the central directory. The archive holds a single
    // entry, so the first match is the one to change.
    const size_t central = raw.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    // The flags follow the signature (4 bytes) and two version fields (2 bytes each), hence offset
    // 8. The bit is added with OR, so the flag that marks the entry as encrypted stays set.
    raw[central + 8] = static_cast<char>(raw[central + 8] | 0x40);  // general purpose flags: strong encryption
    const std::string archive = writable() + "strong.zip";
    putFile(archive, raw);
    auto zip = ZipFile::openFile(archive);
    ASSERT_TRUE(zip);
    engine::LogCapture log;
    std::vector<uint8_t> bytes;
    // The right password is given on purpose, so the failure can only come from the method and not
    // from a wrong key.
    EXPECT_FALSE(zip->getFileData(kLockedEntry, &bytes, kLockedPassword));
    ZipFile::Failure failure;
    EXPECT_FALSE(zip->extractAll(writable() + "out/", kLockedPassword, &failure));
    EXPECT_EQ(failure.step, Step::OpenEntry);
    EXPECT_EQ(failure.code, ZIP_ER_ENCRNOTSUPP);
    EXPECT_TRUE(log.contains("cannot open entry 'hi.txt': encryption method"));
    EXPECT_TRUE(FileUtils::getInstance()->listFiles(writable() + "out/").empty());
}
