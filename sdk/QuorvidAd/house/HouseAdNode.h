#pragma once
// The base of a house-ad node read from its UI file: NodeBase (a layer or a
// table cell) answering the reader as member assigner, selector resolver and
// loaded-node listener, with the file's timeline held and its delegate let
// go when the node leaves the stage. Derived nodes bind their named nodes
// and react to the sequences they care about.
#include <functional>
#include <string>

#include "QuorvidAd/house/HouseAdTimeline.h"
#include "engine/builder/BuilderReaderDelegates.h"

template <class NodeBase>
class HouseAdNode : public NodeBase,
                    public engine::builder::BuilderMemberVariableAssigner,
                    public engine::builder::BuilderSelectorResolver,
                    public engine::builder::BuilderNodeLoaderListener,
                    public engine::builder::BuilderAnimationManagerDelegate {
public:
    void setAnimationManager(engine::builder::BuilderAnimationManager* manager) {
        _timeline.set(manager, this);
    }
    engine::builder::BuilderAnimationManager* getAnimationManager() const { return _timeline.get(); }

    void onExit() override {
        NodeBase::onExit();
        _timeline.detach();
    }
    // The files carry no call-function selectors.
    std::function<void(engine::Node*)> onResolveBuilderCallFuncSelector(engine::Ref*,
                                                                        const std::string&) override {
        return nullptr;
    }
    void onBuilderNodeLoaded(engine::Node*, engine::builder::BuilderNodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string&) override {}

protected:
    HouseAdNode() = default;
    // The file's auto-play sequence, when it has one and nothing runs.
    void playAutoPlay() { _timeline.playAutoPlay(); }

private:
    HouseAdTimeline _timeline;
};
