#pragma once
// One shot of a level's record: the touches, swaps and booster actions that led
// to it with their times since the step began, where it went and what it shot.
// Held by value in the recorder's step list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json11/json11.h"
#include "engine/base/Types.h"

class StepData {
public:
    // A step whose start time is now.
    static StepData create();
    // A step read from its text; none when the text is refused.
    static std::optional<StepData> createForData(std::string_view text);

    // The step text of the record; clamps the switch count to what it holds.
    std::string toString();
    // Reads a step text into this fresh step; false when it is refused (a field
    // or list element that does not decode, a list without its closing "*", a
    // target cell outside the board). What follows the last list is not read;
    // rest, when given, is set to it.
    bool init(std::string_view text, std::string_view* rest = nullptr);
    // "SwitchNum", "ShootBubbleId" and "ShootPoint".
    json11::Json toValue() const;

    // Bubble ids 10002 to 10004 pack as 11 to 13.
    static int getPackIdForBubbleId(int id);
    static bool isPackIdForBubbleId(int id) { return id >= 11 && id <= 13; }
    static int getBubbleIdForPackId(int id);

    // Shot point: y relative to the shooter's centre.
    void setShootPoint(const engine::Vec2& p) { _shootPoint = p; }
    const engine::Vec2& getShootPoint() const { return _shootPoint; }
    void setShootGrid(const engine::Vec2& cell) { _shootGrid = cell; }
    const engine::Vec2& getShootGrid() const { return _shootGrid; }
    void setSwitchNum(int n) { _switchNum = n; }
    int getSwitchNum() const { return _switchNum; }
    // Milliseconds of the engine clock at the step's start.
    int64_t getStartTimeSce() const;
    // Inserts value at index of the shooter bubble entries (appends past the end).
    void setShootBubbleArray(int index, int value);
    // -1 beyond the entries.
    int getShootBubble(int index) const;
    size_t getShootBubbleCount() const { return _shootBubbles.size(); }
    void addSkillTypeVec(int kind) { _skillTypes.push_back(kind); }
    const std::vector<int>& getSkillTypeVec() const { return _skillTypes; }

    // Each event notes its time since the start; a touch-began from offset 0,
    // the others only past 0; at most 101 touch-moves a step.
    void addSwitchStepData() { addTime(_switchTimes, false); }
    void addUseSkillStepData() { addTime(_useSkillTimes, false); }
    void addCancleSkillStepData() { addTime(_cancelSkillTimes, false); }
    void addStepVideoStepData() { addTime(_videoTimes, false); }
    void addTouchBeganStepData(const engine::Vec2& point);
    // point with y already relative to the shooter's centre.
    void addTouchMoveStepData(const engine::Vec2& point);
    void addTouchEndStepData(const engine::Vec2& point);

    std::vector<int64_t> getSwitchStepSec() const { return _switchTimes; }
    std::vector<int64_t> getUseSkillStepSec() const { return _useSkillTimes; }
    std::vector<int64_t> getCancleSkillStepSec() const { return _cancelSkillTimes; }
    std::vector<int64_t> getAddVideoStepSec() const { return _videoTimes; }
    std::vector<int64_t> getTouchBeganStepSec() const { return _beganTimes; }
    std::vector<int64_t> getTouchMoveStepSec() const { return _moveTimes; }
    std::vector<int64_t> getTouchEndStepSec() const { return _endTimes; }
    std::vector<engine::Vec2> getTouchBeganPos() const { return _beganPoints; }
    std::vector<engine::Vec2> getTouchMovePos() const { return _movePoints; }
    std::vector<engine::Vec2> getTouchEndPos() const { return _endPoints; }

    static constexpr size_t kMaxTouchMoves = 101;
    // The widest values the step text holds.
    static constexpr int kMaxSwitchNum = 61;
    static constexpr int64_t kMaxStepTime = 238327;  // milliseconds, width 3

private:
    // Milliseconds since the start (floored, so a replay's delay never runs past
    // the frame the event came in); -1 when not recorded.
    int64_t offsetNow(bool fromZero) const;
    void addTime(std::vector<int64_t>& times, bool fromZero);

    double _startSeconds = 0.0;  // engine time
    int _switchNum = 0;
    std::vector<int> _shootBubbles;
    engine::Vec2 _shootPoint;
    engine::Vec2 _shootGrid;
    std::vector<int64_t> _switchTimes, _useSkillTimes, _cancelSkillTimes, _videoTimes;
    std::vector<int> _skillTypes;
    std::vector<engine::Vec2> _movePoints;
    std::vector<int64_t> _moveTimes;
    std::vector<engine::Vec2> _beganPoints;
    std::vector<int64_t> _beganTimes;
    std::vector<engine::Vec2> _endPoints;
    std::vector<int64_t> _endTimes;
};
