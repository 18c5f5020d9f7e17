#pragma once
// The shooter's node in the level, read from "ShooterCrossbow": the launcher,
// the remaining-shots label effect and the floor node on which the shooter
// layer stands. Keeps the flying flag of the shot, answers the positions that
// effects fly to, shows the plus-n and minus-n step changes and starts the
// adding of extra shots. Owned by the game scene's backdrop layer.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

#include "engine/2d/Label.h"

namespace engine {
class EventListenerCustom;
}  // namespace engine
class MShooterLayer;

class MEFXShootingRole : public QCoreLayer {
public:
    // None when the UI file cannot be read or the shooter cannot be set up.
    static MEFXShootingRole* Layer();
    MEFXShootingRole() = default;

    void onEnter() override;
    void onExit() override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string&) override {}

    // Plays "0" on the launcher and the label effect.
    void setContent();
    MShooterLayer* getShooterLayer() const;
    engine::Node* getNodeTouch() const { return _nodeTouch.get(); }
    engine::Vec2 getLaunchWorldPos() const;
    void setLanuchOpacity(int opacity);
    void setIsFlying(bool flying) { _isFlying = flying; }
    bool getIsFlying() const { return _isFlying; }
    // The label effect's "lbStepSum"; none (logged) when missing.
    engine::Label* getLbStepNum() const;
    engine::Vec2 getLbStepNumPosition() const;
    // The plus-n (cure) or minus-n (poisoning) effect at the label.
    void playStepChangeAnim(bool lose, int n);
    // n more shots through the level powers (the recorded number in a replay).
    void addBubbleEffect(int n);
    // Refreshes the queue's remaining-shots label; the arguments are not used.
    void setLauncherLabel(int, bool);
    void playInAnim();
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    QCoreLayer* getLauncher() const { return _launcher.get(); }
    QCoreLayer* getShootLabelEffect() const { return _shootLabelEffect.get(); }

    // Hooks other subsystems call; they change nothing here.
    void addRole() {}
    void playCosPlayRoleAnim(const std::string&) {}
    void playRoleNormalAnim() {}
    void setShootLineEffectVisible(bool) {}
    void shoot() {}
    void win(float) {}
    void lose() {}
    void absorbBubbles() {}
    void absorbBubblesAnim() {}
    void playCure(int, float) { checkLastTenBallAnim(); }
    void checkLastTenBallAnim() {}
    bool isUrgent() const { return false; }
    bool isAbsorbable(engine::Node*) const { return true; }

private:
    engine::WeakRef<engine::Node> _nodeTouch;
    engine::WeakRef<engine::Node> _nodeFloorShoot;
    engine::WeakRef<engine::Node> _roleNode;
    engine::WeakRef<QCoreLayer> _launcher;
    engine::WeakRef<QCoreLayer> _shootLabelEffect;
    // The shooter layer (a MShooterLayer) it created.
    engine::WeakRef<engine::Layer> _shooterLayer;
    std::vector<engine::EventListenerCustom*> _listeners;
    bool _isFlying = false;
    bool _touchEnabled = true;
};

// The named sequences of the remaining-shots label effect.
class ShootLabelEffect : public QCoreLayer {
public:
    void playInAnim() { playAnim("in"); }
    void playCureAnim() { playAnim("cure"); }
    void playPoisionAnim() { playAnim("poisoning"); }
    void playLastTenAnim() { playAnim("10qiu"); }
    void playCureInAnim() { playAnim("curein"); }
    void playLastTenAnim1() { playAnim("last10"); }
    void setLbStepSum(int n);
    engine::Label* getLbStepSum() const;
    void setLbAnimNum(int) {}
};

QCORE_SCREEN_LOADER(MEFXShootingRoleLoader, MEFXShootingRole);
QCORE_SCREEN_LOADER(ShootLabelEffectLoader, ShootLabelEffect);
