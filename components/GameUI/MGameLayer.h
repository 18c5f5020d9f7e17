#pragma once
// The board layer of the level scene. For now it holds the battle layer, the
// layer of the board's bubbles and mode nodes; the board's other layers come
// with level play.
#include "engine/2d/Layer.h"

class MGameLayer : public engine::Layer {
public:
    static MGameLayer* create();
    bool init() override;

    engine::Layer* getBattleLayer() const { return _battleLayer; }

protected:
    MGameLayer() = default;

private:
    engine::Layer* _battleLayer = nullptr;  // a child
};
