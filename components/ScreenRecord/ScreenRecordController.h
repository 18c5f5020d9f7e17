#pragma once
// The recorder of levels: while recording it notes every touch, shot and draw of
// the game's randomness of a level and writes the play record at the level's end;
// while a record plays it answers the draws from the record and feeds the recorded
// touches back at their times. A singleton that lives for the whole run.
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/ScreenRecord/ScreenRecordData.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Types.h"
#include "engine/base/WeakRef.h"

enum ScreenRecordState {
    ScreenRecordState_Off = 0,
    ScreenRecordState_Play = 1,
    ScreenRecordState_Record = 2,
    ScreenRecordState_RecordLocal = 3,
};

// Result codes of a level's record.
enum LevelRecordResult : int {
    LevelRecordResult_Win = 2,
    LevelRecordResult_Fail = 3,
    LevelRecordResult_Quit = 4,
    LevelRecordResult_Restart = 5,
};

// The outcome code of the replay upload.
enum REPLAY_STATE : int {
    REPLAY_STATE_Fail = 0,
    REPLAY_STATE_Win = 1,
    REPLAY_STATE_Quit = 2,
    REPLAY_STATE_Restart = 3,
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

// Codes of parseScreenRecordDataWithErrorMode.
enum RecordPlayResult : int {
    RecordPlayResult_Empty = 0,
    RecordPlayResult_Unreadable = 5,
    RecordPlayResult_Started = 6,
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

    // ---- draws: the one way the game's randomness passes the record ---------------
    // A draw of list: while a record plays, the recorded value (fresh is not
    // called; a used-up list answers 0, the pushed colours -1); otherwise fresh(),
    // noted while recording. Header values (RecordDraw_ExtraBubbles,
    // RecordDraw_LevelStartBooster) keep the last value noted and are read as often
    // as asked.
    // A draw after the level's record is written (a won level's bonus: rockets
    // still flying, bubbles falling) cannot pass the record: in the play and in
    // its replay alike, fresh() runs on the C generator seeded from the level's
    // own generators (whose seed the record holds), and the generator's stream
    // goes on from where it was.
    template <class Fresh>
    int draw(RecordDraw list, Fresh&& fresh) {
        if (_pastRecord) {
            const unsigned resume = beginPastRecordDraw();
            const int value = fresh();
            endPastRecordDraw(resume);
            return value;
        }
        if (isPlay()) return takeRecorded(list);
        const int value = fresh();
        note(list, value);
        return value;
    }
    // A draw of a board cell (held in the record as its cell index).
    template <class Fresh>
    engine::Vec2 drawCell(RecordDraw list, Fresh&& fresh) {
        if (_pastRecord) {
            const unsigned resume = beginPastRecordDraw();
            const engine::Vec2 cell = fresh();
            endPastRecordDraw(resume);
            return cell;
        }
        if (isPlay()) return cellOfIndex(takeRecorded(list));
        const engine::Vec2 cell = fresh();
        note(list, indexOfCell(cell));
        return cell;
    }
    // A choice the player made (the out-of-moves offer): noted while recording.
    void note(RecordDraw list, int value);
    // While a record plays, the next recorded choice of list; otherwise 0.
    int recordedChoice(RecordDraw list) { return isPlay() ? takeRecorded(list) : 0; }

    // ---- level frame (the level flow) ----------------------------------------------
    // Rewinds every read cursor; at every level (re)start, in every state.
    void reset();
    // Empties the record for a new level (when recording).
    void levelStart(int levelType, int level);
    // While a record plays, the win's save, where the play wrote its record: the
    // draws after it are drawn as the play drew them (see draw()).
    void playReachedRecordEnd() {
        if (isPlay()) _pastRecord = true;
    }
    // Opens a new step whose start time is now. While a record plays the played
    // steps stay as read.
    void createStepData();
    void setLuckValue(const RecordLuckMsg& luck) { _record.luck = luck; }
    const RecordLuckMsg& getRecordLuckMsg() const { return _record.luck; }
    // Writes the record text and hands it to the replay upload (and, in state 3,
    // the stored settings).
    void levelEnd(const RecordLevelData& data);

