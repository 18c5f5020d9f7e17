#pragma once
// The game's own emitter of textured point particles, the particle node that
// UI files place (class name "KWTParticleSystem"). For now it keeps the
// emitter parameters that UI files and timelines set; the emission itself
// comes with the particle subsystem.
#include "engine/2d/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Texture2D;
}

class KWTCCParticleSystem : public engine::Node {
public:
    enum class Mode { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    ~KWTCCParticleSystem() override;
    // Runs initWithTotalParticles(150).
    bool init() override;
    virtual bool initWithTotalParticles(int numberOfParticles);

    // ---- parameters written directly by loaders and timeline actions -------------
    engine::Vec2 posVar;
    float life = 0.f, lifeVar = 0.f;
    float angle = 0.f, angleVar = 0.f;
    float startSize = 0.f, startSizeVar = 0.f;
    float endSize = 0.f, endSizeVar = 0.f;
    float startSpin = 0.f, startSpinVar = 0.f;
    float endSpin = 0.f, endSpinVar = 0.f;
    engine::Color4F startColor{0, 0, 0, 0}, startColorVar{0, 0, 0, 0};
    engine::Color4F endColor{0, 0, 0, 0}, endColorVar{0, 0, 0, 0};
    float emissionRate = 0.f;
    float duration = 0.f;
    int emitterMode = 0;
    int positionType = 0;

    // ---- accessors that only read or write their value --------------------------
    virtual const engine::Vec2& getGravity() const { return _gravity; }
    virtual void setGravity(const engine::Vec2& gravity) { _gravity = gravity; }
    virtual float getSpeed() const { return _speed; }
    virtual void setSpeed(float v) { _speed = v; }
    virtual float getSpeedVar() const { return _speedVar; }
    virtual void setSpeedVar(float v) { _speedVar = v; }
    virtual float getTangentialAccel() const { return _tangentialAccel; }
    virtual void setTangentialAccel(float v) { _tangentialAccel = v; }
    virtual float getTangentialAccelVar() const { return _tangentialAccelVar; }
    virtual void setTangentialAccelVar(float v) { _tangentialAccelVar = v; }
    virtual float getRadialAccel() const { return _radialAccel; }
    virtual void setRadialAccel(float v) { _radialAccel = v; }
    virtual float getRadialAccelVar() const { return _radialAccelVar; }
    virtual void setRadialAccelVar(float v) { _radialAccelVar = v; }
    virtual float getStartRadius() const { return _startRadius; }
    virtual void setStartRadius(float v) { _startRadius = v; }
    virtual float getStartRadiusVar() const { return _startRadiusVar; }
    virtual void setStartRadiusVar(float v) { _startRadiusVar = v; }
    virtual float getEndRadius() const { return _endRadius; }
    virtual void setEndRadius(float v) { _endRadius = v; }
    virtual float getEndRadiusVar() const { return _endRadiusVar; }
    virtual void setEndRadiusVar(float v) { _endRadiusVar = v; }
    virtual float getRotatePerSecond() const { return _rotatePerSecond; }
    virtual void setRotatePerSecond(float v) { _rotatePerSecond = v; }
    virtual float getRotatePerSecondVar() const { return _rotatePerSecondVar; }
    virtual void setRotatePerSecondVar(float v) { _rotatePerSecondVar = v; }

    virtual int getTotalParticles() const { return _totalParticles; }
    virtual void setTotalParticles(int count) { _totalParticles = count; }
    engine::Texture2D* getTexture() const { return _texture; }
    // Retains the texture.
    virtual void setTexture(engine::Texture2D* texture);
    // In this class only the texture is taken.
    virtual void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                                    const engine::Vec2& offset, const engine::Size& untrimmedSize);
    virtual void setBlendFunc(const engine::BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual const engine::BlendFunc& getBlendFunc() const { return _blendFunc; }
    // On, the emission counter starts at the emission rate.
    void setEmitFirstFrameEnabled(bool enabled);
    bool isEmitFirstFrameEnabled() const { return _emitFirstFrame; }
    float getEmitCounter() const { return _emitCounter; }
    // Starts emitting again from the beginning.
    virtual void resetSystem();

protected:
    KWTCCParticleSystem() = default;

    engine::Vec2 _gravity;
    float _speed = 0.f, _speedVar = 0.f;
    float _tangentialAccel = 0.f, _tangentialAccelVar = 0.f;
    float _radialAccel = 0.f, _radialAccelVar = 0.f;
    float _startRadius = 0.f, _startRadiusVar = 0.f;
    float _endRadius = 0.f, _endRadiusVar = 0.f;
    float _rotatePerSecond = 0.f, _rotatePerSecondVar = 0.f;
    int _totalParticles = 0;
    engine::Texture2D* _texture = nullptr;
    engine::BlendFunc _blendFunc;
    bool _emitFirstFrame = false;
    float _emitCounter = 0.f;
    float _elapsed = 0.f;
    bool _isActive = true;
};
