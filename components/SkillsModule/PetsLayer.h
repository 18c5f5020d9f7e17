#pragma once
// The booster launcher at the shooter. Until the boosters are built no booster
// is ever prepared.
#include <functional>

#include "engine/2d/Layer.h"
#include "engine/base/Types.h"

class PetsLayer : public engine::Layer {
public:
    static PetsLayer* create() {
        auto* layer = new PetsLayer();
        return engine::finishCreate(layer, layer->init());
    }
    // The booster prepared at the shooter (a SkillType); -1 when none.
    int getSkillType() const { return -1; }
    bool isCanShoot() const { return false; }
    void promptLogic(const engine::Vec2&, bool) {}
    void shoot(const std::function<void()>& done) {
        if (done) done();
    }
};
