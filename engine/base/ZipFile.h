#pragma once
// Read access to a zip archive, from a file or from bytes in memory: the entry
// list, one entry's bytes, or the whole archive extracted into a folder.
// Archives are outside data: entry sizes are bounded, every read is checked
// against the declared size and CRC, and extraction refuses entry names that
// would leave the destination. Read through libzip, which deciphers the
// traditional and the AES encryption. One thread at a time; any thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ZipFile {
public:
    struct Entry {
        std::string name;  // as stored; folders end with "/"
        uint64_t compressedSize = 0;
        uint64_t uncompressedSize = 0;
        bool isDirectory() const { return !name.empty() && name.back() == '/'; }
    };

    // Largest entry read, by its declared size (default 256 MiB).
    static constexpr uint64_t kDefaultMaxEntryBytes = 256ull * 1024 * 1024;
    // Largest sum of entry sizes extracted (default 1 GiB).
    static constexpr uint64_t kDefaultMaxTotalBytes = 1024ull * 1024 * 1024;
    // Most entries an archive may list to be opened at all.
    static constexpr size_t kMaxEntries = 65536;

    // Where opening or extracting an archive stopped: the step, the entry (as
    // stored; empty for the archive as a whole), the file it was going to and
    // the error code where there is one (libzip's ZIP_ER_*, or errno for a
    // write).
    struct Failure {
        enum class Step {
            None,
            OpenArchive,      // missing, or not a zip archive
            GlobalInfo,       // the archive's end record unreadable, or too many entries
            EntryInfo,        // an entry's record in the central directory (the directory
                              // is read whole at the open, so its damage shows there)
            NextEntry,        // the walk on to the following entry
            Refused,          // an unsafe name, sizes or entry count past the limits: nothing written
            CreateFolder,     // target is the folder (a file stands in its place)
            OpenEntry,        // encrypted with no password, a password refused, or unreadable (code)
            OpenDestination,  // target cannot be written (a folder stands in its place)
            ReadEntry,        // inflate error, bad CRC (a wrong password too), size not as declared
        };
        Step step = Step::None;
        std::string entry;
        std::string target;
        int code = 0;
    };

    // nullptr (logged, and described in failure when given) when the file is
    // missing, not a zip archive or its central directory is damaged.
    static std::unique_ptr<ZipFile> openFile(const std::string& path, Failure* failure = nullptr);
    // The archive keeps its own copy of the bytes.
    static std::unique_ptr<ZipFile> openBuffer(const uint8_t* data, size_t size);
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    const std::vector<Entry>& entries() const { return _entries; }
    bool fileExists(const std::string& name) const { return _index.count(name) != 0; }
    // Reads an entry whole; false (logged) when absent, too large, encrypted
    // and no password given, damaged or failing its CRC. A password opens the
    // encrypted entries only; a wrong one fails the open or the CRC.
    bool getFileData(const std::string& name, std::vector<uint8_t>* out,
                     const std::string& password = {}) const;

    // Extracts every entry below destFolder (a full disk path, created when
    // missing). The whole archive is checked first: when any entry name is
    // unsafe (absolute, a drive letter, a ".." component, with "/" or "\" as
    // separator), or the entry count or the sizes exceed the limits, nothing is
    // written and the result is false. The entries are then streamed (never
    // held whole) into a staging folder inside destFolder, with no sync each;
    // the staged tree is made durable with one flush, and each top-level file
    // or folder of the archive is renamed into destFolder, a folder replacing
    // its namesake whole (swapped in one step where the system can). A kill
    // therefore leaves the old or the new of each, never a mix, and a damaged
    // entry, or a file or folder in the way of one, places nothing at all.
    // password as for getFileData; failure, when given, says which step
    // failed for which entry and target.
    bool extractAll(const std::string& destFolder, const std::string& password = {},
                    Failure* failure = nullptr) const;

    // Whether an entry name stays below the folder it is extracted into.
    static bool isSafeEntryName(const std::string& name);

    void setMaxEntryBytes(uint64_t bytes) { _maxEntryBytes = bytes; }
    void setMaxTotalBytes(uint64_t bytes) { _maxTotalBytes = bytes; }
    // Most entries extractAll unpacks (default kMaxEntries); more refuse it whole.
    void setMaxExtractedEntries(size_t entries) { _maxExtractedEntries = entries; }

private:
    struct Source;
    ZipFile();
    bool readIndex(Failure* failure);
    bool readEntry(size_t index, const std::string& password, std::vector<uint8_t>* out) const;
    // Inflates the entry in chunks into sink (false from it stops the read);
    // true when the whole entry came out checked against its size and CRC.
    // A refusal by sink is left for the caller to describe.
    bool streamEntry(size_t index, const std::string& password,
                     const std::function<bool(const uint8_t*, size_t)>& sink, Failure* failure) const;
    // Streams the entry into a new file at stagedPath, unsynced; target is the
    // place it is bound for, as failures name it.
    bool stageEntry(size_t index, const std::string& stagedPath, const std::string& target,
                    const std::string& password, Failure* failure) const;
    // Every entry into staging + "new/", checked against what stands in the
    // destination, then synced once.
    bool stageAll(const std::string& dest, const std::string& destDisk, const std::string& staging,
                  const std::string& password, Failure* failure) const;
    // The staged top-level files and folders renamed into the destination.
    bool placeStaged(const std::string& dest, const std::string& destDisk, const std::string& staging,
                     Failure* failure) const;

    static constexpr size_t kChunkBytes = 1u << 20;

    std::unique_ptr<Source> _source;
    std::string _label;
    std::vector<Entry> _entries;
    std::vector<uint16_t> _encryption;  // each entry's method (ZIP_EM_*), parallel to _entries
    std::unordered_map<std::string, size_t> _index;
    uint64_t _maxEntryBytes = kDefaultMaxEntryBytes;
    uint64_t _maxTotalBytes = kDefaultMaxTotalBytes;
    size_t _maxExtractedEntries = kMaxEntries;
};

}  // namespace engine
