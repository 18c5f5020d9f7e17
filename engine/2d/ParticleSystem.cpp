/*
 * Simulates a particle effect on the CPU: it reads emitter settings from a property list, gives
 * birth to particles with random variation, ages and moves them, then calls updateParticleQuads.
 * Particles live in parallel arrays whose first _particleCount entries are in use; births extend
 * that range and removeDeadParticles fills holes from its end. An init call must succeed first,
 * since it allocates the arrays. Each update then emits, ages, removes, moves and recolours, in
 * that order. With a batch node, quads belong to the batch's atlas and atlasIndex maps particles
 * to slots there.
 */
#include "engine/2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>

#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Director.h"
#include "engine/base/EffectRandom.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/base/PackedBytes.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

float ParticleSystem::s_totalParticleCountFactor = 1.f;

namespace {

constexpr size_t kMaxEmbeddedPictureBytes = 16u * 1024u * 1024u;

// Dictionaries of the particle files read so far, by full path: an effect made
// again does not read and parse its file again. Only files that read are kept;
// the engine's reset empties it.
using DictionaryCache = std::unordered_map<std::string, std::shared_ptr<const ValueMap>>;
DictionaryCache& dictionaryCache() {
    static DictionaryCache cache;
    static const bool hooked = [] {
        Director::addResetHook([] { dictionaryCache().clear(); });
        return true;
    }();
    (void)hooked;
    return cache;
}

std::shared_ptr<const ValueMap> dictionaryOf(const std::string& fullPath) {
    DictionaryCache& cache = dictionaryCache();
    const auto found = cache.find(fullPath);
    if (found != cache.end()) return found->second;
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(fullPath);
    // An empty result counts as a failed read and is not cached, so a later call tries the file
    // again.
    if (dict.empty()) return nullptr;
    auto kept = std::make_shared<const ValueMap>(std::move(dict));
    cache.emplace(fullPath, kept);
    return kept;
}

template <class T>
void resizeAll(int n, std::vector<T>& first) {
    first.assign(static_cast<size_t>(n), T());
}
template <class T, class... Rest>
void resizeAll(int n, std::vector<T>& first, Rest&... rest) {
    first.assign(static_cast<size_t>(n), T());
    resizeAll(n, rest...);
}

float number(const ValueMap& map, const char* key) {
    // A NaN or infinity from a file would spread into positions and colours through every later
    // sum, so it is read as 0.
    const float f = valueForKey(map, key).asFloat();
    return std::isfinite(f) ? f : 0.f;
}

}  // namespace

bool ParticleData::init(int count) {
    // The old arrays go first, so a non-positive count or a failed allocation leaves empty data
    // rather than arrays of mixed lengths. maxCount is set only when all arrays have their full
    // length.
    release();
    if (count <= 0) return false;
    try {
        resizeAll(count, posx, posy, startPosX, startPosY, colorR, colorG, colorB, colorA, deltaColorR,
                  deltaColorG, deltaColorB, deltaColorA, size, deltaSize, rotation, deltaRotation, timeToLive,
                  modeA.dirX, modeA.dirY, modeA.radialAccel, modeA.tangentialAccel, modeB.angle,
                  modeB.degreesPerSecond, modeB.radius, modeB.deltaRadius);
        atlasIndex.assign(static_cast<size_t>(count), 0u);
    } catch (const std::bad_alloc&) {
        release();
        return false;
    }
    maxCount = static_cast<unsigned>(count);
    return true;
}

void ParticleData::release() {
    *this = ParticleData();
}

