/*
 * Collects what happens during one shot and turns it into the step text and back. create takes the
 * start from the engine clock, and the add methods store each event as milliseconds since then,
 * dropping it when offsetNow gives -1. toString writes a fixed part and then eleven lists; init
 * reads the same sequence, so the two must change together. The text does not carry the start
 * time, so a step read back has its start at 0.
 */
#include "components/ScreenRecord/StepData.h"

#include <algorithm>
#include <cmath>

#include "CoreFunc.h"
#include "common/support/ClampedCast.h"
#include "components/ScreenRecord/RecordText.h"
#include "engine/base/Clock.h"

namespace {

// Three base-62 digits reach 62 * 62 * 62 - 1 = 238327 ms, just under four minutes. A time of
// 300000 is written as 238327.
constexpr int kTimeWidth = 3;
constexpr int kCoordinateWidth = 4;
constexpr char kListEnd = '*';

// A coordinate in thousandths, halves away from zero.
long long thousandths(float v) {
    // Widened to double before the product, so that scaling adds no float rounding: 12.3456 gives
    // 12346.
    return clampedRound<long long>(static_cast<double>(v) * 1000.0);
}

void writeTimes(std::string& out, const std::vector<int64_t>& times) {
    // Held as 64 bits; the field keeps the low 32, signed, clamped to its width.
    for (const int64_t t : times) out += RecordText::field(static_cast<int32_t>(t), kTimeWidth);
    out += kListEnd;
}

void writePoints(std::string& out, const std::vector<engine::Vec2>& points) {
    for (const engine::Vec2& p : points) {
        out += RecordText::field(thousandths(p.x), kCoordinateWidth);
        out += RecordText::field(thousandths(p.y), kCoordinateWidth);
    }
    out += kListEnd;
}

// The elements are read as int and then widened. times is replaced even on failure, with whatever
// was read by then.
bool readTimes(RecordText& in, std::vector<int64_t>& times) {
    std::vector<int> read;
    const bool ok = in.list(kTimeWidth, kListEnd, read);
    times.assign(read.begin(), read.end());
    return ok;
}

// Each point is two coordinates, x then y.
bool readPoints(RecordText& in, std::vector<engine::Vec2>& points) {
    std::vector<int> read;
    // An odd count would leave an x without its y and send the loop past the end. The elements
    // 1500 and 250 become the point (1.5, 0.25).
    if (!in.list(kCoordinateWidth, kListEnd, read) || read.size() % 2 != 0) return false;
    for (size_t i = 0; i < read.size(); i += 2)
        points.emplace_back(static_cast<float>(read[i] * 0.001), static_cast<float>(read[i + 1] * 0.001));
    return true;
}

}  // namespace

StepData StepData::create() {
    StepData step;
    step._startSeconds = engine::Clock::getInstance().engineTime();
    return step;
}

std::optional<StepData> StepData::createForData(std::string_view text) {
    StepData step;
    if (!step.init(text)) return std::nullopt;
    return step;
}

int64_t StepData::getStartTimeSce() const {
    return clampedRound<int64_t>(_startSeconds * 1000.0);
}

int64_t StepData::offsetNow(bool fromZero) const {
    const double elapsed = (engine::Clock::getInstance().engineTime() - _startSeconds) * 1000.0;
    // The added millionth lifts a result such as 49.99999999 to 50 before the floor, while 16.7
    // still gives 16.
    const int64_t ms = clampedCast<int64_t>(std::floor(elapsed + 1e-6));
    if (ms < 0 || (!fromZero && ms == 0)) return -1;
    return ms;
}

void StepData::addTime(std::vector<int64_t>& times, bool fromZero) {
    const int64_t ms = offsetNow(fromZero);
    if (ms >= 0) times.push_back(ms);
}

void StepData::addTouchBeganStepData(const engine::Vec2& point) {
    // One offset is taken before either push, so a time and its point share the same index and a
    // dropped event leaves both lists alone.
    const int64_t ms = offsetNow(true);
    if (ms < 0) return;
    _beganTimes.push_back(ms);
    _beganPoints.push_back(point);
}

void StepData::addTouchMoveStepData(const engine::Vec2& point) {
    // Once the list is full, later moves are dropped and the earlier ones kept. A full set takes
    // 101 * (3 + 8) = 1111 characters plus two end marks.
    if (_movePoints.size() >= kMaxTouchMoves) return;
    const int64_t ms = offsetNow(false);
    if (ms < 0) return;
    _moveTimes.push_back(ms);
    _movePoints.push_back(point);
}

void StepData::addTouchEndStepData(const engine::Vec2& point) {
    const int64_t ms = offsetNow(false);
    if (ms < 0) return;
    _endTimes.push_back(ms);
    _endPoints.push_back(point);
}