    // ---- step capture (the shooter and the booster bar); nothing unless recording --
    // The newest step; none when there is none or nothing is recorded.
    StepData* getLastStepData();
    void addTouchBeganStepData(const engine::Vec2& point);
    // Noted only when the aim's target cell changed since the last noted move.
    void addTouchMoveStepData(const engine::Vec2& point);
    void addTouchEndStepData(const engine::Vec2& point);
    void setStepDataShootPoint(const engine::Vec2& point);
    void setStepDataShootGrid(const engine::Vec2& cell);
    void setStepDataShootBubbleArray(int index, int value);
    void stepDataEnd() {}
    void countSwitch();
    void countBoosterUse(int skillType);
    void countBoosterCancel();
    void countExtraBubblesVideo();
    // A bubble shot leaving: recording notes its last path point, cell and colour
    // (as its colour index) and opens the next step; while a record plays, cell
    // and colour become the recorded ones and the next step is scheduled.
    void passBubbleShot(const engine::Vec2& pathEnd, engine::Vec2& cell, int& colour);
    // The target of a booster strike: aimed(), or while a record plays the recorded
    // shot's cell (point: the recorded shot point, the shooter's centre y added back).
    template <class Aimed>
    engine::Vec2 passStrikeCell(Aimed&& aimed) {
        return isPlay() ? getStepDataShootGrid() : aimed();
    }
    template <class Aimed>
    engine::Vec2 passStrikePoint(Aimed&& aimed) {
        return isPlay() ? getStepDataShootPoint() : aimed();
    }
    // A booster shot leaving (pathEnd in screen points), and its completion: the
    // strike's end opens the next step (recording) or schedules it (playing).
    void passBoosterShot(const engine::Vec2& pathEnd, const engine::Vec2& cell);
    void boosterShotDone();

    // ---- the record ------------------------------------------------------------------
    const ScreenRecordData& getRecord() const { return _record; }
    const std::vector<StepData>& getSteps() const { return _record.steps; }
    // The last record text written by levelEnd, and how that level closed.
    const std::string& getLastRecordText() const { return _lastText; }
    const RecordLevelData* getLastLevelData() const { return _lastText.empty() ? nullptr : &_lastLevelData; }
    // Forgets the last record written (the runner asks whether a level wrote one).
    void clearLastRecord() { _lastText.clear(); }
    int getLevel() const { return _record.level; }
    int getLevelType() const { return _record.levelType; }
    int getLevelState() const { return _record.endType; }
    const std::string& getChannel() const { return _record.channel; }
    const std::string& getSubChannel() const { return _record.subChannel; }
    void setIsUseSwopBubble(bool on) { _record.swapBubble = on; }
    bool isUseSwopBubble() const { return _record.swapBubble; }
    void setIsUseAimLine(bool on) { _record.aimLine = on; }
    bool isUseAimLine() const { return _record.aimLine; }
    void removeLastStepData();
    // The stored-settings key of a level's kept record.
    static std::string localKey(int levelType, int level);
    void writeToLocal(const std::string& text);
    // Dispatches "CustomEvent_VideoMessage" with text.
    void sendMessage(const std::string& text);

