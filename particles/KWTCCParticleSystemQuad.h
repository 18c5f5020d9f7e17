#pragma once
// The drawn form of the game's own particle system: what UI files create for
// the class name "KWTParticleSystem". One textured, tinted quad per live
// particle, all in one quad command; trimmed and rotated sprite frames draw at
// their untrimmed proportions.
#include <string>

#include "particles/KWTCCParticleSystem.h"

class KWTCCParticleSystemQuad : public KWTCCParticleSystem {
public:
    // 150 particles; none when the set-up fails.
    static KWTCCParticleSystemQuad* create();
    // From a property-list file or an already read dictionary of emitter keys;
    // none (logged) when it describes no valid emitter.
    static KWTCCParticleSystemQuad* create(const std::string& plistFile);
    static KWTCCParticleSystemQuad* create(const engine::ValueMap& dictionary);
    static KWTCCParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    bool initWithTotalParticles(int numberOfParticles) override;
    // Grows the buffers when needed; the emission rate becomes total / life
    // unless the engine switch keeps emission rates (or no life is set yet,
    // which would make it infinite); then the system restarts.
    void setTotalParticles(int count) override;

    void updateParticleQuads() override { ParticleSystemQuad::updateParticleQuads(); }
    void postStep() override { ParticleSystemQuad::postStep(); }
    void draw() override { ParticleSystemQuad::draw(); }
    std::string getDescription() const;

    const engine::Rect& getTextureRect() const { return _textureRect; }
    bool isTextureRectRotated() const { return _textureRectRotated; }
    const engine::Vec2& getTextureOffset() const { return _textureOffset; }
    const engine::Size& getTextureUntrimmedSize() const { return _textureUntrimmedSize; }
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::Vec2& offset, const engine::Size& untrimmedSize) override;
    // How often the vertex buffers were built (at set-up, when the cap grows
    // past the allocation and after each "event_renderer_recreated").
    int getBufferBuilds() const { return _bufferBuilds; }

protected:
    KWTCCParticleSystemQuad() = default;

private:
    void setupBuffers() { ++_bufferBuilds; }

    engine::Rect _textureRect;
    bool _textureRectRotated = false;
    engine::Vec2 _textureOffset;
    engine::Size _textureUntrimmedSize;
    int _bufferBuilds = 0;
};
