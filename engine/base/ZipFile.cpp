#include "engine/base/ZipFile.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// The archive bytes as a minizip stream.
struct MemoryStream {
    std::vector<uint8_t> bytes;
    uint64_t pos = 0;
};

voidpf ZCALLBACK memOpen(voidpf opaque, const void*, int) {
    return opaque;
}

uLong ZCALLBACK memRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* s = static_cast<MemoryStream*>(stream);
    if (s->pos >= s->bytes.size()) return 0;
    const uint64_t n = std::min<uint64_t>(size, s->bytes.size() - s->pos);
    std::memcpy(buf, s->bytes.data() + s->pos, n);
    s->pos += n;
    return static_cast<uLong>(n);
}

uLong ZCALLBACK memWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T ZCALLBACK memTell(voidpf, voidpf stream) {
    return static_cast<MemoryStream*>(stream)->pos;
}

long ZCALLBACK memSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* s = static_cast<MemoryStream*>(stream);
    uint64_t base = 0;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET:
            base = 0;
            break;
        case ZLIB_FILEFUNC_SEEK_CUR:
            base = s->pos;
            break;
        case ZLIB_FILEFUNC_SEEK_END:
            base = s->bytes.size();
            break;
        default:
            return -1;
    }
    if (offset > s->bytes.size() || base > s->bytes.size() - offset) return -1;
    s->pos = base + offset;
    return 0;
}

int ZCALLBACK memClose(voidpf, voidpf) {
    return 0;
}
int ZCALLBACK memError(voidpf, voidpf) {
    return 0;
}

using Step = ZipFile::Failure::Step;

// Describes the failure when the caller asked for it; always false.
bool failAt(ZipFile::Failure* failure, Step step, const std::string& entry = {},
            const std::string& target = {}, int code = 0) {
    if (failure) *failure = ZipFile::Failure{step, entry, target, code};
    return false;
}

}  // namespace

struct ZipFile::Source {
    unzFile handle = nullptr;
    std::unique_ptr<MemoryStream> memory;
    ~Source() {
        if (handle) unzClose(handle);
    }
};

ZipFile::ZipFile() : _source(std::make_unique<Source>()) {}
ZipFile::~ZipFile() = default;

std::unique_ptr<ZipFile> ZipFile::openFile(const std::string& path, Failure* failure) {
    std::unique_ptr<ZipFile> zip(new ZipFile());
    zip->_label = path;
    zip->_source->handle = unzOpen64(FileUtils::getInstance()->diskPathFor(path).c_str());
    if (!zip->_source->handle) {
        log("zip %s: cannot open (missing or not a zip archive)", path.c_str());
        failAt(failure, Step::OpenArchive);
        return nullptr;
    }
    if (!zip->readIndex(failure)) return nullptr;
    return zip;
}

std::unique_ptr<ZipFile> ZipFile::openBuffer(const uint8_t* data, size_t size) {
    std::unique_ptr<ZipFile> zip(new ZipFile());
    zip->_label = "(memory)";
    zip->_source->memory = std::make_unique<MemoryStream>();
    if (data && size) zip->_source->memory->bytes.assign(data, data + size);
    zlib_filefunc64_def funcs;
    funcs.zopen64_file = memOpen;
    funcs.zread_file = memRead;
    funcs.zwrite_file = memWrite;
    funcs.ztell64_file = memTell;
    funcs.zseek64_file = memSeek;
    funcs.zclose_file = memClose;
    funcs.zerror_file = memError;
    funcs.opaque = zip->_source->memory.get();
    zip->_source->handle = unzOpen2_64("(memory)", &funcs);
    if (!zip->_source->handle) {
        log("zip (memory, %zu bytes): not a zip archive", size);
        return nullptr;
    }
    if (!zip->readIndex(nullptr)) return nullptr;
    return zip;
}

