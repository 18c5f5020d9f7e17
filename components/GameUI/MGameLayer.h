#pragma once
// The screen that carries the board, read from "GameLayer": the battle layer
// (the node the opening camera move scrolls) with its fixed stack of
// sub-layers for bubble sprites, items, skeletons, attachments and effects,
// the drop layers, the ghost node or the no-buddy block of the level mode,
// and the booster bar. It launches the win's bonus bubbles into the drop
// physics and tells the level flow when the last one has landed. Owned by the
// game scene's camera wrapper layer.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"
#include "extesions/Box2dEffects/Box2dEffectsController.h"

#include "components/GamePower/GamePowerSelectHighlight.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "core/board/GhostNode.h"
#include "core/board/NoBuddyBlock.h"

namespace engine {
class EventListenerCustom;
}

class MGameLayer : public QCoreLayer, public Box2dEffectsListener {
public:
    // Reads "GameLayer_1" for parallel test group 1, else "GameLayer"; none
    // when the file cannot be read.
    static MGameLayer* Layer();
    // A game layer without its UI file: a plain battle layer with the stack
    // built on it (the board's tests).
    static MGameLayer* create();
    MGameLayer() = default;
    ~MGameLayer() override;

    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    void onEnter() override;
    void onExit() override;

    engine::Layer* getBattleLayer() const { return _battleLayer.get(); }
    SkillsBarUI* getSkillsBar() const { return _skillsBar.get(); }
    engine::Node* getBottomLayer() const { return _bottomLayer.get(); }
    GamePowerSelectHighlight* getSelectTagNormalLayer() const { return _selectNormal.get(); }
    engine::Node* getBubbleLayer() const { return _bubbleLayer.get(); }
    engine::Node* getItemLayer() const { return _itemLayer.get(); }
    engine::Node* getSpineLayer() const { return _spineLayer.get(); }
    engine::Node* getSpineLayer2() const { return _spineLayer2.get(); }
    engine::Node* getBombEffectLayer() const { return _bombEffectLayer.get(); }
    engine::Node* getAttachLayer() const { return _attachLayer.get(); }
    GamePowerSelectHighlight* getSelectTagInvalidLayer() const { return _selectInvalid.get(); }
    engine::Node* getTopLayer() const { return _topLayer.get(); }
    engine::Node* getDropLayer() const { return _dropLayer.get(); }
    // Types 0 to 4; none for any other.
    engine::Node* getDropLayerByType(int type) const;
    engine::Node* getEfBubbleNode() const { return _efBubbleNode.get(); }
    // None outside ghost mode.
    GhostNode* getGhostNode() const { return _ghostNode.get(); }
    // None outside no-buddy mode.
    NoBuddyBlock* getNoBuddyBlock() const { return _noBuddyBlock.get(); }

    // The win's bonus: after delay, count bubbles of random colours leave
    // worldPos into the drop physics, one per 0.04 s.
    void popBubbles(int count, float delay, const engine::Vec2& worldPos);
    // The ghost draws its line and walks; the opening sequence goes on after
    // the walk. Answers the walk's end time.
    float addGhostLine();
    void setRestBubbleCountCallback(int steps);
    // A dropped bubble died; with the last one of a won level the level flow learns
    // the win's drop is over.
    void box2dBubbleDieCallback(const engine::Vec2& position, int score, int remaining,
                                Box2dBubble* bubble) override;

    int getRemainingPopBubbles() const { return _popRemaining; }
    // Seconds between two bonus launches.
    static constexpr float kLaunchInterval = 0.04f;
    // The launch timer is shared by the process; tests start it afresh.
    static void resetForTest();

private:
    void _buildLayers();
    void _startLaunch();
    void _launchStep(float dt);

    engine::WeakRef<engine::Layer> _battleLayer;
    engine::WeakRef<SkillsBarUI> _skillsBar;
    engine::WeakRef<engine::Node> _bottomLayer;
    engine::WeakRef<GamePowerSelectHighlight> _selectNormal;
    engine::WeakRef<engine::Node> _bubbleLayer;
    engine::WeakRef<engine::Node> _itemLayer;
    engine::WeakRef<engine::Node> _spineLayer;
    engine::WeakRef<engine::Node> _spineLayer2;
    engine::WeakRef<engine::Node> _bombEffectLayer;
    engine::WeakRef<engine::Node> _attachLayer;
    engine::WeakRef<GamePowerSelectHighlight> _selectInvalid;
    engine::WeakRef<engine::Node> _topLayer;
    engine::WeakRef<engine::Node> _dropLayer;
    // Holds the five drop layers by type; freed when the layer leaves the scene.
    engine::WeakRef<engine::Node> _dropLayers[5];
    engine::WeakRef<GhostNode> _ghostNode;
    engine::WeakRef<NoBuddyBlock> _noBuddyBlock;
    engine::WeakRef<engine::Node> _efBubbleNode;
    engine::EventListenerCustom* _colorBlindListener = nullptr;
    int _popRemaining = 0;
    bool _winDropReported = false;
    engine::Vec2 _popWorldPos;
};

QCORE_SCREEN_LOADER(MGameLayerLoader, MGameLayer);
