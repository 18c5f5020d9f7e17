/*
 * Draws particles that another object simulates, by copying a snapshot into this renderer's own
 * arrays and running the inherited quad fill over them. The copy has to come first, since
 * updateParticleQuads reads only _particleData, _expansion and _particleCount.
 */
#include "particles/KWTParticleSystemCircle.h"

#include <algorithm>
#include <new>

#include "engine/2d/ParticleBatchNode.h"

KWTParticleSystemCircle* KWTParticleSystemCircle::createWithTotalParticles(int count) {
    auto* system = new (std::nothrow) KWTParticleSystemCircle();
    return system ? engine::finishCreate(system, system->initWithTotalParticles(count)) : nullptr;
}

void KWTParticleSystemCircle::updateParticle(const engine::ParticleData& snapshot, int count) {
    const int capacity = std::min(_allocatedParticles, int(_expansion.capacity));
    // With count 50, room for 30 and a snapshot of 40, 30 are drawn; a negative count gives 0.
    _particleCount = std::max(0, std::min({count, capacity, int(snapshot.maxCount)}));
    auto& d = _particleData;
    auto& e = _expansion;
    for (int i = 0; i < capacity; ++i) {
        const size_t k = size_t(i);
        // The loop runs to capacity so that slots live last frame are also cleared.
        if (i >= _particleCount) {
            if (_batchNode) _batchNode->disableParticle(unsigned(_atlasIndex) + d.atlasIndex[k]);
            continue;
        }
        // The renderer keeps its own atlas slots.
        const unsigned slot = d.atlasIndex[k];
        d.copyParticleFrom(i, snapshot, i);
        d.atlasIndex[k] = slot;
        // The quad fill also reads these; the snapshot has a size only.
        e.width[k] = e.height[k] = snapshot.size[k];
        e.frameIndex[k] = 0;
        e.depth[k] = 0.f;
    }
    updateParticleQuads();
    _transformSystemDirty = false;
    if (isVisible() && !_batchNode) postStep();
}
