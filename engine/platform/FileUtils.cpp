/*
 * Resolves names to full paths through an ordered list of search paths, reads whole files, and
 * writes them by way of a temporary file and a rename. A full path may begin with a relative
 * resource root; diskPathFor() turns it into the path handed to the system, while the static disk
 * helpers take system paths directly. Lookup answers, found and missing, are cached under one
 * mutex: changing roots, search paths or the hook clears both kinds, a write landing under a
 * search path clears the misses. Queued writes run the same disk code, and setWritablePath() and
 * removeDirectory() drain that queue first.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"
#include "engine/platform/FileLookupGeneration.h"
#include "engine/platform/FileWriteQueue.h"

namespace fs = std::filesystem;

namespace engine {

std::unique_ptr<FileUtils> FileUtils::s_instance;

namespace {

// Whole-file reads larger than this are refused.
constexpr long long kMaxReadBytes = 1024LL * 1024 * 1024;

// An empty string stays empty, so an unset folder does not turn into "/", the root of the file
// system.
std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

// stat follows symbolic links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Gives a name that can be opened as a folder whatever the path: "save/a.txt" gives "save",
// "/a.txt" gives "/" and a bare "a.txt" gives ".".
std::string parentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The default writable folder belongs to the process that made it: it goes when
// the process ends, whichever FileUtils instance asked for it.
class DefaultWritableFolder {
public:
    ~DefaultWritableFolder() {
        // An empty path means no default folder was made in this process. The error_code form of
        // remove_all below keeps a failed removal from throwing out of a destructor.
        if (_path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    void made(const std::string& path) { _path = path; }

private:
    std::string _path;
};

DefaultWritableFolder& defaultWritableFolder() {
    static DefaultWritableFolder folder;
    return folder;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!s_instance) s_instance.reset(new FileUtils());
    return s_instance.get();
}

void FileUtils::resetForTest() {
    // Writes still queued belong to the instance going away.
    FileWriteQueue::shared().drain();
    s_instance.reset(new FileUtils());
}

FileUtils::FileUtils() {
    // Caches filled from an earlier instance's lookups go stale here, because the new instance
    // starts with the resource root as its one search path.
    fileLookupChanged();
    _searchPaths.push_back(_defaultResRootPath);
}

// ---- roots ---------------------------------------------------------------------

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    // The old root is kept for comparison, so that a search path entry equal to it follows the
    // change.
    const std::string old = _defaultResRootPath;
    _defaultResRootPath = withSlash(path);
    for (auto& sp : _searchPaths)
        if (sp == old) sp = _defaultResRootPath;
    purgeCachedEntries();
}

void FileUtils::setPackagedAssetsFolder(const std::string& folder) {
    _packagedAssetsFolder = withSlash(folder);
    purgeCachedEntries();
}

void FileUtils::setWritablePath(const std::string& path) {
    // Writes still queued land in the folder they were meant for.
    FileWriteQueue::shared().drain();
    // An empty path is accepted: it creates nothing here and makes the next getWritablePath()
    // build the default folder.
    _writablePath = withSlash(path);
    if (!_writablePath.empty()) createDirectory(_writablePath);
}

// Builds the default folder on first use and remembers it. With TMPDIR set to "/var/tmp" and
// process id 42 the result is "/var/tmp/engine_writable_42/"; the id keeps processes running side
// by side apart.
std::string FileUtils::getWritablePath() const {
    if (_writablePath.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string base = (tmp && *tmp) ? tmp : "/tmp";
        _writablePath = withSlash(withSlash(base) + "engine_writable_" + std::to_string(::getpid()));
        createDirectory(_writablePath);
        // Only this default folder is registered for removal at process end; one given to
        // setWritablePath() stays on disk.
        defaultWritableFolder().made(_writablePath);
    }
    return _writablePath;
}

// ---- search paths ----------------------------------------------------------------

std::string FileUtils::normaliseSearchPath(const std::string& path) const {
    // With the root "res/", an empty path gives "res/", "hd" gives "res/hd/", and "/data/hd" just
    // gains its slash. The trailing slash matters: lookups join a search path and a name without
    // adding one.
    if (path.empty()) return _defaultResRootPath;
    if (isAbsolutePath(path)) return withSlash(path);
    return withSlash(_defaultResRootPath + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    bool hasRoot = false;
    for (const auto& p : paths) {
        std::string full = normaliseSearchPath(p);
        if (full == _defaultResRootPath) hasRoot = true;
        _searchPaths.push_back(std::move(full));
    }
    // The resource root is searched even when the caller leaves it out, but last, so the listed
    // folders win over it.
    if (!hasRoot) _searchPaths.push_back(_defaultResRootPath);
    purgeCachedEntries();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    insertSearchPath(path, front ? 0 : _searchPaths.size());
}

void FileUtils::insertSearchPath(const std::string& path, size_t index) {
    const std::string full = normaliseSearchPath(path);
    // A path already present is not added twice.
    if (std::find(_searchPaths.begin(), _searchPaths.end(), full) != _searchPaths.end()) return;
    // An index past the end appends: index 9 in a list of two becomes 2.
    index = std::min(index, _searchPaths.size());
    _searchPaths.insert(_searchPaths.begin() + static_cast<long>(index), full);
    purgeCachedEntries();
}

// For changes that can move a name already found, so both caches go. It takes _cacheMutex itself
// and must not be called with that mutex held.
void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    _fullPathCache.clear();
    _missingNames.clear();
    fileLookupChanged();
}

void FileUtils::landed(const std::string& diskPath) const {
    // Saves land beside the search paths, not in them: those keep what was missed.
    const std::string asFolder = withSlash(diskPath);
    for (const auto& sp : _searchPaths) {
        const std::string folder = diskPathFor(sp);
        // Two ways to touch a search path. With the search folder "/w/dl/", the file "/w/dl/a.png"
        // lies inside it and passes the first test; a folder renamed to "/w" contains it and
        // passes the second, compared as "/w/". The added slash keeps "/w/d" from matching
        // "/w/dl/". An empty search folder matches every path.
        if (diskPath.compare(0, folder.size(), folder) == 0 ||
            folder.compare(0, asFolder.size(), asFolder) == 0) {
            forgetMissingFiles();
            return;
        }
    }
}

// Found paths stay cached here; purgeCachedEntries() is what drops them.
void FileUtils::forgetMissingFiles() const {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    _missingNames.clear();
    fileLookupChanged();
}

// The hook can redirect a folder or file name inside lookupInSearchPath(), so both found and
// missing answers depend on which hook is set.
void FileUtils::setAssetPackageHook(AssetPackageHook* hook) {
    _hook = hook;
    purgeCachedEntries();
}

// ---- lookup ------------------------------------------------------------------------

bool FileUtils::isAbsolutePath(const std::string& path) const {
    if (path.empty()) return false;
    if (path[0] == '/') return true;
    // A path under the resource root needs no search even when the root is relative: with the root
    // "res/", "res/a.png" counts as absolute and "a.png" does not.
    return !_defaultResRootPath.empty() &&
           path.compare(0, _defaultResRootPath.size(), _defaultResRootPath) == 0;
}

// Only a relative resource root is replaced. With the root "res/" and the packaged folder
// "/app/assets/", "res/img/a.png" becomes "/app/assets/img/a.png", while "/tmp/a.png" passes
// through. Without a packaged folder the path stays relative, and the system resolves it against
// the working directory.
std::string FileUtils::diskPathFor(const std::string& fullPath) const {
    if (!_defaultResRootPath.empty() && _defaultResRootPath[0] != '/' &&
        fullPath.compare(0, _defaultResRootPath.size(), _defaultResRootPath) == 0) {
        const std::string rest = fullPath.substr(_defaultResRootPath.size());
        if (_packagedAssetsFolder.empty()) return fullPath;
        return _packagedAssetsFolder + rest;
    }
    return fullPath;
}

bool FileUtils::existsOnDisk(const std::string& fullPath) const {
    return isRegularFile(diskPathFor(fullPath));
}

// Splits the name so that the hook sees folder and file apart: "img/a.png" under "res/" becomes
// "res/img/" and "a.png". The hook may rewrite either one, and the path tested and returned is the
// rewritten one.
std::string FileUtils::lookupInSearchPath(const std::string& searchPath, const std::string& filename) const {
    const size_t slash = filename.find_last_of('/');
    std::string dir = searchPath + (slash == std::string::npos ? "" : filename.substr(0, slash + 1));
    std::string file = slash == std::string::npos ? filename : filename.substr(slash + 1);
    if (_hook) _hook->remapDirAndFile(dir, file);
    std::string path = dir + file;
    return existsOnDisk(path) ? path : std::string();
}

// An absolute name comes back unchecked, so a non-empty answer does not prove that the file
// exists; isFileExist() tests such names on disk. Relative names go through the caches and then
// the search paths in order, where the first hit wins.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return filename;
    {
        std::lock_guard<std::mutex> lock(_cacheMutex);
        const auto cached = _fullPathCache.find(filename);
        if (cached != _fullPathCache.end()) return cached->second;
        if (_missingNames.count(filename)) return "";
    }
    // The mutex is not held while the disk is searched, so a slow lookup does not hold up answers
    // already cached.
    for (const auto& sp : _searchPaths) {
        std::string found = lookupInSearchPath(sp, filename);
        if (!found.empty()) {
            std::lock_guard<std::mutex> lock(_cacheMutex);
            _fullPathCache[filename] = found;
            return found;
        }
    }
    std::lock_guard<std::mutex> lock(_cacheMutex);
    // A remembered miss is not looked up again: a file created by other means than this class
    // stays missing until the misses are forgotten or the caches purged.
    _missingNames.insert(filename);
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (filename.empty()) return false;
    if (isAbsolutePath(filename)) return existsOnDisk(filename);
    return !fullPathForFilename(filename).empty();
}

// Asks the disk on each call; unlike file lookups, folder answers are neither cached nor passed
// through the hook.
bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    if (isAbsolutePath(dirPath)) return isDirectory(diskPathFor(dirPath));
    for (const auto& sp : _searchPaths)
        if (isDirectory(diskPathFor(sp + dirPath))) return true;
    return false;
}

// An empty file gives 0; a name not found and a path that is not a regular file both give -1.
long FileUtils::getFileSize(const std::string& filename) const {
    const std::string full = fullPathForFilename(filename);
    if (full.empty()) return -1;
    struct stat st;
    if (::stat(diskPathFor(full).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long>(st.st_size);
}

// ---- reads -------------------------------------------------------------------------

bool FileUtils::readFile(const std::string& filename, std::vector<uint8_t>* out) const {
    out->clear();
    const std::string full = fullPathForFilename(filename);
    if (full.empty()) return false;
    // Data the hook already holds ends the read here, before the disk is touched or any decoding
    // asked for.
    if (_hook && _hook->cachedData(full, out)) return true;
    const bool decode = _hook && _hook->needsDecode(full);

    const std::string disk = diskPathFor(full);
    std::string error;
    switch (readDiskFile(disk, kMaxReadBytes, out, &error)) {
        case DiskRead::Ok:
            break;
        case DiskRead::Missing:
            // A missing file is an ordinary answer and stays out of the log; a file that is there
            // but cannot be read is logged.
            return false;
        case DiskRead::Refused:
            log("read %s: %s", disk.c_str(), error.c_str());
            return false;
    }
    if (decode && !out->empty()) {
        // Decoding happens in place, so storeDecoded() receives the decoded bytes, under the same
        // full path that cachedData() is asked with. An empty file skips both calls.
        _hook->decode(out->data(), out->size());
        _hook->storeDecoded(full, *out);
    }
    return true;
}

// A failed read and an empty file both give an empty vector; a caller that must tell them apart
// uses readFile().
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    readFile(filename, &data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    readFile(filename, &data);
    return std::string(data.begin(), data.end());
}

// ---- writes ------------------------------------------------------------------------

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeDataToFile(data.data(), data.size(), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeDataToFile(reinterpret_cast<const uint8_t*>(text.data()), text.size(), fullPath);
}

FileUtils::DiskRead FileUtils::readDiskFile(const std::string& diskPath, uint64_t maxBytes,
                                            std::vector<uint8_t>* out, std::string* error) {
    // The text in error is set for Refused alone. On any result but Ok, out is left empty.
    out->clear();
    FILE* f = std::fopen(diskPath.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return DiskRead::Missing;
        *error = std::string("cannot open: ") + std::strerror(errno);
        return DiskRead::Refused;
    }
    struct stat st;
    // Type and size are taken from the open file rather than from its path, so they describe the
    // file being read even if another is renamed over it meanwhile. Opening a folder for reading
    // can succeed, hence the type check.
    const bool statted = ::fstat(fileno(f), &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        *error = statted && S_ISDIR(st.st_mode) ? "is a folder, not a file" : "not a regular file";
        std::fclose(f);
        return DiskRead::Refused;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        *error =
            "too large (" + std::to_string(st.st_size) + " bytes, at most " + std::to_string(maxBytes) + ")";
        std::fclose(f);
        return DiskRead::Refused;
    }
    out->resize(static_cast<size_t>(st.st_size));
    // An empty file skips fread and passes the length check as 0 of 0. A file that shrank since
    // the fstat gives fewer bytes than expected and is refused instead of returned in part.
    const size_t got = out->empty() ? 0 : std::fread(out->data(), 1, out->size(), f);
    std::fclose(f);
    if (got != out->size()) {
        *error = "short read (" + std::to_string(got) + " of " + std::to_string(out->size()) + " bytes)";
        out->clear();
        return DiskRead::Refused;
    }
    return DiskRead::Ok;
}

namespace {
// Read by the stored settings' writer thread too.
std::atomic<FileUtils::WriteStageHook> g_writeStageHook{nullptr};
std::atomic<FileUtils::SyncHook> g_syncHook{nullptr};

// The pointer is loaded once, so a hook cleared by another thread between the test and the call
// cannot lead to a call through null. Hooks are told before the sync is tried, so they count
// failed syncs too.
void reportSync(FileUtils::SyncKind kind, const std::string& diskPath) {
    if (const FileUtils::SyncHook hook = g_syncHook.load()) hook(kind, diskPath);
}

bool syncOpenFile(int fd, const std::string& diskPath) {
    reportSync(FileUtils::SyncKind::File, diskPath);
    return ::fsync(fd) == 0;
}
}  // namespace

void FileUtils::setSyncHookForTest(SyncHook hook) {
    g_syncHook.store(hook);
}

void FileUtils::setWriteStageHookForTest(WriteStageHook hook) {
    g_writeStageHook.store(hook);
}

namespace {
constexpr char kTemporaryMark[] = ".tmp-";
constexpr size_t kTemporaryRandomChars = 6;  // what mkstemp fills in
}  // namespace

// For "save.plist" this gives "save.plist.tmp-XXXXXX". The temporary file sits in the target's own
// folder, which keeps the final rename within one file system; a rename across two would fail.
std::string FileUtils::temporaryFileTemplate(const std::string& target) {
    return target + kTemporaryMark + std::string(kTemporaryRandomChars, 'X');
}

bool FileUtils::isTemporaryFileName(const std::string& name) {
    const size_t markLen = sizeof(kTemporaryMark) - 1;
    // The mark has 5 characters and the random part 6, so a name needs at least 12: "a.tmp-abc123"
    // passes with its mark at index 1, while a bare ".tmp-abc123" has no target name before the
    // mark and does not.
    if (name.size() <= markLen + kTemporaryRandomChars) return false;
    const size_t mark = name.size() - kTemporaryRandomChars - markLen;
    if (name.compare(mark, markLen, kTemporaryMark) != 0) return false;
    return std::all_of(name.end() - kTemporaryRandomChars, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

namespace {
constexpr char kStagingMark[] = ".unpack-";
}  // namespace

// The folder should end in "/": "/w/" gives "/w/.unpack-XXXXXX", a name isStagingFolderName()
// recognises, whereas "/w" would give "/w.unpack-XXXXXX", which it does not.
std::string FileUtils::stagingFolderTemplate(const std::string& folder) {
    return folder + kStagingMark + std::string(kTemporaryRandomChars, 'X');
}

bool FileUtils::isStagingFolderName(const std::string& name) {
    const size_t markLen = sizeof(kStagingMark) - 1;
    // The whole name must be the mark and six letters or digits, 14 characters in all, with
    // nothing before it, unlike a temporary file's name.
    return name.size() == markLen + kTemporaryRandomChars && name.compare(0, markLen, kStagingMark) == 0 &&
           std::all_of(name.begin() + markLen, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A write or unpack still under way uses the same names as an interrupted one, so this must run
// while none is in progress.
size_t FileUtils::removeStaleTemporaryFiles() const {
    std::error_code ec;
    const std::string root = getWritablePath();
    size_t removed = 0;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    std::vector<fs::path> folders;
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        // Errors on a single entry go here, apart from ec, so that one unreadable entry does not
        // end the walk.
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        // Links are neither followed nor removed, which keeps the clean-up inside the writable
        // folder.
        if (it->is_symlink(typeError)) continue;
        if (it->is_directory(typeError) && isStagingFolderName(name)) {
            // An interrupted unpack's staging folder: removed whole, not walked.
            it.disable_recursion_pending();
            folders.push_back(it->path());
        } else if (it->is_regular_file(typeError) && isTemporaryFileName(name) &&
                   fs::remove(it->path(), typeError)) {
            ++removed;
        }
    }
    for (const fs::path& folder : folders) {
        std::error_code removeError;
        // A staging folder counts as one removal however much it held. On failure remove_all
        // returns the largest value of its type, which is also above 0, so the error has to be
        // checked as well.
        if (fs::remove_all(folder, removeError) > 0 && !removeError) ++removed;
    }
    if (removed) log("writable folder: removed %zu temporary file(s) of interrupted writes", removed);
    return removed;
}

namespace {

// One atomic write without the folder's sync: temporary file, fsync (when
// asked), rename.
bool writeOneDiskFile(const uint8_t* data, size_t size, const std::string& target, bool sync) {
    std::string tmpl = FileUtils::temporaryFileTemplate(target);
    // mkstemp replaces the X characters in tmpl itself, so tmpl names the real file from here on.
    // It creates the file readable by its owner alone, hence the change of mode that follows.
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        log("write %s: cannot create temporary file (%s)", target.c_str(), std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    const FileUtils::WriteStageHook hook = g_writeStageHook.load();
    using Stage = FileUtils::WriteStage;
    bool ok = true;
    // A single write may take fewer bytes than asked, so the loop goes on from where it stopped.
    // An interrupted call is repeated; a return of 0 counts as failure, since repeating it might
    // not end.
    auto writeRange = [&](size_t from, size_t to) {
        size_t done = from;
        while (ok && done < to) {
            const ssize_t n = ::write(fd, data + done, to - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                ok = false;
            else
                done += static_cast<size_t>(n);
        }
    };
    // With a hook the bytes go in two halves, the hook told between them.
    const size_t half = hook ? size / 2 : size;
    // Without a hook half equals size, so this call writes everything and the second has nothing
    // left. With a hook, 9 bytes go as 4 and then 5.
    writeRange(0, half);
    if (ok && hook) hook(Stage::TemporaryHalfWritten, target);
    writeRange(half, size);
    // The bytes must reach the disk before the rename: otherwise a power loss could leave the
    // target's name on a file whose content was not stored.
    if (ok && sync && !syncOpenFile(fd, target)) ok = false;
    // Closes after a failure too, so the descriptor does not leak, and a late write error reported
    // by close still stops the rename.
    if (::close(fd) != 0) ok = false;
    if (ok && hook) hook(Stage::BeforeRename, target);
    // The rename replaces the target in one step: a reader opens either the old file or the
    // complete new one. Until it succeeds the old file is untouched, so a failed write costs just
    // the temporary file.
    if (ok && ::rename(tmpl.c_str(), target.c_str()) != 0) ok = false;
    if (ok && hook) hook(Stage::Renamed, target);
    if (!ok) {
        log("write %s: failed (%s)", target.c_str(), std::strerror(errno));
        ::unlink(tmpl.c_str());
    }
    return ok;
}

}  // namespace

size_t FileUtils::writeDiskFiles(const uint8_t* data, size_t size, const std::vector<std::string>& diskPaths,
                                 Sync sync) {
    // Counts the leading paths that were written. It stops at the first failure, so with three
    // paths and a failure on the second the result is 1 and the third is not tried.
    size_t written = 0;
    for (const std::string& target : diskPaths) {
        if (target.empty() || target.back() == '/') {
            log("write: not a file path: '%s'", target.c_str());
            break;
        }
        const bool durable = sync == Sync::FirstPath && written == 0;
        if (!writeOneDiskFile(data, size, target, durable)) break;
        // The file's own sync covers its content; the new name is an entry in the folder, which
        // needs a sync after the rename.
        if (durable) syncParentFolder(target);
        ++written;
    }
    return written;
}

bool FileUtils::writeDataToFiles(const uint8_t* data, size_t size, const std::vector<std::string>& fullPaths,
                                 Sync sync) const {
    std::vector<std::string> targets;
    for (const std::string& path : fullPaths) {
        // All paths are checked before anything is written, so one unusable path leaves every
        // target as it was.
        if (path.empty() || path.back() == '/') {
            log("write: not a file path: '%s'", path.c_str());
            return false;
        }
        targets.push_back(diskPathFor(path));
    }
    if (writeDiskFiles(data, size, targets, sync) != targets.size()) return false;
    for (const std::string& target : targets) landed(target);
    return true;
}

bool FileUtils::writeDataToFile(const uint8_t* data, size_t size, const std::string& fullPath) const {
    return writeDataToFiles(data, size, {fullPath});
}

void FileUtils::writeDataToFilesLater(std::string bytes, const std::vector<std::string>& fullPaths, Sync sync,
                                      std::function<void(size_t written)> done) const {
    std::vector<std::string> targets;
    // Unusable paths are not refused here. writeDiskFiles() stops at the first one, and done
    // receives the smaller count.
    for (const std::string& path : fullPaths) targets.push_back(diskPathFor(path));
    // The lookups forget their misses now, on this thread; a file looked up
    // before its first write lands is missed until the next write.
    for (const std::string& target : targets)
        if (!target.empty() && target.back() != '/') landed(target);
    // The task owns its bytes, paths and callback and does not capture this, so it depends on
    // neither the caller's buffers nor the FileUtils instance.
    FileWriteQueue::shared().post(
        [bytes = std::move(bytes), targets = std::move(targets), sync, done = std::move(done)] {
            const size_t written =
                writeDiskFiles(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), targets, sync);
            if (done) done(written);
        });
}

void FileUtils::syncParentFolder(const std::string& diskPath) {
    syncFolder(parentFolder(diskPath));
}

bool FileUtils::syncFolder(const std::string& diskPath) {
    // Read access is enough to sync a folder, and O_DIRECTORY makes the open fail when the path is
    // something else.
    const int dirFd = ::open(diskPath.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd < 0) return false;
    reportSync(SyncKind::Folder, diskPath);
    const bool ok = ::fsync(dirFd) == 0;
    ::close(dirFd);
    return ok;
}

bool FileUtils::syncTree(const std::string& diskFolder) {
#ifdef __linux__
    // One flush of the whole file system writes every file and folder below
    // diskFolder, where a sync of each would wait on the disk once per file.
    const int dirFd = ::open(diskFolder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd < 0) return false;
    reportSync(SyncKind::FileSystem, diskFolder);
    const bool flushed = ::syncfs(dirFd) == 0;
    ::close(dirFd);
    // If the flush fails, the file by file sync below is tried before giving up.
    if (flushed) return true;
#endif
    // Files first, then the folders that name them, deepest last listed first.
    std::error_code ec;
    std::vector<std::string> folders{diskFolder};
    bool ok = true;
    // The walk lists a folder before its contents, so folders may hold a, a/b, a/b/c; the reversed
    // loop at the end syncs a/b/c first and a last.
    for (fs::recursive_directory_iterator it(diskFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Opening a link would sync whatever it points to, possibly outside this tree.
        if (it->is_symlink(typeError)) continue;
        const std::string path = it->path().string();
        if (it->is_directory(typeError)) {
            folders.push_back(path);
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0 || !syncOpenFile(fd, path)) ok = false;
        if (fd >= 0) ::close(fd);
    }
    if (ec) ok = false;
    // The call stands before "&& ok" so that the remaining folders are still synced after one has
    // failed.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) ok = syncFolder(*folder) && ok;
    return ok;
}

// Puts fromDisk at toDisk. After success the earlier content, if there was any, is at fromDisk
// when the two were exchanged and at asideDisk when the two-step way was taken, so a caller has to
// clean up both.
bool FileUtils::swapFolderIn(const std::string& fromDisk, const std::string& toDisk,
                             const std::string& asideDisk) {
    struct stat st {};
    bool swapped = false;
    // lstat does not follow links, so a link at toDisk counts as present even when its target is
    // gone.
    if (::lstat(toDisk.c_str(), &st) != 0) {
        swapped = ::rename(fromDisk.c_str(), toDisk.c_str()) == 0;
    } else {
#ifdef RENAME_EXCHANGE
        swapped = ::renameat2(AT_FDCWD, fromDisk.c_str(), AT_FDCWD, toDisk.c_str(), RENAME_EXCHANGE) == 0;
#endif
        // The fallback moves the old folder aside first, because rename does not replace a folder
        // that has content. Between the two renames nothing exists at toDisk.
        if (!swapped && ::rename(toDisk.c_str(), asideDisk.c_str()) == 0) {
            swapped = ::rename(fromDisk.c_str(), toDisk.c_str()) == 0;
            if (!swapped) {
                // Moving the old folder back can overwrite errno, and the log line below should
                // give the reason the swap itself failed.
                const int code = errno;
                ::rename(asideDisk.c_str(), toDisk.c_str());
                errno = code;
            }
        }
    }
    if (!swapped) log("swap %s in for %s: %s", fromDisk.c_str(), toDisk.c_str(), std::strerror(errno));
    return swapped;
}

// ---- folders and files -------------------------------------------------------------

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    const std::string disk = diskPathFor(dirPath);
    std::error_code ec;
    fs::create_directories(disk, ec);
    // The outcome is judged by whether the folder is there now, so one that already existed counts
    // as success.
    if (isDirectory(disk)) {
        landed(disk);
        return true;
    }
    log("createDirectory %s: failed (%s)", disk.c_str(), ec.message().c_str());
    return false;
}

bool FileUtils::removeDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    // No queued write lands in the folder after it is gone.
    FileWriteQueue::shared().drain();
    const std::string disk = diskPathFor(dirPath);
    std::error_code ec;
    fs::remove_all(disk, ec);
    if (ec) log("removeDirectory %s: %s", disk.c_str(), ec.message().c_str());
    // A folder that did not exist counts as removed. symlink_status looks at the path itself, so a
    // leftover link is noticed even if it points nowhere.
    return !fs::exists(fs::symlink_status(disk, ec));
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    const std::string disk = diskPathFor(fullPath);
    // Unlike removeDirectory(), a file that is not there is a failure and is logged.
    if (::unlink(disk.c_str()) == 0) return true;
    log("removeFile %s: %s", disk.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldName,
                           const std::string& newName) const {
    const std::string dir = withSlash(path);
    return renameFile(dir + oldName, dir + newName);
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    const std::string from = diskPathFor(oldFullPath);
    const std::string to = diskPathFor(newFullPath);
    // A file already at the new name is replaced. A renamed folder can bring a whole search path
    // into being, which landed() recognises.
    if (::rename(from.c_str(), to.c_str()) == 0) {
        landed(to);
        return true;
    }
    log("renameFile %s -> %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
    return false;
}

// Lists one level, not the folders below it. For "res/img/" holding a.png and a folder hd, the
// result is "res/img/a.png" and "res/img/hd/". The first search path that has the folder supplies
// the whole list; others are not merged in.
std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> result;
    std::string full;
    if (isAbsolutePath(dirPath)) {
        full = withSlash(dirPath);
    } else {
        for (const auto& sp : _searchPaths) {
            if (isDirectory(diskPathFor(sp + dirPath))) {
                full = withSlash(sp + dirPath);
                break;
            }
        }
    }
    if (full.empty()) return result;
    std::error_code ec;
    for (fs::directory_iterator it(diskPathFor(full), ec), end; !ec && it != end; it.increment(ec)) {
        // Built from the full path rather than the disk path, so an entry can be passed back to
        // the other methods.
        std::string entry = full + it->path().filename().string();
        if (it->is_directory(ec)) entry += '/';
        result.push_back(std::move(entry));
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(result.begin(), result.end());
    return result;
}

// ---- property lists ----------------------------------------------------------------

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    if (!readFile(filename, &data)) return {};
    Value root;
    if (!PlistIO::parse(data.data(), data.size(), &root, filename.c_str())) return {};
    // A list with another kind of root gives an empty map, as does a file that cannot be read or
    // parsed; only the log tells these apart from an empty dictionary.
    if (root.getType() != Value::Type::MAP) {
        log("%s: property list root is not a dictionary", filename.c_str());
        return {};
    }
    // root ends with this call, so its map is moved out; returning the reference without the move
    // would copy it.
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    if (!readFile(filename, &data)) return {};
    Value root;
    if (!PlistIO::parse(data.data(), data.size(), &root, filename.c_str())) return {};
    if (root.getType() != Value::Type::VECTOR) {
        log("%s: property list root is not an array", filename.c_str());
        return {};
    }
    return std::move(root.asValueVector());
}

bool FileUtils::writeToFile(const ValueMap& dict, const std::string& fullPath) const {
    return writeStringToFile(PlistIO::toXml(Value(dict)), fullPath);
}

// getValueVectorFromFile() reads the result back; getValueMapFromFile() turns it down, since its
// root is an array.
bool FileUtils::writeValueVectorToFile(const ValueVector& array, const std::string& fullPath) const {
    return writeStringToFile(PlistIO::toXml(Value(array)), fullPath);
}

}  // namespace engine
