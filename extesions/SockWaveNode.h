#pragma once
// Shakes one node back and forth along the line from a wave's origin once the
// wave (400 points a second) reaches it: 8 radians a second, starting at 30
// points and losing 65 points a second, then rests where it was. Removes
// itself once the swing has died out. Add it to the running scene.
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class SockWaveNode : public engine::Node {
public:
    static constexpr float kWaveSpeed = 400.f;
    static constexpr float kAmplitude = 30.f;

    static SockWaveNode* create();
    // origin in world space; the second point is kept, not used.
    void setup(const engine::Vec2& origin, engine::Node* node, const engine::Vec2& second = engine::Vec2());
    void update(float dt) override;

    float getAmplitude() const { return _amplitude; }
    float getWaitTime() const { return _wait; }

protected:
    SockWaveNode() = default;

private:
    engine::Vec2 _origin;
    engine::WeakRef<engine::Node> _node;
    engine::Vec2 _rest;
    engine::Vec2 _second;
    float _wait = 0.f;
    float _elapsed = 0.f;
    float _amplitude = 0.f;
    float _distance = 0.f;
};