void ParticleData::copyParticleFrom(int dst, const ParticleData& source, int src) {
    // Every per-particle array has to be listed here, atlasIndex included. One left out would keep
    // the destination's old value after a move.
    const size_t d = size_t(dst), s = size_t(src);
    posx[d] = source.posx[s];
    posy[d] = source.posy[s];
    startPosX[d] = source.startPosX[s];
    startPosY[d] = source.startPosY[s];
    colorR[d] = source.colorR[s];
    colorG[d] = source.colorG[s];
    colorB[d] = source.colorB[s];
    colorA[d] = source.colorA[s];
    deltaColorR[d] = source.deltaColorR[s];
    deltaColorG[d] = source.deltaColorG[s];
    deltaColorB[d] = source.deltaColorB[s];
    deltaColorA[d] = source.deltaColorA[s];
    size[d] = source.size[s];
    deltaSize[d] = source.deltaSize[s];
    rotation[d] = source.rotation[s];
    deltaRotation[d] = source.deltaRotation[s];
    timeToLive[d] = source.timeToLive[s];
    atlasIndex[d] = source.atlasIndex[s];
    modeA.dirX[d] = source.modeA.dirX[s];
    modeA.dirY[d] = source.modeA.dirY[s];
    modeA.radialAccel[d] = source.modeA.radialAccel[s];
    modeA.tangentialAccel[d] = source.modeA.tangentialAccel[s];
    modeB.angle[d] = source.modeB.angle[s];
    modeB.degreesPerSecond[d] = source.modeB.degreesPerSecond[s];
    modeB.radius[d] = source.modeB.radius[s];
    modeB.deltaRadius[d] = source.modeB.deltaRadius[s];
}

ParticleSystem::ParticleSystem() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Director::addResetHook([]() { s_totalParticleCountFactor = 1.f; });
    }
}

