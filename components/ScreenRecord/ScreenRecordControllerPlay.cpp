// The record player: a record read back, its steps fed to the shooter at their times.
#include <algorithm>
#include <functional>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/PromptBox/ToastUI.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsBtnUI.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "sdk/Tool/QuorvidTool.h"

namespace {

// Drawing order of the hand sprite among the scene's children; children with a lower order are
// drawn beneath it.
constexpr int kHandZOrder = 10000;
constexpr int64_t kLongestGapMs = 4000;
constexpr int kFastestSpeed = 5;
// The filter runs through 0 to 3, where 0 lets every end type through in the level list.
constexpr int kPlayFilters = 4;

MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

// The scene and its layers are looked up afresh on each call and may be null, so callers test the
// result instead of keeping a pointer across frames.
MShooterLayer* shooterLayer() {
    MNorGameScene* scene = gameScene();
    return scene ? scene->getShootLayer() : nullptr;
}

// The y that recorded shoot points and finger moves are measured from. Without a scene, layer or
// shooter it is 0, which leaves a stored y as it is.
float shooterCentreY() {
    MShooterLayer* layer = shooterLayer();
    MShooterUI* queue = layer ? layer->getShooterUI() : nullptr;
    return queue ? queue->getShooterUICenterWorlsPos().y : 0.f;
}

SkillsBarUI* skillsBar() {
    MNorGameScene* scene = gameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getSkillsBar() : nullptr;
}

// One replayed input. playStep first fills ms with the recorded time, then overwrites it with the
// shortened one before playback starts.
struct TimedAction {
    int64_t ms;
    std::function<void()> run;
    // A release: before the step's shot it waits for the shooter to take shots.
    bool release = false;
};

}  // namespace

// The actions of the step being played, each at its time from the step's start.
// They run at the start of a frame, before the frame's actions step, as a finger's
// touches reach the game between two frames; so what a replayed touch sets going
// moves in the same frames as what the recorded touch did.
struct ScreenRecordController::StepPlayback {
    std::vector<TimedAction> actions;  // ms: from the step's start, gaps already shortened
    // Index of the first action not yet run; the step is over when it reaches the number of
    // actions.
    size_t next = 0;
    // Engine time of the last tick in seconds, whereas elapsedMs and the action times are in
    // milliseconds.
    double lastClock = 0.0;
    double elapsedMs = 0.0;  // at the replay's speed
    // Set through noteShotTaken. Once true, later releases in the same step no longer wait for the
    // shooter.
    bool shotTaken = false;
    // Weak, because the scene holds the node. When the node is gone or has no parent, the next
    // tick drops the playback.
    engine::WeakRef<engine::Node> runner;
};

std::string ScreenRecordController::getScreenRecordData(int levelType, int level) const {
    return engine::UserDefault::getInstance()->getStringForKey(localKey(levelType, level), "");
}

// Parses into a local record first, so refused text leaves _record and the play position as they
// were and changes just _parseError. On success every cursor goes back to the start and the end
// hint may show again.
bool ScreenRecordController::parseScreenRecordData(const std::string& text) {
    ScreenRecordData read;
    std::string why;
    if (!read.parse(text, &why)) {
        _parseError = why;
        engine::log("play record: refused, %s (%zu characters)", why.c_str(), text.size());
        return false;
    }
    _parseError.clear();
    _record = std::move(read);
    _cursors.fill(0);
    _stepCursor = 0;
    _playEnded = false;
    char message[64];
    std::snprintf(message, sizeof(message), "数据读取共%zd步", static_cast<ssize_t>(_record.steps.size()));
    sendMessage(message);
    return true;
}

// Unpacks a record, checks it and starts the game scene in play mode. Level type, model, level and
// play state are all set before startScene is called; keep that order, so that a starting scene
// finds the replay's values.
int ScreenRecordController::parseScreenRecordDataWithErrorMode(const std::string& packedText) {
    if (packedText.empty()) return RecordPlayResult_Empty;
    const std::string text = QuorvidTool::getInstance()->decompress(packedText);
    // A record of a level the game does not have is refused before it is kept.
    ScreenRecordData probe;
    MMapData* levels = MMapData::getInstance();
    // Text that does not parse skips the level test and is refused by parseScreenRecordData below,
    // which records its own reason. Levels count from 0 here: with a maximum of 100, level 99 can
    // pass and 100 is refused. The message adds 1 for the reader.
    if (probe.parse(text) &&
        (probe.level >= levels->getMaxLevel() || !levels->checkHaveGameLevel(probe.level))) {
        _parseError = "its level " + std::to_string(probe.level + 1) + " is not in the level group";
        engine::log("play record: refused, %s", _parseError.c_str());
        return RecordPlayResult_Unreadable;
    }
    if (!parseScreenRecordData(text)) return RecordPlayResult_Unreadable;
    MapLevelController::getInstance()->setGameLevelType(_record.levelType);
    engine::Director::getInstance()->getScheduler()->unschedule("ScheduleKey_Record", this);
    GameModelController* model = GameModelController::getInstance();
    model->newGameModel();
    model->setLevel(_record.level);
    setScreenRecordState(ScreenRecordState_Play);
    TQSceneMng::getInstance()->startScene(0);
    return RecordPlayResult_Started;
}

