#include "components/GameUI/MGameLayer.h"

#include <new>

MGameLayer* MGameLayer::create() {
    auto* layer = new (std::nothrow) MGameLayer();
    return layer ? engine::finishCreate(layer, layer->init()) : nullptr;
}

bool MGameLayer::init() {
    if (!Layer::init()) return false;
    _battleLayer = engine::Layer::create();
    if (!_battleLayer) return false;
    addChild(_battleLayer);
    return true;
}
