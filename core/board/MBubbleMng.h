#pragma once
// The board manager singleton: the level's bubble map and the board's scroll.
// Until the board is built it holds no bubbles and no bubble layer.
#include <memory>

class MBubbleMng {
public:
    static MBubbleMng* getInstance();
    static void resetForTest();

    // The bubble layer's y minus the wrapper offset; 0 without a bubble layer.
    float getCurrentOffset() const;
    // Colour bits of the usable bubbles near the bottom of the board; 0 on an empty board.
    int getValidColorInBubbleMap() const;
    // Row of the board's lowest bubble; 0 on an empty board.
    int getMaxYofBubbleMap() const;
};
