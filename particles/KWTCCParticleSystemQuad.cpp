/*
 * Builds the drawable system: the create overloads differ only in the init they pass to make, and
 * the count-based init sets up the buffers. Later growth or a recreated renderer runs setupBuffers
 * again, which raises _bufferBuilds; that counter also tells the first set-up from a repeated one.
 * A texture change is passed to the base and its frame geometry kept here for the getters.
 */
#include "particles/KWTCCParticleSystemQuad.h"

#include <cstdio>
#include <new>

#include "common/support/CustomEvents.h"
#include "engine/base/EngineConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
constexpr const char* kRendererRecreated = CustomEvents::kRendererRecreated;

template <class Init>
KWTCCParticleSystemQuad* make(KWTCCParticleSystemQuad* system, Init init) {
    // init runs only on an object that was allocated; finishCreate gets its result and decides
    // what the caller receives.
    return system ? engine::finishCreate(system, init(system)) : nullptr;
}
}  // namespace

KWTCCParticleSystemQuad* KWTCCParticleSystemQuad::create() {
    return make(new (std::nothrow) KWTCCParticleSystemQuad(), [](auto* s) { return s->init(); });
}

KWTCCParticleSystemQuad* KWTCCParticleSystemQuad::create(const std::string& plistFile) {
    return make(new (std::nothrow) KWTCCParticleSystemQuad(),
                [&](auto* s) { return s->initWithFile(plistFile); });
}

KWTCCParticleSystemQuad* KWTCCParticleSystemQuad::create(const engine::ValueMap& dictionary) {
    return make(new (std::nothrow) KWTCCParticleSystemQuad(),
                [&](auto* s) { return s->initWithDictionary(dictionary); });
}

KWTCCParticleSystemQuad* KWTCCParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return make(new (std::nothrow) KWTCCParticleSystemQuad(),
                [&](auto* s) { return s->initWithTotalParticles(numberOfParticles); });
}

bool KWTCCParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
    setupBuffers();
    // A repeated init on the same object finds a higher count and adds no second listener. The
    // callback captures this, so it is tied to the node through scene graph priority.
    if (_bufferBuilds == 1) {
        // Registered once; it runs while the system is in the running scene.
        auto* listener = engine::EventListenerCustom::create(
            kRendererRecreated, [this](engine::EventCustom*) { setupBuffers(); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    return true;
}

void KWTCCParticleSystemQuad::setTotalParticles(int count) {
    // Both values are read before the base call, which may change them: the old allocation shows
    // whether the arrays grew, and the old rate is put back when there is no positive life to
    // derive one from.
    const float rate = _emissionRate;
    const int allocated = _allocatedParticles;
    ParticleSystemQuad::setTotalParticles(count);
    if (_allocatedParticles > allocated) setupBuffers();
    if (!engine::EngineConfig::isCCBParticleUseEmitrate() && _life <= 0.f) _emissionRate = rate;
}

void KWTCCParticleSystemQuad::setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect,
                                                 bool rotated, const engine::Vec2& offset,
                                                 const engine::Size& untrimmedSize) {
    ParticleSystemQuad::setTextureWithRect(texture, rect, rotated, offset, untrimmedSize);
    // Without a texture the getters keep describing the previous frame.
    if (!texture) return;
    _textureRect = rect;
    _textureRectRotated = rotated;
    _textureOffset = offset;
    _textureUntrimmedSize = untrimmedSize;
}

std::string KWTCCParticleSystemQuad::getDescription() const {
    char text[128];
    std::snprintf(text, sizeof text, "<KWTCCParticleSystemQuad | Tag = %d, Total Particles = %d>", _tag,
                  _totalParticles);
    return text;
}
