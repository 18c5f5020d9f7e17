/*
 * Resolves a level address to a named id, the level's position in the catalogue, and answers
 * questions about the level from that id. init reads the catalogue first and then expands the
 * group table into one vector of named ids per group, with -1 marking a hole. Brief facts (mode,
 * difficulty, shots) come straight from the catalogue, while getLevel parses the level's own file
 * on first request and keeps the outcome, failures included. Pointers handed out point into these
 * tables and die with reloadData or resetForTest.
 */
#include "core/gamedata/MLevelData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ConfigMgr.h"
#include "ConfigUtils.h"
#include "ProtoLevels.pb.h"
#include "SingletonRegistry.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/LevelFile.h"
#include "core/gamedata/LevelGameMode.h"
#include "engine/base/Log.h"

namespace {
const char* const kCatalogueFile = "level.lvbi";
const char* const kGroupTable = "levels_group.cfg";

// A function-local static is built on first use, so the slot is ready however early another static
// object asks for the instance.
std::unique_ptr<MLevelData>& instanceSlot() {
    static std::unique_ptr<MLevelData> instance;
    return instance;
}

}  // namespace

MLevelData* MLevelData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new MLevelData());
        REGISTER_SINGLETON_RESET(MLevelData);
        // The slot is filled before init runs, so a getInstance call made while the files are
        // being read gets this object instead of starting a second one.
        slot->init();
    }
    return slot.get();
}

void MLevelData::resetForTest() {
    instanceSlot().reset();
}

MLevelData::~MLevelData() = default;

void MLevelData::init() {
    _groupLevels.clear();
    _levelNameIds.clear();
    _levelNames.clear();
    _briefInfos.clear();
    _readCatalogue();
    // Must follow _readCatalogue: group cells are resolved through _levelNameIds, and with that
    // map still empty every position of a group would become -1.
    _buildGroups();
}

// Named ids are catalogue positions, so a new catalogue can give an old id to another level.
// Cached levels and logged refusals are keyed by that id and have to go too; init alone leaves
// both in place. Any Level, LevelBriefInfo or group pointer obtained earlier dangles after this
// call.
void MLevelData::reloadData() {
    _briefInfos.clear();
    _levelCache.clear();
    _refusalsLogged.clear();
    init();
}

void MLevelData::_readCatalogue() {
    ProtoLevels::LevelBriefInfo brief;
    // On failure the tables stay empty, as init cleared them, and lookups then answer -1, nullptr,
    // 0 or an empty string.
    if (!protoLoad(kCatalogueFile, &brief)) {
        engine::logError("level catalogue %s: missing or unreadable, no levels", kCatalogueFile);
        return;
    }
    // The four arrays run in parallel; a catalogue whose arrays differ is read
    // only as far as the shortest.
    const int count = std::min({brief.levelname_size(), brief.levelmode_size(), brief.leveldifficulty_size(),
                                brief.levelstepnum_size()});
    if (count != brief.levelstepnum_size() || count != brief.levelname_size()) {
        engine::log(
            "level catalogue %s: arrays differ in length (names %d, modes %d, difficulties %d, steps %d); "
            "reading %d levels",
            kCatalogueFile, brief.levelname_size(), brief.levelmode_size(), brief.leveldifficulty_size(),
            brief.levelstepnum_size(), count);
    }
    _levelNames.reserve(count);
    for (int k = 0; k < count; ++k) {
        _levelNames.push_back(brief.levelname(k));
        // For a repeated name the last position wins: with the same name at 4 and 9, a lookup by
        // name gives 9, while id 4 still has its own name entry and brief info.
        _levelNameIds[brief.levelname(k)] = k;
        auto info = std::make_unique<LevelBriefInfo>();
        info->mode = brief.levelmode(k);
        info->difficulty = brief.leveldifficulty(k);
        info->stepNum = brief.levelstepnum(k);
        // The key equals the index in _levelNames, so a named id from either table fits the other.
        _briefInfos[k] = std::move(info);
    }
}