// Null once the cursor has passed the last step. The pointer leads into _record, so it must not be
// kept across the parsing of another record.
const StepData* ScreenRecordController::getCurStepData() const {
    return _stepCursor < _record.steps.size() ? &_record.steps[_stepCursor] : nullptr;
}

engine::Vec2 ScreenRecordController::getStepDataShootGrid() const {
    const StepData* step = getCurStepData();
    return step ? step->getShootGrid() : engine::Vec2();
}

engine::Vec2 ScreenRecordController::getStepDataShootPoint() const {
    const StepData* step = getCurStepData();
    if (!step) return engine::Vec2();
    // The stored y is relative to the shooter's centre: a stored 120 with the centre at 200 gives
    // 320. The x needs no change.
    return engine::Vec2(step->getShootPoint().x, step->getShootPoint().y + shooterCentreY());
}

// The argument is ignored; the answer is the current step's first bubble, or 0 when there is no
// step.
int ScreenRecordController::getStepDataShootBubbleId(int) const {
    const StepData* step = getCurStepData();
    return step ? step->getShootBubble(0) : 0;
}

// Starts at the current cursor without moving it, so the step that playNextStep would go on from
// is played first.
void ScreenRecordController::playStart() {
    if (_stepCursor >= _record.steps.size()) {
        showPlayEndHint();
        return;
    }
    // The hand is made once and reused while it exists. The weak reference turns null when the
    // sprite is destroyed, and the next start then makes a new one.
    if (MNorGameScene* scene = gameScene(); scene && !_hand.get()) {
        engine::Sprite* hand = engine::Sprite::createWithSpriteFrameName("game_ui_guide3_2.png");
        // A missing frame gives an empty sprite, so the calls below still have an object and the
        // replay runs without a visible hand.
        if (!hand) hand = engine::Sprite::create();
        hand->setScale(0.3f);
        hand->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        hand->setVisible(false);
        scene->addChild(hand, kHandZOrder);
        _hand = engine::WeakRef<engine::Sprite>(hand);
    }
    shootBubble();
}

// The cursor and the start clock must both be set before shootBubble, since playStep reads them at
// once.
void ScreenRecordController::playNextStep() {
    ++_stepCursor;
    _stepStartClock = engine::Clock::getInstance().engineTime();
    shootBubble();
}

// Without a game scene nothing happens and the cursor stays. Past the last step the end hint is
// shown instead of a step.
void ScreenRecordController::shootBubble() {
    if (!gameScene()) return;
    if (_stepCursor >= _record.steps.size()) {
        showPlayEndHint();
        return;
    }
    playStep(_record.steps[_stepCursor]);
}

