#pragma once
// The drawn form of the game's own particle system: what UI files create for
// the class name "KWTParticleSystem".
#include "particles/KWTCCParticleSystem.h"

class KWTCCParticleSystemQuad : public KWTCCParticleSystem {
public:
    // 150 particles; none when the set-up fails.
    static KWTCCParticleSystemQuad* create();

    // Grows the buffers when needed; the emission rate becomes total / life
    // unless the engine switch keeps emission rates, then the system restarts.
    void setTotalParticles(int count) override;
    void setTexture(engine::Texture2D* texture) override;
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::Vec2& offset, const engine::Size& untrimmedSize) override;
    const engine::Rect& getTextureRect() const { return _textureRect; }
    bool isTextureRectRotated() const { return _textureRectRotated; }
    const engine::Vec2& getTextureOffset() const { return _textureOffset; }
    const engine::Size& getTextureUntrimmedSize() const { return _textureUntrimmedSize; }
    int getAllocatedParticles() const { return _allocatedParticles; }

protected:
    KWTCCParticleSystemQuad() = default;
    bool initWithTotalParticles(int numberOfParticles) override;

private:
    int _allocatedParticles = 0;
    engine::Rect _textureRect;
    bool _textureRectRotated = false;
    engine::Vec2 _textureOffset;
    engine::Size _textureUntrimmedSize;
};
