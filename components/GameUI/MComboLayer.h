#pragma once
// The combo display of the game layer. Until the big-shot effects are built it
// hands the shot's counts to the booster bar and shows nothing.
#include "engine/2d/Layer.h"

class MComboLayer : public engine::Layer {
public:
    static MComboLayer* create() {
        auto* layer = new MComboLayer();
        return engine::finishCreate(layer, layer->init());
    }
    // A shot's drops and pops; answers 0 without a game, else the start time.
    float comboLogic(int dropped, int eliminated, float start);
};
