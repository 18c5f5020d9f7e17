/*
 * Applies timeline segments to their target nodes. Interval actions turn progress into a value at
 * each update: the frame index runs between two given ends, while the particle segments read their
 * start and write their steps through the accessor pairs defined here. Instants ignore the
 * progress value and do their whole effect in update(). Target types are checked where they
 * matter, and an unsuitable target is left unchanged. Factories return autoreleased actions, so
 * whoever keeps one must retain it.
 */
#include "uifile/ZUVKeyframeActions.h"

#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/EngineConfig.h"
#include "uifile/JQFrameActionSprite.h"
#include "uifile/ZUVAnimationManager.h"
#include "engine/base/ClampedCast.h"

namespace zuvream {

namespace {
// Shared ending of the factories: ok is the result of the init call, and a failed object is
// deleted here, so callers see only a ready action or null.
template <class T>
T* autoreleased(T* object, bool ok) {
    if (ok) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}
}  // namespace

// ---- frame index ---------------------------------------------------------------------

ZUVFrameIndexTo* ZUVFrameIndexTo::create(float duration, int32_t from, int32_t to) {
    auto* a = new ZUVFrameIndexTo();
    return autoreleased(a, a->initWithDuration(duration, from, to));
}

bool ZUVFrameIndexTo::initWithDuration(float duration, int32_t from, int32_t to) {
    _from = from;
    _to = to;
    // Converting before subtracting avoids int32 overflow when the two ends are far apart, at the
    // cost of float rounding for indexes beyond 2^24.
    _delta = static_cast<float>(to) - static_cast<float>(from);
    return engine::ActionInterval::initWithDuration(duration);
}

ZUVFrameIndexTo* ZUVFrameIndexTo::clone() const {
    return create(_duration, _from, _to);
}

ZUVFrameIndexTo* ZUVFrameIndexTo::reverse() const {
    // A counting segment cannot be reversed; unlike the instants below, it answers null, which
    // callers have to expect.
    return nullptr;
}

void ZUVFrameIndexTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
}

void ZUVFrameIndexTo::update(float time) {
    auto* sprite = dynamic_cast<JQFrameActionSprite*>(_target);
    if (!sprite) return;
    // From 3 to 7 at progress 0.6 the sum is 5.4, so index 5 is set. An easing that overshoots
    // goes past the end: progress 1.25 gives 8.
    sprite->setFrameIndex(engine::clampedCast<int32_t>(static_cast<float>(_from) + _delta * time));
}

// ---- particle parameters ----------------------------------------------------------------

engine::ParticleSystem* asParticleSystem(engine::Node* node) {
    // Lives here because the header only forward-declares ParticleSystem, and dynamic_cast needs
    // the full type. A null node answers null.
    return dynamic_cast<engine::ParticleSystem*>(node);
}

namespace particle_pair {
// Packs two scalar parameters into one vector, the value in x and its variance in y, so a single
// segment moves both at the same progress. End pairs handed to these segments must use the same
// order.
#define ZUV_PARTICLE_PAIR_BY(Name, getA, getB, setA, setB)             \
    engine::Vec2 Name::get(const engine::ParticleSystem& s) {          \
        return {s.getA(), s.getB()};                                   \
    }                                                                  \
    void Name::set(engine::ParticleSystem& s, const engine::Vec2& v) { \
        s.setA(v.x);                                                   \
        s.setB(v.y);                                                   \
    }

// These two are vectors already, so x and y are the two axes here and not a value with its
// variance.
engine::Vec2 PosVar::get(const engine::ParticleSystem& s) {
    return s.getPosVar();
}
void PosVar::set(engine::ParticleSystem& s, const engine::Vec2& v) {
    s.setPosVar(v);
}
engine::Vec2 Gravity::get(const engine::ParticleSystem& s) {
    return s.getGravity();
}
void Gravity::set(engine::ParticleSystem& s, const engine::Vec2& v) {
    s.setGravity(v);
}
// Arguments go getter of the value, getter of the variance, then the setters in the same order; a
// swap would exchange x and y on one side only.
ZUV_PARTICLE_PAIR_BY(Speed, getSpeed, getSpeedVar, setSpeed, setSpeedVar)
ZUV_PARTICLE_PAIR_BY(Life, getLife, getLifeVar, setLife, setLifeVar)
ZUV_PARTICLE_PAIR_BY(StartSize, getStartSize, getStartSizeVar, setStartSize, setStartSizeVar)
ZUV_PARTICLE_PAIR_BY(EndSize, getEndSize, getEndSizeVar, setEndSize, setEndSizeVar)
ZUV_PARTICLE_PAIR_BY(StartSpin, getStartSpin, getStartSpinVar, setStartSpin, setStartSpinVar)
ZUV_PARTICLE_PAIR_BY(EndSpin, getEndSpin, getEndSpinVar, setEndSpin, setEndSpinVar)
ZUV_PARTICLE_PAIR_BY(Angle, getAngle, getAngleVar, setAngle, setAngleVar)
ZUV_PARTICLE_PAIR_BY(TangentialAccel, getTangentialAccel, getTangentialAccelVar, setTangentialAccel,
                     setTangentialAccelVar)
ZUV_PARTICLE_PAIR_BY(RadialAccel, getRadialAccel, getRadialAccelVar, setRadialAccel, setRadialAccelVar)
ZUV_PARTICLE_PAIR_BY(StartRadius, getStartRadius, getStartRadiusVar, setStartRadius, setStartRadiusVar)
ZUV_PARTICLE_PAIR_BY(EndRadius, getEndRadius, getEndRadiusVar, setEndRadius, setEndRadiusVar)
ZUV_PARTICLE_PAIR_BY(RotatePerSecond, getRotatePerSecond, getRotatePerSecondVar, setRotatePerSecond,
                     setRotatePerSecondVar)
#undef ZUV_PARTICLE_PAIR_BY
}  // namespace particle_pair