void MLevelData::_buildGroups() {
    ConfigData* table = ConfigMgr::getInstance()->getConfig(kGroupTable);
    if (!table || table->getRowCount() == 0) {
        engine::logError("level groups %s: missing or empty, no groups", kGroupTable);
        return;
    }
    if (!table->existField("base") || !table->existField("additional")) {
        engine::logError("level groups %s: needs the columns base and additional, no groups", kGroupTable);
        return;
    }
    for (const int32_t group : table->getIds()) {
        // Shared by both cells of the row. "additional" is parsed second, so where it names a
        // number that "base" also named, its level replaces the earlier one.
        std::map<int, int> positions;
        int length = 0;
        for (const char* column : {"base", "additional"}) {
            const std::string cell = table->getStr(group, column);
            if (!cell.empty()) _parseRangeContent(group, cell, positions, length);
        }
        // length is the highest number named in the row, not the count of levels. Numbers that
        // were skipped stay -1, so they count in getLevelCount but fail isLevelExist.
        std::vector<int> levels(static_cast<size_t>(length), -1);
        for (const auto& [position, namedId] : positions) levels[static_cast<size_t>(position)] = namedId;
        // Stored only after both cells are expanded. A "&" reference can therefore copy from rows
        // handled earlier in this loop, and a reference to a later row finds no source.
        _groupLevels[group] = std::move(levels);
    }
}

// A cell is a prefix, a comma and a list of numbers. With a plain prefix, "lv_,1-3,5" looks up
// lv_1, lv_2, lv_3 and lv_5, fills positions 0, 1, 2 and 4, and raises length to 5; position 3
// remains a hole. With the prefix "&7" the same numbers copy positions 0, 1, 2 and 4 of group 7.
void MLevelData::_parseRangeContent(int group, const std::string& cell, std::map<int, int>& positions,
                                    int& length) const {
    const size_t comma = cell.find(',');
    if (comma == std::string::npos) {
        engine::logError("level groups %s: row %d cell \"%s\" has no comma, skipped", kGroupTable, group,
                         cell.c_str());
        return;
    }
    const std::string prefix = cell.substr(0, comma);
    const std::string list = cell.substr(comma + 1);
    const bool fromGroup = !prefix.empty() && prefix[0] == '&';
    const std::vector<int>* source = nullptr;
    if (fromGroup) {
        // atoi yields 0 for text that does not start with a number, so a bare "&" refers to group
        // 0.
        const auto it = _groupLevels.find(std::atoi(prefix.c_str() + 1));
        if (it != _groupLevels.end()) source = &it->second;
    }

    // number lies in 1..kMaxLevelNumber.
    auto place = [&](int number) {
        int namedId = -1;
        if (fromGroup) {
            // A missing source group, or a number past its end, leaves -1: the position still
            // exists and still counts towards the length.
            if (source && number <= static_cast<int>(source->size())) namedId = (*source)[number - 1];
        } else {
            namedId = getLevelNamedId(prefix + std::to_string(number));
        }
        // Numbers count from 1 and positions from 0. A later item for the same number overwrites
        // the earlier one, even when its own lookup gave -1.
        positions[number - 1] = namedId;
        length = std::max(length, number);
    };

    std::vector<std::string> items;
    ConfigUtils::splitByChar(list, ',', items);
    for (const std::string& item : items) {
        // "N" or "A-B"; an empty item names nothing.
        int first = 0, last = 0;
        if (!ConfigUtils::split2KeyVal(item, first, last, '-')) continue;
        if (first > last) continue;
        if (first < 1 || last > kMaxLevelNumber) {
            engine::logError(
                "level groups %s: row %d item %s reaches outside 1..%d; only the part inside is used",
                kGroupTable, group, item.c_str(), kMaxLevelNumber);
            // Clamping keeps number - 1 from going negative in place and bounds the vector that
            // _buildGroups allocates. "0-3" becomes 1 to 3; an item wholly above the limit ends
            // with first greater than last, so the loop below does nothing.
            first = std::max(first, 1);
            last = std::min(last, kMaxLevelNumber);
        }
        for (int n = first; n <= last; ++n) place(n);
    }
}

