/*
 * Turns touches into an aim path and, on release, into a shot. A touch sets the target point, and
 * updateAim then runs on moves and once a frame to retrace _path, draw the line and marker, and
 * fade see-through bubbles on the way. On release _path is converted to board locations and goes
 * to shoot, or to shootProp when _propType names a booster. A normal shot clears _shooterReady,
 * flies along _path, has the board validated on landing, and becomes ready again in _refill after
 * a delay. Locks in _locks and a cleared _shooterReady both stop aiming and firing.
 */
#include "components/Shooter/MShooterLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ConfigUtils.h"
#include "CoreFunc.h"
#include "GetText.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "common/support/CustomEvents.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerSelectHighlight.h"
#include "components/GamePower/GameRole.h"
#include "components/GameUI/MAddStepVideo.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/MGuideStyleC.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterUI.h"
#include "components/SkillsModule/PetsLayer.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/SkillsModule/SkillsRegistry.h"
#include "components/Statistics/GuideStatistics.h"
#include "core/board/BubbleCore.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "extesions/AimLine.h"
#include "extesions/MotionStreakEasy.h"

namespace {

// One counter serves all layers and never goes down, so two locks made under the same name still
// get different keys.
int s_lockCounter = 0;
// Holds the tags of tips already shown, joined with ';', and is kept in UserDefault across runs.
constexpr const char* kTipsKey = "UserData_SomeTipsTag";

MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

PetsLayer* petLayer() {
    MNorGameScene* scene = gameScene();
    return scene ? scene->getGamePetLayer() : nullptr;
}

SkillsBarUI* skillsBar() {
    MNorGameScene* scene = gameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getSkillsBar() : nullptr;
}

// Listeners get a pointer to this function's own parameter, so they must read the phase during the
// dispatch and not keep the pointer. Phase 0 is sent when a touch is taken and 1 when it is
// released.
void dispatchTouchAction(int phase) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        CustomEvents::kShootTouchAction, &phase);
}

bool isSeeThrough(BubType type) {
    return BubbleKindRegistry::has(type, BubbleKindTrait_SeenThroughByAim);
}

// The cell under a point of the aim space.
engine::Vec2 cellUnder(const engine::Vec2& point) {
    return MMap::screenLocation2Grid(point);
}

}  // namespace

REGISTER_STATIC_STATE_RESET(MShooterLayer);

// Numbering starts again at 1, so a layer that still holds locks could be handed a key it already
// has. The set would keep one entry for both, and one deleteLock would free both.
void MShooterLayer::resetForTest() {
    s_lockCounter = 0;
}