// ---- ZUVSetSpriteFrame --------------------------------------------------------------------

ZUVSetSpriteFrame* ZUVSetSpriteFrame::create(engine::SpriteFrame* frame) {
    auto* a = new ZUVSetSpriteFrame();
    return autoreleased(a, a->initWithSpriteFrame(frame));
}

bool ZUVSetSpriteFrame::initWithSpriteFrame(engine::SpriteFrame* frame) {
    // Retaining before releasing lets the action be initialized again with the frame it already
    // holds.
    if (frame) frame->retain();
    engine::safeRelease(_frame);
    _frame = frame;
    return true;
}

ZUVSetSpriteFrame::~ZUVSetSpriteFrame() {
    engine::safeRelease(_frame);
}

ZUVSetSpriteFrame* ZUVSetSpriteFrame::clone() const {
    // The copy takes its own reference to the same frame, so either action may be destroyed first.
    return create(_frame);
}

ZUVSetSpriteFrame* ZUVSetSpriteFrame::reverse() const {
    // An instant has no start value to return to, so played backwards it shows the same frame.
    return clone();
}

void ZUVSetSpriteFrame::update(float) {
    // The target is looked at only now, so the action can be built before its sprite is known.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(_target)) sprite->setSpriteFrame(_frame);
}

// ---- ZUVAnimation -------------------------------------------------------------------------

ZUVAnimation* ZUVAnimation::create(int32_t sequenceId) {
    auto* a = new ZUVAnimation();
    return autoreleased(a, a->initWithAnimationId(sequenceId));
}

bool ZUVAnimation::initWithAnimationId(int32_t sequenceId) {
    _sequenceId = sequenceId;
    return true;
}

ZUVAnimation* ZUVAnimation::clone() const {
    return create(_sequenceId);
}

ZUVAnimation* ZUVAnimation::reverse() const {
    return clone();
}

void ZUVAnimation::update(float) {
    // Without an animation manager for the target nothing happens, and the id stays unresolved for
    // a later run.
    ZUVAnimationManager* manager = ZUVAnimationManager::fromNode(_target);
    if (!manager) return;
    // Overwrites the member: with id -2 and auto-play sequence 4, this run and later ones use 4,
    // even on another target. A clone made before the first run still holds -2, one made
    // afterwards holds 4.
    if (_sequenceId == -1 || _sequenceId == -2) _sequenceId = manager->getAutoPlaySequenceId();
    // Still -1 after the lookup means the manager reports -1 as its auto-play sequence, so the
    // status is refreshed instead of a sequence being run.
    if (_sequenceId == -1) {
        manager->refreshStatusOnFirstFream(-1, 0.f);
    } else {
        manager->runAnimationsForSequenceIdTweenDuration(_sequenceId, 0.f, nullptr);
    }
}

// ---- ZUVSoundEffect -------------------------------------------------------------------------

ZUVSoundEffect* ZUVSoundEffect::actionWithSoundFile(const std::string& file, float pitch, float pan,
                                                    float gain) {
    auto* a = new ZUVSoundEffect();
    return autoreleased(a, a->initWithSoundFile(file, pitch, pan, gain));
}

bool ZUVSoundEffect::initWithSoundFile(const std::string& file, float pitch, float pan, float gain) {
    _soundFile = file;
    _pitch = pitch;
    _pan = pan;
    _gain = gain;
    return true;
}

ZUVSoundEffect* ZUVSoundEffect::clone() const {
    // Passes on all four settings, including those that playback does not read, so a copy reports
    // the same data as its source.
    return actionWithSoundFile(_soundFile, _pitch, _pan, _gain);
}

ZUVSoundEffect* ZUVSoundEffect::reverse() const {
    return clone();
}

void ZUVSoundEffect::update(float) {
    // The switch is read at play time, so changing it also affects actions built earlier. Each
    // update call starts the sound anew.
    if (engine::EngineConfig::getCCBAudioEnable()) engine::AudioEngine::play2d(_soundFile, false, 1.0f);
}

}  // namespace zuvream
