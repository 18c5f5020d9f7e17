#pragma once
// The wooden frame bubble; touching frames are joined by planks (kept by the
// board manager), and every plank a frame holds breaks when the frame leaves
// the board by a pop or a fall.
#include <vector>

#include "core/board/MBubble.h"

class MWoodenFrameBubble : public MBubble {
public:
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    static MWoodenFrameBubble* create(int index);
    // Keeps the plank number; end is 1 for the plank's A end, 2 for its B end.
    void addWoodenFrame(int number, int end);
    const std::vector<int>& getWoodenFrames() const { return _planks; }

    float explode(float delay) override;
    float forceExplode(float delay) override;
    float drop(float delay) override;
    float drop_ghost(float delay) override;

protected:
    MWoodenFrameBubble() = default;

private:
    // Breaks every plank held, once.
    void breakPlanks();

    std::vector<int> _planks;
};
