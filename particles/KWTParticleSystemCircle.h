#pragma once
// A quad renderer without a simulation of its own: each frame its owner
// (KWTParticleManger) hands it the particles to draw, in the engine's
// per-particle layout; each is drawn at its size, frame 0, depth 0.
#include "engine/2d/ParticleSystem.h"
#include "particles/KWTParticleSystemQuad.h"

class KWTParticleSystemCircle : public KWTParticleSystemQuad {
public:
    static KWTParticleSystemCircle* createWithTotalParticles(int count);

    // Nothing: the owner moves the particles.
    void update(float dt) override {}
    // The first count particles of snapshot become this renderer's (never
    // more than it holds); slots past them are emptied in a batch; then the
    // quads are filled.
    void updateParticle(const engine::ParticleData& snapshot, int count);

private:
    KWTParticleSystemCircle() = default;
};
