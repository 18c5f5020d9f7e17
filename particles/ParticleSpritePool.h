#pragma once
// The sprites of a particle system that draws each live particle as a child
// sprite: entry i belongs to live particle i; sprites no particle needs wait,
// hidden, in the pool. Every sprite is retained by the pool for the life of
// the system, so a sprite detached from the system stays alive.
#include <vector>

#include "engine/2d/ParticleSystem.h"

namespace engine {
class Sprite;
}

class ParticleSpritePool {
public:
    ParticleSpritePool() = default;
    ParticleSpritePool(const ParticleSpritePool&) = delete;
    ParticleSpritePool& operator=(const ParticleSpritePool&) = delete;
    ~ParticleSpritePool();

    std::vector<engine::Sprite*>& sprites() { return _sprites; }
    std::vector<engine::Sprite*>& pooled() { return _pool; }
    // Takes a new sprite (retained) as the next entry.
    void append(engine::Sprite* sprite);
    // Moves the first pooled sprite to the end of the entries, shown, its
    // actions stopped and its marker cleared; none when the pool is empty.
    engine::Sprite* reuse();
    // Moves entry index to the pool, hidden, at full opacity.
    void retire(size_t index);

    // Colour, scale (size / 60), position and rotation of sprite i from
    // particle i; a sprite driven for the first time gets its marker, and
    // firstDriven(sprite, remaining life) is called for it.
    template <class FirstDriven>
    void drive(const engine::ParticleData& d, int count, FirstDriven firstDriven);

private:
    void driveOne(engine::Sprite* sprite, const engine::ParticleData& d, size_t i) const;
    bool markFirstDrive(engine::Sprite* sprite) const;

    std::vector<engine::Sprite*> _sprites;
    std::vector<engine::Sprite*> _pool;
};

template <class FirstDriven>
void ParticleSpritePool::drive(const engine::ParticleData& d, int count, FirstDriven firstDriven) {
    for (int p = 0; p < count && size_t(p) < _sprites.size(); ++p) {
        const size_t i = size_t(p);
        engine::Sprite* sprite = _sprites[i];
        driveOne(sprite, d, i);
        if (markFirstDrive(sprite)) firstDriven(sprite, d.timeToLive[i]);
    }
}