ParticleSystem::~ParticleSystem() {
    safeRelease(_texture);
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    if (!system->initWithFile(plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleSystem();
    if (!system->initWithTotalParticles(numberOfParticles)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::init() {
    return initWithTotalParticles(150);
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!Node::init()) return false;
    if (numberOfParticles <= 0 || numberOfParticles > kMaxParticles) {
        log("particle system: particle count %d out of range (1 to %d)", numberOfParticles, kMaxParticles);
        return false;
    }
    _totalParticles = numberOfParticles;
    if (!_particleData.init(numberOfParticles)) {
        log("particle system: no memory for %d particles", numberOfParticles);
        return false;
    }
    // The allocated size is kept apart from _totalParticles: changeTotalParticles may lower the
    // total later and leave the arrays as long as they are.
    _allocatedParticles = numberOfParticles;
    if (_batchNode)
        for (int i = 0; i < _totalParticles; ++i) _particleData.atlasIndex[size_t(i)] = unsigned(i);
    _particleCount = 0;
    _isActive = true;
    _positionType = PositionType::FREE;
    _emitterMode = Mode::GRAVITY;
    _blendFunc = blend::ALPHA_PREMULTIPLIED;
    _isAutoRemoveOnFinish = false;
    _transformSystemDirty = false;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    _plistFile = files->fullPathForFilename(plistFile);
    if (_plistFile.empty()) {
        logMissingAsset(plistFile, "particle system: file %s not found", plistFile.c_str());
        return false;
    }
    const std::shared_ptr<const ValueMap> dict = dictionaryOf(_plistFile);
    if (!dict) {
        log("particle system: file %s does not read as a property list", _plistFile.c_str());
        return false;
    }
    // Taken from the path as given, not the full path: "fx/fire.plist" gives "fx/", and a bare
    // file name gives an empty directory, which leaves texture names unchanged.
    const size_t slash = plistFile.find_last_of('/');
    const std::string dirname = slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1);
    return initWithDictionary(*dict, dirname);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& dirname) {
    const int maxParticles = valueForKey(dict, "maxParticles").asInt();
    if (!initWithTotalParticles(maxParticles)) return false;
    _configName = valueForKey(dict, "configName").asString();
    // A non-empty configName selects integer reads for the start radius, the end radius and
    // rotatePerSecond, so a fraction in them is lost; their variances are still read as floats.
    const bool named = !_configName.empty();
    const auto field = [&dict](const char* key) { return number(dict, key); };
    setEmitterFields(readParticleEmitterFields(field), true);
    _blendFunc.src = named ? uint32_t(clampedCast<int>(number(dict, "blendFuncSource")))
                           : uint32_t(valueForKey(dict, "blendFuncSource").asInt());
    _blendFunc.dst = uint32_t(valueForKey(dict, "blendFuncDestination").asInt());
    const Vec2 source(number(dict, "sourcePositionx"), number(dict, "sourcePositiony"));
    // In compatible mode the source point moves the node; otherwise it becomes the birth offset
    // that addParticles adds to each position.
    if (_sourcePositionCompatible)
        setPosition(source);
    else
        _sourcePosition = source;
    const int emitterType = valueForKey(dict, "emitterType").asInt();
    if (emitterType == 0) {
        _emitterMode = Mode::GRAVITY;
        static_cast<ParticleGravityFields&>(_modeA) = readParticleGravityFields(field);
        _modeA.rotationIsDir = valueForKey(dict, "rotationIsDir").asBool();
    } else if (emitterType == 1) {
        _emitterMode = Mode::RADIUS;
        _modeB.startRadius =
            named ? float(valueForKey(dict, "maxRadius").asInt()) : number(dict, "maxRadius");
        _modeB.startRadiusVar = number(dict, "maxRadiusVariance");
        _modeB.endRadius = named ? float(valueForKey(dict, "minRadius").asInt()) : number(dict, "minRadius");
        _modeB.endRadiusVar = number(dict, "minRadiusVariance");
        _modeB.rotatePerSecond =
            named ? float(valueForKey(dict, "rotatePerSecond").asInt()) : number(dict, "rotatePerSecond");
        _modeB.rotatePerSecondVar = number(dict, "rotatePerSecondVariance");
    } else {
        log("particle system %s: emitter type %d is neither gravity (0) nor radius (1)", _plistFile.c_str(),
            emitterType);
        return false;
    }
    // total / life; with no life (or less) every particle is born dead, the
    // rate is infinite and each update fills the cap with particles that go at
    // once, so a system set to remove itself goes when its last one does.
    _emissionRate = _life > 0.f ? _totalParticles / _life : std::numeric_limits<float>::infinity();

    if (_batchNode) return true;
    _opacityModifyRGB = false;
    std::string textureName = valueForKey(dict, "textureFileName").asString();
    // The picture is looked for beside the particle file: with dirname "fx/", both "spark.png" and
    // "art/spark.png" become "fx/spark.png". An empty dirname leaves the name alone.
    const size_t slash = textureName.find_last_of('/');
    if (slash != std::string::npos) {
        const std::string own = textureName.substr(0, slash + 1);
        if (!dirname.empty() && own != dirname) textureName = dirname + textureName.substr(slash + 1);
    } else if (!dirname.empty() && !textureName.empty()) {
        textureName = dirname + textureName;
    }
    Texture2D* texture = nullptr;
    if (!textureName.empty()) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(textureName);
        if (frame && frame->getTexture()) {
            setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                               frame->getOriginalSize());
            texture = frame->getTexture();
        } else {
            texture = TextureCache::getInstance()->addImage(textureName);
            if (texture) setTexture(texture);
        }
    }
    // The embedded data, base64 over zlib or gzip, is used only when nothing loaded by name. With
    // neither, the call still succeeds without setting a texture; embedded data that fails to
    // decode makes it fail.
    if (!texture && dict.count("textureImageData")) {
        std::string packed, picture;
        if (!base64Decode(valueForKey(dict, "textureImageData").asString(), packed) || packed.empty() ||
            !inflateZlibOrGzip(packed, picture, kMaxEmbeddedPictureBytes)) {
            log("particle system %s: embedded picture does not decode", _plistFile.c_str());
            return false;
        }
        texture = TextureCache::getInstance()->addImageFromBytes(picture, _plistFile + textureName);
        if (!texture) {
            log("particle system %s: embedded picture is not a picture it can read", _plistFile.c_str());
            return false;
        }
        setTexture(texture);
    }
    _yCoordFlipped = dict.count("yCoordFlipped") ? valueForKey(dict, "yCoordFlipped").asInt(1) : 1;
    return true;
}

