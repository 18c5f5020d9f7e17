#pragma once
// The placeholder figure at the shooter; its animations are empty.
#include "engine/2d/Node.h"

class GameRole : public engine::Node {
public:
    static GameRole* create() {
        auto* role = new GameRole();
        return engine::finishCreate(role, role->init());
    }
    void playIdle() {}
    void playCall() {}
    void playFire() {}
    void playReady() {}
};
