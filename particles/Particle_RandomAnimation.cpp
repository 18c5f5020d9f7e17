/*
 * Ties child sprites to the engine's particle steps. Emission adds one sprite per new particle, a
 * particle move swaps the two sprites, and the end of a removal pass pools the sprites left over.
 * After each step the pool copies particle state onto the sprites, and a sprite driven for the
 * first time gets its animation or still picture together with its fade.
 */
#include "particles/Particle_RandomAnimation.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

#include "CoreFunc.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace {
// Paired by index with the weights below; startRandomAnim passes their shared length, 5, by hand.
constexpr float kDelays[] = {0.06f, 0.05f, 0.054f, 0.04f, 0.03f};
constexpr int kDelayWeights[] = {50, 10, 10, 10, 5};
// Still picture, animation.
constexpr int kStillOrAnimation[] = {20, 80};
}  // namespace

Particle_RandomAnimation* Particle_RandomAnimation::create(const std::string& plistFile,
                                                           const std::string& frameName, int frameCount,
                                                           float delayPerUnit) {
    auto* system = new (std::nothrow) Particle_RandomAnimation();
    if (!system) return nullptr;
    system->setFrameNameAndNum(frameName, frameCount);
    system->setDelayPerUnit(delayPerUnit);
    return engine::finishCreate(system, system->initWithFile(plistFile));
}

void Particle_RandomAnimation::setFrameNameAndNum(const std::string& name, int count) {
    if (count < 1) engine::log("Particle_RandomAnimation %s: frame count %d taken as 1", name.c_str(), count);
    _framePrefix = name;
    // At least 1, because getAnimationByNum and startRandomAnim take a remainder by this count.
    _frameCount = count < 1 ? 1 : count;
}

engine::SpriteFrame* Particle_RandomAnimation::frame(int k) const {
    char name[160];
    // Prefix "star_" and k 3 ask the cache for "star_3.png"; a name over 159 characters is cut.
    std::snprintf(name, sizeof name, "%s%d.png", _framePrefix.c_str(), k);
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

void Particle_RandomAnimation::onParticlesEmitted(int count) {
    for (int i = 0; i < count; ++i) createSprite();
}

void Particle_RandomAnimation::createSprite() {
    engine::SpriteFrame* first = frame(0);
    // A pooled sprite was detached by deleteSprite, so it is added as a child again, and its
    // picture goes back to frame 0 from wherever its last animation stopped.
    if (engine::Sprite* sprite = _pool.reuse()) {
        addChild(sprite);
        if (first) sprite->setSpriteFrame(first);
        return;
    }
    engine::Sprite* sprite = first ? engine::Sprite::createWithSpriteFrame(first) : engine::Sprite::create();
    addChild(sprite);
    sprite->setCascadeColorEnabled(true);
    _pool.append(sprite);
}

// A swap, not an overwrite, so that no sprite is lost: with sprites A B C D, moving 3 to 1 gives A
// D C B, and at a live count of 3 deleteSprite pools B. Indices out of range are ignored.
void Particle_RandomAnimation::copySprite(int to, int from) {
    auto& sprites = _pool.sprites();
    if (to < 0 || from < 0 || size_t(to) >= sprites.size() || size_t(from) >= sprites.size()) return;
    std::swap(sprites[size_t(to)], sprites[size_t(from)]);
}

void Particle_RandomAnimation::deleteSprite() {
    auto& sprites = _pool.sprites();
    while (sprites.size() > size_t(_particleCount)) {
        // The index stays the same on each turn, since retire closes the gap. The actions are
        // stopped here because removeChild is told not to clean up.
        engine::Sprite* sprite = sprites[size_t(_particleCount)];
        sprite->stopAllActions();
        removeChild(sprite, false);
        _pool.retire(size_t(_particleCount));
    }
}

engine::Animation* Particle_RandomAnimation::getAnimationByNum(int n) const {
    std::vector<engine::SpriteFrame*> frames;
    // With 5 frames and n 7 the order is 0 1 2 3 4 0 1. A frame missing from the cache is left
    // out, which shortens the animation.
    for (int k = 0; k < n; ++k)
        if (engine::SpriteFrame* f = frame(k % _frameCount)) frames.push_back(f);
    return engine::Animation::createWithSpriteFrames(frames, _delayPerUnit);
}

engine::Animation* Particle_RandomAnimation::getAnimationByIndex(int start) const {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < _frameCount; ++i) {
        const int k = start + i < _frameCount ? start + i : start + i - _frameCount + 2;
        if (engine::SpriteFrame* f = frame(k)) frames.push_back(f);
    }
    return engine::Animation::createWithSpriteFrames(frames, _delayPerUnit);
}

void Particle_RandomAnimation::startAnim(engine::Sprite* sprite, float life) {
    // The delay is checked before the division below. Life 1 at delay 0.06 gives 16 frames; a life
    // shorter than one delay gives none, and no action is run.
    if (!sprite || _delayPerUnit <= 0.f) return;
    engine::Animation* animation = getAnimationByNum(int(life / _delayPerUnit));
    if (!animation || animation->getFrames().empty()) return;
    engine::Action* animate = engine::Animate::create(animation);
    animate->setTag(kAnimationTag);
    sprite->runAction(animate);
}

void Particle_RandomAnimation::startRandomAnim(engine::Sprite* sprite, float life) {
    if (!sprite) return;
    const int delay = CoreFunc::getRandomIndexForRatioArray(kDelayWeights, 5);
    // Stored in the member because startAnim reads it from there; it replaces the delay set
    // earlier. A negative index keeps the current one.
    if (delay >= 0) _delayPerUnit = kDelays[delay];
    const bool still = CoreFunc::getRandomIndexForRatioArray(kStillOrAnimation, 2) == 0;
    if (!still) {
        startAnim(sprite, life);
        return;
    }
    if (engine::SpriteFrame* f = frame(std::rand() % _frameCount)) sprite->setSpriteFrame(f);
}

void Particle_RandomAnimation::postStep() {
    _pool.drive(_particleData, _particleCount, [this](engine::Sprite* sprite, float life) {
        startRandomAnim(sprite, life);
        // Runs beside the frame animation: a life of 2 seconds waits 1.6 and fades over 0.4. The
        // pool restores full opacity when the sprite is retired.
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(0.8f * life),
                                                   engine::CallFunc::create([] {}),
                                                   engine::FadeOut::create(0.2f * life)));
    });
}
