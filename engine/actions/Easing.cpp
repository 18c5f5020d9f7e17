/*
 * Computes easing curves as stateless functions of progress. Most families define an in-curve; the
 * out form is that curve turned around, 1 - in(1 - t), and the in-out form usually goes through
 * mirrorInOut, so changing an in-curve often changes its in-out form too.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine {
namespace easing {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// In-out from an in-curve: the first half speeds up, the second mirrors it.
template <class In>
float mirrorInOut(float t, In in) {
    // Both halves meet at 0.5 as long as in(1) is 1. With quadraticIn, 0.25 gives 0.5 * 0.25 =
    // 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    if (t < 0.5f) return 0.5f * in(2.f * t);
    return 1.f - 0.5f * in(2.f - 2.f * t);
}

float powerIn(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
}  // namespace

float linear(float t) {
    return t;
}

float rateIn(float t, float rate) {
    return std::pow(t, rate);
}

float rateOut(float t, float rate) {
    // A zero rate would divide by zero, so it counts as already finished.
    return rate == 0.f ? 1.f : std::pow(t, 1.f / rate);
}

float rateInOut(float t, float rate) {
    return mirrorInOut(t, [rate](float x) { return std::pow(x, rate); });
}

float sineIn(float t) {
    return 1.f - std::cos(t * kPi * 0.5f);
}

float sineOut(float t) {
    return std::sin(t * kPi * 0.5f);
}

float sineInOut(float t) {
    return 0.5f * (1.f - std::cos(kPi * t));
}

float exponentialIn(float t) {
    // The power alone gives 2^-10, about 0.001, at t = 0; the test makes the start exactly 0.
    return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
}

float exponentialOut(float t) {
    return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
}

float exponentialInOut(float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return mirrorInOut(t, [](float x) { return std::pow(2.f, 10.f * (x - 1.f)); });
}

float circleIn(float t) {
    // fmax keeps the root real when t lies outside 0 to 1: at 1.2 the difference is -0.44, and the
    // result stays 1.
    return 1.f - std::sqrt(std::fmax(0.f, 1.f - t * t));
}

float circleOut(float t) {
    const float u = t - 1.f;
    return std::sqrt(std::fmax(0.f, 1.f - u * u));
}

float circleInOut(float t) {
    return mirrorInOut(t, circleIn);
}

float quadraticIn(float t) {
    return powerIn(t, 2);
}
float quadraticOut(float t) {
    return 1.f - powerIn(1.f - t, 2);
}
float quadraticInOut(float t) {
    return mirrorInOut(t, quadraticIn);
}

float cubicIn(float t) {
    return powerIn(t, 3);
}
float cubicOut(float t) {
    return 1.f - powerIn(1.f - t, 3);
}
float cubicInOut(float t) {
    return mirrorInOut(t, cubicIn);
}

float quarticIn(float t) {
    return powerIn(t, 4);
}
float quarticOut(float t) {
    return 1.f - powerIn(1.f - t, 4);
}
float quarticInOut(float t) {
    return mirrorInOut(t, quarticIn);
}

float quinticIn(float t) {
    return powerIn(t, 5);
}
float quinticOut(float t) {
    return 1.f - powerIn(1.f - t, 5);
}
float quinticInOut(float t) {
    return mirrorInOut(t, quinticIn);
}

float backIn(float t) {
    const float s = kBackOvershoot;
    // Dips below 0 until t passes s / (s + 1), about 0.63; at 0.5 it is about -0.088.
    return t * t * ((s + 1.f) * t - s);
}

float backOut(float t) {
    const float s = kBackOvershoot;
    const float u = t - 1.f;
    return u * u * ((s + 1.f) * u + s) + 1.f;
}

float backInOut(float t) {
    // mirrorInOut halves the curve's height. The larger s deepens the dip from about 0.1 to 0.2,
    // so the halved curve still dips by about 0.1, as backIn does.
    const float s = kBackOvershoot * 1.525f;
    return mirrorInOut(t, [s](float x) { return x * x * ((s + 1.f) * x - s); });
}

float bounceOut(float t) {
    // Four parabolic arcs, each lower than the last.
    const float k = 7.5625f;
    // k is 2.75 squared, so this arc reaches exactly 1 at t = 1 / 2.75. The later arcs also start
    // and end at 1, with low points of 0.75, 0.9375 and 0.984375; changing one constant alone
    // breaks the joins.
    if (t < 1.f / 2.75f) return k * t * t;
    if (t < 2.f / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return k * u * u + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return k * u * u + 0.984375f;
}

float bounceIn(float t) {
    return 1.f - bounceOut(1.f - t);
}

float bounceInOut(float t) {
    return mirrorInOut(t, bounceIn);
}

float elasticIn(float t, float period) {
    // The ends are returned exactly, since the formula leaves a remainder of up to 2^-10 at t = 0.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    if (period <= 0.f) period = 0.3f;
    // A quarter period of shift puts the sine at -1 when t = 1, so the curve arrives at 1.
    const float s = period / 4.f;
    const float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * kPi / period);
}

float elasticOut(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    if (period <= 0.f) period = 0.3f;
    const float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) + 1.f;
}

float elasticInOut(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    if (period <= 0.f) period = 0.3f * 1.5f;
    return mirrorInOut(t, [period](float x) { return elasticIn(x, period); });
}

float bezier(float t, float p0, float p1, float p2, float p3) {
    const float u = 1.f - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3.f * t * u * u * p1 + 3.f * t * t * u * p2 + t * t * t * p3;
}

}  // namespace easing
}  // namespace engine
