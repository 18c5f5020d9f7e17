#include "core/gamedata/LevelFile.h"

#include <google/protobuf/message_lite.h>

#include <memory>
#include <vector>

#include "ProtoLevels.pb.h"
#include "core/board/MMap.h"
#include "core/gamedata/LevelFileScramble.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

bool protoParseScrambled(const uint8_t* data, size_t size, google::protobuf::MessageLite* message,
                         const std::string& label) {
    if (!message) return false;
    if (size > static_cast<size_t>(INT32_MAX)) {
        engine::log("level file %s: too large (%zu bytes)", label.c_str(), size);
        return false;
    }
    std::vector<uint8_t> plain(data, data + size);
    LevelFileScramble::apply(plain);
    // Parsed into a scratch message so a damaged file leaves the caller's intact.
    std::unique_ptr<google::protobuf::MessageLite> scratch(message->New());
    if (!scratch->ParseFromArray(plain.data(), static_cast<int>(plain.size()))) {
        engine::log("level file %s: not a valid %s (%zu bytes)", label.c_str(),
                    message->GetTypeName().c_str(), size);
        return false;
    }
    message->Clear();
    message->CheckTypeAndMergeFrom(*scratch);
    return true;
}

bool protoLoad(const std::string& fileName, google::protobuf::MessageLite* message) {
    if (!message) return false;
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        engine::log("level file %s: not found", fileName.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!files->readFile(path, &bytes)) {
        engine::log("level file %s: cannot be read", fileName.c_str());
        return false;
    }
    return protoParseScrambled(bytes.data(), bytes.size(), message, fileName);
}

int dropOffBoardBubbles(ProtoLevels::Level& level, const std::string& label) {
    // Column 10 of an even row is kept: the board's own top row uses cell 10.
    const int cellCount = static_cast<int>(MMap::MapSize.x * MMap::MapSize.y);
    auto* bubbles = level.mutable_bubbles();
    const int total = bubbles->size();
    int kept = 0;
    for (int i = 0; i < total; ++i) {
        const int index = bubbles->Get(i).index();
        if (index < 0 || index >= cellCount) {
            engine::log("level file %s: bubble %d of %d sits on cell %d, which is off the board; skipped",
                        label.c_str(), i, total, index);
            continue;
        }
        if (kept != i) bubbles->SwapElements(kept, i);
        ++kept;
    }
    const int dropped = total - kept;
    for (int i = 0; i < dropped; ++i) bubbles->RemoveLast();
    return dropped;
}

bool checkLevelHasBubbles(const ProtoLevels::Level& level, const std::string& label) {
    if (level.bubbles_size() > 0) return true;
    engine::log("level file %s: the level has no bubbles; damaged", label.c_str());
    return false;
}
