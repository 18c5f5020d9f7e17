#pragma once
// A fuzz target's scratch folder: "/tmp/fuzz_<name>_<pid>/", the same for every
// input of one process, removed when the process ends.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz_scratch {

class Folder {
public:
    explicit Folder(const std::string& name)
        : _path("/tmp/fuzz_" + name + "_" + std::to_string(getpid()) + "/") {
        std::error_code ec;
        std::filesystem::create_directories(_path, ec);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    // Ends with "/".
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

// The folder of this target (one name per process).
inline const std::string& folder(const std::string& name) {
    static const Folder scratch(name);
    return scratch.path();
}

}  // namespace fuzz_scratch
