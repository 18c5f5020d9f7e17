#pragma once
// Segment actions of UI-file timelines for what the engine's own actions do not
// cover: rotations along the plain angle difference, the frame index of a
// frame-action sprite, the animated parameters of a particle system, and three
// instants (show a sprite frame, start a sequence of an embedded UI file, play a
// timeline sound). The timeline animation manager builds them per segment.
#include <string>

#include "engine/2d/Node.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace engine {
class ParticleSystem;
class SpriteFrame;
}  // namespace engine

namespace zuvream {

// ---- rotations ------------------------------------------------------------------

// Turns one angle of the target (degrees) from its value at the segment's start
// to the end angle along the plain difference: 350 → 10 turns back through 180.
template <class Self, float (engine::Node::*Get)() const, void (engine::Node::*Set)(float)>
class ZUVAngleTo : public engine::ActionInterval {
public:
    static Self* create(float duration, float angle) {
        auto* a = new Self();
        if (a->initWithDuration(duration, angle)) {
            a->autorelease();
            return a;
        }
        delete a;
        return nullptr;
    }
    bool initWithDuration(float duration, float angle) {
        _end = angle;
        return engine::ActionInterval::initWithDuration(duration);
    }
    engine::ActionInterval* clone() const override { return Self::create(_duration, _end); }
    // No reverse: none.
    engine::ActionInterval* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override {
        engine::ActionInterval::startWithTarget(target);
        _start = (target->*Get)();
        _delta = _end - _start;
    }
    void update(float time) override {
        if (_target) (_target->*Set)(_start + _delta * time);
    }
    float getEndAngle() const { return _end; }

protected:
    float _start = 0.f;
    float _end = 0.f;
    float _delta = 0.f;
};

class ZUVRotateTo : public ZUVAngleTo<ZUVRotateTo, &engine::Node::getRotation, &engine::Node::setRotation> {};
class ZUVRotateXTo
    : public ZUVAngleTo<ZUVRotateXTo, &engine::Node::getRotationSkewX, &engine::Node::setRotationSkewX> {};
class ZUVRotateYTo
    : public ZUVAngleTo<ZUVRotateYTo, &engine::Node::getRotationSkewY, &engine::Node::setRotationSkewY> {};

// ---- frame index ------------------------------------------------------------------

// Counts the frame index of a frame-action sprite from one index to another;
// the index at progress t is from + (to − from)·t truncated toward zero. The
// start is given, not read from the target. Other targets are left alone.
class ZUVFrameIndexTo : public engine::ActionInterval {
public:
    static ZUVFrameIndexTo* create(float duration, int32_t from, int32_t to);
    bool initWithDuration(float duration, int32_t from, int32_t to);
    ZUVFrameIndexTo* clone() const override;
    ZUVFrameIndexTo* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float time) override;

protected:
    int32_t _from = 0;
    int32_t _to = 0;
    float _delta = 0.f;
};

// ---- particle parameters ------------------------------------------------------------

// The node as a particle system, or none.
engine::ParticleSystem* asParticleSystem(engine::Node* node);

// Moves a pair of particle parameters (a value and its variance, or a vector)
// from the target's values at the segment's start to the end pair. Access reads
// and writes the pair; a target that is no particle system is left alone.
template <class Self, class Access>
class ZUVParticlePairTo : public engine::ActionInterval {
public:
    static Self* create(float duration, const engine::Vec2& end) {
        auto* a = new Self();
        if (a->initWithDuration(duration, end)) {
            a->autorelease();
            return a;
        }
        delete a;
        return nullptr;
    }
    bool initWithDuration(float duration, const engine::Vec2& end) {
        _end = end;
        return engine::ActionInterval::initWithDuration(duration);
    }
    engine::ActionInterval* clone() const override { return Self::create(_duration, _end); }
    engine::ActionInterval* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override {
        engine::ActionInterval::startWithTarget(target);
        _system = asParticleSystem(target);
        _start = _system ? Access::get(*_system) : engine::Vec2();
        _delta = _end - _start;
    }
    void update(float time) override {
        if (_target && _system) Access::set(*_system, _start + _delta * time);
    }
    const engine::Vec2& getEnd() const { return _end; }

protected:
    engine::Vec2 _start;
    engine::Vec2 _end;
    engine::Vec2 _delta;
    engine::ParticleSystem* _system = nullptr;
};

