/*
 * Opens a zip archive through libzip, from disk or from a copy of the caller's bytes, and lists
 * its entries once; reads then go by position in that list. An entry's data passes through
 * streamEntry, which checks limits, password, length and CRC and hands chunks to a sink: a vector
 * for readEntry, a file for stageEntry. extractAll checks the names and sizes of all entries
 * before it writes, unpacks into a staging folder inside the destination, and moves the top-level
 * items into place only once everything is staged and synced.
 */
#include "engine/base/ZipFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

using Step = ZipFile::Failure::Step;

// Describes the failure when the caller asked for it; always false.
bool failAt(ZipFile::Failure* failure, Step step, const std::string& entry = {},
            const std::string& target = {}, int code = 0) {
    if (failure) *failure = ZipFile::Failure{step, entry, target, code};
    return false;
}

// libzip's refusal of a whole archive: a central directory that does not
// hold together is an unreadable entry record; anything else is no archive.
Step openStep(int code) {
    return code == ZIP_ER_INCONS ? Step::EntryInfo : Step::OpenArchive;
}

std::string libzipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini frees it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Names longer than this are kept cut short and marked so extraction refuses them.
constexpr size_t kMaxNameBytes = 4096;

enum class PathKind { Missing, Folder, Other };

PathKind pathKind(const std::string& diskPath) {
    struct stat st {};
    // lstat looks at a link itself, so a symbolic link at the end of the path is Other even when
    // it leads to a folder; stageAll then refuses to unpack through it.
    if (::lstat(diskPath.c_str(), &st) != 0) return PathKind::Missing;
    return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::Other;
}

}  // namespace

struct ZipFile::Source {
    zip_t* archive = nullptr;
    std::vector<uint8_t> memory;  // backs an archive opened from bytes
    ~Source() {
        // Runs before the members are destroyed, so the bytes in memory outlive the archive that
        // reads from them.
        if (archive) zip_discard(archive);
    }
};

ZipFile::ZipFile() : _source(std::make_unique<Source>()) {}
ZipFile::~ZipFile() = default;

std::unique_ptr<ZipFile> ZipFile::openFile(const std::string& path, Failure* failure) {
    std::unique_ptr<ZipFile> zip(new ZipFile());
    zip->_label = path;
    int code = ZIP_ER_OK;
    zip->_source->archive = zip_open(FileUtils::getInstance()->diskPathFor(path).c_str(), ZIP_RDONLY, &code);
    if (!zip->_source->archive) {
        log("zip %s: cannot open (%s, libzip error %d)", path.c_str(), libzipError(code).c_str(), code);
        failAt(failure, openStep(code), {}, {}, code);
        return nullptr;
    }
    if (!zip->readIndex(failure)) return nullptr;
    return zip;
}

std::unique_ptr<ZipFile> ZipFile::openBuffer(const uint8_t* data, size_t size) {
    if (!data || size == 0) {
        log("zip (memory): no bytes");
        return nullptr;
    }
    std::unique_ptr<ZipFile> zip(new ZipFile());
    zip->_label = "(memory)";
    // A copy, so the caller may free its own buffer once this returns.
    zip->_source->memory.assign(data, data + size);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the bytes with the vector. libzip reads them in place, so the
    // vector must not change while the archive is open.
    zip_source_t* bytes = zip_source_buffer_create(zip->_source->memory.data(), size, 0, &error);
    if (bytes) {
        zip->_source->archive = zip_open_from_source(bytes, ZIP_RDONLY, &error);
        // A successful open takes over the source; after a failed one it still belongs to this
        // function.
        if (!zip->_source->archive) zip_source_free(bytes);
    }
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!zip->_source->archive) {
        log("zip (memory, %zu bytes): not a zip archive (libzip error %d)", size, code);
        return nullptr;
    }
    if (!zip->readIndex(nullptr)) return nullptr;
    return zip;
}

