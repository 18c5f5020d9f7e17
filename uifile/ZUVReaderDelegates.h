#pragma once
// What screens and nodes implement to take part in a UI-file read: named-node
// binding, selector lookup and the per-node "loaded" notice.
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Value.h"
#include "engine/ui/Control.h"

namespace zuvream {

class NodeLoader;

// Handlers are member functions of the resolving target.
using MenuHandler = void (engine::Ref::*)(engine::Ref* sender);
using ControlHandler = engine::Control::Handler;
using CallFuncHandler = void (engine::Ref::*)(engine::Node* sender);

class ZUVMemberVariableAssigner {
public:
    virtual ~ZUVMemberVariableAssigner() = default;
    // True when the node was bound to the member of that name.
    virtual bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& memberName,
                                           engine::Node* node) = 0;
    virtual void onAssignZUVMemberVariableWithClass(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node, const std::string& className) {}
    // True when the custom property was used.
    virtual bool onAssignZUVCustomProperty(engine::Ref* target, const std::string& propertyName,
                                           const engine::Value& value) {
        return false;
    }
};

class ZUVSelectorResolver {
public:
    virtual ~ZUVSelectorResolver() = default;
    virtual MenuHandler onResolveZUVCCMenuItemSelector(engine::Ref* target,
                                                       const std::string& selectorName) = 0;
    virtual CallFuncHandler onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                           const std::string& selectorName) {
        return nullptr;
    }
    virtual ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                         const std::string& selectorName) = 0;
};

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) = 0;
};

}  // namespace zuvream
