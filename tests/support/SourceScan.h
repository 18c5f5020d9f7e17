#pragma once
// Reads the game's own sources for tests that keep a house rule: the lines
// whose code (what stands before a "//") matches a pattern.
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>

namespace source_scan {

namespace fs = std::filesystem;

inline fs::path sourceRoot() {
    return fs::path(TEST_SOURCE_DIR) / ".." / "..";
}

struct Matches {
    std::string lines;  // "room/file.cpp:12: the line", one a line
    int filesRead = 0;
};

// Every .h and .cpp under the rooms (paths from the source root); a file for
// which skip answers true, given its path from the root, is left out.
inline Matches codeLinesMatching(std::initializer_list<const char*> rooms, const std::regex& pattern,
                                 const std::function<bool(const std::string&)>& skip = {}) {
    Matches matches;
    const fs::path root = sourceRoot();
    for (const char* room : rooms) {
        if (!fs::is_directory(root / room)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / room)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++matches.filesRead;
            const std::string name = fs::relative(entry.path(), root).generic_string();
            if (skip && skip(name)) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string code = line.substr(0, line.find("//"));
                if (std::regex_search(code, pattern))
                    matches.lines += name + ":" + std::to_string(number) + ": " + line + "\n";
            }
        }
    }
    return matches;
}

}  // namespace source_scan
