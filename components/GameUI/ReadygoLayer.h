#pragma once
// The ready-go banner of a level's start: it stands for its show time, then
// removes itself and the level's opening sequence goes on.
#include "engine/2d/Layer.h"

class ReadygoLayer : public engine::Layer {
public:
    static ReadygoLayer* Layer();
    bool init() override;

    // Seconds the banner stands.
    static constexpr float kShowSeconds = 1.5f;
};
