#pragma once
// Failing writes: while a FailingWrites lives, every atomic write of a file
// whose path ends with the given name fails at its rename, as a full disk
// makes it fail, and leaves the old file as it was. Through the engine's
// write-stage hook: the temporary file is taken away before the rename.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"

namespace write_fail {

struct State {
    std::string file;
    int failed = 0;
};

inline State& state() {
    static State s;
    return s;
}

// Takes away the temporary files of a write of target: its rename fails.
inline void removeTemporaryFilesOf(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path path(target);
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);
}

inline void failAtRename(engine::FileUtils::WriteStage stage, const std::string& target) {
    const std::string& file = state().file;
    if (stage != engine::FileUtils::WriteStage::BeforeRename || target.size() < file.size() ||
        target.compare(target.size() - file.size(), file.size(), file) != 0)
        return;
    removeTemporaryFilesOf(target);
    ++state().failed;
}

class FailingWrites {
public:
    explicit FailingWrites(const std::string& file) {
        state() = State{file, 0};
        engine::FileUtils::setWriteStageHookForTest(&failAtRename);
    }
    ~FailingWrites() { engine::FileUtils::setWriteStageHookForTest(nullptr); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    // The writes that failed so far.
    int failed() const { return state().failed; }
};

// A full disk: while a FullDisk lives, an atomic write under folder fails at
// its rename when its temporary file does not fit in capacity bytes beside
// every file already there (the old file counts: the rename needs both). The
// stored settings' writer thread writes through it too.
class FullDisk {
public:
    FullDisk(const std::string& folder, std::uintmax_t capacity) {
        disk().folder = folder;
        disk().capacity = capacity;
        disk().failed = 0;
        engine::FileUtils::setWriteStageHookForTest(&failWhenFull);
    }
    ~FullDisk() { engine::FileUtils::setWriteStageHookForTest(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // The writes that failed so far.
    int failed() const { return disk().failed; }
    // The bytes of every file under folder.
    static std::uintmax_t bytesUnder(const std::string& folder) {
        namespace fs = std::filesystem;
        std::uintmax_t used = 0;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code sizeError;
            if (it->is_regular_file(sizeError)) used += it->file_size(sizeError);
        }
        return used;
    }

private:
    struct Disk {
        std::string folder;
        std::uintmax_t capacity = 0;
        std::atomic<int> failed{0};
    };
    static Disk& disk() {
        static Disk d;
        return d;
    }
    static void failWhenFull(engine::FileUtils::WriteStage stage, const std::string& target) {
        const Disk& d = disk();
        if (stage != engine::FileUtils::WriteStage::BeforeRename || target.rfind(d.folder, 0) != 0) return;
        if (bytesUnder(d.folder) <= d.capacity) return;
        removeTemporaryFilesOf(target);
        ++disk().failed;
    }
};

}  // namespace write_fail
