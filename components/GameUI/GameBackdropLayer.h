#pragma once
// The level's backdrop behind the board, read from its UI file: its timeline
// shows the easy or the hard look of the level. The game scene builds it and
// hangs the shooting role on it; the camera hooks do nothing.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GameBackdropLayer : public QCoreLayer {
public:
    // Reads fileName with a registry of its own; none when it cannot be read.
    static GameBackdropLayer* Layer(const std::string& fileName);
    // Plays "hard" for a level of difficulty 1, else "easy".
    void setContent();
    // "hard" or "easy", as last shown.
    const std::string& getLook() const { return _look; }

    // Camera hooks: the board's set-up, the opening move, its speed-up and end.
    void setHeight(float) {}
    void startAnim(float, float) {}
    void setSpeed(float) {}
    void resetSpeed(float = 1.f) {}

private:
    std::string _look;
};

QCORE_SCREEN_LOADER(GameBackdropLayerLoader, GameBackdropLayer);
