#pragma once
// Failing writes: while a FailingWrites lives, every atomic write of a file
// whose path ends with the given name fails at its rename, as a full disk
// makes it fail, and leaves the old file as it was. Through the engine's
// write-stage hook: the temporary file is taken away before the rename.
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

inline void failAtRename(engine::FileUtils::WriteStage stage, const std::string& target) {
    const std::string& file = state().file;
    if (stage != engine::FileUtils::WriteStage::BeforeRename || target.size() < file.size() ||
        target.compare(target.size() - file.size(), file.size(), file) != 0)
        return;
    namespace fs = std::filesystem;
    const fs::path path(target);
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);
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

}  // namespace write_fail