// The caller gets an autoreleased layer and must retain it or add it to a parent. When init fails,
// the layer is released here and null is returned.
MShooterLayer* MShooterLayer::Layer(QCoreLayer* role) {
    auto* layer = new MShooterLayer();
    if (!layer->initWithRole(role)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MShooterLayer::~MShooterLayer() {
    // The statistics object is a plain owned pointer that shootCompleted also deletes and
    // replaces. The air bubble carries a retain from shoot, so a layer destroyed in mid-flight has
    // to give it back here.
    delete _guideStatistics;
    engine::safeRelease(_takenAirBubble);
}

MEFXShootingRole* MShooterLayer::role() const {
    // The cast is unchecked: the role passed to initWithRole must really be an MEFXShootingRole. A
    // null role stays null, and callers test for it.
    return static_cast<MEFXShootingRole*>(_role.get());
}

bool MShooterLayer::initWithRole(QCoreLayer* role) {
    if (!engine::Layer::init()) return false;
    _role = role;
    // Room is reserved up front because both lists are emptied and filled again on each aim update
    // while a finger is down.
    _path.reserve(10);
    _passedAirCells.reserve(5);
    _shooterReady = true;

    MNorGameScene* scene = gameScene();
    MGameLayer* gameLayer = scene ? scene->getMGameLayer() : nullptr;
    if (engine::ParticleSystemQuad* trail = engine::ParticleSystemQuad::create("tuowei.plist")) {
        // The trail goes into the battle layer when there is one, as the flying bubble does in
        // shoot, so update can copy the bubble's local position to it without converting.
        if (gameLayer && gameLayer->getBattleLayer())
            gameLayer->getBattleLayer()->addChild(trail);
        else
            addChild(trail);
        trail->stopSystem();
        _trail = trail;
    }
    if (QCoreLayer* marker = QCoreLayer::Layer("animation_aim")) {
        marker->setVisible(false);
        if (scene && scene->getWrapperLayer())
            scene->getWrapperLayer()->addChild(marker, 10000);
        else
            addChild(marker, 10000);
        _marker = marker;
    }
    GameRole* gameRole = GameRole::create();
    addChild(gameRole);
    gameRole->playIdle();
    if (AimLine* line = AimLine::create()) {
        line->setVisible(false);
        addChild(line);
        _aimLine = line;
    }
    MShooterUI* queue = MShooterUI::create();
    // The queue is the one child init cannot do without. The trail, marker, aim line and step
    // button may be missing, and the code that uses them checks for null.
    if (!queue) return false;
    addChild(queue);
    _queue = queue;
    // The queue and the role are placed at the same point, converted once from the global origin
    // into this layer's space.
    const engine::Vec2 origin = convertToNodeSpace(GameCenterController::Origin);
    queue->setPosition(origin);
    gameRole->setPosition(origin);
    if (MAddStepVideo* button = MAddStepVideo::create()) {
        addChild(button);
        _addStepVideo = button;
    }
    _guideStatistics = new GuideStatistics();
    setShooterLayerContent();
    return true;
}

void MShooterLayer::onExit() {
    // The scheduled lambda holds a bare this, so it must be taken off the scheduler when the layer
    // leaves the stage.
    engine::Director::getInstance()->getScheduler()->unschedule(kAimScheduleKey, this);
    unscheduleUpdate();
    engine::Layer::onExit();
}

// Keeps copies of the side limits that handlePropAim compares path ends with. Later changes in
// ShootModule are not seen until this is called again.
void MShooterLayer::setShooterLayerContent() {
    const ShootModule* aim = ShootModule::getInstance();
    _leftLimit = aim->getLeftLimit();
    _rightLimit = aim->getRightLimit();
}

void MShooterLayer::openTouch() {
    // A repeated call still makes the shooter ready, but the listener below is registered once.
    _shooterReady = true;
    if (_touchListener) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // With swallowing on, a touch for which onTouchBegan returns true does not go on to listeners
    // behind this one.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBeganLogic(touch->getLocation());
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        onTouchMoveLogic(touch->getLocation());
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        onTouchEndLogic(touch->getLocation());
    };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { onTouchCancelledLogic(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    _touchListener = listener;
}

// ---- locks ------------------------------------------------------------------------------

std::string MShooterLayer::createLock(const std::string& name) {
    // An empty name takes no lock and leaves the counter alone; the empty key that comes back has
    // nothing to delete.
    if (name.empty()) return std::string();
    char key[128];
    // With the counter at 0, the name "move" gives "move_1" and a second call gives "move_2". The
    // name must leave room for the suffix within 128 bytes, since snprintf cuts off the rest and
    // the suffix is what makes the key unique.
    std::snprintf(key, sizeof(key), "%s_%d", name.c_str(), ++s_lockCounter);
    _locks.insert(key);
    return key;
}

bool MShooterLayer::deleteLock(const std::string& key) {
    // Returns false for a key that is not held. Aiming comes back when the last key is gone, so
    // each createLock needs its own deleteLock.
    return _locks.erase(key) > 0;
}

// ---- touch --------------------------------------------------------------------------------

bool MShooterLayer::onTouchBeganLogic(const engine::Vec2& point) {
    // Recorded before the checks below, so touches that are refused get recorded as well.
    ScreenRecordController::getInstance()->addTouchBeganStepData(point);
    _touchPoint = point;
    const float top = engine::Director::getInstance()->getWinSize().height;
    MShooterUI* queue = _queue.get();
    SkillsBarUI* bar = skillsBar();
    // Refuses touches in the top 5 units of the window, with no bubble to shoot, after the game is
    // over, or while the bar prepares a skill. Returning false means the engine sends no move or
    // end for this touch.
    if (point.y > top - 5.f || !queue || queue->getShootBubCnt() <= 0 ||
        GameCenterController::getInstance()->getGameStatus() == GameStatus_Over ||
        (bar && bar->isSkillsPrepare())) {
        return false;
    }
    _guideStatistics->touchStart();
    MNorGameScene* scene = gameScene();
    if (MGameTopBar* topBar = scene ? scene->getMGameTopBar() : nullptr) topBar->fadeOut();
    onTouchMoveLogic(point);
    dispatchTouchAction(0);
    // The move call above may already have sampled a path, and samples from the last gesture may
    // remain. Clearing here makes _smartChoice judge samples taken from this point on.
    _recentPaths.clear();
    updateAim();
    // An interval of 0 runs the update each frame, so the path follows a board that changes under
    // a resting finger. The same key and target are needed to unschedule it.
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { updateAim(); }, this, 0.f,
                                                              false, kAimScheduleKey);
    return true;
}

void MShooterLayer::onTouchMoveLogic(const engine::Vec2& point) {
    GameModelController* model = GameModelController::getInstance();
    // With no steps left or the game won, the point is neither stored nor recorded, so the
    // previous target stays.
    if (model->getStepNum() == 0 || model->isGameWin()) return;
    _touchPoint = point;
    updateAim();
    ScreenRecordController::getInstance()->addTouchMoveStepData(point);
}

void MShooterLayer::onTouchCancelledLogic() {
    // Without this the next frame would trace the path again and bring back the line hidden below.
    // Nothing is fired on a cancelled touch.
    engine::Director::getInstance()->getScheduler()->unschedule(kAimScheduleKey, this);
    if (QCoreLayer* marker = _marker.get()) marker->setVisible(false);
    clearPath();
    if (AimLine* line = _aimLine.get()) line->setVisible(false);
}

// Undoes the fading done by _isFind. With show false, each bubble still found in a passed cell
// gets full opacity; with show true, only bubbles that yield their cell to a shot are touched, and
// they are made visible too. The cell list is left as it is, so clearPath can empty it afterwards.
void MShooterLayer::_restoreAirBubbles(bool show) {
    MBubbleMng* board = MBubbleMng::getInstance();
    for (const engine::Vec2& cell : _passedAirCells) {
        MBubble* bubble = board->getBubbleWithGrid(cell, true);
        // The cell may have been emptied since the line passed it.
        if (!bubble) continue;
        if (show && !bubble->hasKindTrait(BubbleKindTrait_YieldsCellToShot)) continue;
        bubble->setOpacity(255);
        if (show) bubble->setVisible(true);
    }
}

// Decides without side effects, so it can be asked about bubbles the player is not aiming at. An
// invalid bubble lets the line through, and a valid one that is not see-through stops it. A
// see-through one that toggles stops it while switched off, whatever its freezing trait says;
// otherwise freezing decides.
bool MShooterLayer::stopsAimLine(MBubble* bubble) {
    if (!bubble->isValid()) return false;
    if (!isSeeThrough(bubble->getBubType())) return true;
    if (bubble->hasAttachTrait(AttachTrait_Toggles)) return !bubble->isSwitchOn();
    return bubble->hasAttachTrait(AttachTrait_Freezes);
}

// The filter for the aim shown on screen: it fades bubbles as it answers. Fading and stopping are
// separate tests, so one bubble can be faded and still end the line.
bool MShooterLayer::_isFind(MBubble* bubble) {
    // A see-through bubble the line passes fades while it does.
    if (bubble->isValid() && isSeeThrough(bubble->getBubType()) && bubble->isAttachValid()) {
        const engine::Vec2 cell = bubble->gridLocation();
        // A cell is listed once, and it is faded only when it is added. The list therefore has to
        // be emptied before each new trace, or bubbles restored in between would stay opaque.
        if (std::find(_passedAirCells.begin(), _passedAirCells.end(), cell) == _passedAirCells.end()) {
            _passedAirCells.push_back(cell);
            bubble->setOpacity(100);
        }
    }
    return stopsAimLine(bubble);
}

// Measures the angle from straight up, positive to the right, and accepts up to 80 degrees either
// way with a rise of more than 10. For dx 100 and dy 100 the arctangent gives 45, so the angle is
// 45 and passes. For dx 100 and dy 15 it gives about 8.5, so the angle is about 81.5 and fails.
// The queue must exist; callers check that first.
bool MShooterLayer::acceptsAim(const engine::Vec2& point) const {
    const engine::Vec2 shot = _queue.get()->getShootBubbleWorldPos();
    const float dx = point.x - shot.x;
    const float dy = point.y - shot.y;
    float angle = 0.f;
    // A dx of 0 is kept out of the division: straight up leaves the angle at 0, straight down
    // makes it 180.
    if (dx != 0.f) {
        const float a = std::fabs(std::atan(dy / dx)) * 57.29578f;
        if (dy > 0.f)
            angle = dx > 0.f ? 90.f - a : a - 90.f;
        else
            angle = dx < 0.f ? -90.f - a : 90.f + a;
    } else if (dy < 0.f) {
        angle = 180.f;
    }
    return dy > 10.f && angle >= -80.f && angle <= 80.f;
}

// Asks for the same conditions as updateAim, and also for steps left and a game not yet won.
bool MShooterLayer::aimsNow() const {
    MNorGameScene* scene = gameScene();
    if (!_shooterReady || !_locks.empty() || !scene || !scene->getShootLayer() || !_queue.get()) return false;
    GameModelController* model = GameModelController::getInstance();
    return model->getStepNum() != 0 && !model->isGameWin();
}

// Traces the path for a point without touching the aim on screen. It passes stopsAimLine instead
// of _isFind, so nothing fades, and no ShotLine, so _shotLine keeps its value. An empty result
// means no aim is possible there; whether the held booster is blocked is not reported.
void MShooterLayer::aimPathFor(const engine::Vec2& point, ShootModule::Path& out) {
    out.clear();
    if (!aimsNow() || !acceptsAim(point)) return;
    collimate(CoreFunc::convertToSmartScaleSpace(point), out, &MShooterLayer::stopsAimLine, nullptr,
              SkillsRegistry::find(_propType));
    handlePropAim(out);
}

// Traces as if the given booster were held, whatever _propType says. It is true only when
// handlePropAim does not block the path, the path is not empty and the booster fires at the cell
// under its last point. The path is filled even when the answer is false because of a block.
bool MShooterLayer::boosterAimFor(const engine::Vec2& point, Skills& booster, ShootModule::Path& out) {
    out.clear();
    if (!aimsNow() || !acceptsAim(point)) return false;
    const SkillsRecord* record = booster.getRecord();
    collimate(CoreFunc::convertToSmartScaleSpace(point), out, &MShooterLayer::stopsAimLine, nullptr, record);
    const bool refused = handlePropAim(out, record, &booster);
    return !refused && !out.empty() && booster.firesAt(cellUnder(out.back()));
}

bool MShooterLayer::noAimFires(Skills& booster) {
    // False here means that nobody can aim at the moment, not that some aim was found to fire.
    if (!aimsNow()) return false;
    const engine::Vec2 from = _queue.get()->getShootBubbleWorldPos();
    ShootModule::Path path;
    // Tries one direction per degree, 161 in all, and stops at the first that fires. Sine gives x
    // and cosine gives y because 0 degrees is straight up. At a length of 300 even 80 degrees
    // rises about 52, well over the 10 that acceptsAim asks for.
    for (int degrees = -80; degrees <= 80; ++degrees) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180.f;
        if (boosterAimFor(from + engine::Vec2(std::sin(a), std::cos(a)) * 300.f, booster, path)) return false;
    }
    return true;
}

// Writes the state that aim paths are worked out from as raw bytes, so two readings can be
// compared instead of tracing again. Whatever new state starts to influence collimate or
// handlePropAim has to be added here too, or a changed path would go unnoticed.
void MShooterLayer::aimPathInputs(std::vector<unsigned char>& out) const {
    out.clear();
    // Copied as bytes, into room kept from the last read.
    auto put = [&out](const auto& value) {
        const size_t at = out.size();
        // The value is copied byte for byte, so it must be a type for which that is valid and must
        // not contain pointers whose targets matter.
        out.resize(at + sizeof value);
        std::memcpy(out.data() + at, &value, sizeof value);
    };
    const bool aims = aimsNow();
    put(aims);
    if (!aims) return;  // no path anywhere
    MNorGameScene* scene = gameScene();
    put(_propType);
    put(_queue.get()->getShootBubbleWorldPos());
    const engine::Node* wrapper = scene->getGameWrapperLayer();
    // The transform is written even without a wrapper, which keeps the fields after it at the same
    // offsets.
    put(wrapper ? wrapper->getWorldToNodeTransform() : engine::AffineTransform());
    put(scene->getAfterSmartScaleContentSize());
    put(engine::Director::getInstance()->getWinSize());
    const MBubbleMng* board = MBubbleMng::getInstance();
    put(board->getCurrentOffset());
    // A few bytes a bubble: its cell and what the line makes of it.
    const BubbleMap& map = board->getBubbleMap();
    const size_t start = out.size();
    // Makes room for all map entries at once, because the loop writes through a raw pointer that a
    // later resize could leave dangling. Null entries are skipped and their room is cut off at the
    // end: with a 4-byte int, 10 entries of which 2 are null reserve 50 bytes and keep 40.
    out.resize(start + map.size() * (sizeof(int) + 1));
    unsigned char* at = out.data() + start;
    for (const auto& [index, bubble] : map) {
        if (!bubble) continue;
        const int cell = index;
        std::memcpy(at, &cell, sizeof cell);
        // The next byte packs the flags: bit 0 is always set, bit 1 is monitor, bit 2 is valid and
        // bit 3 is stopping the line. A valid bubble that stops the line and is no monitor gives 1
        // + 4 + 8 = 13.
        at += sizeof cell;
        *at++ = static_cast<unsigned char>(1 | bubble->isMonitor() << 1 | bubble->isValid() << 2 |
                                           stopsAimLine(bubble) << 3);
    }
    out.resize(static_cast<size_t>(at - out.data()));
}

// Redoes the aim from _touchPoint. It can run several times a frame, so each pass first undoes
// what the last one faded. While the shooter is not ready or is locked it returns early and leaves
// the screen as it was.
void MShooterLayer::updateAim() {
    if (!_shooterReady || !_locks.empty()) return;
    MNorGameScene* scene = gameScene();
    MShooterUI* queue = _queue.get();
    if (!scene || !scene->getShootLayer() || !queue) return;
    _restoreAirBubbles(false);

    const bool accepted = acceptsAim(_touchPoint);
    if (accepted) {
        updateCollimation(CoreFunc::convertToSmartScaleSpace(_touchPoint));
        handleSuperAimline();
        // Keeps the last three paths for _smartChoice, oldest first, and only while the board is
        // at rest. Each is stored back to front, so front() is the landing point: start, wall, end
        // becomes end, wall, start.
        if (MBubbleMng::getInstance()->isMoveFinish() && !_path.empty()) {
            if (_recentPaths.size() >= 3) _recentPaths.erase(_recentPaths.begin());
            _recentPaths.emplace_back(_path.rbegin(), _path.rend());
        }
    } else {
        clearPath();
        if (AimLine* line = _aimLine.get()) line->setVisible(false);
    }

    QCoreLayer* marker = _marker.get();
    bool markerShown = false;
    PetsLayer* pets = petLayer();
    if (!_path.empty()) {
        const engine::Vec2 end = _path.back();
        // The snapped point serves the booster prompt and the unblocked marker, while the ghost
        // and greedy checks use the cell under the raw end.
        const engine::Vec2 snapped = MMap::sL2MapSL(end);
        if (_propType != SkillType_None && pets) pets->promptLogic(cellUnder(snapped), true);
        if (MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost) {
            MBubbleMng::getInstance()->handleGhostTouchMove(cellUnder(end), false);
        }
        // Three points mean one bounce, so the marker is left out for paths with two bounces or
        // more.
        if (marker && accepted && _path.size() <= 3) {
            std::string sequence;
            if (_propAimBlocked) {
                marker->setPosition(end);
                sequence = "no";
            } else {
                marker->setPosition(snapped);
                sequence = _propType == SkillType_None && onMoveAction(cellUnder(end)) ? "greedy" : "1";
            }
            marker->setVisible(true);
            // This runs each frame while a finger is down, so a sequence already playing is not
            // asked to play again.
            if (marker->getRunningSequenceName() != sequence) marker->playAnim(sequence);
            markerShown = true;
        }
    } else if (_propType != SkillType_None && pets) {
        pets->promptLogic(engine::Vec2(-1.f, -1.f), false);
    }
    if (marker && !markerShown) marker->setVisible(false);
}

void MShooterLayer::updateCollimation(const engine::Vec2& target) {
    // Must come before the trace: it restores the bubbles faded last time and empties
    // _passedAirCells, which _isFind needs in order to fade them again.
    clearPath();
    collimate(
        target, _path, [this](MBubble* b) { return _isFind(b); }, &_shotLine, SkillsRegistry::find(_propType));
    // Remembered for the release, where a blocked booster aim does not fire.
    _propAimBlocked = handlePropAim(_path);
}

// Traces from the shoot bubble to the target, both in smart-scale space, and leaves the result in
// path. A target not more than 10 above the start gives false and an empty path. The line argument
// may be null when the caller has no use for the slope.
bool MShooterLayer::collimate(const engine::Vec2& target, ShootModule::Path& path,
                              const ShootModule::BubbleFilter& filter, ShotLine* line,
                              const SkillsRecord* booster) {
    MShooterUI* queue = _queue.get();
    const engine::Vec2 start = CoreFunc::convertToSmartScaleSpace(queue->getShootBubbleWorldPos());
    path.clear();
    if (target.y <= start.y + 10.f) return false;
    const ShotLine shotLine = ShootModule::generateLine(start, target);
    if (line) *line = shotLine;
    ShootModule::getInstance()->aim(shotLine.slope, start, path, filter);
    // The traced path ends at the point of the hit, and the one before it is where a bubble comes
    // to rest. Points A, P, H become A, P. For a booster that aims over bubbles, with a valid
    // bubble under H, they become A, H.
    if (path.size() >= 2) {
        const engine::Vec2 last = path.back();
        path.pop_back();
        MBubble* hit = MBubbleMng::getInstance()->getBubbleWithGrid(cellUnder(last), true);
        if (booster && booster->aimsOverBubbles && hit && hit->isValid()) path.back() = last;
    }
    return true;
}

bool MShooterLayer::isPropOverBubble() const {
    const SkillsRecord* booster = SkillsRegistry::find(_propType);
    return booster && booster->aimsOverBubbles;
}

// Checks the path for the booster now held. The skill object is passed on only if its record
// matches _propType; otherwise its say on the landing cell is skipped.
bool MShooterLayer::handlePropAim(ShootModule::Path& path) {
    PetsLayer* pets = petLayer();
    Skills* held = pets ? pets->getSkills() : nullptr;
    const SkillsRecord* booster = SkillsRegistry::find(_propType);
    return handlePropAim(path, booster, held && held->getRecord() == booster ? held : nullptr);
}

// Trims the path to what the booster may use and returns true when the aim must not fire. A
// blocked path is still left drawable, so the player sees where it ends. Without a booster the
// path is untouched.
bool MShooterLayer::handlePropAim(ShootModule::Path& path, const SkillsRecord* booster,
                                  const Skills* object) const {
    if (!booster) return false;
    bool blocked = false;
    if (booster->aimsFirstStretchOnly) {
        // Such a booster keeps the stretch up to the first bounce, and the bounce itself does not
        // block it.
        if (path.size() > 2) path.resize(2);
    } else if (path.size() >= 4) {
        // Four points or more mean at least two bounces: the line is cut after the second stretch
        // and refused.
        path.resize(3);
        blocked = true;
    } else if (path.size() == 3) {
        // A path with one bounce is refused if it ends on a side wall. Comparing whole numbers
        // ignores fractions: an end at 20.6 matches a limit of 20.2, as both become 20.
        const int x = static_cast<int>(path[2].x);
        blocked = x == static_cast<int>(_leftLimit) || x == static_cast<int>(_rightLimit);
    }
    if (object && !path.empty() && object->refusesLanding(cellUnder(path.back()))) blocked = true;
    MNorGameScene* scene = gameScene();
    if (scene && path.size() > 1) {
        // The booster's end must lie inside this area, whose height is reduced by half the layout
        // value.
        engine::Size area = scene->getAfterSmartScaleContentSize();
        area.height -= CoreFunc::getLayout() / 2.f;
        const engine::Vec2 last = path.back();
        if (last.x < 0.f || last.y < 0.f || last.x > area.width || last.y > area.height) {
            const engine::Vec2 before = path[path.size() - 2];
            // Moves an end outside the area along its last stretch to 29 below the top. With a
            // height of 1000, y is 971; from (100, 571) to (300, 1371) t is 400 / 800 = 0.5, so
            // the end becomes (200, 971). A level stretch takes t as 0 to avoid dividing by zero.
            const float y = area.height - 29.f;
            const float t = last.y != before.y ? (y - before.y) / (last.y - before.y) : 0.f;
            path.back() = engine::Vec2(before.x + (last.x - before.x) * t, y);
            blocked = true;
        }
    }
    return blocked;
}

void MShooterLayer::handleSuperAimline() {
    AimLine* line = _aimLine.get();
    MShooterUI* queue = _queue.get();
    // An empty path returns without hiding the line, so callers that clear the path hide it
    // themselves.
    if (_path.empty() || !line || !queue) return;
    line->setLinePosition(_path, static_cast<BubColor>(queue->getShootBubbleColor(0)), _propType);
    line->setVisible(true);
}

// Tells whether landing in this cell would have a greedy bubble beside it, after opposite
// neighbours have cancelled each other. It chooses the "greedy" marker in updateAim.
bool MShooterLayer::onMoveAction(const engine::Vec2& cell) const {
    MBubbleMng* board = MBubbleMng::getInstance();
    MBubble* around[MMapDirection::Count] = {};
    bool greedy[MMapDirection::Count] = {};
    // All six sides are read before the cancelling starts. In a single pass a side read later
    // could set a flag again that its opposite had just cleared.
    for (int i = 0; i < MMapDirection::Count; ++i) {
        around[i] = board->getBubbleWithGrid(MMap::gridWithDirection(cell, MMapDirection::at(i)), true);
        greedy[i] = around[i] && around[i]->isGreedyForAim();
    }
    // Mirrored sides: top-left/top-right, left/right, bottom-left/bottom-right.
    static const int kMirror[MMapDirection::Count] = {1, 0, 3, 2, 5, 4};
    for (int i = 0; i < MMapDirection::Count; ++i) {
        MBubble* b = around[i];
        if (b && b->isUsable() &&
            BubbleKindRegistry::has(b->getBubType(), BubbleKindTrait_TurnsAwayOppositeGreed))
            greedy[kMirror[i]] = false;
    }
    for (bool wants : greedy) {
        if (wants) return true;
    }
    return false;
}

void MShooterLayer::clearAirBubbleEffect() {
    _restoreAirBubbles(true);
}

void MShooterLayer::clearPath() {
    // Needs the cells in _passedAirCells, so it has to run before that list is emptied below. The
    // samples in _recentPaths are kept, which lets a release still choose among them.
    _restoreAirBubbles(true);
    MNorGameScene* scene = gameScene();
    if (MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr) {
        if (GamePowerSelectHighlight* normal = layer->getSelectTagNormalLayer()) normal->highlightClean();
        if (GamePowerSelectHighlight* invalid = layer->getSelectTagInvalidLayer()) invalid->highlightClean();
    }
    _path.clear();
    _passedAirCells.clear();
}

// Steadies the aim against a last-moment slip. If the two older samples agree on a cell, the
// newest has moved to another, and the older cell gives the larger chain, the middle path is put
// back.
bool MShooterLayer::_smartChoice() {
    MShooterUI* queue = _queue.get();
    if (!MBubbleMng::getInstance()->isMoveFinish() || _recentPaths.size() != 3 ||
        ScreenRecordController::getInstance()->isPlay() || !queue) {
        return false;
    }
    // Each sample has at least one point, because updateAim does not store empty paths, so front()
    // can be read.
    const engine::Vec2 newest = MMap::screenLocation2Grid2(_recentPaths[2].front());
    const engine::Vec2 middle = MMap::screenLocation2Grid2(_recentPaths[1].front());
    const engine::Vec2 oldest = MMap::screenLocation2Grid2(_recentPaths[0].front());
    const int colour = queue->getShootBubbleColor(0);
    if (newest == middle || !(middle == oldest) || colour <= 0) return false;
    MBubbleMng* board = MBubbleMng::getInstance();
    const size_t n = board->getChainedBubblesNull(newest, BubType_Normal, colour).size();
    const size_t m = board->getChainedBubblesNull(middle, BubType_Normal, colour).size();
    // With 5 chained at the older cell and 2 at the newest, the older path wins. With 3 and 1 it
    // does not, since more than 3 are required, and a tie such as 5 and 5 keeps the newest.
    if (m > 3 && n < m) {
        engine::log("bug_endVec_智能选择成功");
        // Samples are stored back to front, so reversing one gives start-to-end order again.
        _path.assign(_recentPaths[1].rbegin(), _recentPaths[1].rend());
        return true;
    }
    return false;
}

// Fires along the path from the last aim update; the release point itself is only recorded and
// does not move the aim.
void MShooterLayer::onTouchEndLogic(const engine::Vec2& point) {
    engine::Director::getInstance()->getScheduler()->unschedule(kAimScheduleKey, this);
    ScreenRecordController::getInstance()->addTouchEndStepData(point);
    _guideStatistics->touchEnd();
    if (MShooterUI* queue = _queue.get()) queue->ringFadeOn();
    QCoreLayer* marker = _marker.get();
    AimLine* line = _aimLine.get();
    // Locks may have been taken after the touch began, so they are checked again before anything
    // fires.
    if (!_shooterReady || !_locks.empty()) {
        if (marker) marker->setVisible(false);
        clearPath();
        if (line) line->setVisible(false);
        return;
    }
    _smartChoice();
    MNorGameScene* scene = gameScene();
    if (MGameTopBar* topBar = scene ? scene->getMGameTopBar() : nullptr) topBar->fadeIn();
    dispatchTouchAction(1);
    clearAirBubbleEffect();
    // Needs a path that exists and is not blocked, and no guide animation flag.
    if (!_guideMoveAnimLine && !_path.empty() && !_propAimBlocked) {
        PetsLayer* pets = petLayer();
        // The cell has to be read before the points are converted below, since cellUnder expects
        // them in the aim's space.
        const engine::Vec2 cell = cellUnder(_path.back());
        if (pets) pets->promptLogic(cell, true);
        if (MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost)
            MBubbleMng::getInstance()->handleGhostTouchMove(cell, false);
        // Draws the line again, because _smartChoice may have replaced the path.
        handleSuperAimline();
        // Converts in place to board locations, the form that shoot and shootProp read. From here
        // on _path no longer suits the aim line.
        for (engine::Vec2& p : _path) p = MMap::screen2Location(p);
        if (pets) pets->promptLogic(cell, false);
        if (_propType == SkillType_None) {
            _propShot = false;
            shoot();
        } else {
            _propShot = true;
            shootProp();
        }
    }
    if (marker) marker->setVisible(false);
    // The flight can go on without _path, because shoot has already copied its points into move
    // actions.
    clearPath();
    if (line) line->setVisible(false);
    // A booster the release did not fire: the bar gives it back where no aim would.
    PetsLayer* pets = petLayer();
    if (pets && pets->getSkillType() != SkillType_None && pets->isPropEnded()) {
        if (SkillsBarUI* bar = skillsBar()) bar->refreshCancel();
    }
}

// Ends aiming only. A bubble already in the air keeps its actions and still lands through
// _flightEnded.
void MShooterLayer::gameFinish() {
    engine::Director::getInstance()->getScheduler()->unschedule(kAimScheduleKey, this);
    clearPath();
    if (AimLine* line = _aimLine.get()) line->setVisible(false);
    if (QCoreLayer* marker = _marker.get()) marker->setVisible(false);
}

void MShooterLayer::swithBubble() {
    PetsLayer* pets = petLayer();
    // While the pets layer reports a skill type other than -1, the bubbles are not swapped and no
    // swap is counted.
    if (pets && pets->getSkillType() != -1) return;
    if (QCoreLayer* marker = _marker.get()) marker->setVisible(false);
    if (AimLine* line = _aimLine.get()) line->setVisible(false);
    if (MShooterUI* queue = _queue.get()) queue->switchBubble();
    ScreenRecordController::getInstance()->countSwitch();
    if (GameModel* model = GameModelController::getInstance()->getGameModel()) model->setNoChange(false);
}

void MShooterLayer::swithBubbleStatistics() {
    MShooterUI* queue = _queue.get();
    // With a single bubble left there is nothing to swap with, so no switch is counted.
    if (queue && queue->getShootBubCnt() > 1) _guideStatistics->addSwitchTimes();
}

// From here on traces use this booster's record, and a release goes to shootProp instead of shoot.
void MShooterLayer::showPropBubble(int skill) {
    _propType = skill;
    MBubbleMng::getInstance()->updateMirrorBubbleLogic(-1, 0.f);
}

void MShooterLayer::hidePropBubble() {
    clearPath();
    // The type stays set for another 0.2 seconds, so the booster still counts as held until the
    // callback runs. The callback tests the weak reference because the layer may be gone by then,
    // and it is what lets touches in again.
    engine::WeakRef<MShooterLayer> self(this);
    runAction(engine::Sequence::create({engine::DelayTime::create(0.2f), engine::CallFunc::create([self] {
                                            MShooterLayer* layer = self.get();
                                            if (!layer) return;
                                            layer->_propType = SkillType_None;
                                            if (MEFXShootingRole* role = layer->role())
                                                role->setIsFlying(false);
                                            GameCenterController::getInstance()->setTouchable(true);
                                        })}));
}

void MShooterLayer::refreshColorBlindness() {
    if (MShooterUI* queue = _queue.get()) queue->refreshColorBindness();
}

void MShooterLayer::refillBubble(const std::function<void()>& done) {
    if (MShooterUI* queue = _queue.get()) queue->fillShootBubble();
    if (done) done();
}

// ---- the shot ------------------------------------------------------------------------------

engine::Color3B MShooterLayer::getShootColor(int index) {
    static const engine::Color3B kColours[8] = {{47, 47, 216},   {216, 53, 46},   {234, 197, 47},
                                                {105, 216, 102}, {196, 100, 212}, {123, 77, 179},
                                                {254, 113, 0},   {83, 242, 227}};
    // An index outside 0 to 7 gets the same yellow as index 2.
    return index >= 0 && index < 8 ? kColours[index] : engine::Color3B(234, 197, 47);
}

void MShooterLayer::playBounceSound() {
    char name[32];
    std::snprintf(name, sizeof(name), "_SFX_Bounce%d.mp3", 1);
    Sound::shared()->playSoundEffect(name);
}

// Fires the bubble at the head of the queue along _path, which must already hold board locations.
// The landing cell is claimed on the board at once, and the bubble that flies is only the picture
// of it. Its landing callback leads to _flightEnded.
void MShooterLayer::shoot() {
    GameCenterController* flow = GameCenterController::getInstance();
    MBubbleMng* board = MBubbleMng::getInstance();
    flow->setTouchable(false);
    board->setValidateDelay(0.01f);
    GamePowerController::getInstance()->setIsUsingPower(-1);
    if (_path.empty()) {
        clearPath();
        return;
    }
    // More than two points means at least one bounce; below, a shot of two points or fewer ends
    // the all-bounce record.
    if (_path.size() > 2) MPlayerData::getInstance()->setIsPlayerBounce(true);

    for (const auto& entry : board->getBubbleMap()) {
        MBubble* bubble = entry.second;
        if (bubble && bubble->isUsable()) bubble->setPromptVisible(false);
    }
    // Blocks aiming and releases until _refill sets it again, after the landing and its delay.
    _shooterReady = false;
    MEFXShootingRole* role = this->role();
    if (role) role->setIsFlying(true);
    board->shootStartBubblesLogic();
    board->cleanUndo();
    GameModel* model = GameModelController::getInstance()->getGameModel();
    if (model) {
        if (_path.size() <= 2) model->setAllBounce(false);
        model->setShootBubble(true);
    }

    engine::Vec2 cell = MMap::location2Grid(_path.back());
    _guideStatistics->isPrecisionShoot(_shotLine.slope, cell);
    MShooterUI* queue = _queue.get();
    int colour = queue ? queue->getShootBubbleColor(0) : 0;
    if (colour <= 0) return;

    // The recorder gets the end as aimed. The next line then replaces it with the location of the
    // cell, so the bubble stops exactly in its place.
    ScreenRecordController::getInstance()->passBubbleShot(_path.back(), cell, colour);
    _path.back() = MMap::grid2Location(cell);

    // Stops a flight still under way, so its landing callback does not run and complete a shot a
    // second time.
    if (MBubble* previous = _flyingBubble.get()) previous->stopAllActions();
    MBubble* flying = MBubble::create(-1, colour);
    if (!flying) return;
    MNorGameScene* scene = gameScene();
    MGameLayer* gameLayer = scene ? scene->getMGameLayer() : nullptr;
    if (gameLayer && gameLayer->getBattleLayer())
        flying->toOtherLayer(gameLayer->getBattleLayer(), 1);
    else
        addChild(flying, 1);
    flying->setPosition(_path.front());
    _flyingBubble = flying;

    MBubble* occupant = board->getBubbleWithGrid(cell, true);
    // The occupant must leave before the new bubble is added to the same cell. It is retained
    // first because deleting it from the board could free it, and shootCompleted still has to tell
    // it that its cell was taken.
    if (occupant && occupant->hasKindTrait(BubbleKindTrait_YieldsCellToShot)) {
        engine::safeRelease(_takenAirBubble);
        _takenAirBubble = occupant;
        _takenAirBubble->retain();
        board->deleteBubbleWithGrid(cell);
    }
    // The copy holds the landing cell during the flight and remains on the board when the flying
    // bubble is removed.
    MBubble* reserved = flying->copy();
    if (reserved) {
        reserved->setIndex(MMap::grid2Index(cell));
        board->preAddBubbleWithGrid(reserved, cell);
    }

    std::vector<engine::FiniteTimeAction*> flight;
    engine::WeakRef<MShooterLayer> self(this);
    // One move for each stretch, with a bounce sound before each but the first. Three points give
    // move, sound, move. Dividing the length by the speed keeps the pace equal on short and long
    // stretches.
    for (size_t i = 0; i + 1 < _path.size(); ++i) {
        if (i >= 1) {
            flight.push_back(engine::CallFunc::create([self] {
                if (MShooterLayer* layer = self.get()) layer->playBounceSound();
            }));
        }
        const float length = _path[i].distance(_path[i + 1]);
        flight.push_back(engine::MoveTo::create(length / kShotSpeed, _path[i + 1]));
    }
    flight.push_back(engine::ScaleTo::create(0.02f, 1.f));
    flight.push_back(engine::CallFunc::create([self] {
        if (MShooterLayer* layer = self.get()) layer->_flightEnded();
    }));
    flight.push_back(engine::RemoveSelf::create());
    flying->runAction(engine::Sequence::create(flight));

    Sound::shared()->playSoundEffect("_ba_throw.mp3");
    engine::Node* tail = engine::Node::create();
    flying->addChild(tail, 1, 1);

    const int index = BubbleCore::getInstance()->getColorIndex(colour);
    if (engine::ParticleSystemQuad* trail = _trail.get()) {
        // Starts the emitter again, since it is stopped after init and after each flight. If the
        // frame for this colour is missing, it keeps the previous picture.
        trail->resetSystem();
        char frame[40];
        std::snprintf(frame, sizeof(frame), "game_ui_tuowei_%d.png", index);
        if (engine::SpriteFrame* picture =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
            trail->setDisplayFrame(picture);
        }
        trail->setPosition(flying->getPosition());
    }
    // The streak of the last shot is left to fade after landing, so it may still be there.
    if (engine::Node* old = _motionStreak.get()) old->removeFromParent();
    if (MotionStreakEasy* streak =
            MotionStreakEasy::create(0.2f, 20.f, 50.f, getShootColor(index), "_motionStreak.png")) {
        if (flying->getParent()) flying->getParent()->addChild(streak, 0);
        streak->setPosition(flying->convertToWorldSpace(engine::Vec2()));
        streak->setStartingPositionInitialized(true);
        _motionStreak = streak;
        _streakFollowing = true;
    }

    GameModelController* levelModel = GameModelController::getInstance();
    // Counts normal shots in a row. A booster shot sets it back to 0, and _refill offers a skill
    // hint once it passes 4.
    levelModel->setNormalBubbleContinueShootCount(levelModel->getNormalBubbleContinueShootCount() + 1);
    flow->efx_roleShoot();
    if (MAddStepVideo* button = _addStepVideo.get()) button->logic(levelModel->getStepNum());

    scheduleUpdate();
    // The queue moves on only now, since the colour of the shot was read from its first place
    // above.
    if (queue) queue->popBubble();
    _guideStatistics->shoot(_path.size());
}

// Runs from shoot until shootCompleted. The trail takes the bubble's local position, the streak
// its world position.
void MShooterLayer::update(float) {
    engine::ParticleSystemQuad* trail = _trail.get();
    MBubble* flying = _flyingBubble.get();
    if (trail && flying) trail->setPosition(flying->getPosition());
    engine::Node* streak = _motionStreak.get();
    if (streak && flying && _streakFollowing)
        streak->setPosition(flying->convertToWorldSpace(engine::Vec2()));
}

void MShooterLayer::_flightEnded() {
    if (engine::ParticleSystemQuad* trail = _trail.get()) trail->stopSystem();
    if (MBubble* flying = _flyingBubble.get()) flying->removeFromParent();
    // The reference is dropped before the shot is completed, so nothing goes on following a bubble
    // that has been removed.
    _flyingBubble.reset();
    shootCompleted();
}

void MShooterLayer::shootCompleted() {
    unscheduleUpdate();
    // The streak stops following and fades out where it was drawn.
    _streakFollowing = false;
    MPlayerData::getInstance()->addShootBubbleNum();
    float t = 0.f;
    MNorGameScene* scene = gameScene();
    MEFXShootingRole* role = this->role();
    if (scene && role) {
        role->setIsFlying(false);
        GameModelController* model = GameModelController::getInstance();
        model->setCombo(model->getCombo() + 1);
        // The board returns how long its reaction takes, and the refill delay below is made from
        // it.
        t = MBubbleMng::getInstance()->validateBubble();
    }
    _guideStatistics->shootComplete();
    // Statistics cover one shot each, so a fresh object starts here for the next one.
    delete _guideStatistics;
    _guideStatistics = new GuideStatistics();

    const bool ghost = MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost;
    // Ghost levels wait the full time. Others wait 0.3 less, and only when it is over 1: a time of
    // 1.5 gives 1.2, and 0.8 gives no delay.
    const float delay = ghost ? t : (t > 1.f ? t - 0.3f : 0.f);
    engine::WeakRef<MShooterLayer> self(this);
    runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([self] {
                                            if (MShooterLayer* layer = self.get()) layer->_refill();
                                        })}));
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kShoot);
    if (_takenAirBubble) {
        // Told only after the board has validated the shot; then the retain taken in shoot is
        // given back.
        _takenAirBubble->onCellTakenByShot();
        engine::safeRelease(_takenAirBubble);
    }
    clearPath();
}

