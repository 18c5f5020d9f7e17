/*
 * Captures a level's touches, shots and random draws into a record, turns it into text when the
 * level ends, and answers the draws from a record while one plays. levelStart empties the record
 * and createStepData opens the step that the capture calls fill. A shot completes that step, and
 * the next one opens at once after a bubble but only after the strike for a booster. The handlers
 * at the bottom call levelEnd, which sets _pastRecord; from then until reset, draws bypass the
 * record.
 */
#include "components/ScreenRecord/ScreenRecordController.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "core/board/BubbleCore.h"
#include "core/board/MMap.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "sdk/Tool/QuorvidTool.h"
#include "sdk/adsource/AdSourceUtils.h"
#include "sdk/gtuser2/QuorvidLevelStatistics.h"

bool ScreenRecordController::s_logMode = true;
// The log switch is static: registered at load, before any instance.
REGISTER_STATIC_STATE_RESET(ScreenRecordController);

namespace {
// The slot owns the recorder: emptying it destroys the instance, and the next getInstance builds a
// new one with default state.
std::unique_ptr<ScreenRecordController>& instanceSlot() {
    static std::unique_ptr<ScreenRecordController> instance;
    return instance;
}

// Null when there is no game scene, so callers have to check.
MShooterLayer* shooterLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getShootLayer() : nullptr;
}

// Aim moves and shot points are stored relative to this height. Without a shooter it is 0 and the
// point's y stays as it is.
float shooterCentreY() {
    MShooterLayer* layer = shooterLayer();
    MShooterUI* queue = layer ? layer->getShooterUI() : nullptr;
    return queue ? queue->getShooterUICenterWorlsPos().y : 0.f;
}

// Any other name, the empty one included, gives 0.
int channelCode(const std::string& channel) {
    if (channel == "unityads") return 1;
    if (channel == "facebook") return 2;
    if (channel == "google-play") return 3;
    return 0;
}

REPLAY_STATE replayState(int endType) {
    switch (endType) {
        case LevelRecordResult_Win:
            return REPLAY_STATE_Win;
        case LevelRecordResult_Quit:
            return REPLAY_STATE_Quit;
        case LevelRecordResult_Restart:
            return REPLAY_STATE_Restart;
        default:
            return REPLAY_STATE_Fail;
    }
}

}  // namespace

ScreenRecordController* ScreenRecordController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<ScreenRecordController>();
        REGISTER_SINGLETON_RESET(ScreenRecordController);
    }
    return slot.get();
}

void ScreenRecordController::resetForTest() {
    instanceSlot().reset();
    s_logMode = true;
}

void ScreenRecordController::log(const char* format, ...) const {
    if (!s_logMode) return;
    // A longer message is cut to 1023 characters and the terminator.
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    engine::log("【GAME】【%s:%d】: %s", "kvScreenRecordController", 1890, text);
}

// ---- draws ------------------------------------------------------------------------------

void ScreenRecordController::note(RecordDraw list, int value) {
    // A record being played must not grow from the choices made during its replay.
    if (!isRecord()) return;
    // The two header values are overwritten, while a list draw is appended, so takeRecorded can
    // return the draws in the order they were made.
    if (list == RecordDraw_ExtraBubbles)
        _record.extraBubbles = value;
    else if (list == RecordDraw_LevelStartBooster)
        _record.levelStartBooster = value;
    else if (list >= 0 && list < RecordDraw_ListCount)
        _record.draws[list].push_back(value);
}

// Header values have no cursor and can be read repeatedly. A list is used up: with 4 and 9
// recorded, the calls give 4, then 9, then the fallback.
int ScreenRecordController::takeRecorded(RecordDraw list) {
    if (list == RecordDraw_ExtraBubbles) return _record.extraBubbles;
    if (list == RecordDraw_LevelStartBooster) return _record.levelStartBooster;
    if (list < 0 || list >= RecordDraw_ListCount) return 0;
    const std::vector<int>& values = _record.draws[list];
    size_t& cursor = _cursors[list];
    if (cursor >= values.size()) return list == RecordDraw_PushBubble ? -1 : 0;
    return values[cursor++];
}