// Sets a new particle count, reallocating only when it exceeds the allocated size. True means the
// arrays were replaced, so the caller's quads and indices start again from blank contents; false
// covers both a count that fits and a failed growth. With 150 allocated, 80 only lowers the total,
// and a later 120 still fits.
bool ParticleSystem::changeTotalParticles(int count, std::vector<V3F_C4B_T2F_Quad>& quads,
                                          std::vector<uint16_t>& indices,
                                          const std::function<bool(int)>& grownExtra) {
    const bool grows = count > _allocatedParticles;
    if (grows) {
        if (count > kMaxParticles) {
            log("particle system: particle count %d out of range (1 to %d); kept %d", count, kMaxParticles,
                _totalParticles);
            return false;
        }
        // All new storage is built in locals and moved in only after the last allocation,
        // grownExtra's included, has worked. A failure therefore leaves the current arrays, counts
        // and live particles as they were.
        ParticleData grown;
        std::vector<V3F_C4B_T2F_Quad> grownQuads;
        std::vector<uint16_t> grownIndices;
        try {
            if (!grown.init(count)) throw std::bad_alloc();
            if (!_batchNode) {
                grownQuads.assign(size_t(count), V3F_C4B_T2F_Quad());
                grownIndices.assign(size_t(count) * 6, 0);
            }
            if (grownExtra && !grownExtra(count)) throw std::bad_alloc();
        } catch (const std::bad_alloc&) {
            log("particle system: no memory for %d particles; kept %d", count, _totalParticles);
            return false;
        }
        _particleData = std::move(grown);
        quads = std::move(grownQuads);
        indices = std::move(grownIndices);
        _particleCount = 0;
        _allocatedParticles = count;
        _totalParticles = count;
        if (_batchNode)
            for (int i = 0; i < count; ++i) _particleData.atlasIndex[size_t(i)] = unsigned(i);
    } else {
        _totalParticles = std::max(0, count);
    }
    // Unless the setting keeps the emission rate, it follows the new total: 200 particles with a
    // life of 4 seconds give 50 a second.
    if (!EngineConfig::isCCBParticleUseEmitrate())
        _emissionRate = _life > 0.f ? float(_totalParticles) / _life : 0.f;
    resetSystem();
    return grows;
}

void ParticleSystem::setEmitterFields(const ParticleEmitterFields& f, bool withSizes) {
    _angle = f.angle;
    _angleVar = f.angleVar;
    _duration = f.duration;
    _startColor = f.startColor;
    _startColorVar = f.startColorVar;
    _endColor = f.endColor;
    _endColorVar = f.endColorVar;
    _posVar = f.posVar;
    _startSpin = f.startSpin;
    _startSpinVar = f.startSpinVar;
    _endSpin = f.endSpin;
    _endSpinVar = f.endSpinVar;
    _life = f.life;
    _lifeVar = f.lifeVar;
    if (withSizes) {
        _startSize = f.startSize;
        _startSizeVar = f.startSizeVar;
        _endSize = f.endSize;
        _endSizeVar = f.endSizeVar;
    }
}

// Steps a linear congruential generator modulo 2^32 and maps its low 15 bits to a value from -1 up
// to just under 1: 0 gives -1, 16384 gives 0 and 32767 gives about 0.99994. The seed is passed by
// reference, so repeated calls continue one sequence.
float ParticleSystem::randomMinus1To1(uint32_t& seed) {
    seed = seed * 134775813u + 1u;
    return float(seed & 0x7FFFu) / 16384.f - 1.f;
}

// The factor scales every system at once: 0.5 with 150 particles allows 75. A factor above 1
// cannot go past the allocated arrays.
int ParticleSystem::particleCap() const {
    const int cap = clampedCast<int>(_totalParticles * s_totalParticleCountFactor);
    return std::min(cap, _allocatedParticles);
}

