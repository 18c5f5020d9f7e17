#pragma once
// The rainbow booster: a star flies to the aimed cell and takes every colour
// that touches it: each colour of each bubble next to the cell selects its
// connected group, and every group is struck together, each bubble first
// wrapped in a tinted star shell, the shells showing in waves outward.
#include "components/SkillsModule/Skills.h"
#include "core/board/MBubble.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

class SkillsRainbow : public Skills {
public:
    static SkillsRainbow* create();

    static constexpr float kFlightSpeed = 1800.f;
    // Seconds between two waves of shells.
    static constexpr float kWaveDelay = 0.1f;

    void shoot(const Done& done) override;
    // Every bubble it meets is taken, iron and switches included.
    bool isCanExplode(MBubble*) override { return true; }
    // False when the aim is empty or finds nothing to take.
    bool isCanShoot() override;
    // It never lands in an empty cell of row 1, whatever the path's length.
    bool refusesLanding(const engine::Vec2& cell) const override;
    bool firesAt(const engine::Vec2& cell) override;
    // Lights what the aim would take (whether shown or released alike).
    void prompt(bool show) override;
    void previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) override;

    // Appends the groups of every colour of the cell's usable neighbours (iron
    // and closed bogs left out), in direction order; overlapping groups repeat.
    static void searchExpBubbles(const engine::Vec2& cell, BubbleArray& out);
    // The wave of each bubble of the target set, by breadth from the cell's ring.
    static std::vector<int> waveNumbers(const engine::Vec2& cell, const BubbleArray& targets);
    // The hit on one bubble at strike time t.
    static void makeExplode(MBubble* bubble, float t);
    // The shell tint of a colour bit; white for none.
    static engine::Color3B shellTint(int colourBit);

    const BubbleArray& getTargets() const { return _targets; }
    // The bubbles carrying the power-select mark; the prompt and the strike clear them.
    const std::vector<engine::WeakRef<MBubble>>& getPowerSelected() const { return _powerSelected; }

protected:
    // The level takes touches again 0.6 s after the star shows.
    void onShown(QCoreSpine* star) override;

private:
    SkillsRainbow() = default;
    // One shell over the bubble, shown after delay; answers when it has appeared.
    float createShell(MBubble* bubble, engine::WeakRef<QCoreSpine>& shell, float delay);

    BubbleArray _targets;
    std::vector<engine::WeakRef<MBubble>> _powerSelected;
};