unsigned ScreenRecordController::beginPastRecordDraw() {
    // This value has to be drawn before srand replaces the sequence. endPastRecordDraw seeds from
    // it, so later rand calls do not depend on how many numbers fresh used. The two calls belong
    // in pairs, as in draw and drawCell.
    const unsigned resume = static_cast<unsigned>(std::rand());
    std::srand(static_cast<unsigned>(LevelRandom::getInstance()->below(LevelRandomUse_PastRecord, RAND_MAX)));
    return resume;
}

void ScreenRecordController::endPastRecordDraw(unsigned resume) {
    std::srand(resume);
}

// drawCell stores through indexOfCell and reads back through this, so the two conversions must
// stay inverse or a replay gets other cells.
engine::Vec2 ScreenRecordController::cellOfIndex(int index) {
    return MMap::index2Grid(index);
}

int ScreenRecordController::indexOfCell(const engine::Vec2& cell) {
    return MMap::grid2Index(cell);
}

// ---- level frame ----------------------------------------------------------------------

void ScreenRecordController::reset() {
    // This must be cleared before the new level's seed is drawn. With it still set, draw would
    // bypass the record and the seed would be missing from it.
    _pastRecord = false;
    _cursors.fill(0);
    _stepCursor = 0;
    // Until the level's first step opens, a played step counts from its own start.
    _stepStartClock = std::numeric_limits<double>::max();
    // Drops the recorder's hold on the old step's actions; tickPlayback is handed only a weak
    // reference to them.
    _playback.reset();
    _userIndex = 0;
    _playEnded = false;
}

void ScreenRecordController::levelStart(int levelType, int level) {
    // Replaces the record in every state. Draws noted earlier are lost, so the level's seed has to
    // be drawn after this, and a call while a record plays would discard the steps being played.
    _record = ScreenRecordData();
    _strikeStepOpen = false;
    _record.levelType = levelType;
    _record.level = level;
    _lastAimCell = engine::Vec2(-1.f, -1.f);
    sendMessage("关卡开始");
}

void ScreenRecordController::createStepData() {
    // The steps of a record being played are the record's own; the first one's
    // times count from here, as they did while it was recorded.
    if (isPlay()) {
        _stepStartClock = engine::Clock::getInstance().engineTime();
        return;
    }
    _record.steps.push_back(StepData::create());
    log("创建步骤 %zu", _record.steps.size());
}

// Type 1 and level 25 give "1_25_ScreenRecord".
std::string ScreenRecordController::localKey(int levelType, int level) {
    return std::to_string(levelType) + "_" + std::to_string(level) + "_ScreenRecord";
}

void ScreenRecordController::writeToLocal(const std::string& text) {
    // The type comes from the record but the level from the game model, so finding the text again
    // takes the model's level number.
    engine::UserDefault::getInstance()->setStringForKey(
        localKey(_record.levelType, GameModelController::getInstance()->getGameLevel()), text);
}

void ScreenRecordController::sendMessage(const std::string& text) {
    // The event carries the address of this local string, which dies when the function returns; a
    // listener that needs the text later has to copy it.
    std::string data = text;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kVideoMessage,
                                                                               &data);
}

