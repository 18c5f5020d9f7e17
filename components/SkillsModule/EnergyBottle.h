#pragma once
// The energy bottle: fills and empties over the level scene, then hands over
// to the level's next-game tips step. UI files may place it (class name
// "EnergyBottle"); nothing in the game opens it.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"
#include "spine/QCoreSpine.h"

class EnergyBottle : public QCoreLayer {
public:
    static constexpr const char* kFileName = "task_nengliang_2";
    static constexpr const char* kEnergyFile = "task_nengliang_1";
    static constexpr float kFastSpeed = 3.5f;

    // On the game scene, when there is one; none otherwise.
    static EnergyBottle* show();
    void setContent();
    float getSpeed() const { return _speed; }
    QCoreLayer* getEnergyScreen() const { return _energy.get(); }
    // The skeleton's event: "go" brings in the energy screen and, a second
    // later, the bottle's "out" and the next-game tips step.
    void onSkeletonEvent(const std::string& name);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::WeakRef<QCoreSpine> _bottle;
    engine::WeakRef<QCoreLayer> _energy;
    float _speed = 1.f;
};

QCORE_SCREEN_LOADER(EnergyBottleLoader, EnergyBottle);
