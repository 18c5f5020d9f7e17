#pragma once
// The game's JSON-configured particle emitter. It keeps the engine particle
// system's arrays, parameters and start/stop/reset, and simulates on its own:
// separate width and height, an animated frame index, a depth coordinate,
// per-percent-of-life tables (laws) for alpha, width, height, spin and extra
// velocity, and a wind that runs through a table. Draws nothing itself: the
// quad renderer (KWTParticleSystemQuad) derives from it.
//
// Randomness: each emission takes one seed from the engine's effect generator
// (never rand(), so effects leave the game's draws alone), then the engine's
// inline generator; a run from a given effect seed repeats exactly.
#include <array>
#include <functional>
#include <string>

#include "common/json11/json11.h"
#include "engine/2d/ParticleSystem.h"
#include "particles/KWTParticleDataExpansion.h"

class KWTParticleSystem : public engine::ParticleSystem {
public:
    // Tables are read at a whole percent of life, 0 to 100.
    static constexpr int kTableSize = 101;
    using Table = std::array<float, kTableSize>;

    // None (logged) when the text is not a JSON object or the set-up fails.
    static KWTParticleSystem* createWithJsonString(const std::string& json);
    // The file through the engine's file utilities; a missing file fails.
    static KWTParticleSystem* createWithJsonFile(const std::string& path);
    ~KWTParticleSystem() override;

    bool initWithJsonString(const std::string& json);
    // The engine's arrays and, when its capacity differs, the expansion.
    bool initWithTotalParticles(int count) override;
    bool initWithJsonFile(const std::string& path);

    // Called when the system, out of particles, removes itself (just before
    // it leaves its parent).
    void setAutoFinishCallBack(const std::function<void()>& callback) { _autoFinishCallback = callback; }
    // Emits count particles now (never past the capacity); nothing while paused.
    void addParticles(int count) override;
    void update(float dt) override;

    // ---- what the document said -----------------------------------------------
    const std::string& getSpriteFrameName() const { return _spriteFrameName; }
    const std::string& getImagePath() const { return _imagePath; }
    int getMinIndex() const { return _minIndex; }
    int getMaxIndex() const { return _maxIndex; }
    // Frames in the renderer's table (0 without frames).
    int getFrameCount() const { return _frameCount; }
    float getFrameRate() const { return _frameRate; }
    float getStartFrameRate() const { return _startFrameRate; }
    float getEndFrameRate() const { return _endFrameRate; }
    float getWindPhase() const { return _windPhase; }
    float getWindPhaseRate() const { return _windPhaseRate; }
    // Short tables are padded with their last value, absent ones with 0.
    const Table& getWidthLaw() const { return _widthLaw; }
    const Table& getHeightLaw() const { return _heightLaw; }
    const Table& getSpinLaw() const { return _spinLaw; }
    const Table& getAlphaLaw() const { return _alphaLaw; }
    const Table& getSpeedXTable() const { return _speedX; }
    const Table& getSpeedYTable() const { return _speedY; }
    const Table& getSpeedZTable() const { return _speedZ; }
    const Table& getWindTable() const { return _wind; }

    // ---- per-particle values (the first getParticleCount() are live) ---------
    const engine::ParticleData& getParticleData() const { return _particleData; }
    const KWTParticleDataExpansion& getExpansion() const { return _expansion; }

protected:
    KWTParticleSystem();
    // Reads the document's keys after the arrays are made.
    void readDocument(const json11::Json& document);
    // The expansion values follow a particle moved into a dead slot.
    void onParticleMoved(int to, int from) override { _expansion.copyParticle(to, from); }
    void onAutoRemove() override;

    KWTParticleDataExpansion _expansion;
    std::string _spriteFrameName;
    std::string _imagePath;
    int _minIndex = 0, _maxIndex = 0;
    Table _widthLaw{}, _heightLaw{}, _spinLaw{}, _alphaLaw{};
    Table _speedX{}, _speedY{}, _speedZ{};
    float _maxDepthSpeed = 0.f;
    float _depthSpread = 0.f;
    int _frameCount = 0;
    float _frameRate = -1.f;
    float _startFrameRate = -1.f, _startFrameRateVar = 0.f;
    float _endFrameRate = -1.f, _endFrameRateVar = 0.f;
    float _startWidth = 0.f, _startWidthVar = 0.f, _finishWidth = 0.f, _finishWidthVar = 0.f;
    float _startHeight = 0.f, _startHeightVar = 0.f, _finishHeight = 0.f, _finishHeightVar = 0.f;
    float _windStrengthX = 0.f, _windStrengthY = 0.f;
    float _windCycle = 0.f;
    Table _wind{};
    float _windPhase = 0.f;
    float _windPhaseRate = 0.f;
    std::function<void()> _autoFinishCallback;
};