// Adds particles at the end of the live range, mostly one attribute per loop. The loops share one
// random seed, so their order fixes which draw goes to which attribute, and reordering them
// changes the result for a given seed. A negative count, which update passes when the cap has
// dropped below the live count, shortens the range and writes nothing.
void ParticleSystem::addParticles(int count) {
    if (_paused) return;
    uint32_t seed = EffectRandom::getInstance().next();
    const int start = _particleCount;
    // Never past the arrays, never below empty.
    _particleCount = std::max(0, std::min(_particleCount + count, _allocatedParticles));
    auto& d = _particleData;
    auto r = [&seed]() { return randomMinus1To1(seed); };
    const auto n = [](int i) { return size_t(i); };

    // Lifetimes come first because every rate below divides by them.
    for (int i = start; i < _particleCount; ++i) d.timeToLive[n(i)] = std::max(0.f, _life + _lifeVar * r());
    for (int i = start; i < _particleCount; ++i) d.posx[n(i)] = _sourcePosition.x + _posVar.x * r();
    for (int i = start; i < _particleCount; ++i) d.posy[n(i)] = _sourcePosition.y + _posVar.y * r();

    auto clamp01 = [](float v) { return std::min(1.f, std::max(0.f, v)); };
    for (int i = start; i < _particleCount; ++i)
        d.colorR[n(i)] = clamp01(_startColor.r + _startColorVar.r * r());
    for (int i = start; i < _particleCount; ++i)
        d.colorG[n(i)] = clamp01(_startColor.g + _startColorVar.g * r());
    for (int i = start; i < _particleCount; ++i)
        d.colorB[n(i)] = clamp01(_startColor.b + _startColorVar.b * r());
    for (int i = start; i < _particleCount; ++i)
        d.colorA[n(i)] = clamp01(_startColor.a + _startColorVar.a * r());
    // The delta arrays briefly hold the end colour; the loop after these turns it into a rate. Red
    // going from 1 to 0 over 2 seconds becomes -0.5 per second.
    for (int i = start; i < _particleCount; ++i)
        d.deltaColorR[n(i)] = clamp01(_endColor.r + _endColorVar.r * r());
    for (int i = start; i < _particleCount; ++i)
        d.deltaColorG[n(i)] = clamp01(_endColor.g + _endColorVar.g * r());
    for (int i = start; i < _particleCount; ++i)
        d.deltaColorB[n(i)] = clamp01(_endColor.b + _endColorVar.b * r());
    for (int i = start; i < _particleCount; ++i)
        d.deltaColorA[n(i)] = clamp01(_endColor.a + _endColorVar.a * r());
    // Rates per second; a particle born dead changes nothing before it goes.
    auto perSecond = [&d](float change, size_t i) {
        return d.timeToLive[i] > 0.f ? change / d.timeToLive[i] : 0.f;
    };
    for (int i = start; i < _particleCount; ++i) {
        const size_t k = n(i);
        d.deltaColorR[k] = perSecond(d.deltaColorR[k] - d.colorR[k], k);
        d.deltaColorG[k] = perSecond(d.deltaColorG[k] - d.colorG[k], k);
        d.deltaColorB[k] = perSecond(d.deltaColorB[k] - d.colorB[k], k);
        d.deltaColorA[k] = perSecond(d.deltaColorA[k] - d.colorA[k], k);
    }

    for (int i = start; i < _particleCount; ++i)
        d.size[n(i)] = std::max(0.f, _startSize + _startSizeVar * r());
    // This marker value means the size stays as born, so no end size is drawn.
    if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        for (int i = start; i < _particleCount; ++i) d.deltaSize[n(i)] = 0.f;
    } else {
        for (int i = start; i < _particleCount; ++i) {
            const float end = std::max(0.f, _endSize + _endSizeVar * r());
            d.deltaSize[n(i)] = perSecond(end - d.size[n(i)], n(i));
        }
    }

    for (int i = start; i < _particleCount; ++i) d.rotation[n(i)] = _startSpin + _startSpinVar * r();
    for (int i = start; i < _particleCount; ++i) {
        const float end = _endSpin + _endSpinVar * r();
        d.deltaRotation[n(i)] = perSecond(end - d.rotation[n(i)], n(i));
    }

    // Remembers where the emitter was at birth: its world position for FREE, its position in the
    // parent for RELATIVE, and otherwise the default origin.
    Vec2 origin;
    if (_positionType == PositionType::FREE)
        origin = convertToWorldSpace(Vec2::ZERO);
    else if (_positionType == PositionType::RELATIVE)
        origin = _position;
    for (int i = start; i < _particleCount; ++i) d.startPosX[n(i)] = origin.x;
    for (int i = start; i < _particleCount; ++i) d.startPosY[n(i)] = origin.y;

    if (_emitterMode == Mode::GRAVITY) {
        for (int i = start; i < _particleCount; ++i)
            d.modeA.radialAccel[n(i)] = _modeA.radialAccel + _modeA.radialAccelVar * r();
        for (int i = start; i < _particleCount; ++i)
            d.modeA.tangentialAccel[n(i)] = _modeA.tangentialAccel + _modeA.tangentialAccelVar * r();
        for (int i = start; i < _particleCount; ++i) {
            // Angle and speed become a velocity: 90 degrees at speed 100 gives about (0, 100).
            // With rotationIsDir the birth rotation is replaced by the negated heading, here -90.
            const float a = degreesToRadians(_angle + _angleVar * r());
            const float s = _modeA.speed + _modeA.speedVar * r();
            d.modeA.dirX[n(i)] = std::cos(a) * s;
            d.modeA.dirY[n(i)] = std::sin(a) * s;
            if (_modeA.rotationIsDir)
                d.rotation[n(i)] = -radiansToDegrees(std::atan2(d.modeA.dirY[n(i)], d.modeA.dirX[n(i)]));
        }
    } else {
        for (int i = start; i < _particleCount; ++i)
            d.modeB.radius[n(i)] = _modeB.startRadius + _modeB.startRadiusVar * r();
        for (int i = start; i < _particleCount; ++i)
            d.modeB.angle[n(i)] = degreesToRadians(_angle + _angleVar * r());
        // Holds radians per second despite the array's name, since update adds it straight to an
        // angle in radians.
        for (int i = start; i < _particleCount; ++i)
            d.modeB.degreesPerSecond[n(i)] =
                degreesToRadians(_modeB.rotatePerSecond + _modeB.rotatePerSecondVar * r());
        if (_modeB.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS) {
            for (int i = start; i < _particleCount; ++i) d.modeB.deltaRadius[n(i)] = 0.f;
        } else {
            for (int i = start; i < _particleCount; ++i) {
                const float end = _modeB.endRadius + _modeB.endRadiusVar * r();
                d.modeB.deltaRadius[n(i)] = perSecond(end - d.modeB.radius[n(i)], n(i));
            }
        }
    }
}

