#pragma once
// The bubble-switch lesson of the third level: the shooter highlighted with a
// hand pointing at it, a text and an OK button. A tap on the highlighted
// shooter swaps its bubbles (the tap reaches the shooter) and ends the lesson
// with the same tap; OK ends it without a swap. The end plays "out", then runs
// the finished callback once and leaves.
#include <functional>

#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

class QCoreLayer;

class MGuideSwitchOpt : public engine::Layer {
public:
    static MGuideSwitchOpt* create();
    bool init() override;

    void setCallbackOnGuideFinished(std::function<void()> callback) { _onFinished = std::move(callback); }
    void finish();
    void onOkClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickMaskBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void addMask();
    void onEnter() override;

    QCoreLayer* getLessonScreen() const;
    bool isFinishing() const { return _finishing; }

private:
    // The highlight and the hand over the shooter's centre.
    void placeOnShooter();

    engine::WeakRef<engine::Node> _screen;
    engine::WeakRef<engine::Node> _highlight;
    engine::Vec2 _centre;
    std::function<void()> _onFinished;
    bool _finishing = false;
};
