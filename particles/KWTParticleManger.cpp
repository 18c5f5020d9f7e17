/*
 * Simulates a ribbon of particles in its own arrays and hands two renderers a fresh split of them
 * on each update. A factory allocates through initWithCapacity and then fills in the emitter
 * values; addToParint places the nodes, and entering the scene schedules update. While visible,
 * update emits at the manager's position, then ages, removes, moves and restyles the particles;
 * updatePostionAndParticles copies them into a front and a back snapshot. Slot i of _particles and
 * of _expansion is the same particle, and between updates the live ones fill slots 0 to
 * _particleCount - 1 without gaps.
 */
#include "particles/KWTParticleManger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "common/json11/json11.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"
#include "particles/KWTParticleSystemCircle.h"
#include "particles/ParticleDocumentFields.h"
#include "engine/base/ClampedCast.h"

namespace {

using json11::Json;
using particle_document::number;
using particle_document::percentIndex;
using particle_document::readTable;

constexpr const char* kLineTexture = "img/opengl/aiming_line_noise.png";
constexpr const char* kDocumentTexture = "img/particle.png";
constexpr float kPi = 3.14159265358979f;

}  // namespace

KWTParticleManger::~KWTParticleManger() {
    engine::safeRelease(_front);
    engine::safeRelease(_back);
}

bool KWTParticleManger::initWithCapacity(int count, const std::string& texture) {
    if (!Node::init()) return false;
    if (count <= 0 || count > engine::ParticleSystem::kMaxParticles) {
        engine::log("aim-line particles: capacity %d out of range (1 to %d)", count,
                    engine::ParticleSystem::kMaxParticles);
        return false;
    }
    // Each snapshot gets the full capacity, since all live particles can fall into the same half
    // of the wave.
    if (!_particles.init(count) || !_expansion.init(count) || !_frontSnapshot.init(count) ||
        !_backSnapshot.init(count)) {
        engine::log("aim-line particles: no memory for %d particles", count);
        return false;
    }
    _capacity = count;
    _front = KWTParticleSystemCircle::createWithTotalParticles(count);
    _back = KWTParticleSystemCircle::createWithTotalParticles(count);
    if (!_front || !_back) return false;
    // The manager keeps its own references because the renderers have no parent until addToParint
    // runs; the destructor gives them back.
    _front->retain();
    _back->retain();
    engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(texture);
    for (KWTParticleSystemCircle* renderer : {_front, _back}) {
        renderer->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
        // A picture that does not load does not fail the set-up.
        if (picture) renderer->setTexture(picture);
    }
    return true;
}

