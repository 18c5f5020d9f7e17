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
    _particleCount = std::max(0, std::min({count, capacity, int(snapshot.maxCount)}));
    auto& d = _particleData;
    auto& e = _expansion;
    for (int i = 0; i < capacity; ++i) {
        const size_t k = size_t(i);
        if (i >= _particleCount) {
            if (_batchNode) _batchNode->disableParticle(unsigned(_atlasIndex) + d.atlasIndex[k]);
            continue;
        }
        d.posx[k] = snapshot.posx[k];
        d.posy[k] = snapshot.posy[k];
        d.startPosX[k] = snapshot.startPosX[k];
        d.startPosY[k] = snapshot.startPosY[k];
        d.colorR[k] = snapshot.colorR[k];
        d.colorG[k] = snapshot.colorG[k];
        d.colorB[k] = snapshot.colorB[k];
        d.colorA[k] = snapshot.colorA[k];
        d.deltaColorR[k] = snapshot.deltaColorR[k];
        d.deltaColorG[k] = snapshot.deltaColorG[k];
        d.deltaColorB[k] = snapshot.deltaColorB[k];
        d.deltaColorA[k] = snapshot.deltaColorA[k];
        d.size[k] = snapshot.size[k];
        d.deltaSize[k] = snapshot.deltaSize[k];
        d.rotation[k] = snapshot.rotation[k];
        d.deltaRotation[k] = snapshot.deltaRotation[k];
        d.timeToLive[k] = snapshot.timeToLive[k];
        d.modeA.dirX[k] = snapshot.modeA.dirX[k];
        d.modeA.dirY[k] = snapshot.modeA.dirY[k];
        d.modeA.radialAccel[k] = snapshot.modeA.radialAccel[k];
        d.modeA.tangentialAccel[k] = snapshot.modeA.tangentialAccel[k];
        d.modeB.angle[k] = snapshot.modeB.angle[k];
        d.modeB.degreesPerSecond[k] = snapshot.modeB.degreesPerSecond[k];
        d.modeB.radius[k] = snapshot.modeB.radius[k];
        d.modeB.deltaRadius[k] = snapshot.modeB.deltaRadius[k];
        // The quad fill also reads these; the snapshot has a size only.
        e.width[k] = e.height[k] = snapshot.size[k];
        e.frameIndex[k] = 0;
        e.depth[k] = 0.f;
    }
    updateParticleQuads();
    _transformSystemDirty = false;
    if (isVisible() && !_batchNode) postStep();
}
