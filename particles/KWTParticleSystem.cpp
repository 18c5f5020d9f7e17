/*
 * Runs an emitter described by a JSON document, whose tables shape alpha, size, spin, speed and
 * depth by percent of life and the wind by time. Creation parses the text and sizes the engine's
 * arrays and _expansion alike before readDocument fills in the settings. On each update the
 * emitter earns births, addParticles draws their birth values and changes, and the later passes
 * age, remove, move, restyle and animate the live particles before the quads are rebuilt. One
 * index means the same particle in _particleData and _expansion, and the live ones come first.
 */
#include "particles/KWTParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/2d/ParticleBatchNode.h"
#include "engine/base/EffectRandom.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "particles/ParticleDocumentFields.h"
#include "engine/base/ClampedCast.h"

namespace {

using json11::Json;
using particle_document::number;
using particle_document::percentIndex;
using particle_document::readTable;

int integer(const Json& doc, const char* key) {
    // json11 returns 0 for a missing or non-numeric member and cuts off a fraction.
    return doc[key].int_value();
}

uint32_t blendFactor(const Json& doc, const char* key) {
    return engine::clampedCast<uint32_t>(doc[key].number_value());
}

// (truncation of value) modulo count, always in 0 to count - 1.
inline int32_t wrapIndex(double value, int count) {
    const double whole = std::trunc(value);
    // The negated test also catches NaN, and the limit keeps the cast to int64_t in range.
    if (!(std::fabs(whole) < 1e15)) return 0;
    int64_t index = int64_t(whole) % count;
    // The remainder takes the sign of the left side: -1 % 8 is -1, which becomes 7. count must be
    // above 0, and update gets here only with at least one frame.
    if (index < 0) index += count;
    return int32_t(index);
}

}  // namespace

KWTParticleSystem::KWTParticleSystem() = default;

KWTParticleSystem::~KWTParticleSystem() {
    _expansion.release();
}

KWTParticleSystem* KWTParticleSystem::createWithJsonString(const std::string& json) {
    auto* system = new (std::nothrow) KWTParticleSystem();
    return system ? engine::finishCreate(system, system->initWithJsonString(json)) : nullptr;
}

KWTParticleSystem* KWTParticleSystem::createWithJsonFile(const std::string& path) {
    auto* system = new (std::nothrow) KWTParticleSystem();
    return system ? engine::finishCreate(system, system->initWithJsonFile(path)) : nullptr;
}

bool KWTParticleSystem::initWithJsonFile(const std::string& path) {
    return initWithJsonString(engine::FileUtils::getInstance()->getStringFromFile(path));
}

bool KWTParticleSystem::initWithTotalParticles(int count) {
    if (!engine::ParticleSystem::initWithTotalParticles(count)) return false;
    // After initWithJsonString the arrays already fit and are kept; for other callers they are
    // made or resized here.
    if (_expansion.capacity != count && !_expansion.init(count)) {
        engine::log("particle system: no memory for %d particles", count);
        return false;
    }
    return true;
}

bool KWTParticleSystem::initWithJsonString(const std::string& json) {
    std::string error;
    const Json document = Json::parse(json, error);
    if (!error.empty()) {
        engine::log("particle document: not JSON (%s)", error.c_str());
        return false;
    }
    if (!document.is_object()) {
        engine::log("particle document: not a JSON object");
        return false;
    }
    const int capacity = integer(document, "maxParticles");
    if (capacity > kMaxParticles) {
        engine::log("particle document: maxParticles %d out of range (1 to %d)", capacity, kMaxParticles);
        return false;
    }
    // This also turns away a maxParticles of 0 or below, which init refuses, so the check above
    // needs only the upper bound.
    if (!_expansion.init(capacity)) {
        engine::log("particle document: no particle arrays for maxParticles %d", capacity);
        return false;
    }
    if (!initWithTotalParticles(capacity)) return false;
    readDocument(document);
    return true;
}

