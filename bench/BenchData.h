#pragma once
// Where the benchmarks find the sample data the build compiles: beside the
// benchmark binary, in the build folder.
#include <unistd.h>

#include <climits>
#include <string>

namespace bench {

// The folder "data/" beside the running binary, ending with "/".
inline std::string sampleDataFolder() {
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string exe = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("./game_bench");
    return exe.substr(0, exe.rfind('/') + 1) + "data/";
}

}  // namespace bench
