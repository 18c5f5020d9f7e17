#pragma once
// The holder of the booster in play: the bar puts a booster on the shooter
// through petEnter and takes it back through petExit; the shooter asks it for
// the aim prompt and fires it. It creates the booster's object from the
// booster registry and charges the use's cost when it fires. One per level
// screen, made by the game scene.
#include <functional>

#include "components/SkillsModule/SkillType.h"
#include "components/SkillsModule/Skills.h"
#include "engine/2d/Layer.h"
#include "engine/base/Types.h"
#include "engine/base/WeakRef.h"

class PetsLayer : public engine::Layer {
public:
    static PetsLayer* create() {
        auto* layer = new PetsLayer();
        return engine::finishCreate(layer, layer->init());
    }
    // Puts a booster on the shooter; nothing (done never runs) while one is in play.
    void petEnter(SkillType type, const std::function<void()>& done);
    // Takes the booster back without a strike.
    void petExit(const std::function<void()>& done);
    // The aim's preview (the point is not used: the object reads the path).
    void promptLogic(const engine::Vec2& aim, bool show);
    bool isCanShoot() const;
    // The booster in play; SkillType_None when none.
    SkillType getSkillType() const { return _type; }
    // False while a strike runs.
    bool isPropEnded() const { return _ended; }
    // Strikes and charges the cost; done runs the board's turn end.
    void shoot(const std::function<void()>& done);
    // The booster's object while one is on the shooter or striking.
    Skills* getSkills() const;

private:
    void chargeUse(SkillType type);

    SkillType _type = SkillType_None;
    bool _ended = true;
    engine::WeakRef<Skills> _object;
};