// An unknown group falls back to group 0, so callers asking for one see group 0's levels and
// count. The result is nullptr only when group 0 is absent as well.
const std::vector<int>* MLevelData::_group(int group) const {
    auto it = _groupLevels.find(group);
    if (it == _groupLevels.end()) it = _groupLevels.find(0);
    return it == _groupLevels.end() ? nullptr : &it->second;
}

int MLevelData::getLevelNamedId(int group, int index) const {
    const std::vector<int>* levels = _group(group);
    // The result may also be -1 for an index inside the group, when that position is a hole.
    if (!levels || index < 0 || index >= static_cast<int>(levels->size())) return -1;
    return (*levels)[static_cast<size_t>(index)];
}

int MLevelData::getLevelNamedId(const std::string& name) const {
    const auto it = _levelNameIds.find(name);
    return it == _levelNameIds.end() ? -1 : it->second;
}

bool MLevelData::isLevelExist(int group, int index) const {
    return getLevelNamedId(group, index) >= 0;
}

int MLevelData::getLevelCount(int group) const {
    const std::vector<int>* levels = _group(group);
    return levels ? static_cast<int>(levels->size()) : 0;
}

std::string MLevelData::getLevelName(int namedId) const {
    if (namedId < 0 || namedId >= static_cast<int>(_levelNames.size())) return std::string();
    return _levelNames[static_cast<size_t>(namedId)];
}

const LevelBriefInfo* MLevelData::getBriefInfo(int namedId) const {
    const auto it = _briefInfos.find(namedId);
    // Keys run from 0, so the -1 of a failed id lookup finds nothing here. The other overloads
    // rely on that and pass their id on unchecked.
    return it == _briefInfos.end() ? nullptr : it->second.get();
}

const LevelBriefInfo* MLevelData::getBriefInfo(int group, int index) const {
    return getBriefInfo(getLevelNamedId(group, index));
}

const LevelBriefInfo* MLevelData::getBriefInfo(const std::string& name) const {
    return getBriefInfo(getLevelNamedId(name));
}

int MLevelData::getLevelMode(int group, int index) const {
    const LevelBriefInfo* info = getBriefInfo(group, index);
    return info ? info->mode : 0;
}

int MLevelData::getLevelDifficulty(int group, int index) const {
    const LevelBriefInfo* info = getBriefInfo(group, index);
    // A difficulty of 0 is also a valid catalogue value, so it does not tell a missing level from
    // a normal one; use getBriefInfo or isLevelExist for that.
    return info ? info->difficulty : 0;
}

int MLevelData::getLevelStepNum(int group, int index) const {
    const LevelBriefInfo* info = getBriefInfo(group, index);
    return info ? info->stepNum : 0;
}

// The returned object belongs to _levelCache. Loading further levels does not move it, since the
// map holds it through a unique_ptr.
const ProtoLevels::Level* MLevelData::getLevel(int namedId) {
    const auto cached = _levelCache.find(namedId);
    // A cached nullptr is a remembered failure: a bad file is tried once and stays refused until
    // reloadData.
    if (cached != _levelCache.end()) return cached->second.get();

    const std::string name = getLevelName(namedId);
    if (name.empty()) return nullptr;
    const std::string fileName = name + ".lvdat";
    auto level = std::make_unique<ProtoLevels::Level>();
    // A downloaded catalogue may name anything: only plain names stay in the level folders.
    if (name.find_first_of("/\\") != std::string::npos) {
        engine::log("level catalogue: level %d is named \"%s\", which is not a plain file name; no level",
                    namedId, name.c_str());
        level.reset();
    } else if (!protoLoad(fileName, level.get())) {
        level.reset();
    } else {
        dropOffBoardBubbles(*level, fileName);
        dropRepeatedCells(*level, fileName);
        // The checks come after both drops because dropping can remove bubbles, and a level must
        // be judged by what is left on its board.
        if (!checkLevelHasBubbles(*level, fileName) || !checkLevelValues(*level, fileName)) level.reset();
    }
    // Taken before the move below, after which level is empty and get would return nullptr.
    const ProtoLevels::Level* result = level.get();
    _levelCache[namedId] = std::move(level);
    return result;
}

