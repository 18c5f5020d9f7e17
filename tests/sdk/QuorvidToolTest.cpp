// The SDK's tool helper: the payload scramble's vectors, first-run draws
// across launches, stopwatches, name helpers, folder listing and unpacking.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <set>

#include <zlib.h>

#include "QuorvidFile.h"
#include "SdkTestSupport.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/PackedBytes.h"
#include "engine/platform/FileUtils.h"
#include "support/ZipArchives.h"

namespace {

// Checks the tool helper against fixed vectors, a scripted clock and real files in a temporary
// folder. First-run draws live in the key-value store that SdkTestFixture scripts, so they outlast
// relaunch() while the native singletons do not. QuorvidToolFilesTest adds the folder and makes it
// the writable path. The unpack tests put archives there, built by storedZip() or by the shared
// zip helpers, then compare the return value, the files left behind and the logged lines.
class QuorvidToolTest : public SdkTestFixture {
protected:
    // Asked for on each use rather than kept, because relaunch() resets the singletons in the
    // middle of a test.
    static QuorvidTool* tool() { return QuorvidTool::getInstance(); }
};

// The 32 Base64 characters are cut into pairs, each pair is swapped ("H4sI" becomes "4HIs"), and a
// filler goes in before every ten characters. That puts fillers at 0, 11, 22 and 33 and makes 36
// characters in all.
TEST_F(QuorvidToolTest, TheScrambleOfAbcHasItsFillersAtEveryEleventhPlace) {
    // The gzip stage of "abc" as zlib writes it by default.
    EXPECT_EQ(engine::base64Encode(engine::deflateGzip("abc")), "H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA=");
    // A constant filler makes the whole result predictable, so it can be compared as one string.
    const std::string scrambled = QuorvidTool::scramble("abc", [] { return '*'; });
    EXPECT_EQ(scrambled, "*4HIsAAAAAA*AA0AMtgSAY*kwkEQNAMAA*=A");
    // Whatever the fillers, the text comes back.
    std::string other = scrambled;
    // The places 0, 11, 22 and 33 divide by 11 to 0 to 3, one letter of "Zq9A" each, so decrypt()
    // must drop fillers by place and not by value.
    for (size_t i = 0; i < other.size(); i += 11) other[i] = "Zq9A"[i / 11];
    EXPECT_EQ(tool()->decrypt(other), "abc");
    // Two scrambles of one text differ only at the filler places.
    const std::string a = tool()->encrypt("abc"), b = tool()->encrypt("abc");
    // 32 Base64 characters and 4 fillers; a wrong length stops the test before the loop indexes
    // the strings.
    ASSERT_EQ(a.size(), 36u);
    for (size_t i = 0; i < a.size(); ++i) {
        if (i % 11 == 0) continue;
        EXPECT_EQ(a[i], b[i]) << i;
    }
}

// The empty text survives the round trip too, so an empty result from decrypt() does not by itself
// tell damage from an empty text.
TEST_F(QuorvidToolTest, EveryTextSurvivesTheScrambleAndDamageGivesEmpty) {
    std::string binary;
    // Bytes 1 to 255 include values that are negative as signed char and bytes that are not valid
    // UTF-8; byte 0 is not covered here.
    for (int i = 1; i < 256; ++i) binary += static_cast<char>(i);
    for (const std::string& text : {std::string(), std::string("x"), std::string(5000, 'q'), binary}) {
        EXPECT_EQ(tool()->decrypt(tool()->encrypt(text)), text);
    }
    EXPECT_EQ(tool()->decrypt(""), "");
    // The four '!' are outside the Base64 alphabet and replace "QNAM"; the fillers keep their
    // places, so only the Base64 stage is at fault.
    EXPECT_EQ(tool()->decrypt("*4HIsAAAAAA*AA0AMtgSAY*kwkE!!!!AA*=A"), "") << "a damaged Base64 stage";
    // Without its two fillers this is 16 characters, which is valid Base64 for 12 bytes: the
    // 10-byte gzip header and 2 bytes of data. Only the inflate stage can notice that the end is
    // absent.
    EXPECT_EQ(tool()->decrypt("*4HIsAAAAAA*AA0AMt"), "") << "a cut stream";
}

TEST_F(QuorvidToolTest, RandomStringsUseLowerCaseLettersAndDigits) {
    const std::string text = tool()->randomString(50);
    // Checked first, since an empty string would pass the character check below.
    ASSERT_EQ(text.size(), 50u);
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << text;
    EXPECT_EQ(tool()->randomString(0), "");
}

// Equality alone could be luck, so the ranges and the repeats are chosen to make a fresh draw show
// itself, first within one run and then after a relaunch.
TEST_F(QuorvidToolTest, AFirstRunDrawIsDrawnOnceAndKeptAcrossLaunches) {
    srand(7);
    const int first = tool()->getABTestForFirstLaunchRandom("abKey", 1, 1000000);
    const int values[] = {10, 20, 30, 40, 50, 60, 70, 80};
    const int picked = tool()->getABCTestForFirstLaunchRandom("abcKey", values, 8);
    // A fresh pick among eight values could match by chance now and then, but hardly twenty times
    // in a row.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(tool()->getABTestForFirstLaunchRandom("abKey", 1, 1000000), first) << "not drawn again";
        EXPECT_EQ(tool()->getABCTestForFirstLaunchRandom("abcKey", values, 8), picked);
    }
    EXPECT_TRUE(QuorvidFile::getInstance()->isFirstLaunchGame());
    // The singletons are reset while the store stays, so the values checked below can only come
    // from the store.
    relaunch();
    EXPECT_FALSE(QuorvidFile::getInstance()->isFirstLaunchGame());
    EXPECT_EQ(tool()->getABTestForFirstLaunchRandom("abKey", 1, 1000000), first);
    EXPECT_EQ(tool()->getABCTestForFirstLaunchRandom("abcKey", values, 8), picked);
    // The 0 lies outside the asked range 5 to 9: a key without a stored draw is answered with 0
    // once the first run is over.
    EXPECT_EQ(tool()->getABTestForFirstLaunchRandom("neverDrawn", 5, 9), 0) << "a later run draws nothing";
}

