#pragma once
// A shock wave: a ring animation drawn with the wave shader over a capture of
// the level scene, placed at a point of the board's battle layer. Nothing
// creates one at present; the capture the level scene draws into it is empty.
#include "engine/2d/Node.h"

class QCoreSpine;

namespace engine {
class GLProgramState;
class RenderTexture;
}  // namespace engine

class SockWave : public engine::Node {
public:
    // Half the box the shader distorts, in points.
    static constexpr float kBoxSize = 200.f;

    static SockWave* create();
    ~SockWave() override;

    // The capture target, the ring animation "spine_sock_wave" and the wave
    // program; leaves the wave hidden.
    void setup();
    // Keeps the world point in the board's battle-layer space.
    void bind2battleLayer(const engine::Vec2& worldPoint);
    // Shows the wave and plays "wave_1" once; hidden again when it ends.
    void play();
    // Only with a capture target and while a level scene is open: the ring
    // follows its battle-layer point, the scene is captured, "u_min_max" set.
    void update(float dt) override;
    // "u_min_max": the box around the ring in screen fractions, min then max.
    void refreshWave();
    // Lets go of the capture target, then leaves the parent.
    void removeFromParent() override;

    engine::RenderTexture* getRenderTarget() const { return _target; }
    QCoreSpine* getWaveAnimation() const { return _wave; }
    const engine::Vec2& getBattlePoint() const { return _battlePoint; }

protected:
    SockWave() = default;

private:
    engine::Size _screen;
    engine::RenderTexture* _target = nullptr;  // retained
    QCoreSpine* _wave = nullptr;  // child
    engine::GLProgramState* _programState = nullptr;  // retained
    int _minMaxLocation = -1;
    engine::Vec2 _battlePoint;
};
