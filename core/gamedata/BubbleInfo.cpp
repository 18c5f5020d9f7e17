/*
 * Turns a table of template id ranges into lookups by template and by group. The constructor, run
 * by the first getInstance call, expands the accepted rows into one map entry per id and then
 * derives the group map from those entries; the getters only search the finished maps. An unusable
 * table leaves the maps empty, so the getters give their not-found values.
 */
#include "core/gamedata/BubbleInfo.h"

#include "ConfigMgr.h"
#include "SingletonRegistry.h"
#include "engine/base/Log.h"

namespace {
const char* const kTableFile = "bubble_info.cfg";

std::unique_ptr<BubbleInfo>& instanceSlot() {
    static std::unique_ptr<BubbleInfo> instance;
    return instance;
}
}  // namespace

BubbleInfo* BubbleInfo::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new BubbleInfo());
        REGISTER_SINGLETON_RESET(BubbleInfo);
    }
    return slot.get();
}

void BubbleInfo::resetForTest() {
    instanceSlot().reset();
}

BubbleInfo::BubbleInfo() {
    ConfigData* table = ConfigMgr::getInstance()->getConfig(kTableFile);
    if (!table || table->getRowCount() == 0) {
        engine::log("first appearances %s: missing or empty", kTableFile);
        return;
    }
    for (const char* column : {"id_group", "level_id", "id_start", "id_end"}) {
        if (!table->existField(column)) {
            engine::log("first appearances %s: no column %s, table ignored", kTableFile, column);
            return;
        }
    }
    for (const int32_t row : table->getIds()) {
        const int group = table->getInt(row, "id_group");
        const int level = table->getInt(row, "level_id");
        const int first = table->getInt(row, "id_start");
        const int last = table->getInt(row, "id_end");
        // The subtraction is done in long long because it could overflow an int, and the loop
        // below counts in long long so that it can end when last is INT_MAX. Ids 1..100000 differ
        // by 99999 and are kept, 1..100001 are skipped; a row with last below first adds nothing.
        if (last >= first && static_cast<long long>(last) - first >= kMaxRangeSpan) {
            engine::log("first appearances %s: row %d covers ids %d..%d, more than %d; row skipped",
                        kTableFile, row, first, last, kMaxRangeSpan);
            continue;
        }
        for (long long id = first; id <= last; ++id) {
            _firstAppearLevels[static_cast<int>(id)] = level;
            _templateGroups[static_cast<int>(id)] = group;
        }
    }
    // Runs after the rows, since a later row overwrites the level and group of an id it shares
    // with an earlier one. Levels 12, 5 and 9 in one group give 5.
    for (const auto& [id, level] : _firstAppearLevels) {
        const int group = getGroupId(id);
        const auto it = _groupFirstAppearLevels.find(group);
        if (it == _groupFirstAppearLevels.end() || level < it->second) _groupFirstAppearLevels[group] = level;
    }
}

int BubbleInfo::getFirstAppearInLevel(int id) const {
    const auto it = _firstAppearLevels.find(id);
    return it == _firstAppearLevels.end() ? INT_MAX : it->second;
}

int BubbleInfo::getGroupId(int id) const {
    const auto it = _templateGroups.find(id);
    return it == _templateGroups.end() ? -1 : it->second;
}

int BubbleInfo::getGroupFirstAppearInLevel(int group) const {
    const auto it = _groupFirstAppearLevels.find(group);
    return it == _groupFirstAppearLevels.end() ? -1 : it->second;
}
