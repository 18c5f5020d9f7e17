#pragma once
// Read access to a zip archive, from a file or from bytes in memory: the entry
// list, one entry's bytes, or the whole archive extracted into a folder.
// Archives are outside data: entry sizes are bounded, every read is checked
// against the declared size and CRC, and extraction refuses entry names that
// would leave the destination.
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
    static constexpr size_t kMaxEntries = 65536;

    // Where opening or extracting an archive stopped: the step, the entry (as
    // stored; empty for the archive as a whole), the file it was going to and
    // minizip's error code where there is one.
    struct Failure {
        enum class Step {
            None,
            OpenArchive,      // missing, or not a zip archive
            GlobalInfo,       // the archive's end record unreadable, or too many entries
            EntryInfo,        // an entry's record in the central directory
            NextEntry,        // the walk on to the following entry
            Refused,          // an unsafe name or sizes past the limits: nothing written
            CreateFolder,     // target is the folder
            OpenEntry,        // encrypted with no password given, or minizip would not open it (code)
            OpenDestination,  // target (or its temporary file) cannot be written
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
    // and no password given, damaged or failing its CRC. A password is handed
    // to minizip for the encrypted entries only; a wrong one fails the read,
    // and a minizip built without decryption refuses it at the open.
    bool getFileData(const std::string& name, std::vector<uint8_t>* out,
                     const std::string& password = {}) const;

    // Extracts every entry below destFolder (a full disk path, created when
    // missing), each file streamed to a temporary file beside it and renamed
    // into place (never held whole in memory). The whole archive is checked
    // first: when any entry name is unsafe (absolute, a drive letter, a ".."
    // component, with "/" or "\" as separator) or the sizes exceed the limits,
    // nothing is written and the result is false. A damaged entry found while
    // extracting stops there with false; files written before it stay, and the
    // failed entry leaves nothing at its place. password as for getFileData;
    // failure, when given, says which step failed for which entry.
    bool extractAll(const std::string& destFolder, const std::string& password = {},
                    Failure* failure = nullptr) const;

    // Whether an entry name stays below the folder it is extracted into.
    static bool isSafeEntryName(const std::string& name);

    void setMaxEntryBytes(uint64_t bytes) { _maxEntryBytes = bytes; }
    void setMaxTotalBytes(uint64_t bytes) { _maxTotalBytes = bytes; }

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
    // Streams the entry into the file at target, atomically.
    bool extractEntry(size_t index, const std::string& target, const std::string& password,
                      Failure* failure) const;

    static constexpr size_t kChunkBytes = 1u << 20;

    std::unique_ptr<Source> _source;
    std::string _label;
    std::vector<Entry> _entries;
    std::vector<uint64_t> _positions;  // central-directory offsets, parallel to _entries
    std::vector<uint64_t> _entryNumbers;
    std::unordered_map<std::string, size_t> _index;
    uint64_t _maxEntryBytes = kDefaultMaxEntryBytes;
    uint64_t _maxTotalBytes = kDefaultMaxTotalBytes;
};

}  // namespace engine