void ScreenRecordController::levelEnd(const RecordLevelData& data) {
    adsource::AdSourceUtils* attribution = adsource::AdSourceUtils::getInstance();
    _record.channel = attribution->getCurrentChannel();
    _record.subChannel = attribution->getCurrentSubChannelFrom();
    const int code = channelCode(_record.channel);
    log("channel:%s", _record.channel.c_str());
    QuorvidLevelStatistics* statistics = QuorvidLevelStatistics::getInstance();
    statistics->setPlayerGameSpareForIndex(2, code);
    _record.endType = data.result;
    _lastLevelData = data;
    // A strike that ends the level ends it before its own end opens the next
    // step: the step it was fired in holds a shot and is written with the rest.
    if (_strikeStepOpen) {
        _strikeStepOpen = false;
        createStepData();
    }
    // Channels, result and the last step must be in the record by now, since the text is built
    // only here. The flag goes up afterwards, and draws from then on use the level's own
    // generators.
    _lastText = _record.toText();
    _pastRecord = true;
    if (_state == ScreenRecordState_RecordLocal) writeToLocal(_lastText);
    char message[64];
    std::snprintf(message, sizeof(message), "关卡结束共:%ld步", static_cast<long>(_record.steps.size()));
    sendMessage(message);
    const long long entered = statistics->getCurEnterLevelTimeSec();
    // A negative entry time counts as no time played, and a clock set back gives 0 instead of a
    // negative length. Entered at 1000 and ended at 1090 gives 90.
    const long long seconds = entered < 0 ? 0 : std::max(0LL, QuorvidTool::getCurTimeSec() - entered);
    statistics->statistics_uploadReplay(data.levelType, data.level, replayState(data.result), _lastText,
                                        data.shots, static_cast<int>(std::min(seconds, 2147483647LL)),
                                        data.totalSkill, data.result, code, 0, 0, 0);
}

// ---- step capture -----------------------------------------------------------------------

StepData* ScreenRecordController::getLastStepData() {
    if (!isRecord() || _record.steps.empty()) return nullptr;
    // Points into the steps vector, so it must not be kept across createStepData or
    // removeLastStepData.
    return &_record.steps.back();
}

void ScreenRecordController::removeLastStepData() {
    if (!_record.steps.empty()) _record.steps.pop_back();
}

void ScreenRecordController::addTouchBeganStepData(const engine::Vec2& point) {
    StepData* step = getLastStepData();
    if (!step) return;
    step->addTouchBeganStepData(point);
    // Forgets the last cell, so the first move of a new touch is noted even when it aims at the
    // cell the previous touch ended on.
    _lastAimCell = engine::Vec2(-1.f, -1.f);
}

void ScreenRecordController::addTouchMoveStepData(const engine::Vec2& point) {
    StepData* step = getLastStepData();
    if (!step) return;
    MShooterLayer* layer = shooterLayer();
    // The cell is judged by where the aim path ends, while the point stored below is the finger's
    // own. Without a path the finger's point decides the cell too.
    const engine::Vec2 aimed = layer && !layer->getPathArray().empty() ? layer->getPathArray().back() : point;
    const engine::Vec2 cell = MMap::screenLocation2Grid(aimed);
    if (cell == _lastAimCell) return;
    _lastAimCell = cell;
    // Only y is made relative: with the shooter's centre at 200, a finger at (300, 700) is stored
    // as (300, 500).
    step->addTouchMoveStepData(engine::Vec2(point.x, point.y - shooterCentreY()));
}

void ScreenRecordController::addTouchEndStepData(const engine::Vec2& point) {
    if (StepData* step = getLastStepData()) step->addTouchEndStepData(point);
}

void ScreenRecordController::setStepDataShootPoint(const engine::Vec2& point) {
    if (StepData* step = getLastStepData())
        step->setShootPoint(engine::Vec2(point.x, point.y - shooterCentreY()));
}

void ScreenRecordController::setStepDataShootGrid(const engine::Vec2& cell) {
    if (StepData* step = getLastStepData()) step->setShootGrid(cell);
}

void ScreenRecordController::setStepDataShootBubbleArray(int index, int value) {
    if (StepData* step = getLastStepData()) step->setShootBubbleArray(index, value);
}

void ScreenRecordController::countSwitch() {
    if (StepData* step = getLastStepData()) {
        step->setSwitchNum(step->getSwitchNum() + 1);
        step->addSwitchStepData();
    }
}

void ScreenRecordController::countBoosterUse(int skillType) {
    if (StepData* step = getLastStepData()) {
        // Stored one higher, so type 0 is kept as 1 and whoever reads the list has to take one
        // off.
        step->addSkillTypeVec(skillType + 1);
        step->addUseSkillStepData();
    }
}

void ScreenRecordController::countBoosterCancel() {
    if (StepData* step = getLastStepData()) step->addCancleSkillStepData();
}

