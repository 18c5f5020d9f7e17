/*
 * Answers questions about levels past the end of the player's levels by swapping in a mapped index
 * and passing the call on to MLevelData. The first question about such an index draws a level at
 * random and stores the pair; later ones find it. The pairs are held twice: lookups read
 * _levelMap, while the file is written from _message, so both must change together. init fills
 * both from the file before the instance is handed out.
 */
#include "core/gamedata/UnlimitedLevel.h"

#include <cstdlib>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "core/gamedata/MMapData.h"
#include "engine/base/Log.h"

const char* const UnlimitedLevel::_dataFileName = "file_inlimitedLevel.dat";

namespace {
UnlimitedLevel*& instanceSlot() {
    static UnlimitedLevel* instance = nullptr;
    return instance;
}
}  // namespace

UnlimitedLevel* UnlimitedLevel::getInstance() {
    UnlimitedLevel*& slot = instanceSlot();
    if (!slot) {
        slot = new UnlimitedLevel();
        REGISTER_SINGLETON_RESET(UnlimitedLevel);
        slot->init();
    }
    return slot;
}

void UnlimitedLevel::resetForTest() {
    engine::safeRelease(instanceSlot());
}

bool UnlimitedLevel::init() {
    _message.Clear();
    // Clearing first lets init run again without doubling entries. If the file holds a level
    // twice, the later entry wins.
    _levelMap.clear();
    CoreFunc::protobufLoad(_dataFileName, _message);
    for (const auto& entry : _message.unlimitedlevels()) _levelMap[entry.level()] = entry.maplevel();
    return true;
}

int UnlimitedLevel::transLevel(int level) {
    const int count = MMapData::getInstance()->getMaxLevel();
    if (level < count) return level;
    const auto it = _levelMap.find(level);
    if (it != _levelMap.end()) return it->second;
    if (count <= 0) {
        engine::log("endless level %d: the level group is empty, nothing to map it to", level);
        return level;
    }
    // More than 30 levels leave the last 30 out of the draw: a count of 100 gives a span of 70 and
    // results 0 to 69, while a count of 20 gives 0 to 19. An empty group has returned above, so
    // the remainder never divides by zero.
    const int span = count > 30 ? count - 30 : count;
    const int mapped = std::rand() % span;
    saveData(level, mapped);
    return mapped;
}

// Appends without looking for an older entry, so transLevel calls it only after a failed lookup.
void UnlimitedLevel::saveData(int level, int mapLevel) {
    auto* entry = _message.add_unlimitedlevels();
    entry->set_level(level);
    entry->set_maplevel(mapLevel);
    CoreFunc::protobufSave(_dataFileName, _message);
    _levelMap[level] = mapLevel;
}

// Even a plain question like this one can draw a mapping and write the file, through transLevel.
int UnlimitedLevel::getLevelStepNum(int group, int level) {
    return MLevelData::getInstance()->getLevelStepNum(group, transLevel(level));
}

int UnlimitedLevel::getLevelDifficulty(int group, int level) {
    return MLevelData::getInstance()->getLevelDifficulty(group, transLevel(level));
}

int UnlimitedLevel::getLevelMode(int group, int level) {
    return MLevelData::getInstance()->getLevelMode(group, transLevel(level));
}

bool UnlimitedLevel::isLevelExist(int group, int level) {
    return MLevelData::getInstance()->isLevelExist(group, transLevel(level));
}

bool UnlimitedLevel::isLevelPlayable(int group, int level) {
    return MLevelData::getInstance()->isLevelPlayable(group, transLevel(level));
}

std::vector<int> UnlimitedLevel::getTargetScore(int group, int level) {
    return MLevelData::getInstance()->getTargetScore(group, transLevel(level));
}

std::vector<MLevelBubInfo> UnlimitedLevel::getBubbleList(int group, int level) {
    return MLevelData::getInstance()->getBubbleList(group, transLevel(level));
}

std::vector<int> UnlimitedLevel::getShootBubbleList(int group, int level) {
    return MLevelData::getInstance()->getShootBubbleList(group, transLevel(level));
}

int UnlimitedLevel::getShootBubbleColors(int group, int level) {
    return MLevelData::getInstance()->getShootBubbleColors(group, transLevel(level));
}

void UnlimitedLevel::getShootBubbleColors(int group, int level, std::vector<BubColor>& out) {
    MLevelData::getInstance()->getShootBubbleColors(group, transLevel(level), out);
}

int UnlimitedLevel::getLevelCount(int group) {
    return MLevelData::getInstance()->getLevelCount(group);
}