// The clock is set by hand, so every interval is exact and the test never waits.
TEST_F(QuorvidToolTest, StopwatchesAndDaysSinceTheFirstLaunchFollowTheClock) {
    engine::Clock& clock = engine::Clock::getInstance();
    clock.setUnixTimeForTest(1800000000);
    EXPECT_EQ(tool()->getIntervalTimeForStart("GameTotalTime"), 0) << "never started";
    tool()->setStartTime("GameTotalTime");
    // 42.9 seconds have passed; the result is cut to whole seconds, not rounded to 43.
    clock.setUnixTimeForTest(1800000042.9);
    EXPECT_EQ(tool()->getIntervalTimeForStart("GameTotalTime"), 42);
    EXPECT_EQ(tool()->getIntervalTimeForStart("GameTotalTime"), 42) << "reading does not stop it";
    tool()->resetStartTime("GameTotalTime");
    // After a reset the name answers 0 again, just like one that was never started.
    EXPECT_EQ(tool()->getIntervalTimeForStart("GameTotalTime"), 0);
    EXPECT_EQ(tool()->getIntervalTimeMsecForStart("ClickSkipAnimTime"), 0);
    // Starting at five seconds instead of zero shows that the start is subtracted: the answer must
    // be 250, not 5250.
    clock.setProcessorClockForTest(5 * CLOCKS_PER_SEC);
    tool()->setStartTimeMsec("CurShootTime");
    // A quarter of CLOCKS_PER_SEC is 250 milliseconds of processor time, whatever the platform's
    // tick rate.
    clock.advanceProcessorClock(CLOCKS_PER_SEC / 4);
    EXPECT_EQ(tool()->getIntervalTimeMsecForStart("CurShootTime"), 250);

    // The first launch is stored both in minutes and in seconds; 1800000000 / 60 divides evenly,
    // so the two name the same moment.
    QuorvidFile::getInstance()->setFirstLaunchMin(1800000000 / 60);
    QuorvidFile::getInstance()->setFirstLaunchSec(1800000000);
    const struct {
        int64_t minutesLater;
        // Days count from 1 in blocks of 1440 minutes from the first launch, not by calendar date.
        // This launch is at 08:00 UTC, so 1439 minutes later it is already the next date but still
        // day 1.
        int day;
    } days[] = {{0, 1}, {1439, 1}, {1440, 2}, {2880, 3}};
    for (const auto& d : days) {
        const int64_t now = 1800000000 - 1800000000 % 60 + d.minutesLater * 60;
        clock.setUnixTimeForTest(static_cast<double>(now));
        EXPECT_EQ(tool()->getIntervalDayForFirstLaunch(), d.day) << d.minutesLater;
    }
    // The fixture's TearDown names only the app singletons and the Java side, so the test puts the
    // clock back itself.
    engine::Clock::resetForTest();
}

