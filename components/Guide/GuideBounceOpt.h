#pragma once
// The bank-shot lesson of the second level: a simulated finger sweeps the
// shooter's aim line over a narrow band off the side wall, a hand riding on
// it, from its creation until the player's first touch, which ends the lesson
// and leaves the aim to the player's finger.
#include <functional>
#include <memory>
#include <string>

#include "components/Guide/GuideSweep.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"

class QCoreLayer;

class GuideBounceOpt : public engine::Layer {
public:
    static constexpr const char* kScheduleKey = "ScheduleKey_GuideBounce";
    static constexpr float kTick = 1.f / 30.f;
    static constexpr float kStartX = 200.f;
    static constexpr int kRightBound = 250;
    static constexpr float kHandDistance = 150.f;

    static GuideBounceOpt* create();
    bool init() override;

    void setCallbackOnGuideFinished(std::function<void()> callback) { _onFinished = std::move(callback); }
    void teachBounce();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    const GuideSweep* getSweep() const { return _sweep.get(); }
    engine::Node* getHand() const { return _hand.get(); }
    QCoreLayer* getPanel() const;

private:
    void tick();

    engine::WeakRef<engine::Node> _panel;
    std::function<void()> _onFinished;
    std::unique_ptr<GuideSweep> _sweep;
    engine::Vec2 _shooterBubble;
    engine::WeakRef<engine::Node> _hand;
};
