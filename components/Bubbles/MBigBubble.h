#pragma once
// A bubble of three cells: its head cell and the two cells below it, which hold
// covered-cell bubbles (MHideBubble) pointing back to the head. Whatever reaches
// any of the cells reaches the head once. The base of the taichi generator and
// the time poison; never made on its own by a level.
#include <map>
#include <vector>

#include "core/board/MBubble.h"

class MBigBubble : public MBubble {
public:
    static MBigBubble* create();

    // Sets the cell count (3) before the base set-up.
    bool initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName = nullptr) override;
    // Lists the head at index and its two covered cells, and puts a covered-cell
    // bubble for each into the bubble map of the loader now loading (an earlier
    // entry in that cell is replaced).
    virtual void initAroundBubble3(int index);
    // The covered cells' bubbles leave the board and their layers.
    void removeOtherBigBubble();
    // The grid indices of every cell, head first.
    std::vector<int> getHiddleBubbles() const;
    int getCellCount() const { return _cellCount; }
    // The covered cells of a head at index: (index + 11, index + 12) on even rows,
    // (index + 10, index + 11) on odd rows.
    static std::pair<int, int> coveredCellsOf(int index);

    // Neighbours of all the cells, each once, none standing on its own cells.
    BubbleArray getRelatedMBubbles(bool anyColour, bool excludeMonitored) override;
    bool hasRelatedMBubble(bool anyColour, bool excludeMonitored) override {
        return !getRelatedMBubbles(anyColour, excludeMonitored).empty();
    }
    // Drawn while any of its cells is on screen.
    bool intersectsTest(const engine::Rect& rect) override;
    // Its pictures sit a bubble radius below the head cell, the node stays on it.
    void setPosition(const engine::Vec2& position) override;
    using MBubble::setPosition;
    float drop(float delay) override;
    float drop_ghost(float delay) override;
    float forceExplode(float delay) override;
    // Vanishes without the scale and fade of a plain bubble.
    float amx_disappear(float delay) override;
    bool bouncesOnLanding() const override { return false; }
    virtual float dropScore(float delay) { return delay; }
    virtual void changeSpriteFrame(engine::Node* node, int n);

protected:
    MBigBubble() = default;

    int _cellCount = 0;
    // Position 0 the head, then the covered cells.
    std::map<int, int> _cells;
};