void MShooterLayer::_refill() {
    _shooterReady = true;
    if (MShooterUI* queue = _queue.get()) queue->pushBubbleAuto();
    GameCenterController* flow = GameCenterController::getInstance();
    GameModelController* model = GameModelController::getInstance();
    const int level = model->getGameLevel();
    if (flow->getGameStatus() == GameStatus_Playing) {
        if (SkillsModule::getInstance()->anyInGameSkillsGuide(level + 1) != -1) {
            ++_guideShotCount;
            // Tested for equality, so the prop guide is shown once, on the fifth counted shot of
            // this layer, and not again on the sixth.
            if (_guideShotCount == 5) {
                if (MNorGameScene* scene = gameScene()) scene->guidePropInShow();
            }
        }
    }
    if (model->getNormalBubbleContinueShootCount() > 4 && !model->isGameWin()) {
        if (SkillsBarUI* bar = skillsBar()) bar->showForceGuideSkillsAuto();
    }
    auto warn = [](int textId) {
        if (MGuideStyleC* box = MGuideStyleC::create())
            box->show(GetText::shared()->getStrByID(textId), nullptr);
    };
    // The warned flag is set before the box is made, so this warning is not repeated even if the
    // box cannot be created.
    if (level == 30 && model->isBubFlashDropped() && !model->isBubFlashDropWarned()) {
        model->setBubFlashDropWarned(true);
        warn(135);
    }
    if (level == 60 && model->isBubArrowDropped() && !model->isBubArrowDropWarned()) {
        model->setBubArrowDropWarned(true);
        warn(136);
    }
    // Cleared after each normal shot, whatever the level, so a drop is judged only with the shot
    // that caused it.
    model->setBubFlashDropped(false);
    model->setBubArrowDropped(false);
}