void ScreenRecordController::countExtraBubblesVideo() {
    if (StepData* step = getLastStepData()) step->addStepVideoStepData();
}

void ScreenRecordController::passBubbleShot(const engine::Vec2& pathEnd, engine::Vec2& cell, int& colour) {
    BubbleCore* core = BubbleCore::getInstance();
    if (isPlay()) {
        // Cell and colour are read before playNextStep, because the getters answer for the step
        // now being played.
        cell = getStepDataShootGrid();
        colour = core->getColor(getStepDataShootBubbleId(0));
        playNextStep();
        return;
    }
    if (!isRecord()) return;
    // The setters write to the newest step, so they all have to run before createStepData opens
    // another.
    setStepDataShootPoint(pathEnd);
    setStepDataShootGrid(cell);
    // Playing turns this index back with getColor; the two mappings must match or the replay
    // shoots another colour.
    setStepDataShootBubbleArray(0, core->getColorIndex(static_cast<BubColor>(colour)));
    stepDataEnd();
    createStepData();
}

void ScreenRecordController::passBoosterShot(const engine::Vec2& pathEnd, const engine::Vec2& cell) {
    if (isPlay()) noteShotTaken();
    if (!isRecord()) return;
    setStepDataShootGrid(cell);
    setStepDataShootPoint(pathEnd);
    stepDataEnd();
    // No step is opened yet, so touches made during the strike still land in this one.
    // boosterShotDone or levelEnd, whichever comes first, clears the flag and opens the next step,
    // so a strike never opens two.
    _strikeStepOpen = true;
}

void ScreenRecordController::boosterShotDone() {
    // The next step opens when the strike is over, while recording as while playing,
    // so a touch made during the strike keeps its time in both.
    if (isPlay()) {
        playNextStep();
    } else if (isRecord() && _strikeStepOpen) {
        _strikeStepOpen = false;
        createStepData();
    }
}

namespace {

// A won level ends the record being made, and a record played to its end is done.
void onLevelWon(LevelEnd& end) {
    GameModelController* model = GameModelController::getInstance();
    const int levelType = MapLevelController::getInstance()->getGameLevelType();
    const int shots = MPlayerData::getInstance()->getShootBubbleNum();
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    if (recorder->isRecord()) {
        // The record counts levels from 1, so end.level 24 is written as 25. Both skill fields are
        // 0 for a win.
        recorder->levelEnd(RecordLevelData{levelType, end.level + 1, end.stars, model->getGameScore(), shots,
                                           0, 0, LevelRecordResult_Win});
    }
    // Acts only while a record plays, so it can follow the recording branch without a test of its
    // own.
    recorder->playReachedRecordEnd();
}

// A level given up, left or restarted closes its record with no stars and no
// score; a level left for the map keeps no current skill.
template <int Result>
void onLevelLeft(LevelEnd& end) {
    // With the result as a template argument, each way of leaving gets its own plain function
    // whose address fits the table.
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    if (!recorder->isRecord()) return;
    MPlayerData* player = MPlayerData::getInstance();
    RecordLevelData data;
    data.levelType = MapLevelController::getInstance()->getGameLevelType();
    data.level = end.level + 1;
    data.shots = player->getShootBubbleNum();
    data.currentSkill = Result == LevelRecordResult_Quit ? 0 : player->getCurSkill();
    data.totalSkill = player->getTotalSkill();
    data.result = Result;
    recorder->levelEnd(data);
}

// The bool exists so that add runs during static initialisation. Only the win's row carries a
// condition as well.
const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Won, "ScreenRecordController::levelEnd", &onLevelWon,
     &LevelEndTable::wonOutsideChampionPlay},
    {LevelEndEvent::GaveUp, "ScreenRecordController::levelEnd", &onLevelLeft<LevelRecordResult_Fail>},
    {LevelEndEvent::Quit, "ScreenRecordController::levelEnd", &onLevelLeft<LevelRecordResult_Quit>},
    {LevelEndEvent::Restart, "ScreenRecordController::levelEnd", &onLevelLeft<LevelRecordResult_Restart>},
});

}  // namespace
