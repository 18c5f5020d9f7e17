#pragma once
// The older bank-shot lesson ("Level02"), which no flow creates: a finger at
// the shooter's origin over a text panel. The first touch plays the panel out
// and runs the finish callback; every touch fades the text out after a while,
// and each of the first two shots brings it back. After the first shot the
// finger turns to the other wall; after the second the lesson leaves.
#include <functional>

#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"

class QCoreLayer;
namespace engine {
class EventListenerCustom;
}  // namespace engine

class GuideBounce : public engine::Layer {
public:
    static constexpr const char* kFileName = "Level02";

    static GuideBounce* create();
    bool init() override;

    void setCallbackOnGuideFinished(std::function<void()> callback) { _onFinished = std::move(callback); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onExit() override;

    QCoreLayer* getPanel() const;
    // The finger's screen; none when the panel has no "finger".
    engine::Node* getFinger() const;
    int getShots() const { return _shots; }

private:
    void onShot();
    engine::Node* member(const char* name) const;

    engine::WeakRef<engine::Node> _panel;
    std::function<void()> _onFinished;
    bool _touched = false;
    int _shots = 0;
    engine::EventListenerCustom* _shotListener = nullptr;
};