bool ZipFile::readIndex(Failure* failure) {
    zip_t* archive = _source->archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        log("zip %s: unreadable central directory", _label.c_str());
        return failAt(failure, Step::GlobalInfo);
    }
    // Checked before the reserve below, so a huge count cannot ask for a huge index.
    if (static_cast<uint64_t>(count) > kMaxEntries) {
        log("zip %s: too many entries (%llu, at most %zu)", _label.c_str(),
            static_cast<unsigned long long>(count), kMaxEntries);
        return failAt(failure, Step::GlobalInfo);
    }
    _entries.reserve(static_cast<size_t>(count));
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        // The name as stored, not converted from the archive's code page.
        if (zip_stat_index(archive, i, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
            const int code = zip_error_code_zip(zip_get_error(archive));
            log("zip %s: unreadable entry %llu", _label.c_str(), static_cast<unsigned long long>(i));
            // The bad entry has no usable name, so the failure names the last one that could be
            // read; when the very first is bad there is none to name, and the step differs.
            if (_entries.empty()) return failAt(failure, Step::EntryInfo, {}, {}, code);
            return failAt(failure, Step::NextEntry, _entries.back().name, {}, code);
        }
        Entry e;
        // Looks at most one byte past the limit, which is enough to tell that a name is too long:
        // one of 5000 bytes arrives as 4097, is cut to 4096 and then gets the marker.
        e.name.assign(st.name, strnlen(st.name, kMaxNameBytes + 1));
        if (e.name.size() > kMaxNameBytes) {
            e.name.resize(kMaxNameBytes);
            // The ".." part is what isSafeEntryName turns down, so one such entry makes extractAll
            // refuse the whole archive.
            e.name.append("/../");
        }
        e.compressedSize = st.comp_size;
        e.uncompressedSize = st.size;
        // Runs parallel to _entries: streamEntry uses one index for both, so each entry must add
        // exactly one item here.
        _encryption.push_back((st.valid & ZIP_STAT_ENCRYPTION_METHOD) ? st.encryption_method : ZIP_EM_NONE);
        // The size is taken before the push below, so it is the position this entry is about to
        // get: 0 for the first.
        _index.emplace(e.name, _entries.size());
        _entries.push_back(std::move(e));
    }
    return true;
}

bool ZipFile::getFileData(const std::string& name, std::vector<uint8_t>* out,
                          const std::string& password) const {
    out->clear();
    const auto it = _index.find(name);
    if (it == _index.end()) {
        log("zip %s: no entry '%s'", _label.c_str(), name.c_str());
        return false;
    }
    return readEntry(it->second, password, out);
}

bool ZipFile::readEntry(size_t index, const std::string& password, std::vector<uint8_t>* out) const {
    out->clear();
    // The buffer grows with the data actually inflated, so a header that lies
    // about its size costs no large allocation.
    const bool ok = streamEntry(
        index, password,
        [out](const uint8_t* data, size_t size) {
            out->insert(out->end(), data, data + size);
            return true;
        },
        nullptr);
    // Chunks arrive before the CRC has been checked, so a failed read has to throw away what it
    // already collected.
    if (!ok) out->clear();
    return ok;
}

