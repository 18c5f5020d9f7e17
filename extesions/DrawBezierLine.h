#pragma once
// A developer's tool screen for designing curved effect flights: a cubic
// Bezier curve from a start handle through two control handles to an end
// handle, which a finger drags; the curve is redrawn and the four
// coordinates written while dragging. Loaded from "DrawBezierLine.ZUVi"; no
// game screen opens it.
#include <string>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Label.h"
#include "engine/base/WeakRef.h"
#include "uifile/LayerLoaders.h"

namespace engine {
class DrawNode;

}  // namespace engine

class DrawBezierLine : public QCoreLayer {
public:
    // The name is not used: the layer always reads "DrawBezierLine.ZUVi".
    // None (logged) when the file gives no such layer or no timeline for it.
    static DrawBezierLine* Layer(const std::string& name);
    static DrawBezierLine* create();
    ~DrawBezierLine() override;

    // Takes this layer's own timeline manager from the map (it must be there).
    bool setAnimationManagers(const zuvream::ZUVAnimationManagerMapPtr& managers);
    // Retains the manager and becomes its delegate, releasing the previous one.
    void setAnimationManager(zuvream::ZUVAnimationManager* manager);

    // The handles "startPos", "endPos", "contol1", "contol2" and the labels
    // "startLabel", "endLabel", "contolLabel1", "contolLabel2".
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    // "onCloseClick" resolves to onCloseClick.
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    zuvream::MenuHandler onResolveZUVCCMenuItemSelector(engine::Ref* target, const std::string& name) override;
    // The drawing node, the half-transparent curve and the labels.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

    // A touch listener that swallows the touches it claims.
    void setContent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override {}
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event) {}
    void updateLabelInfo();

    void onEnter() override;
    void onExit() override;

    engine::DrawNode* getDrawNode() const { return _drawNode; }
    zuvream::ZUVAnimationManager* getAnimationManager() const { return _manager; }
    engine::Node* getSelectedHandle() const { return _selected.get(); }

protected:
    DrawBezierLine() = default;

private:
    void drawCurve(float alpha);

    zuvream::ZUVAnimationManager* _manager = nullptr;  // retained
    engine::WeakRef<engine::Node> _start, _end, _control1, _control2;
    engine::WeakRef<engine::Label> _startLabel, _endLabel, _controlLabel1, _controlLabel2;
    engine::DrawNode* _drawNode = nullptr;  // child
    engine::WeakRef<engine::Node> _selected;
    engine::Vec2 _lastTouch;
};

class DrawBezierLineLoader : public zuvream::LayerLoader {
public:
    static DrawBezierLineLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, zuvream::ZUVReader* reader) override;
};
