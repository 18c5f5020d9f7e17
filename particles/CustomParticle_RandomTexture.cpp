/*
 * Keeps a pool of child sprites in step with the live particles. A particle's picture number lives
 * in _particleData.atlasIndex, and its sprite's tag holds the number it shows. createSprite fills
 * the pool at set-up and again from postStep, which matches the sprite count to _particleCount,
 * drives the sprites and swaps pictures whose number differs from the tag. setRandomNum therefore
 * only rewrites numbers; the pictures catch up at the next postStep.
 */
#include "particles/CustomParticle_RandomTexture.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInterval.h"

namespace {

// Even the longest int gives 23 characters and the terminator, which fits the 32 bytes; 3 gives
// "bf_ball_3.png".
std::string ballFrame(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "bf_ball_%d.png", number);
    return name;
}

// An unknown frame name falls back to a sprite without a picture, because createSprite uses the
// result at once and the pool needs an entry per particle.
engine::Sprite* spriteOfFrame(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

// The shared end of the three create functions: a failed nothrow allocation gives null without
// running init.
template <class Init>
CustomParticle_RandomTexture* make(CustomParticle_RandomTexture* system, Init init) {
    return system ? engine::finishCreate(system, init(system)) : nullptr;
}

}  // namespace

CustomParticle_RandomTexture* CustomParticle_RandomTexture::create() {
    return make(new (std::nothrow) CustomParticle_RandomTexture(), [](auto* s) { return s->init(); });
}

CustomParticle_RandomTexture* CustomParticle_RandomTexture::create(const std::string& plistFile) {
    return make(new (std::nothrow) CustomParticle_RandomTexture(),
                [&](auto* s) { return s->initWithFile(plistFile); });
}

CustomParticle_RandomTexture* CustomParticle_RandomTexture::create(const engine::ValueMap& dictionary) {
    return make(new (std::nothrow) CustomParticle_RandomTexture(),
                [&](auto* s) { return s->initWithDictionary(dictionary); });
}

bool CustomParticle_RandomTexture::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    _pool.sprites().reserve(size_t(numberOfParticles));
    // Starts at the present pool size, so a later call with a larger count adds only the missing
    // sprites: from 10 to 15 it makes indexes 10 to 14.
    for (int i = int(_pool.sprites().size()); i < numberOfParticles; ++i) createSprite(i);
    return true;
}

int CustomParticle_RandomTexture::drawFrameNumber() const {
    // Scales rand() by 2^-31 to a fraction below 1, then truncates: with 6 pictures, 1073741824
    // gives 0.5 × 6 = 3, and the result never reaches 6.
    return int(double(_randomNum) * (double(std::rand()) * (1.0 / 2147483648.0)));
}

void CustomParticle_RandomTexture::setRandomNum(int count) {
    // A count below 1 becomes 1, which leaves picture 0 as the only draw.
    _randomNum = count < 1 ? 1 : count;
    for (unsigned& number : _particleData.atlasIndex) number = unsigned(drawFrameNumber());
}

void CustomParticle_RandomTexture::createSprite(int index) {
    // A reused sprite keeps its old tag and the particle keeps its number; postStep settles any
    // difference.
    if (_pool.reuse()) return;
    const int number = drawFrameNumber();
    if (index >= 0 && size_t(index) < _particleData.atlasIndex.size())
        _particleData.atlasIndex[size_t(index)] = unsigned(number);
    engine::Sprite* sprite = spriteOfFrame(ballFrame(number));
    addChild(sprite);
    sprite->setCascadeColorEnabled(true);
    sprite->setTag(number);
    _pool.append(sprite);
}

void CustomParticle_RandomTexture::postStep() {
    // The counts are matched first, since the loop below indexes sprites by particle. With 5
    // sprites and 3 live particles, index 3 is retired twice.
    auto& sprites = _pool.sprites();
    while (sprites.size() < size_t(_particleCount)) createSprite(int(sprites.size()));
    while (sprites.size() > size_t(_particleCount)) _pool.retire(size_t(_particleCount));
    _pool.drive(_particleData, _particleCount, [](engine::Sprite* sprite, float life) {
        // A life of 2 seconds waits 1.6 and fades over 0.4, ending with the particle.
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(0.8f * life),
                                                   engine::FadeOut::create(0.2f * life)));
    });
    for (int p = 0; p < _particleCount; ++p) {
        engine::Sprite* sprite = sprites[size_t(p)];
        const int number = getFrameNumber(p);
        if (number != sprite->getTag()) {
            // The tag follows the picture so it is set once per change.
            sprite->setSpriteFrame(ballFrame(number));
            sprite->setTag(number);
        }
    }
}
