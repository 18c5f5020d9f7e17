#pragma once
// The profile editor; least form until it is built: nothing opens (logged).
#include <functional>

#include "engine/base/Log.h"

class UserInfoUI {
public:
    static void popup(const std::function<void()>&) { engine::log("profile editor: not built in this system"); }
};
