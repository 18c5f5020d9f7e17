#pragma once
// The reward screen of a won level, read from "Gameover_rewardnew": a skeletal
// animation chosen by the shots left, one free bubble per shot left jumping
// from the shooter's launcher into it, star and number bursts on the
// animation's events, and a skip button to the home screen.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

class GameOverRewardNew : public QCoreLayer {
public:
    // Reads the screen with a registry of its own and sets it up; the caller
    // adds it to the scene. None when the UI file cannot be read.
    static GameOverRewardNew* Layer();
    void setContent();
    // Flies count bubbles from from to to (world points), the first after
    // firstDelay, then spread / count + 0.03 s apart; callback(i) as bubble i
    // lands. Answers the length of the last bubble's flight (0 for none).
    float popBubbleEffect(float firstDelay, int count, float spread, const engine::Vec2& from,
                          const engine::Vec2& to, const std::function<void(int)>& callback);
    // The band of shots left: 0 for none, 1 for 1-2, 2 for 3-5, 3 for 6 or more.
    static int getBand(int shotsLeft);
    const std::string& getEnterAnimation() const { return _enter; }
    const std::string& getIdleAnimation() const { return _idle; }
    bool isFirstTry() const { return _firstTry; }

    void onTapToSkip(engine::Ref* sender, engine::Control::EventType event);
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    // A burst screen at a bone of the enter skeleton.
    void burstAtBone(const std::string& bone, const char* screen);

    engine::WeakRef<engine::Node> _scaleNode;
    engine::WeakRef<QCoreSpine> _enterSpine;
    bool _firstTry = true;
    std::string _enter;
    std::string _idle;
};

QCORE_SCREEN_LOADER(GameOverRewardNewLoader, GameOverRewardNew);