// Clears no array itself: live particles get a zero lifetime, and the next update that runs in
// full drops them through removeDeadParticles, which also empties their batch quads.
void ParticleSystem::resetSystem() {
    _isActive = true;
    _elapsed = 0.f;
    for (int i = 0; i < _particleCount; ++i) _particleData.timeToLive[size_t(i)] = 0.f;
}

// Ends emission only; particles already born live out their time. Zeroing the counter drops any
// fraction of a particle still owed.
void ParticleSystem::stopSystem() {
    _isActive = false;
    _elapsed = _duration;
    _emitCounter = 0.f;
}

void ParticleSystem::setEmitFirstFrameEnabled(bool enabled) {
    _emitFirstFrame = enabled;
    if (enabled) _emitCounter = _emissionRate;
}

// Packs the live particles to the front by moving the last live one into each hole, so their order
// changes. With lifetimes 1, 0, 2, 0, the final 0 is dropped, the 2 moves to index 1, and two
// particles remain. Returns false when the system has removed itself, after which the caller must
// touch no member.
bool ParticleSystem::removeDeadParticles() {
    auto& d = _particleData;
    for (int i = 0; i < _particleCount; ++i) {
        if (d.timeToLive[size_t(i)] > 0.f) continue;
        // Drop dead particles from the end (never past this one), then move
        // the last live particle into the hole.
        int last = _particleCount - 1;
        while (last > i && d.timeToLive[size_t(last)] <= 0.f) {
            if (_batchNode) _batchNode->disableParticle(unsigned(_atlasIndex) + d.atlasIndex[size_t(last)]);
            --_particleCount;
            --last;
        }
        // Read before the copy overwrites it. The two slots are swapped, not lost, so atlasIndex
        // stays free of duplicates and a particle born later at the vacated index gets the dead
        // one's quad.
        const unsigned deadSlot = d.atlasIndex[size_t(i)];
        if (_batchNode) _batchNode->disableParticle(unsigned(_atlasIndex) + deadSlot);
        if (last > i) {
            // The last particle is alive here; it keeps its own quad slot.
            d.copyParticle(i, last);
            d.atlasIndex[size_t(last)] = deadSlot;
            onParticleMoved(i, last);
        }
        --_particleCount;
        // Reached only when a death empties the system, so one that has not emitted anything yet
        // stays.
        if (_particleCount == 0 && _isAutoRemoveOnFinish) {
            // The parent may hold the last reference; this one keeps the object alive until the
            // removal is finished.
            retain();
            onAutoRemove();
            unscheduleUpdate();
            if (_parent) _parent->removeChild(this, true);
            release();
            return false;
        }
    }
    return true;
}

