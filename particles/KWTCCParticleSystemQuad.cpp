#include "particles/KWTCCParticleSystemQuad.h"

#include <new>

#include "engine/base/EngineConfig.h"
#include "engine/renderer/Texture2D.h"

KWTCCParticleSystemQuad* KWTCCParticleSystemQuad::create() {
    auto* system = new (std::nothrow) KWTCCParticleSystemQuad();
    return system ? engine::finishCreate(system, system->init()) : nullptr;
}

bool KWTCCParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    if (!KWTCCParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    _allocatedParticles = numberOfParticles;
    return true;
}

void KWTCCParticleSystemQuad::setTotalParticles(int count) {
    if (count > _allocatedParticles) _allocatedParticles = count;
    _totalParticles = count;
    // A life not set yet (or none) leaves the rate as it is rather than infinite.
    if (!engine::EngineConfig::isCCBParticleUseEmitrate() && life > 0.f)
        emissionRate = _totalParticles / life;
    resetSystem();
}

void KWTCCParticleSystemQuad::setTexture(engine::Texture2D* texture) {
    const engine::Size size = texture ? texture->getContentSize() : engine::Size();
    setTextureWithRect(texture, engine::Rect(0, 0, size.width, size.height), false, engine::Vec2(), size);
}

void KWTCCParticleSystemQuad::setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect,
                                                 bool rotated, const engine::Vec2& offset,
                                                 const engine::Size& untrimmedSize) {
    if (!_texture || texture != _texture) KWTCCParticleSystem::setTexture(texture);
    _textureRect = rect;
    _textureRectRotated = rotated;
    _textureOffset = offset;
    _textureUntrimmedSize = untrimmedSize;
}
