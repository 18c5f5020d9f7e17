#pragma once
// The game's own emitter of textured point particles, the particle node that
// UI files place (class name "KWTParticleSystem"). It runs the engine's
// emitter (emission by rate with a cap, gravity or radius motion, colour, size
// and spin over life, the seeded inline generator, the EngineConfig switches),
// so everything that drives engine particle systems (timeline keyframes,
// screen buttons' resets) drives it too. On top it keeps a class-wide list of
// the systems in the running scene and its own count factor, and showing or
// hiding it always restarts or stops it. This base draws nothing; the quad
// class does. Its particle count is capped at the engine's kMaxParticles.
#include <string>
#include <vector>

#include "engine/2d/ParticleSystemQuad.h"

class KWTCCParticleSystem : public engine::ParticleSystemQuad {
public:
    // None when the file does not read or describes no valid emitter (logged).
    static KWTCCParticleSystem* create(const std::string& plistFile);
    static KWTCCParticleSystem* createWithTotalParticles(int numberOfParticles);

    // Showing restarts the system, hiding stops it, whenever the visibility changes.
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;

    // The base draws nothing.
    void updateParticleQuads() override {}
    void postStep() override {}
    void draw() override {}

    // The systems now in the running scene (each held while listed).
    static const std::vector<KWTCCParticleSystem*>& getAllKWTCCParticleSystems();
    // Scales the cap on live particles of every system of this class (1 at first).
    static void setTotalParticleCountFactor(float factor);
    static float getTotalParticleCountFactor();

protected:
    KWTCCParticleSystem();
    int particleCap() const override;
};