// Readers and writers of each animated pair (value, variance) or vector.
namespace particle_pair {
#define ZUV_PARTICLE_PAIR(Name)                                                 \
    struct Name {                                                               \
        static engine::Vec2 get(const engine::ParticleSystem& system);          \
        static void set(engine::ParticleSystem& system, const engine::Vec2& v); \
    }
ZUV_PARTICLE_PAIR(PosVar);
ZUV_PARTICLE_PAIR(Gravity);
ZUV_PARTICLE_PAIR(Speed);
ZUV_PARTICLE_PAIR(Life);
ZUV_PARTICLE_PAIR(StartSize);
ZUV_PARTICLE_PAIR(EndSize);
ZUV_PARTICLE_PAIR(StartSpin);
ZUV_PARTICLE_PAIR(EndSpin);
ZUV_PARTICLE_PAIR(Angle);
ZUV_PARTICLE_PAIR(TangentialAccel);
ZUV_PARTICLE_PAIR(RadialAccel);
ZUV_PARTICLE_PAIR(StartRadius);
ZUV_PARTICLE_PAIR(EndRadius);
ZUV_PARTICLE_PAIR(RotatePerSecond);
#undef ZUV_PARTICLE_PAIR
}  // namespace particle_pair

class ZUVParticlePosVarTo : public ZUVParticlePairTo<ZUVParticlePosVarTo, particle_pair::PosVar> {};
class ZUVGravityTo : public ZUVParticlePairTo<ZUVGravityTo, particle_pair::Gravity> {};
class ZUVParticleSpeedTo : public ZUVParticlePairTo<ZUVParticleSpeedTo, particle_pair::Speed> {};
class ZUVParticleLifeTo : public ZUVParticlePairTo<ZUVParticleLifeTo, particle_pair::Life> {};
class ZUVParticleStartSizeTo : public ZUVParticlePairTo<ZUVParticleStartSizeTo, particle_pair::StartSize> {};
class ZUVParticleEndSizeTo : public ZUVParticlePairTo<ZUVParticleEndSizeTo, particle_pair::EndSize> {};
class ZUVParticleStartSpinTo : public ZUVParticlePairTo<ZUVParticleStartSpinTo, particle_pair::StartSpin> {};
class ZUVParticleEndSpinTo : public ZUVParticlePairTo<ZUVParticleEndSpinTo, particle_pair::EndSpin> {};
class ZUVParticleAngleTo : public ZUVParticlePairTo<ZUVParticleAngleTo, particle_pair::Angle> {};
class ZUVParticleTangentialAccelTo
    : public ZUVParticlePairTo<ZUVParticleTangentialAccelTo, particle_pair::TangentialAccel> {};
class ZUVParticleRadialAccelTo
    : public ZUVParticlePairTo<ZUVParticleRadialAccelTo, particle_pair::RadialAccel> {};
class ZUVParticleStartRadiusTo
    : public ZUVParticlePairTo<ZUVParticleStartRadiusTo, particle_pair::StartRadius> {};
class ZUVParticleEndRadiusTo : public ZUVParticlePairTo<ZUVParticleEndRadiusTo, particle_pair::EndRadius> {};
class ZUVParticleRotatePerSecondTo
    : public ZUVParticlePairTo<ZUVParticleRotatePerSecondTo, particle_pair::RotatePerSecond> {};

// ---- instants -------------------------------------------------------------------------

// Shows the held frame (retained; none allowed) on a sprite target.
class ZUVSetSpriteFrame : public engine::ActionInstant {
public:
    static ZUVSetSpriteFrame* create(engine::SpriteFrame* frame);
    bool initWithSpriteFrame(engine::SpriteFrame* frame);
    ~ZUVSetSpriteFrame() override;
    ZUVSetSpriteFrame* clone() const override;
    ZUVSetSpriteFrame* reverse() const override;
    void update(float time) override;
    engine::SpriteFrame* getSpriteFrame() const { return _frame; }

protected:
    ZUVSetSpriteFrame() = default;
    engine::SpriteFrame* _frame = nullptr;
};

// Plays, or for −1 resets, a sequence of the embedded UI file whose root is the
// target. Ids −1 and −2 stand for that file's auto-play sequence; the action
// keeps the id it resolved them to.
class ZUVAnimation : public engine::ActionInstant {
public:
    static ZUVAnimation* create(int32_t sequenceId);
    bool initWithAnimationId(int32_t sequenceId);
    ZUVAnimation* clone() const override;
    ZUVAnimation* reverse() const override;
    void update(float time) override;
    int32_t getAnimationId() const { return _sequenceId; }

protected:
    ZUVAnimation() = default;
    int32_t _sequenceId = -1;
};

// A timeline sound: played once, not looping, at volume 1 while the engine's
// UI-file audio switch is on. Pitch, pan and gain are kept but not used.
class ZUVSoundEffect : public engine::ActionInstant {
public:
    static ZUVSoundEffect* actionWithSoundFile(const std::string& file, float pitch, float pan, float gain);
    bool initWithSoundFile(const std::string& file, float pitch, float pan, float gain);
    ZUVSoundEffect* clone() const override;
    ZUVSoundEffect* reverse() const override;
    void update(float time) override;
    const std::string& getSoundFile() const { return _soundFile; }

protected:
    ZUVSoundEffect() = default;
    std::string _soundFile;
    float _pitch = 1.f;
    float _pan = 0.f;
    float _gain = 1.f;
};

}  // namespace zuvream
