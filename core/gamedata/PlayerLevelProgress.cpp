/*
 * Keeps each stored level's stars and score twice: as retained records in _levels and as one
 * encoded text in the stored settings. load turns the text into records; saveLevelData and
 * updatePlayerData change one record inside the text, store the whole text again and hold the
 * record. _lastLevel mirrors the count in the text, so both must change together. After
 * compatibleOldUsers or storeUnlocked has replaced the text, load has to run before memory agrees
 * with it.
 */
#include "core/gamedata/PlayerLevelProgress.h"

#include <algorithm>
#include <vector>

#include "CoreFunc.h"
#include "core/gamedata/LevelProgressString.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

constexpr char kKeyProgress[] = "levelData3";
constexpr char kKeyOldProgress[] = "levelData2";

// Zero runs of the old progress form, longest first.
struct ZeroRun {
    char symbol;
    size_t zeros;
};
// The order matters when compressing: eleven zeros become "*#" (8 + 3), while a short run taken
// first would break up the longer ones. A single zero stays as it is.
constexpr ZeroRun kZeroRuns[] = {{'*', 8}, {'_', 7}, {'&', 6}, {'%', 5}, {'$', 4}, {'#', 3}, {'^', 2}};

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

}  // namespace

PlayerLevelProgress::PlayerLevelProgress() {
    _levels.max_load_factor(1.0f);
}

PlayerLevelProgress::~PlayerLevelProgress() {
    releaseRecords();
}

void PlayerLevelProgress::holdRecord(int level, MPlayerLevel* record) {
    // Retained before the old one is released, so a record stored again under its own level is not
    // freed in between.
    record->retain();
    auto found = _levels.find(level);
    if (found != _levels.end()) {
        found->second->release();
        found->second = record;
    } else {
        _levels.emplace(level, record);
    }
}

void PlayerLevelProgress::releaseRecords() {
    for (auto& entry : _levels) entry.second->release();
    _levels.clear();
}

MPlayerLevel* PlayerLevelProgress::getUserLevel(int level) {
    auto found = _levels.find(level);
    if (found != _levels.end()) return found->second;
    MPlayerLevel* record = MPlayerLevel::create();
    // With a _lastLevel of 5, level 5 is open and level 6 locked.
    record->setIsLock(level > _lastLevel);
    return record;
}

bool PlayerLevelProgress::compatibleOldUsers() {
    std::string old = store()->getStringForKey(kKeyOldProgress, "");
    if (old.empty()) return false;
    deCompressData(old);
    store()->setStringForKey(kKeyProgress, old);
    // Cleared after the new text is set, so the move happens once and later progress is not
    // overwritten by the old text.
    store()->setStringForKey(kKeyOldProgress, "");
    return true;
}

void PlayerLevelProgress::deCompressData(std::string& text) {
    for (const ZeroRun& run : kZeroRuns) {
        text = CoreFunc::replace(text, std::string(1, run.symbol), std::string(run.zeros, '0'));
    }
}

void PlayerLevelProgress::compressData(std::string& text) {
    for (const ZeroRun& run : kZeroRuns) {
        text = CoreFunc::replace(text, std::string(run.zeros, '0'), std::string(1, run.symbol));
    }
}

bool PlayerLevelProgress::load() {
    const std::string text = store()->getStringForKey(kKeyProgress, "");
    // On empty or unreadable text the method leaves before touching records or counts.
    if (text.empty()) return false;
    std::vector<LevelProgressRecord> stored;
    int count = 0;
    if (!LevelProgressString::parse(text, stored, count)) return false;
    for (size_t i = 0; i < stored.size(); ++i) {
        MPlayerLevel* record = MPlayerLevel::create();
        record->setStars(stored[i].stars);
        record->setHighScore(stored[i].highScore);
        record->setIsLock(false);
        holdRecord(static_cast<int>(i), record);
    }
    // Levels counted past the records held read as open and not yet played.
    _lastLevel = count;
    _unlockLevel = _lastLevel;
    return true;
}

bool PlayerLevelProgress::saveLevelData(int level, MPlayerLevel* record) {
    if (!LevelProgressString::isStorableLevel(level) || !record) {
        engine::log("level progress: no record written for level index %d", level);
        return false;
    }
    bool newest = false;
    std::string text = store()->getStringForKey(kKeyProgress, "");
    if (!text.empty()) {
        // Decided before _lastLevel moves: with a count of 3, level 3 is newest and makes it 4,
        // while level 1 is not and leaves it at 3.
        newest = level >= _lastLevel;
        _lastLevel = std::max(_lastLevel, level + 1);
        LevelProgressString::writeCount(text, _lastLevel);
    } else {
        text = LevelProgressString::encodeCount(level + 1);
        _lastLevel = level + 1;
        newest = true;
    }
    LevelProgressString::writeRecord(text, level, record->getStars(), record->getHighScore());
    store()->setStringForKey(kKeyProgress, text);

    record->setIsLock(false);
    // A record from getUserLevel() is either held already or new; a new one is kept from here on.
    if (_levels.find(level) == _levels.end()) holdRecord(level, record);
    return newest;
}

void PlayerLevelProgress::updatePlayerData(int level, MPlayerLevel* record) {
    if (!LevelProgressString::isStorableLevel(level) || !record) {
        engine::log("level progress: no record rewritten for level index %d", level);
        return;
    }
    std::string text = store()->getStringForKey(kKeyProgress, "");
    // Empty text starts over from this level, whatever count memory still has, as after
    // resetPlayerData().
    if (text.empty()) {
        text = LevelProgressString::encodeCount(level + 1);
        _lastLevel = level + 1;
    } else if (level >= _lastLevel) {
        // A level won ahead of the progress (the console opens any level): the
        // count reaches its record, so it stays open after a reload.
        _lastLevel = level + 1;
        LevelProgressString::writeCount(text, _lastLevel);
    }
    LevelProgressString::writeRecord(text, level, record->getStars(), record->getHighScore());
    store()->setStringForKey(kKeyProgress, text);
    record->setIsLock(false);
    if (_levels.find(level) == _levels.end()) holdRecord(level, record);
}

void PlayerLevelProgress::storeUnlocked(int count, int stars) {
    // load() only replaces the indexes it finds, so without this a cut from 10 levels to 4 would
    // keep the records 4 to 9.
    releaseRecords();
    std::string text = LevelProgressString::encodeCount(count);
    for (int i = 0; i < count; ++i) {
        text += LevelProgressString::encodeRecord(stars == 5 ? CoreFunc::randomRange(0, 5) : stars, 1000);
    }
    store()->setStringForKey(kKeyProgress, text);
}

void PlayerLevelProgress::resetPlayerData() {
    store()->setStringForKey(kKeyProgress, "");
}

int PlayerLevelProgress::getTotalStarNum() const {
    int total = 0;
    // Levels below the count without a record add nothing.
    for (int i = 0; i < _lastLevel; ++i) {
        auto found = _levels.find(i);
        if (found != _levels.end()) total += found->second->getStars();
    }
    return total;
}

int PlayerLevelProgress::getTotalStarNum2() const {
    int total = 0;
    for (int i = 0; i < _lastLevel; ++i) {
        auto found = _levels.find(i);
        // Levels with 5 and 2 stars add 5 here, but 7 in getTotalStarNum().
        if (found != _levels.end()) total += std::min(found->second->getStars(), 3);
    }
    return total;
}
