#pragma once
// The level's backdrop behind the board, read from its UI file; it scrolls with
// the opening camera move. Until its Part is built it keeps the scroll's
// duration and speed.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GameBackdropLayer : public QCoreLayer {
public:
    // None when the UI file cannot be read.
    static GameBackdropLayer* Layer(const std::string& file);
    void startAnim(float duration, float delay) {
        _scrollDuration = duration;
        _scrollDelay = delay;
    }
    void setSpeed(float speed) { _speed = speed; }
    void resetSpeed() { _speed = 1.f; }
    void setHeight(float) {}
    float getSpeed() const { return _speed; }
    float getScrollDuration() const { return _scrollDuration; }

private:
    float _speed = 1.f;
    float _scrollDuration = 0.f;
    float _scrollDelay = 0.f;
};

QCORE_SCREEN_LOADER(GameBackdropLayerLoader, GameBackdropLayer);