// Runs after the arrays are set up, because the emission rate is derived from _totalParticles. The
// factor 0.85 leaves some slack: 100 particles with a life of 2 give 42.5 births per second, which
// levels out at about 85 alive.
void KWTParticleSystem::readDocument(const Json& doc) {
    const auto field = [&doc](const char* key) { return number(doc, key); };
    setEmitterFields(engine::readParticleEmitterFields(field), false);
    _blendFunc.src = blendFactor(doc, "blendFuncSource");
    _blendFunc.dst = blendFactor(doc, "blendFuncDestination");
    const int positionType = integer(doc, "positionType");
    // A missing key reads as 0 and so means FREE, like any number other than 1 and 2.
    _positionType = positionType == 1   ? PositionType::RELATIVE
                    : positionType == 2 ? PositionType::GROUPED
                                        : PositionType::FREE;
    _startWidth = number(doc, "startParticleSizeWidth");
    _startWidthVar = number(doc, "startParticleSizeWidthVariance");
    _finishWidth = number(doc, "finishParticleSizeWidth");
    _finishWidthVar = number(doc, "finishParticleSizeWidthVariance");
    _startHeight = number(doc, "startParticleSizeHeight");
    _startHeightVar = number(doc, "startParticleSizeHeightVariance");
    _finishHeight = number(doc, "finishParticleSizeHeight");
    _finishHeightVar = number(doc, "finishParticleSizeHeightVariance");
    _depthSpread = number(doc, "sourcePositionVariancez");
    // Without the key the current _frameRate stays, where integer would force it to 0. A value of
    // -1 hands the animation over to the start and end rates.
    if (!doc["frameRate"].is_null()) _frameRate = float(integer(doc, "frameRate"));
    _startFrameRate = float(integer(doc, "frameRateStart"));
    _startFrameRateVar = float(integer(doc, "frameRateStartVariance"));
    _endFrameRate = float(integer(doc, "frameRateEnd"));
    _endFrameRateVar = float(integer(doc, "frameRateEndVariance"));
    _emitterMode = Mode::GRAVITY;
    static_cast<engine::ParticleGravityFields&>(_modeA) = engine::readParticleGravityFields(field);
    _modeA.rotationIsDir = doc["rotationIsDir"].bool_value();
    readTable(doc, "sizeWidthChangeLaw", _widthLaw);
    readTable(doc, "sizeHeightChangeLaw", _heightLaw);
    readTable(doc, "spinChangeLaw", _spinLaw);
    readTable(doc, "colorAChangeLaw", _alphaLaw);
    readTable(doc, "speedXOffset", _speedX);
    readTable(doc, "speedYOffset", _speedY);
    _maxDepthSpeed = number(doc, "maxSpeendZOffset");
    readTable(doc, "speedZOffset", _speedZ);
    _windStrengthX = number(doc, "maxWindX");
    _windStrengthY = number(doc, "maxWindY");
    _windCycle = number(doc, "windCycle");
    readTable(doc, "windOffset", _wind);
    _spriteFrameName = doc["tq_spriteFrameName"].string_value();
    _imagePath = doc["tq_imagePath"].string_value();
    _minIndex = integer(doc, "tq_minIndex");
    _maxIndex = integer(doc, "tq_maxIndex");

    // A zero (or negative) life or wind cycle would divide by zero: no
    // emission, and a wind that stays at its first entry.
    _emissionRate = _life > 0.f ? float(double(_totalParticles) / double(_life) * 0.85) : 0.f;
    _windPhase = 0.f;
    // The phase covers 100 table entries per cycle, so a _windCycle of 4 moves on by 25 entries
    // per second.
    _windPhaseRate = _windCycle > 0.f ? 100.f / _windCycle : 0.f;
}

void KWTParticleSystem::onAutoRemove() {
    if (_autoFinishCallback) _autoFinishCallback();
}

