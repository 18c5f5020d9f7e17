#pragma once
// File access of the engine: search paths, the package's own assets, the
// writable folder, whole-file reads and atomic writes, property lists.
//
// Names: a full path is either absolute ("/..."), or begins with the default
// resource root ("assets/" unless changed), which stands for the app package's
// asset folder and is read from the packaged-assets folder on disk (the runner
// points it at the data folder). Any other name is relative and is resolved by
// trying each search path in order; results are cached until the search paths
// change, and a name found nowhere is remembered as missing until then too, or
// until a file lands in a search path's folder (a write, rename or folder made
// through this class there, a finished download, forgetMissingFiles). A relative search path is put under
// the default resource root.
// Engine-thread only, except lookups, reads, writes and the folder, rename and
// remove calls, which loader and unpack threads may also make while the search
// paths stay unchanged.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// Hook of the asset-package index: it may store packaged files under other
// names and some of them enciphered. FileUtils consults the installed hook on
// every lookup and every whole-file read; with none installed, nothing changes.
class AssetPackageHook {
public:
    virtual ~AssetPackageHook() = default;
    // Before a search-path lookup: dir is the search path plus the name's
    // directory part (ending in "/"), file the name's last component; the hook
    // may rewrite both, and the file is then looked for at dir + file.
    virtual void remapDirAndFile(std::string& dir, std::string& file) = 0;
    // A whole-file read of fullPath asks this first; true with *out filled
    // serves the read from the hook's cache.
    virtual bool cachedData(const std::string& fullPath, std::vector<uint8_t>* out) = 0;
    // Whether the file at fullPath is stored enciphered.
    virtual bool needsDecode(const std::string& fullPath) = 0;
    // Deciphers a whole file's bytes in place.
    virtual void decode(uint8_t* bytes, size_t length) = 0;
    // Offered every deciphered file after its read.
    virtual void storeDecoded(const std::string& fullPath, const std::vector<uint8_t>& bytes) = 0;
};

class FileUtils {
public:
    static FileUtils* getInstance();
    // Back to a fresh instance: default root, no search paths beyond it, no
    // hook, default writable folder.
    static void resetForTest();

