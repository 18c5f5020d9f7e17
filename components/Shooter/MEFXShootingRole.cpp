/*
 * Builds the shooter's node from its UI file and links it to the level's events. While the file is
 * read, onAssignZUVMemberVariable collects the named nodes, then onNodeLoaded creates the shooter
 * layer on the floor node, and Layer() gives up if that failed. Between onEnter and onExit, custom
 * events refresh the remaining-shots label through the shooter layer's UI. Nodes are held by weak
 * references, so methods test them before use. At the end a level-end row is registered that
 * passes a lost level to the role.
 */
#include "components/Shooter/MEFXShootingRole.h"

#include <cstdio>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
constexpr const char* kSourcePath = "components/Shooter/kvMEFXShootingRole";

void setNumber(engine::Label* label, const char* format, int n) {
    if (!label) return;
    // Enough for a sign from the format plus the longest int: 12 characters and the end mark.
    char text[16];
    std::snprintf(text, sizeof(text), format, n);
    label->setString(text);
}
}  // namespace

MEFXShootingRole* MEFXShootingRole::Layer() {
    // Both loaders are handed to the read so that the root becomes a MEFXShootingRole and the
    // nested label node a ShootLabelEffect.
    auto* role = dynamic_cast<MEFXShootingRole*>(
        readScreenWith("ShooterCrossbow", {{"ShooterCrossbow", MEFXShootingRoleLoader::create()},
                                           {"ShootLabelEffect", ShootLabelEffectLoader::create()}}));
    if (!role) return nullptr;
    // The shooter layer is made in onNodeLoaded, during the read above, so its absence here means
    // that step failed.
    if (!role->getShooterLayer()) {
        engine::log("shooting role: the shooter layer could not be set up");
        return nullptr;
    }
    role->setContent();
    return role;
}

MShooterLayer* MEFXShootingRole::getShooterLayer() const {
    // The cast holds because onNodeLoaded is the one place that sets _shooterLayer, and it stores
    // a MShooterLayer. The result is null when creation failed or the layer is gone.
    return static_cast<MShooterLayer*>(_shooterLayer.get());
}

zuvream::ControlHandler MEFXShootingRole::onResolveZUVCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool MEFXShootingRole::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    // Only names addressed to this object are taken. A "launcher" or "ccbShootLabelEffect" node
    // that is not a QCoreLayer becomes null and is reported by onNodeLoaded.
    if (target == this) {
        if (name == "nodeTouch") _nodeTouch = node;
        else if (name == "nodeFloorShoot") _nodeFloorShoot = node;
        else if (name == "RoleNode") _roleNode = node;
        else if (name == "launcher") _launcher = dynamic_cast<QCoreLayer*>(node);
        else if (name == "ccbShootLabelEffect") _shootLabelEffect = dynamic_cast<QCoreLayer*>(node);
    }
    // The base class gets every name, including those kept above, and its answer is the one
    // returned.
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void MEFXShootingRole::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    const struct {
        const char* name;
        bool bound;
        int line;
    } members[] = {{"nodeTouch", _nodeTouch.get() != nullptr, __LINE__},
                   {"nodeFloorShoot", _nodeFloorShoot.get() != nullptr, __LINE__},
                   {"RoleNode", _roleNode.get() != nullptr, __LINE__},
                   {"launcher", _launcher.get() != nullptr, __LINE__},
                   {"ccbShootLabelEffect", _shootLabelEffect.get() != nullptr, __LINE__}};
    for (const auto& member : members) {
        // A missing node is only logged and loading goes on, which is why later methods check each
        // reference.
        if (!member.bound) engine::log("assertion failed: %s onNodeLoaded:%d: %s", kSourcePath, member.line, member.name);
    }
    CoreFunc::smartScaleHeight(this);
    if (MShooterLayer* shooter = MShooterLayer::Layer(this)) {
        engine::Node* floor = _nodeFloorShoot.get();
        // The parent keeps the layer alive, since _shooterLayer is weak. Without a floor node the
        // role itself becomes the parent.
        if (floor) floor->addChild(shooter);
        else addChild(shooter);
        _shooterLayer = shooter;
    }
    setNumber(getLbStepNum(), "%d", 0);
}

void MEFXShootingRole::setContent() {
    if (QCoreLayer* launcher = _launcher.get()) launcher->playAnim("0");
    if (QCoreLayer* label = _shootLabelEffect.get()) label->playAnim("0");
}

void MEFXShootingRole::onEnter() {
    QCoreLayer::onEnter();
    // A filled list means the listeners are already registered; a second set would run each
    // handler twice per event. onExit empties the list so the next onEnter registers again.
    if (!_listeners.empty()) return;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The handlers hold a weak reference, so they neither keep the role alive nor touch it once it
    // is gone.
    engine::WeakRef<MEFXShootingRole> self(this);
    _listeners.push_back(
        events->addCustomEventListener(CustomEvents::kUpdateStepNum, [self](engine::EventCustom*) {
            if (MEFXShootingRole* role = self.get()) role->setLauncherLabel(0, false);
        }));
    _listeners.push_back(
        events->addCustomEventListener(CustomEvents::kGameReset, [self](engine::EventCustom*) {
            MEFXShootingRole* role = self.get();
            if (!role) return;
            setNumber(role->getLbStepNum(), "%d", 0);
            role->setLauncherLabel(0, false);
            if (QCoreLayer* label = role->_shootLabelEffect.get()) label->playAnim("Default Timeline");
        }));
    _listeners.push_back(
        events->addCustomEventListener(CustomEvents::kShootSuccessed, [](engine::EventCustom*) {}));
}

