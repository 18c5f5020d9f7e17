#pragma once
// Runs a few updates of every particle system under a node read from fuzzed
// bytes, so the numbers its file gave (rates, counts, factors) reach emission.
#include "engine/2d/Node.h"
#include "engine/2d/ParticleSystem.h"

inline void stepParticleSystems(engine::Node* node, int depth = 0) {
    if (!node || depth > 64) return;
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node)) {
        for (int i = 0; i < 3; ++i) particles->update(0.25f);
    }
    for (engine::Node* child : node->getChildren()) stepParticleSystems(child, depth + 1);
}