    // ---- roots ----------------------------------------------------------------
    // The prefix of packaged names and of relative search paths; "assets/".
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return _defaultResRootPath; }
    // The folder on disk that holds the package's assets (what a name under the
    // default resource root is read from). Empty: the current directory.
    void setPackagedAssetsFolder(const std::string& folder);
    const std::string& getPackagedAssetsFolder() const { return _packagedAssetsFolder; }
    // The writable folder, always ending with "/". Default: $TMPDIR (or /tmp)
    // + "/engine_writable_<pid>/", this process's scratch, removed when the
    // process ends. Created when set or first asked.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // ---- search paths -----------------------------------------------------------
    // Every entry is stored as a full folder path ending with "/". As in the
    // engine, setSearchPaths adds the default resource root at the end when the
    // list lacks it. Each change clears the lookup cache.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    void addSearchPath(const std::string& path, bool front = false);
    // Inserts at index (clamped to the list's size).
    void insertSearchPath(const std::string& path, size_t index);
    void purgeCachedEntries();
    // Forgets the names found missing, keeping the found ones: call it when files
    // may have appeared behind this class's back (an archive unpacked, a copy).
    void forgetMissingFiles() const;

    // ---- lookup -------------------------------------------------------------------
    // The full path of a name: itself when it is a full path, otherwise the
    // first search path under which it exists; "" when it exists nowhere.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const;
    // Names resolve through the search paths; for an absolute path, the file
    // must exist there.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    // Size in bytes, -1 when the file is missing.
    long getFileSize(const std::string& filename) const;

    // ---- whole-file reads -----------------------------------------------------------
    // Resolve the name and read the file whole; empty when missing or unreadable
    // (an empty file also reads empty). The asset-package hook takes part.
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // As getDataFromFile, telling a missing file (false) from an empty one.
    bool readFile(const std::string& filename, std::vector<uint8_t>* out) const;

    // ---- writes (paths are full paths on disk) -----------------------------------
    // Atomic: the bytes go to a temporary file in the same folder, which is
    // synced and renamed over the target. On failure the old file is intact and
    // no temporary file stays behind.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    bool writeDataToFile(const uint8_t* data, size_t size, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    // How a write of several paths syncs: FirstPath syncs the first file and
    // its folder before the next path is written (a file durable at once, its
    // copies after the system's own writeback); Nothing syncs nothing (each
    // rename still replaces a file whole, so a killed process leaves the old
    // bytes or the new, but a power cut may lose the write).
    enum class Sync { FirstPath, Nothing };
    // The same bytes to each path in turn (a file and its last good copy), each
    // atomically as above. False when a write failed; the paths before it are
    // written, the rest intact.
    bool writeDataToFiles(const uint8_t* data, size_t size, const std::vector<std::string>& fullPaths,
                          Sync sync = Sync::FirstPath) const;
    // As writeDataToFiles, left to the file write queue (FileWriteQueue): the
    // bytes are taken now and written on the queue's thread after every write
    // handed to it before; done, when given, is told there how many paths
    // were written, in order.
    void writeDataToFilesLater(std::string bytes, const std::vector<std::string>& fullPaths, Sync sync,
                               std::function<void(size_t written)> done) const;
    // As writeDataToFiles on disk paths, touching no instance state: any
    // thread may call it. Answers how many paths were written, in order.
    static size_t writeDiskFiles(const uint8_t* data, size_t size, const std::vector<std::string>& diskPaths,
                                 Sync sync = Sync::FirstPath);
    // The stages of an atomic write, for tests that stop a process in the middle.
    enum class WriteStage { TemporaryHalfWritten, BeforeRename, Renamed };
    using WriteStageHook = void (*)(WriteStage stage, const std::string& target);
    // Called at each stage of every atomic write with the target's disk path
    // (none: no calls). With a hook the bytes go in two halves.
    static void setWriteStageHookForTest(WriteStageHook hook);
    // Reads a whole disk file (a plain path, no search paths, no decoding):
    // Missing when it does not exist, Refused (reason in *error) when it is a
    // folder or another non-regular file, larger than maxBytes, or unreadable.
    enum class DiskRead { Ok, Missing, Refused };
    static DiskRead readDiskFile(const std::string& diskPath, uint64_t maxBytes, std::vector<uint8_t>* out,
                                 std::string* error);
    // Atomic writes go through a temporary file beside the target: the mkstemp
    // template of one ("target.tmp-XXXXXX"), and whether a file name is one.
    static std::string temporaryFileTemplate(const std::string& target);
    static bool isTemporaryFileName(const std::string& name);
    // An unpack stages its files in a temporary folder inside the folder it
    // fills: the mkdtemp template of one (folder + ".unpack-XXXXXX"; folder
    // ends with "/"), and whether a folder name is one.
    static std::string stagingFolderTemplate(const std::string& folder);
    static bool isStagingFolderName(const std::string& name);
    // Removes the temporary files that interrupted atomic writes left in the
    // writable folder and below, and the staging folders of interrupted
    // unpacks; answers how many. Called at start, before anything writes.
    size_t removeStaleTemporaryFiles() const;
    // Syncs the folder holding diskPath, so a rename into it survives a crash.
    // Touches no instance state: any thread may call it.
    static void syncParentFolder(const std::string& diskPath);
    // Syncs the folder at diskPath itself; any thread.
    static bool syncFolder(const std::string& diskPath);
    // Makes a folder and everything below it durable at once: one flush of the
    // file system holding it (where the system has one), else each file and
    // then each folder in turn. Any thread.
    static bool syncTree(const std::string& diskFolder);
    // Every sync this class makes, as it is made: of an open file (its disk
    // path), of a folder, of a whole file system (the folder it was asked for).
    enum class SyncKind { File, Folder, FileSystem };
    using SyncHook = void (*)(SyncKind kind, const std::string& diskPath);
    // For tests that count syncs (none: no calls). Called from any thread.
    static void setSyncHookForTest(SyncHook hook);
    // Puts the folder at fromDisk in the place of the one at toDisk (disk
    // paths, one file system): in one step where the system can swap two
    // names, the old folder then left at fromDisk; else by moving the old
    // folder to asideDisk first (a path that does not exist yet, removed by
    // the caller). A plain rename when nothing is at toDisk. False, logged,
    // leaves the folder at toDisk as it was. Any thread; no sync.
    static bool swapFolderIn(const std::string& fromDisk, const std::string& toDisk,
                             const std::string& asideDisk);

    // ---- folders and files ----------------------------------------------------------
    // Creates every missing folder on the way; true when it exists afterwards.
    bool createDirectory(const std::string& dirPath) const;
    // Removes the folder with everything in it; true when it is gone afterwards.
    // The writes queued before it (writeDataToFilesLater) run first.
    bool removeDirectory(const std::string& dirPath) const;
    bool removeFile(const std::string& fullPath) const;
    // Renames within a folder (path + old name to path + new name), or, in the
    // two-argument form, from one full path to another; replaces the target.
    bool renameFile(const std::string& path, const std::string& oldName, const std::string& newName) const;
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    // Entries of a folder as full paths (folders end with "/"), sorted.
    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // ---- property lists -------------------------------------------------------------
    // Read a plist (XML or binary) found by name; empty when missing or damaged.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    // Writes an XML plist atomically.
    bool writeToFile(const ValueMap& dict, const std::string& fullPath) const;
    bool writeValueVectorToFile(const ValueVector& array, const std::string& fullPath) const;

    // ---- asset-package index ----------------------------------------------------
    // Not owned; nullptr removes it. Clears the lookup cache.
    void setAssetPackageHook(AssetPackageHook* hook);
    AssetPackageHook* getAssetPackageHook() const { return _hook; }

    // The disk path that backs a full path (names under the default resource
    // root map into the packaged-assets folder).
    std::string diskPathFor(const std::string& fullPath) const;

private:
    FileUtils();
    std::string normaliseSearchPath(const std::string& path) const;
    std::string lookupInSearchPath(const std::string& searchPath, const std::string& filename) const;
    bool existsOnDisk(const std::string& fullPath) const;
    // A file or folder appeared at diskPath: names missed may be there now when
    // it lies in a search path's folder (or holds one).
    void landed(const std::string& diskPath) const;

    std::string _defaultResRootPath = "assets/";
    std::string _packagedAssetsFolder;
    mutable std::string _writablePath;
    std::vector<std::string> _searchPaths;
    mutable std::mutex _cacheMutex;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
    mutable std::unordered_set<std::string> _missingNames;
    AssetPackageHook* _hook = nullptr;
    static std::unique_ptr<FileUtils> s_instance;
};

}  // namespace engine
