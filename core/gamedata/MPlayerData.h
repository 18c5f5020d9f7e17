#pragma once
// The player's profile: per-level counters (saved whole in
// "archived_for_userdata.dat" after every change), level progress (the base-62
// text "levelData3"), lives, and single values in the stored settings.
// Created on first use, never destroyed; game thread only.
#include <map>
#include <memory>
#include <string>

#include "ProtoCommon.pb.h"
#include "components/Social/UGender.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/LevelRunCounters.h"
#include "core/gamedata/LivesClock.h"
#include "core/gamedata/MPlayerLevel.h"
#include "core/gamedata/PlayerLevelProgress.h"

class MPlayerData {
public:
    static MPlayerData* getInstance();
    // Drops the profile; the next getInstance() loads it afresh (tests).
    static void resetForTest();
    ~MPlayerData();

    static constexpr const char* kSaveFileName = "archived_for_userdata.dat";
    static constexpr int kLifePeriodSeconds = LivesClock::kPeriodSeconds;

    int getCurLogin() const { return _curLogin; }
    void setCurLogin(int login) { _curLogin = login; }

    // ---- profile record and per-level counters (level indexes from 0) ----------
    // Saves the record through the file write queue (CoreFunc::protobufSaveLater).
    void dataSave();
    // Appends empty entries until the entry of level exists.
    void dataResize(int level);
    // None for a negative index or one past the list.
    const ProtoCommon::LevelData* getLevelData(int level) const;
    int getLevelEnterTimes(int level) const;
    int getLevelFailedTimes(int level) const;
    int getLevelWinTimes(int level) const;
    void setLevelEnterTimes(int level, int times);
    void setLevelFailedTimes(int level, int times);
    void setLevelWinTimes(int level, int times);
    void setLevelIsFirstEnterAndWin(int level, bool value);
    bool isLevelFirstEnterAndWin(int level) const;
    bool isLevelCrow(int level) const { return isLevelFirstEnterAndWin(level); }
    // Adds count to the item's entry of the level's item-use text.
    void setPropUseDetail(int level, int item, int count);
    std::map<int, int> getPropUseDetail(int level) const;
    int getChampionCount() const { return _record.championcount(); }
    // Negative counts are taken as 0.
    void setChampionCount(int count);
    UGender getGender() const { return static_cast<UGender>(_record.gender()); }
    void setGender(UGender gender);
    int getProfileIcon() const { return _record.profileicon(); }
    void setProfileIcon(int icon);
    bool isColorBlindnessMode() const { return _record.colorblindnessmode(); }
    void setColorBlindnessMode(bool on);
    bool isRegisteredNotification() const { return _notificationRegistered; }
    void registeredNotification();

    // ---- name and single stored values -------------------------------------------
    // Draws, stores and announces a random name when none is stored yet.
    std::string getUserName();
    // Text that is not valid UTF-8 is cleaned before it is kept.
    void setUserName(const std::string& name);
    int getConLoginDays() const { return _conLoginDays; }
    void setConLoginDays(int days);
    void addConLoginDays();
    int getGiftCrownNum() const { return _giftCrownNum; }
    void setGiftCrownNum(int num);
    void addGiftCrownNum(int num);
    int getGiftStarNum() const { return _giftStarNum; }
    void setGiftStarNum(int num);
    void addGiftStarNum(int num);
    int getLastLevelPlayTimes() const { return _lastLevelPlayTimes; }
    void setLastLevelPlayTimes(int times);
    // 0 while nothing was stored.
    int getLastEnterLevel() const;
    void setLastEnterLevel(int level);
    long getLastLogin() const { return _lastLogin; }
    void setLastLogin(long login);
    int getTotalSkill() const { return _totalSkill; }
    void addTotalSkill();
    void setTotalSkill(int total);
    // Read from storage on the first ask of a run, from memory afterwards.
    bool isExitAtLevelExp();
    void setExitAtLevelExp(bool exit);
    bool isPlayerBounce() const { return _isPlayerBounce; }
    void setIsPlayerBounce(bool bounce);
    bool isPlayerExchange() const { return _isPlayerExchange; }
    void setIsPlayerExchange(bool exchange);
    // Modes other than the three read 0 and store nothing.
    int getLevelTipsCount(LevelGameMode mode) const;
    void setLevelTipsCount(LevelGameMode mode, int count);

    // ---- values of the current run (memory only) -----------------------------------
    // Before each level: shots and stars gained 0, ready-go not shown, the aim-line
    // tutorial flag from "data_aimline".
    void reset();
    int getShootBubbleNum() const { return _run.shootBubbleNum; }
    void setShootBubbleNum(int num) { _run.shootBubbleNum = num; }
    void addShootBubbleNum() { ++_run.shootBubbleNum; }
    int getCurSkill() const { return _run.curSkill; }
    void setCurSkill(int skill) { _run.curSkill = skill; }
    void addCurSkill() { ++_run.curSkill; }
    void subCurSkill() { --_run.curSkill; }
    int getLostShootTime() const { return _run.lostShootTime; }
    void setLostShootTime(int times) { _run.lostShootTime = times; }
    void addLostShootTime() { ++_run.lostShootTime; }
    bool getIsCanShoot() const { return _run.isCanShoot; }
    void setIsCanShoot(bool can) { _run.isCanShoot = can; }
    bool getIsReadyGoFinish() const { return _run.isReadyGoFinish; }
    void setIsReadyGoFinish(bool finished) { _run.isReadyGoFinish = finished; }
    bool getIsAimlineFinish() const { return _run.isAimlineFinish; }
    void setIsAimlineFinish(bool finished) { _run.isAimlineFinish = finished; }
    int getGainStars() const { return _run.gainStars; }
    void setGainStars(int stars) { _run.gainStars = stars; }
    int getLastTenBallNum() const { return _run.lastTenBallNum; }
    void addLastTenBallNum() { ++_run.lastTenBallNum; }
    int getPassedLevels() const { return _run.passedLevels; }
    void addPassedLevels() { ++_run.passedLevels; }
    // Leaves the count as it is.
    void setPassedLevels(int) {}
    int getUnlockLevel() const { return _progress.getUnlockLevel(); }
    void setUnlockLevel(int level) { _progress.setUnlockLevel(level); }