// Turns the step's separate lists of times into one list of actions, sorts it, shortens long waits
// and runs the first tick directly. The actions look up their layers when they run, not here,
// because the scene can change in between.
void ScreenRecordController::playStep(const StepData& step) {
    std::vector<TimedAction> actions;
    for (const int64_t t : step.getSwitchStepSec())
        actions.push_back({t, [] {
                               if (MShooterLayer* layer = shooterLayer()) layer->swithBubble();
                           }});
    const std::vector<int64_t> uses = step.getUseSkillStepSec();
    const std::vector<int>& kinds = step.getSkillTypeVec();
    for (size_t i = 0; i < uses.size(); ++i) {
        // A use without a recorded kind gets 0 and does nothing when its time comes. Kinds are
        // stored one higher than the SkillType value, so a stored 3 becomes type 2.
        const int kind = i < kinds.size() ? kinds[i] : 0;
        actions.push_back({uses[i], [kind] {
                               SkillsBarUI* bar = skillsBar();
                               if (!bar || kind <= 0) return;
                               const SkillType type = static_cast<SkillType>(kind - 1);
                               // The tag a tap on the button would give, as the play's tap gave it.
                               bar->useSkills(type, bar->tapUseTag(type));
                           }});
    }
    for (const int64_t t : step.getCancleSkillStepSec())
        actions.push_back({t, [] {
                               if (SkillsBarUI* bar = skillsBar()) bar->cancelSkills();
                           }});
    for (const int64_t t : step.getAddVideoStepSec())
        actions.push_back({t, [] {
                               MNorGameScene* scene = gameScene();
                               if (MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr)
                                   role->addBubbleEffect(3);
                           }});
    // The actions hold a weak copy of the hand and not the sprite itself, so one that runs after
    // the sprite is gone skips it.
    engine::WeakRef<engine::Sprite> hand = _hand;
    auto moveHand = [hand](const engine::Vec2& p, int visible) {
        if (engine::Sprite* sprite = hand.get()) {
            // Visible is 1 to show, 0 to hide and -1 to leave the hand as it is; moves pass -1.
            if (visible >= 0) sprite->setVisible(visible == 1);
            sprite->setPosition(p);
        }
    };
    const std::vector<int64_t> began = step.getTouchBeganStepSec();
    const std::vector<engine::Vec2> beganAt = step.getTouchBeganPos();
    // Times and positions are paired by index, and whatever the longer list has beyond the shorter
    // is ignored.
    for (size_t i = 0; i < began.size() && i < beganAt.size(); ++i) {
        const engine::Vec2 p = beganAt[i];
        actions.push_back({began[i], [p, moveHand] {
                               moveHand(p, 1);
                               if (MShooterLayer* layer = shooterLayer()) layer->onTouchBeganLogic(p);
                           }});
    }
    const std::vector<int64_t> moved = step.getTouchMoveStepSec();
    const std::vector<engine::Vec2> movedAt = step.getTouchMovePos();
    for (size_t i = 0; i < moved.size() && i < movedAt.size(); ++i) {
        const engine::Vec2 stored = movedAt[i];
        actions.push_back({moved[i], [stored, moveHand] {
                               // A move's y is stored relative to the shooter, so the centre is
                               // added when the action runs and follows the shooter's position at
                               // that moment. Touch begins and releases use their points
                               // unchanged.
                               const engine::Vec2 p(stored.x, stored.y + shooterCentreY());
                               if (MShooterLayer* layer = shooterLayer()) layer->onTouchMoveLogic(p);
                               moveHand(p, -1);
                           }});
    }
    const std::vector<int64_t> ended = step.getTouchEndStepSec();
    const std::vector<engine::Vec2> endedAt = step.getTouchEndPos();
    for (size_t i = 0; i < ended.size() && i < endedAt.size(); ++i) {
        const engine::Vec2 p = endedAt[i];
        actions.push_back({ended[i],
                           [p, moveHand] {
                               moveHand(p, 0);
                               // The release aims from its own point first: it is kept as
                               // touched, while a move's y below the shooter's centre reads
                               // back as the centre's.
                               if (MShooterLayer* layer = shooterLayer()) {
                                   layer->onTouchMoveLogic(p);
                                   layer->onTouchEndLogic(p);
                               }
                           },
                           true});
    }
    // Equal times keep the order above: swaps and boosters before the touches.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const TimedAction& a, const TimedAction& b) { return a.ms < b.ms; });
    // A wait over 4 s between two actions plays as 4 s.
    int64_t previous = 0, at = 0;
    // Each wait is measured between recorded times and added to a running total. Times of 500,
    // 7000 and 7200 become 500, 4500 and 4700: the wait of 6500 shrinks to 4000 and the others
    // stay. The wait before the first action is limited in the same way.
    for (TimedAction& a : actions) {
        at += std::clamp<int64_t>(a.ms - previous, 0, kLongestGapMs);
        // The recorded time must be saved before ms is overwritten, or the next wait would be
        // measured from a shortened time.
        previous = a.ms;
        a.ms = at;
    }
    auto playback = std::make_shared<StepPlayback>();
    playback->actions = std::move(actions);
    // Time already spent since the step began counts at the first tick: a start at 10.00 s and a
    // call at 10.02 s give 20 ms at normal speed. Taking the smaller value keeps a start clock
    // ahead of now from giving negative time.
    playback->lastClock = std::min(_stepStartClock, engine::Clock::getInstance().engineTime());
    // The step's node: the step plays while it stands in the running scene.
    engine::Node* runner = engine::Node::create();
    // With no running scene the node has no parent, and the first tick drops the playback without
    // running an action.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(runner);
    playback->runner = engine::WeakRef<engine::Node>(runner);
    // Must come before the tick, which stops at once if its playback is not the current one.
    // Replacing the pointer is also what retires an older step.
    _playback = playback;
    tickPlayback(playback);
}

