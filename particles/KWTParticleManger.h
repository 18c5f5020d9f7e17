#pragma once
// A particle ribbon that winds around a line (made for the aiming line). The
// manager simulates its own particles and, every frame, splits them by the
// phase of a sine wave along x into a front half, drawn larger on one
// renderer, and a back half on another, so the ribbon seems to pass in front
// of and behind the line. The emitter can sweep along the line on a
// repeating move. Randomness as the JSON particle system: one rand() seed per
// emission, then the inline generator.
#include <array>
#include <string>

#include "engine/2d/Node.h"
#include "engine/2d/ParticleSystem.h"
#include "particles/KWTParticleDataExpansion.h"

class KWTParticleSystemCircle;

class KWTParticleManger : public engine::Node {
public:
    static constexpr int kTableSize = 101;
    using Table = std::array<float, kTableSize>;

    // None (logged) for text that is not a JSON object or a capacity out of range.
    static KWTParticleManger* createWithJsonString(const std::string& json);
    static KWTParticleManger* createWithAll(int count, float radius, float len, float turns);
    static KWTParticleManger* createWithTotalParticles(int count);
    ~KWTParticleManger() override;

    // The manager and the front renderer under front, the back renderer under back.
    void addToParint(engine::Node* front, engine::Node* back);
    // Sweeps the emitter forever along the line by the move type (1 to 4).
    void startMoveAnim();
    void addParticles(int count);
    // Splits the live particles between the renderers and hands them over.
    void updatePostionAndParticles();
    static void copyParticle(engine::ParticleData& target, int targetIndex,
                             const engine::ParticleData& source, int sourceIndex);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    void setMoveType(int type) { _moveType = type; }
    void setMoveTime(float seconds) { _moveTime = seconds; }
    void setRotationIsDir(bool follow) { _rotationIsDir = follow; }
    void setPaused(bool paused) { _paused = paused; }
    int getParticleCount() const { return _particleCount; }
    int getCapacity() const { return _capacity; }
    float getEmissionRate() const { return _emissionRate; }
    float getLife() const { return _life; }
    float getRadius() const { return _radius; }
    const engine::ParticleData& getParticleData() const { return _particles; }
    const KWTParticleDataExpansion& getExpansion() const { return _expansion; }
    KWTParticleSystemCircle* getFrontRenderer() const { return _front; }
    KWTParticleSystemCircle* getBackRenderer() const { return _back; }

private:
    KWTParticleManger() = default;
    // Arrays, renderers on the texture; false (logged) when they cannot be made.
    bool initWithCapacity(int count, const std::string& texture);
    // A new autoreleased manager past initWithCapacity, or nullptr.
    static KWTParticleManger* createWithCapacity(int count, const std::string& texture);
    void copyOwn(int dst, int src);

    engine::Vec2 _gravity;
    float _speed = 0.f, _speedVar = 0.f;
    float _tangentialAccel = 0.f, _tangentialAccelVar = 0.f;
    float _radialAccel = 0.f, _radialAccelVar = 0.f;
    bool _rotationIsDir = false;
    engine::ParticleData _particles;
    KWTParticleDataExpansion _expansion;
    // Snapshots handed to the renderers.
    engine::ParticleData _frontSnapshot, _backSnapshot;
    int _capacity = 0;
    bool _paused = false;
    int _particleCount = 0;
    float _emitCounter = 0.f;
    float _duration = -1.f;
    engine::Vec2 _posVar;
    float _life = 0.f, _lifeVar = 0.f;
    float _angle = 0.f, _angleVar = 0.f;
    float _startSize = 0.f, _startSizeVar = 0.f, _endSize = 0.f, _endSizeVar = 0.f;
    Table _sizeLaw{}, _spinLaw{}, _alphaLaw{};
    engine::Color4F _startColor, _startColorVar, _endColor, _endColorVar;
    float _startSpin = 0.f, _startSpinVar = 0.f, _endSpin = 0.f, _endSpinVar = 0.f;
    float _emissionRate = 0.f;
    float _radius = 0.f, _len = 0.f, _turns = 0.f;
    engine::Vec2 _sweepStart, _sweepEnd;
    int _moveType = 0;
    float _moveTime = 0.f;
    engine::Vec2 _lastPosition;
    float _launchAngleBase = 0.f, _launchSpeedBase = 0.f;
    KWTParticleSystemCircle* _front = nullptr;
    KWTParticleSystemCircle* _back = nullptr;
};
