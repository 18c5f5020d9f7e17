#pragma once
// The in-level add-shots video button. Until its Part is built it stays
// hidden and only notes the steps it was told of.
#include "engine/2d/Node.h"

class MAddStepVideo : public engine::Node {
public:
    static MAddStepVideo* create() {
        auto* button = new MAddStepVideo();
        if (!button->init()) {
            button->release();
            return nullptr;
        }
        button->setVisible(false);
        button->autorelease();
        return button;
    }
    // The showing check after a shot, with the steps left.
    void logic(int steps) { _lastSteps = steps; }
    int getLastSteps() const { return _lastSteps; }

private:
    int _lastSteps = -1;
};
