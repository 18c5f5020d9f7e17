#include "components/GameUI/MGameLayer.h"

#include <new>

#include "engine/2d/Layer.h"
#include "extesions/AnimationController.h"

namespace {
engine::Node* addLayer(engine::Node* parent, int z) {
    engine::Node* layer = engine::Node::create();
    parent->addChild(layer, z);
    return layer;
}
}  // namespace

MGameLayer* MGameLayer::Layer() {
    auto* layer = new (std::nothrow) MGameLayer();
    if (!layer) return nullptr;
    if (!engine::finishCreate(layer, layer->init())) return nullptr;
    layer->onNodeLoaded(layer, nullptr);
    return layer;
}

void MGameLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    engine::Layer* battle = _battleLayer.get();
    if (!battle) {
        battle = engine::Layer::create();
        addChild(battle, 0);
        _battleLayer = battle;
    }
    _bottomLayer = addLayer(battle, -8);
    _bubbleLayer = addLayer(battle, -6);
    _itemLayer = addLayer(battle, -5);
    _spineLayer = addLayer(battle, -4);
    _spineLayer2 = addLayer(battle, -3);
    _bombEffectLayer = addLayer(battle, -2);
    _attachLayer = addLayer(battle, -1);
    _topLayer = addLayer(battle, 1);
    _dropLayer = addLayer(this, 10);
    static const int kDropZ[5] = {-10, -5, 0, 5, 10};
    for (int type = 0; type < 5; ++type) _dropLayers[type] = addLayer(this, kDropZ[type]);
    if (engine::Node* effects = AnimationController::getInstance()->createAnimationBubbleNode())
        battle->addChild(effects, 1000);
    _efBubbleNode = addLayer(battle, 1000);
}

engine::Node* MGameLayer::getDropLayerByType(int type) const {
    return type >= 0 && type < 5 ? _dropLayers[type].get() : nullptr;
}

GhostNode* MGameLayer::getGhostNode() const {
    return nullptr;
}
