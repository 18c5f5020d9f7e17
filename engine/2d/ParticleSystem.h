#pragma once
// The engine's particle emitter: a structure of per-particle arrays, emission
// by rate with a cap, gravity or radius motion, colour, size and spin over
// life, and three position types. Draws nothing itself: the quad subclass
// builds one quad per live particle. Obeys the particle switches of
// EngineConfig (visibility reset, displayed-opacity colours, hidden systems
// frozen). Randomness: one seed per emission from the engine's effect
// generator (EffectRandom, never rand()), then an inline generator.
#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/ParticleEmitterFields.h"
#include "engine/base/Value.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class ParticleBatchNode;
class Texture2D;

// One array per attribute, each sized to the allocated particle count.
struct ParticleData {
    std::vector<float> posx, posy;
    std::vector<float> startPosX, startPosY;
    std::vector<float> colorR, colorG, colorB, colorA;
    std::vector<float> deltaColorR, deltaColorG, deltaColorB, deltaColorA;
    std::vector<float> size, deltaSize;
    std::vector<float> rotation, deltaRotation;
    std::vector<float> timeToLive;
    // The quad slot in a batch (subclasses may use it as a per-particle number).
    std::vector<unsigned int> atlasIndex;
    struct GravityMode {
        std::vector<float> dirX, dirY;
        std::vector<float> radialAccel, tangentialAccel;
    } modeA;
    struct RadiusMode {
        std::vector<float> angle, degreesPerSecond;
        std::vector<float> radius, deltaRadius;
    } modeB;
    unsigned int maxCount = 0;