void KWTParticleSystem::addParticles(int count) {
    if (_paused || count <= 0) return;
    // A birth writes to both sets of arrays, so the smaller one sets the limit.
    const int capacity = std::min(_allocatedParticles, int(_expansion.capacity));
    const int start = _particleCount;
    const int end = std::min(capacity, start + std::min(count, capacity));
    if (end <= start) return;
    _particleCount = end;

    // One seed serves the whole batch and each r() advances it. The passes below draw in a fixed
    // order, so moving a pass or a draw gives different particles for the same seed.
    uint32_t seed = engine::EffectRandom::getInstance().next();
    auto r = [&seed]() { return randomMinus1To1(seed); };
    auto& d = _particleData;
    auto& e = _expansion;
    const int frames = _frameCount;

    for (int i = start; i < end; ++i) {
        const float rate = std::max(0.f, _startFrameRate + _startFrameRateVar * r());
        e.startFrameRate[size_t(i)] = rate;
        e.frameRate[size_t(i)] = rate;
    }
    // Needs the start rates from the pass before. An _endFrameRate of -1 keeps the rate constant
    // and draws no random number.
    for (int i = start; i < end; ++i)
        e.deltaFrameRate[size_t(i)] =
            _endFrameRate == -1.f ? 0.f
                                  : (_endFrameRate + _endFrameRateVar * r()) - e.startFrameRate[size_t(i)];
    for (int i = start; i < end; ++i) {
        const size_t k = size_t(i);
        const float life = std::max(0.f, _life + _lifeVar * r());
        d.timeToLive[k] = life;
        e.life[k] = life;
        e.percent[k] = 0.f;
        // Percent gained per second, so a life of 4 gives 25.
        e.percentRate[k] = life > 0.f ? 100.f / life : 0.f;
    }
    // The sign of r is dropped: with 8 frames, r = -0.4 starts at frame 3. Without frames the
    // index is 0.
    for (int i = start; i < end; ++i) {
        // |r| reaches 1 (r = -1), which would be one past the table.
        int32_t frame = int32_t(float(frames) * std::fabs(r()));
        if (frame >= frames) frame = frames > 0 ? frames - 1 : 0;
        e.startFrameIndex[size_t(i)] = frame;
        e.frameIndex[size_t(i)] = frame;
    }
    for (int i = start; i < end; ++i) {
        d.posx[size_t(i)] = _sourcePosition.x + _posVar.x * r();
        d.posy[size_t(i)] = _sourcePosition.y + _posVar.y * r();
    }
    for (int i = start; i < end; ++i) {
        e.depth[size_t(i)] = _depthSpread * r();
        e.depthSpeed[size_t(i)] = _maxDepthSpeed * r();
    }
    auto clamp01 = [](float v) { return std::min(1.f, std::max(0.f, v)); };
    for (int i = start; i < end; ++i) {
        const size_t k = size_t(i);
        d.colorR[k] = clamp01(_startColor.r + _startColorVar.r * r());
        d.colorG[k] = clamp01(_startColor.g + _startColorVar.g * r());
        d.colorB[k] = clamp01(_startColor.b + _startColorVar.b * r());
        d.colorA[k] = clamp01(_startColor.a + _startColorVar.a * r());
        // The end colour waits in the change arrays until the next pass.
        e.deltaR[k] = clamp01(_endColor.r + _endColorVar.r * r());
        e.deltaG[k] = clamp01(_endColor.g + _endColorVar.g * r());
        e.deltaB[k] = clamp01(_endColor.b + _endColorVar.b * r());
        e.deltaA[k] = clamp01(_endColor.a + _endColorVar.a * r());
    }
    // With both ends drawn, the end colours become changes: red from 0.8 to 0.2 stores -0.6, which
    // the next pass turns into -0.2 per second for a life of 3.
    for (int i = start; i < end; ++i) {
        const size_t k = size_t(i);
        e.startR[k] = d.colorR[k];
        e.startG[k] = d.colorG[k];
        e.startB[k] = d.colorB[k];
        e.startA[k] = d.colorA[k];
        e.deltaR[k] -= d.colorR[k];
        e.deltaG[k] -= d.colorG[k];
        e.deltaB[k] -= d.colorB[k];
        e.deltaA[k] -= d.colorA[k];
    }
    for (int i = start; i < end; ++i) {
        const size_t k = size_t(i);
        const float life = d.timeToLive[k];
        d.deltaColorR[k] = life > 0.f ? e.deltaR[k] / life : 0.f;
        d.deltaColorG[k] = life > 0.f ? e.deltaG[k] / life : 0.f;
        d.deltaColorB[k] = life > 0.f ? e.deltaB[k] / life : 0.f;
        d.deltaColorA[k] = life > 0.f ? e.deltaA[k] / life : 0.f;
    }
    for (int i = start; i < end; ++i) {
        const size_t k = size_t(i);
        e.width[k] = e.startWidth[k] = std::max(0.f, _startWidth + _startWidthVar * r());
        e.height[k] = e.startHeight[k] = std::max(0.f, _startHeight + _startHeightVar * r());
    }
    // A finish size of -1 makes the variance alone the change, limited so that the size cannot end
    // below 0: a start of 10 with a draw of -15 stores -10. Any other finish size is first held at
    // 0 or above, so 4 after a start of 10 stores -6.
    for (int i = start; i < end; ++i) {
        const size_t k = size_t(i);
        e.deltaWidth[k] = _finishWidth == -1.f
                              ? std::max(_finishWidthVar * r(), -e.startWidth[k])
                              : std::max(0.f, _finishWidth + _finishWidthVar * r()) - e.startWidth[k];
        e.deltaHeight[k] = _finishHeight == -1.f
                               ? std::max(_finishHeightVar * r(), -e.startHeight[k])
                               : std::max(0.f, _finishHeight + _finishHeightVar * r()) - e.startHeight[k];
    }
    for (int i = start; i < end; ++i) {
        const size_t k = size_t(i);
        const float rotation = _startSpin + _startSpinVar * r();
        d.rotation[k] = e.startRotation[k] = rotation;
        // Here too -1 means that the variance alone is the change; otherwise a start of 30 and an
        // end of 90 store 60.
        e.deltaRotation[k] = _endSpin == -1.f ? _endSpinVar * r() : (_endSpin + _endSpinVar * r()) - rotation;
        // update works out the rotation from the birth angle and the spin table, so the change per
        // second stays 0.
        d.deltaRotation[k] = 0.f;
    }
    // The emitter's place at birth, in world space for FREE and in the parent's space for
    // RELATIVE. For GROUPED it stays at zero, as those particles follow the node.
    engine::Vec2 origin;
    if (_positionType == PositionType::FREE)
        origin = convertToWorldSpace(engine::Vec2::ZERO);
    else if (_positionType == PositionType::RELATIVE)
        origin = _position;
    for (int i = start; i < end; ++i) {
        d.startPosX[size_t(i)] = origin.x;
        d.startPosY[size_t(i)] = origin.y;
    }
    if (_emitterMode == Mode::GRAVITY) {
        for (int i = start; i < end; ++i) {
            const size_t k = size_t(i);
            d.modeA.radialAccel[k] = _modeA.radialAccel + _modeA.radialAccelVar * r();
            d.modeA.tangentialAccel[k] = _modeA.tangentialAccel + _modeA.tangentialAccelVar * r();
            const float a = engine::degreesToRadians(_angle + _angleVar * r());
            const float s = _modeA.speed + _modeA.speedVar * r();
            d.modeA.dirX[k] = std::cos(a) * s;
            d.modeA.dirY[k] = std::sin(a) * s;
            // Replaces the rotation drawn earlier. Node rotation runs clockwise and atan2
            // counter-clockwise, hence the minus: a launch at 90 degrees with no start spin gives
            // -90.
            if (_modeA.rotationIsDir) {
                const float turned = _startSpin -
                                     engine::radiansToDegrees(std::atan2(d.modeA.dirY[k], d.modeA.dirX[k])) +
                                     _startSpinVar * r();
                d.rotation[k] = e.startRotation[k] = turned;
            }
        }
    } else {
        for (int i = start; i < end; ++i) {
            const size_t k = size_t(i);
            d.modeB.radius[k] = _modeB.startRadius + _modeB.startRadiusVar * r();
            d.modeB.angle[k] = engine::degreesToRadians(_angle + _angleVar * r());
            // Holds radians per second in spite of its name, because update adds it straight to
            // the angle that cos and sin take.
            d.modeB.degreesPerSecond[k] =
                engine::degreesToRadians(_modeB.rotatePerSecond + _modeB.rotatePerSecondVar * r());
            const float life = d.timeToLive[k];
            // Change per second, so from 100 to 20 over a life of 4 it is -20. Without a separate
            // end radius, or with no life to divide by, the radius stays as drawn.
            d.modeB.deltaRadius[k] =
                _modeB.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS || life <= 0.f
                    ? 0.f
                    : ((_modeB.endRadius + _modeB.endRadiusVar * r()) - d.modeB.radius[k]) / life;
        }
    }
}