void MEFXShootingRole::onExit() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // Removal comes before the clear because the list holds the only pointers this class has to
    // its listeners.
    for (engine::EventListenerCustom* listener : _listeners) events->removeEventListener(listener);
    _listeners.clear();
    QCoreLayer::onExit();
}

engine::Vec2 MEFXShootingRole::getLaunchWorldPos() const {
    QCoreLayer* launcher = _launcher.get();
    // Without a launcher the answer is the zero point, which a caller cannot tell from a real
    // position at the origin.
    return launcher ? CoreFunc::getWorldPosition(launcher) : engine::Vec2();
}

void MEFXShootingRole::setLanuchOpacity(int opacity) {
    if (QCoreLayer* launcher = _launcher.get()) CoreFunc::setOpacity(launcher, opacity);
}

engine::Label* MEFXShootingRole::getLbStepNum() const {
    QCoreLayer* label = _shootLabelEffect.get();
    return label ? label->getCcbVarByName<engine::Label>("lbStepSum") : nullptr;
}

engine::Vec2 MEFXShootingRole::getLbStepNumPosition() const {
    engine::Label* label = getLbStepNum();
    // This is the label's position within its own parent, not a world position as in
    // getLaunchWorldPos.
    return label ? label->getPosition() : engine::Vec2();
}

void MEFXShootingRole::playStepChangeAnim(bool lose, int n) {
    QCoreLayer* effect = QCoreLayer::Layer("ShootLabelEffect_1");
    QCoreLayer* label = _shootLabelEffect.get();
    if (!effect) return;
    addChild(effect);
    // The effect is a child of the role, so the label's world position is converted into the
    // role's space. Without a label the effect stays where its file put it.
    if (label) effect->setPosition(convertToNodeSpace(CoreFunc::getWorldPosition(label)));
    engine::Label* sum = effect->getCcbVarByName<engine::Label>("lbSum");
    // The sign comes from the format, so n is passed as a positive count: lose with 3 shows "-3"
    // and plays "poisoning", otherwise "+3" and "cure".
    setNumber(sum, lose ? "-%d" : "+%d", n);
    effect->playAnim(lose ? "poisoning" : "cure", nullptr, true);
}

void MEFXShootingRole::addBubbleEffect(int n) {
    // From here on n is the number draw returns, so the powers add the recorded count in a replay;
    // the lambda supplies the caller's n.
    n = ScreenRecordController::getInstance()->draw(RecordDraw_ExtraBubbles, [n] { return n; });
    GamePowerLuckController::getInstance()->setIsClickGift(false);
    // The status is set to playing before the bubbles are asked for; the next game tip waits for
    // addBubble's callback.
    GameCenterController::getInstance()->setGameStatus(GameStatus_Playing);
    GamePowerController::getInstance()->addBubble(n, [] { GameCenterController::getInstance()->playNextGameTips(); });
}

void MEFXShootingRole::setLauncherLabel(int, bool) {
    MShooterLayer* shooter = getShooterLayer();
    if (shooter && shooter->getShooterUI()) shooter->getShooterUI()->refreshShootLabelNum();
}

void MEFXShootingRole::playInAnim() {
    GamePowerController::getInstance()->isUsePower(2);
    engine::WeakRef<MEFXShootingRole> self(this);
    if (QCoreLayer* launcher = _launcher.get()) {
        launcher->playAnim("in", [self] {
            MEFXShootingRole* role = self.get();
            if (role && role->_nodeTouch.get()) {
                // The shared Origin is taken from the touch node when "in" ends rather than when
                // it starts. It keeps its old value if the launcher is missing or the role or
                // touch node has gone by then.
                GameCenterController::Origin = CoreFunc::getWorldPosition(role->_nodeTouch.get());
            }
        });
    }
    if (QCoreLayer* label = _shootLabelEffect.get()) label->playAnim("in");
}

void ShootLabelEffect::setLbStepSum(int n) {
    setNumber(getLbStepSum(), "%d", n);
}

engine::Label* ShootLabelEffect::getLbStepSum() const {
    return getCcbVarByName<engine::Label>("lbStepSum");
}

namespace {

// The role's lose animation when a level is lost on the board (after the game-scene row).
void onLevelFailed(LevelEnd&) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    // The scene and its role may both be absent, in which case the lost level passes without a
    // call.
    if (MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr) role->lose();
}

// The constant exists for its initialiser, which adds the row during static initialisation, so no
// other code has to call a register function.
const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Failed, "MEFXShootingRole::lose", &onLevelFailed}});

}  // namespace
