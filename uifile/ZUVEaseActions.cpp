/*
 * Reshapes a segment's progress before passing it to the wrapped action, either as an instant jump
 * or along a cubic timing curve. For the curve, update() hands time to bezierByTime, which asks
 * cardano for the parameter s where X(s) equals time and then evaluates Y(s). Nothing is cached
 * between updates, so new control numbers take effect at the next one. The create functions return
 * autoreleased objects, or null when the base class refuses the action.
 */
#include "uifile/ZUVEaseActions.h"

#include <cmath>

namespace zuvream {

namespace {
constexpr float kThird = 0.33333334f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kFourPi = 12.566371f;
// Below this the cubic term of X(s) counts as gone.
constexpr float kDegenerate = 1e-6f;

bool inRange(float r) {
    return r >= 0.f && r <= 1.f;
}

// A root cut to four decimals toward zero.
float cutRoot(float r) {
    // Cutting also pulls roots just outside the range back in: -0.00003 becomes zero and 1.00004
    // becomes 1, so inRange accepts them.
    return static_cast<float>(std::trunc(r * 10000.f) / 10000.0);
}

// X(s) = t when the cubic term is 0: a·s² + b·s − t = 0 with a = 3·x2 − 6·x1,
// b = 3·x1. Answers the root inside [0, 1], else the nearer end.
float solveQuadratic(float x1, float x2, float t) {
    // With x1 = 0 and x2 = 1/3, a is 1 and b is 0; t = 0.25 then gives a root of 1 and s = 0.5.
    const float a = 3.f * x2 - 6.f * x1;
    const float b = 3.f * x1;
    if (std::fabs(a) < kDegenerate) {
        if (std::fabs(b) < kDegenerate) return t;
        return t / b;
    }
    float disc = b * b + 4.f * a * t;
    // Rounding can push a discriminant near zero below it, and the square root would then be
    // not-a-number.
    if (disc < 0.f) disc = 0.f;
    const float root = std::sqrt(disc);
    const float r1 = (-b + root) / (2.f * a);
    const float r2 = (-b - root) / (2.f * a);
    if (inRange(r1)) return r1;
    if (inRange(r2)) return r2;
    return r1 < 0.f ? 0.f : 1.f;
}
}  // namespace

// ---- ZUVEaseInstant ---------------------------------------------------------------

ZUVEaseInstant* ZUVEaseInstant::create(engine::ActionInterval* action) {
    auto* ease = new ZUVEaseInstant();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

ZUVEaseInstant* ZUVEaseInstant::clone() const {
    return create(_inner->clone());
}

ZUVEaseInstant* ZUVEaseInstant::reverse() const {
    engine::ActionInterval* inner = reversedInner();
    return inner ? create(inner) : nullptr;
}

void ZUVEaseInstant::update(float time) {
    _inner->update(time < 0.f ? 0.f : 1.f);
}

// ---- EaseBezierByTimeAction ----------------------------------------------------------

EaseBezierByTimeAction* EaseBezierByTimeAction::create(engine::ActionInterval* action) {
    auto* ease = new EaseBezierByTimeAction();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

void EaseBezierByTimeAction::setBezierParamer(float x1, float y1, float x2, float y2) {
    _x1 = x1;
    _y1 = y1;
    _x2 = x2;
    _y2 = y2;
}

EaseBezierByTimeAction* EaseBezierByTimeAction::clone() const {
    if (!_inner) return nullptr;
    EaseBezierByTimeAction* copy = create(_inner->clone());
    // create leaves the default numbers in place, so the copy needs its own set.
    if (copy) copy->setBezierParamer(_x1, _y1, _x2, _y2);
    return copy;
}

EaseBezierByTimeAction* EaseBezierByTimeAction::reverse() const {
    engine::ActionInterval* inner = reversedInner();
    EaseBezierByTimeAction* r = inner ? create(inner) : nullptr;
    if (r) r->setBezierParamer(_y2, _x2, _y1, _x1);
    return r;
}

void EaseBezierByTimeAction::update(float time) {
    _inner->update(bezierByTime(_x1, _y1, _x2, _y2, time));
}

// ---- the timing curve ------------------------------------------------------------------

float crt(float v) {
    // pow gives not-a-number for a negative base with a fractional exponent, so the sign is taken
    // out first: -8 gives -2.
    if (v < 0.f) return -static_cast<float>(std::pow(static_cast<double>(-v), 1.0 / 3.0));
    return static_cast<float>(std::pow(static_cast<double>(v), 1.0 / 3.0));
}

float max(float a, float b) {
    return a > b ? a : b;
}

float cardano(float x1, float x2, float t) {
    if (std::fabs(3.f * x1 - 3.f * x2 + 1.f) < kDegenerate) return solveQuadratic(x1, x2, t);

    // Divides X(s) - t = 0 by its cubic factor to get s³ + a·s² + b·s + c = 0. For x1 = 0, x2 = 1,
    // t = 0.5, k is 0.5, a is -1.5, b is 0 and c is 0.25.
    const float k = 1.f / (3.f * x2 - 3.f * x1 - 1.f);
    const float a = (6.f * x1 - 3.f * x2) * k;
    const float b = (-3.f * x1) * k;
    const float c = t * k;
    // Substituting s = z - a/3 removes the square term and leaves z³ + p·z + q = 0; a3 undoes the
    // shift at the end. The sign of disc tells three distinct real roots, a repeated root or a
    // single real root apart.
    const float p = (3.f * b - a * a) * kThird;
    const float p3 = p * kThird;
    const float q = (2.f * a * a * a - 9.f * a * b + 27.f * c) / 27.f;
    const float q2 = q * 0.5f;
    const float disc = q2 * q2 + p3 * p3 * p3;
    const float a3 = a * kThird;

    if (disc < 0.f) {
        // A negative disc requires a negative p, so m and r are positive and the division below is
        // valid.
        const float m = (-p) * kThird;
        const float r = std::sqrt(m * m * m);
        float cosPhi = static_cast<float>(-static_cast<double>(q) / (2.0 * static_cast<double>(r)));
        // Rounding may carry the cosine slightly past ±1, where acos has no answer.
        if (cosPhi < -1.f) cosPhi = -1.f;
        if (cosPhi > 1.f) cosPhi = 1.f;
        const float phi = std::acos(cosPhi);
        const float t1 = 2.f * crt(r);
        const float r1 = cutRoot(t1 * std::cos(phi * kThird) - a3);
        const float r2 = cutRoot(t1 * std::cos((phi + kTwoPi) * kThird) - a3);
        const float r3 = cutRoot(t1 * std::cos((phi + kFourPi) * kThird) - a3);
        // Takes the largest root in range. For x1 = 0, x2 = 1, t = 0.5 the candidates are about
        // 1.366, -0.366 and 0.5, so r3 is returned. r3 is also the answer when none is in range.
        if (inRange(r1)) {
            float best = r1;
            if (inRange(r2)) best = max(best, r2);
            if (inRange(r3)) best = max(best, r3);
            return best;
        }
        if (inRange(r2)) return inRange(r3) ? max(r2, r3) : r2;
        return r3;
    }
    if (disc == 0.f) {
        // The roots are 2u and the double root -u, before the shift. For x1 = 0, x2 = 1, t = 0, u
        // is 0.5, r1 is 1.5 and r2 is 0, so 0 is returned.
        const float u = q2 < 0.f ? crt(-q2) : -crt(q2);
        const float r1 = 2.f * u - a3;
        const float r2 = -u - a3;
        if (!inRange(r1)) return r2;
        return inRange(r2) ? max(r1, r2) : r1;
    }
    const float sd = std::sqrt(disc);
    return crt(sd - q2) - crt(sd + q2) - a3;
}

float bezierByTime(float x1, float y1, float x2, float y2, float t) {
    const float s = cardano(x1, x2, t);
    // The cubic Y polynomial in factored form, with ends fixed at 0 and 1. The result may leave
    // that range: s = 0.5, y1 = 0, y2 = 3 gives 1.25.
    const float y = s * (3.f * (1.f - s) * (y1 + s * (y2 - y1)) + s * s);
    return std::isfinite(y) ? y : t;
}

}  // namespace zuvream
