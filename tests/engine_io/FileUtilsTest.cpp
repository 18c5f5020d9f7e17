/*
 * Tests the engine's file layer against real folders on disk: how a short name becomes a full path
 * through ordered search paths, when remembered hits and misses are dropped, how a package hook
 * redirects and deciphers reads, and how writes survive a failure or a killed process. The tests
 * work on the FileUtils singleton, whose search paths, lookup cache and hook persist between
 * calls. Many checks depend on what an earlier lookup left in the cache, so the order of steps
 * matters.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "IoTestSupport.h"
#include "engine/base/Log.h"

using engine::FileUtils;

namespace {

// Lists a folder by last name component. The search starts at size() - 2 to step over a folder's
// trailing slash: for "w/sub/" it begins at index 4, finds the slash at 1 and yields "sub/"; for
// "w/a.txt" it yields "a.txt".
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& p : FileUtils::getInstance()->listFiles(dir))
        names.push_back(p.substr(p.find_last_of('/', p.size() - 2) + 1));
    return names;
}

}  // namespace

class FileUtilsTest : public IoTest {};

TEST_F(FileUtilsTest, NamesResolveAlongTheSearchPathsInOrder) {
    putAsset("hd/a.png", "hd-a");
    putAsset("a.png", "root-a");
    putAsset("b.png", "root-b");
    putAsset("ui/c.png", "root-ui-c");
    putFile(writable() + "hot/d.png", "hot-d");
    putFile(writable() + "hot/a.png", "hot-a");
    FileUtils* fu = FileUtils::getInstance();
    // The default root is added behind the given paths, so this gives hd/ and then the root; the
    // path added next goes behind both.
    fu->setSearchPaths({"hd"});
    fu->addSearchPath(writable() + "hot");

    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{"assets/hd/", "assets/", writable() + "hot/"}));
    const struct {
        const char* name;
        std::string fullPath;
        const char* bytes;
    } cases[] = {
        {"a.png", "assets/hd/a.png", "hd-a"},  // the first path that has it wins
        {"b.png", "assets/b.png", "root-b"},   // the default root stands after the given paths
        {"ui/c.png", "assets/ui/c.png", "root-ui-c"},
        {"d.png", writable() + "hot/d.png", "hot-d"},  // an absolute search path at the end
        {"assets/b.png", "assets/b.png", "root-b"},    // a packaged name is a full path already
        {"missing.png", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fu->fullPathForFilename(c.name), c.fullPath);
        EXPECT_EQ(fu->isFileExist(c.name), !c.fullPath.empty());
        EXPECT_EQ(fu->getStringFromFile(c.name), c.bytes);
    }
    // 4 is the length of "hd-a"; the root's copy, "root-a", has 6 bytes, so the size too comes
    // from the first match.
    EXPECT_EQ(fu->getFileSize("a.png"), 4);
    EXPECT_EQ(fu->getFileSize("missing.png"), -1);
    EXPECT_TRUE(fu->isDirectoryExist("ui"));
    EXPECT_FALSE(fu->isDirectoryExist("nope"));
}

TEST_F(FileUtilsTest, ChangingTheSearchPathsClearsTheLookupCache) {
    putAsset("small/a.png", "small");
    putAsset("a.png", "root");
    FileUtils* fu = FileUtils::getInstance();
    // This lookup leaves a cached result; without it the next check would pass even if adding a
    // path kept old results.
    EXPECT_EQ(fu->fullPathForFilename("a.png"), "assets/a.png");

    fu->addSearchPath("assets/small", true);  // a packaged folder put in front
    EXPECT_EQ(fu->getSearchPaths().front(), "assets/small/");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), "assets/small/a.png");

    fu->setSearchPaths({});
    EXPECT_EQ(fu->fullPathForFilename("a.png"), "assets/a.png");

    fu->insertSearchPath("small", 0);
    EXPECT_EQ(fu->fullPathForFilename("a.png"), "assets/small/a.png");

    // A file removed behind the cache's back is still found until the cache is purged.
    ASSERT_TRUE(fu->removeFile(packageDir() + "small/a.png"));
    EXPECT_EQ(fu->fullPathForFilename("a.png"), "assets/small/a.png");
    fu->purgeCachedEntries();
    EXPECT_EQ(fu->fullPathForFilename("a.png"), "assets/a.png");

    // A miss made before a folder was created through the file utilities is
    // forgotten: a file that appears with it is found.
    EXPECT_EQ(fu->fullPathForFilename("late.png"), "");
    putAsset("late.png", "x");
    EXPECT_EQ(fu->fullPathForFilename("late.png"), "assets/late.png");
}

TEST_F(FileUtilsTest, ANameFoundMissingIsRememberedUntilAFileMayHaveLanded) {
    FileUtils* fu = FileUtils::getInstance();
    putAsset("keep.png", "x");  // the package folder exists
    // Rows run in order on the same folders: the rename row moves the save.dat that the first row
    // wrote. found tells whether the action must make a remembered miss be looked up again.
    const struct {
        const char* what;
        std::function<void()> land;
        bool found;  // afterwards
    } events[] = {
        {"a save written beside the search paths", [this, fu] { fu->writeStringToFile("s", writable() + "save.dat"); },
         false},
        {"search paths set", [fu] { fu->setSearchPaths({}); }, true},
        {"search path added", [fu] { fu->addSearchPath("extra"); }, true},
        {"a file written in a search path", [this, fu] { fu->writeStringToFile("s", packageDir() + "w.dat"); }, true},
        {"a file renamed into one", [this, fu] { fu->renameFile(writable() + "save.dat", packageDir() + "r.dat"); },
         true},
        {"a folder made in one", [this, fu] { fu->createDirectory(packageDir() + "sub/"); }, true},
        {"missing names forgotten", [fu] { fu->forgetMissingFiles(); }, true},
    };
    for (const auto& event : events) {
        // The row's index, taken from its address in the array, gives a fresh name per row, so no
        // earlier row's file or cached miss can affect the result. The loop variable must stay a
        // reference; a copy would lie outside the array.
        const std::string name = std::string("late_") + std::to_string(&event - events) + ".png";
        EXPECT_EQ(fu->fullPathForFilename(name), "") << event.what;
        EXPECT_FALSE(fu->isFileExist(name)) << event.what;
        // Copied in behind the file utilities' back: still missing.
        std::ofstream(packageDir() + name) << "x";
        EXPECT_EQ(fu->fullPathForFilename(name), "") << event.what;
        EXPECT_EQ(fu->fullPathForFilename("keep.png"), "assets/keep.png") << event.what;
        event.land();
        EXPECT_EQ(fu->fullPathForFilename(name), event.found ? "assets/" + name : "") << event.what;
    }
}

// The asset-package index hook: remapped names and enciphered files.
class XorPackage : public engine::AssetPackageHook {
public:
    // Gets folder and file name apart and rewrites them in place: "assets/ui/" + "a.png" becomes
    // "assets/p/" + "7f.bin". Other names pass unchanged but are recorded too.
    void remapDirAndFile(std::string& dir, std::string& file) override {
        lookups.push_back(dir + file);
        if (dir == "assets/ui/" && file == "a.png") {
            dir = "assets/p/";
            file = "7f.bin";
        }
    }
    // Returning false leaves out untouched, and the caller has to read the file itself.
    bool cachedData(const std::string& fullPath, std::vector<uint8_t>* out) override {
        auto it = cache.find(fullPath);
        if (it == cache.end()) return false;
        *out = it->second;
        return true;
    }
    bool needsDecode(const std::string& fullPath) override { return fullPath == "assets/p/7f.bin"; }
    // XOR with a fixed byte undoes itself, so the test enciphers its asset with the same
    // operation: 'P' (0x50) becomes 0x0A and comes back as 0x50. The counter shows how many reads
    // really needed decoding.
    void decode(uint8_t* bytes, size_t length) override {
        ++decodes;
        for (size_t i = 0; i < length; ++i) bytes[i] ^= 0x5A;
    }
    // Stored under the path after remapping, the same key that cachedData looks up.
    void storeDecoded(const std::string& fullPath, const std::vector<uint8_t>& bytes) override {
        cache[fullPath] = bytes;
    }
    std::vector<std::string> lookups;
    std::map<std::string, std::vector<uint8_t>> cache;
    int decodes = 0;
};

TEST_F(FileUtilsTest, AssetPackageHookRemapsLookupsAndDeciphersReads) {
    std::string ciphered = "PNGDATA";
    for (char& ch : ciphered) ch = static_cast<char>(ch ^ 0x5A);
    putAsset("p/7f.bin", ciphered);
    putAsset("plain.txt", "plain");
    XorPackage hook;
    FileUtils* fu = FileUtils::getInstance();
    // The hook is passed as a plain pointer to a local, so it has to be unset before the test
    // returns.
    fu->setAssetPackageHook(&hook);

    EXPECT_EQ(fu->fullPathForFilename("ui/a.png"), "assets/p/7f.bin");
    EXPECT_EQ(hook.lookups.front(), "assets/ui/a.png");
    EXPECT_EQ(fu->getStringFromFile("ui/a.png"), "PNGDATA");
    EXPECT_EQ(fu->getStringFromFile("ui/a.png"), "PNGDATA");
    EXPECT_EQ(hook.decodes, 1);  // the second read came from the hook's cache
    EXPECT_EQ(fu->getStringFromFile("plain.txt"), "plain");
    EXPECT_EQ(hook.decodes, 1);

    fu->setAssetPackageHook(nullptr);
    // The earlier result must go with the hook: this test puts no file at assets/ui/a.png, so the
    // name has no match now.
    EXPECT_EQ(fu->fullPathForFilename("ui/a.png"), "");
}

TEST_F(FileUtilsTest, WritesReplaceTheFileWholeAndLeaveNoTemporaryFile) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string path = writable() + "save.dat";
    ASSERT_TRUE(fu->writeStringToFile("old content", path));
    // Shorter than the first content, so overwriting in place without truncation would leave "new
    // content" and fail the check.
    ASSERT_TRUE(fu->writeStringToFile("new", path));
    EXPECT_EQ(readDisk(path), "new");
    EXPECT_EQ(filesIn(writable()), (std::vector<std::string>{"save.dat"}));

    ASSERT_TRUE(fu->writeDataToFile(std::vector<uint8_t>{}, path));
    EXPECT_TRUE(fu->isFileExist(path));
    EXPECT_EQ(fu->getFileSize(path), 0);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(fu->readFile(path, &bytes));  // empty, but there
    EXPECT_FALSE(fu->readFile(writable() + "none.dat", &bytes));
}

TEST_F(FileUtilsTest, AFailedWriteKeepsTheOldFileAndRemovesItsTemporary) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string path = writable() + "save.dat";
    ASSERT_TRUE(fu->writeStringToFile("old content", path));

    // The disk "fills up" half way through the write.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Just the soft limit drops, to 4096 bytes against a write of 100000. The hard limit stays, so
    // the process may raise the soft one again.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    engine::LogCapture capture;
    const bool ok = fu->writeStringToFile(std::string(100000, 'x'), path);
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(ok);
    EXPECT_TRUE(capture.contains("save.dat"));
    EXPECT_EQ(readDisk(path), "old content");
    EXPECT_EQ(filesIn(writable()), (std::vector<std::string>{"save.dat"}));

    // No folder: nothing is written anywhere.
    EXPECT_FALSE(fu->writeStringToFile("x", writable() + "no/such/folder/f.txt"));
    EXPECT_FALSE(fu->isDirectoryExist(writable() + "no"));
}

TEST_F(FileUtilsTest, TemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string save = writable() + "save.dat";
    ASSERT_TRUE(fu->writeStringToFile("old content", save));
    // A process killed in the middle of a write (by the file size limit).
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A forked child inherits signal actions, and the test above leaves SIGXFSZ ignored in its
        // process; the default is needed here so that the signal kills the child in mid-write.
        signal(SIGXFSZ, SIG_DFL);
        rlimit none{0, 0}, small{4096, 4096};
        setrlimit(RLIMIT_CORE, &none);
        setrlimit(RLIMIT_FSIZE, &small);
        fu->writeStringToFile(std::string(100000, 'x'), save);
        // Reached if the write did not kill the child; the parent then sees a normal exit and
        // stops at WIFSIGNALED. _exit skips the exit handlers and buffered output copied from the
        // parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(filesIn(writable()).size(), 2u) << "the killed write left its temporary file";

    const std::string hot = writable() + "hot_assets/";
    ASSERT_TRUE(fu->createDirectory(hot));
    // A stale name ends in ".tmp-" and exactly six letters or digits: "a1B2c3" fits, "1" and
    // "abcdefg" have the wrong length, and "ab_d.f" has six characters but two are neither letter
    // nor digit. The stale row under hot_assets/ makes the cleanup go down into subfolders.
    const struct {
        std::string path;
        bool stale;
    } files[] = {
        {hot + "lv1.lvdat.tmp-a1B2c3", true},
        {writable() + "UserDefault.xml.tmp-ZZZZZZ", true},
        {writable() + "notes.tmp-1", false},          // not what mkstemp makes
        {writable() + "notes.tmp-abcdefg", false},
        {writable() + "notes.tmp-ab_d.f", false},
        {writable() + "data.tmp", false},
        {hot + "lv2.lvdat", false},
    };
    for (const auto& f : files) putFile(f.path, "x");
    ASSERT_TRUE(fu->createDirectory(writable() + "folder.tmp-abcdef"));  // folders are not ours
    // An unpack killed while staging, and a folder only named alike.
    putFile(hot + ".unpack-Q1w2E3/new/lv3.lvdat", "x");
    ASSERT_TRUE(fu->createDirectory(hot + ".unpack-Q1w2E3x"));

    // Four: the killed write's file, the two stale rows, and the .unpack-Q1w2E3 folder, which
    // counts once with its contents.
    EXPECT_EQ(fu->removeStaleTemporaryFiles(), 4u);
    for (const auto& f : files) EXPECT_EQ(fu->isFileExist(f.path), !f.stale) << f.path;
    EXPECT_TRUE(fu->isDirectoryExist(writable() + "folder.tmp-abcdef"));
    EXPECT_FALSE(fu->isDirectoryExist(hot + ".unpack-Q1w2E3"));
    EXPECT_TRUE(fu->isDirectoryExist(hot + ".unpack-Q1w2E3x"));
    EXPECT_EQ(readDisk(save), "old content");
    EXPECT_EQ(fu->removeStaleTemporaryFiles(), 0u);
}

TEST_F(FileUtilsTest, FoldersAreCreatedListedRenamedAndRemoved) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string root = writable() + "a/b/c/";
    ASSERT_TRUE(fu->createDirectory(root));
    EXPECT_TRUE(fu->isDirectoryExist(root));
    ASSERT_TRUE(fu->writeStringToFile("1", root + "one.txt"));
    ASSERT_TRUE(fu->createDirectory(root + "sub"));
    EXPECT_EQ(fu->listFiles(root), (std::vector<std::string>{root + "one.txt", root + "sub/"}));

    ASSERT_TRUE(fu->renameFile(root, "one.txt", "two.txt"));
    EXPECT_FALSE(fu->isFileExist(root + "one.txt"));
    EXPECT_EQ(fu->getStringFromFile(root + "two.txt"), "1");

    // The folder still holds b/c/ with a file and a subfolder, so the removal has to be recursive.
    ASSERT_TRUE(fu->removeDirectory(writable() + "a/"));
    EXPECT_FALSE(fu->isDirectoryExist(writable() + "a"));
    EXPECT_FALSE(fu->removeFile(root + "two.txt"));
}

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithASeparator) {
    FileUtils* fu = FileUtils::getInstance();
    // The path is given without its slash and the test makes no such folder itself, so both the
    // separator and the folder come from this call.
    fu->setWritablePath(tempDir() + "w2");
    EXPECT_EQ(fu->getWritablePath(), tempDir() + "w2/");
    EXPECT_TRUE(fu->isDirectoryExist(tempDir() + "w2"));
}
