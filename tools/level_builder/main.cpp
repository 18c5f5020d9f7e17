// Level builder: compiles readable level descriptions into level files.
//
//   level_builder level <description.json> <out.lvdat>
//   level_builder catalogue <catalogue.json> <out.lvbi>
//
// A catalogue source lists the levels in order, {"levels": ["lv1", "lv2"]};
// each name's description, <name>.json beside the catalogue, gives its mode,
// difficulty and steps. Both outputs are written scrambled with the level-file key.
#include <cstdio>
#include <string>
#include <vector>

#include "ProtoLevels.pb.h"
#include "common/json11/json11.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/LevelFileScramble.h"
#include "core/gamedata/MLevelData.h"
#include "engine/platform/FileUtils.h"

namespace {

// Largest description read.
constexpr uint64_t kMaxInputBytes = 16ull * 1024 * 1024;

// Reads a whole description; false with the reason printed.
bool readText(const std::string& path, std::string& out) {
    std::vector<uint8_t> bytes;
    // Preset so the message below still gives a reason if the read fails without supplying its own
    // text.
    std::string error = "no such file";
    if (engine::FileUtils::readDiskFile(path, kMaxInputBytes, &bytes, &error) != engine::FileUtils::DiskRead::Ok) {
        std::fprintf(stderr, "level_builder: cannot read %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// Serializes the message, scrambles the finished bytes in place and writes them out. Serialization
// has to come first because the scramble works on the encoded bytes, not on the message. A false
// return prints nothing, so each caller reports the target path itself.
bool writeScrambled(const google::protobuf::MessageLite& message, const std::string& path) {
    std::string bytes;
    if (!message.SerializeToString(&bytes)) return false;
    LevelFileScramble::apply(bytes);
    return engine::FileUtils::getInstance()->writeStringToFile(bytes, path);
}

// Shared by both commands: buildLevel passes a null brief, buildCatalogue a real one. Every false
// return has already printed its reason, so callers only return their exit code.
bool loadDescription(const std::string& path, ProtoLevels::Level& level, LevelBriefInfo* brief) {
    std::string text, error;
    if (!readText(path, text)) return false;
    if (!LevelDescription::parse(text, level, brief, error)) {
        std::fprintf(stderr, "level_builder: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    if (level.bubbles_size() == 0) {
        std::fprintf(stderr, "level_builder: %s: the board has no bubbles\n", path.c_str());
        return false;
    }
    // Checked only when a brief is asked for, so the level command does not enforce a move count
    // while the catalogue command does: a stepNum of 0 stops the catalogue, 1 passes.
    if (brief && brief->stepNum < 1) {
        std::fprintf(stderr, "level_builder: %s: no move count (\"steps\" must be 1 or more)\n", path.c_str());
        return false;
    }
    return true;
}

int buildLevel(const std::string& source, const std::string& target) {
    ProtoLevels::Level level;
    if (!loadDescription(source, level, nullptr)) return 1;
    if (!writeScrambled(level, target)) {
        std::fprintf(stderr, "level_builder: cannot write %s\n", target.c_str());
        return 1;
    }
    return 0;
}

// Loads and checks every listed level before writing anything, so one bad description ends the
// build with the target file untouched. List order is kept and a name listed twice is added twice.
int buildCatalogue(const std::string& source, const std::string& target) {
    std::string text, error;
    if (!readText(source, text)) return 1;
    const json11::Json root = json11::Json::parse(text, error);
    // A root that is not an object also ends here, since looking up "levels" in it yields null,
    // which is not an array.
    if (!error.empty() || !root["levels"].is_array()) {
        std::fprintf(stderr, "level_builder: %s: needs {\"levels\": [names]} (%s)\n", source.c_str(),
                     error.c_str());
        return 1;
    }
    const size_t slash = source.rfind('/');
    // The slash stays on the folder so names can be appended directly: "data/cat.json" gives
    // "data/", and plain "cat.json" gives an empty folder, which resolves names against the
    // working directory.
    const std::string folder = slash == std::string::npos ? std::string() : source.substr(0, slash + 1);
    ProtoLevels::LevelBriefInfo catalogue;
    for (const json11::Json& name : root["levels"].array_items()) {
        if (!name.is_string() || name.string_value().empty()) {
            std::fprintf(stderr, "level_builder: %s: every level name must be a non-empty text\n",
                         source.c_str());
            return 1;
        }
        // Parsed only so its checks run; the catalogue takes its values from the brief and the
        // level itself is dropped.
        ProtoLevels::Level level;
        LevelBriefInfo brief;
        if (!loadDescription(folder + name.string_value() + ".json", level, &brief)) return 1;
        // Four parallel lists: each level must add exactly one entry to each, because readers such
        // as level_dump match name, mode, difficulty and steps by index.
        catalogue.add_levelname(name.string_value());
        catalogue.add_levelmode(brief.mode);
        catalogue.add_leveldifficulty(brief.difficulty);
        catalogue.add_levelstepnum(brief.stepNum);
    }
    if (!writeScrambled(catalogue, target)) {
        std::fprintf(stderr, "level_builder: cannot write %s\n", target.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Four arguments are the program name, the command and two paths. Anything else falls through
    // to the usage text and exit code 2, which keeps misuse apart from a failed build, which
    // returns 1.
    if (argc == 4 && std::string(argv[1]) == "level") return buildLevel(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "catalogue") return buildCatalogue(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: level_builder level <description.json> <out.lvdat>\n"
                 "       level_builder catalogue <catalogue.json> <out.lvbi>\n");
    return 2;
}