bool ZipFile::readIndex(Failure* failure) {
    unzFile h = _source->handle;
    unz_global_info64 global;
    if (unzGetGlobalInfo64(h, &global) != UNZ_OK) {
        log("zip %s: unreadable central directory", _label.c_str());
        return failAt(failure, Step::GlobalInfo);
    }
    if (global.number_entry > kMaxEntries) {
        log("zip %s: too many entries (%llu, at most %zu)", _label.c_str(),
            static_cast<unsigned long long>(global.number_entry), kMaxEntries);
        return failAt(failure, Step::GlobalInfo);
    }
    int rc = unzGoToFirstFile(h);
    while (rc == UNZ_OK) {
        if (_entries.size() >= kMaxEntries) {
            log("zip %s: too many entries", _label.c_str());
            return failAt(failure, Step::GlobalInfo);
        }
        unz_file_info64 info;
        char name[4097];
        rc = unzGetCurrentFileInfo64(h, &info, name, sizeof(name), nullptr, 0, nullptr, 0);
        if (rc != UNZ_OK) {
            log("zip %s: unreadable entry %zu", _label.c_str(), _entries.size());
            return failAt(failure, Step::EntryInfo, {}, {}, rc);
        }
        Entry e;
        // A name longer than the buffer arrives cut short; keep it as stored, and
        // mark it so extraction refuses it.
        e.name.assign(name, std::min<size_t>(info.size_filename, sizeof(name) - 1));
        if (info.size_filename >= sizeof(name)) e.name.append("/../");
        e.compressedSize = info.compressed_size;
        e.uncompressedSize = info.uncompressed_size;
        unz64_file_pos pos;
        unzGetFilePos64(h, &pos);
        _positions.push_back(pos.pos_in_zip_directory);
        _entryNumbers.push_back(pos.num_of_file);
        _index.emplace(e.name, _entries.size());
        _entries.push_back(std::move(e));
        rc = unzGoToNextFile(h);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        log("zip %s: damaged central directory after %zu entries", _label.c_str(), _entries.size());
        if (_entries.empty()) return failAt(failure, Step::EntryInfo, {}, {}, rc);
        return failAt(failure, Step::NextEntry, _entries.back().name, {}, rc);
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
    if (!ok) out->clear();
    return ok;
}

bool ZipFile::streamEntry(size_t index, const std::string& password,
                          const std::function<bool(const uint8_t*, size_t)>& sink, Failure* failure) const {
    const Entry& e = _entries[index];
    const std::string& name = e.name;
    if (e.uncompressedSize > _maxEntryBytes) {
        log("zip %s: entry '%s' declares %llu bytes, more than the limit of %llu", _label.c_str(),
            name.c_str(), static_cast<unsigned long long>(e.uncompressedSize),
            static_cast<unsigned long long>(_maxEntryBytes));
        return failAt(failure, Step::Refused, name);
    }
    unzFile h = _source->handle;
    unz64_file_pos pos{_positions[index], _entryNumbers[index]};
    unz_file_info64 info;
    if (unzGoToFilePos64(h, &pos) != UNZ_OK ||
        unzGetCurrentFileInfo64(h, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        log("zip %s: cannot seek to entry '%s'", _label.c_str(), name.c_str());
        return failAt(failure, Step::EntryInfo, name);
    }
    const bool encrypted = (info.flag & 1) != 0;
    if (encrypted && password.empty()) {
        log("zip %s: entry '%s' is encrypted", _label.c_str(), name.c_str());
        return failAt(failure, Step::OpenEntry, name);
    }
    // minizip deciphers the entry itself; a build of it without decryption
    // refuses any password at the open.
    const int openRc = encrypted ? unzOpenCurrentFilePassword(h, password.c_str()) : unzOpenCurrentFile(h);
    if (openRc != UNZ_OK) {
        log("zip %s: cannot open entry '%s': minizip error %d%s", _label.c_str(), name.c_str(), openRc,
            encrypted && openRc == UNZ_PARAMERROR ? " (this minizip build may lack decryption)" : "");
        return failAt(failure, Step::OpenEntry, name, {}, openRc);
    }
    // Read in chunks of kChunkBytes, each handed on before the next.
    const uint64_t declared = e.uncompressedSize;
    std::vector<uint8_t> chunk(static_cast<size_t>(std::min<uint64_t>(declared, kChunkBytes)) + 1);
    uint64_t got = 0;
    int readRc = UNZ_OK;
    bool refused = false;
    while (got < declared) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(declared - got, kChunkBytes));
        const int n = unzReadCurrentFile(h, chunk.data(), static_cast<unsigned>(want));
        if (n <= 0) {
            readRc = n;
            break;
        }
        got += static_cast<uint64_t>(n);
        if (!sink(chunk.data(), static_cast<size_t>(n))) {
            refused = true;
            break;
        }
    }
    // The data must end where its header says, and no later.
    if (readRc == UNZ_OK && !refused && got == declared) {
        const int extra = unzReadCurrentFile(h, chunk.data(), 1);
        if (extra != 0) readRc = extra < 0 ? extra : UNZ_BADZIPFILE;
    } else if (readRc == UNZ_OK && !refused) {
        readRc = UNZ_BADZIPFILE;  // ended short of its declared size
    }
    // Closing checks the CRC of what was read.
    const int closeRc = unzCloseCurrentFile(h);
    if (refused) return false;
    if (readRc == UNZ_OK && closeRc != UNZ_OK) readRc = closeRc;
    if (readRc == UNZ_OK) return true;
    log("zip %s: entry '%s' is damaged%s (read %llu of %llu bytes%s)", _label.c_str(), name.c_str(),
        encrypted ? " or the password is wrong" : "", static_cast<unsigned long long>(got),
        static_cast<unsigned long long>(declared), closeRc == UNZ_CRCERROR ? ", bad CRC" : "");
    return failAt(failure, Step::ReadEntry, name, {}, readRc);
}