KWTParticleManger* KWTParticleManger::createWithCapacity(int count, const std::string& texture) {
    auto* manager = new (std::nothrow) KWTParticleManger();
    if (!manager) return nullptr;
    if (!manager->initWithCapacity(count, texture)) {
        manager->release();
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

KWTParticleManger* KWTParticleManger::createWithJsonString(const std::string& json) {
    std::string error;
    const Json doc = Json::parse(json, error);
    if (!error.empty() || !doc.is_object()) {
        engine::log("aim-line particle document: %s", error.empty() ? "not a JSON object" : error.c_str());
        return nullptr;
    }
    // json11 gives 0 for a missing or non-numeric member, so a document without maxParticles is
    // refused by the range check.
    const int count = engine::clampedCast<int>(doc["maxParticles"].number_value());
    KWTParticleManger* manager = createWithCapacity(count, kDocumentTexture);
    if (!manager) return nullptr;
    KWTParticleManger& m = *manager;
    const auto field = [&doc](const char* key) { return number(doc, key); };
    m._emitter = engine::readParticleEmitterFields(field);
    m._motion = engine::readParticleGravityFields(field);
    // Spreads the capacity over one lifetime: 200 particles with a life of 4 are born at 50 per
    // second, which keeps the arrays about full.
    m._emissionRate = m._emitter.life > 0.f ? float(m._capacity) / m._emitter.life : 0.f;
    readTable(doc, "sizeChangeLaw", m._sizeLaw);
    readTable(doc, "spinChangeLaw", m._spinLaw);
    readTable(doc, "colorAChangeLaw", m._alphaLaw);
    m._moveType = doc["moveType"].int_value();
    m._moveTime = number(doc, "moveTime");
    m._radius = number(doc, "radius");
    m._len = number(doc, "len");
    m._turns = number(doc, "turnsNumber");
    // Comes last because the sweep is worked out from _moveTime, _radius, _len and _turns.
    if (m._moveType != 0) m.startMoveAnim();
    return manager;
}

KWTParticleManger* KWTParticleManger::createWithAll(int count, float radius, float len, float turns) {
    KWTParticleManger* manager = createWithCapacity(count, kLineTexture);
    if (!manager) return nullptr;
    KWTParticleManger& m = *manager;
    m._emissionRate = float(count);
    m._emitter.life = 1.f;
    m._emitter.posVar = engine::Vec2(5, 5);
    m._emitter.startSize = m._emitter.endSize = 10.f;
    m._emitter.startColor = engine::Color4F(0.76f, 0.25f, 0.12f, 1.f);
    m._emitter.endColor = engine::Color4F(0.f, 0.f, 0.f, 1.f);
    m._motion.radialAccel = 2.f;
    m._motion.radialAccelVar = 2.f;
    m._radius = radius;
    m._len = len;
    m._turns = turns;
    // One turn is 2 * pi * radius along x, the length of a full wave in updatePostionAndParticles.
    // Radius 10 and 3 turns reach x = 188.5 and pass through three front and three back halves.
    const engine::Vec2 far(radius * 2.f * kPi * turns, len);
    // Moves out in 4 seconds with an eased start and back in 4 more, so the loop closes without a
    // jump.
    manager->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseIn::create(engine::MoveTo::create(4.f, far), 2.f),
                                 engine::MoveTo::create(4.f, engine::Vec2::ZERO))));
    return manager;
}

KWTParticleManger* KWTParticleManger::createWithTotalParticles(int count) {
    KWTParticleManger* manager = createWithCapacity(count, kLineTexture);
    if (!manager) return nullptr;
    KWTParticleManger& m = *manager;
    m._emissionRate = float(count) / 10.f;
    m._emitter.life = 10.f;
    m._emitter.posVar = engine::Vec2(10, 10);
    m._emitter.startSize = m._emitter.endSize = 10.f;
    m._emitter.startColor = engine::Color4F(0.76f, 0.25f, 0.12f, 1.f);
    m._emitter.endColor = engine::Color4F(0.f, 0.f, 0.f, 1.f);
    m._motion.speed = 60.f;
    return manager;
}

void KWTParticleManger::addToParint(engine::Node* front, engine::Node* back) {
    if (front) {
        front->addChild(this);
        front->addChild(_front);
    }
    if (back) back->addChild(_back);
    // The snapshots already contain the emitter's position, so the renderers stay at their
    // parents' origin. For the halves to line up, both parents need matching coordinates.
    _front->setPosition(engine::Vec2::ZERO);
    _back->setPosition(engine::Vec2::ZERO);
}

void KWTParticleManger::startMoveAnim() {
    const float d = _radius * 2.f * kPi * _turns, l = _len;
    // The four types are the two diagonals of a d by l box, each in both directions; 4 reverses 1
    // and 3 reverses 2.
    switch (_moveType) {
        case 1:
            _sweepStart = {0, 0};
            _sweepEnd = {d, l};
            break;
        case 2:
            _sweepStart = {d, 0};
            _sweepEnd = {0, l};
            break;
        case 3:
            _sweepStart = {0, l};
            _sweepEnd = {d, 0};
            break;
        case 4:
            _sweepStart = {d, l};
            _sweepEnd = {0, 0};
            break;
        default:
            return;
    }
    // MoveTo starts from wherever the node is, so the start is set first, and Place restores it
    // after each pass.
    setPosition(_sweepStart);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(_moveTime, _sweepEnd), engine::Place::create(_sweepStart))));
}