void ParticleSystem::update(float dt) {
    // A hidden system is frozen here: no time passes for it, and it continues from the same state
    // once visible.
    if (EngineConfig::isParticleUpdateOptimize() && !isVisible()) return;
    auto& d = _particleData;
    if (_isActive && _emissionRate != 0.f) {
        // rate is seconds per particle. At 50 a second it is 0.02, so a counter of 0.05 emits 2
        // and keeps 0.01 for the next update. With an infinite emission rate it is 0, and the free
        // room under the cap sets the number.
        const float rate = 1.f / _emissionRate;
        const int cap = particleCap();
        if (_particleCount < cap) {
            _emitCounter += dt;
            if (_emitCounter < 0.f) _emitCounter = 0.f;
        }
        const int emitCount = clampedCast<int>(std::min(float(cap - _particleCount), _emitCounter / rate));
        const int before = _particleCount;
        addParticles(emitCount);
        if (_particleCount > before) onParticlesEmitted(_particleCount - before);
        _emitCounter -= rate * float(emitCount);
        _elapsed += dt;
        if (_elapsed < 0.f) _elapsed = 0.f;
        if (_duration != DURATION_INFINITY && _duration < _elapsed) stopSystem();
    }

    for (int i = 0; i < _particleCount; ++i) d.timeToLive[size_t(i)] -= dt;

    if (!removeDeadParticles()) return;
    onRemovalPassDone();

    if (_emitterMode == Mode::GRAVITY) {
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            Vec2 radial;
            const Vec2 pos(d.posx[k], d.posy[k]);
            // Unit vector away from the origin of the particle's coordinates. At the origin, or
            // too close to it to divide by the length, it stays zero and only gravity acts.
            if (pos.x != 0.f || pos.y != 0.f) {
                const float length = pos.length();
                if (length >= 2e-37f) radial = pos / length;
            }
            // The radial direction turned by 90 degrees: (1, 0) gives (0, 1), scaled by the
            // tangential acceleration.
            const Vec2 tangential(-radial.y * d.modeA.tangentialAccel[k],
                                  radial.x * d.modeA.tangentialAccel[k]);
            const Vec2 accel = radial * d.modeA.radialAccel[k] + tangential + _modeA.gravity;
            d.modeA.dirX[k] += accel.x * dt;
            d.modeA.dirY[k] += accel.y * dt;
            d.posx[k] += d.modeA.dirX[k] * dt * float(_yCoordFlipped);
            d.posy[k] += d.modeA.dirY[k] * dt * float(_yCoordFlipped);
        }
    } else {
        // The position is rebuilt from angle and radius each time, so the birth position from
        // addParticles is overwritten in this mode. Angle 0 with radius 10 gives (-10, 0).
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            d.modeB.angle[k] += d.modeB.degreesPerSecond[k] * dt;
            d.modeB.radius[k] += d.modeB.deltaRadius[k] * dt;
            d.posx[k] = -std::cos(d.modeB.angle[k]) * d.modeB.radius[k];
            d.posy[k] = -std::sin(d.modeB.angle[k]) * d.modeB.radius[k] * float(_yCoordFlipped);
        }
    }
    for (int i = 0; i < _particleCount; ++i) {
        const size_t k = size_t(i);
        // Expired particles were removed above, so with forward steps the time applied stays below
        // the lifetime and a colour stops short of its end value without a clamp.
        d.colorR[k] += d.deltaColorR[k] * dt;
        d.colorG[k] += d.deltaColorG[k] * dt;
        d.colorB[k] += d.deltaColorB[k] * dt;
        d.colorA[k] += d.deltaColorA[k] * dt;
        d.size[k] = std::max(0.f, d.size[k] + d.deltaSize[k] * dt);
        d.rotation[k] += d.deltaRotation[k] * dt;
    }

    updateParticleQuads();
    _transformSystemDirty = false;
    if (isVisible() && !_batchNode) postStep();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::setVisible(bool visible) {
    // Compared before the base call changes the flag. Setting the same visibility again therefore
    // neither restarts nor stops the effect.
    if (EngineConfig::getParticleVisibleReset() && visible != isVisible()) {
        if (visible)
            resetSystem();
        else
            stopSystem();
    }
    Node::setVisible(visible);
}

