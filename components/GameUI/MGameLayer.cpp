/*
 * Builds the stack of layers that a level is drawn in and launches the bonus bubbles after a win.
 * Both ways of making the layer, from a UI file or by create, meet in _buildLayers, which needs
 * the battle layer to be set first. The bonus launch runs from popBubbles through _startLaunch to
 * a timed _launchStep. Its remaining count is shared with box2dBubbleDieCallback, which holds back
 * the end of the drop until that count is 0.
 */
#include "components/GameUI/MGameLayer.h"

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/GamePower/GamePowerSelectHighlight.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "core/board/BubbleCore.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/NoBuddyBlock.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "extesions/AnimationController.h"
#include "extesions/Box2dEffects/MGameDropLayer.h"

namespace {
// The launch timer shared by every bonus launch of the process.
float s_launchTimer = 0.f;
// Together with the layer's pointer this key names the scheduled step, so starting and stopping
// must use the same pair.
constexpr const char* kLaunchKey = "MGameLayer_launchStep";
}  // namespace

REGISTER_STATIC_STATE_RESET(MGameLayer);

// Parallel group 1 gets a different UI file, but both files must have a "GameLayer" root, or the
// cast fails and none is returned.
MGameLayer* MGameLayer::Layer() {
    const char* file = CoreFunc::parallelGroupGet() == 1 ? "GameLayer_1" : "GameLayer";
    QCoreLayer* screen = readScreenWith(file, {{"GameLayer", MGameLayerLoader::create()},
                                               {"SkillsBarUI", SkillsBarUILoader::create()},
                                               {"SkillsBtnUI", SkillsBtnUILoader::create()}});
    auto* layer = dynamic_cast<MGameLayer*>(screen);
    if (screen && !layer) engine::log("MGameLayer: the root of %s is no game layer", file);
    return layer;
}

MGameLayer::~MGameLayer() = default;

// The launch timer is static and outlives the layer, so without this a test would start with the
// wait left over from the one before.
void MGameLayer::resetForTest() {
    s_launchTimer = 0.f;
}

// The two nodes are only noted here; the base class still handles each name and gives the answer.
// A node of the wrong type is logged and leaves its reference empty.
bool MGameLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target == this && name == "lyBattle") {
        if (auto* layer = dynamic_cast<engine::Layer*>(node)) _battleLayer = layer;
        else engine::log("assertion failed: MGameLayer: member lyBattle is no layer");
    } else if (target == this && name == "skills_bar_ui") {
        if (auto* bar = dynamic_cast<SkillsBarUI*>(node)) _skillsBar = bar;
        else engine::log("assertion failed: MGameLayer: member skills_bar_ui is no booster bar");
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void MGameLayer::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreLayer::setAnimManager(managers);
    // The booster bar is part of the same UI file and is handed the same managers for its own
    // timelines.
    if (SkillsBarUI* bar = _skillsBar.get()) bar->setAnimManager(managers);
}

// Builds the layer without a UI file, so the battle layer is made by hand and there is no booster
// bar. A failed init is released directly because the object is not yet in the autorelease pool.
MGameLayer* MGameLayer::create() {
    auto* layer = new MGameLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    engine::Layer* battle = engine::Layer::create();
    layer->addChild(battle);
    layer->_battleLayer = battle;
    layer->_buildLayers();
    layer->autorelease();
    return layer;
}

void MGameLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    _buildLayers();
}

