#pragma once
// The level map's house-ad icon, read from "QuorvidMapIconAdLayer.ccbi": a
// frame with the button "btnOpen" and the node "nodeIconAd"; it opens
// nothing. Owned by its parent.
#include <string>

#include "QuorvidAd/house/HouseAdNode.h"
#include "engine/2d/Layer.h"

namespace engine {
class ControlButton;
class EventListener;
}  // namespace engine

class QuorvidMapIconAdLayer : public HouseAdNode<engine::Layer> {
public:
    static constexpr const char* kFile = "QuorvidMapIconAdLayer.ccbi";
    static constexpr const char* kClassName = "QuorvidMapIconAdLayer";

    static QuorvidMapIconAdLayer* Layer();
    static QuorvidMapIconAdLayer* createNode();
    ~QuorvidMapIconAdLayer() override;

    void setContent() {}
    void onOpenClick(engine::Ref*) {}
    engine::ControlButton* getBtnOpen() const { return _btnOpen; }
    engine::Node* getNodeIconAd() const { return _nodeIconAd; }

    void onExit() override;
    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;

private:
    QuorvidMapIconAdLayer() = default;
    engine::ControlButton* _btnOpen = nullptr;   // a descendant
    engine::Node* _nodeIconAd = nullptr;         // a descendant
    engine::EventListener* _listener = nullptr;  // none is ever added
};
