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
    float getDirection() const { return _flight.direction; }

private:
    struct Flight {
        engine::Vec2 start;
        float horizontalAccel = 0.f;
        float gravity = 0.f;
        float initialSpeed = 0.f;
        float horizontalSpeed = 0.f;
        float floorY = 0.f;
        float direction = 0.f;
    };
    GravityAction() = default;
    static GravityAction* make(const Flight& flight, engine::Sprite* shadow);
    // The duration is the time to reach the floor.
    bool initDrop();

    Flight _flight;
    engine::WeakRef<engine::Sprite> _shadow;
};
