#pragma once
// The lucky-lives popup of the top bar's lives button: the first OK draws 1 to 5
// lives, the second grants them and closes the popup. Owned by its parent scene.
#include "engine/2d/Layer.h"

class GamePowerLifeLuckLayer : public engine::Layer {
public:
    // Autoreleased; none when set-up fails.
    static GamePowerLifeLuckLayer* Layer();
    bool init() override;

    void onOkClick();
    // 0 until the draw.
    int getDrawnLives() const { return _lives; }

private:
    int _lives = 0;
    bool _drawn = false;
};
