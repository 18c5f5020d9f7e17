#pragma once
// The bomb booster: flies from the shooter to the aimed cell at 1800 points a
// second and blasts two rings around it, while a shock wave nudges the rings
// just outside. Its fallen-bubble collection is SkillsBombCollection.
#include "components/SkillsModule/Skills.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

class SkillsBomb : public Skills {
public:
    static SkillsBomb* create();
    bool init() override { return engine::Node::init(); }

    static constexpr float kFlightSpeed = 1800.f;
    // Delays after the bomb lands of the first ring's hits and of the second walk's.
    static constexpr float kFirstRingDelay = 0.1f;
    static constexpr float kSecondRingDelay = 0.15f;

    void shoot(const Done& done) override;
    void prompt(bool show) override;
    void previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) override;

    // The blast around cell with the landing time t.
    void explode(const engine::Vec2& cell, float t);
    // The shock wave on the rings at distance 3 and 4 of cell.
    void wave(const engine::Vec2& cell);
    // The cells of the blast's two walks, in visiting order: the six
    // neighbours, then the 36 neighbours of neighbours.
    static void blastCells(const engine::Vec2& cell, std::vector<engine::Vec2>& firstRing,
                           std::vector<engine::Vec2>& secondWalk);

private:
    SkillsBomb() = default;
};