TEST_F(QuorvidToolTest, NamePartsSplitAtTheLastSeparatorAndDot) {
    // Without a dot the whole name comes back, so a caller can't take an empty suffix as the sign
    // of a missing one.
    EXPECT_EQ(QuorvidTool::getSuffix("noDot"), "noDot");
    EXPECT_EQ(QuorvidTool::getSuffix("a.b.c"), "c");
    EXPECT_EQ(QuorvidTool::getFileNameNoSuffix("a.b.c"), "a.b");
    // Slash and backslash both count as separators, even mixed in one path, and the last of either
    // decides.
    EXPECT_EQ(QuorvidTool::getFileNameForPath("dir/sub\\file.png"), "file.png");
    EXPECT_EQ(QuorvidTool::getFileNameForPath("plain"), "plain");
    EXPECT_TRUE(QuorvidTool::isPath("a\\b"));
    EXPECT_FALSE(QuorvidTool::isPath("ab"));
}

// Gives each test its own folder as the writable path, so unpacked files land where the test can
// see and remove them.
class QuorvidToolFilesTest : public QuorvidToolTest {
protected:
    void SetUp() override {
        QuorvidToolTest::SetUp();
        // mkdtemp() needs the six X at the end and writes the real name over them in this same
        // string.
        _folder = "/tmp/test_sdk_tool_XXXXXX";
        ASSERT_NE(mkdtemp(_folder.data()), nullptr);
        engine::FileUtils::getInstance()->setWritablePath(_folder + "/");
    }
    void TearDown() override {
        // The folder goes while the FileUtils instance set up for it still exists; the base class
        // is torn down last, in the reverse order of SetUp().
        engine::FileUtils::getInstance()->removeDirectory(_folder + "/");
        engine::FileUtils::resetForTest();
        QuorvidToolTest::TearDown();
    }
    // Kept without a trailing slash; users add "/" where a call takes a folder.
    std::string _folder;
};

TEST_F(QuorvidToolFilesTest, AFolderListsItsFilesByFullPathAndTheCurrentFolderStays) {
    auto* files = engine::FileUtils::getInstance();
    files->writeStringToFile("1", _folder + "/one.txt");
    files->writeStringToFile("2", _folder + "/two.txt");
    // A subfolder stands among the files to show that only files are returned.
    files->createDirectory(_folder + "/sub/");
    char before[PATH_MAX];
    // The working directory belongs to the whole process, so a listing that moved it would break
    // relative paths elsewhere.
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    const std::vector<std::string> found = QuorvidTool::getFilePathVector(_folder);
    // Compared as sets, because the order in which a folder yields its entries is not fixed.
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()),
              (std::set<std::string>{_folder + "/one.txt", _folder + "/two.txt"}));
    char after[PATH_MAX];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
    EXPECT_TRUE(QuorvidTool::getFilePathVector(_folder + "/missing").empty());
}