bool ZipFile::streamEntry(size_t index, const std::string& password,
                          const std::function<bool(const uint8_t*, size_t)>& sink, Failure* failure) const {
    // index must be a position in _entries; it is not checked here.
    const Entry& e = _entries[index];
    const std::string& name = e.name;
    // The loop below hands on no more than the declared size, so this check also bounds what the
    // sink can receive.
    if (e.uncompressedSize > _maxEntryBytes) {
        log("zip %s: entry '%s' declares %llu bytes, more than the limit of %llu", _label.c_str(),
            name.c_str(), static_cast<unsigned long long>(e.uncompressedSize),
            static_cast<unsigned long long>(_maxEntryBytes));
        return failAt(failure, Step::Refused, name);
    }
    const uint16_t method = _encryption[index];
    const bool encrypted = method != ZIP_EM_NONE;
    // An empty password counts as none given.
    if (encrypted && password.empty()) {
        log("zip %s: entry '%s' is encrypted", _label.c_str(), name.c_str());
        return failAt(failure, Step::OpenEntry, name);
    }
    // Asked first: libzip's open of a method it lacks loses memory.
    if (encrypted && !zip_encryption_method_supported(method, 0)) {
        log("zip %s: cannot open entry '%s': encryption method %u not supported", _label.c_str(),
            name.c_str(), static_cast<unsigned>(method));
        return failAt(failure, Step::OpenEntry, name, {}, ZIP_ER_ENCRNOTSUPP);
    }
    zip_t* archive = _source->archive;
    // libzip deciphers the traditional and the AES methods; a wrong password
    // is refused here by the check bytes, or later by the CRC.
    zip_file_t* file = encrypted ? zip_fopen_index_encrypted(archive, index, 0, password.c_str())
                                 : zip_fopen_index(archive, index, 0);
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(archive));
        // The error stays on the archive, which later reads share, so it is cleared once its code
        // has been copied.
        zip_error_clear(archive);
        log("zip %s: cannot open entry '%s': %s (libzip error %d)", _label.c_str(), name.c_str(),
            libzipError(code).c_str(), code);
        return failAt(failure, Step::OpenEntry, name, {}, code);
    }
    // Read in chunks of kChunkBytes, each handed on before the next.
    const uint64_t declared = e.uncompressedSize;
    // The extra byte gives the read after the loop some room even for an empty entry: 0 declared
    // bytes make a chunk of 1.
    std::vector<uint8_t> chunk(static_cast<size_t>(std::min<uint64_t>(declared, kChunkBytes)) + 1);
    uint64_t got = 0;
    int readCode = ZIP_ER_OK;
    bool refused = false;
    while (got < declared) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(declared - got, kChunkBytes));
        const zip_int64_t n = zip_fread(file, chunk.data(), want);
        if (n <= 0) {
            // No bytes and no error before the declared size is reached means the data is shorter
            // than its header says, so a code is chosen here.
            readCode = n < 0 ? zip_error_code_zip(zip_file_get_error(file)) : ZIP_ER_INCONS;
            break;
        }
        got += static_cast<uint64_t>(n);
        if (!sink(chunk.data(), static_cast<size_t>(n))) {
            refused = true;
            break;
        }
    }
    // The data must end where its header says, and no later; reading on to
    // the end is what checks the CRC.
    if (readCode == ZIP_ER_OK && !refused) {
        const zip_int64_t extra = zip_fread(file, chunk.data(), 1);
        if (extra < 0) readCode = zip_error_code_zip(zip_file_get_error(file));
        // An entry declared as 10 bytes that unpacks to 12 leaves the loop with 10 read; the byte
        // found here marks it as damaged.
        if (extra > 0) readCode = ZIP_ER_INCONS;
    }
    const int closeCode = zip_fclose(file);
    // The sink ended the read and knows why, so nothing is logged or described here; stageEntry
    // does both from its write error. The file is already closed at this point.
    if (refused) return false;
    // An earlier read error is kept, since it is nearer the cause than the result of closing.
    if (readCode == ZIP_ER_OK) readCode = closeCode;
    if (readCode == ZIP_ER_OK) return true;
    log("zip %s: entry '%s' is damaged%s (read %llu of %llu bytes: %s)", _label.c_str(), name.c_str(),
        encrypted ? " or the password is wrong" : "", static_cast<unsigned long long>(got),
        static_cast<unsigned long long>(declared), libzipError(readCode).c_str());
    return failAt(failure, Step::ReadEntry, name, {}, readCode);
}

bool ZipFile::stageEntry(size_t index, const std::string& stagedPath, const std::string& target,
                         const std::string& password, Failure* failure) const {
    const std::string& name = _entries[index].name;
    // O_TRUNC lets a later entry of the same name replace the earlier one in the staging folder.
    const int fd = ::open(stagedPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved at once, because the calls that follow may change errno.
        const int code = errno;
        log("zip %s: cannot stage %s (%s)", _label.c_str(), stagedPath.c_str(), std::strerror(code));
        return failAt(failure, Step::OpenDestination, name, target, code);
    }
    // Tells a disk error from a bad entry, as streamEntry returns false for both.
    int writeErrno = 0;
    const bool ok = streamEntry(
        index, password,
        [&](const uint8_t* data, size_t size) {
            size_t done = 0;
            while (done < size) {
                const ssize_t n = ::write(fd, data + done, size - done);
                // A signal came before anything was written, so the same bytes are tried again.
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    // A write of 0 bytes sets no errno, so it is reported as a full disk instead
                    // of looping forever.
                    writeErrno = n < 0 ? errno : ENOSPC;
                    return false;
                }
                // write may take only part of the bytes; the loop goes on from there.
                done += static_cast<size_t>(n);
            }
            return true;
        },
        failure);
    // close can be the first to report a failed write. Its error counts only when all went well
    // before, so an earlier cause is not hidden.
    if (::close(fd) != 0 && ok && writeErrno == 0) writeErrno = errno;
    if (writeErrno != 0) {
        log("zip %s: cannot write %s (%s)", _label.c_str(), stagedPath.c_str(), std::strerror(writeErrno));
        return failAt(failure, Step::OpenDestination, name, target, writeErrno);
    }
    // streamEntry does not know the destination path, so it is added to the failure it described.
    if (!ok && failure) failure->target = target;
    return ok;
}

