#pragma once
// A particle system that draws each live particle as a child sprite showing
// one of several ball pictures ("bf_ball_%d.png", 0 to the random count − 1),
// picked at random per particle and kept in the particle's per-particle
// number slot. Each sprite fades out over the last fifth of its particle's
// life. Configured like the engine's particle system.
#include <string>

#include "engine/2d/ParticleSystem.h"
#include "particles/ParticleSpritePool.h"

namespace engine {
class Sprite;
}

class CustomParticle_RandomTexture : public engine::ParticleSystem {
public:
    static CustomParticle_RandomTexture* create();
    static CustomParticle_RandomTexture* create(const std::string& plistFile);
    static CustomParticle_RandomTexture* create(const engine::ValueMap& dictionary);

    // The engine's set-up, then a sprite for every particle slot.
    bool initWithTotalParticles(int numberOfParticles) override;
    // The number of ball pictures (6 at first). The slots drew their numbers
    // when the system was made, so they draw again from the new count.
    void setRandomNum(int count);
    int getRandomNum() const { return _randomNum; }
    // Gives particle index a sprite: a pooled one, or a new one with a new
    // random picture number for that particle.
    void createSprite(int index);
    void updateTexture(engine::Sprite* sprite, int number) {}

    // Sprites follow the live particles (surplus ones pooled, hidden).
    void postStep() override;

    const std::vector<engine::Sprite*>& getSprites() { return _pool.sprites(); }
    // The picture number of live particle i.
    int getFrameNumber(int i) const { return int(_particleData.atlasIndex[size_t(i)]); }

protected:
    CustomParticle_RandomTexture() = default;

private:
    int drawFrameNumber() const;

    ParticleSpritePool _pool;
    int _randomNum = 6;
};
