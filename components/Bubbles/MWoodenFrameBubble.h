#pragma once
// The pumpkin (wooden frame) bubble: colourless, drawn as a skeleton, never in
// a chain. A shot landing beside it breaks it and is used up itself, counting
// as a successful shot; any effect that pops it breaks it too, with one of
// three break animations. Touching frames are joined by planks (kept by the
// board manager), and every plank a frame holds breaks when the frame leaves
// the board by a pop or a fall.
#include <vector>

#include "core/board/MBubble.h"

class MWoodenFrameBubble : public MBubble {
public:
    static MWoodenFrameBubble* create(int index);
    // Always kind 178 drawn by the skeleton "spine_pumpkin".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Keeps the plank number; end is 1 for the plank's A end, 2 for its B end.
    void addWoodenFrame(int number, int end);
    const std::vector<int>& getWoodenFrames() const { return _planks; }

    float onStriked(MBubble* shot) override;
    float explode(float delay) override;
    float forceExplode(float delay) override;
    float drop(float delay) override;
    float drop_ghost(float delay) override;
    // The break after delay (web off, a random break animation, sound and effect,
    // then the skeleton and the node go); answers delay at once.
    float amx_disappear(float delay) override;
    // No plain pop picture and no pop sound: the break shows instead.
    void explodeEffect() override {}
    void explodeEffect(const engine::Vec2& position) override {}
    void playExplodeSound() override {}
    float dropEffectStart(float delay) override;
    // The ghost mode's fall is no fall: the node goes after delay.
    float dropEffectStart_ghost(float delay) override;

protected:
    MWoodenFrameBubble() = default;

private:
    // Breaks every plank held, once.
    void breakPlanks();

    std::vector<int> _planks;
};