// Fires the held booster through the pets layer, with no flying bubble of its own. The turn ends
// in two later steps: the callback resolves the board, and after the time that takes,
// shootPropCompleted hands the queue back.
void MShooterLayer::shootProp() {
    if (_path.empty()) {
        clearPath();
        return;
    }
    if (!gameScene()) return;
    MEFXShootingRole* role = this->role();
    if (role) role->setIsFlying(true);
    MBubbleMng* board = MBubbleMng::getInstance();
    board->shootStartBubblesLogic();
    board->cleanUndo();
    GameModelController* model = GameModelController::getInstance();
    if (GameModel* attempt = model->getGameModel()) attempt->setShootBubble(true);
    PetsLayer* pets = petLayer();
    if (!pets || !pets->isCanShoot()) {
        // A release while the booster is still on its way strikes nothing: no shot.
        if (role) role->setIsFlying(false);
        return;
    }
    const engine::Vec2 cell = MMap::location2Grid(_path.back());
    ScreenRecordController::getInstance()->passBoosterShot(MMap::Location2Screen(_path.back()), cell);
    // A booster shot breaks the row of normal shots but still adds to the combo.
    model->setNormalBubbleContinueShootCount(0);
    model->setCombo(model->getCombo() + 1);
    engine::WeakRef<MShooterLayer> self(this);
    // The strike ends later, so the layer is held weakly here and again in the delayed call
    // inside.
    pets->shoot([self] {
        MShooterLayer* layer = self.get();
        if (!layer) return;
        ScreenRecordController::getInstance()->boosterShotDone();
        MBubbleMng* mng = MBubbleMng::getInstance();
        const float t2 = mng->dropThenTurnEnd(0.f);
        // Without a ghost node the wait stays at the time the drop takes.
        float t3 = t2;
        MNorGameScene* scene = gameScene();
        MGameLayer* gameLayer = scene ? scene->getMGameLayer() : nullptr;
        if (MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost) {
            if (GhostNode* ghost = gameLayer ? gameLayer->getGhostNode() : nullptr) t3 = ghost->ghostWalk(t2);
        } else {
            t3 = GameCenterController::getInstance()->checkGameOver(t2);
        }
        layer->runAction(
            engine::Sequence::create({engine::DelayTime::create(t3), engine::CallFunc::create([self] {
                                          if (MShooterLayer* l = self.get()) l->shootPropCompleted();
                                      })}));
    });
}