void ScreenRecordController::tickPlayback(const std::weak_ptr<StepPlayback>& weak) {
    // The local shared pointer keeps the playback alive through this tick, even if an action
    // replaces _playback while it runs.
    std::shared_ptr<StepPlayback> playback = weak.lock();
    if (!playback) return;
    ScreenRecordController* recorder = getInstance();
    if (recorder->_playback != playback) return;  // a newer step took over
    engine::Node* runner = playback->runner.get();
    if (!runner || !runner->getParent()) {
        recorder->_playback.reset();
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    const double now = engine::Clock::getInstance().engineTime();
    // The step's shot is never lost to a board that settles a frame later than it
    // did in the play: its release, and the step's time, wait for the shooter.
    auto heldBack = [&playback] {
        // Just a release can be held, and just until the step's shot is taken. Without a shooter
        // layer there is nothing to wait for, so the release goes ahead.
        if (playback->shotTaken || playback->next >= playback->actions.size()) return false;
        if (!playback->actions[playback->next].release) return false;
        MShooterLayer* layer = shooterLayer();
        return layer && !layer->isShooterReady();
    };
    // The time scale is applied here by hand: 16 ms between ticks at speed 3 advance the step by
    // 48 ms. While the game is paused or a release is held, the step's time stands still.
    if (!director->isPaused() && !heldBack())
        playback->elapsedMs +=
            (now - playback->lastClock) * 1000.0 * director->getScheduler()->getTimeScale();
    // Updated on paused and held ticks too; otherwise the whole wait would be added in one jump
    // when the step goes on.
    playback->lastClock = now;
    // Half a millisecond of slack: the recorded times are whole milliseconds, rounded down.
    while (playback->next < playback->actions.size() &&
           static_cast<double>(playback->actions[playback->next].ms) <= playback->elapsedMs + 0.5 &&
           !heldBack()) {
        // The action is moved out and next is advanced before the call, so a nested tick cannot
        // run it a second time. The hold is tested again before every action, because the one
        // before may have changed the shooter's state.
        std::function<void()> run = std::move(playback->actions[playback->next++].run);
        run();
        if (recorder->_playback != playback) return;  // the action began the next step
    }
    if (playback->next < playback->actions.size()) {
        // The next tick is queued with the weak pointer, so a waiting tick does not keep a
        // finished or replaced playback alive.
        director->getScheduler()->runOnEngineThread([weak] { tickPlayback(weak); });
        return;
    }
    // All actions have run. The cursor is left alone here; moving to the following step is the
    // work of playNextStep.
    if (engine::Node* done = playback->runner.get()) done->removeFromParent();
    recorder->_playback.reset();
}

// Marks the step being played. It does nothing when no playback is active, and each new step
// starts with the mark cleared.
void ScreenRecordController::noteShotTaken() {
    if (_playback) _playback->shotTaken = true;
}

void ScreenRecordController::showPlayEndHint() {
    // Several paths can reach the end, so the flag lets the hint through once per record; parsing
    // a record successfully clears it.
    if (_playEnded) return;
    _playEnded = true;
    std::string text;
    switch (_record.endType) {
        case LevelRecordResult_Win:
            text = "Game Win!";
            break;
        case LevelRecordResult_Fail:
            text = "Game Fail!";
            break;
        case LevelRecordResult_Quit:
            text = "Game Quit!";
            break;
        case LevelRecordResult_Restart:
            text = "Game Replay!";
            break;
        default:
            text = "Game finish no data";
            break;
    }
    sendMessage(text);
    // The message goes out at once, the event and the toast after the delay. The text is captured
    // by copy because the callback outlives this function.
    CoreFunc::delaySchedule(
        [text](float) {
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                CustomEvents::kNextVideo);
            if (ToastUI* toast = ToastUI::getInstance()) toast->show(text);
        },
        this, 2.f);
}

// Steps through 1 to 5 and back to 1. tickPlayback reads the same time scale, so the recorded
// inputs speed up together with the game.
int ScreenRecordController::changeRecordPlaySpeed() {
    _playSpeed = _playSpeed >= kFastestSpeed ? 1 : _playSpeed + 1;
    engine::Director::getInstance()->getScheduler()->setTimeScale(static_cast<float>(_playSpeed));
    return _playSpeed;
}

// Follows its own flag and does not ask the director. A paused director also stops the step's time
// in tickPlayback, so no input falls due meanwhile.
void ScreenRecordController::pauseOrResumePlay() {
    engine::Director* director = engine::Director::getInstance();
    if (_paused)
        director->resume();
    else
        director->pause();
    _paused = !_paused;
}

// Goes 0, 1, 2, 3 and back to 0. The new value takes effect at the next search of the level list;
// the record now loaded stays.
int ScreenRecordController::changeRecordPlayMode() {
    _playFilter = (_playFilter + 1) % kPlayFilters;
    return _playFilter;
}
