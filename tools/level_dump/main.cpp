// Level dump: prints a level file back as its readable description, or a
// catalogue as its list of levels.
//
//   level_dump <file.lvdat>     the level's description (level_builder's input)
//   level_dump <level.lvbi>     one line per level: name, mode, difficulty, steps
#include <cstdio>
#include <string>
#include <vector>

#include "ProtoLevels.pb.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/LevelFile.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// Largest file read.
constexpr uint64_t kMaxInputBytes = 64ull * 1024 * 1024;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: level_dump <file.lvdat | level.lvbi>\n");
        return 2;
    }
    const std::string path = argv[1];
    std::vector<uint8_t> bytes;
    std::string error = "no such file";
    if (engine::FileUtils::readDiskFile(path, kMaxInputBytes, &bytes, &error) != engine::FileUtils::DiskRead::Ok) {
        std::fprintf(stderr, "level_dump: cannot read %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    engine::setLogEcho(false);
    engine::LogCapture log;
    // The reasons the game's checks give, on the error output.
    auto refused = [&] {
        for (const std::string& line : log.lines()) std::fprintf(stderr, "level_dump: %s\n", line.c_str());
        return 1;
    };
    const bool isCatalogue = path.size() >= 5 && path.compare(path.size() - 5, 5, ".lvbi") == 0;
    if (isCatalogue) {
        ProtoLevels::LevelBriefInfo catalogue;
        if (!protoParseScrambled(bytes.data(), bytes.size(), &catalogue, path)) return refused();
        std::printf("%d levels (names %d, modes %d, difficulties %d, steps %d)\n",
                    catalogue.levelstepnum_size(), catalogue.levelname_size(), catalogue.levelmode_size(),
                    catalogue.leveldifficulty_size(), catalogue.levelstepnum_size());
        for (int k = 0; k < catalogue.levelname_size(); ++k) {
            auto at = [k](const google::protobuf::RepeatedField<int32_t>& f) {
                return k < f.size() ? std::to_string(f.Get(k)) : std::string("-");
            };
            std::printf("%s mode=%s difficulty=%s steps=%s\n", catalogue.levelname(k).c_str(),
                        at(catalogue.levelmode()).c_str(), at(catalogue.leveldifficulty()).c_str(),
                        at(catalogue.levelstepnum()).c_str());
        }
        return 0;
    }
    ProtoLevels::Level level;
    if (!protoParseScrambled(bytes.data(), bytes.size(), &level, path) || !checkLevelHasBubbles(level, path)) return refused();
    std::fputs(LevelDescription::write(level, nullptr).c_str(), stdout);
    return 0;
}
