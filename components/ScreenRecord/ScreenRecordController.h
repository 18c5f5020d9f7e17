#pragma once
// The recorder of every touch, shot and random draw of a level; plays records back.
#include <memory>
#include <vector>

enum ScreenRecordState {
    ScreenRecordState_Off = 0,
    ScreenRecordState_Play = 1,
    ScreenRecordState_Record = 2,
    ScreenRecordState_RecordLocal = 3,
};

// The luck entry of a level's record: lucky values x 100, rounded.
struct RecordLuckMsg {
    int levelLucky = 0;
    int globalLucky = 0;
    int userGroup = 0;
    int continuousSuccess = 0;
    int additionalSteps = 0;
};

// Result codes of a level's record.
enum LevelRecordResult : int {
    LevelRecordResult_Win = 2,
    LevelRecordResult_Fail = 3,
    LevelRecordResult_Quit = 4,
    LevelRecordResult_Restart = 5,
};

// How a level's record closes.
struct RecordLevelData {
    int levelType = 0;
    int level = 0;  // from 1
    int stars = 0;
    int score = 0;
    int shots = 0;
    int currentSkill = 0;
    int totalSkill = 0;
    int result = 0;
};

class ScreenRecordController {
public:
    static ScreenRecordController* getInstance();
    static void resetForTest();

    static void setLogMode(bool on) { s_logMode = on; }
    static bool isLogMode() { return s_logMode; }

    void setScreenRecordState(ScreenRecordState state) { _state = state; }
    ScreenRecordState getScreenRecordState() const { return _state; }
    bool isRecord() const {
        return _state == ScreenRecordState_Record || _state == ScreenRecordState_RecordLocal;
    }
    bool isPlay() const { return _state == ScreenRecordState_Play; }

    // A new level's record; the level-entry reset.
    void reset();
    void levelStart(int levelType, int level);
    void levelEnd(const RecordLevelData& data) { _levelEnds.push_back(data); }
    void setLuckValue(const RecordLuckMsg& luck) { _luckEntries.push_back(luck); }
    void createStepData() { ++_stepCount; }
    void stepDataEnd() {}
    int getLevelStartVideoProp() const { return _levelStartVideoProp; }
    void setLevelStartVideoProp(int prop) { _levelStartVideoProp = prop; }
    void playStart() { _playStarted = true; }

    // What the record holds so far.
    const std::vector<RecordLuckMsg>& getLuckEntries() const { return _luckEntries; }
    const std::vector<RecordLevelData>& getLevelEnds() const { return _levelEnds; }
    int getStepCount() const { return _stepCount; }
    int getStartedLevelType() const { return _levelType; }
    int getStartedLevel() const { return _level; }
    bool isPlayStarted() const { return _playStarted; }


    // ---- random draws of a level ---------------------------------------------------
    // Each list is appended while recording and read back in order while a record
    // plays; a list that is used up answers 0.
    void setRandomNormalColorId(int colour) { _normalColors.values.push_back(colour); }
    int getRandomNormalColorId() { return _normalColors.next(); }
    void setArrowRandomId(int value) { _arrowRandoms.values.push_back(value); }
    int getArrowRandomId() { return _arrowRandoms.next(); }
    void setBatBubbleNextPos(int index) { _batTargets.values.push_back(index); }
    int getBatBubbleNextPos() { return _batTargets.next(); }
    void setBuddyNextPos(int index) { _buddyTargets.values.push_back(index); }
    int getBuddyBubbleNextPos() { return _buddyTargets.next(); }
    const std::vector<int>& getRandomNormalColorIds() const { return _normalColors.values; }
    const std::vector<int>& getArrowRandomIds() const { return _arrowRandoms.values; }
    // Empties the lists of draws (a new level's record).
    void clearRandomDraws();
    // Starts reading every list from its beginning again.
    void rewindRandomDraws();

private:
    std::vector<RecordLuckMsg> _luckEntries;
    std::vector<RecordLevelData> _levelEnds;
    int _stepCount = 0;
    int _levelType = 0;
    int _level = -1;
    int _levelStartVideoProp = 0;
    bool _playStarted = false;

    struct DrawList {
        std::vector<int> values;
        size_t readPosition = 0;
        int next() { return readPosition < values.size() ? values[readPosition++] : 0; }
    };

    DrawList _normalColors;
    DrawList _arrowRandoms;
    DrawList _batTargets;
    DrawList _buddyTargets;
    ScreenRecordState _state = ScreenRecordState_Off;
    static bool s_logMode;
};
