/*
 * Keeps the sprites in two lists, the entries in use and a hidden pool. A sprite is retained once,
 * when appended; moving it between the lists leaves that count alone, and the destructor gives it
 * back from whichever list holds the sprite.
 */
#include "particles/ParticleSpritePool.h"

#include <algorithm>

#include "engine/2d/Sprite.h"

namespace {
// The user data of a sprite that has started its fade.
int g_drivenMarker = 0;

// Colour changes are not clamped; a channel past the ends is cut to a byte.
uint8_t channel(float value) {
    // 0.5 gives 127.5, stored as 127; 1.2 gives 306, stored as 255.
    const float v = value * 255.f;
    return uint8_t(v <= 0.f ? 0.f : (v >= 255.f ? 255.f : v));
}
}  // namespace

ParticleSpritePool::~ParticleSpritePool() {
    for (engine::Sprite* s : _sprites) s->release();
    for (engine::Sprite* s : _pool) s->release();
}

void ParticleSpritePool::append(engine::Sprite* sprite) {
    sprite->retain();
    _sprites.push_back(sprite);
}

// The sprite pooled longest ago comes back first. Clearing the user data lets the next drive treat
// it as new and start a fresh fade.
engine::Sprite* ParticleSpritePool::reuse() {
    if (_pool.empty()) return nullptr;
    engine::Sprite* sprite = _pool.front();
    _pool.erase(_pool.begin());
    sprite->setVisible(true);
    _sprites.push_back(sprite);
    sprite->stopAllActions();
    sprite->setUserData(nullptr);
    return sprite;
}

// The erase moves later entries down one place, so index then names the following sprite.
void ParticleSpritePool::retire(size_t index) {
    engine::Sprite* sprite = _sprites[index];
    sprite->setVisible(false);
    sprite->setOpacity(255);
    _pool.push_back(sprite);
    _sprites.erase(_sprites.begin() + std::ptrdiff_t(index));
}

void ParticleSpritePool::driveOne(engine::Sprite* sprite, const engine::ParticleData& d, size_t i) const {
    sprite->setColor(engine::Color3B(channel(d.colorR[i]), channel(d.colorG[i]), channel(d.colorB[i])));
    // A particle of size 30 is drawn at scale 0.5.
    sprite->setScale(d.size[i] / 60.f);
    sprite->setPosition(engine::Vec2(d.posx[i], d.posy[i]));
    sprite->setRotation(d.rotation[i]);
}

bool ParticleSpritePool::markFirstDrive(engine::Sprite* sprite) const {
    if (sprite->getUserData()) return false;
    sprite->setUserData(&g_drivenMarker);
    return true;
}
