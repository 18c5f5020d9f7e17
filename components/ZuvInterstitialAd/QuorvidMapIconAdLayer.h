#pragma once
// The level map's house-ad icon, read from "QuorvidMapIconAdLayer.ccbi": a
// frame with the button "btnOpen" and the node "nodeIconAd"; it opens
// nothing. Owned by its parent.
#include <string>

#include "engine/2d/Layer.h"
#include "engine/builder/BuilderAnimationManager.h"
#include "engine/builder/BuilderReaderDelegates.h"

namespace engine {
class ControlButton;
class EventListener;
}  // namespace engine

class QuorvidMapIconAdLayer : public engine::Layer,
                              public engine::builder::BuilderMemberVariableAssigner,
                              public engine::builder::BuilderSelectorResolver,
                              public engine::builder::BuilderNodeLoaderListener,
                              public engine::builder::BuilderAnimationManagerDelegate {
public:
    static constexpr const char* kFile = "QuorvidMapIconAdLayer.ccbi";
    static constexpr const char* kClassName = "QuorvidMapIconAdLayer";

    static QuorvidMapIconAdLayer* Layer();
    static QuorvidMapIconAdLayer* createNode();
    ~QuorvidMapIconAdLayer() override;

    void setAnimationManager(engine::builder::BuilderAnimationManager* manager);
    void setContent() {}
    void onOpenClick(engine::Ref*) {}
    engine::ControlButton* getBtnOpen() const { return _btnOpen; }
    engine::Node* getNodeIconAd() const { return _nodeIconAd; }

    void onExit() override;
    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;
    std::function<void(engine::Node*)> onResolveBuilderCallFuncSelector(engine::Ref*,
                                                                        const std::string&) override {
        return nullptr;
    }
    void onBuilderNodeLoaded(engine::Node*, engine::builder::BuilderNodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string&) override {}

private:
    QuorvidMapIconAdLayer() = default;
    engine::ControlButton* _btnOpen = nullptr;  // a descendant
    engine::Node* _nodeIconAd = nullptr;        // a descendant
    engine::builder::BuilderAnimationManager* _manager = nullptr;
    engine::EventListener* _listener = nullptr;  // none is ever added
};
