#pragma once
// The emitter fields every particle document shares, under the same keys:
// property-list dictionaries, the game's JSON particle documents and the
// aim-line manager's. One reader for all of them; number(key) is the
// document's finite number under key, else 0.
#include <string>

#include "engine/base/Types.h"

namespace engine {

struct ParticleEmitterFields {
    float angle = 0.f, angleVar = 0.f;  // "angle", "angleVariance"
    float duration = 0.f;               // "duration"
    // "startColor…", "startColorVariance…", "finishColor…", "finishColorVariance…"
    // with "Red", "Green", "Blue", "Alpha".
    Color4F startColor, startColorVar, endColor, endColorVar;
    Vec2 posVar;  // "sourcePositionVariancex", "…y"
    // "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance"
    float startSpin = 0.f, startSpinVar = 0.f, endSpin = 0.f, endSpinVar = 0.f;
    float life = 0.f, lifeVar = 0.f;  // "particleLifespan", "particleLifespanVariance"
    // "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
    // "finishParticleSizeVariance" (the JSON system sizes by width and height instead).
    float startSize = 0.f, startSizeVar = 0.f, endSize = 0.f, endSizeVar = 0.f;
};

// Gravity-mode motion: "gravityx", "gravityy", "speed", "speedVariance",
// "tangentialAcceleration", "tangentialAccelVariance", "radialAcceleration",
// "radialAccelVariance".
struct ParticleGravityFields {
    Vec2 gravity;
    float speed = 0.f, speedVar = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVar = 0.f;
    float radialAccel = 0.f, radialAccelVar = 0.f;
};

template <class Number>
ParticleEmitterFields readParticleEmitterFields(const Number& number) {
    auto color = [&number](const std::string& prefix) {
        return Color4F(number((prefix + "Red").c_str()), number((prefix + "Green").c_str()),
                       number((prefix + "Blue").c_str()), number((prefix + "Alpha").c_str()));
    };
    ParticleEmitterFields f;
    f.angle = number("angle");
    f.angleVar = number("angleVariance");
    f.duration = number("duration");
    f.startColor = color("startColor");
    f.startColorVar = color("startColorVariance");
    f.endColor = color("finishColor");
    f.endColorVar = color("finishColorVariance");
    f.posVar = Vec2(number("sourcePositionVariancex"), number("sourcePositionVariancey"));
    f.startSpin = number("rotationStart");
    f.startSpinVar = number("rotationStartVariance");
    f.endSpin = number("rotationEnd");
    f.endSpinVar = number("rotationEndVariance");
    f.life = number("particleLifespan");
    f.lifeVar = number("particleLifespanVariance");
    f.startSize = number("startParticleSize");
    f.startSizeVar = number("startParticleSizeVariance");
    f.endSize = number("finishParticleSize");
    f.endSizeVar = number("finishParticleSizeVariance");
    return f;
}

template <class Number>
ParticleGravityFields readParticleGravityFields(const Number& number) {
    ParticleGravityFields g;
    g.gravity = Vec2(number("gravityx"), number("gravityy"));
    g.speed = number("speed");
    g.speedVar = number("speedVariance");
    g.radialAccel = number("radialAcceleration");
    g.radialAccelVar = number("radialAccelVariance");
    g.tangentialAccel = number("tangentialAcceleration");
    g.tangentialAccelVar = number("tangentialAccelVariance");
    return g;
}

}  // namespace engine
