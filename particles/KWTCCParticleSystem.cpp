#include "particles/KWTCCParticleSystem.h"

#include "engine/renderer/Texture2D.h"

KWTCCParticleSystem::~KWTCCParticleSystem() {
    engine::safeRelease(_texture);
}

bool KWTCCParticleSystem::init() {
    return initWithTotalParticles(150);
}

bool KWTCCParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!Node::init()) return false;
    _totalParticles = numberOfParticles;
    return true;
}

void KWTCCParticleSystem::setTexture(engine::Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

void KWTCCParticleSystem::setTextureWithRect(engine::Texture2D* texture, const engine::Rect&, bool,
                                             const engine::Vec2&, const engine::Size&) {
    setTexture(texture);
}

void KWTCCParticleSystem::setEmitFirstFrameEnabled(bool enabled) {
    _emitFirstFrame = enabled;
    if (enabled) _emitCounter = emissionRate;
}

void KWTCCParticleSystem::resetSystem() {
    _isActive = true;
    _elapsed = 0.f;
}
