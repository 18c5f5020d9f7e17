/*
 * Answers two console commands from the game's own level data: a one-line summary of each level in
 * a group, and a detailed print of a single level. Both point the file layer at the data folder
 * before they fetch the level catalogue, then write results to the caller's stream and failures to
 * the engine log. The single-level print also drives the live map data to draw sample shooter
 * colours, so it changes process-wide state: the current level group and the rand() sequence.
 */
#include "LevelListing.h"

#include <cstdlib>
#include <vector>

#include "ProtoLevels.pb.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/MLevelData.h"
#include "core/gamedata/MMapData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Values parted by single spaces, so {3, 5} gives "3 5"; an empty list gives "-" so the printed
// field is never blank.
std::string joined(const std::vector<int>& values) {
    std::string text;
    for (const int v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
    return text.empty() ? "-" : text;
}

void useData(const std::string& dataDir) {
    if (!dataDir.empty()) engine::FileUtils::getInstance()->setPackagedAssetsFolder(dataDir);
}

}  // namespace

int runLevelListing(const std::string& dataDir, int group, std::FILE* out) {
    useData(dataDir);
    MLevelData* data = MLevelData::getInstance();
    const int count = data->getLevelCount(group);
    std::fprintf(out, "group %d: %d levels (catalogue of %d)\n", group, count, data->getCatalogueSize());
    int listed = 0;
    for (int index = 0; index < count; ++index) {
        const int namedId = data->getLevelNamedId(group, index);
        // A negative id means the slot has no level and skips the lookup; a missing record is
        // handled the same way. Such a slot still prints its number, so later levels keep theirs.
        const LevelBriefInfo* info = namedId < 0 ? nullptr : data->getBriefInfo(namedId);
        if (!info) {
            std::fprintf(out, "%4d  (no level)\n", index + 1);
            continue;
        }
        std::fprintf(out, "%4d  %-10s mode %d (%s), difficulty %d, %d shots\n", index + 1,
                     data->getLevelName(namedId).c_str(), info->mode, levelModeName(info->mode),
                     info->difficulty, info->stepNum);
        ++listed;
    }
    // Only slots with a record count, so a group of 5 slots without any record still answers 1.
    if (listed > 0) return 0;
    engine::logError("level listing: group %d of %s lists no level (%d in the group, catalogue of %d)", group,
                     dataDir.c_str(), count, data->getCatalogueSize());
    return 1;
}

int runLevelPrint(const std::string& dataDir, int group, int index, unsigned seed, std::FILE* out) {
    useData(dataDir);
    MLevelData* data = MLevelData::getInstance();
    const ProtoLevels::Level* level = data->getLevel(group, index);
    if (!level) {
        engine::logError("level print: group %d of %s has no readable level %d (of %d)", group,
                         dataDir.c_str(), index + 1, data->getLevelCount(group));
        return 1;
    }
    const int namedId = data->getLevelNamedId(group, index);
    const LevelBriefInfo* info = data->getBriefInfo(namedId);
    std::fprintf(out, "%s: mode %d (%s), difficulty %d, %d shots, %d board bubbles\n",
                 data->getLevelName(namedId).c_str(), info->mode, levelModeName(info->mode), info->difficulty,
                 info->stepNum, level->bubbles_size());
    std::fputs(LevelDescription::drawBoard(*level).c_str(), out);
    std::fprintf(out, "target scores: %s\n", joined(data->getTargetScore(group, index)).c_str());
    std::fprintf(out, "opening bubbles: %s\n", joined(data->getShootBubbleList(group, index)).c_str());

    const BubbleCore* core = BubbleCore::getInstance();
    std::vector<BubColor> pool;
    data->getShootBubbleColors(group, index, pool);
    std::string poolText;
    for (const BubColor c : pool) poolText += (poolText.empty() ? "" : " ") + core->bubColor2name(c);
    std::fprintf(out, "colour pool: %s\n", poolText.empty() ? "-" : poolText.c_str());

    // The map calls below take an index but no group, so the group is set here first. It stays set
    // after the return.
    MapLevelController::getInstance()->setGameLevelType(group);
    // Seeded before getBubbles, so any rand() draws made there belong to the repeatable sequence
    // too; seeding later could change the colours printed for a seed.
    std::srand(seed);
    MMapData* map = MMapData::getInstance();
    map->getBubbles(index);
    std::string shots;
    for (int i = 0; i < 12; ++i)
        shots += (shots.empty() ? "" : " ") + core->bubColor2name(map->randShootBubColor());
    std::fprintf(out, "first shooter colours (seed %u): %s\n", seed, shots.c_str());
    return 0;
}

// Modes outside 1 to 3, zero and negatives included, give "none". The result is a string literal,
// which callers must not free.
const char* levelModeName(int mode) {
    switch (mode) {
        case 1:
            return "rescue the buddies";
        case 2:
            return "ghost";
        case 3:
            return "no buddy";
        default:
            return "none";
    }
}