// Runs hidden too: the engine's hidden-particle freeze is for the engine's own systems.
void KWTParticleSystem::update(float dt) {
    auto& d = _particleData;
    auto& e = _expansion;

    // Wind, births and elapsed time advance only while the emitter is active. After it stops, the
    // remaining particles keep the wind entry reached last.
    if (_isActive && _emissionRate != 0.f) {
        _windPhase = std::fmod(_windPhase + dt * _windPhaseRate, float(kTableSize));
        // Catches NaN as well as negative values, since the phase is used as a table index below.
        if (!(_windPhase >= 0.f)) _windPhase = 0.f;
        _emitCounter += dt;
        if (_emitCounter < 0.f) _emitCounter = 0.f;
        // 200 particles with a factor of 0.5 allow 100, and a factor above 1 cannot go past the
        // allocated arrays.
        const int allowed =
            std::min(engine::clampedCast<int>(float(_totalParticles) * s_totalParticleCountFactor), _allocatedParticles);
        // Lowering the factor can leave more alive than allowed; the room is then 0 and the
        // surplus lives out its time.
        const float room = float(std::max(0, allowed - _particleCount));
        const int count = engine::clampedCast<int>(std::min(room, _emissionRate * _emitCounter));
        addParticles(count);
        // Takes off only the time of the whole births: at 42.5 per second, 0.1 seconds earn 4.25,
        // so 4 are born and about 0.006 seconds carry over.
        _emitCounter -= float(count) / _emissionRate;
        _elapsed += dt;
        if (_elapsed < 0.f) _elapsed = 0.f;
        if (_duration != DURATION_INFINITY && _duration < _elapsed) stopSystem();
    }
    const float wind = _wind[size_t(int(_windPhase) % kTableSize)];

    // Particles born above age in this same frame. The percentage is held between 0 and 100
    // because it selects the table entries.
    for (int i = 0; i < _particleCount; ++i) {
        const size_t k = size_t(i);
        d.timeToLive[k] -= dt;
        e.percent[k] = std::min(100.f, std::max(0.f, e.percent[k] + dt * e.percentRate[k]));
    }

    // Removal comes before motion, so the passes below handle live particles only. A false result
    // ends the update at once, without touching the arrays again.
    if (!removeDeadParticles()) return;

    const float flip = float(_yCoordFlipped);
    if (_emitterMode == Mode::GRAVITY) {
        // One wind entry serves the whole frame and acts as an acceleration beside gravity: a
        // strength of 20 with an entry of 0.5 adds 10.
        const float windX = _windStrengthX * wind, windY = _windStrengthY * wind;
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            float rx = 0.f, ry = 0.f;
            const float x = d.posx[k], y = d.posy[k];
            if (x != 0.f || y != 0.f) {
                const float length = std::sqrt(x * x + y * y);
                // A length close to zero leaves the direction at zero, so the division cannot blow
                // up and only gravity and wind act.
                if (length >= 2e-37f) {
                    rx = x / length;
                    ry = y / length;
                }
            }
            const float radial = d.modeA.radialAccel[k], tangential = d.modeA.tangentialAccel[k];
            // The radial pull acts along (rx, ry), the tangential one along the perpendicular
            // (-ry, rx): at (0, 5) a tangential 10 pushes by (-10, 0).
            const float ax = radial * rx - tangential * ry + _modeA.gravity.x + windX;
            const float ay = radial * ry + tangential * rx + _modeA.gravity.y + windY;
            d.modeA.dirX[k] += ax * dt;
            d.modeA.dirY[k] += ay * dt;
            // The flip is applied to the step and not to the stored velocity, which would
            // otherwise turn round on each frame when the flip is -1.
            d.posx[k] += d.modeA.dirX[k] * dt * flip;
            d.posy[k] += d.modeA.dirY[k] * dt * flip;
        }
        // The table speeds move the particle directly and are not added to dirX and dirY, so they
        // leave no momentum once an entry returns to 0. For depth the entry is multiplied by the
        // particle's own depthSpeed.
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            const size_t p = percentIndex(e.percent[k]);
            d.posx[k] += _speedX[p] * dt;
            d.posy[k] += _speedY[p] * dt;
            e.depth[k] += _speedZ[p] * e.depthSpeed[k] * dt;
        }
    } else {
        // The position is rebuilt from angle and radius, so nothing carries over from the previous
        // posx and posy. Angle 0 with radius 50 lies at x = -50.
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            d.modeB.angle[k] += d.modeB.degreesPerSecond[k] * dt;
            d.modeB.radius[k] += d.modeB.deltaRadius[k] * dt;
            d.posx[k] = -std::cos(d.modeB.angle[k]) * d.modeB.radius[k];
            d.posy[k] = -std::sin(d.modeB.angle[k]) * d.modeB.radius[k] * flip;
        }
    }

    // Red, green and blue add up frame by frame, while alpha, width and height are computed afresh
    // from their birth values, so their tables may rise and fall. A start width of 10, a change of
    // -6 and an entry of 50 give 7; an entry beyond 100 can pass zero, which the lower limit
    // stops.
    for (int i = 0; i < _particleCount; ++i) {
        const size_t k = size_t(i);
        const size_t p = percentIndex(e.percent[k]);
        d.colorR[k] += d.deltaColorR[k] * dt;
        d.colorG[k] += d.deltaColorG[k] * dt;
        d.colorB[k] += d.deltaColorB[k] * dt;
        d.colorA[k] = e.startA[k] + _alphaLaw[p] * 0.01f * e.deltaA[k];
        e.width[k] = std::max(0.f, e.startWidth[k] + _widthLaw[p] * 0.01f * e.deltaWidth[k]);
        e.height[k] = std::max(0.f, e.startHeight[k] + _heightLaw[p] * 0.01f * e.deltaHeight[k]);
    }

    const int frames = _frameCount;
    // There are four cases: no frames; a fixed _frameRate; one spread over the life when
    // _frameRate and _startFrameRate are both -1; and otherwise a rate that changes with age.
    if (frames <= 0) {
        for (int i = 0; i < _particleCount; ++i) e.frameIndex[size_t(i)] = 0;
    } else if (_frameRate != -1.f) {
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            const double age = double(e.life[k] - d.timeToLive[k]);
            // At 10 frames per second, an age of 0.75 gives 7; with start frame 3 that is 10,
            // which wraps to 2 of 8 frames. Working from the age avoids a drift from rounding each
            // frame.
            e.frameIndex[k] = wrapIndex(std::trunc(age * _frameRate) + e.startFrameIndex[k], frames);
        }
    } else if (_startFrameRate == -1.f) {
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            const int p = int(percentIndex(e.percent[k]));
            // Spreads the frames over the life: at 50 percent of 8 frames the particle is
            // trunc(3.5) = 3 frames past its start frame.
            e.frameIndex[k] =
                wrapIndex(std::trunc((frames - 1) * (p * 0.01f)) + e.startFrameIndex[k], frames);
        }
    } else {
        // Each particle's rate moves from its start rate to its end rate over its life.
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            // From 10 to 20 per second, a particle at 50 percent has a rate of 15. The frame is
            // the age times this current rate, not a running sum.
            const float rate = e.startFrameRate[k] + e.deltaFrameRate[k] * e.percent[k] * 0.01f;
            e.frameRate[k] = rate;
            const double age = double(e.life[k] - d.timeToLive[k]);
            e.frameIndex[k] = wrapIndex(std::trunc(age * rate) + e.startFrameIndex[k], frames);
        }
    }

    // With rotationIsDir the rotation set at birth stays, so the spin table does not overwrite the
    // launch direction.
    if (!_modeA.rotationIsDir) {
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            const size_t p = percentIndex(e.percent[k]);
            d.rotation[k] = e.startRotation[k] + _spinLaw[p] * 0.01f * e.deltaRotation[k];
        }
    }

    // The quads are rebuilt for a hidden system too; postStep is left out when the system is
    // hidden or belongs to a batch node.
    updateParticleQuads();
    _transformSystemDirty = false;
    if (isVisible() && !_batchNode) postStep();
}