    // ---- playing a record ------------------------------------------------------------
    std::string getScreenRecordData(int levelType, int level) const;
    // Reads a record into the recorder; a record that does not read is refused with
    // the reason logged, and the recorder keeps what it held.
    bool parseScreenRecordData(const std::string& text);
    // The reason the last record was refused.
    const std::string& getParseError() const { return _parseError; }
    // Plays a packed record: RecordPlayResult codes.
    int parseScreenRecordDataWithErrorMode(const std::string& packedText);
    void playStart();
    void shootBubble();
    void playNextStep();
    const StepData* getCurStepData() const;
    // The recorded target cell of the step played; (0, 0) past the end.
    engine::Vec2 getStepDataShootGrid() const;
    // The recorded shot point with the shooter's centre y added back; (0, 0) past the end.
    engine::Vec2 getStepDataShootPoint() const;
    // The step's first shooter bubble entry; -1 without one, 0 past the end.
    int getStepDataShootBubbleId(int index) const;
    size_t getPlayStepIndex() const { return _stepCursor; }
    bool isPlayEnded() const { return _playEnded; }
    // The hand that shows the replayed finger; none before the first replayed step.
    engine::Sprite* getReplayHand() const { return _hand.get(); }
    void showPlayEndHint();

    // Replay viewer controls.
    int changeRecordPlaySpeed();
    int getRecordPlaySpeed() const { return _playSpeed; }
    void pauseOrResumePlay();
    bool isPlayPaused() const { return _paused; }
    void setRecordPlayMode(int filter) { _playFilter = filter; }
    int getRecordPlayMode() const { return _playFilter; }
    int changeRecordPlayMode();
    std::string getUserPerformance() const { return "播放结束:没有数据"; }

    // ---- replay viewer lists ---------------------------------------------------------
    void loadLevelPlist(int level);
    std::string getCurUserDataForLevelPlist() const;
    std::string getNextUserDataForLevelPlist();
    std::string getLastUserDataForLevelPlist();
    std::string getCurUserInfoForLevelPlist(int level) const;
    bool parseScreenRecordDataForLevelList(int direction, int levelType, int level);
    bool loadUserPlistToUserData();
    bool loadUserPlistToNextUserData();
    bool loadUserPlistToLastUserData();
    std::string getCurUserLevelData(int level) const;
    std::vector<std::map<std::string, std::string>> getAllUserArray() const { return _userList; }
    std::string getAllUserInfoForUserPlist() const;
    bool parseScreenRecordDataForUserList(int direction, int levelType);
    std::string userClassification() const;
    int getUserIndex() const { return _userIndex; }
    int getLevelListIndex() const { return _levelListIndex; }

private:
    unsigned beginPastRecordDraw();
    void endPastRecordDraw(unsigned resume);
    struct StepPlayback;
    int takeRecorded(RecordDraw list);
    static engine::Vec2 cellOfIndex(int index);
    static int indexOfCell(const engine::Vec2& cell);
    void log(const char* format, ...) const;
    void playStep(const StepData& step);
    // Runs the played step's actions that are due; again at the next frame's start
    // while some remain.
    static void tickPlayback(const std::weak_ptr<StepPlayback>& playback);
    // The played step's shot has left: its later releases no longer wait.
    void noteShotTaken();
    // The first level k of the current user with a record, 0 when none.
    int firstUserLevel() const;

    static bool s_logMode;

    int _playSpeed = 1;
    int _playFilter = 0;
    ScreenRecordState _state = ScreenRecordState_Off;
    ScreenRecordData _record;
    std::array<size_t, RecordDraw_ListCount> _cursors{};
    size_t _stepCursor = 0;
    bool _paused = false;
    bool _pastRecord = false;  // the level's record is written (or, playing, reached)
    bool _strikeStepOpen = false;  // recording: the newest step's booster strike is still on
    bool _playEnded = false;
    engine::Vec2 _lastAimCell{-1.f, -1.f};
    std::string _lastText;
    RecordLevelData _lastLevelData;
    std::string _parseError;
    engine::WeakRef<engine::Sprite> _hand;
    // The engine time at which the played step began, and its actions.
    double _stepStartClock = std::numeric_limits<double>::max();
    std::shared_ptr<StepPlayback> _playback;
    // Replay viewer lists.
    std::vector<std::string> _levelList;
    int _levelListLevel = -1;
    int _levelListIndex = 0;
    std::vector<std::map<std::string, std::string>> _userList;
    std::map<std::string, std::string> _currentUser;
    int _userIndex = -1;
};