    // ---- level progress ("levelData3") -------------------------------------------
    // The level count of the progress text (records missing at its end are levels
    // not yet played); also the index of the newest open level.
    int getLastLevel() const { return _progress.getLastLevel(); }
    // The stored record, or a new autoreleased one (locked past the last level)
    // that is not kept.
    MPlayerLevel* getUserLevel(int level) { return _progress.getUserLevel(level); }
    // Records the level just won, as the level model reports it.
    void saveProgress();
    void savePlayerData(int level, MPlayerLevel* record) { saveLevelData(level, record); }
    // Writes the record into the progress text (appending the newest level) and
    // keeps it.
    void saveLevelData(int level, MPlayerLevel* record);
    // Rewrites the stars and score of a record; the count stays.
    void updatePlayerData(int level, MPlayerLevel* record) { _progress.updatePlayerData(level, record); }
    // Loads lives and level records; false when there is no progress.
    bool getPlayerData();
    // Moves an old "levelData2" text into "levelData3"; true when it did.
    bool compatibleOldUsers() { return PlayerLevelProgress::compatibleOldUsers(); }
    // Expand / shorten the zero runs of the old progress form, in place.
    static void deCompressData(std::string& text) { PlayerLevelProgress::deCompressData(text); }
    static void compressData(std::string& text) { PlayerLevelProgress::compressData(text); }
    // Developer console: replaces all progress by count levels (stars 5: random 0-5).
    void unLockLevel(int count, int stars);
    // Developer console: stores empty progress; memory keeps its records until reload.
    static void resetPlayerData() { PlayerLevelProgress::resetPlayerData(); }
    int getTotalStarNum() const { return _progress.getTotalStarNum(); }
    // Counts at most 3 stars per level.
    int getTotalStarNum2() const { return _progress.getTotalStarNum2(); }

    // ---- lives (device clock, whole seconds) ---------------------------------------
    bool isMax7Life() const { return false; }
    int getMaxLife() const { return isMax7Life() ? 7 : 5; }
    // The lives held, or the maximum while unlimited lives run.
    int getLife() const;
    bool isLifeFull() const { return getLife() >= getMaxLife(); }
    // Refused while unlimited lives run and lives is below the count.
    void setLife(int lives) { _lives.setLife(lives); }
    void addLife(int n) { _lives.setLife(_lives.lives() + n); }
    // Nothing while unlimited lives run.
    void subLife(int n) { _lives.subLife(n); }
    // Start of the current refill period, seconds since 1970.
    int getLifeTime() const { return _lives.getLifeTime(); }
    void setLifeTime(long seconds) { _lives.setLifeTime(seconds); }
    // Applies the refill since the stored life time.
    void updateLife() { _lives.updateLife(); }
    long turn2Second() const { return _lives.turn2Second(); }
    bool isInfinitLifeExpired() const { return _lives.isInfinitLifeExpired(); }
    int getInfinitLifeCD() const { return _lives.getInfinitLifeCD(); }
    // Negative seconds are taken as 0.
    void setInfinitLifeCD(int seconds) { _lives.setInfinitLifeCD(seconds); }
    long getInfinitLifeTimeCdSet() const { return _lives.getInfinitLifeTimeCdSet(); }
    void setInfinitLifeTimeCdSet(long seconds) { _lives.setInfinitLifeTimeCdSet(seconds); }
    // Takes off the time passed since the countdown was last stored.
    void initInfinityLifeTime() { _lives.initInfinityLifeTime(); }
    // The one-second tick of the unlimited-lives countdown.
    void onTimerIntervalPerSeconds() { _lives.onTimerIntervalPerSeconds(); }
    // The top bar's add-lives button: the lucky-lives popup, or a warning offline.
    void addLifeLayer();

private:
    MPlayerData();
    void load();
    ProtoCommon::LevelData* mutableLevelData(int level);

    int _curLogin = -1;
    ProtoCommon::UserData _record;
    PlayerLevelProgress _progress;
    LivesClock _lives;
    LevelRunCounters _run;

    std::string _userName;
    int _conLoginDays = 0;
    int _giftCrownNum = 0;
    int _giftStarNum = 0;
    int _lastLevelPlayTimes = 0;
    long _lastLogin = -1;
    int _totalSkill = 0;
    bool _exitAtLevelExp = false;
    bool _exitAtLevelExpRead = false;
    bool _isPlayerBounce = false;
    bool _isPlayerExchange = false;
    bool _notificationRegistered = false;

    static std::unique_ptr<MPlayerData> s_instance;
};
