#pragma once
// What the builder-format reader asks of the objects that own a file: named
// nodes, timeline and button callbacks by name, a word when a node is
// loaded, and the end of a timeline. A node class may implement them itself.
#include <functional>
#include <string>

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace engine::builder {

class BuilderNodeLoader;

class BuilderMemberVariableAssigner {
public:
    virtual ~BuilderMemberVariableAssigner() = default;
    // True when the node was taken under that name.
    virtual bool onAssignBuilderMemberVariable(Ref* target, const std::string& name, Node* node) = 0;
};

// What a button runs when pressed: the control or menu item is the sender.
using BuilderButtonCallback = std::function<void(Ref* sender)>;

class BuilderSelectorResolver {
public:
    virtual ~BuilderSelectorResolver() = default;
    // Timeline callback keyframes (channel of callbacks): none for an unknown name.
    virtual std::function<void(Node*)> onResolveBuilderCallFuncSelector(Ref* target,
                                                                        const std::string& name) = 0;
    // A control's "ccControl" selector, run on the control events the file
    // names; none (the default) for a name the target does not know.
    virtual BuilderButtonCallback onResolveBuilderControlSelector(Ref* target, const std::string& name) {
        return nullptr;
    }
    // A menu item's "block" selector; none (the default) for an unknown name.
    virtual BuilderButtonCallback onResolveBuilderMenuItemSelector(Ref* target, const std::string& name) {
        return nullptr;
    }
};

class BuilderNodeLoaderListener {
public:
    virtual ~BuilderNodeLoaderListener() = default;
    virtual void onBuilderNodeLoaded(Node* node, BuilderNodeLoader* loader) = 0;
};

class BuilderAnimationManagerDelegate {
public:
    virtual ~BuilderAnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

}  // namespace engine::builder
