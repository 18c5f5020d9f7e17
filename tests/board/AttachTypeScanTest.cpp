// The board's shared code decides nothing by an attachment's type: it asks the
// traits on the attachment's record and calls its hooks. Reads the sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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

// The places under room that name an attachment type or cast to an attachment
// class, one "file:line: text" a line; the type list itself is left out.
std::string typeTestsIn(const char* room) {
    const fs::path root = fs::path(TEST_SOURCE_DIR) / ".." / "..";
    const std::regex named(R"(AttachType_\w+|_cast<\s*MAttach[A-Z]\w*)");
    std::string found;
    for (const auto& entry : fs::recursive_directory_iterator(root / room)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        if (entry.path().filename() == "BubbleTypes.h") continue;
        std::istringstream lines(readAll(entry.path()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            const std::string code = line.substr(0, line.find("//"));
            if (std::regex_search(code, named))
                found += entry.path().filename().string() + ":" + std::to_string(number) + ": " + line + "\n";
        }
    }
    return found;
}

TEST(AttachTypeScanTest, TheBoardsSharedCodeNamesNoAttachmentType) {
    EXPECT_EQ(typeTestsIn("core"), "");
}

}  // namespace
