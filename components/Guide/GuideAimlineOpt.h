#pragma once
// The aiming lesson of the first level: a simulated finger sweeps the real
// shooter's aim line across the board, a hand riding 150 points along its
// first leg, until the player's first touch anywhere. That touch ends the
// lesson without firing and goes on to the shooter.
#include <functional>
#include <memory>
#include <string>

#include "components/Guide/GuideSweep.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"

class QCoreLayer;
namespace engine {
class EventListenerTouchOneByOne;
}  // namespace engine

class GuideAimlineOpt : public engine::Layer {
public:
    static constexpr const char* kScheduleKey = "ScheduleKey_GuideAimline";
    static constexpr float kTick = 1.f / 120.f;
    static constexpr float kStartX = 150.f;
    static constexpr float kHandDistance = 150.f;

    static GuideAimlineOpt* create();
    bool init() override;

    void setCallbackOnGuideFinished(std::function<void()> callback) { _onFinished = std::move(callback); }
    // The lesson's text, then the sweep.
    void showGuide();
    void showTips();
    void teachDragAndAnim();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    // Where the sweep and the hand are; none before the sweep starts.
    const GuideSweep* getSweep() const { return _sweep.get(); }
    engine::Node* getHand() const { return _hand.get(); }
    QCoreLayer* getPanel() const;

private:
    void tick();

    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    engine::WeakRef<engine::Node> _panel;
    std::function<void()> _onFinished;
    std::unique_ptr<GuideSweep> _sweep;
    engine::Vec2 _shooterBubble;
    engine::WeakRef<engine::Node> _hand;
};