// Accepts only relative names without a ".." part, so that the text joined to a folder's path does
// not climb out of it. extractAll relies on this for every entry before it builds a path.
bool ZipFile::isSafeEntryName(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('\0') != std::string::npos) return false;
    std::string n = name;
    // stageAll turns backslashes into slashes as well, and the two must agree: a name is judged
    // here in the form it will have on disk.
    std::replace(n.begin(), n.end(), '\\', '/');
    if (n[0] == '/') return false;
    // Refuses a drive prefix such as "C:".
    if (n.size() >= 2 && n[1] == ':') return false;
    size_t start = 0;
    // The loop takes one part between slashes at a time. For "a/.." it sees "a" at 0 to 1, then
    // ".." at 2 to 4, and refuses. Only a part of exactly two dots counts, so "a..b" and "..."
    // pass.
    while (start <= n.size()) {
        size_t end = n.find('/', start);
        if (end == std::string::npos) end = n.size();
        if (n.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

bool ZipFile::extractAll(const std::string& destFolder, const std::string& password, Failure* failure) const {
    if (_entries.size() > _maxExtractedEntries) {
        log("zip %s: refusing to extract: %zu entries, more than the limit of %zu", _label.c_str(),
            _entries.size(), _maxExtractedEntries);
        return failAt(failure, Step::Refused);
    }
    // All entries are judged before anything is created, so a refusal here leaves the disk
    // untouched.
    uint64_t total = 0;
    for (const Entry& e : _entries) {
        if (!isSafeEntryName(e.name)) {
            log("zip %s: refusing to extract: entry name '%s' leaves the destination", _label.c_str(),
                e.name.c_str());
            return failAt(failure, Step::Refused, e.name);
        }
        if (e.uncompressedSize > _maxEntryBytes) {
            log("zip %s: refusing to extract: entry '%s' declares %llu bytes", _label.c_str(), e.name.c_str(),
                static_cast<unsigned long long>(e.uncompressedSize));
            return failAt(failure, Step::Refused, e.name);
        }
        total += e.uncompressedSize;
        // Tested after each addition, so the failure names the entry that went over: with a limit
        // of 100 and sizes 60, 30 and 20 the sum runs 60, 90, 110 and the third is named.
        if (total > _maxTotalBytes) {
            log("zip %s: refusing to extract: more than %llu bytes in all", _label.c_str(),
                static_cast<unsigned long long>(_maxTotalBytes));
            return failAt(failure, Step::Refused, e.name);
        }
    }
    FileUtils* fu = FileUtils::getInstance();
    std::string dest = destFolder;
    // Must come before back(), which needs a string that is not empty.
    if (dest.empty()) return failAt(failure, Step::CreateFolder);
    if (dest.back() != '/') dest += '/';
    if (!fu->createDirectory(dest)) return failAt(failure, Step::CreateFolder, {}, dest);
    const std::string destDisk = fu->diskPathFor(dest);

    // Staged in a folder of its own inside the destination (so a rename
    // places it), named so that a start after a kill clears it away.
    std::string staging = FileUtils::stagingFolderTemplate(destDisk);
    // mkdtemp writes the chosen name into the string's own storage, so staging holds the real
    // folder from here on.
    if (!::mkdtemp(staging.data())) {
        const int code = errno;
        log("zip %s: cannot create a staging folder in %s (%s)", _label.c_str(), destDisk.c_str(),
            std::strerror(code));
        return failAt(failure, Step::CreateFolder, {}, dest, code);
    }
    staging += '/';
    // placeStaged runs only when every entry has been staged; until then the items already in the
    // destination are left as they were.
    const bool ok =
        stageAll(dest, destDisk, staging, password, failure) && placeStaged(dest, destDisk, staging, failure);
    std::error_code ec;
    // Runs after success and failure alike, and takes away both what was not placed and the old
    // folders set aside by placeStaged.
    std::filesystem::remove_all(staging, ec);
    // Needed after a failure too, since some items may have been placed before it.
    fu->forgetMissingFiles();
    return ok;
}

bool ZipFile::stageAll(const std::string& dest, const std::string& destDisk, const std::string& staging,
                       const std::string& password, Failure* failure) const {
    const std::string stagedRoot = staging + "new/";
    std::error_code ec;
    // Made even when the archive has no entries, so that the sync and the later listing have a
    // folder to work on.
    std::filesystem::create_directories(stagedRoot, ec);
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& e = _entries[i];
        std::string rel = e.name;
        std::replace(rel.begin(), rel.end(), '\\', '/');
        // back() relies on extractAll having refused empty names.
        const bool folder = rel.back() == '/';
        // What stands in the destination must let the entry in: each folder
        // on its way a folder (or nothing yet), and no folder where a file goes.
        for (size_t slash = rel.find('/'); slash != std::string::npos; slash = rel.find('/', slash + 1)) {
            // "a/b/c.txt" tests "a" and "a/b". The folder entry "a/b/" tests the same two, as its
            // last slash brings in the folder itself.
            const std::string part = rel.substr(0, slash);
            if (pathKind(destDisk + part) == PathKind::Other) {
                log("zip %s: cannot create the folder %s%s: a file of that name is in the way",
                    _label.c_str(), destDisk.c_str(), part.c_str());
                return failAt(failure, Step::CreateFolder, e.name, dest + part + "/");
            }
        }
        if (!folder && pathKind(destDisk + rel) == PathKind::Folder) {
            log("zip %s: cannot write %s%s: a folder of that name is in the way", _label.c_str(),
                destDisk.c_str(), rel.c_str());
            return failAt(failure, Step::OpenDestination, e.name, dest + rel);
        }
        const std::string staged = stagedRoot + rel;
        // For "a/b.txt" this is "a/" under the staged root; a top-level file gives the root
        // itself.
        const std::string stagedFolder = folder ? staged : staged.substr(0, staged.find_last_of('/') + 1);
        std::filesystem::create_directories(stagedFolder, ec);
        // Judged by what is on disk rather than by ec. If an entry "a" was staged as a file, a
        // later "a/b" finds no folder there and fails here.
        if (pathKind(stagedFolder) != PathKind::Folder) {
            log("zip %s: cannot stage the folder %s", _label.c_str(), stagedFolder.c_str());
            return failAt(failure, Step::CreateFolder, e.name,
                          dest + rel.substr(0, rel.find_last_of('/') + 1));
        }
        // Streamed to its file: an entry is never held whole. No sync each:
        // the staged folder is made durable once, before it is placed.
        if (!folder && !stageEntry(i, staged, dest + rel, password, failure)) return false;
    }
    if (!FileUtils::syncTree(stagedRoot)) {
        const int code = errno;
        log("zip %s: cannot sync the staged files in %s (%s)", _label.c_str(), stagedRoot.c_str(),
            std::strerror(code));
        return failAt(failure, Step::OpenDestination, {}, dest, code);
    }
    return true;
}

bool ZipFile::placeStaged(const std::string& dest, const std::string& destDisk, const std::string& staging,
                          Failure* failure) const {
    // Unpacked items and the old folders they displace are kept apart, so the listing below meets
    // only what has to be placed.
    const std::string stagedRoot = staging + "new/";
    const std::string replacedRoot = staging + "old/";
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(stagedRoot, ec))
        names.push_back(item.path().filename().string());
    // A directory is listed in no set order; sorting makes the order of placing the same each
    // time.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string from = stagedRoot + name;
        const std::string to = destDisk + name;
        // A folder replaces its namesake whole; the old one leaves with the staging.
        bool moved = false;
        // rename cannot put a folder over one that still has contents, so two folders of the same
        // name are swapped instead. The archive's folder is not merged with the old one.
        if (pathKind(from) == PathKind::Folder && pathKind(to) == PathKind::Folder) {
            std::filesystem::create_directories(replacedRoot, ec);
            moved = FileUtils::swapFolderIn(from, to, replacedRoot + name);
        } else {
            // An existing file is replaced in one step, so its name does not go missing in
            // between.
            moved = ::rename(from.c_str(), to.c_str()) == 0;
        }
        if (!moved) {
            const int code = errno;
            log("zip %s: cannot move the unpacked %s into place (%s)", _label.c_str(), to.c_str(),
                std::strerror(code));
            // Items placed earlier in the loop are not moved back; those still staged go when
            // extractAll clears the staging folder.
            return failAt(failure, Step::OpenDestination, {}, dest + name, code);
        }
    }
    // Comes after the last rename, so that it takes in every new name.
    FileUtils::syncFolder(destDisk);
    return true;
}

}  // namespace engine