// A stored (uncompressed) zip of the named files, written by hand: local
// headers, then the central directory, then its end record.
std::string storedZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Zip numbers are little-endian: the low byte goes first, and higher bits than the lowest 16
    // are dropped.
    auto u16 = [](std::string& s, uint32_t v) { s += char(v & 0xff); s += char((v >> 8) & 0xff); };
    // The low half goes first, so 0x04034b50 is written as 50 4b 03 04, the familiar "PK" mark.
    auto u32 = [&](std::string& s, uint32_t v) { u16(s, v & 0xffff); u16(s, v >> 16); };
    std::string body, central;
    for (const auto& [name, data] : entries) {
        const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
        // Taken before the header is appended: it is where this entry's local header starts, and
        // the central record must repeat it. After "res/" with no data the next offset is 34, a
        // 30-byte header and 4 name bytes.
        const uint32_t offset = static_cast<uint32_t>(body.size());
        u32(body, 0x04034b50); u16(body, 20); u16(body, 0); u16(body, 0); u16(body, 0); u16(body, 0);
        // Both sizes are the same because stored data is not compressed.
        u32(body, crc); u32(body, data.size()); u32(body, data.size()); u16(body, name.size()); u16(body, 0);
        body += name + data;
        // The central record repeats the entry's CRC, sizes and name length; its last number is
        // the offset of the local header.
        u32(central, 0x02014b50); u16(central, 20); u16(central, 20); u16(central, 0); u16(central, 0);
        u16(central, 0); u16(central, 0); u32(central, crc); u32(central, data.size()); u32(central, data.size());
        u16(central, name.size()); u16(central, 0); u16(central, 0); u16(central, 0); u16(central, 0);
        u32(central, 0); u32(central, offset);
        central += name;
    }
    std::string zip = body + central;
    // The end record gives the entry count twice, then the size of the central directory and where
    // it starts, which is right after the local part. For {"res/", "res/a.txt"} with "alpha" that
    // is 105 bytes at offset 78.
    u32(zip, 0x06054b50); u16(zip, 0); u16(zip, 0); u16(zip, entries.size()); u16(zip, entries.size());
    u32(zip, central.size()); u32(zip, body.size()); u16(zip, 0);
    return zip;
}

// loadZIP() finds the archive through the search path, works on a copy in the writable folder and
// deletes that copy, so the packaged archive remains for the next load.
TEST_F(QuorvidToolFilesTest, AZipUnpacksBesideItselfAndIsDeletedAndAgainOnTheNextLoad) {
    auto* files = engine::FileUtils::getInstance();
    const std::string packaged = _folder + "/package";
    files->createDirectory(packaged + "/");
    files->addSearchPath(packaged + "/");
    files->writeStringToFile(storedZip({{"res/", ""}, {"res/a.txt", "alpha"}}), packaged + "/pack.zip");
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        EXPECT_TRUE(tool()->loadZIP("pack.zip", ""));
        EXPECT_EQ(files->getStringFromFile(_folder + "/res/a.txt"), "alpha");
        EXPECT_FALSE(files->isFileExist(_folder + "/pack.zip")) << "the copy is deleted once unpacked";
        // The next round must read "alpha" again, which proves that an unpack replaces a file
        // already there.
        files->writeStringToFile("changed", _folder + "/res/a.txt");
    }
    EXPECT_FALSE(tool()->loadZIP("absent.zip", ""));
}

