#pragma once
// Ease actions: wrap an interval action and reshape its progress with an
// easing curve (see Easing.h). The inner action is retained; its duration is
// the ease's. Reversing an "In" ease gives the "Out" ease of the reversed inner
// action and the other way round; "InOut" stays "InOut".
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    ActionInterval* getInnerAction() const { return _inner; }

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Passes t through unchanged; subclasses reshape it.
    void update(float time) override;

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);
    // The inner action reversed, or none.
    ActionInterval* reversedInner() const;

    ActionInterval* _inner = nullptr;
};

// An ease with a fixed curve; Self names the concrete class.
template <class Self, float (*Curve)(float)>
class EaseCurveAction : public ActionEase {
public:
    static Self* create(ActionInterval* action) {
        auto* ease = new Self();
        if (ease->initWithAction(action)) {
            ease->autorelease();
            return ease;
        }
        delete ease;
        return nullptr;
    }
    ActionEase* clone() const override { return Self::create(_inner->clone()); }
    void update(float time) override { _inner->update(Curve(time)); }
};

// An ease with one parameter (rate or period); Self names the concrete class.
template <class Self, float (*Curve)(float, float)>
class EaseParamAction : public ActionEase {
public:
    static Self* create(ActionInterval* action, float param) {
        auto* ease = new Self();
        if (ease->initWithAction(action)) {
            ease->_param = param;
            ease->autorelease();
            return ease;
        }
        delete ease;
        return nullptr;
    }
    ActionEase* clone() const override { return Self::create(_inner->clone(), _param); }
    void update(float time) override { _inner->update(Curve(time, _param)); }

protected:
    float _param = 0.f;
};

// ---- rate: t to the power rate ----------------------------------------------------
class EaseIn : public EaseParamAction<EaseIn, easing::rateIn> {
public:
    float getRate() const { return _param; }
    void setRate(float rate) { _param = rate; }
    ActionEase* reverse() const override;
};
class EaseOut : public EaseParamAction<EaseOut, easing::rateOut> {
public:
    float getRate() const { return _param; }
    void setRate(float rate) { _param = rate; }
    ActionEase* reverse() const override;
};
class EaseInOut : public EaseParamAction<EaseInOut, easing::rateInOut> {
public:
    float getRate() const { return _param; }
    void setRate(float rate) { _param = rate; }
    ActionEase* reverse() const override;
};

// ---- elastic: period of the oscillation (0.3 when not given) ------------------------
template <class Self, float (*Curve)(float, float)>
class EaseElastic : public EaseParamAction<Self, Curve> {
public:
    static Self* create(ActionInterval* action, float period = 0.3f) {
        return EaseParamAction<Self, Curve>::create(action, period);
    }
    float getPeriod() const { return this->_param; }
    void setPeriod(float period) { this->_param = period; }
};
class EaseElasticIn : public EaseElastic<EaseElasticIn, easing::elasticIn> {
public:
    ActionEase* reverse() const override;
};
class EaseElasticOut : public EaseElastic<EaseElasticOut, easing::elasticOut> {
public:
    ActionEase* reverse() const override;
};
class EaseElasticInOut : public EaseElastic<EaseElasticInOut, easing::elasticInOut> {
public:
    ActionEase* reverse() const override;
};

// ---- fixed curves ----------------------------------------------------------------
#define ENGINE_EASE_CLASS(Name, Curve)                         \
    class Name : public EaseCurveAction<Name, easing::Curve> { \
    public:                                                    \
        ActionEase* reverse() const override;                  \
    }

ENGINE_EASE_CLASS(EaseBounceIn, bounceIn);
ENGINE_EASE_CLASS(EaseBounceOut, bounceOut);
ENGINE_EASE_CLASS(EaseBounceInOut, bounceInOut);
ENGINE_EASE_CLASS(EaseBackIn, backIn);
ENGINE_EASE_CLASS(EaseBackOut, backOut);
ENGINE_EASE_CLASS(EaseBackInOut, backInOut);
ENGINE_EASE_CLASS(EaseSineIn, sineIn);
ENGINE_EASE_CLASS(EaseSineOut, sineOut);
ENGINE_EASE_CLASS(EaseSineInOut, sineInOut);
ENGINE_EASE_CLASS(EaseExponentialIn, exponentialIn);
ENGINE_EASE_CLASS(EaseExponentialOut, exponentialOut);
ENGINE_EASE_CLASS(EaseExponentialInOut, exponentialInOut);
ENGINE_EASE_CLASS(EaseCircleActionIn, circleIn);
ENGINE_EASE_CLASS(EaseCircleActionOut, circleOut);
ENGINE_EASE_CLASS(EaseCircleActionInOut, circleInOut);
ENGINE_EASE_CLASS(EaseQuadraticActionIn, quadraticIn);
ENGINE_EASE_CLASS(EaseQuadraticActionOut, quadraticOut);
ENGINE_EASE_CLASS(EaseQuadraticActionInOut, quadraticInOut);
ENGINE_EASE_CLASS(EaseCubicActionIn, cubicIn);
ENGINE_EASE_CLASS(EaseCubicActionOut, cubicOut);
ENGINE_EASE_CLASS(EaseCubicActionInOut, cubicInOut);
ENGINE_EASE_CLASS(EaseQuarticActionIn, quarticIn);
ENGINE_EASE_CLASS(EaseQuarticActionOut, quarticOut);
ENGINE_EASE_CLASS(EaseQuarticActionInOut, quarticInOut);
ENGINE_EASE_CLASS(EaseQuinticActionIn, quinticIn);
ENGINE_EASE_CLASS(EaseQuinticActionOut, quinticOut);
ENGINE_EASE_CLASS(EaseQuinticActionInOut, quinticInOut);

#undef ENGINE_EASE_CLASS

// ---- Bézier over four progress values ---------------------------------------------
// Progress becomes easing::bezier(t, p0, p1, p2, p3); set the values after create.
class EaseBezierAction : public ActionEase {
public:
    static EaseBezierAction* create(ActionInterval* action);
    virtual void setBezierParamer(float p0, float p1, float p2, float p3);
    EaseBezierAction* clone() const override;
    EaseBezierAction* reverse() const override;
    void update(float time) override;

protected:
    EaseBezierAction() = default;
    float _p0 = 0.f, _p1 = 0.f, _p2 = 1.f, _p3 = 1.f;
};

}  // namespace engine