void MGameLayer::_buildLayers() {
    engine::Node* battle = _battleLayer.get();
    // Without a battle layer nothing below is built, the drop layers and the touch listener
    // included, so the getters answer none.
    if (!battle) {
        engine::log("MGameLayer: no battle layer in the UI file");
        return;
    }
    // The battle layer owns the new layer as its child; the slot is only a weak reference to it.
    auto addLayer = [battle](engine::WeakRef<engine::Node>& slot, int z) {
        engine::Layer* layer = engine::Layer::create();
        battle->addChild(layer, z);
        slot = layer;
    };
    // From here to the top layer, z runs from -8 to 1 without a gap, and later code relies on what
    // covers what: the normal highlight at -7 lies under the bubbles at -6, the invalid one at 0
    // above them.
    addLayer(_bottomLayer, -8);
    GamePowerSelectHighlight* normal = GamePowerSelectHighlight::create();
    normal->setStyle(0);
    battle->addChild(normal, -7);
    _selectNormal = normal;
    addLayer(_bubbleLayer, -6);
    addLayer(_itemLayer, -5);
    addLayer(_spineLayer, -4);
    addLayer(_spineLayer2, -3);
    addLayer(_bombEffectLayer, -2);
    addLayer(_attachLayer, -1);
    GamePowerSelectHighlight* invalid = GamePowerSelectHighlight::create();
    invalid->setStyle(1);
    battle->addChild(invalid, 0);
    _selectInvalid = invalid;
    addLayer(_topLayer, 1);

    engine::Layer* drop = engine::Layer::create();
    addChild(drop, 10);
    _dropLayer = drop;

    // The mode's extra node exists only in its own kind of level, so users of the two references
    // must expect them to be empty.
    const int mode = MMapData::getInstance()->getLevelMode();
    if (mode == LevelGameMode_Ghost) {
        if (GhostNode* ghost = GhostNode::create()) {
            battle->addChild(ghost, 11);
            _ghostNode = ghost;
        }
    } else if (mode == LevelGameMode_NoBuddy) {
        if (NoBuddyBlock* block = NoBuddyBlock::create()) {
            battle->addChild(block, 11);
            _noBuddyBlock = block;
            block->addBlockOnTop();
        }
    }

    // These five hang on this layer and not on the battle layer: types 0 and 1 are drawn behind
    // the battle layer's default z of 0, types 3 and 4 in front of it.
    static const int kDropZ[5] = {-10, -5, 0, 5, 10};
    for (int type = 0; type < 5; ++type) {
        engine::Layer* layer = engine::Layer::create();
        addChild(layer, kDropZ[type]);
        _dropLayers[type] = layer;
    }

    if (engine::Node* shared = AnimationController::getInstance()->createAnimationBubbleNode())
        battle->addChild(shared, 1000);
    engine::Node* effects = engine::Node::create();
    battle->addChild(effects, 1000);
    _efBubbleNode = effects;

    auto* touch = engine::EventListenerTouchOneByOne::create();
    // The listener must not swallow, since it covers the whole layer and other listeners need the
    // same touches. It claims each touch only to receive its end, where a tap during the camera
    // move speeds the move up.
    touch->setSwallowTouches(false);
    touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touch->onTouchEnded = [](engine::Touch*, engine::Event*) {
        GameCenterController* flow = GameCenterController::getInstance();
        if (flow->isCameraMoving()) flow->speedupMoveCamera();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);

    if (SkillsBarUI* bar = _skillsBar.get()) bar->setLocalZOrder(101);
}

// Answers none for a type outside 0 to 4, and for each type once onExit has removed the layers.
engine::Node* MGameLayer::getDropLayerByType(int type) const {
    return type >= 0 && type < 5 ? _dropLayers[type].get() : nullptr;
}

void MGameLayer::onEnter() {
    QCoreLayer::onEnter();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The listener is added only while none is held, so entering again does not register a second
    // one.
    if (!_colorBlindListener) {
        _colorBlindListener = events->addCustomEventListener(
            CustomEvents::kColorBlindnessModeChanged, [](engine::EventCustom*) {
                MBubbleMng::getInstance()->refreshColorBindnessStatus(
                    MPlayerData::getInstance()->isColorBlindnessMode());
            });
    }
    // Applies the current setting at once, because a change made before the listener existed was
    // not heard.
    MBubbleMng::getInstance()->refreshColorBindnessStatus(MPlayerData::getInstance()->isColorBlindnessMode());
}

void MGameLayer::onExit() {
    for (auto& layer : _dropLayers) {
        if (engine::Node* node = layer.get()) node->removeFromParent();
        // onEnter does not build the drop layers again; they come only from _buildLayers.
        layer.reset();
    }
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->removeCustomEventListeners(CustomEvents::kGhostLine);
    if (_colorBlindListener) {
        events->removeEventListener(_colorBlindListener);
        _colorBlindListener = nullptr;
    }
    // The scheduled step captures this layer, so a launch still under way is stopped before the
    // layer can go.
    engine::Director::getInstance()->getScheduler()->unschedule(kLaunchKey, this);
    QCoreLayer::onExit();
}

