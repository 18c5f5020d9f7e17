#pragma once
// Easing curves: each maps progress t in [0, 1] to eased progress, 0 at 0 and
// 1 at 1 (elastic and back curves overshoot on the way).
namespace engine {
namespace easing {

float linear(float t);

// Power curves with a rate: t^rate and its mirror.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

float circleIn(float t);
float circleOut(float t);
float circleInOut(float t);

float quadraticIn(float t);
float quadraticOut(float t);
float quadraticInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float quarticIn(float t);
float quarticOut(float t);
float quarticInOut(float t);
float quinticIn(float t);
float quinticOut(float t);
float quinticInOut(float t);

// Overshoots by the classic 1.70158 (in-out: × 1.525).
float backIn(float t);
float backOut(float t);
float backInOut(float t);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// period: seconds of progress per oscillation (0.3 is the usual value).
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

// A cubic Bézier over the progress values p0..p3 (not a timing curve).
float bezier(float t, float p0, float p1, float p2, float p3);

}  // namespace easing
}  // namespace engine