void KWTParticleManger::copyParticle(engine::ParticleData& target, int targetIndex,
                                     const engine::ParticleData& source, int sourceIndex) {
    target.copyParticleFrom(targetIndex, source, sourceIndex);
}

// Both sets of arrays have to move together, or a particle would go on with another one's
// percentages and birth values.
void KWTParticleManger::copyOwn(int dst, int src) {
    copyParticle(_particles, dst, _particles, src);
    _expansion.copyParticle(dst, src);
}

void KWTParticleManger::addParticles(int count) {
    // Pausing stops births only; update still moves and removes the live particles.
    if (_paused || count <= 0) return;
    const int start = _particleCount;
    // count is cut to the capacity before the addition, so a huge request cannot overflow. With 90
    // of 100 alive, a request for 50 ends at 100 and gives 10 births.
    const int end = std::min(_capacity, start + std::min(count, _capacity));
    if (end <= start) return;
    _particleCount = end;
    // One seed serves the whole batch and each r() advances it, so adding or reordering a draw
    // changes the values drawn after it.
    uint32_t seed = uint32_t(std::rand());
    auto r = [&seed]() { return engine::ParticleSystem::randomMinus1To1(seed); };
    auto clamp01 = [](float v) { return std::min(1.f, std::max(0.f, v)); };
    auto& d = _particles;
    auto& e = _expansion;
    const engine::Vec2 origin = getPosition();
    for (int i = start; i < end; ++i) {
        const size_t k = size_t(i);
        const float life = std::max(0.f, _emitter.life + _emitter.lifeVar * r());
        d.timeToLive[k] = e.life[k] = life;
        e.percent[k] = 0.f;
        // A zero life would divide by zero: such a particle goes at the next frame.
        e.percentRate[k] = life > 0.f ? 100.f / life : 0.f;
        auto perSecond = [life](float change) { return life > 0.f ? change / life : 0.f; };
        d.posx[k] = _emitter.posVar.x * r();
        d.posy[k] = _emitter.posVar.y * r();
        const float sr = clamp01(_emitter.startColor.r + _emitter.startColorVar.r * r());
        const float sg = clamp01(_emitter.startColor.g + _emitter.startColorVar.g * r());
        const float sb = clamp01(_emitter.startColor.b + _emitter.startColorVar.b * r());
        const float sa = clamp01(_emitter.startColor.a + _emitter.startColorVar.a * r());
        const float er = clamp01(_emitter.endColor.r + _emitter.endColorVar.r * r());
        const float eg = clamp01(_emitter.endColor.g + _emitter.endColorVar.g * r());
        const float eb = clamp01(_emitter.endColor.b + _emitter.endColorVar.b * r());
        const float ea = clamp01(_emitter.endColor.a + _emitter.endColorVar.a * r());
        d.colorR[k] = e.startR[k] = sr;
        d.colorG[k] = e.startG[k] = sg;
        d.colorB[k] = e.startB[k] = sb;
        d.colorA[k] = e.startA[k] = sa;
        // The expansion keeps the whole change from start to end, for values shaped by a table;
        // the particle arrays keep the change per second, for values added up frame by frame.
        // Alpha from 1 to 0 over 4 seconds is -1 here and -0.25 there.
        e.deltaR[k] = er - sr;
        e.deltaG[k] = eg - sg;
        e.deltaB[k] = eb - sb;
        e.deltaA[k] = ea - sa;
        d.deltaColorR[k] = perSecond(er - sr);
        d.deltaColorG[k] = perSecond(eg - sg);
        d.deltaColorB[k] = perSecond(eb - sb);
        d.deltaColorA[k] = perSecond(ea - sa);
        const float size = std::max(0.f, _emitter.startSize + _emitter.startSizeVar * r());
        d.size[k] = size;
        // An endSize of exactly -1 keeps the birth size, and no random number is drawn for it.
        d.deltaSize[k] =
            _emitter.endSize == -1.f ? 0.f : perSecond(std::max(0.f, _emitter.endSize + _emitter.endSizeVar * r()) - size);
        const float rotation = _emitter.startSpin + _emitter.startSpinVar * r();
        const float endRotation = _emitter.endSpin + _emitter.endSpinVar * r();
        d.rotation[k] = e.startRotation[k] = rotation;
        e.deltaRotation[k] = endRotation - rotation;
        d.deltaRotation[k] = perSecond(endRotation - rotation);
        // The emitter's position at birth stays with the particle and is added when the ribbon is
        // split, so a moving emitter leaves its older particles behind as a trail.
        d.startPosX[k] = origin.x;
        d.startPosY[k] = origin.y;
        d.modeA.radialAccel[k] = _motion.radialAccel + _motion.radialAccelVar * r();
        d.modeA.tangentialAccel[k] = _motion.tangentialAccel + _motion.tangentialAccelVar * r();
        const float a = engine::degreesToRadians(_launchAngleBase + _emitter.angleVar * r());
        // The base comes from update, 5 for a moving emitter and 0 for a resting one. A negative
        // sum launches the particle the opposite way.
        const float s = _launchSpeedBase + _motion.speedVar * r();
        d.modeA.dirX[k] = std::cos(a) * s;
        d.modeA.dirY[k] = std::sin(a) * s;
        // Node rotation runs clockwise while atan2 runs counter-clockwise, hence the minus: a
        // launch along (1, 1) gives -45 degrees.
        if (_rotationIsDir)
            d.rotation[k] = e.startRotation[k] =
                -engine::radiansToDegrees(std::atan2(d.modeA.dirY[k], d.modeA.dirX[k]));
    }
}

