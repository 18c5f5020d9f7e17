#pragma once
// Level files as the game reads them, written into a test's scratch folder.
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

}  // namespace test_support