void ParticleSystem::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    if (!EngineConfig::getParticleOpacity()) return;
    // The originals are saved once and each call scales from them, so repeated calls do not darken
    // the colours further.
    if (!_colorsSaved) {
        _colorsSaved = true;
        _savedStartColor = _startColor;
        _savedStartColorVar = _startColorVar;
        _savedEndColor = _endColor;
        _savedEndColorVar = _endColorVar;
        _savedBlendFunc = _blendFunc;
    }
    const uint8_t opacity = _displayedOpacity;
    // Below 100 of 255 the blend turns additive; from 100 up the saved one returns. Opacity 51
    // gives a factor of 0.2, so a red of 1 becomes 0.2 while alpha is untouched. Only particles
    // born afterwards take the new colours.
    _blendFunc = opacity >= 100 ? _savedBlendFunc : blend::ADDITIVE;
    const float factor = opacity / 255.f;
    auto scaled = [factor](const Color4F& c) {
        return Color4F(c.r * factor, c.g * factor, c.b * factor, c.a);
    };
    _startColor = scaled(_savedStartColor);
    _startColorVar = scaled(_savedStartColorVar);
    _endColor = scaled(_savedEndColor);
    _endColorVar = scaled(_savedEndColorVar);
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture != _texture) {
        // The new texture is retained before the old one is released. The blend function is
        // checked even when the texture is the same, because it may have changed since the last
        // call.
        if (texture) texture->retain();
        safeRelease(_texture);
        _texture = texture;
    }
    updateBlendFunc();
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect&, bool, const Vec2&, const Size&) {
    setTexture(texture);
}

// Fits only the premultiplied-alpha blend to the texture: if the texture's alpha is not
// premultiplied, the non-premultiplied blend takes its place. Other blends are kept, and without a
// texture nothing is decided until setTexture runs this again.
void ParticleSystem::updateBlendFunc() {
    if (!_texture) return;
    _opacityModifyRGB = false;
    if (_blendFunc == blend::ALPHA_PREMULTIPLIED) {
        if (_texture->hasPremultipliedAlpha())
            _opacityModifyRGB = true;
        else
            _blendFunc = blend::ALPHA_NON_PREMULTIPLIED;
    }
}

void ParticleSystem::setBlendFunc(const BlendFunc& blendFunc) {
    if (_blendFunc == blendFunc) return;
    _blendFunc = blendFunc;
    updateBlendFunc();
}

bool ParticleSystem::isBlendAdditive() const {
    return _blendFunc == blend::ADDITIVE;
}

void ParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        _blendFunc = blend::ADDITIVE;
    } else if (!_texture || _texture->hasPremultipliedAlpha()) {
        _blendFunc = blend::ALPHA_PREMULTIPLIED;
    } else {
        _blendFunc = blend::ALPHA_NON_PREMULTIPLIED;
    }
}

// updateAllAtlasIndexes calls this for every child system after each change, so the early return
// matters: renumbering the slots of a system already in this batch would undo the swaps made by
// removeDeadParticles. A new batch starts with slot i for particle i. The batch is not retained.
void ParticleSystem::setBatchNode(ParticleBatchNode* batchNode) {
    if (_batchNode == batchNode) return;
    _batchNode = batchNode;
    if (batchNode)
        for (int i = 0; i < _totalParticles && i < _allocatedParticles; ++i)
            _particleData.atlasIndex[size_t(i)] = unsigned(i);
}

}  // namespace engine
