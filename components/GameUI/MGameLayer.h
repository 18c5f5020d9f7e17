#pragma once
// The screen that carries the board: the battle layer (the node the camera
// moves) with its fixed stack of sub-layers for bubble sprites, items,
// skeletons, attachments and effects, and the drop layers. Owned by the game
// scene's camera wrapper layer.
#include "ccb/QCoreLayer.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"

class GhostNode;

class MGameLayer : public QCoreLayer {
public:
    // The board layer with its sub-layers built; none when it cannot be made.
    static MGameLayer* Layer();
    static MGameLayer* create() { return Layer(); }
    MGameLayer() = default;

    engine::Layer* getBattleLayer() const { return _battleLayer.get(); }
    engine::Node* getBottomLayer() const { return _bottomLayer.get(); }
    engine::Node* getBubbleLayer() const { return _bubbleLayer.get(); }
    engine::Node* getItemLayer() const { return _itemLayer.get(); }
    engine::Node* getSpineLayer() const { return _spineLayer.get(); }
    engine::Node* getSpineLayer2() const { return _spineLayer2.get(); }
    engine::Node* getBombEffectLayer() const { return _bombEffectLayer.get(); }
    engine::Node* getAttachLayer() const { return _attachLayer.get(); }
    engine::Node* getTopLayer() const { return _topLayer.get(); }
    engine::Node* getDropLayer() const { return _dropLayer.get(); }
    // Types 0 to 4; none for any other.
    engine::Node* getDropLayerByType(int type) const;
    engine::Node* getEfBubbleNode() const { return _efBubbleNode.get(); }
    // None outside ghost mode.
    GhostNode* getGhostNode() const;

    // Builds the sub-layers under the battle layer in their z order.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

protected:
    engine::WeakRef<engine::Layer> _battleLayer;
    engine::WeakRef<engine::Node> _bottomLayer;
    engine::WeakRef<engine::Node> _bubbleLayer;
    engine::WeakRef<engine::Node> _itemLayer;
    engine::WeakRef<engine::Node> _spineLayer;
    engine::WeakRef<engine::Node> _spineLayer2;
    engine::WeakRef<engine::Node> _bombEffectLayer;
    engine::WeakRef<engine::Node> _attachLayer;
    engine::WeakRef<engine::Node> _topLayer;
    engine::WeakRef<engine::Node> _dropLayer;
    engine::WeakRef<engine::Node> _dropLayers[5];
    engine::WeakRef<engine::Node> _efBubbleNode;
    engine::WeakRef<engine::Node> _ghostNode;
};
