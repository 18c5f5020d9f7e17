#pragma once
// The recorder of every touch, shot and random draw of a level; plays records back.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Types.h"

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

// One shot of a level's record: its touches, where it went and what it shot.
struct StepData {
    std::vector<engine::Vec2> touchesBegan, touchesMoved, touchesEnded;
    engine::Vec2 shootPoint;
    engine::Vec2 shootGrid;
    int shootBubbles[3] = {-1, -1, -1};  // colour indexes of the shot and queue slots 1, 2
    int switchNum = 0;
    int switchSteps = 0;
    bool videoStep = false;
    int moreStepCode = 0;  // the out-of-moves continue taken in the step, 0 for none
    // Boosters used in the step (SkillType + 1), and the engine milliseconds
    // since the step opened of each use and cancel.
    std::vector<int> skillTypes;
    std::vector<int64_t> useSkillTimes, cancelSkillTimes;
    double startTime = 0.0;

    int getSwitchNum() const { return switchNum; }
    void setSwitchNum(int n) { switchNum = n; }
    void addSwitchStepData() { ++switchSteps; }
    void addStepVideoStepData() { videoStep = true; }
    void addSkillTypeVec(int code) { skillTypes.push_back(code); }
    void addUseSkillStepData() { addElapsed(useSkillTimes); }
    void addCancleSkillStepData() { addElapsed(cancelSkillTimes); }

private:
    // Nothing when the engine clock is not past the step's start.
    void addElapsed(std::vector<int64_t>& list) const {
        const double now = engine::Clock::getInstance().engineTime();
        if (now > startTime) list.push_back(static_cast<int64_t>((now - startTime) * 1000.0));
    }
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
    // Opens a new step of the record.
    void createStepData() {
        ++_stepCount;
        _steps.emplace_back();
        _steps.back().startTime = engine::Clock::getInstance().engineTime();
    }
    // The current step (opened on demand).
    StepData* getLastStepData() {
        if (_steps.empty()) createStepData();
        return &_steps.back();
    }
    const std::vector<StepData>& getSteps() const { return _steps; }
    void addTouchBeganStepData(const engine::Vec2& p) { getLastStepData()->touchesBegan.push_back(p); }
    void addTouchMoveStepData(const engine::Vec2& p) { getLastStepData()->touchesMoved.push_back(p); }
    void addTouchEndStepData(const engine::Vec2& p) { getLastStepData()->touchesEnded.push_back(p); }
    void setStepDataShootPoint(const engine::Vec2& p) { getLastStepData()->shootPoint = p; }
    void setStepDataShootGrid(const engine::Vec2& cell) { getLastStepData()->shootGrid = cell; }
    void setStepDataShootBubbleArray(int slot, int colourIndex) {
        if (slot >= 0 && slot < 3) getLastStepData()->shootBubbles[slot] = colourIndex;
    }
    void setPushBubble(int colourIndex) { _pushBubbles.push_back(colourIndex); }
    void setAddShootBubbleNum(int n) { _addShootNums.push_back(n); }
    const std::vector<int>& getPushBubbles() const { return _pushBubbles; }

    // ---- replay: the record being played back ----------------------------------
    // Loads a record to play back (its steps, queue colours and added shots).
    void loadPlayback(std::vector<StepData> steps, std::vector<int> pushBubbles, std::vector<int> addShots);
    // The recorded target cell of the current step; (0, 0) past the end.
    engine::Vec2 getStepDataShootGrid() const;
    // The recorded shot's point; (0, 0) past the end of the record.
    engine::Vec2 getStepDataShootPoint() const;
    // The recorded colour index of a slot of the current step; 0 past the end.
    int getStepDataShootBubbleId(int slot) const;
    void playNextStep() { ++_playStep; }
    // The next recorded queue colour index / number of added shots; 0 when used up.
    int getPushBubble();
    int getAddShootBubbleNum();
    void stepDataEnd() {}
    // The out-of-moves continue code of the current step (11 video, 12 to 14
    // coins, 15 free); while replaying, the recorded code of the step played.
    void setMoreStepUINum(int code) { getLastStepData()->moreStepCode = code; }
    int getMoreStepUINum() const;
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
    // The rainbow booster's shell tints: the colour bit drawn for each shell.
    void setRainbowShellColor(int bit) { _shellColors.values.push_back(bit); }
    int getRainbowShellColor() { return _shellColors.next(); }
    const std::vector<int>& getRandomNormalColorIds() const { return _normalColors.values; }
    const std::vector<int>& getArrowRandomIds() const { return _arrowRandoms.values; }
    // Empties the lists of draws (a new level's record).
    void clearRandomDraws();
    // Starts reading every list from its beginning again.
    void rewindRandomDraws();

    // The stored play record of a level (stored setting "%d_%d_ScreenRecord"); empty when none.
    static std::string getScreenRecordData(int levelType, int level);
    // Keeps a play record for replay; an empty text loads nothing.
    void parseScreenRecordData(const std::string& record) {
        if (!record.empty()) _loadedRecord = record;
    }
    const std::string& getLoadedRecord() const { return _loadedRecord; }

private:
    std::string _loadedRecord;
    // Values read back in the order they were stored; 0 once used up.
    struct DrawList {
        std::vector<int> values;
        size_t readPosition = 0;
        int next() { return readPosition < values.size() ? values[readPosition++] : 0; }
    };

    std::vector<StepData> _steps;
    std::vector<int> _pushBubbles;
    std::vector<int> _addShootNums;
    std::vector<StepData> _playSteps;
    DrawList _playPushBubbles;
    DrawList _playAddShots;
    size_t _playStep = 0;
    std::vector<RecordLuckMsg> _luckEntries;
    std::vector<RecordLevelData> _levelEnds;
    int _stepCount = 0;
    int _levelType = 0;
    int _level = -1;
    int _levelStartVideoProp = 0;
    bool _playStarted = false;

    DrawList _normalColors;
    DrawList _arrowRandoms;
    DrawList _shellColors;
    DrawList _batTargets;
    DrawList _buddyTargets;
    ScreenRecordState _state = ScreenRecordState_Off;
    static bool s_logMode;
};
