#pragma once
// The bubble guide of a level listed in "guide_bubble.cfg"; calls back when closed.
#include "common/support/ClosablePopup.h"

class MGuideBubble : public ClosablePopup {
public:
    static MGuideBubble* create() {
        auto* guide = new MGuideBubble();
        return engine::finishCreate(guide, guide->init());
    }
    void show(int level, std::function<void()> onClose) {
        _level = level;
        openOnRunningScene(std::move(onClose));
    }
    int getLevel() const { return _level; }

private:
    int _level = -1;
};
