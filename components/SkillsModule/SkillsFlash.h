#pragma once
// The flash booster: a bolt runs from the shooter to the aimed cell, then
// sweeps the cell's whole row outward both ways, popping what it can.
#include "components/SkillsModule/Skills.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

class SkillsFlash : public Skills {
public:
    static SkillsFlash* create();

    // Seconds after the strike of the hit i cells away from the aimed column.
    static const float animFlashTimeList[12];

    void shoot(const Done& done) override;
    void prompt(bool show) override;
    void previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) override;

    // Hits the cell's row outward from the cell, from start; answers the last hit's delay.
    float flashLogic(const engine::Vec2& cell, float start);
    // The columns a prompt walks on the cell's row: 11 on odd rows, 10 on even.
    static int rowWidth(const engine::Vec2& cell);

private:
    SkillsFlash() = default;
    void strike(const engine::Vec2& cell);

    int _lastColour = -1;
};
