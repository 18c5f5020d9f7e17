#pragma once
// The rock booster, a rocket: it stays on the shooter, turns to the aim and
// fires a laser along the aim line that hits every bubble whose centre lies
// within one tile of the line, up to the top of the screen.
#include "components/SkillsModule/Skills.h"
#include "core/board/MBubble.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

class SkillsRock : public Skills {
public:
    static SkillsRock* create();

    // Seconds from the strike to the hits and to the board going on.
    static constexpr float kLaserTime = 0.25f;

    void shoot(const Done& done) override;
    void prompt(bool show) override;
    void previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) override;

    // Clears the marks; with show, keeps the line and fills the laser list.
    void promptLogic(const engine::Vec2& start, const engine::Vec2& end, bool show);
    // Appends the bubbles within reach of the unbounded line through start and
    // end, from the highest cell down, stopping above the screen; marks them when mark.
    static void logic(const engine::Vec2& start, const engine::Vec2& end, BubbleArray& out, bool mark = true);
    // Hits the laser list with delay t and empties it.
    void laserLogic(const engine::Vec2& start, const engine::Vec2& end, float t);

    const BubbleArray& getLaserList() const { return _laser; }

protected:
    // The level takes touches again once the rocket stands on the shooter.
    void onShown(QCoreSpine* skeleton) override;

private:
    SkillsRock() = default;

    BubbleArray _laser;
    int _lastKind = -1;
    engine::Vec2 _laserStart;
    engine::Vec2 _laserEnd;
};