void MShooterLayer::shootPropCompleted() {
    MPlayerData::getInstance()->addShootBubbleNum();
    // The bar needs the type of the booster just used, so it is told before _propType is cleared.
    if (SkillsBarUI* bar = skillsBar()) bar->skillsEnd(static_cast<SkillType>(_propType));
    _propType = SkillType_None;
    MBubbleMng* board = MBubbleMng::getInstance();
    if (MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost) {
        board->dropBubbles_step(0.f);
        // On ghost levels the board is validated once more, and the next bubble comes only after
        // the time that takes. Elsewhere it comes at once.
        const float t2 = board->validateBubble();
        engine::WeakRef<MShooterLayer> self(this);
        runAction(engine::Sequence::create({engine::DelayTime::create(t2), engine::CallFunc::create([self] {
                                                MShooterLayer* layer = self.get();
                                                if (layer && layer->getShooterUI()) {
                                                    layer->getShooterUI()->pushBubbleAuto();
                                                }
                                            })}));
    } else {
        board->renewShootBubbles();
        if (MShooterUI* queue = _queue.get()) queue->pushBubbleAuto();
    }
    _showTips();
}

// Shows the tips that boosters can bring up on certain levels, each at most once per stored tag.
void MShooterLayer::_showTips() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    std::set<std::string> shown;
    ConfigUtils::split2set(store->getStringForKey(kTipsKey, ""), shown, ';');
    GameModelController* model = GameModelController::getInstance();
    const int level = model->getGameLevel();
    // A row joins two levels, a stored tag, the flags to read and write, and a text. Pointers to
    // members let one loop serve all rows; a tip for a single level repeats it, as in 30, 30.
    struct Tip {
        int levelA, levelB;
        const char* tag;
        bool (GameModelController::*condition)() const;
        void (GameModelController::*clearCondition)(bool);
        bool (GameModelController::*warned)() const;
        void (GameModelController::*setWarned)(bool);
        int text;
    };
    static const Tip kTips[] = {
        {21, 22, "1", &GameModelController::isPropTryToExplodeBubRock,
         &GameModelController::setPropTryToExplodeBubRock, &GameModelController::isBubRockWarned,
         &GameModelController::setBubRockWarned, 134},
        {30, 30, "2", &GameModelController::isBubFlashDropped, &GameModelController::setBubFlashDropped,
         &GameModelController::isBubFlashDropWarned, &GameModelController::setBubFlashDropWarned, 135},
        {60, 60, "3", &GameModelController::isBubArrowDropped, &GameModelController::setBubArrowDropped,
         &GameModelController::isBubArrowDropWarned, &GameModelController::setBubArrowDropWarned, 136},
        {80, 81, "4", &GameModelController::isBubBogDropped, &GameModelController::setBubBogDropped,
         &GameModelController::isBubBogDropWarned, &GameModelController::setBubBogDropWarned, 137},
        {220, 221, "5", &GameModelController::isPropTryToExplodeSwitchOff,
         &GameModelController::setPropTryToExplodeSwitchOff,
         &GameModelController::isPropTryToExplodeSwitchOffWarned,
         &GameModelController::setPropTryToExplodeSwitchOffWarned, 138},
    };
    for (const Tip& tip : kTips) {
        const bool atLevel = level == tip.levelA || level == tip.levelB;
        // Four things must hold: the level, no stored tag, the event having happened, and no
        // warning given yet. On level 22 with the rock flag set, tag "1" is stored and text 134
        // shown. Flags shared with _refill mean that a warning given there also keeps the tip away
        // here. The event flag is cleared for each row, shown or not.
        if (atLevel && !shown.count(tip.tag) && (model->*tip.condition)() && !(model->*tip.warned)()) {
            shown.insert(tip.tag);
            (model->*tip.setWarned)(true);
            if (MGuideStyleC* box = MGuideStyleC::create())
                box->show(GetText::shared()->getStrByID(tip.text), nullptr);
        }
        (model->*tip.clearCondition)(false);
    }
    // The set also holds the tags read at the start, so writing it back loses none of them.
    store->setStringForKey(kTipsKey, ConfigUtils::set2str(shown, ';'));
    store->flush();
}

namespace {

// A level lost on the board stops the shooter (after the game-scene row).
void onLevelFailed(LevelEnd&) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr) shooter->gameFinish();
}

// The constant is there so that its initializer adds the row during static initialisation; no call
// is needed elsewhere.
const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Failed, "MShooterLayer::gameFinish", &onLevelFailed}});

}  // namespace