void KWTParticleManger::update(float dt) {
    // A hidden manager freezes its particles, but the split at the end still passes them on.
    if (isVisible()) {
        auto& d = _particles;
        auto& e = _expansion;
        if (_emissionRate != 0.f) {
            // Compared before _lastPosition is refreshed; in the other order the emitter would
            // always seem at rest.
            if (getPosition() == _lastPosition) {
                _launchAngleBase = 0.f;
                _launchSpeedBase = 0.f;
            } else {
                _launchSpeedBase = 5.f;
            }
            _lastPosition = getPosition();
            // Time is saved up only while there is room, so a full set does not build up a burst
            // for later.
            if (_particleCount < _capacity) {
                _emitCounter += dt;
                if (_emitCounter < 0.f) _emitCounter = 0.f;
            }
            const int count =
                engine::clampedCast<int>(std::min(float(_capacity - _particleCount), _emitCounter * _emissionRate));
            addParticles(count);
            // Takes off the time of the whole births and keeps the rest: at 10 per second, 0.25
            // seconds earn 2.5, so 2 are born and 0.05 seconds remain. The time is charged even
            // when _paused blocked the births, so resuming releases no backlog.
            _emitCounter -= float(count) / _emissionRate;
        }
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            d.timeToLive[k] -= dt;
            e.percent[k] = std::min(100.f, std::max(0.f, e.percent[k] + dt * e.percentRate[k]));
        }
        // Fills each gap with the last live particle, so the order is not kept. With 5 particles
        // of which 1, 3 and 4 are dead, i = 1 first trims 4 and 3 from the end, then copies 2 into
        // slot 1 and leaves 2 alive.
        for (int i = 0; i < _particleCount; ++i) {
            if (d.timeToLive[size_t(i)] > 0.f) continue;
            int last = _particleCount - 1;
            while (last > i && d.timeToLive[size_t(last)] <= 0.f) {
                --_particleCount;
                --last;
            }
            if (last > i) copyOwn(i, last);
            --_particleCount;
        }
        for (int i = 0; i < _particleCount; ++i) {
            const size_t k = size_t(i);
            double rx = 0.0, ry = 0.0;
            const double x = d.posx[k], y = d.posy[k];
            const double length = std::sqrt(x * x + y * y);
            // Too close to the origin the direction stays zero, which avoids the division and
            // drops the radial and tangential pulls.
            if (length >= 2e-37) {
                rx = x / length;
                ry = y / length;
            }
            const double radial = d.modeA.radialAccel[k], tangential = d.modeA.tangentialAccel[k];
            // (rx, ry) points away from the emitter's position at birth and (-ry, rx) is
            // perpendicular to it. At (3, 4) the direction is (0.6, 0.8), so a tangential pull of
            // 10 acts as (-8, 6) before the scaling by 0.8 and dt.
            d.modeA.dirX[k] += float(0.8 * dt * (radial * rx - tangential * ry + _motion.gravity.x));
            d.modeA.dirY[k] += float(0.8 * dt * (radial * ry + tangential * rx + _motion.gravity.y));
            // The velocity just updated moves the particle; swapping the two steps would change
            // the paths.
            d.posx[k] += d.modeA.dirX[k] * dt;
            d.posy[k] += d.modeA.dirY[k] * dt;
            const size_t p = percentIndex(e.percent[k]);
            d.colorR[k] += d.deltaColorR[k] * dt;
            d.colorG[k] += d.deltaColorG[k] * dt;
            d.colorB[k] += d.deltaColorB[k] * dt;
            // The table entry is a percentage of the whole change: from alpha 1 to 0, an entry of
            // 50 gives 0.5. The factories that read no document leave the tables at zero, so alpha
            // and rotation keep their birth values there.
            d.colorA[k] = e.startA[k] + _alphaLaw[p] * 0.01f * e.deltaA[k];
            d.size[k] = std::max(0.f, d.size[k] + d.deltaSize[k] * dt);
            d.rotation[k] = e.startRotation[k] + _spinLaw[p] * 0.01f * e.deltaRotation[k];
        }
    }
    updatePostionAndParticles();
}