const ProtoLevels::Level* MLevelData::getLevel(int group, int index) {
    const int namedId = getLevelNamedId(group, index);
    return namedId < 0 ? nullptr : getLevel(namedId);
}

bool MLevelData::isLevelPlayable(int group, int index) {
    const int namedId = getLevelNamedId(group, index);
    // A hole or an index outside the group gives -1 and so no info; that case is refused without a
    // log line.
    const LevelBriefInfo* info = getBriefInfo(namedId);
    if (!info) return false;
    char reason[160] = {};
    // The catalogue checks come before getLevel, so a level refused for its mode, shots or
    // difficulty never has its file opened. Only the first failing check is reported.
    if (info->mode < LevelGameMode_Normal || info->mode > LevelGameMode_NoBuddy) {
        std::snprintf(reason, sizeof(reason), "its mode %d is none of 1 to 3", info->mode);
    } else if (info->stepNum < 1 || info->stepNum > kMaxLevelSteps) {
        std::snprintf(reason, sizeof(reason), "its %d shots are outside 1 to %d", info->stepNum,
                      kMaxLevelSteps);
    } else if (info->difficulty < 0 || info->difficulty > kMaxLevelDifficulty) {
        std::snprintf(reason, sizeof(reason), "its difficulty %d is none of 0 to %d", info->difficulty,
                      kMaxLevelDifficulty);
    } else if (!getLevel(namedId)) {
        std::snprintf(
            reason, sizeof(reason),
            "its file is missing, damaged or has no bubble, or a value in it is outside what the game plays");
    } else {
        return true;
    }
    // insert reports true only for an id not yet in the set, which limits the log to one line per
    // level even if a screen asks repeatedly.
    if (_refusalsLogged.insert(namedId).second) {
        engine::logError("level catalogue: level %d of group %d (\"%s\") cannot be loaded: %s", index + 1,
                         group, getLevelName(namedId).c_str(), reason);
    }
    return false;
}

std::vector<MLevelBubInfo> MLevelData::getBubbleList(int group, int index) {
    std::vector<MLevelBubInfo> list;
    const ProtoLevels::Level* level = getLevel(group, index);
    if (!level) return list;
    list.reserve(static_cast<size_t>(level->bubbles_size()));
    for (const auto& b : level->bubbles()) {
        // The values fill MLevelBubInfo by position. All ten are ints, so a changed field order in
        // the struct would still compile and silently mix them up.
        list.push_back({b.index(), b.reserved2(), b.reserved3(), b.id(), b.item0(), b.item1(), b.item2(),
                        b.item3(), b.item4(), b.itemmask()});
    }
    return list;
}

std::vector<int> MLevelData::getTargetScore(int group, int index) {
    const ProtoLevels::Level* level = getLevel(group, index);
    // An empty list stands both for a level that does not load and for one without entries; the
    // same holds for getShootBubbleList.
    if (!level) return {};
    return std::vector<int>(level->targetscores().begin(), level->targetscores().end());
}

std::vector<int> MLevelData::getShootBubbleList(int group, int index) {
    const ProtoLevels::Level* level = getLevel(group, index);
    if (!level) return {};
    return std::vector<int>(level->shootbubbles().begin(), level->shootbubbles().end());
}

int MLevelData::getShootBubbleColors(int group, int index) {
    std::vector<BubColor> colors;
    getShootBubbleColors(group, index, colors);
    int bits = 0;
    // Colours combine as bits, so a colour that occurs in several templates changes nothing here,
    // unlike in the list version below, where repeats stay.
    for (const BubColor c : colors) bits |= c;
    return bits;
}

void MLevelData::getShootBubbleColors(int group, int index, std::vector<BubColor>& out) {
    const ProtoLevels::Level* level = getLevel(group, index);
    // out is only appended to. A level that does not load leaves it as it was, so callers who want
    // this level's colours alone must clear it first.
    if (!level) return;
    const BubbleCore* core = BubbleCore::getInstance();
    // A template without a row, or of colour 0, contributes no colour.
    for (const int id : level->shootcolors()) {
        const BubbleTemplateData* row = core->getTemplateData(id);
        if (row && row->color != 0) out.push_back(row->color);
    }
}
