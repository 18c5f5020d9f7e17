#pragma once
// A named member of a screen read from its UI file, for code that needs it:
// a missing one is logged by name, as the file lacks it.
#include "ccb/QCoreLayer.h"
#include "engine/base/Log.h"

// None (logged) when the screen is none or has no member of that name and type.
template <class T = engine::Node>
T* requiredMember(const QCoreLayer* screen, const char* name) {
    T* node = screen ? screen->getCcbVarByName<T>(name) : nullptr;
    if (!node) engine::log("ccb无这个变量%s", name);
    return node;
}
