#pragma once
// The highlight of the cells a booster would hit, under the board (style 0
// normal, 1 invalid). Until the boosters are built it highlights nothing.
#include "engine/2d/Node.h"

class GamePowerSelectHighlight : public engine::Node {
public:
    static GamePowerSelectHighlight* create() {
        auto* node = new GamePowerSelectHighlight();
        return engine::finishCreate(node, node->init());
    }
    void setStyle(int style) { _style = style; }
    int getStyle() const { return _style; }
    void highlightClean() { removeAllChildren(); }

private:
    int _style = 0;
};
