// Every sound of the game goes through Sound, which keeps the two switches:
// no game source starts one on the audio engine itself. The UI-file reader's
// sound keyframes are the one exception; they follow the effects switch through
// the engine setting Sound keeps. Reads the sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SoundRoutingScanTest, NoGameSourcePlaysOnTheAudioEngineDirectly) {
    const fs::path root = fs::path(TEST_SOURCE_DIR) / ".." / "..";
    const std::set<std::string> allowed = {"app/Sound.cpp", "uifile/ZUVKeyframeActions.cpp"};
    const std::regex direct(R"(AudioEngine\s*::\s*play2d\s*\()");
    std::string found;
    int scanned = 0;
    for (const char* room : {"app", "common", "components", "core", "extesions", "particles", "sdk", "uifile"}) {
        if (!fs::is_directory(root / room)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / room)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++scanned;
            const std::string name = fs::relative(entry.path(), root).generic_string();
            if (allowed.count(name)) continue;
            std::istringstream lines(readAll(entry.path()));
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                const std::string code = line.substr(0, line.find("//"));
                if (std::regex_search(code, direct)) found += name + ":" + std::to_string(number) + ": " + line + "\n";
            }
        }
    }
    EXPECT_GT(scanned, 100) << "the game's rooms were found";
    EXPECT_EQ(found, "");
}

}  // namespace
