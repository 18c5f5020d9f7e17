// Level dump: prints a level file back as its readable description, or a
// catalogue as its list of levels.
//
//   level_dump <file.lvdat>     the level's description (level_builder's input)
//   level_dump <level.lvbi>     one line per level: name, mode, difficulty, steps
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProtoLevels.pb.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/LevelFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: level_dump <file.lvdat | level.lvbi>\n");
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "level_dump: cannot read %s\n", path.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const bool isCatalogue = path.size() >= 5 && path.compare(path.size() - 5, 5, ".lvbi") == 0;
    if (isCatalogue) {
        ProtoLevels::LevelBriefInfo catalogue;
        if (!protoParseScrambled(bytes.data(), bytes.size(), &catalogue, path)) return 1;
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
    if (!protoParseScrambled(bytes.data(), bytes.size(), &level, path)) return 1;
    std::fputs(LevelDescription::write(level, nullptr).c_str(), stdout);
    return 0;
}