TEST_F(QuorvidToolFilesTest, AnEntryNameThatLeavesTheFolderRefusesTheWholeArchive) {
    auto* files = engine::FileUtils::getInstance();
    // Three ways out: straight up, an absolute path, and one that goes down one folder and then up
    // two.
    for (const char* name : {"../escape.txt", "/abs.txt", "ok/../../escape.txt"}) {
        SCOPED_TRACE(name);
        const std::string zipPath = _folder + "/bad.zip";
        // The good entry comes first, so its absence shows that the names are checked before
        // anything is written.
        files->writeStringToFile(storedZip({{"fine.txt", "f"}, {name, "evil"}}), zipPath);
        EXPECT_FALSE(tool()->unCompress(zipPath, ""));
        EXPECT_FALSE(files->isFileExist(_folder + "/fine.txt")) << "nothing written";
        // The folder sits directly in /tmp, so one level up from it is this path.
        EXPECT_FALSE(files->isFileExist("/tmp/escape.txt"));
        EXPECT_FALSE(files->isFileExist("/abs.txt"));
    }
    EXPECT_FALSE(tool()->unCompress("", ""));
    EXPECT_FALSE(tool()->unCompress(_folder + "/none.zip", ""));
}

// Each step an unpack can stop at logs its own line, naming the entry or the
// file; a failed unpack places nothing (what stood there stays) and only a
// whole unpack deletes the zip. The right password unpacks an archive locked
// by the system's zip tool or with AES; a wrong one is refused at the open or
// by the CRC.
TEST_F(QuorvidToolFilesTest, AnUnpackLogsTheStepItStoppedAtAndPlacesNothingOnFailure) {
    auto* files = engine::FileUtils::getInstance();
    // Returns the archive as bytes and removes the scratch file, so that cases can carry archives
    // as plain strings.
    const auto written = [&](const ZipEntries& entries) {
        const std::string scratch = _folder + "/scratch.zip";
        makeZip(scratch, entries);
        const std::string bytes = files->getStringFromFile(scratch);
        files->removeFile(scratch);
        return bytes;
    };
    // The archive with one byte changed: the last of the n-th occurrence of at.
    const auto damaged = [](std::string zip, const std::string& at, size_t n) {
        // n counts from zero. The flipped bit turns the "y" of "second entry" into "Y", which
        // breaks the CRC but no length; without a match the archive stays as it was.
        size_t pos = zip.find(at);
        while (pos != std::string::npos && n-- > 0) pos = zip.find(at, pos + 1);
        if (pos != std::string::npos) zip[pos + at.size() - 1] ^= 0x20;
        return zip;
    };
    const std::string locked = toolLockedArchive(_folder);
    const std::string aesLocked = aesLockedArchive(_folder + "/aes.zip");
    ZipEntries tiny;
    // The "<=" makes one entry more than the limit.
    for (size_t i = 0; i <= QuorvidTool::kMaxPackEntries; ++i)
        tiny.emplace_back(std::to_string(i) + ".png", "p");
    const std::string crowded = written(tiny);
    // In the failing cases the first entry is sound and the second one fails, so an unpack has to
    // leave no trace of "first.txt" either.
    const std::string twoStored = storedZip({{"first.txt", "one"}, {"b.txt", "second entry"}});
    const std::string openFails = "can not open file hi.txt";
    struct Case {
        const char* what;
        std::string zip;
        std::string password;
        std::string inTheWay;  // a folder (ending in "/") or a file made first
        bool unpacked;
        std::vector<std::string> lines;    // the tool's line, any one of them; "%s": the case's folder
        std::vector<std::string> present;  // what the case's folder holds afterwards
    };
    const Case cases[] = {
        {"the right password", locked, kLockedPassword, "", true, {"end uncompressing"}, {"hi.txt"}},
        {"the right password, AES", aesLocked, kLockedPassword, "", true, {"end uncompressing"}, {"hi.txt"}},
        // Refused by the check bytes at the open, or, when they match by chance, by the CRC.
        {"a wrong password",
         locked,
         "pasS",
         "",
         false,
         {openFails, "can not read zip file hi.txt, error code is " + std::to_string(ZIP_ER_CRC)},
         {"pack.zip"}},
        {"a wrong password, AES",
         aesLocked,
         "pasS",
         "",
         false,
         {openFails, "can not read zip file hi.txt, error code is " + std::to_string(ZIP_ER_CRC)},
         {"pack.zip"}},
        {"no password", locked, "", "", false, {openFails}, {"pack.zip"}},
        {"more entries than a pack may hold",
         crowded,
         "",
         "",
         false,
         {"can not read file info"},
         {"pack.zip"}},
        {"a folder where a file goes",
         twoStored,
         "",
         "b.txt/",
         false,
         {"can not open destination file %s/b.txt"},
         {"b.txt", "pack.zip"}},
        {"a file where a folder goes",
         written({{"first.txt", "one"}, {"sub/", ""}}),
         "",
         "sub",
         false,
         {"can not create directory %s/sub/"},
         {"pack.zip", "sub"}},
        {"damaged data",
         damaged(twoStored, "second entry", 0),
         "",
         "",
         false,
         {"can not read zip file b.txt, error code is " + std::to_string(ZIP_ER_CRC)},
         {"pack.zip"}},
        // The central directory is read whole at the open: a damaged record refuses the archive there.
        {"a damaged first record",
         damaged(twoStored, "PK\x01\x02", 0),
         "",
         "",
         false,
         {"can not open downloaded zip file %s/pack.zip"},
         {"pack.zip"}},
        {"a damaged next record",
         damaged(twoStored, "PK\x01\x02", 1),
         "",
         "",
         false,
         {"can not open downloaded zip file %s/pack.zip"},
         {"pack.zip"}},
    };
    QuorvidTool::SetLogMode(true);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // One folder per case keeps leftovers apart; the index in the name is used again by the
        // content checks at the end.
        const std::string folder = _folder + "/case" + std::to_string(i);
        ASSERT_TRUE(files->createDirectory(folder + "/"));
        files->writeStringToFile(c.zip, folder + "/pack.zip");
        if (!c.inTheWay.empty() && c.inTheWay.back() == '/')
            files->createDirectory(folder + "/" + c.inTheWay);
        if (!c.inTheWay.empty() && c.inTheWay.back() != '/')
            files->writeStringToFile("x", folder + "/" + c.inTheWay);
        // Starts after the case's own files are made, so the captured lines belong to the unpack.
        engine::LogCapture log;
        EXPECT_EQ(tool()->unCompress(folder + "/pack.zip", c.password), c.unpacked);
        const auto logs = [&](std::string line) {
            if (const size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, folder);
            // Beginning at the bracket that closes the log prefix makes the message match as a
            // whole, not just its last words.
            const std::string tail = "】: " + line;
            return std::any_of(log.lines().begin(), log.lines().end(), [&](const std::string& logged) {
                return logged.size() >= tail.size() &&
                       logged.compare(logged.size() - tail.size(), tail.size(), tail) == 0;
            });
        };
        // One expected line is enough, since a wrong password may fail at either of two steps.
        EXPECT_TRUE(std::any_of(c.lines.begin(), c.lines.end(), logs))
            << "no line ending in: " << c.lines.front();
        // Files, and the folders' contents; a folder counts by its name only.
        std::vector<std::string> left;
        // Paths come back in full, with folders marked by a trailing slash; the cut removes the
        // case's folder and its slash.
        for (const std::string& path : files->listFiles(folder + "/")) {
            const std::string name = path.substr(folder.size() + 1);
            if (name.back() != '/') {
                left.push_back(name);
                continue;
            }
            const auto inside = files->listFiles(path);
            // An empty folder counts under its bare name, so the "b.txt/" put in the way shows up
            // as "b.txt".
            if (inside.empty()) left.push_back(name.substr(0, name.size() - 1));
            for (const std::string& nested : inside) left.push_back(nested.substr(folder.size() + 1));
        }
        // Vectors compare in order, so each case must name its files in the order listFiles()
        // gives them.
        EXPECT_EQ(left, c.present) << "nothing placed or half-written, the zip kept on failure";
    }
    // These paths rely on the two right-password cases staying first in the table.
    EXPECT_EQ(files->getStringFromFile(_folder + "/case0/hi.txt"), kLockedContent);
    EXPECT_EQ(files->getStringFromFile(_folder + "/case1/hi.txt"), kLockedContent);
    QuorvidTool::SetLogMode(false);
}

}  // namespace
