#pragma once
// Level files as the game reads them, written into a test's scratch folder,
// and the drawn rows tests write them from.
#include <gtest/gtest.h>

#include <string>

#include <google/protobuf/message_lite.h>

#include "core/gamedata/LevelFileScramble.h"
#include "engine/platform/FileUtils.h"

namespace test_support {

// A message as a level file holds it: serialised, then scrambled.
inline std::string scrambledLevelFile(const google::protobuf::MessageLite& message) {
    std::string bytes = message.SerializeAsString();
    LevelFileScramble::apply(bytes);
    return bytes;
}

// Writes the bytes to the path and drops the file utilities' lookup cache, so
// the next search finds the new file.
inline void writeFreshFile(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, path)) << path;
    engine::FileUtils::getInstance()->purgeCachedEntries();
}

// A drawn board row written short, filled up with empty cells (10 on even
// rows, 11 on odd).
inline std::string paddedBoardRow(const std::string& row, size_t index) {
    size_t cells = 0;
    bool inToken = false;
    for (char ch : row) {
        if (ch != ' ' && !inToken) ++cells;
        inToken = ch != ' ';
    }
    std::string out = row;
    const size_t width = index % 2 ? 11 : 10;
    for (; cells < width; ++cells) out += " .";
    if (index % 2 == 1 && !out.empty() && out[0] == ' ') out.erase(0, 1);
    return out;
}

}  // namespace test_support
