#pragma once
// Drops a node under gravity to a floor line: the plain drop of falling
// bubbles, the ghost's hop with a random sideways drift, and a pop. A shadow
// sprite (not owned) grows over the last 500 points and is removed at the end.
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"

class GravityAction : public engine::ActionInterval {
public:
    // Speeds in points per second, positive downward; gravity positive pulls down.
    static GravityAction* create(const engine::Vec2& start, float initialSpeed, float floorY, float unused1,
                                 float gravity, float unused2, engine::Sprite* shadow);
    // The drift's direction is drawn once from rand(), uniform in -1 to 1.
    static GravityAction* createGhost(const engine::Vec2& start, float floorY, float horizontalSpeed,
                                      float horizontalAccel, float initialSpeed, float gravity, float unused,
                                      engine::Sprite* shadow);
    static GravityAction* createPop(const engine::Vec2& start, float floorY, float unused, float initialSpeed,
                                    float gravity);

    GravityAction* clone() const override;
    // A fall has no way back.
    GravityAction* reverse() const override { return nullptr; }
    void update(float t) override;
    float getDirection() const { return _direction; }

private:
    GravityAction() = default;
    // The duration is the time to reach the floor.
    bool initDrop();

    engine::Vec2 _start;
    float _horizontalAccel = 0.f;
    float _gravity = 0.f;
    float _initialSpeed = 0.f;
    float _horizontalSpeed = 0.f;
    float _floorY = 0.f;
    engine::WeakRef<engine::Sprite> _shadow;
    float _direction = 0.f;
};