// Inserts rather than replaces: with {5, 7}, value 9 at index 1 gives {5, 9, 7}. A negative index
// is raised to 0 before the cast, which would otherwise make it huge and append the value.
void StepData::setShootBubbleArray(int index, int value) {
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), _shootBubbles.size());
    _shootBubbles.insert(_shootBubbles.begin() + static_cast<long>(at), value);
}

int StepData::getShootBubble(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _shootBubbles.size() ? _shootBubbles[index] : -1;
}

// 10003 becomes 12, because toString has a single digit for each bubble.
int StepData::getPackIdForBubbleId(int id) {
    return id >= 10002 && id <= 10004 ? id - 10002 + 11 : id;
}

int StepData::getBubbleIdForPackId(int id) {
    return id >= 11 && id <= 14 ? id - 10 : id;
}

// The fixed part takes 1 + 3 + 1 + 2 + 4 + 4 = 15 characters, so a step without events is 15 plus
// eleven "*", 26 in all.
std::string StepData::toString() {
    _switchNum = std::min(_switchNum, kMaxSwitchNum);
    std::string out = RecordText::field(_switchNum, 1);
    // Three places are written whatever the count, with 60 for an empty one: {3, 10002} gives 3,
    // 11, 60. Entries past the third are not written.
    for (size_t i = 0; i < 3; ++i)
        out += RecordText::field(i < _shootBubbles.size() ? getPackIdForBubbleId(_shootBubbles[i]) : 60, 1);
    out += RecordText::field(clampedCast<long long>(_shootGrid.x), 1);
    out += RecordText::field(clampedCast<long long>(_shootGrid.y), 2);
    out += RecordText::field(thousandths(_shootPoint.x), kCoordinateWidth);
    out += RecordText::field(thousandths(_shootPoint.y), kCoordinateWidth);
    writeTimes(out, _switchTimes);
    writeTimes(out, _useSkillTimes);
    writeTimes(out, _cancelSkillTimes);
    for (const int kind : _skillTypes) out += RecordText::field(kind, 1);
    out += kListEnd;
    writeTimes(out, _videoTimes);
    writeTimes(out, _beganTimes);
    writePoints(out, _beganPoints);
    writeTimes(out, _moveTimes);
    writePoints(out, _movePoints);
    writeTimes(out, _endTimes);
    writePoints(out, _endPoints);
    return out;
}

// Bubbles and points are appended, so a second call on the same step would mix two shots. Packed
// ids stay packed: 10002 written by toString comes back as 11.
bool StepData::init(std::string_view text, std::string_view* rest) {
    RecordText in(text);
    _switchNum = in.field(1);
    for (int i = 0; i < 3; ++i) {
        const int id = in.field(1);
        if (id != 60) _shootBubbles.push_back(id);
    }
    _shootGrid.x = static_cast<float>(in.field(1));
    _shootGrid.y = static_cast<float>(in.field(2));
    _shootPoint.x = static_cast<float>(in.field(kCoordinateWidth) * 0.001);
    _shootPoint.y = static_cast<float>(in.field(kCoordinateWidth) * 0.001);
    // The chain stops at the first list that fails, and its order is that of the writes in
    // toString.
    const bool ok = in.ok() && in.digitsOk() && readTimes(in, _switchTimes) &&
                    readTimes(in, _useSkillTimes) && readTimes(in, _cancelSkillTimes) &&
                    in.list(1, kListEnd, _skillTypes) && readTimes(in, _videoTimes) &&
                    readTimes(in, _beganTimes) && readPoints(in, _beganPoints) && readTimes(in, _moveTimes) &&
                    readPoints(in, _movePoints) && readTimes(in, _endTimes) && readPoints(in, _endPoints);
    if (!ok) return false;
    // Set before the cell is checked, so a refused cell still fills rest, while a bad list leaves
    // it untouched.
    if (rest) *rest = in.rest();
    // Two digits can hold a row up to 3843, so decoding alone does not keep the cell on the board.
    return _shootGrid.x >= 0.f && _shootGrid.x <= 11.f && _shootGrid.y >= 0.f && _shootGrid.y <= 500.f;
}

// "ShootPoint" carries the target cell, not _shootPoint, and at most three bubble ids are given,
// without packing them.
json11::Json StepData::toValue() const {
    json11::Json::array bubbles;
    for (size_t i = 0; i < _shootBubbles.size() && i < 3; ++i) bubbles.emplace_back(_shootBubbles[i]);
    return json11::Json::object{
        {"SwitchNum", _switchNum},
        {"ShootBubbleId", bubbles},
        {"ShootPoint", json11::Json::array{clampedCast<int>(_shootGrid.x), clampedCast<int>(_shootGrid.y)}},
    };
}
