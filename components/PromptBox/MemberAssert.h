#pragma once
// Binding of a UI file's named node to a popup's typed member: a node of
// another kind is logged with the engine's assertion line and the member
// stays unset.
#include "engine/2d/Node.h"
#include "engine/base/Log.h"
#include "engine/base/WeakRef.h"

namespace MemberAssert {

// The member is set only when node is a T; false (logged) otherwise.
template <class T>
bool bind(engine::WeakRef<T>& member, engine::Node* node, const char* source, int line) {
    if (T* typed = dynamic_cast<T*>(node)) {
        member = typed;
        return true;
    }
    engine::log("%s function:%s line:%d", source, "onAssignZUVMemberVariable", line);
    return false;
}

}  // namespace MemberAssert
