#pragma once
// A screen-wide layer that offers every touch to a callback and takes it
// (hiding it from the nodes below) when the callback answers true. No hit
// test: it covers the screen. It listens while on the stage, so a screen
// cleaned up and shown again still has its catcher.
#include <functional>

#include "engine/2d/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
}

class BlankButton : public engine::Layer {
public:
    static BlankButton* create();
    void onEnter() override;
    void onExit() override;
    // Called with the button itself when a touch begins; none lets every touch through.
    void setActionOnTouchBegan(const std::function<bool(engine::Node*)>& callback) {
        _onTouchBegan = callback;
    }

private:
    BlankButton() = default;
    std::function<bool(engine::Node*)> _onTouchBegan;
    engine::EventListenerTouchOneByOne* _touches = nullptr;  // owned by the dispatcher while on the stage
};