void KWTParticleManger::updatePostionAndParticles() {
    const auto& d = _particles;
    // Half a wave along x, so the phase b counts half waves: with radius 10, x = 15.7 gives 0.5,
    // in front, and x = 47.1 gives 1.5, behind.
    const float wave = _radius * kPi;
    int front = 0, back = 0;
    for (int i = 0; i < _particleCount; ++i) {
        const size_t k = size_t(i);
        const float x = d.posx[k] + d.startPosX[k];
        const float y = d.posy[k] + d.startPosY[k];
        // Phase along the wave, 0 to 2; a wave of no radius keeps every particle in front.
        float b = wave != 0.f ? std::fmod(x / wave, 2.f) : 0.f;
        if (!std::isfinite(b)) b = 0.f;
        // fmod keeps the sign of x, so -0.5 becomes 1.5 and the pattern continues left of zero.
        if (b < 0.f) b += 2.f;
        // The size factor is 1 at b = 0.5, about 0.83 at the crossings and about 0.67 at b = 1.5,
        // so a particle changes renderer without a jump in size.
        const float factor = (std::sin(b * kPi) + 5.f) * 0.1666667f;
        engine::ParticleData& snapshot = b < 1.f ? _frontSnapshot : _backSnapshot;
        const int slot = b < 1.f ? front++ : back++;
        copyParticle(snapshot, slot, d, i);
        snapshot.posx[size_t(slot)] = x;
        snapshot.posy[size_t(slot)] = y;
        // The scaled size goes into the snapshot only; written back to the live arrays it would
        // shrink the particle further on each frame.
        snapshot.size[size_t(slot)] = d.size[k] * factor;
    }
    // An empty half is handed over too, with a count of 0, instead of leaving the renderer at its
    // last set.
    if (_front) _front->updateParticle(_frontSnapshot, front);
    if (_back) _back->updateParticle(_backSnapshot, back);
}

void KWTParticleManger::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void KWTParticleManger::onExit() {
    unscheduleUpdate();
    Node::onExit();
}