// The count is set before the delay starts, not after it, so bubbles that die during the wait
// already find bonus bubbles pending and do not end the drop. A count of 0 or less changes
// nothing.
void MGameLayer::popBubbles(int count, float delay, const engine::Vec2& worldPos) {
    if (count <= 0) return;
    _popRemaining = count;
    _popWorldPos = worldPos;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([this] { _startLaunch(); })}));
}

void MGameLayer::_startLaunch() {
    Sound::shared()->playSoundEffect("_spit_win.mp3");
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    if (shooter && shooter->getShooterUI()) shooter->getShooterUI()->shootBubbleHide();
    // An interval of 0 calls the step every frame; _launchStep does the spacing with its own
    // timer.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { _launchStep(dt); }, this, 0.f,
                                                              false, kLaunchKey);
}

// Launches at most one bubble per interval. With 0.05 s on the timer and a frame of 0.02 s, 0.03 s
// remain and nothing happens; a frame of 0.06 s launches and sets the full interval again,
// dropping the excess. For 3 bubbles the count goes 2, 1, 0, and the fourth due step only
// unschedules.
void MGameLayer::_launchStep(float dt) {
    if (s_launchTimer - dt > 0.f) {
        s_launchTimer -= dt;
        return;
    }
    s_launchTimer = kLaunchInterval;
    if (_popRemaining <= 0) {
        engine::Director::getInstance()->getScheduler()->unschedule(kLaunchKey, this);
        return;
    }
    MBubble* bubble = MBubble::create(-1, BubbleCore::getInstance()->randomColor());
    // The count is not lowered here, so a failed creation is tried again after the next interval.
    if (!bubble) return;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    MGameDropLayer* dropLayer = Box2dEffectsController::getInstance()->getGameDropLayer();
    if (role) {
        // The bubble first becomes a child of the role so that the world position can be set in
        // the role's space; toOtherLayer then moves it to the drop layer.
        role->addChild(bubble);
        bubble->setPosition(role->convertToNodeSpace(_popWorldPos));
    }
    bubble->setRotation(0.f);
    if (dropLayer) {
        CoreFunc::toOtherLayer(bubble, dropLayer, 0);
        dropLayer->addPopBubble(bubble);
    }
    // Listeners get a pointer to this local value and may read it only during the dispatch. The
    // member is lowered afterwards: at the first of 3 bubbles they read 2 while _popRemaining is
    // still 3.
    int left = _popRemaining - 1;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        CustomEvents::kPopBubbleStepNum, &left);
    _popRemaining -= 1;
}

// The walk's answer serves both as the wait before the next game tips and as the result, so a
// caller can wait equally long. In a level without a ghost it is 0 and no tips are started.
float MGameLayer::addGhostLine() {
    GhostNode* ghost = _ghostNode.get();
    if (!ghost) return 0.f;
    ghost->addGhostLine();
    const float end = ghost->ghostWalk(0.f);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(end),
         engine::CallFunc::create([] { GameCenterController::getInstance()->playNextGameTips(); })}));
    return end;
}

void MGameLayer::setRestBubbleCountCallback(int steps) {
    GameModelController::getInstance()->updateStepNum(steps);
}

void MGameLayer::box2dBubbleDieCallback(const engine::Vec2&, int, int remaining, Box2dBubble* bubble) {
    // Counts only when a bubble is given, the world is empty and the game is won; an ordinary shot
    // that empties the world ends here.
    if (!bubble || remaining != 0 || !GameModelController::getInstance()->isGameWin()) return;
    // The world may empty before the bonus bubbles are launched (the board's
    // fallen bubbles die first); the win's drop ends with the last bonus bubble,
    // and is reported once.
    if (_popRemaining > 0 || _winDropReported) return;
    _winDropReported = true;
    GameCenterController::getInstance()->box2dDropFinished();
}
