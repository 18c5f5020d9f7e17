#pragma once
// A particle system that draws each live particle as a child sprite playing
// a frame animation ("<prefix>%d.png", 0 to frame count − 1) at a delay drawn
// by weight, or showing one random still frame. Sprites move with their
// particles when dead ones are compacted, and fade out over the last fifth of
// their particle's life. Configured like the engine's particle system.
#include <string>

#include "engine/2d/ParticleSystem.h"
#include "particles/ParticleSpritePool.h"

namespace engine {
class Animation;
class Sprite;
class SpriteFrame;
}  // namespace engine

class Particle_RandomAnimation : public engine::ParticleSystem {
public:
    // Action tag of the frame animation on a sprite.
    static constexpr int kAnimationTag = 1;

    // frameCount below 1 counts as 1 (logged).
    static Particle_RandomAnimation* create(const std::string& plistFile, const std::string& frameName,
                                            int frameCount, float delayPerUnit);

    void setFrameNameAndNum(const std::string& name, int count);
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }

    // Appends a sprite, showing frame 0, for the newest particle.
    void createSprite();
    // The sprites at the two indices change places.
    void copySprite(int to, int from);
    // Pools the sprites past the live count.
    void deleteSprite();
    // n frames, frame k being frame (k mod frame count).
    engine::Animation* getAnimationByNum(int n) const;
    // frame count frames from frame start on, wrapping to frame 2 past the last.
    engine::Animation* getAnimationByIndex(int start) const;
    // truncation(life / delay per unit) frames at the current delay, once, tag 1.
    void startAnim(engine::Sprite* sprite, float life);
    // A weighted delay, then the animation (weight 80) or a random still frame (20).
    void startRandomAnim(engine::Sprite* sprite, float life);

    void postStep() override;
    const std::vector<engine::Sprite*>& getSprites() { return _pool.sprites(); }

protected:
    Particle_RandomAnimation() = default;
    void onParticlesEmitted(int count) override;
    void onParticleMoved(int to, int from) override { copySprite(to, from); }
    void onRemovalPassDone() override { deleteSprite(); }

private:
    engine::SpriteFrame* frame(int k) const;

    ParticleSpritePool _pool;
    std::string _framePrefix;
    int _frameCount = 1;
    float _delayPerUnit = 0.f;
};
