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
    float getLife() const { return _emitter.life; }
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

    // An endless emitter until a document says otherwise.
    engine::ParticleEmitterFields _emitter = [] {
        engine::ParticleEmitterFields endless;
        endless.duration = -1.f;
        return endless;
    }();
    engine::ParticleGravityFields _motion;
    bool _rotationIsDir = false;
    engine::ParticleData _particles;
    KWTParticleDataExpansion _expansion;
    // Snapshots handed to the renderers.
    engine::ParticleData _frontSnapshot, _backSnapshot;
    int _capacity = 0;
    bool _paused = false;
    int _particleCount = 0;
    float _emitCounter = 0.f;
    Table _sizeLaw{}, _spinLaw{}, _alphaLaw{};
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