bool ZipFile::extractEntry(size_t index, const std::string& target, const std::string& password,
                           Failure* failure) const {
    const std::string& name = _entries[index].name;
    const std::string disk = FileUtils::getInstance()->diskPathFor(target);
    struct stat existing {};
    if (::lstat(disk.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
        log("zip %s: cannot write %s: a folder of that name is in the way", _label.c_str(), disk.c_str());
        return failAt(failure, Step::OpenDestination, name, target);
    }
    std::string tmp = FileUtils::temporaryFileTemplate(disk);
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        log("zip %s: cannot create a temporary file for %s (%s)", _label.c_str(), disk.c_str(),
            std::strerror(errno));
        return failAt(failure, Step::OpenDestination, name, target, errno);
    }
    ::fchmod(fd, 0644);
    bool writeFailed = false;
    bool ok = streamEntry(
        index, password,
        [&](const uint8_t* data, size_t size) {
            size_t done = 0;
            while (done < size) {
                const ssize_t n = ::write(fd, data + done, size - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    writeFailed = true;
                    return false;
                }
                done += static_cast<size_t>(n);
            }
            return true;
        },
        failure);
    if (ok && ::fsync(fd) != 0) writeFailed = true;
    if (::close(fd) != 0) writeFailed = true;
    if (ok && !writeFailed && ::rename(tmp.c_str(), disk.c_str()) != 0) writeFailed = true;
    if (!ok || writeFailed) {
        const int writeErrno = errno;
        if (writeFailed)
            log("zip %s: cannot write %s (%s)", _label.c_str(), disk.c_str(), std::strerror(writeErrno));
        ::unlink(tmp.c_str());
        if (writeFailed) {
            failAt(failure, Step::OpenDestination, name, target, writeErrno);
        } else if (failure) {
            failure->target = target;
        }
        return false;
    }
    FileUtils::syncParentFolder(disk);
    FileUtils::getInstance()->forgetMissingFiles();
    return true;
}

bool ZipFile::isSafeEntryName(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('\0') != std::string::npos) return false;
    std::string n = name;
    std::replace(n.begin(), n.end(), '\\', '/');
    if (n[0] == '/') return false;
    if (n.size() >= 2 && n[1] == ':') return false;
    size_t start = 0;
    while (start <= n.size()) {
        size_t end = n.find('/', start);
        if (end == std::string::npos) end = n.size();
        if (n.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

bool ZipFile::extractAll(const std::string& destFolder, const std::string& password, Failure* failure) const {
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
        if (total > _maxTotalBytes) {
            log("zip %s: refusing to extract: more than %llu bytes in all", _label.c_str(),
                static_cast<unsigned long long>(_maxTotalBytes));
            return failAt(failure, Step::Refused, e.name);
        }
    }
    FileUtils* fu = FileUtils::getInstance();
    std::string dest = destFolder;
    if (dest.empty()) return failAt(failure, Step::CreateFolder);
    if (dest.back() != '/') dest += '/';
    if (!fu->createDirectory(dest)) return failAt(failure, Step::CreateFolder, {}, dest);
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& e = _entries[i];
        std::string rel = e.name;
        std::replace(rel.begin(), rel.end(), '\\', '/');
        const std::string target = dest + rel;
        if (e.isDirectory() || rel.back() == '/') {
            if (!fu->createDirectory(target)) return failAt(failure, Step::CreateFolder, e.name, target);
            continue;
        }
        const std::string parent = target.substr(0, target.find_last_of('/') + 1);
        if (!fu->createDirectory(parent)) return failAt(failure, Step::CreateFolder, e.name, parent);
        // Streamed to its file: an entry is never held whole.
        if (!extractEntry(i, target, password, failure)) return false;
    }
    return true;
}

}  // namespace engine