    // False when the arrays cannot be allocated (they are left empty).
    bool init(int count);
    void release();
    void copyParticle(int dst, int src) { copyParticleFrom(dst, *this, src); }
    // Particle src of source (the same layout) into slot dst.
    void copyParticleFrom(int dst, const ParticleData& source, int src);
};

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr int DURATION_INFINITY = -1;
    static constexpr int START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr int START_RADIUS_EQUAL_TO_END_RADIUS = -1;
    // Largest particle count a system accepts: the quads' 16-bit indices reach
    // 4 x 16383 + 3. A larger count (a dictionary's "maxParticles", a UI or
    // builder file's "totalParticles") is refused and logged.
    static constexpr int kMaxParticles = 16383;

    // None (logged) when the dictionary file does not read or is invalid.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);
    ~ParticleSystem() override;

    // 150 particles.
    bool init() override;
    virtual bool initWithTotalParticles(int numberOfParticles);
    bool initWithFile(const std::string& plistFile);
    // dirname: folder the dictionary's texture name is relative to ("" for none).
    bool initWithDictionary(const ValueMap& dictionary, const std::string& dirname = "");

    // ---- running ----------------------------------------------------------------
    // Emits count particles now (a negative count drops the newest ones).
    virtual void addParticles(int count);
    // Active again from elapsed 0; live particles end at the next update.
    void resetSystem();
    // No further emission; live particles finish.
    void stopSystem();
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    bool isFull() const { return _particleCount == _totalParticles; }
    bool isActive() const { return _isActive; }
    void pauseEmissions() { _paused = true; }
    void resumeEmissions() { _paused = false; }
    bool isPaused() const { return _paused; }
    void update(float dt) override;
    void updateWithNoTime() { update(0.f); }
    virtual void updateParticleQuads() {}
    // After each update while visible and not batched.
    virtual void postStep() {}
    void onEnter() override;
    void onExit() override;
    // With ParticleVisibleReset on, hiding stops and showing resets the system
    // when the visibility actually changes.
    void setVisible(bool visible) override;
    // Visibility without the stop and reset.
    void setVisibleOnly(bool visible) { Node::setVisible(visible); }
    // Its particles fly wherever they were sent: it is drawn wherever it stands.
    bool getDrawnBounds(Rect&) const override { return false; }
    // With ParticleOpacity on, scales the configured colours by the opacity.
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    // ---- parameters ----------------------------------------------------------------
    int getParticleCount() const { return _particleCount; }
    int getAllocatedParticles() const { return _allocatedParticles; }
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    float getElapsed() const { return _elapsed; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(const Vec2& pos) { _sourcePosition = pos; }
    const Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const Vec2& pos) { _posVar = pos; }
    float getLife() const { return _life; }
    void setLife(float life) { _life = life; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float lifeVar) { _lifeVar = lifeVar; }
    float getAngle() const { return _angle; }
    void setAngle(float angle) { _angle = angle; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float angleVar) { _angleVar = angleVar; }
    Mode getEmitterMode() const { return _emitterMode; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }
    // Gravity mode.
    virtual const Vec2& getGravity() const { return _modeA.gravity; }
    virtual void setGravity(const Vec2& g) { _modeA.gravity = g; }
    virtual float getSpeed() const { return _modeA.speed; }
    virtual void setSpeed(float v) { _modeA.speed = v; }
    virtual float getSpeedVar() const { return _modeA.speedVar; }
    virtual void setSpeedVar(float v) { _modeA.speedVar = v; }
    virtual float getTangentialAccel() const { return _modeA.tangentialAccel; }
    virtual void setTangentialAccel(float v) { _modeA.tangentialAccel = v; }
    virtual float getTangentialAccelVar() const { return _modeA.tangentialAccelVar; }
    virtual void setTangentialAccelVar(float v) { _modeA.tangentialAccelVar = v; }
    virtual float getRadialAccel() const { return _modeA.radialAccel; }
    virtual void setRadialAccel(float v) { _modeA.radialAccel = v; }
    virtual float getRadialAccelVar() const { return _modeA.radialAccelVar; }
    virtual void setRadialAccelVar(float v) { _modeA.radialAccelVar = v; }
    virtual bool getRotationIsDir() const { return _modeA.rotationIsDir; }
    virtual void setRotationIsDir(bool v) { _modeA.rotationIsDir = v; }
    // Radius mode.
    virtual float getStartRadius() const { return _modeB.startRadius; }
    virtual void setStartRadius(float v) { _modeB.startRadius = v; }
    virtual float getStartRadiusVar() const { return _modeB.startRadiusVar; }
    virtual void setStartRadiusVar(float v) { _modeB.startRadiusVar = v; }
    virtual float getEndRadius() const { return _modeB.endRadius; }
    virtual void setEndRadius(float v) { _modeB.endRadius = v; }
    virtual float getEndRadiusVar() const { return _modeB.endRadiusVar; }
    virtual void setEndRadiusVar(float v) { _modeB.endRadiusVar = v; }
    virtual float getRotatePerSecond() const { return _modeB.rotatePerSecond; }
    virtual void setRotatePerSecond(float v) { _modeB.rotatePerSecond = v; }
    virtual float getRotatePerSecondVar() const { return _modeB.rotatePerSecondVar; }
    virtual void setRotatePerSecondVar(float v) { _modeB.rotatePerSecondVar = v; }
    float getStartSize() const { return _startSize; }
    void setStartSize(float v) { _startSize = v; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float v) { _startSizeVar = v; }
    float getEndSize() const { return _endSize; }
    void setEndSize(float v) { _endSize = v; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float v) { _endSizeVar = v; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& c) { _startColor = c; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& c) { _startColorVar = c; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& c) { _endColor = c; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& c) { _endColorVar = c; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpin(float v) { _startSpin = v; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float v) { _startSpinVar = v; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float v) { _endSpin = v; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float v) { _endSpinVar = v; }
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    virtual int getTotalParticles() const { return _totalParticles; }
    virtual void setTotalParticles(int count) { _totalParticles = count; }
    // The particle file it was made from; empty for one made in code.
    const std::string& getFile() const { return _plistFile; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    virtual bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
    virtual void setAutoRemoveOnFinish(bool value) { _isAutoRemoveOnFinish = value; }
    // With the flag on, the emission counter starts at the emission rate.
    void setEmitFirstFrameEnabled(bool enabled);
    bool isEmitFirstFrameEnabled() const { return _emitFirstFrame; }
    float getEmitCounter() const { return _emitCounter; }
    int getYCoordFlipped() const { return _yCoordFlipped; }

    // ---- texture and blending ----------------------------------------------------------
    Texture2D* getTexture() const { return _texture; }
    virtual void setTexture(Texture2D* texture);
    // Texture and the part of it to draw (points; offset and untrimmed size of a frame).
    virtual void setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                    const Size& untrimmedSize);
    virtual void setBlendFunc(const BlendFunc& blendFunc);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    bool isBlendAdditive() const;
    void setBlendAdditive(bool additive);
    void setOpacityModifyRGB(bool modify) { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    // ---- batching ------------------------------------------------------------------
    ParticleBatchNode* getBatchNode() const { return _batchNode; }
    virtual void setBatchNode(ParticleBatchNode* batchNode);
    int getAtlasIndex() const { return _atlasIndex; }
    void setAtlasIndex(int index) { _atlasIndex = index; }

    // The inline generator of emissions: advances seed, answers a number in [-1, 1).
    static float randomMinus1To1(uint32_t& seed);
    // Scales every system's cap on live particles.
    static void setTotalParticleCountFactor(float factor) { s_totalParticleCountFactor = factor; }
    static float getTotalParticleCountFactor() { return s_totalParticleCountFactor; }

protected:
    ParticleSystem();
    // Adjusts blending to the texture's alpha when the default function is in use.
    void updateBlendFunc();
    // The cap on live particles for this frame.
    virtual int particleCap() const;
    // Hooks of the per-frame update for systems that keep something per particle:
    // count particles were just emitted (at the end of the live range); the
    // particle at from moved into the dead one's slot to; the removal pass ended.
    virtual void onParticlesEmitted(int count) {}
    virtual void onParticleMoved(int to, int from) {}
    virtual void onRemovalPassDone() {}
    // The last particle died with auto-remove on; the system still has its parent.
    virtual void onAutoRemove() {}
    // Drops the particles whose time ran out, moving the last live ones into
    // their slots. Answers false when the system took itself off its parent.
    bool removeDeadParticles();
    // The cap change of the drawn systems: past the allocated count the arrays
    // (and, outside a batch, quads and indices) are made anew for count and
    // grownExtra makes a subclass's own per-particle arrays (nothing changes,
    // logged, when count passes kMaxParticles or memory runs out); otherwise
    // only the cap changes. Then the rate follows the cap unless the engine
    // switch keeps it, and the system restarts. True when the arrays grew.
    bool changeTotalParticles(int count, std::vector<V3F_C4B_T2F_Quad>& quads, std::vector<uint16_t>& indices,
                              const std::function<bool(int)>& grownExtra = nullptr);
    // Takes a document's shared emitter fields (the sizes too when withSizes).
    void setEmitterFields(const ParticleEmitterFields& fields, bool withSizes);

    ParticleData _particleData;
    std::string _plistFile;
    std::string _configName;
    float _elapsed = 0.f;
    struct GravityModeSettings : ParticleGravityFields {
        bool rotationIsDir = false;
    } _modeA;
    struct RadiusModeSettings {
        float startRadius = 0.f, startRadiusVar = 0.f;
        float endRadius = 0.f, endRadiusVar = 0.f;
        float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;
    } _modeB;
    float _emitCounter = 0.f;
    ParticleBatchNode* _batchNode = nullptr;
    int _atlasIndex = 0;
    bool _transformSystemDirty = false;
    int _allocatedParticles = 0;
    bool _isActive = true;
    int _particleCount = 0;
    float _duration = 0.f;
    Vec2 _sourcePosition;
    Vec2 _posVar;
    float _life = 0.f, _lifeVar = 0.f;
    float _angle = 0.f, _angleVar = 0.f;
    Mode _emitterMode = Mode::GRAVITY;
    float _startSize = 0.f, _startSizeVar = 0.f, _endSize = 0.f, _endSizeVar = 0.f;
    Color4F _startColor{0, 0, 0, 0}, _startColorVar{0, 0, 0, 0}, _endColor{0, 0, 0, 0},
        _endColorVar{0, 0, 0, 0};
    float _startSpin = 0.f, _startSpinVar = 0.f, _endSpin = 0.f, _endSpinVar = 0.f;
    float _emissionRate = 0.f;
    int _totalParticles = 0;
    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = blend::ALPHA_PREMULTIPLIED;
    bool _opacityModifyRGB = false;
    int _yCoordFlipped = 1;
    PositionType _positionType = PositionType::FREE;
    bool _paused = false;
    bool _sourcePositionCompatible = true;
    bool _isAutoRemoveOnFinish = false;
    bool _emitFirstFrame = false;
    // Saved by the displayed-opacity rule the first time it runs.
    bool _colorsSaved = false;
    Color4F _savedStartColor, _savedStartColorVar, _savedEndColor, _savedEndColorVar;
    BlendFunc _savedBlendFunc;

    static float s_totalParticleCountFactor;
};

}  // namespace engine
