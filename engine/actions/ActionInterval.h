#pragma once
// Actions that take time: the base, the composites (sequence, spawn, repeat)
// and the actions that move, scale, turn, skew, fade and tint a node.
//
// Composites under stepped time: a sequence or spawn finishes every child whose
// end has passed, in order, even when one long step jumps over several, and a
// child ending exactly at a frame's time ends in that frame.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/StepRun.h"
#include "engine/base/InlineVector.h"
#include "engine/base/Types.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    float getElapsed() const { return _elapsed; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    // Adds dt to the elapsed time and applies the progress.
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

    float _elapsed = 0.f;
    bool _stepped = false;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float time) override {}
};

class Sequence : public ActionInterval {
public:
    // Nones are skipped, so the list may end with nullptr.
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    // Most sequences have two steps: those are kept inside the sequence.
    using ActionList = InlineVector<FiniteTimeAction*, 2>;
    const ActionList& getActions() const { return _actions; }

protected:
    Sequence() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    ActionList _actions;
    InlineVector<float, 2> _ends;
    StepRun _run;
};

class Spawn : public ActionInterval {
public:
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Spawn() override;

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

protected:
    Spawn() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _done;
};

// Runs the inner action times times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    bool isDone() const override;
    FiniteTimeAction* getInnerAction() const { return _innerAction; }

protected:
    Repeat() = default;
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* _innerAction = nullptr;
    unsigned _times = 0;
    unsigned _completed = 0;
    bool _innerRunning = false;
};

// Never done; the time past the inner action's end carries into its next run.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return _innerAction; }

protected:
    RepeatForever() = default;
    bool initWithAction(ActionInterval* action);

    ActionInterval* _innerAction = nullptr;
};

// Runs an action on a target of its own, whatever node runs this one; the
// forced target is retained until this action is destroyed.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    Node* getForcedTarget() const { return _forcedTarget; }

protected:
    TargetedAction() = default;
    bool initWithTarget(Node* target, FiniteTimeAction* action);

    Node* _forcedTarget = nullptr;
    FiniteTimeAction* _action = nullptr;
};

// ---- transforms ---------------------------------------------------------------

// Moves by a delta; several moves on one node add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    MoveBy() = default;
    bool initWithDuration(float duration, const Vec2& delta);

    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    MoveTo() = default;
    bool initWithDuration(float duration, const Vec2& position);

    Vec2 _endPosition;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    ScaleTo() = default;
    bool initWithDuration(float duration, float scaleX, float scaleY);

    float _startX = 1.f, _startY = 1.f;
    float _endX = 1.f, _endY = 1.f;
    float _deltaX = 0.f, _deltaY = 0.f;
};

// Multiplies the scale: the end scale is start × factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    ScaleBy() = default;
};

// Turns to an angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    static RotateTo* create(float duration, float degreesX, float degreesY);
    RotateTo* clone() const override;
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    RotateTo() = default;
    bool initWithDuration(float duration, float degreesX, float degreesY);

    float _dstX = 0.f, _dstY = 0.f;
    float _startX = 0.f, _startY = 0.f;
    float _diffX = 0.f, _diffY = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    static RotateBy* create(float duration, float deltaX, float deltaY);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    RotateBy() = default;
    bool initWithDuration(float duration, float deltaX, float deltaY);

    float _deltaX = 0.f, _deltaY = 0.f;
    float _startX = 0.f, _startY = 0.f;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    SkewTo* clone() const override;
    SkewTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    SkewTo() = default;
    bool initWithDuration(float duration, float skewX, float skewY);

    float _endX = 0.f, _endY = 0.f;
    float _startX = 0.f, _startY = 0.f;
    float _deltaX = 0.f, _deltaY = 0.f;
};

class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    SkewBy* clone() const override;
    SkewBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    SkewBy() = default;
    float _byX = 0.f, _byY = 0.f;
};

// Hops along a line: jumps parabolas of the given height over the delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    JumpBy() = default;
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    Vec2 _delta;
    float _height = 0.f;
    int _jumps = 1;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    JumpTo() = default;
    Vec2 _endPosition;
};

// A Bézier curve from the start: kind 2 is cubic through control points 1
// and 2, kind 3 quartic through control points 1 to 3; a move of any other
// kind leaves its node where it is.
struct BezierConfig {
    Vec2 endPosition;
    int type = 2;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 controlPoint_3;
};
// Offset of the curve from its start at progress t.
Vec2 bezierOffsetAt(const BezierConfig& config, float t);

// Points relative to the start; several curves on one node add up like moves.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    BezierBy() = default;
    bool initWithDuration(float duration, const BezierConfig& config);

    BezierConfig _config;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

// Absolute points.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    BezierTo() = default;
    BezierConfig _toConfig;
};

// ---- colour ---------------------------------------------------------------------

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    FadeTo() = default;
    bool initWithDuration(float duration, uint8_t opacity);

    uint8_t _toOpacity = 255;
    uint8_t _fromOpacity = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;

protected:
    FadeIn() = default;
};

// To no opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;

protected:
    FadeOut() = default;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    TintTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    TintTo() = default;
    bool initWithDuration(float duration, const Color3B& color);

    Color3B _to;
    Color3B _from;
};

// Adds a signed delta to each channel.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    TintBy() = default;
    bool initWithDuration(float duration, int16_t r, int16_t g, int16_t b);

    int16_t _deltaR = 0, _deltaG = 0, _deltaB = 0;
    int16_t _fromR = 0, _fromG = 0, _fromB = 0;
};

}  // namespace engine
