#pragma once
// The older aiming lesson ("Level01"), which no flow creates: its panel stands
// until the player's first touch, which plays it out and runs the finish
// callback; a drag of 80 points from there, or the level's end, fades the
// lesson out. On leaving the stage it reports the shots taken meanwhile.
#include <functional>

#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

class QCoreLayer;
namespace engine {
class EventListenerCustom;
}  // namespace engine

class GuideAimline : public engine::Layer {
public:
    static constexpr const char* kFileName = "Level01";
    static constexpr float kFinishDistance = 80.f;

    static GuideAimline* create();
    bool init() override;

    void setCallbackOnGuideFinished(std::function<void()> callback) { _onFinished = std::move(callback); }
    // The mask button's handler: the first touch's steps, the pressed control
    // disabled too. Nothing binds it.
    void onMaskClick(engine::Ref* sender, engine::Control::EventType event);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onEnter() override;
    void onExit() override;

    QCoreLayer* getPanel() const;
    int getShots() const { return _shots; }
    bool isFinishing() const { return _finishing; }

private:
    // Plays the panel out and runs the finish callback, the first time only.
    void firstTouch();
    // Fades the lesson out and removes it, once.
    void finish();

    engine::WeakRef<engine::Node> _panel;
    std::function<void()> _onFinished;
    engine::Vec2 _touchStart;
    bool _touched = false;
    bool _finishing = false;
    int _shots = 0;
    engine::EventListenerCustom* _levelEndListener = nullptr;
    engine::EventListenerCustom* _shotListener = nullptr;
};
