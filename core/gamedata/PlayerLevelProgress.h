#pragma once
// The level records of the profile and their stored text "levelData3" (format in
// LevelProgressString): the records held in memory and the index of the newest
// open level. Owned by MPlayerData; game thread only.
#include <string>
#include <unordered_map>

#include "core/gamedata/MPlayerLevel.h"

class PlayerLevelProgress {
public:
    PlayerLevelProgress();
    ~PlayerLevelProgress();
    PlayerLevelProgress(const PlayerLevelProgress&) = delete;
    PlayerLevelProgress& operator=(const PlayerLevelProgress&) = delete;

    // The level count of the stored text, which may pass the records it holds;
    // also the index of the newest open level.
    int getLastLevel() const { return _lastLevel; }
    int getUnlockLevel() const { return _unlockLevel; }
    void setUnlockLevel(int level) { _unlockLevel = level; }
    // The stored record, or a new autoreleased one (locked past the last level)
    // that is not kept.
    MPlayerLevel* getUserLevel(int level);
    // Writes the record into the text (appending the newest level) and keeps it.
    // True when the record is at or past the newest level, or starts the text.
    bool saveLevelData(int level, MPlayerLevel* record);
    // Rewrites the stars and score of a record and keeps it; the count stays,
    // unless the record lies at or past it (a level won ahead of the progress).
    void updatePlayerData(int level, MPlayerLevel* record);
    // Reads the stored text into records; false when there is none.
    bool load();
    // Moves an old "levelData2" text into "levelData3"; true when it did.
    static bool compatibleOldUsers();
    static void deCompressData(std::string& text);
    static void compressData(std::string& text);
    // Drops the records held and stores count levels of stars (5: random 0-5).
    void storeUnlocked(int count, int stars);
    static void resetPlayerData();
    int getTotalStarNum() const;
    int getTotalStarNum2() const;

private:
    void holdRecord(int level, MPlayerLevel* record);
    void releaseRecords();

    std::unordered_map<int, MPlayerLevel*> _levels;
    int _lastLevel = 0;
    int _unlockLevel = 0;
};
